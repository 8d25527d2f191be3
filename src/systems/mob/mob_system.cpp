/*
 * Spawns enemies from wave plans on a repeating timer tick. The tick walks wave_index and
 * wave_event_index through the plans, counts each entry's size down in place and passes small
 * batches to spawn, which builds, positions and then hands over the nodes. Ring placement falls
 * back to map placement for nodes that find no spot, and relocation reuses the ring for enemies
 * already alive. The plans are consumed as they are used, so waves holds progress as well as
 * content.
 */
#include "src/systems/mob/mob_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/property_field.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "src/classes/fp.h"
#include "src/classes/global_enums.h"
#include "src/core/database.h"
#include "src/core/fighter.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/spawnable.h"
#include "src/core/targets.h"

namespace game {

namespace {

float random_degrees(engine::Random& random) {
  return float(random.randi_range(0, 359)) * std::numbers::pi_v<float> / 180.0f;
}

// An event's spawn entry; the plan's own events hold nothing else.
engine::Value* event_entry(engine::Value& events, int index) {
  engine::Value& event = events[size_t(index)];
  if (!event.is_object() || !event["data"].is_object()) return nullptr;
  return &event["data"];
}

double entry_size(const engine::Value* entry) {
  return entry ? engine::value_number(entry->value("size", engine::Value(0))) : 0.0;
}

// A fighter's content id; empty for other nodes.
std::string enemy_fighter_id(const engine::Node& node) {
  const auto* fighter = dynamic_cast<const Fighter*>(&node);
  return fighter ? fighter->fighter_id() : std::string();
}

}  // namespace

MobSystem::MobSystem() : engine::Node("mob_system") {
  waves_spawn_timer = add_child(std::make_unique<engine::Timer>("waves_spawn_timer", spawn_interval));
  waves_spawn_timer->timeout.connect(this, &MobSystem::_on_waves_spawn_timer_timeout);
}

const engine::PropertyTable& MobSystem::class_properties() {
  static const engine::PropertyTable table{
      &engine::Node::class_properties(),
      {engine::field("wave_index", &MobSystem::wave_index),
       engine::field("wave_event_index", &MobSystem::wave_event_index),
       engine::field("spawn_interval", &MobSystem::spawn_interval),
       engine::field("max_enemies_alive_increase", &MobSystem::max_enemies_alive_increase),
       engine::field("next_wave_timer", &MobSystem::next_wave_timer),
       engine::field("respawn_enemies_timer", &MobSystem::respawn_enemies_timer)}};
  return table;
}

void MobSystem::_ready() {
  waves = WavesData::load(plan_file);
  // Generation starts at the index after the last loaded plan, so the wave numbers run on without
  // a gap.
  WavePlans more = WavesData::generate(int(waves.size()), GENERATE_SIZE);
  waves.insert(waves.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The wave index is left as it stands, so a continued run must set it before this call. The spawn
// mode is fixed here and does not follow a later change of difficulty.
void MobSystem::start() {
  wave_event_index = 0;
  spawn_mode = global().is_difficulty_hard() ? SPAWN_MODES::MAP_BOUNDS : SPAWN_MODES::CIRCLE;
  waves_spawn_timer->stop();
  waves_spawn_timer->start(spawn_interval);
}

int MobSystem::get_max_enemies_alive() const {
  // Before the plans are loaded, or past their end, the hard cap of 200 applies.
  if (wave_index < 0 || size_t(wave_index) >= waves.size()) return MAX_ENEMIES_ALIVE;
  const double base =
      engine::value_number(waves[size_t(wave_index)].value("max_enemies_alive", engine::Value(0)));
  // A plan with a base of 30 and an increase of 1 allows 34 enemies at event 4.
  return int(
      std::min(base + double(max_enemies_alive_increase) * wave_event_index, double(MAX_ENEMIES_ALIVE)));
}

int MobSystem::draw_batch_size(double min_spawn_size, double max_spawn_size, double size, int room,
                               engine::Random& random) {
  // Both ends are cut to what the event has left, so a range of 5 to 8 with 3 left gives exactly
  // 3.
  const double low = std::min(min_spawn_size, size);
  const double high = std::min(max_spawn_size, size);
  const int drawn = int(random.randf_range(low, high));
  // Room limits the batch last: a draw of 6 with 2 free places becomes 2. The lower limit of 1
  // makes sure that an event with anything left moves forward on each batch.
  return std::clamp(drawn, 1, std::max(room, 1));
}

bool MobSystem::player_position(engine::Vec2& out) const {
  engine::Node2D* player = global().player.node();
  if (!player) return false;
  out = player->get_global_position();
  return true;
}

void MobSystem::_on_waves_spawn_timer_timeout() {
  Fighter* player = global().player.get();
  if (!player || player->fighter_node().is_queued_for_deletion() || player->get_state() == STATES::SPAWNING)
    return;

  // The rest swallows whole ticks, relocation included: set to 3, it skips three ticks and the
  // fourth spawns again.
  if (next_wave_timer > 0) {
    --next_wave_timer;
    return;
  }

  const int alive = int(get_tree()->get_nodes_in_group("enemies").size());

  if (targets().empty()) {
    // The counter must pass 5, so the sixth tick in a row without targets relocates and starts the
    // count over. A single tick with a target also sets it back to 0.
    if (++respawn_enemies_timer > RELOCATE_DELAY) {
      respawn_enemies_timer = 0;
      relocate_far_enemies();
    }
  } else {
    respawn_enemies_timer = 0;
  }

  // A continued run may start far beyond the plans made so far.
  wave_index = std::max(wave_index, 0);
  // At least one plan is kept beyond the current one: with 20 plans, index 19 triggers another
  // batch. This has to happen before the references below are taken, because growing the list
  // could move the plans they point to.
  while (wave_index > int(waves.size()) - 2) {
    WavePlans more = WavesData::generate(int(waves.size()), GENERATE_SIZE);
    waves.insert(waves.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }

  engine::Value& plan = waves[size_t(wave_index)];
  engine::Value& events = plan["events"];
  if (!events.is_array() || events.empty()) {
    // A plan without events is over as soon as the field is clear.
    if (alive == 0) complete_wave();
    return;
  }
  // The index can be set from outside, so it is brought into range before it is used to address an
  // event.
  wave_event_index = std::clamp(wave_event_index, 0, int(events.size()) - 1);

  // At the cap nothing moves, not even the step to the next event, although that event would raise
  // the cap.
  if (alive >= get_max_enemies_alive()) return;

  engine::Value* entry = event_entry(events, wave_event_index);
  const bool has_next = wave_event_index + 1 < int(events.size());
  // At most one event is stepped over per tick, so a run of empty events takes several ticks to
  // pass.
  if (entry_size(entry) <= 0.0 && has_next) {
    ++wave_event_index;
    entry = event_entry(events, wave_event_index);
  }
  // An event used up waits here: the last one until the field is clear, any other for
  // the next tick's step.
  if (entry_size(entry) <= 0.0) {
    if (wave_event_index + 1 == int(events.size()) && alive == 0) complete_wave();
    return;
  }

  // An entry without its own level gets harder with progress: wave index 3 at event 2 gives level
  // 5.
  const int level =
      entry->contains("level") ? int(engine::value_number((*entry)["level"])) : wave_index + wave_event_index;
  // The cap is asked for again because the step above may have moved to an event with a higher
  // one.
  const int room = get_max_enemies_alive() - alive;
  const int batch = draw_batch_size(engine::value_number(plan.value("min_spawn_size", engine::Value(1))),
                                    engine::value_number(plan.value("max_spawn_size", engine::Value(1))),
                                    entry_size(entry), room, engine::rng());
  (*entry)["size"] = entry_size(entry) - batch;
  // The plan entry already holds the remainder, while the merged copy carries this batch alone:
  // with 12 left and a batch of 5, the entry keeps 7 and the copy says 5.
  spawn({FP::merge_dictionary(*entry, {{"size", batch}, {"level", level}})}, spawn_mode);
}

void MobSystem::complete_wave() {
  ++wave_index;
  wave_event_index = 0;
  // Both indexes already point at the new wave when listeners run, so the number sent equals the
  // count of completed waves.
  global().mob_wave_completed.emit(wave_index);
  next_wave_timer = NEXT_WAVE_TICKS;
}

void MobSystem::spawn(const std::vector<engine::Value>& batches, SPAWN_MODES mode) {
  std::vector<std::unique_ptr<engine::Node>> made;
  for (const engine::Value& batch : batches) {
    const std::string id = batch.value("id", "");
    auto scene = spawn_scenes.find(id);
    if (scene == spawn_scenes.end()) {
      engine::log_error("Invalid spawn id: " + id);
      continue;
    }
    const engine::Value* record = scene->second.has_record ? database().get("enemy_" + id) : nullptr;
    // The enemy still comes, with its scene's presets.
    if (!record && scene->second.has_record) {
      engine::log_error("Missing enemy record: enemy_" + id + " (src/enemies)");
    }
    const engine::Value data = record ? FP::merge_dictionary(*record, batch) : batch;
    // A batch without a size makes no enemies.
    const int count = int(engine::value_number(batch.value("size", engine::Value(0))));
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<engine::Node> node = engine::instantiate_scene(scene->second.scene);
      assert(node && "the spawn table names registered scenes");
      if (auto* spawned = dynamic_cast<Spawnable*>(node.get())) {
        // The data is handed over before the node is placed or enters the scene.
        spawned->set_spawn_data(data);
      } else {
        engine::log_error("Invalid spawn scene: " + scene->second.scene);
      }
      made.push_back(std::move(node));
    }
  }
  // These are borrowed pointers into made, valid for placement only while made still owns the
  // nodes. Collecting all batches first lets them share one ring instead of each starting its own.
  std::vector<engine::Node2D*> placed;
  placed.reserve(made.size());
  for (const std::unique_ptr<engine::Node>& node : made) {
    if (node->is_node2d()) placed.push_back(static_cast<engine::Node2D*>(node.get()));
  }
  if (mode == SPAWN_MODES::CIRCLE) {
    set_nodes_position_by_circle(placed);
  } else {
    set_nodes_position_by_map_bounds(placed);
  }
  // Ownership passes on here, after placement. Nodes that are not 2D are added too, just without a
  // position.
  for (std::unique_ptr<engine::Node>& node : made) global().add_entity(std::move(node));
}

bool MobSystem::placeable(engine::Vec2 point) const {
  return global().map_bounds.has_point(point) && !(is_blocked && is_blocked(point));
}

void MobSystem::set_nodes_position_by_circle(const std::vector<engine::Node2D*>& nodes) {
  engine::Vec2 center;
  // Without a player there is no centre, and the nodes keep the positions they have.
  if (nodes.empty() || !player_position(center)) return;
  engine::Random& random = engine::rng();
  const float radius = float(random.randf_range(RING_MIN_RADIUS, RING_MAX_RADIUS));
  const engine::Vec2 start = engine::Vec2{radius, 0.0f}.rotated(random_degrees(random));
  // Eight nodes stand 45 degrees apart, all at the one radius drawn for this call.
  const float step = 2.0f * std::numbers::pi_v<float> / float(nodes.size());

  std::vector<engine::Vec2> given;
  std::vector<engine::Node2D*> unplaced;
  for (size_t i = 0; i < nodes.size(); ++i) {
    engine::Vec2 candidate = center + start.rotated(step * float(i));
    float inner_radius = 10.0f;
    bool placed = false;
    for (int attempt = 0; attempt < PLACE_ATTEMPTS; ++attempt) {
      // The ring itself starts at 150 pixels, so the distance check matters for retries, which may
      // land between a neighbour and the player.
      if (placeable(candidate) && candidate.distance_to(center) >= RING_MIN_DISTANCE) {
        nodes[i]->set_global_position(candidate);
        given.push_back(candidate);
        placed = true;
        break;
      }
      // The search widens with each failure: the first retry is 30 pixels from a placed neighbour,
      // the next 50, and the last one tested 390.
      inner_radius += RING_RETRY_STEP;
      if (!given.empty()) {
        const engine::Vec2 near = given[size_t(random.randi_range(0, int64_t(given.size()) - 1))];
        candidate = near + engine::Vec2{inner_radius, 0.0f}.rotated(random_degrees(random));
      } else {
        // With no neighbour to gather around yet, the retry stays on the ring and takes a new
        // random angle.
        candidate =
            center + engine::Vec2{radius, 0.0f}.rotated(random_degrees(random)).rotated(step * float(i));
      }
    }
    if (!placed) unplaced.push_back(nodes[i]);
  }
  set_nodes_position_by_map_bounds(unplaced);
}

void MobSystem::set_nodes_position_by_map_bounds(const std::vector<engine::Node2D*>& nodes) {
  engine::Vec2 player;
  const bool has_player = player_position(player);
  const engine::Rect2& bounds = global().map_bounds;
  engine::Random& random = engine::rng();
  for (engine::Node2D* node : nodes) {
    bool placed = false;
    for (int attempt = 0; attempt < PLACE_ATTEMPTS && !placed; ++attempt) {
      const engine::Vec2 point{
          float(random.randf_range(bounds.position.x + MAP_BORDER, bounds.end().x - MAP_BORDER)),
          float(random.randf_range(bounds.position.y + MAP_BORDER, bounds.end().y - MAP_BORDER))};
      // A rejected point uses up one of the 20 attempts, which keeps the loop finite on a map with
      // little free space.
      if (!placeable(point) || (has_player && point.distance_to(player) < MAP_MIN_DISTANCE)) continue;
      node->set_global_position(point);
      placed = true;
    }
    // A node that finds no spot is only logged and stays where it was, so a relocated enemy
    // remains far away.
    if (!placed) engine::log_error("set node position to map bounds fail: " + enemy_fighter_id(*node));
  }
}

void MobSystem::relocate_far_enemies() {
  engine::Vec2 center;
  if (!player_position(center)) return;
  std::vector<engine::Node2D*> far;
  for (engine::Node* enemy : get_tree()->get_nodes_in_group("enemies")) {
    if (!enemy->is_node2d() || enemy->is_queued_for_deletion()) continue;
    const std::string id = enemy_fighter_id(*enemy);
    // An empty id means the node is not a fighter or has no content id, and such nodes are left
    // alone like the boss.
    if (id.empty() || id == "centipede_boss") continue;
    auto* body = static_cast<engine::Node2D*>(enemy);
    if (body->get_global_position().distance_to(center) >= RELOCATE_DISTANCE) far.push_back(body);
  }
  // The far enemies are moved as one group, so they come back spread around the player rather than
  // on one side.
  set_nodes_position_by_circle(far);
}

}  // namespace game
