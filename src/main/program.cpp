// The game's entry point: reads the options, sets up the engine, the game's objects
// and the first scene (a run, or a scene named on the command line), and runs frames
// in a window, or headless with a fixed frame time; a run ends with its summary line.

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/io/data_root.h"
#include "engine/io/png.h"
#include "engine/io/user_dir.h"
#include "engine/platform/browser_loop.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/platform/window_loop.h"
#include "engine/render/camera_2d.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/render_demo.h"
#include "engine/ui/default_look.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_gallery.h"
#include "src/core/services.h"
#include "src/core/settings.h"
#include "src/main/command_line.h"
#include "src/main/data_root_setup.h"
#include "src/main/game_run.h"
#include "src/main/waves_tool.h"
#include "src/main/window_events.h"
#include "src/replay/replay.h"

namespace {

// Headless runs last ten seconds unless told otherwise.
constexpr int64_t DEFAULT_HEADLESS_FRAMES = 600;
#if !defined(__EMSCRIPTEN__)
// A safety net for displays that ignore vsync; never slows a synced display.
constexpr int MAX_WINDOW_FPS = 240;
#endif
constexpr const char* WINDOW_ICON = "assets/icons/app/icon_32.png";

// Saves the picture of the loop's last frame, once it is drawn.
void take_screenshot_at_end(engine::MainLoop& loop, engine::Renderer& renderer, const std::string& path) {
  loop.frame_drawn.connect([&loop, &renderer, path] {
    if (loop.get_frames_run() + 1 == loop.frame_limit) renderer.save_screenshot(path);
  });
}

// Pointer events of the next frame come from the picture just drawn: map them to the
// world through the camera that drew it.
void follow_camera(engine::MainLoop& loop, const engine::SceneTree& tree, engine::Input& input) {
  loop.frame_drawn.connect([&tree, &input] {
    const engine::Camera2D* camera = engine::Camera2D::get_current(tree);
    input.set_screen_to_world(camera ? camera->get_view_transform().affine_inverse() : engine::Transform2D{});
  });
}

// The window where the settings remember it, kept on the displays there are now.
void restore_window_place(engine::Window& window) {
  const engine::WindowRect rect = game::settings().get_window_rect();
  if (rect.width > 0 && rect.height > 0) window.set_windowed_rect(rect);
}

// A page's canvas has no place of its own to remember.
#if !defined(__EMSCRIPTEN__)
void remember_window_place(const engine::Window& window) {
  const engine::WindowRect rect = window.get_windowed_rect();
  if (rect.width <= 0 || rect.height <= 0) return;
  game::settings().set_window_rect(rect);
  game::settings().save_settings();
}
#endif

// The game's objects and first scene, made once the display exists; false when the
// first scene cannot start.
bool start_game(game::GameRun& run) {
  std::string error;
  if (run.start(error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

// The frames to run: as asked, else a replay's own, else the headless default (-1: no end).
int64_t frames_to_run(const game::CommandLine& options, const std::optional<game::Replay>& replay,
                      int64_t fallback) {
  if (options.frames >= 0) return options.frames;
  return replay ? int64_t(replay->frames_to_play()) : fallback;
}

// The run's summary line, and for a replay whether it stayed in step: status 1 when not.
int finish_run(const game::GameRun& run, int64_t frames) {
  std::printf("%s\n", run.summary_line(frames).c_str());
  const game::ReplayPlayer* player = run.replay_player();
  if (!player) return 0;
  std::printf("%s\n", player->verdict().c_str());
  return player->out_of_step_frame() ? 1 : 0;
}

int run_headless(engine::SceneTree& tree, engine::Input& input, const game::CommandLine& options,
                 std::optional<game::Replay> replay) {
  std::unique_ptr<engine::HeadlessRenderer> renderer =
      engine::HeadlessRenderer::create(replay ? replay->screen : engine::LANDSCAPE_SCREEN);
  if (!renderer && !options.screenshot.empty()) return 1;
  const engine::ScreenSize screen = engine::current_screen_size();
  input.set_screen_size({float(screen.width), float(screen.height)});
  const int64_t frames = frames_to_run(options, replay, DEFAULT_HEADLESS_FRAMES);
  game::GameRun run(tree, input, options, false, std::move(replay));
  if (!start_game(run)) return 1;
  engine::HeadlessLoop loop(tree, renderer.get(), frames);
  if (renderer && !options.screenshot.empty()) take_screenshot_at_end(loop, *renderer, options.screenshot);
  follow_camera(loop, tree, input);
  loop.frame_drawn.connect([&run] { run.end_frame(); });
  if (!renderer) tree.frame_ended.connect([&run] { run.end_frame(); });
  loop.run();
  return finish_run(run, loop.get_frames_run());
}

// In the browser, frames are called after main's stack has unwound (its main loop never
// returns), so what they reach must outlive every stack frame: there the owner lets go and
// the page keeps it. Elsewhere the owner frees it as usual.
template <typename T>
T& outlive_stack_on_web(std::unique_ptr<T>& owner) {
#if defined(__EMSCRIPTEN__)
  return *owner.release();
#else
  return *owner;
#endif
}

int run_window(engine::SceneTree& tree, engine::Input& input, const game::CommandLine& options,
               std::optional<game::Replay> replay) {
  std::unique_ptr<engine::Window> window =
      engine::Window::create({.title = std::string(engine::game_title())});
  if (!window) return 1;
  if (const std::optional<engine::Image> icon = engine::load_png(engine::data_path(WINDOW_ICON)))
    window->set_icon(*icon);
  game::forward_window_events(*window, input);
  input.open_joypads();

  const bool replaying = replay.has_value();
  const engine::ScreenSize recorded = replay ? replay->screen : engine::ScreenSize{};
  const int64_t frames = frames_to_run(options, replay, -1);
  auto run_owner = std::make_unique<game::GameRun>(tree, input, options, true, std::move(replay));
  game::GameRun& run = outlive_stack_on_web(run_owner);
  restore_window_place(*window);
  if (!start_game(run)) return 1;
  // The replay holds the screen at the recorded size in any window, with bars where the
  // shapes differ; a window of the recording's shape at a whole scale that fits the
  // display (not fullscreen, the player's setting applied at the start) shows it
  // without bars and with square pixels, where the desktop lets the window take it.
  if (replaying) {
    window->set_fullscreen(false);
    const int scale = engine::whole_scale_within(recorded, window->usable_display(), 3);
    engine::WindowRect place = window->get_windowed_rect();
    place.width = recorded.width * scale;
    place.height = recorded.height * scale;
    window->set_windowed_rect(place);
  }
  auto loop_owner = std::make_unique<engine::WindowLoop>(tree, *window);
  engine::WindowLoop& loop = outlive_stack_on_web(loop_owner);
  loop.frame_limit = frames;
#if !defined(__EMSCRIPTEN__)
  loop.max_fps = MAX_WINDOW_FPS;
#endif
  loop.on_sdl_event = [&input](const SDL_Event& event) { input.handle_sdl_event(event); };
  if (!options.screenshot.empty()) take_screenshot_at_end(loop, *window, options.screenshot);
  follow_camera(loop, tree, input);
  loop.frame_drawn.connect([&run] { run.end_frame(); });
#if defined(__EMSCRIPTEN__)
  outlive_stack_on_web(window);
  engine::run_in_browser(loop);
#else
  loop.run();
  remember_window_place(*window);
  return finish_run(run, loop.get_frames_run());
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const game::CommandLineResult parsed = game::parse_command_line(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), game::usage_text());
    return 2;
  }
  const game::CommandLine& options = *parsed.options;
  if (options.help) {
    std::printf("%s", game::usage_text());
    return 0;
  }
  if (options.version) {
    std::printf("%.*s %.*s\n", int(engine::game_title().size()), engine::game_title().data(),
                int(engine::version_name().size()), engine::version_name().data());
    return 0;
  }
  if (options.tool == "waves") {
    if (options.seed) engine::rng().set_seed(*options.seed);
    std::printf("%s\n", game::waves_tool_text(options.tool_from, options.tool_count).c_str());
    return 0;
  }
  std::string data_error;
  if (!game::set_up_data_root(data_error)) {
    std::fprintf(stderr, "%s\n", data_error.c_str());
    return 1;
  }
  engine::set_app_name("wavebound_mage");
  if (!options.user_dir.empty()) engine::set_user_data_dir_override(options.user_dir);
  // Developers keep a log of faulty data beside their saves.
  if (engine::is_developer_build()) engine::log_set_file(engine::user_path("errors.log").string());
  if (options.seed) {
    engine::rng().set_seed(*options.seed);
  } else {
    engine::rng().randomize();
  }
  engine::register_render_demo_scene();
  engine::ui::register_ui_gallery_scene();

  auto tree_owner = std::make_unique<engine::SceneTree>();
  engine::SceneTree& tree = outlive_stack_on_web(tree_owner);
  auto input_owner = std::make_unique<engine::Input>();
  engine::Input& input = outlive_stack_on_web(input_owner);
  input.attach(tree);
  // The window's interface: focus, pointer routing, popups and tooltips for every scene.
  engine::ui::Gui* gui = tree.get_root()->add_child(std::make_unique<engine::ui::Gui>());
  engine::ui::install_default_look(*gui->theme);
  std::optional<game::Replay> replay;
  if (!options.replay.empty()) {
    std::string error;
    if (!game::Replay::load(options.replay, replay.emplace(), error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return options.headless ? run_headless(tree, input, options, std::move(replay))
                          : run_window(tree, input, options, std::move(replay));
}
