#pragma once
// What a timed modifier needs of the HUD's consumable bar: a slot that shows the time
// left, made when the modifier starts and released when it ends.

#include <memory>

#include "engine/core/node.h"

namespace game {

class DataRecord;

// A HUD slot that shows a share of a whole.
class ModifierIconSlot {
 public:
  virtual ~ModifierIconSlot() = default;
  virtual void set_progress(double value, double max_value) = 0;
};

class ModifierIconBar {
 public:
  virtual ~ModifierIconBar() = default;
  // The slot node (it derives from ModifierIconSlot); it enters the bar at the end of the frame.
  virtual engine::Handle<engine::Node> add(const std::shared_ptr<DataRecord>& data) = 0;
  virtual void release_slot(const std::shared_ptr<DataRecord>& data) = 0;
};

}  // namespace game
