/*
 * Plays a recorded run from a node under the tree's root and brings the menu back afterwards.
 * start() loads the file and adds the node, whose constructor sets the player going and puts up
 * the hint. The end of the replay and the player's own stopping input both lead to stop(), which
 * puts off the work to a deferred call: there the player is destroyed, the menu is requested and
 * the node frees itself, in that order.
 */
#include "src/screens/menu/replay_watch.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/i18n/translation.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_flat.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/core/ui_fonts.h"
#include "src/screens/menu/menu_screen.h"

namespace game {

namespace {

constexpr float HINT_TOP = 22.0f;
constexpr float HINT_PADDING = 2.0f;
constexpr engine::Color HINT_COLOR = engine::Color::rgba8(0xe8, 0xd4, 0x8c);
constexpr engine::Color HINT_BACKGROUND = engine::Color::rgba8(0x10, 0x08, 0x10, 0xc0);

bool stops_watching(const engine::InputMap& map, const engine::InputEvent& event) {
  // Releases and repeats do not count, or letting go of the button that opened the replay could
  // end it at once.
  if (!event.pressed || event.echo) return false;
  if (event.type == engine::InputEventType::MOUSE_BUTTON ||
      event.type == engine::InputEventType::SCREEN_TOUCH)
    return true;
  return map.event_is_action_pressed(event, "ui_cancel") || map.event_is_action_pressed(event, "pause");
}

}  // namespace

bool ReplayWatch::start(engine::SceneTree& tree, engine::Input& input, const std::filesystem::path& path,
                        std::string& error) {
  Replay replay;
  // Loading comes first, so a file that fails leaves the tree, and a replay already running, as
  // they were.
  if (!Replay::load(path, replay, error)) return false;
  // One replay at a time.
  if (engine::Node* old = tree.get_root()->find_child(NAME)) old->queue_free();
  tree.get_root()->add_child(
      std::make_unique<ReplayWatch>(tree, input, std::move(replay), path.filename().string()));
  return true;
}

ReplayWatch::ReplayWatch(engine::SceneTree& tree, engine::Input& input, Replay replay, std::string file_name)
    : engine::Node(NAME), input_(input) {
  // The replayed run may pause the tree, and this node has to go on working through it.
  set_process_mode(engine::ProcessMode::ALWAYS);
  player_ = std::make_unique<ReplayPlayer>(tree, input, std::move(replay));
  player_->set_file_name(std::move(file_name));
  // Connected before the start, so that even an immediate end is heard.
  player_->finished.connect(this, [this] { stop(); });
  player_->start(true);
  input_connection_ = input_.platform_event_ignored.connect(this, &ReplayWatch::_on_ignored_event);

  // On a dark box, readable over any part of the map.
  auto* layer = add_child(std::make_unique<engine::CanvasLayer>("hint_layer", HINT_LAYER));
  hint_box_ = layer->add_child(std::make_unique<engine::ui::PanelContainer>("hint_box"));
  hint_box_->add_stylebox_override("panel", std::make_shared<engine::ui::StyleBoxFlat>(
                                                HINT_BACKGROUND, HINT_BACKGROUND, 0, 1, HINT_PADDING));
  // The box lies over the game, and the recorded clicks have to pass through it.
  hint_box_->mouse_filter = engine::ui::MouseFilter::IGNORE;
  auto* hint =
      hint_box_->add_child(std::make_unique<engine::ui::Label>("hint", engine::tr("REPLAY_STOP_HINT")));
  hint->mouse_filter = engine::ui::MouseFilter::IGNORE;
  hint->add_font_override(ui_font(UiFontSize::SMALL, settings().get_language()));
  hint->add_color_override("font_color", HINT_COLOR);
}

void ReplayWatch::_process(double /*delta*/) {
  // Centred under the run's clock, clear of the bars and counters in the corners.
  const engine::ui::Gui* gui = engine::ui::Gui::find(get_tree());
  if (!gui) return;
  const engine::Vec2 size = hint_box_->get_combined_minimum_size();
  // Worked out each frame, so it follows changes of screen or text size. Rounding down keeps the
  // box on whole pixels: a screen 321 wide and a box of 100 give 110, not 110.5.
  hint_box_->set_position({std::floor((gui->get_screen_size().x - size.x) / 2.0f), HINT_TOP});
}

void ReplayWatch::_on_ignored_event(const engine::InputEvent& event) {
  if (stops_watching(input_.get_input_map(), event)) stop();
}

void ReplayWatch::stop() {
  // The end and a key press can both arrive before the deferred call runs; the menu must still be
  // made once.
  if (stopping_) return;
  stopping_ = true;
  engine::SceneTree* tree = get_tree();
  if (!tree) return;
  // stop() can be running inside the player's own `finished` signal, so destroying the player here
  // would pull it from under its caller.
  tree->call_deferred(this, [this, tree] {
    // Whether it played as it was played, for whoever watches the log.
    engine::log_info(player_->verdict());
    // Gives the player's settings, saves and keys back before the menu is made.
    player_.reset();
    input_connection_.disconnect();
    if (engine::SceneFactory menu = engine::scene_factory(MenuScreen::SCENE)) {
      // The lambda holds its own copy of the factory and nothing of this node, which is about to
      // be freed.
      tree->change_scene([menu] {
        std::unique_ptr<engine::Node> scene = menu();
        // Set before the scene is handed to the tree, because the menu looks at it when it becomes
        // ready. A scene of another type is passed on unchanged.
        if (auto* screen = dynamic_cast<MenuScreen*>(scene.get())) screen->open_at_ready("records_popup");
        return scene;
      });
    }
    queue_free();
  });
}

}  // namespace game
