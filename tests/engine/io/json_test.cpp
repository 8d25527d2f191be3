/*
 * Turns Json values into text and back, in memory and through files, and compares the exact text,
 * as key order and layout are part of what is promised. Parsing gives nullopt on bad input and
 * fills a JsonError with the place and a message. The file helpers also log the failure with the
 * file's name.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

TEST(Json, TabIndentationAndInsertionOrder) {
  Json v = Json::object();
  // The keys are deliberately out of alphabetical order, so a map that sorts them would fail the
  // comparison.
  v["zeta"] = 1;
  v["alpha"] = Json::array({1.5, "two"});
  v["mid"] = Json::object({{"b", true}, {"a", nullptr}});
  v["empty"] = Json::object();
  EXPECT_EQ(to_json_text(v),
            "{\n"
            "\t\"zeta\": 1,\n"
            "\t\"alpha\": [\n"
            "\t\t1.5,\n"
            "\t\t\"two\"\n"
            "\t],\n"
            "\t\"mid\": {\n"
            "\t\t\"b\": true,\n"
            "\t\t\"a\": null\n"
            "\t},\n"
            "\t\"empty\": {}\n"
            "}");
  EXPECT_EQ(to_json_text(v, false), R"({"zeta":1,"alpha":[1.5,"two"],"mid":{"b":true,"a":null},"empty":{}})");
}

TEST(Json, ParseKeepsOrderAndNumberKinds) {
  auto v = parse_json(R"({"b": 1, "a": 1.0, "c": "x", "d": 0.5})");
  ASSERT_TRUE(v);
  std::vector<std::string> keys;
  for (auto it = v->begin(); it != v->end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c", "d"}));
  EXPECT_TRUE((*v)["b"].is_number_integer());
  // 1.0 stays a real and is written as 1.0 again. Turned into 1, it would change kind on the next
  // read.
  EXPECT_TRUE((*v)["a"].is_number_float());
  EXPECT_EQ(to_json_text(*v, false), R"({"b":1,"a":1.0,"c":"x","d":0.5})");
}

// Lines and columns count from 1, and a tab counts as one column. In the missing_value case the
// third line is a tab, then "b", a colon and a space, so the comma is at column 7. If the text
// ends too early, the column is one past its last character: 6 for the five characters of "[1, 2".
struct ParseErrorCase {
  const char* name;
  const char* text;
  int line;
  int column;
};

class JsonParseError : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(JsonParseError, GivesLineAndColumn) {
  JsonError error;
  EXPECT_EQ(parse_json(GetParam().text, &error), std::nullopt);
  EXPECT_EQ(error.line, GetParam().line) << error.message;
  EXPECT_EQ(error.column, GetParam().column) << error.message;
  EXPECT_FALSE(error.message.empty());
  // The message is meant to be shown, so the JSON library's own exception prefix must have been
  // removed.
  EXPECT_EQ(error.message.find("json.exception"), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonParseError,
    ::testing::Values(ParseErrorCase{"missing_value", "{\n\t\"a\": 1,\n\t\"b\": ,\n}", 3, 7},
                      ParseErrorCase{"unclosed_array", "[1, 2", 1, 6},  // end of text
                      ParseErrorCase{"empty_text", "", 1, 1}, ParseErrorCase{"not_json", "x", 1, 1},
                      ParseErrorCase{"junk_after_value", "{\"a\": 1}\n\n  junk", 3, 3},
                      ParseErrorCase{"invalid_utf8", "{\"a\": \"\xff\"}", 1, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Json, ParseErrorMessageIsReadable) {
  JsonError error;
  EXPECT_FALSE(parse_json("{\"a\": }", &error));
  EXPECT_NE(error.message.find("unexpected '}'"), std::string::npos) << error.message;
}

TEST(Json, FileHelpers) {
  test::TempDir dir;
  Json v = {{"name", "frost"}, {"damage", 12}};
  ASSERT_TRUE(write_json_file(dir / "spell.json", v));
  // The file ends with a line break, which to_json_text by itself does not add.
  EXPECT_EQ(read_file(dir / "spell.json"), "{\n\t\"name\": \"frost\",\n\t\"damage\": 12\n}\n");
  EXPECT_EQ(read_json_file(dir / "spell.json"), v);

  ASSERT_TRUE(write_text(dir / "bad.json", "{\n  \"a\": [1,,2]\n}"));
  ErrorCapture errors;
  JsonError error;
  EXPECT_EQ(read_json_file(dir / "bad.json", &error), std::nullopt);
  EXPECT_EQ(error.line, 2);
  EXPECT_TRUE(errors.contains("Invalid JSON: "));
  EXPECT_TRUE(errors.contains("bad.json:2:"));
  // Unlike a missing settings file, a missing JSON file is logged as an error.
  EXPECT_EQ(read_json_file(dir / "none.json"), std::nullopt);
  EXPECT_TRUE(errors.contains("Cannot read JSON file: "));
}

TEST(Json, InvalidUtf8IsReplacedWhenWriting) {
  Json v = std::string("a\xff");
  // The bytes EF BF BD are U+FFFD, the replacement character. The library's default is to throw on
  // invalid UTF-8 when writing, which would lose the whole text over one bad byte.
  EXPECT_EQ(to_json_text(v), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine
