#pragma once
// Properties bound to data members, for the property tables of classes: reading and
// writing converts through JSON, so only the sources that build tables include this.

#include <cmath>
#include <limits>
#include <optional>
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

// The value as an F; nothing for a value of the wrong type or out of F's range.
template <class F>
std::optional<F> value_as(const Value& v) {
  if (!real_fits<F>(v)) return std::nullopt;
  try {
    return v.get<F>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// A property bound to a data member; the value converts through JSON. False for a
// value of the wrong type or out of the field's range.
template <class T, class F>
Property field(std::string_view name, F T::*member) {
  return Property{name, [member](const Object& o) { return Value(static_cast<const T&>(o).*member); },
                  [member](Object& o, const Value& v) {
                    const std::optional<F> f = value_as<F>(v);
                    if (f) static_cast<T&>(o).*member = *f;
                    return f.has_value();
                  }};
}

// A property read and written through a getter and a setter, for fields that others
// must hear about when they change.
template <class T, class F>
Property accessor(std::string_view name, F (T::*getter)() const, void (T::*setter)(F)) {
  return Property{name, [getter](const Object& o) { return Value((static_cast<const T&>(o).*getter)()); },
                  [setter](Object& o, const Value& v) {
                    const std::optional<F> f = value_as<F>(v);
                    if (f) (static_cast<T&>(o).*setter)(*f);
                    return f.has_value();
                  }};
}

}  // namespace engine
