#pragma once
// An enemy group (spawn id "mob"): an unseen node that brings many members of one kind
// at once in a formation. A circle homes in on the player as one body, its members
// copying the group's velocity; a line (a column from the left or right edge, a row
// from the top or bottom) fills one side of the map and sweeps to the far side, where
// each member vanishes without reward. The group is neither an enemy nor a target
// itself, so it never holds a wave open nor draws spells.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/core/value_json.h"
#include "engine/math/rect2.h"
#include "src/core/spawnable.h"
#include "src/enemies/behaviours/behaviour_host.h"

namespace game {

class BehaviourContainer;

class Mob : public engine::Node2D, public BehaviourHost, public Spawnable {
 public:
  enum class SPAWN_TYPES { CIRCLE, COLUMN_LEFT, COLUMN_RIGHT, ROW_TOP, ROW_BOTTOM };
  static constexpr const char* SCENE = "src/enemies/mob/mob";
  static constexpr float CIRCLE_RING_STEP = 20.0f;
  static constexpr int CIRCLE_FIRST_RING = 6;
  static constexpr float LINE_SPACING = 20.0f;
  static constexpr float LINE_MARGIN = 12.0f;

  Mob();

  std::string id = "mob";
  // The batch from the spawner: the spawn entry with its size and level.
  engine::Value data = engine::Value::object();
  // The member kind's base move speed, which the circle steers at.
  double move_speed = 0.0;
  SPAWN_TYPES spawn_type = SPAWN_TYPES::CIRCLE;
  // The member kind's content record merged with `data`.
  engine::Value spawn_data = engine::Value::object();
  // The members, in the order they were made.
  std::vector<engine::Handle<engine::Node2D>> spawn_nodes;

  BehaviourContainer* behaviour_container;
  engine::Timer* timeout_timer;

  // "circle", "Column_Left", ... in any letter case.
  static std::optional<SPAWN_TYPES> spawn_type_from_name(std::string_view name);
  // Offsets from the centre of a circle of `size` members: one at the centre, then
  // rings of up to 6, 12, 24, ... at radii 20, 40, 60, ..., each from a random angle.
  static std::vector<engine::Vec2> circle_offsets(int size, engine::Random& random);
  struct LineMember {
    engine::Vec2 start, destination;
  };
  static std::vector<LineMember> line_members(SPAWN_TYPES type, const engine::Rect2& bounds);

  // ---- Spawnable: the batch ----
  void set_spawn_data(const engine::Value& batch) override { data = batch; }

  // ---- BehaviourHost ----
  engine::Node2D& host_node() override { return *this; }
  double get_move_speed() const override { return move_speed; }

  static const engine::PropertyTable& class_properties();
  const engine::PropertyTable& property_table() const override { return class_properties(); }

 protected:
  void _ready() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

 private:
  // The member record with its formation behaviour in front of the melee attack.
  engine::Value member_record(const engine::Value& formation_behaviour) const;
  void add_member(engine::Vec2 position, const engine::Value& record);
  void build_circle();
  void build_line();
  void _on_timeout_timer_timeout();

  // Members whose behaviours are yet to be followed (they enter the scene after the group).
  size_t members_followed_ = 0;
};

}  // namespace game
