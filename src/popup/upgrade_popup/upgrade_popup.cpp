/*
 * Runs the upgrade screen, which pauses the game while shown and turns button presses into
 * purchases. Choosing a tab rebuilds the grid from the catalogue lists; focusing an entry works
 * out its offer, which is stored together with the entry's index, and the action button buys that
 * stored offer. After a purchase the offer is built again, since the old one holds a past price
 * and level. The stats tab goes without offers and spends points directly on attributes. Focus is
 * kept on a usable control inside the screen after each of these steps, because stepping through
 * the tabs depends on it.
 */
#include "src/popup/upgrade_popup/upgrade_popup.h"

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/i18n/translation.h"
#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "engine/ui/gui.h"
#include "engine/ui/separator.h"
#include "src/classes/data_formatter.h"
#include "src/classes/formatter.h"
#include "src/components/buttons/level_button.h"
#include "src/components/slot_bars/spell_slots.h"
#include "src/components/stats/stats.h"
#include "src/core/entities.h"
#include "src/core/global.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/sfx.h"
#include "src/core/ui_fonts.h"
#include "src/player/player.h"
#include "src/popup/pause_popup/screen_sound.h"
#include "src/popup/tab_step/tab_step.h"
#include "src/popup/upgrade_popup/derived_stats.h"

