/*
 * Takes a chest from pick-up to reward through a chain of phases: OPENING, RISING, ROLLING, FOUND
 * and CLOSED again. Callbacks from the timer, the chest's animation and the tween lead from one
 * step to the next, and the physics tick moves the reel. One timer serves three different waits,
 * so phase_ tells what a timeout means. `data` and `nodes` run in parallel, and the reward is the
 * record whose icon stops nearest the middle. open pauses the game; hide resumes it and lets the
 * next waiting chest in.
 */
#include "src/popup/chest_popup/chest_popup.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/entities.h"
#include "src/core/game_sound.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/player/base_caster.h"
#include "src/player/player.h"
#include "src/popup/chest_popup/chest_candidates.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kChestPopupScene{ChestPopup::SCENE,
                                                 [] { return std::make_unique<ChestPopup>(); }};

constexpr engine::Color CHEST_TEXT_COLOR = engine::Color::rgba8(0xdc, 0xd6, 0xe4);
constexpr const char* SOUND_OPEN = "assets/sounds/chest_popup/chest_open.wav";
constexpr const char* SOUND_ROLL = "assets/sounds/chest_popup/chest_roll.wav";
constexpr const char* SOUND_DONE = "assets/sounds/chest_popup/chest_done.wav";

bool starts_with(const std::string& text, std::string_view prefix) {
  // compare cuts its range at the end of `text`, so a text shorter than the prefix does not match.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

ChestPopup::ChestPopup()
    : engine::ui::Popup("chest_popup"), theme_(std::make_shared<Theme>()), layout_(*this) {
  // It runs while the game it paused is still.
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  hide_on_cancel = false;
  theme = theme_;
  // The default for the labels under this screen; the layout overrides it for the reward's name.
  theme_->set_color("font_color", CHEST_TEXT_COLOR);
  layout_.chest_sprite->animation_finished.connect(this, &ChestPopup::_on_chest_sprite_animation_finished);

  tween_ = add_child(std::make_unique<engine::Tween>("tween"));
  tween_->finished.connect(this, &ChestPopup::_on_tween_finished);
  timer_ = add_child(std::make_unique<engine::Timer>("timer", OPEN_DELAY, true));
  timer_->timeout.connect(this, &ChestPopup::_on_timer_timeout);
  for (auto [sound, name] :
       {std::pair{&sfx_open_, "sfx_open"}, {&sfx_roll_, "sfx_roll"}, {&sfx_done_, "sfx_done"}}) {
    *sound = add_child(std::make_unique<engine::AudioPlayer>(name));
    (*sound)->set_bus("SFX");
  }
  // The reel's per-tick update runs only while it rolls.
  set_physics_process(false);
}

void ChestPopup::_ready() {
  const Entities& catalogue = entities();
  spells = catalogue.get_spells_data();
  items = catalogue.get_items_data();
  consumables = catalogue.get_consumables_data();
  sfx_open_->set_stream(load_game_sound(SOUND_OPEN));
  sfx_roll_->set_stream(load_game_sound(SOUND_ROLL));
  sfx_done_->set_stream(load_game_sound(SOUND_DONE));
  global().chest_collected.connect(this, &ChestPopup::_on_chest_collected);
  global().settings_changed.connect(this, &ChestPopup::_on_settings_changed);
  // Without an input object the reel still runs, but it cannot be hurried.
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->input_event.connect(this, &ChestPopup::_on_input_event);
  }
  apply_language();
}

void ChestPopup::_exit_tree() {
  input_connection_.disconnect();
}

// Null when no mage is registered, which callers have to allow for.
Player* ChestPopup::player() const {
  return Player::of(global().player);
}

void ChestPopup::_on_chest_collected() {
  open();
}

void ChestPopup::open() {
  // A chest taken while another is on screen is only counted. Its candidates are worked out when
  // it opens, so they already reflect what the earlier chest gave.
  if (phase_ != Phase::CLOSED) {
    ++chests_waiting_;
    return;
  }
  global().set_paused(true);
  show();
  phase_ = Phase::OPENING;
  found_.reset();
  layout_.reward->hide();
  layout_.chest_sprite->stop();
  layout_.chest_sprite->set_animation("open");
  // The first frame stands still through OPEN_DELAY; the timeout then plays the animation.
  layout_.chest_sprite->set_frame(0);
  build_reel();
  timer_->start(OPEN_DELAY);
}

