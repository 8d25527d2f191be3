/*
 * Builds a column with a fixed-size book button above a row of pips, and recolours the pips when
 * the level changes. The constructor gives each pip a `bg` and a `border` child, and the setter
 * finds them again by those names, so both places must agree on them. The `current_level` property
 * goes through the same setter, so a level set by name updates the pips as well.
 */
#include "src/components/buttons/level_button.h"

#include "engine/core/scene_registry.h"
#include "engine/core/value_json.h"
#include "engine/render/texture_store.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"

namespace game {

namespace {

// Constructed during static initialization; the factory it hands over builds the button with the
// default name and pip count.
const engine::SceneRegistration kLevelButtonScene{LevelButton::SCENE,
                                                  [] { return std::make_unique<LevelButton>(); }};

constexpr engine::Vec2 BUTTON_SIZE{30.0f, 30.0f};
constexpr engine::Vec2 PIP_SIZE{5.0f, 7.0f};

}  // namespace

LevelButton::LevelButton(std::string name, int pips) : engine::ui::VBoxContainer(std::move(name)) {
  using namespace engine::ui;
  mouse_filter = MouseFilter::IGNORE;
  add_constant_override("separation", 1);
  book_button_ = add_child(std::make_unique<BookButton>("book_button"));
  book_button_->custom_minimum_size = BUTTON_SIZE;
  container_ = add_child(std::make_unique<HBoxContainer>("container"));
  container_->mouse_filter = MouseFilter::IGNORE;
  container_->alignment = BoxContainer::Alignment::CENTER;
  container_->add_constant_override("separation", 1);
  const auto border = engine::TextureStore::instance().get(PIP_BORDER);
  for (int i = 0; i < pips; ++i) {
    auto* pip = container_->add_child(std::make_unique<Control>("pip_" + std::to_string(i)));
    pip->mouse_filter = MouseFilter::IGNORE;
    pip->custom_minimum_size = PIP_SIZE;
    auto* bg = pip->add_child(std::make_unique<ColorRect>("bg"));
    bg->mouse_filter = MouseFilter::IGNORE;
    bg->set_position({1.0f, 1.0f});
    // One unit in on each side: a 5 by 7 pip gets a 3 by 5 fill inside its border.
    bg->set_size(PIP_SIZE - engine::Vec2{2.0f, 2.0f});
    auto* frame = pip->add_child(std::make_unique<TextureRect>("border"));
    frame->mouse_filter = MouseFilter::IGNORE;
    frame->texture = engine::TextureRegion::whole(border);
    frame->set_size(PIP_SIZE);
  }
  // Must come after the loop, since it colours the pips made there; level 0 turns them all grey.
  set_current_level(0);
}

const engine::PropertyTable& LevelButton::class_properties() {
  static const engine::PropertyTable table{
      &engine::ui::VBoxContainer::class_properties(),
      {engine::Property{"current_level",
                        [](const engine::Object& o) {
                          return engine::Value(static_cast<const LevelButton&>(o).get_current_level());
                        },
                        [](engine::Object& o, const engine::Value& v) {
                          // A value that is no number is refused and leaves the level as it was.
                          if (!v.is_number()) return false;
                          static_cast<LevelButton&>(o).set_current_level(v.get<int>());
                          return true;
                        }}}};
  return table;
}

void LevelButton::set_current_level(int level) {
  current_level_ = level;
  int index = 0;
  for (const auto& pip : container_->get_children()) {
    // With level 2 and five pips, indexes 0 and 1 are reached and 2 to 4 stay grey. A level above
    // the pip count lights them all and a negative one lights none, but the number is stored
    // unclamped.
    const bool reached = index++ < level;
    if (auto* bg = pip->get_node_as<engine::ui::ColorRect>("bg")) bg->color = reached ? REACHED_BG : GREY_BG;
    if (auto* border = pip->get_node_as<engine::ui::TextureRect>("border")) {
      border->modulate = reached ? REACHED_BORDER : GREY_BORDER;
    }
  }
}

}  // namespace game
