// The interface's built-in look: the game's dark purple palette, flat pixel boxes
// with cut corners. `load_pixel_frames` (pixel_frames.h) swaps in the frames drawn in
// assets/ui when the game starts.

#include "engine/ui/style_box_flat.h"
#include "engine/ui/theme.h"

namespace engine::ui {

namespace {

// The palette. Styles below take their shades from these names, and `with_alpha` derives the
// translucent ones, so changing one value here recolours every control that uses it.
constexpr Color kInk = Color::rgba8(0x13, 0x13, 0x13);
constexpr Color kPanel = Color::rgba8(0x2b, 0x26, 0x30);
constexpr Color kPanelLight = Color::rgba8(0x3e, 0x35, 0x46);
constexpr Color kAccent = Color::rgba8(0x6b, 0x3e, 0x75);
constexpr Color kAccentDark = Color::rgba8(0x5e, 0x31, 0x68);
constexpr Color kAccentDeep = Color::rgba8(0x4a, 0x27, 0x54);
constexpr Color kText = Color::rgba8(0xac, 0xaa, 0xaa);
constexpr Color kTextBright = Color::rgba8(0xe6, 0xe2, 0xe8);
constexpr Color kTextDim = Color::rgba8(0x62, 0x5c, 0x68);
constexpr Color kGold = Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr Color kGreen = Color::rgba8(0x5d, 0x9a, 0x4c);

// Builds a box with a border of 1. `cut` shapes the corners, with 0 used for bars and rows that
// should stay square, and `content` is the margin kept around what lies inside.
std::shared_ptr<StyleBoxFlat> box(Color bg, Color border, int cut = 1, float content = 2.0f) {
  return std::make_shared<StyleBoxFlat>(bg, border, 1, cut, content);
}

// Changes the box it is given and returns the same pointer, so it is meant for a freshly made box;
// a shared one would change for all its users. It replaces the margin that `box` set, with `h` for
// the sides and `v` for top and bottom.
std::shared_ptr<StyleBoxFlat> padded(std::shared_ptr<StyleBoxFlat> b, float h, float v) {
  b->content_margin = {h, v, h, v};
  return b;
}

// A frame drawn around a focused control, one pixel outside it.
std::shared_ptr<StyleBoxFlat> focus_frame(Color color) {
  auto f = std::make_shared<StyleBoxFlat>(Color{0, 0, 0, 0}, color, 1, 1, 0.0f);
  // The centre is left out so that the frame can lie over a control without covering its face.
  f->draw_center = false;
  f->expand_margin = 1;
  return f;
}

}  // namespace

// Builds a new theme on each call, so a caller can change its copy without touching another's.
// Keys with a type prefix serve that control type alone; plain keys are the fallback. A grid
// asking for "h_separation", for instance, finds no "GridContainer/h_separation" here and gets the
// plain value, 4.
std::shared_ptr<Theme> Theme::make_default() {
  auto t = std::make_shared<Theme>();

  t->set_color("font_color", kText);
  t->set_constant("separation", 4);
  t->set_constant("h_separation", 4);
  t->set_constant("v_separation", 4);

  t->set_stylebox("Panel/panel", box(kPanel, kInk, 1, 4.0f));
  t->set_stylebox("PanelContainer/panel", box(kPanel, kInk, 1, 4.0f));
  t->set_stylebox("TooltipPanel/panel", padded(box(kInk.with_alpha(0.94f), kAccent), 3.0f, 2.0f));

  // Buttons: the normal face darkens under the pointer and more when pressed.
  for (const char* type : {"Button", "OptionButton"}) {
    // Both types get the same keys under their own prefix, since a lookup for "OptionButton" does
    // not fall back to "Button".
    const std::string p = std::string(type) + "/";
    auto normal = padded(box(kAccent, kInk), 5.0f, 2.0f);
    // Only the normal face is given a shadow here.
    normal->shadow_color = kInk.with_alpha(0.6f);
    normal->shadow_size = 1;
    t->set_stylebox(p + "normal", normal);
    // Every state keeps the padding of 5 and 2, so the label does not shift when the face changes.
    t->set_stylebox(p + "hover", padded(box(kAccentDark, kInk), 5.0f, 2.0f));
    t->set_stylebox(p + "pressed", padded(box(kAccentDeep, kInk), 5.0f, 2.0f));
    t->set_stylebox(p + "disabled", padded(box(kPanelLight, kPanel), 5.0f, 2.0f));
    t->set_stylebox(p + "focus", focus_frame(kGold));
    t->set_color(p + "font_color", kText);
    t->set_color(p + "font_color_hover", kTextBright);
    t->set_color(p + "font_color_pressed", kTextBright);
    t->set_color(p + "font_color_disabled", kTextDim);
    t->set_constant(p + "icon_separation", 3);
  }
  t->set_color("OptionButton/arrow_color", kText);

  // A check button gets no face boxes; it is coloured through its track, knob and outline, and
  // shares only the focus frame and the font colours' names with the other buttons.
  t->set_stylebox("CheckButton/focus", focus_frame(kGold));
  t->set_color("CheckButton/font_color", kText);
  t->set_color("CheckButton/font_color_hover", kTextBright);
  t->set_color("CheckButton/font_color_pressed", kText);
  t->set_color("CheckButton/font_color_disabled", kTextDim);
  t->set_color("CheckButton/track_off", kPanelLight);
  t->set_color("CheckButton/track_on", kGreen);
  t->set_color("CheckButton/knob", kText);
  t->set_color("CheckButton/knob_hover", kTextBright);
  t->set_color("CheckButton/outline", kInk);
  t->set_constant("CheckButton/check_separation", 4);

  t->set_stylebox("PopupMenu/panel", box(kPanel, kInk, 1, 2.0f));
  // Border and fill share one colour and the corners are uncut, which makes a plain solid bar. The
  // progress fill and the slider's grabber area are built the same way.
  t->set_stylebox("PopupMenu/hover", box(kAccent, kAccent, 0, 0.0f));
  t->set_color("PopupMenu/font_color", kText);
  t->set_color("PopupMenu/font_color_hover", kTextBright);
  t->set_constant("PopupMenu/item_padding", 2);

  t->set_stylebox("LineEdit/normal", padded(box(kInk, kPanelLight), 3.0f, 2.0f));
  t->set_stylebox("LineEdit/focus", focus_frame(kGold));
  t->set_color("LineEdit/font_color", kTextBright);
  t->set_color("LineEdit/font_color_placeholder", kTextDim);
  t->set_color("LineEdit/caret_color", kGold);
  // Translucent, so that what is drawn beneath the selection can still show through.
  t->set_color("LineEdit/selection_color", kAccent.with_alpha(0.8f));

  // Square corners here, unlike the single-line field above.
  t->set_stylebox("TextEdit/normal", padded(box(kInk, kPanelLight, 0), 2.0f, 2.0f));
  t->set_stylebox("TextEdit/focus", focus_frame(kGold));
  t->set_color("TextEdit/font_color", kText);
  t->set_color("TextEdit/caret_color", kGold);
  t->set_color("TextEdit/selection_color", kAccent.with_alpha(0.7f));
  t->set_color("TextEdit/current_line_color", Color::rgba8(0x22, 0x1e, 0x28));
  t->set_color("TextEdit/gutter_color", Color::rgba8(0x1b, 0x18, 0x1f));
  t->set_color("TextEdit/line_number_color", kTextDim);
  t->set_color("TextEdit/word_highlight_color", kPanelLight.with_alpha(0.8f));

  t->set_stylebox("ProgressBar/background", box(kInk, kPanelLight, 0, 1.0f));
  t->set_stylebox("ProgressBar/fill", box(kAccent, kAccent, 0, 0.0f));
  t->set_color("ProgressBar/font_color", kTextBright);

  t->set_stylebox("Slider/slider", box(kInk, kPanelLight, 0, 0.0f));
  t->set_stylebox("Slider/grabber_area", box(kAccent, kAccent, 0, 0.0f));
  t->set_stylebox("Slider/focus", focus_frame(kGold));
  t->set_color("Slider/grabber", kText);
  t->set_color("Slider/grabber_highlight", kTextBright);
  t->set_color("Slider/grabber_disabled", kTextDim);
  t->set_color("Slider/grabber_outline", kInk);

  t->set_stylebox("ScrollContainer/scroll", box(kInk.with_alpha(0.6f), kInk, 0, 0.0f));
  t->set_color("ScrollContainer/grabber", kPanelLight);
  t->set_color("ScrollContainer/grabber_highlight", kAccent);
  t->set_constant("ScrollContainer/scroll_width", 3);

  t->set_color("Separator/color", Color::rgba8(0x39, 0x33, 0x33));
  t->set_constant("Separator/separation", 3);
  return t;
}

}  // namespace engine::ui
