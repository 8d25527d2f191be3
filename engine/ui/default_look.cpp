/*
 * Loads the interface font as a two-face stack and installs it with the pixel frames into a theme,
 * reporting failure instead of stopping at the first part that is missing.
 */
#include "engine/ui/default_look.h"

#include "engine/core/log.h"
#include "engine/render/texture_store.h"
#include "engine/ui/pixel_frames.h"

namespace engine::ui {

std::shared_ptr<const FontStack> load_interface_font() {
  const std::string folder = (TextureStore::instance().root() / "assets/fonts/").string();
  auto fonts = std::make_shared<FontStack>(
      FontStack{Font::load(folder + "spleen_6x12.json"), Font::load(folder + "unifont_16.json")});
  if (fonts->empty()) {
    log_error("Cannot load interface font: " + folder);
    return nullptr;
  }
  return fonts;
}

bool install_default_look(Theme& theme) {
  std::shared_ptr<const FontStack> font = load_interface_font();
  if (font) theme.set_default_font(std::move(font));
  const bool frames = load_pixel_frames(theme);
  // Asks the theme, because `font` has been moved from by now.
  return frames && theme.get_default_font();
}

}  // namespace engine::ui
