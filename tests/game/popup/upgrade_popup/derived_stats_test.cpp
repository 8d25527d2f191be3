/*
 * Checks how a set of stats is turned into the labelled text rows of the upgrade panel, including
 * their number, the first and last label and the number format of single rows.
 */
#include "src/popup/upgrade_popup/derived_stats.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "src/components/stats/stats.h"

namespace game::test {
namespace {

// An absent label gives "missing" and not a read past the end, so a renamed row shows up as a
// plain mismatch.
std::string value_of(const std::vector<DerivedStats::Row>& rows, const std::string& label) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.label == label; });
  return it == rows.end() ? "missing" : it->value;
}

TEST(DerivedStatsTest, EachStatReadsAsThePanelShowsIt) {
  Stats stats;
  stats.set_value(StatKey::max_health, 99.9);
  stats.set_value(StatKey::health_regen, 1.5);
  stats.set_value(StatKey::evasion, 0.125);
  stats.set_value(StatKey::move_speed, 0.0);
  // This is the time for one attack, while the row shows attacks per second: 1 / 0.5 gives 2.00/s.
  stats.attack_speed_time = 0.5;
  const std::vector<DerivedStats::Row> rows = DerivedStats::rows(stats);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows.front().label, "MAX_HEALTH");
  EXPECT_EQ(rows.back().label, "MAGIC_DAMAGE_REDUCTION");
  const struct {
    const char* label;
    const char* value;
  } cases[] = {
      {"MAX_HEALTH", "99"},        // whole numbers cut the fraction
      {"HEALTH_REGEN", "1.50/s"},  // two decimals and the rate
      {"EVASION", "12.50%"},       // a share as a percentage
      {"ARMOR", "0"},              // a zero reads plainly
      {"MOVE_SPEED", "0.00"},      // move speed always has its decimals
      {"ATTACK_SPEED_RATE", "2.00/s"},
  };
  for (const auto& c : cases) EXPECT_EQ(value_of(rows, c.label), c.value) << c.label;

  // A time of zero has no rate to divide out, so the row reads a bare "0" without decimals or
  // "/s".
  stats.attack_speed_time = 0.0;
  EXPECT_EQ(value_of(DerivedStats::rows(stats), "ATTACK_SPEED_RATE"), "0");
}

}  // namespace
}  // namespace game::test
