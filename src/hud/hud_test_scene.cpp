/*
 * Shows the HUD over a tiled floor with a test player and fixed figures. The constructor builds
 * the node tree, _ready has the hub collect its node references, and fill() then writes the
 * figures, reaching the spell and item bars through those references. The hub's signals are
 * emitted last, so that the HUD's handlers read the finished values.
 */
#include "src/hud/hud_test_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/texture_store.h"
#include "engine/render/tile_map.h"
#include "engine/ui/gui.h"
#include "src/classes/spell_data.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/hud/hud.h"
#include "src/hud/hud_test_player.h"

namespace game {

namespace {

// The HUD reaches the game's objects from its first frame: without them the scene
// stays empty.
const engine::SceneRegistration kHudTestScene{
    HudTestScene::SCENE, []() -> std::unique_ptr<engine::Node> {
      if (Services::current()) return std::make_unique<HudTestScene>();
      engine::log_error("The HUD test scene needs the game's objects: " + std::string(HudTestScene::SCENE));
      return std::make_unique<engine::Node>("main");
    }};

// The first 16x16 frame of a sprite sheet, as an icon (the spells' own icons are
// the spells' art).
std::string frame_icon(const std::string& sheet) {
  // The store doubles as a cache: the frame is cut out once per sheet, and later calls just return
  // this name, which serves as the spell's icon.
  const std::string name = "hud_test_scene/" + sheet;
  engine::TextureStore& store = engine::TextureStore::instance();
  if (!store.has(name)) {
    const engine::Image& from = store.get("assets/sprites/spells/" + sheet + ".png")->image();
    // Starts fully transparent, so a sheet smaller than 16 pixels leaves the rest of the icon
    // empty.
    engine::Image icon{16, 16, std::vector<uint8_t>(16 * 16 * 4, 0)};
    for (int y = 0; y < std::min(16, from.height); ++y) {
      for (int x = 0; x < std::min(16, from.width); ++x) {
        for (int c = 0; c < 4; ++c) {
          // Both images are stored row by row with 4 bytes a pixel, but their rows differ in
          // length. Pixel (3, 2) starts at byte 140 in the icon and at byte 524 in a sheet 64
          // wide.
          icon.rgba[size_t((y * 16 + x) * 4 + c)] = from.rgba[size_t((y * from.width + x) * 4 + c)];
        }
      }
    }
    store.add(name, std::move(icon));
  }
  return name;
}

struct ShownSpell {
  const char* id;
  const char* sheet;
  const char* type;
  int level;
  double cooldown_left;
  double cooldown;
};

constexpr ShownSpell SPELLS[] = {
    {"spell_light_ball", "light_ball", "AUTOCAST", 3, 0.4, 1.2},
    {"spell_fire_ball", "fire_ball", "AUTOCAST", 1, 2.0, 3.0},
    {"spell_ice_ball", "ice_ball", "AUTOCAST", 2, 0.0, 2.0},
    {"spell_crystal", "crystal", "ULTIMATE", 1, 0.0, 20.0},
};

}  // namespace

HudTestScene::HudTestScene() : engine::Node("main") {
  // The first map's grass under the HUD, so its texts are judged over the real floor.
  auto* floor = add_child(std::make_unique<engine::Node>("map_container"))
                    ->add_child(std::make_unique<engine::TileMap>("floor"));
  floor->tile_set = engine::TileSet::from_grid(engine::TextureStore::instance().get("assets/tiles/map_1.png"),
                                               {16.0f, 16.0f});
  for (int y = 0; y < 31; ++y) {
    // A fixed pattern of the tiles 0 to 4, the same on each run: the first row goes 0, 2, 4, 1, 3
    // and repeats.
    for (int x = 0; x < 31; ++x) floor->set_cell(x, y, (x * 7 + y * 3) % 5);
  }
  auto* entities = add_child(std::make_unique<engine::Node>("entity_container"));
  player_ = entities->add_child(std::make_unique<HudTestPlayer>());
  player_->position = {240.0f, 135.0f};
  add_child(std::make_unique<engine::Node>("floor_container"));
  add_child(std::make_unique<engine::Node>("drop_container"));
  hud_ = add_child(std::make_unique<Hud>());
}

void HudTestScene::_ready() {
  // Adds a Gui only if the tree has none, so the scene works alone and inside a tree that already
  // has one.
  if (!engine::ui::Gui::find(get_tree())) add_child(std::make_unique<engine::ui::Gui>());
  // Has to precede fill(), which uses the hub's slot bar references without testing them.
  global().set_nodes_refs();
  fill();
}

void HudTestScene::fill() {
  Global& g = global();
  player_->level = 4;
  player_->experience = 12.6;
  player_->next_level_exp = 30.0;
  player_->coins = 125;
  player_->upgrade_points = 20;
  Stats& stats = *player_->get_stats();
  stats.set_raw_value("max_health", 100.0);
  stats._apply_modifiers();
  // The fraction is deliberate test data: the HUD cuts it off and shows 45.
  stats.set_current_health(45.7);
  g.kills = 37;
  g.time_ellapsed = 83;

  auto* spells = static_cast<SpellSlots*>(g.hud_spell_slots.get());
  for (const ShownSpell& shown : SPELLS) {
    SpellData data(
        {{"id", shown.id}, {"type", shown.type}, {"level", shown.level}, {"icon", frame_icon(shown.sheet)}});
    HudSlot* slot = spells->add_spell(data);
    // A spell that gets no slot is skipped and the rest are still tried.
    if (!slot) continue;
    // As a caster does: the full cooldown first, then what is left of it.
    slot->set_progress(shown.cooldown, shown.cooldown);
    slot->set_progress(shown.cooldown_left, shown.cooldown);
  }
  const Entities& catalogue = Services::current()->entities();
  auto* items = static_cast<ItemSlots*>(g.hud_item_slots.get());
  int level = 1;
  for (const auto& catalogued : catalogue.get_items_data()) {
    // Stops at a full bar or at the end of the catalogue, whichever comes first.
    if (!items->has_empty_slot()) break;
    std::shared_ptr<ItemData> item = catalogue.create_item_data(catalogued->id());
    // Cycles through the levels 2, 3, 1, as the counter starts at 1 and 1 % 3 + 1 is 2.
    item->set("level", level++ % 3 + 1);
    items->add(*item);
  }
  for (const char* id : {"potion_of_power", "potion_of_swiftness"}) {
    if (auto potion = catalogue.create_consumable_data(id)) stats.add_modifier(potion, true);
  }

  // The level goes first because its handler empties the experience bar, which the next signal
  // sets to 12.6 of 30. It also refreshes the upgrade points, so they need no signal here.
  g.player_level_changed.emit();
  g.player_exp_changed.emit();
  g.player_health_changed.emit();
  g.player_coins_changed.emit(0.0);
  g.add_toast("[color=green]+10[/color] upgrade points");
  g.add_toast_error("Invalid spawn id: bat2");
}

}  // namespace game
