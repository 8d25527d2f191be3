/*
 * Reads, writes and combines nested values, and applies modifier records to stats. The path
 * functions split at dots and go down one child per part; safe_get hands back a copy, while
 * safe_set writes in place. Merge and patch work on a copy of the source and leave both inputs as
 * they were. Both apply_modifiers forms compute through add_modifier_value and write back to the
 * target, so applying the same record twice changes the target twice.
 */
#include "src/classes/fp.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace game {
namespace {

using engine::Value;

// The child of a container under one path part, or null when there is none.
const Value* child(const Value& container, std::string_view key) {
  if (container.is_object()) {
    auto it = container.find(key);
    return it == container.end() ? nullptr : &*it;
  }
  if (container.is_array()) {
    size_t index = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole part must be a number inside the list: "1" can be an index, while "1x", "-1" and
    // an empty part give null.
    if (ec != std::errc() || end != key.data() + key.size() || index >= container.size()) return nullptr;
    return &container[index];
  }
  return nullptr;
}

Value* child(Value& container, std::string_view key) {
  // Reuses the const lookup; casting const away is valid because the container came in as
  // non-const.
  return const_cast<Value*>(child(static_cast<const Value&>(container), key));
}

bool is_container(const Value& v) {
  return v.is_object() || v.is_array();
}

// Splits at "." and calls fn(part, is_last) until it returns false.
template <class Fn>
bool for_each_part(std::string_view path, Fn fn) {
  // "a.b" gives fn("a", false) and then fn("b", true). An empty path still makes one call, with an
  // empty part marked as last.
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    bool last = dot == std::string_view::npos;
    if (!fn(path.substr(start, last ? std::string_view::npos : dot - start), last)) return false;
    if (last) return true;
    start = dot + 1;
  }
}

}  // namespace

Value FP::safe_get(const Value& obj, std::string_view path, const Value& fallback) {
  const Value* at = &obj;
  bool ok = for_each_part(path, [&](std::string_view part, bool) {
    if (!is_container(*at) || at->empty()) return false;
    const Value* next = child(*at, part);
    if (!next || next->is_null()) return false;
    at = next;
    return true;
  });
  return ok ? *at : fallback;
}

bool FP::safe_set(Value& obj, std::string_view path, const Value& value, bool create) {
  if (!is_container(obj)) return false;
  Value* at = &obj;
  // Once one object has been created, the rest of the path lies in new objects that can always
  // grow. A failure can therefore only come before anything was written.
  return for_each_part(path, [&](std::string_view part, bool last) {
    if (!is_container(*at)) return false;
    Value* next = child(*at, part);
    if (!next) {
      // Only objects grow: a list index past the end is a break in the path.
      if (!create || !at->is_object()) return false;
      // The pointer stays valid because later steps grow only the levels below it, not this
      // object.
      next = &(*at)[std::string(part)];
      if (!last) *next = Value::object();
    }
    // A null or plain value in the middle of the path is not replaced by an object: it becomes
    // `at` and fails the container check of the next part.
    if (last) *next = value;
    at = next;
    return true;
  });
}

Value FP::merge_dictionary(const Value& source, const Value& patch) {
  Value result = source;
  if (!patch.is_object()) return result;
  for (const auto& [key, value] : patch.items()) {
    Value* existing = child(result, key);
    if (existing && value.is_object() && existing->is_object()) {
      *existing = merge_dictionary(*existing, value);
    } else if (existing && value.is_array() && existing->is_array()) {
      // [1] merged with [2] gives [1, 2]. When the two sides differ in kind, such as a list
      // against a number, the patch value replaces the old one below.
      existing->insert(existing->end(), value.begin(), value.end());
    } else {
      result[key] = value;
    }
  }
  return result;
}

Value FP::patch_dictionary(const Value& source, const Value& patch) {
  Value result = source;
  if (!patch.is_object()) return result;
  // Shallow on purpose of the copy: {"a": {"x": 1}} patched with {"a": {"y": 2}} keeps only y
  // under "a", where merge_dictionary would keep both.
  for (const auto& [key, value] : patch.items()) result[key] = value;
  return result;
}

engine::Vec2 FP::calculate_scale_from_area(double area, double initial_area, double initial_factor) {
  // The area is halved before the comparison, so an area of twice initial_area gives exactly
  // initial_factor. With area 40, initial_area 10 and factor 1, r is 20 and the result is (2 - 1)
  // * 1 + 1 = 2. initial_area must not be zero.
  double r = area * 0.5;
  auto factor = float((r / initial_area - 1.0) * initial_factor + initial_factor);
  return {factor, factor};
}

double FP::number_in_text(std::string_view text) {
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  std::string digits(text);
  if (!digits.empty() && digits.back() == '%') digits.pop_back();
  return std::strtod(digits.c_str(), nullptr);
}

double FP::add_modifier_value(double value, const Value& modifier) {
  if (modifier.is_string()) {
    const auto& text = modifier.get_ref<const std::string&>();
    double number = number_in_text(text);
    // The share is taken from the current value: 200 with "10%" becomes 200 + 0.1 * 200 = 220,
    // while "10" gives 210.
    if (!text.empty() && text.back() == '%') return value + number / 100.0 * value;
    return value + number;
  }
  return value + engine::value_number(modifier);
}

void FP::apply_modifiers(Value& target, const Value& source, std::span<const std::string_view> modifier_key) {
  if (!target.is_object() || !source.is_object()) return;
  for (std::string_view key : modifier_key) {
    auto t = target.find(key);
    auto s = source.find(key);
    // Keys the target lacks are skipped, not added. A key listed twice in modifier_key is applied
    // twice: 100 with "10%" goes to 110 and then 121.
    if (t == target.end() || s == source.end() || s->is_null()) continue;
    *t = add_modifier_value(engine::value_number(*t), *s);
  }
}

void FP::apply_modifiers(engine::Object& target, const Value& source,
                         std::span<const std::string_view> modifier_key) {
  if (!source.is_object()) return;
  for (std::string_view key : modifier_key) {
    auto s = source.find(key);
    if (s == source.end() || s->is_null()) continue;
    std::optional<Value> current = target.get(key);
    if (!current) continue;
    // The result of set is not looked at, so a write the object refuses passes silently and the
    // loop goes on.
    target.set(key, add_modifier_value(engine::value_number(*current), *s));
  }
}

}  // namespace game
