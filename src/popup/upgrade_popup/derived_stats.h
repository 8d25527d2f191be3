#pragma once
// The derived-stats panel of the upgrade screen's stats tab as text: one row per
// stat, a translation key and the value as the player reads it (whole numbers cut,
// two decimals, per-second rates and percentages; a zero reads "0").

#include <string>
#include <vector>

namespace game {

class Stats;

class DerivedStats {
 public:
  struct Row {
    std::string label;  // translation key
    std::string value;
    bool operator==(const Row&) const = default;
  };

  DerivedStats() = delete;

  // In the panel's order, from the stats as they are now.
  static std::vector<Row> rows(const Stats& stats);
};

}  // namespace game
