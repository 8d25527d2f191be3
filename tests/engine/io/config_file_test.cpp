/*
 * Fills a ConfigFile with typed values, turns it into text or a file, and reads it back to see
 * that kinds, order and escapes survive. Values are held as Json and looked up by section and key,
 * either raw through get_value or converted through get with a fallback. An ErrorCapture is made
 * before the calls whose log messages a test counts. Bad input costs the one line, name or value
 * it is in, and the rest stays usable.
 */
#include "engine/io/config_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "tests/engine/io/temp_dir.h"

namespace engine {
namespace {

TEST(ConfigFile, RoundTripKeepsTypesAndOrder) {
  test::TempDir dir;
  ConfigFile out;
  EXPECT_TRUE(out.set_value("audio", "muted", true));
  EXPECT_TRUE(out.set_value("audio", "master", 0.5));
  // A whole real has to be written as 1.0; written as 1 it would come back as an integer.
  EXPECT_TRUE(out.set_value("audio", "whole_real", 1.0));
  EXPECT_TRUE(out.set_value("video", "width", 1920));
  EXPECT_TRUE(out.set_value("video", "offset", -3));
  // An entry takes one line, so the quotes, backslash, tab and line break in this value must be
  // escaped in the file.
  EXPECT_TRUE(out.set_value("player", "name", "Mage \"Ash\" \\ tab\t line\n end ünï"));
  // Quotes in the file are what keep this a string and not the integer 5.
  EXPECT_TRUE(out.set_value("player", "number_text", "5"));
  EXPECT_TRUE(out.set_value("input", "keys", Json::array({"W", "Up"})));
  ASSERT_TRUE(out.save(dir / "settings.cfg"));

  ConfigFile in;
  ErrorCapture errors;
  ASSERT_EQ(in.load(dir / "settings.cfg"), ConfigLoadResult::kOk);
  EXPECT_TRUE(errors.errors().empty());
  // Json compares numbers by value, so 1 equals 1.0 here; that is why the kinds are checked one by
  // one further down.
  EXPECT_EQ(in.data(), out.data());
  EXPECT_EQ(in.sections(), (std::vector<std::string>{"audio", "video", "player", "input"}));
  EXPECT_EQ(in.keys("audio"), (std::vector<std::string>{"muted", "master", "whole_real"}));

  EXPECT_TRUE(in.get_value("audio", "muted").is_boolean());
  EXPECT_EQ(in.get_value("audio", "master"), 0.5);
  EXPECT_TRUE(in.get_value("audio", "master").is_number_float());
  EXPECT_TRUE(in.get_value("audio", "whole_real").is_number_float());
  EXPECT_TRUE(in.get_value("video", "width").is_number_integer());
  EXPECT_EQ(in.get_value("video", "offset"), -3);
  EXPECT_EQ(in.get_value("player", "name"), "Mage \"Ash\" \\ tab\t line\n end ünï");
  EXPECT_TRUE(in.get_value("player", "number_text").is_string());
  EXPECT_EQ(in.get_value("input", "keys"), Json::array({"W", "Up"}));
}

TEST(ConfigFile, TextFormat) {
  ConfigFile c;
  // Keys of the section with the empty name stand at the top without a header, because a header
  // would put them in some other section.
  c.set_value("", "top", 1);
  c.set_value("audio", "master", 0.8);
  c.set_value("audio", "whole", 1.0);
  c.set_value("audio", "muted", false);
  c.set_value("player", "name", "a \"b\"\n");
  EXPECT_EQ(c.to_text(),
            "top = 1\n"
            "\n"
            "[audio]\n"
            "master = 0.8\n"
            "whole = 1.0\n"
            "muted = false\n"
            "\n"
            "[player]\n"
            "name = \"a \\\"b\\\"\\n\"\n");
}

TEST(ConfigFile, ReadsHandWrittenText) {
  ConfigFile c;
  ErrorCapture errors;
  // The text mixes a byte order mark, both line endings, both comment signs and uneven spaces. The
  // audio section is opened twice: master is first 0.25, then 0.75, and the section is still
  // listed once, at its first place.
  c.parse(
      "\xEF\xBB\xBF; a comment\r\n"
      "# another\n"
      "first=1\n"
      "[ audio ]\n"
      "  master   =   0.25  \r\n"
      "muted=true\n"
      "\n"
      "[audio]\n"
      "master = 0.75\n"
      "[empty]\n"
      "[text]\n"
      "t = \"x\\u00e9\\\"y\"\n"
      "ratio = 1e-3\n"
      "big = 18446744073709551615\n"
      "neg_inf = -inf\n");
  EXPECT_TRUE(errors.errors().empty());
  EXPECT_EQ(c.get_value("", "first"), 1);
  EXPECT_EQ(c.get_value("audio", "master"), 0.75);  // the later one wins
  EXPECT_EQ(c.get_value("audio", "muted"), true);
  EXPECT_TRUE(c.has_section("empty"));
  EXPECT_TRUE(c.keys("empty").empty());
  EXPECT_EQ(c.get_value("text", "t"), "x\xC3\xA9\"y");
  EXPECT_DOUBLE_EQ(c.get<double>("text", "ratio", 0), 0.001);
  // This is the largest 64-bit unsigned value, so reading it through a signed integer or a double
  // would change it.
  EXPECT_EQ(c.get<unsigned long long>("text", "big", 0), 18446744073709551615ull);
  EXPECT_TRUE(std::isinf(c.get<double>("text", "neg_inf", 0)));
  EXPECT_EQ(c.sections(), (std::vector<std::string>{"", "audio", "empty", "text"}));
}

TEST(ConfigFile, NonFiniteRealsRoundTrip) {
  ConfigFile c;
  c.set_value("s", "inf", INFINITY);
  c.set_value("s", "ninf", -INFINITY);
  c.set_value("s", "nan", NAN);
  ConfigFile back;
  // JSON has no spelling for infinities or NaN, so the settings text needs its own words for them,
  // and the parser must know the same ones.
  back.parse(c.to_text());
  EXPECT_EQ(back.get<double>("s", "inf", 0), INFINITY);
  EXPECT_EQ(back.get<double>("s", "ninf", 0), -INFINITY);
  // NaN is not equal to itself, so EXPECT_EQ would fail even after a correct round trip.
  EXPECT_TRUE(std::isnan(back.get<double>("s", "nan", 0)));
}

TEST(ConfigFile, MalformedLinesAreSkippedAndLogged) {
  test::TempDir dir;
  ASSERT_TRUE(write_text(dir / "s.cfg",
                         "[audio]\n"
                         "master = 0.5\n"
                         "this line has no equals sign\n"
                         "volume = loud\n"
                         "[broken\n"
                         "= 3\n"
                         "text = \"unterminated\n"
                         "music = 0.25\n"));
  ConfigFile c;
  ErrorCapture errors;
  ASSERT_EQ(c.load(dir / "s.cfg"), ConfigLoadResult::kOk);
  EXPECT_EQ(errors.errors().size(), 5u);
  EXPECT_TRUE(errors.contains("Malformed settings line: "));
  EXPECT_TRUE(errors.contains("s.cfg:3: this line has no equals sign"));
  EXPECT_TRUE(errors.contains(":4: volume = loud"));
  EXPECT_TRUE(errors.contains(":5: [broken"));
  EXPECT_EQ(c.get_value("audio", "master"), 0.5);
  EXPECT_EQ(c.get_value("audio", "music"), 0.25);  // after the bad lines, same section
  EXPECT_FALSE(c.has_section_key("audio", "volume"));
  EXPECT_FALSE(c.has_section_key("audio", "text"));
}

TEST(ConfigFile, MissingFile) {
  test::TempDir dir;
  ConfigFile c;
  c.set_value("a", "b", 1);
  ErrorCapture errors;
  EXPECT_EQ(c.load(dir / "none.cfg"), ConfigLoadResult::kMissing);
  // A load drops the earlier values even when there is no file, so a/b is gone here.
  EXPECT_TRUE(c.sections().empty());
  // A missing file is told by the result alone. This check has to come before the folder is
  // loaded, which does log.
  EXPECT_TRUE(errors.errors().empty());
  EXPECT_EQ(c.load(dir.path()), ConfigLoadResult::kUnreadable);  // a folder
  EXPECT_TRUE(errors.contains("Cannot read settings file: "));
}

TEST(ConfigFile, DefaultsAndTypedGet) {
  ConfigFile c;
  c.set_value("v", "int", 7);
  c.set_value("v", "real", 2.5);
  c.set_value("v", "text", "hi");
  c.set_value("v", "flag", true);
  c.set_value("v", "big", 5000000000LL);
  EXPECT_EQ(c.get_value("v", "missing", 3), 3);
  EXPECT_TRUE(c.get_value("nosection", "missing").is_null());
  EXPECT_EQ(c.get<int>("v", "int", 0), 7);
  EXPECT_EQ(c.get<double>("v", "int", 0), 7.0);  // an integer is fine as a real
  EXPECT_EQ(c.get<double>("v", "real", 0), 2.5);
  EXPECT_EQ(c.get<std::string>("v", "text", ""), "hi");
  EXPECT_EQ(c.get<bool>("v", "flag", false), true);
  EXPECT_EQ(c.get<int>("v", "missing", 42), 42);

  ErrorCapture errors;
  // Four of these five reads have the wrong kind or range, and each gives its fallback and one
  // message: a real and a text as int, an integer as bool, and 5000000000, which is above the int
  // limit of 2147483647. Reading 7 as unsigned fits, so the count stays at four.
  EXPECT_EQ(c.get<int>("v", "real", -1), -1);
  EXPECT_EQ(c.get<int>("v", "text", -1), -1);
  EXPECT_EQ(c.get<bool>("v", "int", false), false);
  EXPECT_EQ(c.get<int>("v", "big", -1), -1);  // out of range
  EXPECT_EQ(c.get<unsigned>("v", "int", 0u), 7u);
  EXPECT_EQ(errors.errors().size(), 4u);
  EXPECT_TRUE(errors.contains("Wrong settings value type: v/real"));
}

TEST(ConfigFile, InvalidNamesAreRefused) {
  ConfigFile c;
  ErrorCapture errors;
  // Each refused name would be read back as something else: a bracket ends the header early, an
  // equals sign splits the key, outer spaces are trimmed, a line break starts a new entry, and a
  // leading [ or ; makes the line a header or a comment.
  EXPECT_FALSE(c.set_value("a]b", "k", 1));
  EXPECT_FALSE(c.set_value("s", "", 1));
  EXPECT_FALSE(c.set_value("s", "a=b", 1));
  EXPECT_FALSE(c.set_value("s", " padded", 1));
  EXPECT_FALSE(c.set_value("s", "line\nbreak", 1));
  EXPECT_FALSE(c.set_value("s", "[k", 1));
  EXPECT_FALSE(c.set_value("s", ";k", 1));
  // Written first in a file, the mark would be read as the file's own and dropped.
  EXPECT_FALSE(c.set_value("", "\xEF\xBB\xBFk", 1));
  EXPECT_TRUE(c.set_value("s", "path/with.dots-and spaces", 1));
  // The refused calls must not leave an empty section behind, neither "a]b" nor the unnamed one.
  EXPECT_TRUE(c.sections() == std::vector<std::string>{"s"});
  EXPECT_EQ(errors.errors().size(), 8u);
  ConfigFile marked;
  // The mark is on the second line here, so it belongs to the key and is not skipped as the file's
  // own. The key is then refused just as set_value refuses it.
  marked.parse("\n\xEF\xBB\xBFk = 1\n");
  EXPECT_TRUE(marked.data().empty());
  ConfigFile back;
  back.parse(c.to_text());
  EXPECT_EQ(back.get_value("s", "path/with.dots-and spaces"), 1);
}

TEST(ConfigFile, Erase) {
  ConfigFile c;
  c.set_value("a", "x", 1);
  c.set_value("a", "y", 2);
  c.set_value("b", "z", 3);
  c.erase_section_key("a", "x");
  // Erasing from an unknown section does nothing, and must not create that section on the way.
  c.erase_section_key("none", "x");
  EXPECT_EQ(c.keys("a"), std::vector<std::string>{"y"});
  c.erase_section("b");
  EXPECT_EQ(c.sections(), std::vector<std::string>{"a"});
}

TEST(ConfigFile, SaveFailureIsLogged) {
  test::TempDir dir;
  ConfigFile c;
  c.set_value("a", "x", 1);
  ErrorCapture errors;
  // Saving does not create the parent folder, so a missing one makes the write fail.
  EXPECT_FALSE(c.save(dir / "missing_folder" / "s.cfg"));
  EXPECT_TRUE(errors.contains("Cannot write file: "));
}

}  // namespace
}  // namespace engine
