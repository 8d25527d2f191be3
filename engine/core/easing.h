#pragma once
// Easing curves for interpolation: progress 0..1 in, eased progress out.

namespace engine {

enum class Trans { LINEAR, SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, ELASTIC, BACK, BOUNCE };
enum class Ease { IN, OUT, IN_OUT, OUT_IN };

double ease(Trans trans, Ease ease, double t);

}  // namespace engine
