#pragma once
// A set of looks shared by a subtree of controls: the default font (switched at run
// time when the language changes), colours, integer constants (separations, margins)
// and style boxes, each found by "<type>/<name>" ("Button/font_color") or by the bare
// name, which then holds for every type below the theme.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/text/font_stack.h"
#include "engine/ui/style_box.h"

namespace engine::ui {

class Theme {
 public:
  // Null: the next theme up the tree decides.
  void set_default_font(std::shared_ptr<const FontStack> font);
  const std::shared_ptr<const FontStack>& get_default_font() const { return default_font_; }

  void set_color(std::string key, Color color) { colors_[std::move(key)] = color; }
  void set_constant(std::string key, int value) { constants_[std::move(key)] = value; }
  void set_stylebox(std::string key, std::shared_ptr<StyleBox> style) {
    styles_[std::move(key)] = std::move(style);
  }
  void clear();

  // Looks for "<type>/<name>" first, then "<name>"; null when neither is set.
  const Color* find_color(std::string_view type, std::string_view name) const;
  const int* find_constant(std::string_view type, std::string_view name) const;
  const StyleBox* find_stylebox(std::string_view type, std::string_view name) const;

  // The game's default look at 480x270: dark panels, muted lilac buttons, light grey
  // text, pixel frames from assets/ui when they load (flat boxes otherwise).
  static std::shared_ptr<Theme> make_default();

 private:
  template <class Map>
  static auto find_in(const Map& map, std::string_view type, std::string_view name)
      -> decltype(&map.begin()->second);

  std::shared_ptr<const FontStack> default_font_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, int, std::less<>> constants_;
  std::map<std::string, std::shared_ptr<StyleBox>, std::less<>> styles_;
};

}  // namespace engine::ui
