#include "src/popup/chest_popup/chest_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture_store.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/texture_rect.h"
#include "src/classes/base_caster.h"
#include "src/classes/formatter.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/core/data_formatter.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/hud/ui_fonts.h"
#include "src/player/player.h"
#include "src/popup/chest_popup/chest_candidates.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kScene{ChestPopup::SCENE, [] { return std::make_unique<ChestPopup>(); }};

constexpr engine::Color TEXT_COLOR = engine::Color::rgba8(0xdc, 0xd6, 0xe4);
constexpr engine::Color NAME_COLOR = engine::Color::rgba8(0xf6, 0xd6, 0x4c);
// The game under the screen stays in sight, darkened.
constexpr engine::Color BACKDROP_COLOR = engine::Color::rgba8(0x0e, 0x0a, 0x16, 0x90);
// The neighbours of the middle icon show dimmed at the window's ends.
constexpr engine::Color PEEK_SHADE = engine::Color::rgba8(0x22, 0x1a, 0x30, 0xa0);
// How much of the icons above and below the middle one the window shows.
constexpr float PEEK = 10.0f;
// Room for the panel frame around the window.
constexpr float FRAME = 6.0f;
// The chest sits this far below the middle of the screen, so that the window above
// it and the reward below it share the screen evenly.
constexpr float CHEST_DROP = 16.0f;
constexpr float REWARD_GAP = 6.0f;
constexpr float REWARD_WIDTH = 200.0f;
constexpr const char* SOUND_OPEN = "assets/sounds/chest_popup/chest_open.wav";
constexpr const char* SOUND_ROLL = "assets/sounds/chest_popup/chest_roll.wav";
constexpr const char* SOUND_DONE = "assets/sounds/chest_popup/chest_done.wav";
constexpr const char* MARKER_FRAME = "assets/ui/focus.png";

// Anchors `control` at the middle of its parent; it grows from there as asked.
void anchor_middle(Control& control, GrowDirection grow_h, GrowDirection grow_v) {
  for (Side side : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM}) control.set_anchor(side, 0.5f);
  control.grow_horizontal = grow_h;
  control.grow_vertical = grow_v;
}

template <class T>
T* quiet(Control& parent, std::unique_ptr<T> child) {
  T* made = parent.add_child(std::move(child));
  made->mouse_filter = MouseFilter::IGNORE;
  return made;
}

// A reel cell: the record's icon at the largest whole scale that fits, so the pixel
// art stays crisp.
std::unique_ptr<Control> make_icon(const DataRecord& record, float size) {
  auto cell = std::make_unique<Control>("icon");
  cell->mouse_filter = MouseFilter::IGNORE;
  cell->set_size({size, size});
  auto* picture = quiet(*cell, std::make_unique<TextureRect>("texture_rect"));
  picture->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(record.text("icon")));
  picture->stretch_mode = TextureRect::StretchMode::SCALE;
  const engine::Vec2 natural = picture->texture.get_size();
  const float longest = std::max(natural.x, natural.y);
  const float scale = longest > 0.0f ? std::max(1.0f, std::floor(size / longest)) : 1.0f;
  const engine::Vec2 shown = natural * scale;
  picture->set_rect({(engine::Vec2{size, size} - shown) * 0.5f, shown});
  return cell;
}

std::shared_ptr<const engine::AudioStream> load_sound(const char* path) {
  return engine::AudioStream::load((Services::current()->content_root() / path).string());
}

