#pragma once
// The scene "ui_gallery": every control of the interface in a few states (focused,
// under the pointer with its tooltip up, pressed, toggled, disabled, an open
// drop-down list), on the 480x270 screen, so that one headless screenshot shows the
// whole look:
//
//   game --headless --scene ui_gallery --frames 60 --screenshot gallery.png

#include "engine/ui/button.h"
#include "engine/ui/option_button.h"

namespace engine::ui {

void register_ui_gallery_scene();

// The scene's root; it brings a Gui of its own when the tree has none.
class UiGallery : public Control {
 public:
  UiGallery();

 protected:
  void _enter_tree() override;
  void _ready() override;

 private:
  void build();

  // The controls shown in a state the pointer or the keys put them in.
  Handle<Button> hover_;
  Handle<Button> focused_;
  Handle<OptionButton> language_;
};

}  // namespace engine::ui
