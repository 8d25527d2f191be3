/*
 * Builds and drives the in-run interface. The constructor creates the widgets and the screens, and
 * _ready subscribes to the global hub, the input and the window. Handlers read the player, its
 * stats or the hub again and write the result into labels and bars, so a signal mainly means "look
 * again". Kills and elapsed seconds are counted here but stored in the hub. One frame after
 * _ready, _on_start fills the readouts once. Screens are found by node name, and requests for the
 * pause or upgrade screen are dropped while the tree is paused.
 */
#include "src/hud/hud.h"

#include <cmath>

#include "engine/core/node2d.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/texture_store.h"
#include "engine/ui/texture_rect.h"
#include "src/classes/formatter.h"
#include "src/components/buttons/book_button.h"
#include "src/components/slot_bars/consumable_slots.h"
#include "src/components/slot_bars/item_slots.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/components/toast/toast.h"
#include "src/core/global.h"
#include "src/core/hud_player.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/slot_player.h"
#include "src/core/ui_fonts.h"
#include "src/hud/hud_label.h"
#include "src/hud/hud_screen.h"
#include "src/hud/stand_in_screen.h"

namespace game {

namespace {

using namespace engine::ui;

const engine::SceneRegistration kHudScene{Hud::SCENE, [] { return std::make_unique<Hud>(); }};

constexpr engine::Color HUD_TEXT_COLOR = engine::Color::rgba8(0xe6, 0xe2, 0xe8);
constexpr engine::Color FIGURE_COLOR = engine::Color::rgba8(0xdc, 0xd6, 0xe4);
constexpr float HUD_MARGIN = 4.0f;
constexpr float SLOTS_WIDTH = 264.0f;
constexpr float SLOTS_HEIGHT = 46.0f;

// Pins `control` at `offset` from the anchor point (ax, ay) of its parent; it takes
// its minimum size, growing from the point in the given directions.
void pin(Control& control, float ax, float ay, engine::Vec2 offset, GrowDirection grow_h,
         GrowDirection grow_v) {
  // Opposite anchors share one point, so the rectangle has no size of its own and only the minimum
  // size and the grow directions shape it. With ax 1, offset -4 and BEGIN, the right edge stays 4
  // units inside the parent and longer content extends to the left.
  control.set_anchor(SIDE_LEFT, ax);
  control.set_anchor(SIDE_RIGHT, ax);
  control.set_anchor(SIDE_TOP, ay);
  control.set_anchor(SIDE_BOTTOM, ay);
  control.set_offset(SIDE_LEFT, offset.x);
  control.set_offset(SIDE_RIGHT, offset.x);
  control.set_offset(SIDE_TOP, offset.y);
  control.set_offset(SIDE_BOTTOM, offset.y);
  control.grow_horizontal = grow_h;
  control.grow_vertical = grow_v;
}

HudLabel* small_label(engine::Node& parent, const char* name) {
  auto* label = parent.add_child(std::make_unique<HudLabel>(name));
  // An override, so the font change in apply_language leaves these labels alone; they show
  // figures, not words.
  label->add_font_override(ui_font(UiFontSize::SMALL, "en"));
  label->add_color_override("font_color", FIGURE_COLOR);
  return label;
}

TextureProgressBar* bar(engine::Node& parent, const char* name, const char* fill) {
  auto& store = engine::TextureStore::instance();
  auto* gauge = parent.add_child(std::make_unique<TextureProgressBar>(name));
  gauge->texture_under = engine::TextureRegion::whole(store.get("assets/ui/hud/bar_under.png"));
  gauge->texture_progress = engine::TextureRegion::whole(store.get(fill));
  gauge->texture_over = engine::TextureRegion::whole(store.get("assets/ui/hud/bar_over.png"));
  // A provisional maximum, replaced by the level and health handlers once there is a player to
  // read.
  gauge->set_max(1.0);
  return gauge;
}

// A picture and a figure: one line of the right-hand counters.
HudLabel* counter(engine::Node& parent, const char* name, const char* icon) {
  // The caller gets just the label, since the picture stays as it is. The label is added before
  // the picture, which puts the figure to the left of its icon.
  auto* row = parent.add_child(std::make_unique<HBoxContainer>(name));
  row->mouse_filter = MouseFilter::IGNORE;
  row->size_flags_horizontal = SIZE_SHRINK_END;
  row->add_constant_override("separation", 2);
  HudLabel* label = small_label(*row, "label");
  label->horizontal_alignment = engine::TextAlign::RIGHT;
  auto* picture = row->add_child(std::make_unique<TextureRect>("icon"));
  picture->texture = engine::TextureRegion::whole(engine::TextureStore::instance().get(icon));
  picture->stretch_mode = TextureRect::StretchMode::KEEP_CENTERED;
  picture->mouse_filter = MouseFilter::IGNORE;
  return label;
}

// Cuts the fraction off toward zero instead of rounding: 45.7 gives "45" and 29.9 gives "29", so a
// figure does not claim a point that is not yet reached.
std::string whole(double value) {
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

// The order is fixed: theme_ must exist before build_layout hands it to the container, and
// place_screens looks up the front_layer node that build_layout creates.
Hud::Hud() : engine::CanvasLayer("hud", LAYER), theme_(std::make_shared<Theme>()) {
  theme_->set_color("font_color", HUD_TEXT_COLOR);
  build_layout();
  place_screens();
}

void Hud::build_layout() {
  container_ = add_child(std::make_unique<Control>("container"));
  container_->theme = theme_;
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->set_anchors_preset(LayoutPreset::FULL_RECT);

  // Top left: health and experience, then level and wave.
  auto* left = container_->add_child(std::make_unique<VBoxContainer>("left_container"));
  left->mouse_filter = MouseFilter::IGNORE;
  left->add_constant_override("separation", 3);
  pin(*left, 0.0f, 0.0f, {HUD_MARGIN, HUD_MARGIN}, GrowDirection::END, GrowDirection::END);
  health_bar_ = bar(*left, "health_bar", "assets/ui/hud/bar_fill_health.png");
  exp_bar_ = bar(*left, "exp_bar", "assets/ui/hud/bar_fill_exp.png");
  // The x at which both figures start: 4 + 84 + 4 = 92. They are children of the container and not
  // of the column, so the width of their text does not affect the column's layout.
  const float bars_right = HUD_MARGIN + 84.0f + 4.0f;
  health_label_ = small_label(*container_, "health_label");
  pin(*health_label_, 0.0f, 0.0f, {bars_right, HUD_MARGIN - 2.0f}, GrowDirection::END, GrowDirection::END);
  exp_label_ = small_label(*container_, "exp_label");
  pin(*exp_label_, 0.0f, 0.0f, {bars_right, HUD_MARGIN + 9.0f}, GrowDirection::END, GrowDirection::END);
  level_ = container_->add_child(std::make_unique<HudLabel>("level"));
  // The y of 25 is also the clock's height in portrait, see _on_container_resized; change the two
  // together.
  pin(*level_, 0.0f, 0.0f, {HUD_MARGIN, HUD_MARGIN + 21.0f}, GrowDirection::END, GrowDirection::END);

  // Top middle: the clock (placed for the screen's shape).
  elapsed_label_ = container_->add_child(std::make_unique<HudLabel>("elapsed_label"));
  elapsed_label_->horizontal_alignment = engine::TextAlign::CENTER;
  container_->resized.connect(this, &Hud::_on_container_resized);
  // Called once by hand, after elapsed_label_ exists, so the clock has its place before the first
  // resize signal.
  _on_container_resized();

  // Top right: the counters and, on touch devices, the action buttons.
  auto* right = container_->add_child(std::make_unique<VBoxContainer>("right_container"));
  right->mouse_filter = MouseFilter::IGNORE;
  right->add_constant_override("separation", 0);
  pin(*right, 1.0f, 0.0f, {-HUD_MARGIN, HUD_MARGIN - 2.0f}, GrowDirection::BEGIN, GrowDirection::END);
  upgrades_label_ = counter(*right, "upgrades", "assets/ui/hud/icon_upgrade.png");
  kills_label_ = counter(*right, "kills", "assets/ui/hud/icon_kills.png");
  coins_label_ = counter(*right, "coins", "assets/ui/hud/icon_coin.png");
  auto* actions = right->add_child(std::make_unique<HBoxContainer>("actions_container"));
  actions->size_flags_horizontal = SIZE_SHRINK_END;
  actions->add_constant_override("separation", 3);
  // Stays hidden until _on_start or touchscreen_changed finds a touchscreen.
  actions->hide();
  actions_container_ = actions;
  auto& store = engine::TextureStore::instance();
  auto* upgrade_button = actions->add_child(std::make_unique<BookButton>("upgrade_button"));
  upgrade_button->custom_minimum_size = {20.0f, 20.0f};
  upgrade_button->focus_mode = FocusMode::NONE;
  upgrade_button->set_icon_texture(store.get("assets/ui/hud/icon_upgrade.png"));
  upgrade_button->pressed.connect(this, &Hud::_on_upgrade_button_pressed);
  auto* pause_button = actions->add_child(std::make_unique<BookButton>("pause_button"));
  pause_button->custom_minimum_size = {20.0f, 20.0f};
  pause_button->focus_mode = FocusMode::NONE;
  pause_button->set_icon_texture(store.get("assets/ui/hud/icon_pause.png"));
  pause_button->pressed.connect(this, &Hud::_on_pause_button_pressed);

  // Bottom middle: spells and items side by side, the timed consumables above the
  // items (the ultimate's touch area makes the spell bar taller on touch devices).
  auto* slots = container_->add_child(std::make_unique<Control>("slots"));
  slots->mouse_filter = MouseFilter::IGNORE;
  slots->custom_minimum_size = {SLOTS_WIDTH, SLOTS_HEIGHT};
  // Anchored at the middle of the bottom edge and growing to both sides, the block stays centred.
  // The bars inside are pinned to its lower corners and grow upwards, so a taller one does not
  // move the others.
  pin(*slots, 0.5f, 1.0f, {0.0f, -HUD_MARGIN}, GrowDirection::BOTH, GrowDirection::BEGIN);
  auto* spells = slots->add_child(std::make_unique<SpellSlots>());
  pin(*spells, 0.0f, 1.0f, {}, GrowDirection::END, GrowDirection::BEGIN);
  auto* items = slots->add_child(std::make_unique<ItemSlots>());
  pin(*items, 1.0f, 1.0f, {}, GrowDirection::BEGIN, GrowDirection::BEGIN);
  auto* consumables = slots->add_child(std::make_unique<ConsumableSlots>());
  // Raised by one slot height and a gap of 2, because the item bar is pinned to the same corner.
  pin(*consumables, 1.0f, 1.0f, {0.0f, -HudSlot::SIZE.y - 2.0f}, GrowDirection::BEGIN, GrowDirection::BEGIN);

  // Toasts and the quit popup above everything else of the HUD.
  auto* front = add_child(std::make_unique<engine::CanvasLayer>("front_layer", LAYER + 1));
  // This layer keeps processing while the tree is paused, so toasts still run and the quit popup
  // can still answer.
  front->set_process_mode(engine::ProcessMode::ALWAYS);
  front->add_child(Toast::make_container())->theme = theme_;
}

void Hud::_on_container_resized() {
  // A portrait screen is too narrow for the clock between the bars and the counters:
  // it moves down to the line of the level.
  const engine::Vec2 size = container_->get_size();
  // A container of 270 by 480 puts the clock at y 25, one of 480 by 270 at y 3. A square one
  // counts as landscape.
  const float y = size.x < size.y ? HUD_MARGIN + 21.0f : HUD_MARGIN - 1.0f;
  pin(*elapsed_label_, 0.5f, 0.0f, {0.0f, y}, GrowDirection::BOTH, GrowDirection::END);
}

// Uses the registered scene when there is one and it yields a node, and a StandInScreen otherwise,
// so each name in the table ends up with a node and opening a screen needs no special case.
void Hud::place_screens() {
  engine::Node* front = get_node("front_layer");
  const struct {
    engine::Node* parent;
    const char* name;
    const char* scene;
  } places[] = {
      {this, "upgrade_popup", UPGRADE_POPUP_SCENE},
      {this, "pause_popup", PAUSE_POPUP_SCENE},
      {front, "quit_popup", QUIT_POPUP_SCENE},
      {this, "wave_completed_popup", WAVE_COMPLETED_POPUP_SCENE},
      {this, "dead_popup", DEAD_POPUP_SCENE},
      {this, "chest_popup", CHEST_POPUP_SCENE},
  };
  for (const auto& place : places) {
    std::unique_ptr<engine::Node> made;
    if (engine::has_scene(place.scene)) made = engine::instantiate_scene(place.scene);
    if (!made) {
      // Until the quit popup exists, closing the window quits without asking.
      std::function<void()> on_open;
      // The string_view makes this a comparison of characters; == on two const char pointers would
      // compare addresses.
      if (std::string_view(place.scene) == QUIT_POPUP_SCENE) on_open = [] { global().quit(); };
      made = std::make_unique<StandInScreen>(place.name, std::move(on_open));
    }
    // Overrides whatever name the scene gave its root, because screen() and the other lookups find
    // the screens by the names in this table.
    made->set_name(place.name);
    auto* control = dynamic_cast<Control*>(made.get());
    // The screens are not children of container_, so they cannot inherit its theme. One that
    // brings its own theme keeps it; the others share theme_ and therefore follow a change of
    // language.
    if (control && !control->theme) control->theme = theme_;
    place.parent->add_child_node(std::move(made));
  }
}

// HudScreen is not a node type, so this casts across to the interface from the node's actual
// class. The result is null when the node does not implement it, hence the test at each call.
HudScreen* Hud::screen(const char* path) const {
  return dynamic_cast<HudScreen*>(get_node(path));
}

// A hub signal may arrive before _on_start or while no player is set, so the handlers that read
// the player test for it first.
void Hud::_ready() {
  Global& g = global();
  g.player_exp_changed.connect(this, &Hud::_on_player_exp_changed);
  g.player_level_changed.connect(this, &Hud::_on_player_level_changed);
  g.player_upgrade_points_changed.connect(this, &Hud::_on_player_upgrade_points_changed);
  g.player_coins_changed.connect(this, &Hud::_on_player_coins_changed);
  g.player_health_changed.connect(this, &Hud::_on_player_health_changed);
  g.player_deaded.connect(this, &Hud::_on_player_deaded);
  g.player_spawned.connect(this, &Hud::_on_player_spawned);
  g.touchscreen_changed.connect(this, [this](bool touch) { actions_container_->set_visible(touch); });
  g.enemy_died.connect(this, &Hud::_on_enemy_died);
  g.mob_wave_completed.connect(this, &Hud::_on_mob_wave_completed);
  g.settings_changed.connect(this, &Hud::_on_settings_changed);
  if (auto* upgrade = get_node_as<Control>("upgrade_popup")) {
    upgrade->hidden.connect(this, &Hud::_on_upgrade_popup_hidden);
  }
  g.controller_disconnected.connect(this, &Hud::_on_run_interrupted);
  // Without an input or a window the HUD still runs, just without their events. These connections
  // are stored so that _exit_tree can cut them.
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->unhandled_input.connect(this, &Hud::_on_unhandled_input);
    focus_connection_ = input->focus_changed.connect(this, [this](bool focused) {
      if (!focused) _on_run_interrupted();
    });
  }
  if (engine::Window* window = engine::Window::current()) {
    close_connection_ = window->close_requested.connect(this, &Hud::_on_close_requested);
  }
  clock_timer_ = add_child(std::make_unique<engine::Timer>("clock_timer", 1.0, false, true));
  clock_timer_->timeout.connect(this, &Hud::_on_clock_timer_timeout);
  apply_language();
  // By the next frame the game scene has placed the player and restored a continued run.
  get_tree()->create_timer(0.0, true)->timeout.connect(this, &Hud::_on_start);
}

// The input and the window are not part of this node. Without the disconnects, a key press or
// close request arriving after the HUD left the tree would still reach handlers that use
// get_tree().
void Hud::_exit_tree() {
  input_connection_.disconnect();
  close_connection_.disconnect();
  focus_connection_.disconnect();
}

void Hud::_on_start() {
  _on_player_level_changed();
  // The level handler empties the bar; a continued run shows its experience.
  _on_player_exp_changed();
  _on_player_health_changed();
  // A new run shows its 0 coins before the first pickup.
  _on_player_coins_changed(0.0);
  elapsed_label_->set_text(Formatter::format_ellapsed(global().time_ellapsed));
  kills_label_->set_text(std::to_string(global().kills));
  actions_container_->set_visible(global().has_touchscreen);
}

// Controls that take their font from the shared theme follow the new default. The level text has
// to be rebuilt as well, because its words are translated at the moment the string is made.
void Hud::apply_language() {
  const std::string language = settings().get_language();
  theme_->set_default_font(ui_font(UiFontSize::NORMAL, language));
  level_->set_text(level_text());
}

std::string Hud::level_text() const {
  // The fallbacks give level 1 and wave 1 when there is no player or no wave progress. The wave
  // index counts from 0, so an index of 2 is shown as 3.
  int level = 1;
  if (auto* player = dynamic_cast<const SlotPlayer*>(global().player.get())) level = player->get_level();
  const WaveProgress* waves = global().wave_progress();
  const int wave_index = waves ? waves->get_wave_index() : 0;
  return engine::tr("LEVEL") + " " + std::to_string(level) + "\n" + engine::tr("WAVE") + " " +
         std::to_string(wave_index + 1);
}

// The text is cut to whole numbers while the bar gets the exact value: 12.6 of 30 reads "12/30"
// with the bar at 12.6. The bar's maximum is left to the level handler.
void Hud::_on_player_exp_changed() {
  auto* player = dynamic_cast<const HudPlayer*>(global().player.get());
  if (!player) return;
  exp_label_->set_text(whole(player->get_experience()) + "/" + whole(player->get_next_level_exp()));
  exp_bar_->set_value(player->get_experience());
}

// Sets the bar's new maximum and empties it. Whoever wants the current experience on the bar must
// call _on_player_exp_changed afterwards, never before. The level text is rewritten even without a
// player.
void Hud::_on_player_level_changed() {
  if (auto* player = dynamic_cast<const HudPlayer*>(global().player.get())) {
    exp_bar_->set_max(player->get_next_level_exp());
    exp_bar_->set_value(0.0);
    exp_label_->set_text(whole(player->get_experience()) + "/" + whole(player->get_next_level_exp()));
  }
  _on_player_upgrade_points_changed();
  level_->set_text(level_text());
}

void Hud::_on_player_upgrade_points_changed() {
  if (auto* player = dynamic_cast<const SlotPlayer*>(global().player.get())) {
    upgrades_label_->set_text(std::to_string(player->get_upgrade_points()));
  }
}

// Health is read from the player's child node named "stats", not through a player interface. The
// maximum is set before the value, so the value is applied within the current range.
void Hud::_on_player_health_changed() {
  engine::Node* player = global().player.node();
  auto* stats = player ? player->get_node_as<Stats>("stats") : nullptr;
  if (!stats) return;
  health_bar_->set_max(stats->get_max_health());
  health_bar_->set_value(stats->current_health);
  health_label_->set_text(whole(stats->current_health) + "/" + whole(stats->get_max_health()));
}

// The amount is ignored and the total read again, so passing 0.0 works as a plain refresh.
void Hud::_on_player_coins_changed(double /*amount*/) {
  if (auto* player = dynamic_cast<const SlotPlayer*>(global().player.get())) {
    coins_label_->set_text(std::to_string(player->get_coins()));
  }
}

// The total lives in the hub, which lets _on_start show kills that were there before this HUD.
// Each signal adds one, so an enemy must be reported once.
void Hud::_on_enemy_died(engine::Node* /*body*/) {
  ++global().kills;
  kills_label_->set_text(std::to_string(global().kills));
}

void Hud::_on_player_deaded() {
  // Set at once, so that losing the focus during the 1.3 second wait does not open the pause
  // screen ahead of the summary.
  mage_dead_ = true;
  container_->hide();
  // Keeps the wait for the summary out of time_ellapsed.
  clock_timer_->stop();
  engine::Node* player = global().player.node();
  // The is_node2d() test is what permits the static_cast below. A player that does not implement
  // HudPlayer counts as not flipped.
  if (player && player->is_node2d()) {
    const auto* flip = dynamic_cast<const HudPlayer*>(player);
    global().add_player_dead_effect(static_cast<engine::Node2D*>(player)->get_global_position(),
                                    flip && flip->is_sprite_flip_h());
  }
  // The summary opens also while a screen keeps the game paused.
  get_tree()->create_timer(DEAD_POPUP_DELAY, true)->timeout.connect(this, [this] {
    if (HudScreen* dead = screen("dead_popup")) dead->open();
  });
}

void Hud::_on_player_spawned() {
  container_->show();
}

void Hud::_on_mob_wave_completed(int wave_index) {
  // The banner has its own interface, whose open() takes the wave, so screen() would return null
  // for it.
  if (auto* banner = dynamic_cast<WaveCompletedScreen*>(get_node("wave_completed_popup")))
    banner->open(wave_index);
  // The text takes the wave from the hub and not from wave_index, so the hub's progress has to be
  // advanced before the signal for the new number to appear.
  level_->set_text(level_text());
}

void Hud::_on_settings_changed(std::string category, std::string key) {
  if (category == "general" && key == "language") apply_language();
}

void Hud::_on_upgrade_popup_hidden() {
  // Everything bought on the screen shows at once.
  _on_player_upgrade_points_changed();
  _on_player_health_changed();
  // Must come before the experience handler, which refills the bar this one empties.
  _on_player_level_changed();
  _on_player_exp_changed();
  _on_player_coins_changed(0.0);
}

void Hud::_on_clock_timer_timeout() {
  // Time does not advance without a player. The second is added before log_kill_time runs, so that
  // call already sees the new time.
  if (!global().player) return;
  ++global().time_ellapsed;
  global().log_kill_time();
  elapsed_label_->set_text(Formatter::format_ellapsed(global().time_ellapsed));
}

void Hud::_on_pause_button_pressed() {
  // The pause action and _on_run_interrupted come through here too, so this one test keeps all
  // three from opening the pause screen over another.
  if (get_tree()->is_paused()) return;
  if (HudScreen* pause = screen("pause_popup")) pause->open();
}

void Hud::_on_run_interrupted() {
  // After the death the summary is on its way: it pauses the game itself.
  if (!mage_dead_) _on_pause_button_pressed();
}

void Hud::_on_upgrade_button_pressed() {
  // Over another screen (the pause, the death summary) its closing would un-pause the
  // game under that screen.
  if (get_tree()->is_paused()) return;
  if (HudScreen* upgrade = screen("upgrade_popup")) upgrade->open();
}

void Hud::_on_close_requested() {
  auto* pause = get_node_as<Control>("pause_popup");
  if (pause && pause->is_visible_in_tree()) {
    global().quit();
    return;
  }
  // The quit popup sits in the front layer, hence the longer path.
  if (HudScreen* quit = screen("front_layer/quit_popup")) quit->open();
}

// The upgrade action is tested first, so an event bound to both actions opens only that screen.
// The event counts as handled even when the tree is paused and the button handler does nothing.
void Hud::_on_unhandled_input(const engine::InputEvent& event) {
  const engine::InputMap& map = engine::Input::current()->get_input_map();
  if (map.event_is_action_pressed(event, "ui_open_upgrade")) {
    event.mark_handled();
    _on_upgrade_button_pressed();
  } else if (map.event_is_action_pressed(event, "pause")) {
    event.mark_handled();
    _on_pause_button_pressed();
  }
}

}  // namespace game