bool starts_with(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

ChestPopup::ChestPopup() : engine::ui::Popup("chest_popup"), theme_(std::make_shared<Theme>()) {
  // It runs while the game it paused is still.
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  hide_on_cancel = false;
  theme = theme_;
  theme_->set_color("font_color", TEXT_COLOR);
  build_layout();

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

void ChestPopup::build_layout() {
  auto* backdrop = add_child(std::make_unique<ColorRect>("backdrop", BACKDROP_COLOR));
  backdrop->set_anchors_preset(LayoutPreset::FULL_RECT);

  // In the middle of the visible area, whatever its shape.
  chest_container_ = quiet(*this, std::make_unique<Control>("chest_container"));
  anchor_middle(*chest_container_, GrowDirection::BOTH, GrowDirection::BOTH);
  chest_container_->set_offset(SIDE_TOP, CHEST_DROP);
  chest_container_->set_offset(SIDE_BOTTOM, CHEST_DROP);
  chest_sprite_ = chest_container_->add_child(std::make_unique<engine::AnimatedSprite>("chest_sprite"));
  engine::SpriteSheet::load(CHEST_SHEET)->apply(*chest_sprite_);
  chest_sprite_->animation_finished.connect(this, &ChestPopup::_on_chest_sprite_animation_finished);

  // The window: a framed cell of one icon with a little of its neighbours showing.
  slot_container_ = quiet(*this, std::make_unique<Control>("slot_container"));
  anchor_middle(*slot_container_, GrowDirection::END, GrowDirection::END);
  slot_container_->custom_minimum_size = {ICON_SIZE, ICON_SIZE};
  slot_container_->hide();
  auto* frame = quiet(*slot_container_, std::make_unique<Panel>("frame"));
  frame->set_rect({{-FRAME, -FRAME - PEEK}, {ICON_SIZE + 2 * FRAME, ICON_SIZE + 2 * (FRAME + PEEK)}});
  row_ = quiet(*slot_container_, std::make_unique<Control>("row"));
  row_->clip_contents = true;
  row_->set_rect({{0.0f, -PEEK}, {ICON_SIZE, ICON_SIZE + 2 * PEEK}});
  row_->hide();
  row_container_ = quiet(*row_, std::make_unique<Control>("row_container"));
  row_container_->set_position({0.0f, PEEK});
  for (float y : {0.0f, ICON_SIZE + PEEK}) {
    auto* shade = quiet(*row_, std::make_unique<ColorRect>("shade", PEEK_SHADE));
    shade->set_rect({{0.0f, y}, {ICON_SIZE, PEEK}});
  }
  auto* marker = quiet(*slot_container_, std::make_unique<Panel>("marker"));
  marker->add_stylebox_override("panel", std::make_shared<StyleBoxTexture>(
                                             engine::TextureStore::instance().get(MARKER_FRAME), 4, 0.0f));
  marker->set_rect({{-2.0f, -2.0f}, {ICON_SIZE + 4.0f, ICON_SIZE + 4.0f}});

  // The reward, once found: what it became, its name and its description.
  reward_ = quiet(*this, std::make_unique<PanelContainer>("reward"));
  anchor_middle(*reward_, GrowDirection::BOTH, GrowDirection::END);
  reward_->custom_minimum_size = {REWARD_WIDTH, 0.0f};
  reward_->set_offset(SIDE_TOP, CHEST_DROP + REWARD_GAP);
  reward_->set_offset(SIDE_BOTTOM, CHEST_DROP + REWARD_GAP);
  reward_->hide();
  auto* lines = quiet(*reward_, std::make_unique<VBoxContainer>("lines"));
  lines->add_constant_override("separation", 1);
  reward_kind_ = quiet(*lines, std::make_unique<Label>("kind"));
  reward_name_ = quiet(*lines, std::make_unique<Label>("name"));
  reward_name_->add_color_override("font_color", NAME_COLOR);
  reward_description_ = quiet(*lines, std::make_unique<Label>("description"));
  reward_description_->autowrap = true;
  for (Label* label : {reward_kind_, reward_name_, reward_description_}) {
    label->horizontal_alignment = engine::TextAlign::CENTER;
  }
}

void ChestPopup::_ready() {
  const Entities& catalogue = entities();
  spells = catalogue.get_spells_data();
  items = catalogue.get_items_data();
  consumables = catalogue.get_consumables_data();
  sfx_open_->set_stream(load_sound(SOUND_OPEN));
  sfx_roll_->set_stream(load_sound(SOUND_ROLL));
  sfx_done_->set_stream(load_sound(SOUND_DONE));
  global().chest_collected.connect(this, &ChestPopup::_on_chest_collected);
  global().settings_changed.connect(this, &ChestPopup::_on_settings_changed);
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->input_event.connect(this, &ChestPopup::_on_input_event);
  }
  apply_language();
}

void ChestPopup::_exit_tree() {
  input_connection_.disconnect();
}

Player* ChestPopup::player() const {
  return dynamic_cast<Player*>(global().player.get());
}

void ChestPopup::_on_chest_collected() {
  open();
}

void ChestPopup::open() {
  if (phase_ != Phase::CLOSED) {
    ++chests_waiting_;
    return;
  }
  global().set_paused(true);
  show();
  phase_ = Phase::OPENING;
  found_.reset();
  reward_->hide();
  chest_sprite_->stop();
  chest_sprite_->set_animation("open");
  chest_sprite_->set_frame(0);
  build_reel();
  timer_->start(OPEN_DELAY);
}

void ChestPopup::build_reel() {
  Player* owner = player();
  data = owner ? chest_candidates(spells, items, consumables, *owner,
                                  dynamic_cast<const SpellSlots*>(global().hud_spell_slots.get()),
                                  dynamic_cast<const ItemSlots*>(global().hud_item_slots.get()))
               : std::vector<std::shared_ptr<DataRecord>>{};
  engine::rng().shuffle(data);

  step_current = 0.0;
  step_vel = (1.0 / 60.0) * step_speed;
  steps_count = margin_y / step_vel * step_vel * step_lenght;
  half_y = int(data.size()) / 2;
  Global::node_remove_children(*row_container_);
  nodes.clear();
  for (size_t i = 0; i < data.size(); ++i) {
    Control* icon = row_container_->add_child(make_icon(*data[i], ICON_SIZE));
    icon->set_position({0.0f, float(int(i) - half_y) * margin_y});
    nodes.push_back(icon);
  }
  if (!nodes.empty()) {
    start_position_y = nodes.front()->get_position().y;
    end_position_y = nodes.back()->get_position().y + margin_y;
  }
}

void ChestPopup::_on_timer_timeout() {
  switch (phase_) {
    case Phase::OPENING:
      chest_sprite_->play("open");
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
  if (phase_ != Phase::OPENING) return;
  phase_ = Phase::RISING;
  const engine::Vec2 chest = chest_container_->get_position();
  slot_container_->scale = {0.0f, 0.0f};
  slot_container_->show();
  slot_container_->set_position(chest + engine::Vec2{WINDOW_OFFSET.x, 0.0f});
  tween_->stop();
  tween_->clear();
  tween_->tween_value<engine::Vec2>([this](engine::Vec2 at) { slot_container_->set_position(at); }, chest,
                                    chest + WINDOW_OFFSET, RISE_TIME);
  tween_->parallel().tween_value<engine::Vec2>([this](engine::Vec2 s) { slot_container_->scale = s; },
                                               {0.0f, 0.0f}, {1.0f, 1.0f}, RISE_TIME);
  tween_->play();
}

void ChestPopup::_on_tween_finished() {
  if (phase_ != Phase::RISING) return;
  // The chest stays open behind the window; only its animation is done with.
  chest_sprite_->stop();
  timer_->start(ROLL_DELAY);
}

void ChestPopup::start_roll() {
  if (data.empty()) {
    // Content without a single droppable consumable leaves nothing to give.
    engine::log_error("Chest without rewards, consumables in the catalogue: " +
                      std::to_string(consumables.size()));
    hide();
    return;
  }
  phase_ = Phase::ROLLING;
  row_->show();
  set_physics_process(true);
  sfx_roll_->play();
}

void ChestPopup::_physics_process(double /*delta*/) {
  if (phase_ != Phase::ROLLING) return;
  if (step_current > steps_count) {
    stop_reel();
    return;
  }
  step_current += step_vel;
  for (Control* icon : nodes) {
    float y = icon->get_position().y + float(step_vel);
    if (y > end_position_y) y = start_position_y;
    icon->set_position({0.0f, y});
  }
}

void ChestPopup::stop_reel() {
  size_t found = 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    // A tie goes to the later icon.
    if (std::abs(nodes[i]->get_position().y) <= std::abs(nodes[found]->get_position().y)) found = i;
  }
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->set_visible(i == found);
  nodes[found]->set_position({0.0f, 0.0f});
  phase_ = Phase::FOUND;
  // Off at the end of the frame: the tree may be walking its tick list now.
  call_deferred([this] { set_physics_process(false); });
  _process_found(data[found]);
}

void ChestPopup::_process_found(const std::shared_ptr<DataRecord>& record) {
  found_ = record;
  Global& hub = global();
  Player* owner = player();
  const std::string& id = record->id();
  const std::string short_id = Entities::short_id(id);
  if (owner && starts_with(id, "spell")) {
    const bool is_new = owner->get_spell(short_id) == nullptr;
    if (is_new) {
      owner->add_spell(short_id);
    } else {
      owner->upgrade_spell(short_id);
    }
    hub.add_toast(engine::tr(is_new ? "ADDED" : "UPGRADED") + ": " + engine::tr(record->text("label")));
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

void ChestPopup::show_reward(const DataRecord& record, const DataRecord& shown, bool is_new) {
  std::string kind;
  if (is_new) {
    kind = engine::tr("CHEST_NEW");
  } else if (!starts_with(record.id(), "consumable")) {
    kind = Formatter::fill("CHEST_LEVEL", {{"level", shown.level()}});
  }
  reward_kind_->set_text(kind);
  reward_kind_->set_visible(!kind.empty());
  reward_name_->set_text(engine::tr(record.text("label")));
  reward_description_->set_text(shown.format_description(data_formatter()));
  reward_->show();
}

void ChestPopup::hide() {
  Popup::hide();
  global().set_paused(false);
  phase_ = Phase::CLOSED;
  timer_->stop();
  tween_->stop();
  chest_sprite_->stop();
  slot_container_->hide();
  row_->hide();
  reward_->hide();
  set_physics_process(false);
  if (chests_waiting_ > 0) {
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
  if (phase_ == Phase::ROLLING) step_vel += CUT_SHORT_VEL;
  // Under the chest the game is paused: its keys (the upgrade screen's, the pause
  // screen's) must not open another screen over this one. A popup opened on top
  // (the quit popup) keeps its own input.
  Gui* gui = get_gui();
  if (!gui || gui->get_top_modal_popup() == this) event.mark_handled();
}

void ChestPopup::apply_language() {
  const std::string language = settings().get_language();
  theme_->set_default_font(ui_font(UiFontSize::NORMAL, language));
  reward_description_->add_font_override(ui_font(UiFontSize::SMALL, language));
}

void ChestPopup::_on_settings_changed(std::string category, std::string key) {
  if (category == "general" && key == "language") apply_language();
}

}  // namespace game