namespace game {

namespace {

using namespace engine::ui;

// As a namespace-scope object it registers the factory during static initialisation, without a
// call from elsewhere.
const engine::SceneRegistration kUpgradePopupScene{UpgradePopup::SCENE,
                                                   [] { return std::make_unique<UpgradePopup>(); }};

constexpr engine::Color UPGRADE_TEXT_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
constexpr engine::Color HEADER_COLOR = engine::Color::rgba8(0xe6, 0xe2, 0xe8);
constexpr double OPEN_SCALE_TIME = 0.2;
constexpr double OPEN_SOUND_DELAY = 0.1;
constexpr double CHOSEN_DELAY = 0.15;
constexpr const char* UPGRADE_OPEN_SOUND = "assets/sounds/sfx_screen_open.wav";

// Consumable entries are plain book buttons, so the cast fails and they are left alone. A level
// entry at its top level is disabled and can then no longer hold the focus.
void set_pips(engine::Node* entry, const UpgradeOffer& offer) {
  auto* level_button = dynamic_cast<LevelButton*>(entry);
  if (!level_button) return;
  level_button->set_current_level(offer.owned_level());
  level_button->get_book_button()->set_disabled(!UpgradeOffer::has_level_left(*offer.record));
}

}  // namespace

// The layout builds its nodes in the initialiser list, so the body can already style them and
// connect to their signals.
UpgradePopup::UpgradePopup()
    : engine::ui::Popup("upgrade_popup"), theme_(std::make_shared<Theme>()), layout_(*this) {
  // It runs while the game it paused is still.
  set_process_mode(engine::ProcessMode::ALWAYS);
  set_anchors_preset(LayoutPreset::FULL_RECT);
  theme = theme_;
  theme_->set_color("font_color", UPGRADE_TEXT_COLOR);
  layout_.label->add_color_override("font_color", HEADER_COLOR);
  layout_.right_label->add_color_override("font_color", HEADER_COLOR);

  open_timer_ = add_child(std::make_unique<engine::Timer>("open_timer", OPEN_DELAY, true));
  open_timer_->timeout.connect(this, &UpgradePopup::_on_open_timer_timeout);
  open_tween_ = add_child(std::make_unique<engine::Tween>("open_tween"));
  sfx_popup_ = add_screen_sound(*this, "sfx_popup", UPGRADE_OPEN_SOUND, 1.0f);

  UpgradeLayout& l = layout_;
  l.tab_buttons[STATS]->pressed.connect(this, &UpgradePopup::_on_stats_button_pressed);
  l.tab_buttons[SPELLS]->pressed.connect(this, &UpgradePopup::_on_spells_button_pressed);
  l.tab_buttons[ITEMS]->pressed.connect(this, &UpgradePopup::_on_items_button_pressed);
  l.tab_buttons[CONSUMABLE]->pressed.connect(this, &UpgradePopup::_on_consumable_button_pressed);
  l.close_button->pressed.connect(this, &UpgradePopup::_on_close_button_pressed);
  l.action_button->pressed.connect(this, &UpgradePopup::_on_action_button_pressed);
  for (AttributeRow* row : l.attribute_rows) {
    row->get_button()->pressed.connect(this, [this, row] { _on_attribute_pressed(row->get_attribute()); });
  }
  l.container->resized.connect(this, [this] { layout_.place(); });
}

// May be null, so handlers check it before they use the player.
Player* UpgradePopup::player() const {
  return Player::of(global().player);
}

void UpgradePopup::_ready() {
  Global& g = global();
  g.player_level_changed.connect(this, &UpgradePopup::_on_player_level_changed);
  g.player_coins_changed.connect(this, &UpgradePopup::_on_player_coins_changed);
  g.settings_changed.connect(this, &UpgradePopup::_on_settings_changed);
  // The connection is kept so that _exit_tree can end it when the screen leaves the tree.
  if (engine::Input* input = engine::Input::current()) {
    input_connection_ = input->unhandled_input.connect(this, &UpgradePopup::_on_unhandled_input);
  }
  const Entities& catalogue = entities();
  // A grid entry's index is a position in one of these lists, so they must not be reordered while
  // entries exist.
  spells = catalogue.get_spells_data();
  items = catalogue.get_items_data();
  consumables = catalogue.get_consumables_data();
  apply_language();
  // The attribute help reads the player's factors, set once the run has started.
  get_tree()->create_timer(0.0, true)->timeout.connect(this, &UpgradePopup::refresh_tooltips);
}

void UpgradePopup::_exit_tree() {
  input_connection_.disconnect();
}

// ---- Opening and closing ----

void UpgradePopup::open() {
  // Cancels a pending automatic opening, which would otherwise fire after this one.
  open_timer_->stop();
  if (!player()) return;
  global().set_paused(true);
  show();
  // Placed for the screen now, so that the opening scales about the middle.
  if (Gui* gui = get_gui()) gui->update_layout();
  // Rebuilt at each opening, as balances, levels and health may have changed while the screen was
  // hidden.
  _set_active_tab(current_tab);
  Control& body = *layout_.container;
  // Half the size is the middle: a container of 400 by 300 scales about (200, 150). The size must
  // be final by now, hence the layout pass above.
  body.pivot_offset = body.get_size() * 0.5f;
  // Drops what an earlier opening left in the tween before the new scaling is added.
  open_tween_->stop();
  open_tween_->clear();
  open_tween_->tween_value<float>(
                 [&body](float s) {
                   body.scale = {s, s};
                 },
                 0.9f, 1.0f, OPEN_SCALE_TIME)
      .set_trans(engine::Trans::EXPO)
      .set_ease(engine::Ease::IN_OUT);
  open_tween_->play();
  // The sound starts 0.1 s in, halfway through the 0.2 s scaling.
  get_tree()->create_timer(OPEN_SOUND_DELAY, true)->timeout.connect(this, [this] { sfx_popup_->play(); });
}

// Resuming the game hangs on the change of visibility, so code that closes the screen needs only
// to call hide().
void UpgradePopup::_visibility_changed() {
  engine::ui::Popup::_visibility_changed();
  // The game is paused exactly while the screen is shown.
  if (!visible) global().set_paused(false);
}

void UpgradePopup::_on_player_level_changed() {
  // Several level-ups before the timer fires open the screen once.
  if (settings().get_auto_open_upgrade_popup()) open_timer_->start();
}

void UpgradePopup::_on_open_timer_timeout() {
  // Another screen holds the game paused: this opening is dropped, not postponed.
  if (!player() || get_tree()->is_paused()) return;
  // An automatic opening starts at the spells; open() by itself returns to the tab last used.
  current_tab = SPELLS;
  open();
}

// ---- Tabs ----

void UpgradePopup::_set_active_tab(TABS tab) {
  // Set before the rebuild, which reads it to decide what to show.
  current_tab = tab;
  _update_buttons_grid();
  for (int i = 0; i < UpgradeLayout::TAB_COUNT; ++i) {
    // The tab values double as positions in tab_buttons, so the two orders must stay the same.
    layout_.tab_buttons[size_t(i)]->set_bg_color(i == tab ? ACTIVE_TAB_COLOR : TAB_COLOR);
  }
}

void UpgradePopup::_on_unhandled_input(const engine::InputEvent& event) {
  if (!is_visible_in_tree()) return;
  const Gui* gui = get_gui();
  const Control* focus = gui ? gui->get_focus_owner() : nullptr;
  // With the focus outside this screen the event is left to whatever holds it.
  if (!focus || !is_ancestor_of(focus)) return;
  // Holds no value when the event is not a step between tabs.
  const std::optional<int> tab = stepped_tab(event, current_tab, UpgradeLayout::TAB_COUNT);
  if (!tab) return;
  sfx().add_button_pressed();
  _set_active_tab(TABS(*tab));
}

// Starts each tab from nothing: the optional parts are hidden first, then each case shows what it
// needs. The stats tab returns early because it has neither entries nor a price.
void UpgradePopup::_update_buttons_grid() {
  UpgradeLayout& l = layout_;
  Global::node_remove_children(*l.grid_container);
  for (Control* part : std::initializer_list<Control*>{l.cost_container, l.action_button, l.stats_container,
                                                       l.details, l.rows, l.spell_type_container}) {
    part->hide();
  }
  // With -1 no entry is chosen, so the action button does nothing until show_offer stores an
  // offer.
  offer_index_ = -1;
  selected_data.reset();
  Player* p = player();
  if (!p) return;
  switch (current_tab) {
    case STATS:
      set_currency_icon(POINTS_ICON);
      l.rows->show();
      _update_focused_stats();
      l.attribute_rows[0]->get_button()->grab_focus();
      // Without points the attribute buttons are disabled, and the focus falls back to the tab's
      // button.
      keep_focus_inside();
      return;
    case SPELLS:
      l.spell_type_container->show();
      set_currency_icon(POINTS_ICON);
      set_header("UPGRADE_POINTS", p->upgrade_points);
      for (size_t i = 0; i < spells.size(); ++i) add_entry(int(i), offer_at(int(i)));
      break;
    case ITEMS:
      set_currency_icon(COINS_ICON);
      set_header("COINS", p->coins);
      for (size_t i = 0; i < items.size(); ++i) add_entry(int(i), offer_at(int(i)));
      break;
    case CONSUMABLE:
      set_currency_icon(COINS_ICON);
      set_header("COINS", p->coins);
      for (size_t i = 0; i < consumables.size(); ++i) add_entry(int(i), offer_at(int(i)));
      break;
  }
  l.details->show();
  l.cost_container->show();
  l.action_button->show();
  // With an empty list there is no first offer, and offer_at(0) would read past the end.
  if (l.grid_container->get_child_count() == 0) return;
  // The panel shows the first entry even when it cannot take the focus (top level).
  show_offer(offer_at(0), 0);
  // Entries placed before they take the focus: the focus frame rests on the whole button.
  if (Gui* gui = get_gui()) gui->update_layout();
  for (const auto& child : l.grid_container->get_children()) {
    if (BookButton* button = entry_button(child->get_name()); button && button->can_take_focus()) {
      button->grab_focus();
      break;
    }
  }
  // When all entries are at their top level the loop above finds no button, so the tab's own
  // button takes the focus.
  keep_focus_inside();
}

// Names the entry after its record's id, which is how entry_button finds it later.
void UpgradePopup::add_entry(int index, const UpgradeOffer& offer) {
  const DataRecord& record = *offer.record;
  BookButton* button = nullptr;
  if (current_tab == CONSUMABLE) {
    button = layout_.grid_container->add_child(std::make_unique<BookButton>(record.id()));
    button->custom_minimum_size = {UpgradeLayout::ENTRY_SIZE, UpgradeLayout::ENTRY_SIZE};
  } else {
    auto* entry = layout_.grid_container->add_child(
        std::make_unique<LevelButton>(record.id(), UpgradeOffer::top_level(record)));
    entry->custom_minimum_size = {UpgradeLayout::ENTRY_SIZE, UpgradeLayout::LEVEL_ENTRY_HEIGHT};
    button = entry->get_book_button();
    set_pips(entry, offer);
  }
  button->set_bg_color(ENTRY_COLOR);
  if (const std::string icon = record.text("icon"); !icon.empty()) {
    button->set_icon_texture(engine::TextureStore::instance().get(icon));
  }
  // The handlers capture the index and not the offer, which would be out of date after the next
  // purchase.
  button->focus_entered.connect(this, [this, index] { _on_entry_focused(index); });
  button->pressed.connect(this, [this, index] { _on_entry_pressed(index); });
}

// Gives the pressable part of either kind of entry: the button inside a level entry, or the entry
// itself. Callers check for null.
BookButton* UpgradePopup::entry_button(const std::string& id) const {
  engine::Node* entry = layout_.grid_container->get_node(id);
  if (auto* level_button = dynamic_cast<LevelButton*>(entry)) return level_button->get_book_button();
  return dynamic_cast<BookButton*>(entry);
}

// A control that was disabled while it held the focus counts as lost. Without this fallback,
// _on_unhandled_input would ignore further steps between tabs.
void UpgradePopup::keep_focus_inside() {
  const Gui* gui = get_gui();
  const Control* focus = gui ? gui->get_focus_owner() : nullptr;
  if (focus && focus->can_take_focus() && is_ancestor_of(focus)) return;
  layout_.tab_buttons[size_t(current_tab)]->grab_focus();
}

void UpgradePopup::set_header(const char* key, int amount) {
  layout_.label->set_text(engine::tr(key) + ": " + std::to_string(amount));
}

void UpgradePopup::set_currency_icon(const char* path) {
  const engine::TextureRegion picture =
      engine::TextureRegion::whole(engine::TextureStore::instance().get(path));
  layout_.label_icon->texture = picture;
  layout_.cost_texture->texture = picture;
}

// ---- Entries and the details panel ----

UpgradeOffer UpgradePopup::offer_at(int index) const {
  // Not checked here: the callers make sure of the player first, and the index must belong to the
  // current tab's list.
  const Player& p = *player();
  switch (current_tab) {
    case SPELLS:
      return UpgradeOffer::spell(p, spells[size_t(index)]);
    case ITEMS:
      return UpgradeOffer::item(p, items[size_t(index)]);
    // The stats tab has no entries, so the default stands for the consumables.
    default:
      return UpgradeOffer::consumable(p, consumables[size_t(index)]);
  }
}

void UpgradePopup::_on_entry_focused(int index) {
  if (!player()) return;
  for (const auto& child : layout_.grid_container->get_children()) {
    // Also clears the chosen colour that _on_entry_pressed may have given to an entry.
    if (BookButton* button = entry_button(child->get_name())) button->set_bg_color(ENTRY_COLOR);
  }
  show_offer(offer_at(index), index);
}

void UpgradePopup::show_offer(const UpgradeOffer& offer, int index) {
  UpgradeLayout& l = layout_;
  // Offer and index are stored together because _on_action_button_pressed buys the first and
  // rebuilds it from the second; they must describe the same entry.
  offer_ = offer;
  offer_index_ = index;
  selected_data = offer.record;
  if (offer.kind == UpgradeOffer::Kind::SPELL) show_spell_kind(*offer.record);
  l.details_label->set_text(offer.description);
  // Back to the top, or the text would open at the scroll position of the one before.
  l.details->set_v_scroll(0.0f);
  l.cost_value->set_text(std::to_string(offer.price));
  l.action_button->show();
  l.action_button->set_text_label(offer.action);
  l.action_button->set_disabled(!offer.enabled);
  l.right_label->set_text(offer.title);
  // The action's name sets the button's width.
  l.place();
}

void UpgradePopup::show_spell_kind(const DataRecord& record) {
  UpgradeLayout& l = layout_;
  // Hidden first, since only the last branch, an ultimate without a touchscreen, needs them.
  l.spell_type_tail->hide();
  l.input_icon->hide();
  if (!SpellSlots::is_ultimate(record)) {
    l.spell_type_label->set_text(engine::tr("AUTOCAST"));
    return;
  }
  if (global().has_touchscreen) {
    l.spell_type_label->set_text(engine::tr("SPELL_ULTIMATE_HINT_TOUCHESCREEN"));
    return;
  }
  // The picture of the ultimate's input stands between the two parts of the hint.
  const std::string hint = engine::tr("SPELL_ULTIMATE_HINT");
  // A hint of "Hold * to cast" splits at 4 into "Hold" and "to cast", with the picture between.
  // Without the marker the whole hint goes to the first label and the tail is empty.
  const size_t star = hint.find(" * ");
  l.spell_type_label->set_text(hint.substr(0, star));
  l.spell_type_tail->set_text(star == std::string::npos ? std::string() : hint.substr(star + 3));
  l.spell_type_tail->show();
  l.input_icon->show();
}

// Pressing an entry buys nothing: it moves the focus to the action button, so that a second press
// makes the purchase. An entry that is not the one shown, or whose offer is closed, is ignored.
void UpgradePopup::_on_entry_pressed(int index) {
  BookButton& action = *layout_.action_button;
  if (offer_index_ != index || action.is_disabled()) return;
  action.show();
  action.grab_focus();
  BookButton* pressed = entry_button(offer_.record->id());
  // A change of tab within the delay removes the entry, so the timer keeps a handle and asks it
  // for the button when it fires.
  engine::Handle<BookButton> chosen = pressed;
  get_tree()->create_timer(CHOSEN_DELAY, true)->timeout.connect(this, [chosen] {
    if (BookButton* button = chosen.get()) button->set_bg_color(CHOSEN_COLOR);
  });
}

void UpgradePopup::_on_action_button_pressed() {
  Player* p = player();
  if (!p || offer_index_ < 0) return;
  // A copy, because show_offer below replaces offer_ while the bought record's id is still needed.
  const UpgradeOffer bought = offer_;
  global().add_toast(bought.buy(*p));
  // Consumables have no level to show, so the grid entry stays as it is, and the focus can rest on
  // the action button for buying again.
  if (current_tab == CONSUMABLE) {
    set_header("COINS", p->coins);
    show_offer(offer_at(offer_index_), offer_index_);
    // A refused offer disables the action button, so the focus goes back to the entry.
    if (!offer_.enabled) {
      if (BookButton* entry = entry_button(bought.record->id())) entry->grab_focus();
    }
    keep_focus_inside();
    return;
  }
  // Built after the purchase, so a spell just learned turns from "LEARN" to "UPGRADE" with the
  // player's own record behind it.
  const UpgradeOffer now = offer_at(offer_index_);
  show_offer(now, offer_index_);
  if (current_tab == SPELLS) {
    set_header("UPGRADE_POINTS", p->upgrade_points);
  } else {
    set_header("COINS", p->coins);
  }
  engine::Node* entry = layout_.grid_container->get_node(now.record->id());
  if (!now.enabled || !UpgradeOffer::has_level_left(*now.record)) {
    if (BookButton* button = entry_button(now.record->id())) button->grab_focus();
  }
  // Comes after the focus has moved, as it disables an entry that has reached its top level;
  // keep_focus_inside then passes the focus on to the tab's button.
  set_pips(entry, now);
  keep_focus_inside();
  // Spending the last point ends the visit; other purchases leave the screen open.
  if (current_tab == SPELLS && p->upgrade_points == 0) hide();
}

// ---- Stats tab ----

void UpgradePopup::_update_focused_stats() {
  Player* p = player();
  if (!p) return;
  Stats& stats = *p->stats;
  // Applied before the values are read, so that a raw value just raised by _on_attribute_pressed
  // reaches the figures below.
  stats._apply_modifiers();
  UpgradeLayout& l = layout_;
  l.stats_container->show();
  for (AttributeRow* row : l.attribute_rows) {
    if (std::optional<StatKey> key = Stats::stat_key(row->get_attribute())) row->set_value(stats.value(*key));
    // This is what stops spending at zero, as _on_attribute_pressed subtracts a point without
    // looking at the balance.
    row->get_button()->set_disabled(p->upgrade_points <= 0);
  }
  Global::node_remove_children(*l.rows_container);
  const std::vector<DerivedStats::Row> rows = DerivedStats::rows(stats);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* line = l.rows_container->add_child(std::make_unique<HBoxContainer>("row_" + rows[i].label));
    line->mouse_filter = MouseFilter::IGNORE;
    auto* name = line->add_child(std::make_unique<Label>("label", engine::tr(rows[i].label)));
    // The name takes the spare width, which pushes the value to the right edge.
    name->size_flags_horizontal = SIZE_EXPAND_FILL;
    auto* value = line->add_child(std::make_unique<Label>("value", rows[i].value));
    value->horizontal_alignment = engine::TextAlign::RIGHT;
    for (Label* text : {name, value}) {
      text->mouse_filter = MouseFilter::IGNORE;
      text->add_color_override("font_color", ROW_COLOR);
    }
    // Separators stand only between rows: three rows get two.
    if (i + 1 == rows.size()) break;
    auto* separator = l.rows_container->add_child(std::make_unique<HSeparator>());
    separator->add_constant_override("separation", 1);
  }
  set_header("UPGRADE_POINTS", p->upgrade_points);
  l.right_label->set_text(engine::tr("STATS"));
}