void ChestPopup::build_reel() {
  Player* owner = player();
  // Without a player the list is empty and start_roll closes the screen. A bar that is absent or
  // of another type casts to null, which offers nothing new.
  data = owner ? chest_candidates(spells, items, consumables, *owner,
                                  dynamic_cast<const SpellSlots*>(global().hud_spell_slots.get()),
                                  dynamic_cast<const ItemSlots*>(global().hud_item_slots.get()))
               : std::vector<std::shared_ptr<DataRecord>>{};
  // The distance to roll does not depend on the candidates, so this order is what makes the reward
  // random.
  engine::rng().shuffle(data);

  step_current = 0.0;
  // Turns a speed per second into a step per tick at 60 ticks a second: 120 would give 2.
  step_vel = (1.0 / 60.0) * step_speed;
  // step_vel cancels out but for rounding, which leaves margin_y * step_lenght. The result is a
  // distance, compared with step_current, and not a number of ticks.
  steps_count = margin_y / step_vel * step_vel * step_lenght;
  // Centres the reel on y 0: five icons start at -2 to 2 margins, six at -3 to 2.
  half_y = int(data.size()) / 2;
  // The old icons belong to row_container, so `nodes` has to be emptied with them or it would keep
  // pointers to removed nodes.
  Global::node_remove_children(*layout_.row_container);
  nodes.clear();
  for (size_t i = 0; i < data.size(); ++i) {
    Control* icon = layout_.row_container->add_child(ChestLayout::make_icon(*data[i]));
    icon->set_position({0.0f, float(int(i) - half_y) * margin_y});
    nodes.push_back(icon);
  }
  // The loop runs from the first icon's place to one margin past the last: from -2 to 3 margins
  // for five icons. front() and back() need at least one icon.
  if (!nodes.empty()) {
    start_position_y = nodes.front()->get_position().y;
    end_position_y = nodes.back()->get_position().y + margin_y;
  }
}

void ChestPopup::_on_timer_timeout() {
  switch (phase_) {
    case Phase::OPENING:
      layout_.chest_sprite->play("open");
      sfx_open_->play();
      break;
    case Phase::RISING:
      start_roll();
      break;
    case Phase::FOUND:
      hide();
      break;
    case Phase::CLOSED:
    case Phase::ROLLING:
      break;
  }
}

void ChestPopup::_on_chest_sprite_animation_finished() {
  // A finish in another phase must not raise the window again.
  if (phase_ != Phase::OPENING) return;
  phase_ = Phase::RISING;
  const engine::Vec2 chest = layout_.chest_container->get_position();
  layout_.slot_container->scale = {0.0f, 0.0f};
  layout_.slot_container->show();
  layout_.slot_container->set_position(chest + engine::Vec2{WINDOW_OFFSET.x, 0.0f});
  // Drops the previous chest's steps, so that only the new ones run.
  tween_->stop();
  tween_->clear();
  tween_->tween_value<engine::Vec2>([this](engine::Vec2 at) { layout_.slot_container->set_position(at); },
                                    chest, chest + WINDOW_OFFSET, RISE_TIME);
  // Parallel, so the window grows while it rises and not afterwards.
  tween_->parallel().tween_value<engine::Vec2>([this](engine::Vec2 s) { layout_.slot_container->scale = s; },
                                               {0.0f, 0.0f}, {1.0f, 1.0f}, RISE_TIME);
  tween_->play();
}

void ChestPopup::_on_tween_finished() {
  if (phase_ != Phase::RISING) return;
  // The chest stays open behind the window; only its animation is done with.
  layout_.chest_sprite->stop();
  // The phase stays RISING through this wait; the timeout then starts the roll.
  timer_->start(ROLL_DELAY);
}

void ChestPopup::start_roll() {
  if (data.empty()) {
    // Content without a single droppable consumable leaves nothing to give.
    engine::log_error("Chest without rewards, consumables in the catalogue: " +
                      std::to_string(consumables.size()));
    // hide also resumes the game and moves on to the next waiting chest, so an empty one does not
    // hold up the rest.
    hide();
    return;
  }
  phase_ = Phase::ROLLING;
  layout_.row->show();
  set_physics_process(true);
  sfx_roll_->play();
}

void ChestPopup::_physics_process(double /*delta*/) {
  if (phase_ != Phase::ROLLING) return;
  // Tested before moving, so the reel runs on to the first step past its distance: with 100 to go
  // in steps of 30 it moves four times, to 120, and stops on the fifth tick.
  if (step_current > steps_count) {
    stop_reel();
    return;
  }
  step_current += step_vel;
  for (Control* icon : nodes) {
    float y = icon->get_position().y + float(step_vel);
    // An icon past the end returns to the exact start and loses its overshoot, so the gaps need
    // not stay even; stop_reel snaps the winner into place.
    if (y > end_position_y) y = start_position_y;
    icon->set_position({0.0f, y});
  }
}

// Picks the icon closest to y 0, the middle cell. `nodes` has at least one entry here, because
// start_roll turns an empty reel away.
void ChestPopup::stop_reel() {
  size_t found = 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    // A tie goes to the later icon.
    if (std::abs(nodes[i]->get_position().y) <= std::abs(nodes[found]->get_position().y)) found = i;
  }
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->set_visible(i == found);
  nodes[found]->set_position({0.0f, 0.0f});
  // Set before the deferred switch-off, so a tick that still comes before it returns at once.
  phase_ = Phase::FOUND;
  // Off at the end of the frame: the tree may be walking its tick list now.
  call_deferred([this] { set_physics_process(false); });
  // Both lists were built in the same order, so the icon's index finds its record.
  _process_found(data[found]);
}

