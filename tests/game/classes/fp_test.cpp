/*
 * Covers the helpers that read, write and combine JSON-like values by path or key, plus one scale
 * calculation. Reads fall back to a default and writes report success as a bool, so a broken path
 * shows in the result. The combining helpers are told apart by their input: merge and patch return
 * a new dictionary, while apply_modifiers changes its target in place.
 */
#include "src/classes/fp.h"

#include <gtest/gtest.h>

#include <array>

namespace game {
namespace {

using engine::Value;

TEST(FP, SafeGetWalksDottedPathsAndFallsBackOnAnyBreak) {
  const Value obj = Value::parse(R"({"a": {"b": 0, "f": false, "n": null, "e": {}},
                                     "player": {"coins": 12}, "list": [{"x": 7}], "num": 3})");
  struct Case {
    const char* path;
    Value expected;
  };
  // The fallback is 5 in every case, a value that is absent from the object, so getting 5 proves
  // that the path broke.
  const Case cases[] = {
      {"a.b", 0},            // 0 is a value, not a break
      {"a.f", false},        // so is false
      {"player.coins", 12},  //
      {"list.0.x", 7},       // list steps take an index
      {"a.n", 5},            // null counts as nothing
      {"a.e.z", 5},          // an empty object
      {"a.missing", 5},      //
      {"num.x", 5},          // a step through a number
      {"list.1.x", 5},       // an index past the end
      {"list.first", 5},     // a list step that is not an index
      {"a", obj["a"]},       // whatever type the last step reaches
  };
  for (const Case& c : cases) EXPECT_EQ(FP::safe_get(obj, c.path, 5), c.expected) << c.path;
  EXPECT_EQ(FP::safe_get(Value::parse(R"({"a": {}})"), "a.b", 5), 5);
}

TEST(FP, SafeSetCreatesOnlyWhenAskedAndStopsAtBreaks) {
  struct Case {
    const char* path;
    bool create;
    bool stored;
    const char* after;
  };
  // The create flag adds missing object keys only. It neither turns the number at n into an object
  // nor lengthens the list l, while an existing list index can be written without it.
  const Case cases[] = {
      {"a.b", true, true, R"({"a": {"b": 9}, "n": 1, "l": [0]})"},
      {"x.y.z", true, true, R"({"a": {"b": 1}, "n": 1, "l": [0], "x": {"y": {"z": 9}}})"},
      {"x.y", false, false, R"({"a": {"b": 1}, "n": 1, "l": [0]})"},
      {"a.c", false, false, R"({"a": {"b": 1}, "n": 1, "l": [0]})"},
      {"a.c", true, true, R"({"a": {"b": 1, "c": 9}, "n": 1, "l": [0]})"},
      {"n.x", true, false, R"({"a": {"b": 1}, "n": 1, "l": [0]})"},
      {"l.0", false, true, R"({"a": {"b": 1}, "n": 1, "l": [9]})"},
      {"l.3", true, false, R"({"a": {"b": 1}, "n": 1, "l": [0]})"},
  };
  // The object is parsed afresh for each case, since a successful write would otherwise leak into
  // the next one. Comparing the whole object also shows that a refused write leaves no half-built
  // path behind.
  for (const Case& c : cases) {
    Value obj = Value::parse(R"({"a": {"b": 1}, "n": 1, "l": [0]})");
    EXPECT_EQ(FP::safe_set(obj, c.path, 9, c.create), c.stored) << c.path;
    EXPECT_EQ(obj, Value::parse(c.after)) << c.path;
  }
  Value number = 3;
  EXPECT_FALSE(FP::safe_set(number, "a", 1));
}

TEST(FP, MergeAppendsListsAndMergesObjectsWhilePatchReplaces) {
  const Value source = Value::parse(R"({"list": [1], "d": {"x": 1}, "k": 1})");
  const Value patch = Value::parse(R"({"list": [2], "d": {"y": 2}, "new": true})");
  EXPECT_EQ(FP::merge_dictionary(source, patch),
            Value::parse(R"({"list": [1, 2], "d": {"x": 1, "y": 2}, "k": 1, "new": true})"));
  // Patch replaces a whole top-level value, so d loses x and the list loses 1; keys absent from
  // the patch, such as k, stay.
  EXPECT_EQ(FP::patch_dictionary(source, patch),
            Value::parse(R"({"list": [2], "d": {"y": 2}, "k": 1, "new": true})"));
  EXPECT_EQ(source, Value::parse(R"({"list": [1], "d": {"x": 1}, "k": 1})"));  // untouched
  // Nested objects merge all the way down.
  EXPECT_EQ(FP::merge_dictionary(Value::parse(R"({"a": {"b": {"c": 1}}})"),
                                 Value::parse(R"({"a": {"b": {"d": 2}}})")),
            Value::parse(R"({"a": {"b": {"c": 1, "d": 2}}})"));
}

// A percentage acts on the value reached so far, which makes the order matter: 100 + 5 = 105, then
// 10% more gives 115.5, but 100 + 10% = 110, then 5 more gives 115.
TEST(FP, ModifierArithmeticCompoundsInApplicationOrder) {
  constexpr std::array<std::string_view, 1> kKeys = {"max_health"};
  struct Case {
    const char* name;
    std::vector<Value> modifiers;
    double expected;
  };
  const Case cases[] = {
      {"two percentages compound", {"10%", "10%"}, 121.0}, {"a number then a percentage", {5, "10%"}, 115.5},
      {"a percentage then a number", {"10%", 5}, 115.0},   {"a plain text is a number", {"7.5"}, 107.5},
      {"a negative percentage", {"-25%"}, 75.0},           {"null is skipped", {nullptr}, 100.0},
  };
  for (const Case& c : cases) {
    // Each modifier gets its own call on the same target, so the results build on each other: 100,
    // 110, 121.
    Value target = {{"max_health", 100}, {"armor", 1}};
    for (const Value& m : c.modifiers)
      FP::apply_modifiers(target, Value{{"max_health", m}, {"armor", 50}}, kKeys);
    EXPECT_DOUBLE_EQ(target["max_health"].get<double>(), c.expected) << c.name;
    EXPECT_EQ(target["armor"], 1) << c.name;  // not in the key list
  }
  // A key the target lacks is not added.
  Value target = {{"armor", 1}};
  FP::apply_modifiers(target, Value{{"max_health", 5}}, kKeys);
  EXPECT_FALSE(target.contains("max_health"));
}

// Doubling the area from 20 to 40 doubles the scale from 0.1 to 0.2, so the scale grows in
// proportion to the area and not with its square root.
TEST(FP, ScaleFromArea) {
  EXPECT_FLOAT_EQ(FP::calculate_scale_from_area(20, 10, 0.1).x, 0.1f);
  EXPECT_FLOAT_EQ(FP::calculate_scale_from_area(40, 10, 0.1).y, 0.2f);
}

}  // namespace
}  // namespace game
