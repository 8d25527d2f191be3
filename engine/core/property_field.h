#pragma once
// Properties bound to data members, for the property tables of classes: reading and
// writing converts through JSON, so only the sources that build tables include this.

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/value_json.h"

namespace engine {

// Whether a real number converts to F without leaving its range (which is undefined
// behaviour): values come from data files.
template <class F>
bool real_fits(const Value& v) {
  if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>) {
    if (!v.is_number_float()) return true;
    const double d = v.get<double>();
    const double limit = std::ldexp(1.0, std::numeric_limits<F>::digits);  // F's max + 1
    return d > (std::is_signed_v<F> ? -limit - 1.0 : -1.0) && d < limit;
  } else if constexpr (std::is_same_v<F, float>) {
    if (!v.is_number_float()) return true;
    const double d = v.get<double>();
    return !std::isfinite(d) || std::fabs(d) <= double(std::numeric_limits<float>::max());
  }
  return true;
}

// A property bound to a data member; the value converts through JSON. False for a
// value of the wrong type or out of the field's range.
template <class T, class F>
Property field(std::string_view name, F T::*member) {
  return Property{name, [member](const Object& o) { return Value(static_cast<const T&>(o).*member); },
                  [member](Object& o, const Value& v) {
                    if (!real_fits<F>(v)) return false;
                    try {
                      static_cast<T&>(o).*member = v.get<F>();
                      return true;
                    } catch (const nlohmann::json::exception&) {
                      return false;
                    }
                  }};
}
}  // namespace engine
