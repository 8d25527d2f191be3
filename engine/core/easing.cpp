/*
 * Maps progress from 0 to 1 onto an eased value. Each curve is written once in its "in" form, and
 * the other modes mirror it or join two half-size copies. Progress is clamped first, but results
 * may leave the range for curves that overshoot.
 */
#include "engine/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Each curve as its "in" form; the other forms are built from it.
double ease_in(Trans trans, double t) {
  constexpr double pi = std::numbers::pi;
  switch (trans) {
    case Trans::LINEAR:
      return t;
    case Trans::SINE:
      return 1.0 - std::cos(t * pi / 2.0);
    case Trans::QUAD:
      return t * t;
    case Trans::CUBIC:
      return t * t * t;
    case Trans::QUART:
      return t * t * t * t;
    case Trans::QUINT:
      return t * t * t * t * t;
    case Trans::EXPO:
      // The power alone would start at 2^-10, about 0.001, so zero is pinned.
      return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    case Trans::CIRC:
      return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
    case Trans::ELASTIC: {
      // Pins both ends exactly, where the formula could miss slightly.
      if (t <= 0.0 || t >= 1.0) return t;
      const double period = 0.3;
      return -std::pow(2.0, 10.0 * (t - 1.0)) * std::sin(((t - 1.0) - period / 4.0) * (2.0 * pi) / period);
    }
    case Trans::BACK: {
      const double s = 1.70158;
      // Dips below zero before rising: at 0.5 it gives about -0.088.
      return t * t * ((s + 1.0) * t - s);
    }
    case Trans::BOUNCE: {
      // The bounce is built as its "out" form, four parabolas that meet at 1, then mirrored into
      // "in" by the return below.
      const double u = 1.0 - t;
      double out;
      if (u < 1.0 / 2.75) {
        out = 7.5625 * u * u;
      } else if (u < 2.0 / 2.75) {
        const double v = u - 1.5 / 2.75;
        out = 7.5625 * v * v + 0.75;
      } else if (u < 2.5 / 2.75) {
        const double v = u - 2.25 / 2.75;
        out = 7.5625 * v * v + 0.9375;
      } else {
        const double v = u - 2.625 / 2.75;
        out = 7.5625 * v * v + 0.984375;
      }
      return 1.0 - out;
    }
  }
  return t;
}

double ease_out(Trans trans, double t) {
  // Turns the curve round both axes: QUAD at 0.25 gives 1 - 0.75² = 0.4375.
  return 1.0 - ease_in(trans, 1.0 - t);
}

}  // namespace

double ease(Trans trans, Ease mode, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (mode) {
    case Ease::IN:
      return ease_in(trans, t);
    case Ease::OUT:
      return ease_out(trans, t);
    case Ease::IN_OUT:
      // Each half runs a full curve at half height: QUAD at 0.25 gives 0.5² / 2 = 0.125, and at
      // 0.75 gives 0.5 + 0.75 / 2 = 0.875.
      return t < 0.5 ? ease_in(trans, t * 2.0) / 2.0 : 0.5 + ease_out(trans, t * 2.0 - 1.0) / 2.0;
    case Ease::OUT_IN:
      return t < 0.5 ? ease_out(trans, t * 2.0) / 2.0 : 0.5 + ease_in(trans, t * 2.0 - 1.0) / 2.0;
  }
  return t;
}

}  // namespace engine