// One press moves one point: with 3 points and a raw value of 5, the player is left with 2 points
// and a 6. The raw value is raised, and _update_focused_stats then applies the modifiers again.
void UpgradePopup::_on_attribute_pressed(const std::string& attribute) {
  Player* p = player();
  const std::optional<StatKey> key = Stats::stat_key(attribute);
  if (!p || !key) return;
  p->upgrade_points -= 1;
  p->stats->set_raw_value(attribute, p->stats->get_raw_value(*key) + 1.0);
  _update_focused_stats();
  // Spending the last point disables the button just pressed, so the focus has to move. Unlike on
  // the spells tab, the screen stays open.
  keep_focus_inside();
}

void UpgradePopup::_on_player_coins_changed(double /*amount*/) {
  // The items refresher pays coins back while the screen is open.
  Player* p = player();
  // Takes the total from the player and not from the signal's argument. The other tabs show points
  // in the header, which must not be overwritten with coins.
  if (p && (current_tab == ITEMS || current_tab == CONSUMABLE)) set_header("COINS", p->coins);
}

// ---- Language ----

void UpgradePopup::_on_settings_changed(std::string category, std::string key) {
  if (category != "general" || key != "language") return;
  apply_language();
  refresh_tooltips();
  // A hidden screen can wait, because open() rebuilds the tab anyway.
  if (is_visible_in_tree()) _set_active_tab(current_tab);
}

void UpgradePopup::apply_language() {
  const std::string language = settings().get_language();
  theme_->set_default_font(ui_font(UiFontSize::SMALL, language));
  layout_.right_label->add_font_override(ui_font(UiFontSize::NORMAL, language));
  for (AttributeRow* row : layout_.attribute_rows) row->refresh_text();
  // The buttons took their new texts before this font: they measure again for place().
  for (BookButton* tab : layout_.tab_buttons) tab->set_text_label(tab->get_text_label());
  for (BookButton* button : {layout_.close_button, layout_.action_button}) {
    button->set_text_label(button->get_text_label());
  }
  // Comes last because it places the buttons by the widths just measured.
  layout_.place();
}

// Runs again after a change of language, since the tooltips hold finished text and do not
// translate themselves.
void UpgradePopup::refresh_tooltips() {
  const engine::Value help = data_formatter().get_attrs_help();
  for (AttributeRow* row : layout_.attribute_rows) {
    row->get_button()->tooltip_text =
        Formatter::value_text(help.value(row->get_attribute(), engine::Value()));
  }
}

}  // namespace game
