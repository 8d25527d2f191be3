/*
 * Fills a theme with textured style boxes from a fixed table that maps pictures to theme keys.
 * Loading makes two passes over the table: the first only checks that the picture files exist, the
 * second builds the boxes and stores them.
 */
#include "engine/ui/pixel_frames.h"

#include <array>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/render/texture_store.h"
#include "engine/ui/style_box_texture.h"

namespace engine::ui {

namespace {

// One picture with one set of margins, used for the listed theme keys. A picture needed with other
// margins gets another row, as "panel" and "field" do.
struct FrameUse {
  const char* picture;
  int patch;
  std::array<float, 4> content;  // left, top, right, bottom
  int expand;
  Color modulate;
  std::vector<const char*> keys;
};

constexpr Color kFillTint = Color::rgba8(0x8a, 0x5a, 0x96);

// The pressed button has content margins 4 above and 3 below where the other faces have 3 and 4:
// its content sits one pixel lower while the total stays 7, so pressing does not change the size.
const std::vector<FrameUse>& frame_uses() {
  static const std::vector<FrameUse> uses = {
      {"panel", 5, {6, 6, 6, 6}, 0, {}, {"Panel/panel", "PanelContainer/panel"}},
      {"panel", 5, {4, 4, 4, 4}, 0, {}, {"PopupMenu/panel"}},
      {"button_normal", 4, {5, 3, 5, 4}, 0, {}, {"Button/normal", "OptionButton/normal"}},
      {"button_hover", 4, {5, 3, 5, 4}, 0, {}, {"Button/hover", "OptionButton/hover"}},
      {"button_pressed", 4, {5, 4, 5, 3}, 0, {}, {"Button/pressed", "OptionButton/pressed"}},
      {"button_disabled", 4, {5, 3, 5, 4}, 0, {}, {"Button/disabled", "OptionButton/disabled"}},
      {"focus",
       4,
       {0, 0, 0, 0},
       2,
       {},
       {"Button/focus", "OptionButton/focus", "CheckButton/focus", "LineEdit/focus", "TextEdit/focus",
        "Slider/focus"}},
      {"field", 3, {3, 3, 3, 2}, 0, {}, {"LineEdit/normal", "TextEdit/normal"}},
      {"field", 3, {2, 2, 2, 2}, 0, {}, {"ProgressBar/background"}},
      {"fill", 1, {0, 0, 0, 0}, 0, kFillTint, {"ProgressBar/fill"}},
      {"tooltip", 2, {4, 3, 4, 3}, 0, {}, {"TooltipPanel/panel"}},
  };
  return uses;
}

}  // namespace

bool load_pixel_frames(Theme& theme, const std::string& folder) {
  TextureStore& store = TextureStore::instance();
  const auto path_of = [&folder](const char* picture) { return folder + "/" + picture + ".png"; };
  // Has to finish before the theme is touched, or a missing picture would leave it half changed.
  for (const FrameUse& use : frame_uses()) {
    const std::string path = path_of(use.picture);
    if (!file_exists(store.root() / path)) {
      log_error("Cannot load interface frame: " + path);
      return false;
    }
  }
  for (const FrameUse& use : frame_uses()) {
    for (const char* key : use.keys) {
      // A new box for each key, so changing one key's box later leaves the others alone.
      auto box = std::make_shared<StyleBoxTexture>(store.get(path_of(use.picture)), use.patch);
      box->content_margin = use.content;
      box->expand_margin = use.expand;
      box->modulate = use.modulate;
      theme.set_stylebox(key, std::move(box));
    }
  }
  return true;
}

}  // namespace engine::ui
