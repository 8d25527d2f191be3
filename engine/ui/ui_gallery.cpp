/*
 * Builds a scene of interface controls held in chosen states. The constructor builds the whole
 * control tree through build(), before the node has joined a scene tree. On entry _enter_tree
 * makes sure there is a Gui, and _ready then queues the states that need one: the open list, the
 * focus and the resting pointer. Three handles, filled in build() and read in the queued call,
 * link the two stages. The other states, such as pressed, disabled or selected, are set directly
 * while building.
 */
#include "engine/ui/ui_gallery.h"

#include <string>

#include "engine/core/scene_registry.h"
#include "engine/render/pixel_art.h"
#include "engine/render/texture_store.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/default_look.h"
#include "engine/ui/gui.h"
#include "engine/ui/json_syntax.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_edit.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"

namespace engine::ui {

namespace {

constexpr Color kBackground = Color::rgba8(0x1a, 0x17, 0x1e);
constexpr Color kTitle = Color::rgba8(0xe8, 0xd4, 0x8c);

// Each character is one pixel of a 9 by 9 picture and is looked up in the palette; '.' has no
// entry there. Keep all rows at nine characters when editing, or the picture is no longer
// rectangular. The returned region covers the whole texture.
TextureRegion gem_icon() {
  const Palette palette{{'0', Color::rgba8(0x13, 0x13, 0x13)},
                        {'a', Color::rgba8(0x5f, 0xc8, 0xd8)},
                        {'b', Color::rgba8(0x2e, 0x7c, 0x9a)},
                        {'w', Color::rgba8(0xe6, 0xf6, 0xf8)}};
  const Image image = image_from_rows({"...000...", "..0waa0..", ".0waaab0.", "0waaaabb0", "0aaaabbb0",
                                       ".0aabbb0.", "..0abb0..", "...0b0...", "....0...."},
                                      palette);
  return TextureRegion::whole(TextureStore::instance().add("ui_gallery/gem", image));
}

// A framed column with a gold caption; the controls go into the returned box.
VBoxContainer* column(Control& parent, const char* caption) {
  // The caption serves as the frame's name as well as its title. add_child takes ownership and
  // gives back a plain pointer, so none of the pointers here may be deleted by the caller.
  auto* frame = parent.add_child(std::make_unique<PanelContainer>(caption));
  // Each frame asks for spare width, so the columns share the page instead of shrinking to their
  // contents.
  frame->size_flags_horizontal = SIZE_EXPAND_FILL;
  auto* box = frame->add_child(std::make_unique<VBoxContainer>());
  auto* title = box->add_child(std::make_unique<Label>("caption", caption));
  title->uppercase = true;
  title->add_color_override("font_color", kTitle);
  return box;
}

// Hands the control to the box and returns it under its concrete type T, so a caller can set a
// member in the same statement, as the "disabled" and "icon" buttons do. The box owns the control
// afterwards.
template <class T>
T* add(VBoxContainer* box, std::unique_ptr<T> control) {
  return box->add_child(std::move(control));
}

}  // namespace

// Registers a factory, not an instance: a new gallery is built each time the factory is called.
void register_ui_gallery_scene() {
  register_scene("ui_gallery", [] { return std::make_unique<UiGallery>(); });
}

UiGallery::UiGallery() : Control("ui_gallery") {
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  build();
}

// The default look is installed only into the theme of a Gui created here. When get_gui() already
// finds one, its theme is left as it is.
void UiGallery::_enter_tree() {
  if (get_gui()) return;
  Gui* gui = add_child(std::make_unique<Gui>());
  install_default_look(*gui->theme);
}

// Fills focused_, hover_ and language_ for the queued call in _ready, so a control that is renamed
// or moved must still be stored in its handle. The local pointers are only borrowed, as each
// control belongs to its parent.
void UiGallery::build() {
  add_child(std::make_unique<ColorRect>("background", kBackground))
      ->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  auto* margin = add_child(std::make_unique<MarginContainer>("margin"));
  margin->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  margin->set_margins(5, 3, 5, 5);
  auto* page = margin->add_child(std::make_unique<VBoxContainer>("page"));
  auto* header = page->add_child(std::make_unique<HBoxContainer>("header"));
  auto* heading = header->add_child(std::make_unique<Label>("title", "Interface gallery"));
  heading->uppercase = true;
  heading->add_color_override("font_color", kTitle);
  // The heading takes the spare width of the row, which pushes the key hints to the right end.
  heading->size_flags_horizontal = SIZE_EXPAND_FILL;
  header->add_child(std::make_unique<Label>("keys", "arrows [color=#e8d48c]tab[/color] enter esc"));
  auto* columns = page->add_child(std::make_unique<HBoxContainer>("columns"));
  columns->size_flags_vertical = SIZE_EXPAND_FILL;
  // Made once and used twice, for the "icon" button and for the slot under the cooldown.
  const TextureRegion gem = gem_icon();

  // Buttons in their states, and a list that scrolls.
  VBoxContainer* buttons = column(*columns, "Buttons");
  add(buttons, std::make_unique<Button>("normal", "Normal"));
  focused_ = add(buttons, std::make_unique<Button>("focused", "Focused"));
  auto* pressed = add(buttons, std::make_unique<Button>("pressed", "Pressed"));
  pressed->toggle_mode = true;
  pressed->set_pressed(true);
  add(buttons, std::make_unique<Button>("disabled", "Disabled"))->set_disabled(true);
  auto* group_row = add(buttons, std::make_unique<HBoxContainer>("group"));
  // The three toggle buttons get the same group object, which makes them one choice of three.
  // Separate groups would let them be pressed independently.
  auto group = std::make_shared<ButtonGroup>();
  for (const char* text : {"Low", "Mid", "High"}) {
    auto* b = group_row->add_child(std::make_unique<Button>(text, text));
    b->toggle_mode = true;
    b->size_flags_horizontal = SIZE_EXPAND_FILL;
    b->set_button_group(group);
  }
  // Child 1 is "Mid", since children follow the order of the loop. The cast holds because the loop
  // puts nothing but Buttons into the row; another kind of child placed before it would break both
  // the index and the cast.
  static_cast<Button*>(group_row->get_child(1))->set_pressed(true);
  add(buttons, std::make_unique<Button>("icon", "Icon"))->icon = gem;
  auto* scroll = add(buttons, std::make_unique<ScrollContainer>("waves"));
  scroll->size_flags_vertical = SIZE_EXPAND_FILL;
  auto* list = scroll->add_child(std::make_unique<VBoxContainer>());
  list->add_constant_override("separation", 1);
  // The rows run from "#1  spawns: 6" to "#9  spawns: 54", enough of them to give the scroll
  // container something to scroll.
  for (int i = 1; i <= 9; ++i) {
    list->add_child(
        std::make_unique<Label>("wave", "#" + std::to_string(i) + "  spawns: " + std::to_string(i * 6)));
  }

  // Things that show values, and a button with a tooltip.
  VBoxContainer* display = column(*columns, "Display");
  add(display, std::make_unique<Label>("level", "LEVEL [color=green]12[/color]   WAVE [color=red]3[/color]"));
  auto* text = add(
      display, std::make_unique<Label>(
                   "text", "Casts a ball of light at the nearest enemy: [color=green]+10%[/color] a level."));
  text->autowrap = true;
  add(display, std::make_unique<HSeparator>());
  auto* health = add(display, std::make_unique<ProgressBar>("health"));
  health->set_value(70);
  health->show_percentage = true;
  health->fill_color = Color::rgba8(0xc8, 0x4c, 0x4c);
  auto* exp = add(display, std::make_unique<ProgressBar>("exp"));
  exp->set_value(35);
  // A width of 0 leaves the width to the container; only the height is held at 6 or more.
  exp->custom_minimum_size = {0, 6};
  exp->fill_color = Color::rgba8(0x5a, 0x8c, 0xd8);
  auto* gauges = add(display, std::make_unique<HBoxContainer>("gauges"));
  auto* slot = gauges->add_child(std::make_unique<TextureRect>("slot"));
  slot->texture = gem;
  slot->expand = true;
  // Twice the gem's 9 pixels, so at this size one picture pixel covers 2 by 2 on the screen.
  slot->custom_minimum_size = {18, 18};
  // As a child of the slot with the full rectangle, the gauge lies exactly over the gem. The under
  // tint is fully transparent and the progress tint is a nearly black 70% cover, so the filled
  // share darkens the icon and the rest shows it unchanged.
  auto* cooldown = slot->add_child(std::make_unique<TextureProgressBar>("cooldown"));
  cooldown->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  cooldown->expand = true;
  cooldown->fill_mode = TextureProgressBar::Fill::CLOCKWISE;
  cooldown->tint_under = Color{0, 0, 0, 0};
  cooldown->tint_progress = Color{0.05f, 0.04f, 0.06f, 0.7f};
  cooldown->set_value(40);
  auto* pips = gauges->add_child(std::make_unique<HBoxContainer>("pips"));
  pips->add_constant_override("separation", 2);
  pips->size_flags_vertical = SIZE_SHRINK_CENTER;
  // The first three pips are yellow and the last two grey, which reads as 3 of 5.
  for (int i = 0; i < 5; ++i) {
    auto* pip = pips->add_child(std::make_unique<ColorRect>(
        "pip", i < 3 ? Color::rgba8(0xd8, 0xda, 0x1a) : Color::rgba8(0x9b, 0x9b, 0x9b)));
    pip->custom_minimum_size = {4, 8};
  }
  auto* volume = gauges->add_child(std::make_unique<HSlider>("volume"));
  // The slider takes the width that the slot and the pips leave over, while the vertical flag
  // keeps it at its own height in the middle of the row.
  volume->size_flags_horizontal = SIZE_EXPAND_FILL;
  volume->size_flags_vertical = SIZE_SHRINK_CENTER;
  volume->set_value(60);
  add(display, std::make_unique<CheckButton>("particles", "Particles"))->set_pressed(true);
  add(display, std::make_unique<CheckButton>("fullscreen", "Fullscreen"));
  add(display, std::make_unique<CheckButton>("locked", "Locked"))->set_disabled(true);
  auto* hover = add(display, std::make_unique<Button>("hover", "Hover"));
  hover_ = hover;
  hover->tooltip_text = "Shown after a short rest:\n[color=green]+5[/color] MAX_HEALTH";

  // Text inputs and a drop-down list, open.
  VBoxContainer* input = column(*columns, "Input");
  auto* command = add(input, std::make_unique<LineEdit>("command"));
  command->set_text("set_coins 500");
  // The text has to be set first. Counting from 0, the "5" of "set_coins 500" is at 10 and the
  // text ends at 13, so the selection covers "500" with its end excluded.
  command->select(10, 13);
  add(input, std::make_unique<LineEdit>("empty"))->placeholder_text = "Type a command";
  auto* json = add(input, std::make_unique<TextEdit>("json"));
  json->set_text("{\n\t\"id\": \"bat\",\n\t\"size\": 12,\n\t\"bat\": true\n}");
  json->syntax_highlighter = json_highlighter();
  json->folding = true;
  json->size_flags_vertical = SIZE_EXPAND_FILL;
  json->select(1, 8, 1, 11);
  auto* language = add(input, std::make_unique<OptionButton>("language"));
  language_ = language;
  for (const char* item : {"ENGLISH", "ESPAÑOL", "ΕΛΛΗΝΙΚΆ"}) language->add_item(item);
  // _ready opens this list and then gives the focus and the pointer to other controls, so the
  // popup must not claim all input the way a modal one does.
  language->get_popup().modal = false;
}

void UiGallery::_ready() {
  // Once laid out: the pointer rests on "Hover", the list is open, "Focused" has the focus.
  call_deferred([this] {
    Gui* gui = get_gui();
    if (!gui) return;
    // The pointer position below comes from the rectangle of "Hover", so the containers must have
    // placed their children first.
    gui->update_layout();
    // The list opens before "Focused" takes the focus, so the focus ends up on that button
    // whatever opening the list does to it. Each handle is tested before use, in case its control
    // is gone by the time this call runs.
    if (OptionButton* language = language_.get()) language->press();
    if (Button* focused = focused_.get()) focused->grab_focus();
    // Near the button's left end, so that the tooltip stays clear of the open list.
    if (Button* hover = hover_.get()) {
      // A button whose corner is at (300, 200) gets the pointer at (310, 206). The offset must
      // stay inside the button's size, or the pointer misses it.
      gui->input(UiEvent::mouse_motion(hover->get_global_rect().position + Vec2{10.0f, 6.0f}));
    }
  });
}

}  // namespace engine::ui
