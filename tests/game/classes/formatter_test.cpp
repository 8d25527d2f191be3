/*
 * Pins down the text the game shows for numbers, percentages, clocks, units and damage types. Most
 * tests run a table of inputs against exact strings, with the input printed on failure. The last
 * two tests add messages to the global translations first, because those formatters look their
 * text up by key.
 */
#include "src/classes/formatter.h"

#include <gtest/gtest.h>

#include "engine/i18n/translation.h"

namespace game {
namespace {

TEST(Formatter, NumbersPrintWholeOrWithSixDecimalsAtMost) {
  // 0.07 * 100 is slightly above 7 in binary floating point and must still print whole; a tiny
  // negative rounds to zero and must lose its minus sign.
  const std::pair<double, const char*> cases[] = {
      {2.0, "2"},        {1.25, "1.25"},     {1.0 / 3.0, "0.333333"}, {-5, "-5"},
      {0.07 * 100, "7"}, {12.5, "12.5"},     {-0.0000001, "0"},       {1e20, "100000000000000000000"},
      {2.0000004, "2"},  {0.1 + 0.2, "0.3"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(Formatter::number_text(value), text) << value;
}

TEST(Formatter, Percent) {
  // A whole percentage has no decimals and any other has two. 0.29 * 100 falls just below 29, so
  // cutting instead of rounding would give 28%.
  const std::pair<double, const char*> cases[] = {
      {0.15, "15%"}, {1, "100%"},   {0.125, "12.50%"}, {0.333, "33.30%"},
      {0.07, "7%"},  {0.29, "29%"}, {0, "0%"},         {-0.05, "-5%"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(Formatter::format_percent(value), text) << value;
}

TEST(Formatter, ClockAndThousands) {
  // The hours part appears from 3600 seconds on and may outgrow two digits. Fractions are cut:
  // 61.9 reads as 61 seconds.
  const std::pair<double, const char*> clocks[] = {
      {0, "00:00"},       {59, "00:59"},      {61, "01:01"},   {3599, "59:59"},
      {3600, "01:00:00"}, {3725, "01:02:05"}, {61.9, "01:01"}, {360000, "100:00:00"},
  };
  for (auto [value, text] : clocks) EXPECT_EQ(Formatter::format_ellapsed(value), text) << value;

  const std::pair<double, const char*> numbers[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {100000, "100.000"}, {1234567, "1.234.567"}, {12.9, "12"},
  };
  for (auto [value, text] : numbers) EXPECT_EQ(Formatter::format_number(value), text) << value;
  EXPECT_EQ(Formatter::format_number(1234567, " "), "1 234 567");
}

TEST(Formatter, UnitsAndDamageTypesGoThroughTheTranslation) {
  engine::translations().set_locale("en");
  engine::translations().add_message("en", "SHORT_SECONDS", "s");
  engine::translations().add_message("en", "PHYSICAL_DAMAGE", "Physical damage");
  EXPECT_EQ(Formatter::format_short_seconds(2.0), "2s");
  EXPECT_EQ(Formatter::format_short_seconds(1.5), "1.5s");
  EXPECT_EQ(Formatter::format_damage_type("PHYSICAL"), "Physical damage");
  EXPECT_EQ(Formatter::format_damage_type(1), "Physical damage");  // by number, in enumeration order
}

TEST(Formatter, FillPrintsNumbersTheGameWay) {
  engine::translations().add_message("en", "T_FILL", "{a} and {b} and {c}");
  EXPECT_EQ(Formatter::fill("T_FILL", engine::Value{{"a", 2.0}, {"b", 1.0 / 3.0}, {"c", "text"}}),
            "2 and 0.333333 and text");
}

}  // namespace
}  // namespace game