// Gives the reward by the prefix of its id: spells and items are added or upgraded, and anything
// else is taken as a consumable. If the player has gone by now nothing is given, but the timer
// still closes the screen.
void ChestPopup::_process_found(const std::shared_ptr<DataRecord>& record) {
  found_ = record;
  Global& hub = global();
  Player* owner = player();
  const std::string& id = record->id();
  const std::string short_id = Entities::short_id(id);
  if (owner && starts_with(id, "spell")) {
    // Asked before the change, because afterwards the spell is there in both cases.
    const bool is_new = owner->get_spell(short_id) == nullptr;
    if (is_new) {
      owner->add_spell(short_id);
    } else {
      owner->upgrade_spell(short_id);
    }
    hub.add_toast(engine::tr(is_new ? "ADDED" : "UPGRADED") + ": " + engine::tr(record->text("label")));
    // Looked up again after the change, so that a spell just learned is found too; the catalogue's
    // record is only the fallback.
    const BaseCaster* caster = owner->get_spell(short_id);
    show_reward(*record, caster && caster->get_data() ? *caster->get_data() : *record, is_new);
  } else if (owner && starts_with(id, "item")) {
    const bool is_new = owner->get_item(short_id) == nullptr;
    if (is_new) {
      owner->add_item(short_id);
    } else {
      owner->upgrade_item(short_id);
    }
    if (auto* item = dynamic_cast<const ItemData*>(record.get()))
      hub.add_toast(item->format_toast_used(data_formatter()));
    const std::shared_ptr<DataRecord> own = owner->get_item(short_id);
    show_reward(*record, own ? *own : *record, is_new);
  } else if (owner) {
    auto consumable = std::dynamic_pointer_cast<ConsumableData>(record);
    owner->add_consumable(consumable);
    if (consumable) hub.add_toast(consumable->format_toast_used(data_formatter()));
    show_reward(*record, *record, false);
  }
  sfx_roll_->stop();
  sfx_done_->play();
  timer_->start(FOUND_TIME);
}

// `record` gives the id and the label, `shown` the level and the description after the change. A
// spell raised to level 3 fills CHEST_LEVEL with 3; a consumable leaves `kind` empty.
void ChestPopup::show_reward(const DataRecord& record, const DataRecord& shown, bool is_new) {
  std::string kind;
  if (is_new) {
    kind = engine::tr("CHEST_NEW");
  } else if (!starts_with(record.id(), "consumable")) {
    kind = Formatter::fill("CHEST_LEVEL", {{"level", shown.level()}});
  }
  layout_.show_reward(kind, engine::tr(record.text("label")), shown.format_description(data_formatter()));
}

// Stops whatever could still move the chain on, so it works from any phase. Closing before the
// reel has stopped gives up the reward, which is granted only in stop_reel.
void ChestPopup::hide() {
  Popup::hide();
  global().set_paused(false);
  // Has to be CLOSED before the deferred open runs, or that call would only count the chest as
  // waiting again.
  phase_ = Phase::CLOSED;
  timer_->stop();
  tween_->stop();
  layout_.chest_sprite->stop();
  layout_.slot_container->hide();
  layout_.row->hide();
  layout_.reward->hide();
  set_physics_process(false);
  if (chests_waiting_ > 0) {
    // One for each closing: with two waiting, this leaves 1 and the next closing leaves 0.
    --chests_waiting_;
    // The next chest opens on a screen that has finished closing.
    call_deferred([this] { open(); });
  }
}

void ChestPopup::_on_input_event(const engine::InputEvent& event) {
  using engine::InputEventType;
  const bool press_or_release =
      event.type == InputEventType::KEY || event.type == InputEventType::MOUSE_BUTTON ||
      event.type == InputEventType::JOYPAD_BUTTON || event.type == InputEventType::SCREEN_TOUCH;
  if (!press_or_release || !is_visible_in_tree()) return;
  // The distance stays the same and only the speed grows, so the reel ends sooner. Press and
  // release both count, so one tap adds CUT_SHORT_VEL twice. build_reel resets the speed for the
  // next chest.
  if (phase_ == Phase::ROLLING) step_vel += CUT_SHORT_VEL;
  // Under the chest the game is paused: its keys (the upgrade screen's, the pause
  // screen's) must not open another screen over this one. A popup opened on top
  // (the quit popup) keeps its own input.
  Gui* gui = get_gui();
  if (!gui || gui->get_top_modal_popup() == this) event.mark_handled();
}

void ChestPopup::apply_language() {
  layout_.apply_language(settings().get_language());
}

void ChestPopup::_on_settings_changed(std::string category, std::string key) {
  if (category == "general" && key == "language") apply_language();
}

}  // namespace game
