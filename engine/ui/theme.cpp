/*
 * Stores a theme's values in ordered maps and looks them up by type and name. The three typed
 * lookups share find_in, which tries the combined key before the bare name. The pointers they
 * return point at data the theme holds, so clearing the theme or replacing a style box can leave
 * them dangling.
 */
#include "engine/ui/theme.h"

#include <cstring>

namespace engine::ui {

void Theme::set_default_font(std::shared_ptr<const FontStack> font) {
  default_font_ = std::move(font);
}

void Theme::clear() {
  default_font_.reset();
  colors_.clear();
  constants_.clear();
  styles_.clear();
}

template <class Map>
auto Theme::find_in(const Map& map, std::string_view type, std::string_view name)
    -> decltype(&map.begin()->second) {
  if (map.empty()) return nullptr;
  // "<type>/<name>" in a stack buffer: lookups run while drawing and must not allocate.
  char key[96];
  // "Button" and "font_color" need 6 + 1 + 10 = 17 bytes. A key over 96 bytes skips this step, so
  // only the bare name is tried.
  if (type.size() + 1 + name.size() <= sizeof key) {
    std::memcpy(key, type.data(), type.size());
    key[type.size()] = '/';
    std::memcpy(key + type.size() + 1, name.data(), name.size());
    const auto it = map.find(std::string_view(key, type.size() + 1 + name.size()));
    if (it != map.end()) return &it->second;
  }
  const auto it = map.find(name);
  return it != map.end() ? &it->second : nullptr;
}

const Color* Theme::find_color(std::string_view type, std::string_view name) const {
  return find_in(colors_, type, name);
}

const int* Theme::find_constant(std::string_view type, std::string_view name) const {
  return find_in(constants_, type, name);
}

const StyleBox* Theme::find_stylebox(std::string_view type, std::string_view name) const {
  const auto* found = find_in(styles_, type, name);
  // A null style stored under the combined key also gives null, without falling back to the bare
  // name.
  return found ? found->get() : nullptr;
}

}  // namespace engine::ui
