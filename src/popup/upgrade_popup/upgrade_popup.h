#pragma once
// The run's progression screen, a child of the HUD. While it is shown the game is
// paused; it spends the player's two currencies: upgrade points buy attribute points
// (stats tab) and spell levels (spells tab), coins buy items, item levels (items tab)
// and consumables (consumables tab). A grid entry shows its offer in the details
// panel when it takes the focus; pressing it moves the focus to the action button,
// which buys. It opens from the HUD, or by itself shortly after a level-up when the
// setting `auto_open_upgrade_popup` is on. Keys, joypad, mouse and touch drive it;
// "ui_select_next" and "ui_select_prev" switch tabs.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"
#include "engine/ui/popup.h"
#include "engine/ui/theme.h"
#include "src/hud/hud_screen.h"
#include "src/popup/upgrade_popup/upgrade_layout.h"
#include "src/popup/upgrade_popup/upgrade_offer.h"

namespace game {

class Player;

class UpgradePopup : public engine::ui::Popup, public HudScreen {
 public:
  static constexpr const char* SCENE = "src/popup/upgrade_popup/upgrade_popup";
  enum TABS { STATS, SPELLS, ITEMS, CONSUMABLE };
  // Seconds from a level-up to the automatic opening.
  static constexpr double OPEN_DELAY = 0.6;
  static constexpr engine::Color TAB_COLOR = engine::Color::rgba8(0x2b, 0x26, 0x30);
  static constexpr engine::Color ACTIVE_TAB_COLOR = engine::Color::rgba8(0x3e, 0x35, 0x46);
  static constexpr engine::Color ENTRY_COLOR = engine::Color::rgba8(0x2b, 0x26, 0x30);
  // The entry last pressed, until another takes the focus.
  static constexpr engine::Color CHOSEN_COLOR = engine::Color::rgba8(0x13, 0x13, 0x13);
  static constexpr engine::Color ROW_COLOR = engine::Color::rgba8(0xac, 0xaa, 0xaa);
  static constexpr const char* POINTS_ICON = "assets/ui/hud/icon_upgrade.png";
  static constexpr const char* COINS_ICON = "assets/ui/hud/icon_coin.png";

  UpgradePopup();

  // Pauses the game and shows the current tab; nothing when the player is gone.
  void open() override;
  void _set_active_tab(TABS tab);
  void _on_stats_button_pressed() { _set_active_tab(STATS); }
  void _on_spells_button_pressed() { _set_active_tab(SPELLS); }
  void _on_items_button_pressed() { _set_active_tab(ITEMS); }
  void _on_consumable_button_pressed() { _set_active_tab(CONSUMABLE); }
  // Buys what the details panel offers.
  void _on_action_button_pressed();
  void _on_close_button_pressed() { hide(); }

  // The screen starts on the spells tab and keeps the last tab between openings.
  TABS current_tab = SPELLS;
  // The record of the grid entry that last took the focus; the action acts on it.
  std::shared_ptr<DataRecord> selected_data;
  // The catalogues, in ascending `sort_order`, taken when the screen starts.
  std::vector<std::shared_ptr<SpellData>> spells;
  std::vector<std::shared_ptr<ItemData>> items;
  std::vector<std::shared_ptr<ConsumableData>> consumables;

  UpgradeLayout& get_layout() { return layout_; }
  engine::Timer* get_open_timer() const { return open_timer_; }
  // What the details panel shows now.
  const UpgradeOffer& get_offer() const { return offer_; }

 protected:
  void _ready() override;
  void _exit_tree() override;
  void _visibility_changed() override;

 private:
  void _update_buttons_grid();
  void _update_focused_stats();
  void add_entry(int index, const UpgradeOffer& offer);
  UpgradeOffer offer_at(int index) const;
  void show_offer(const UpgradeOffer& offer, int index);
  void show_spell_kind(const DataRecord& record);
  void _on_entry_focused(int index);
  void _on_entry_pressed(int index);
  void _on_attribute_pressed(const std::string& attribute);
  void set_header(const char* key, int amount);
  void set_currency_icon(const char* path);
  // The grid entry's button for a record's id, or null.
  BookButton* entry_button(const std::string& id) const;
  // Where the focus goes when the control that had it can take it no more.
  void keep_focus_inside();
  void refresh_tooltips();
  void apply_language();

  void _on_player_level_changed();
  void _on_player_coins_changed(double amount);
  void _on_settings_changed(std::string category, std::string key);
  void _on_open_timer_timeout();
  void _on_unhandled_input(const engine::InputEvent& event);

  Player* player() const;

  std::shared_ptr<engine::ui::Theme> theme_;
  UpgradeLayout layout_;
  engine::Timer* open_timer_;
  engine::Tween* open_tween_;
  engine::AudioPlayer* sfx_popup_;
  UpgradeOffer offer_;
  int offer_index_ = -1;
  engine::ScopedConnection input_connection_;
};

}  // namespace game
