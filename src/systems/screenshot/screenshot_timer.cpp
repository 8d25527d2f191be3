/*
 * In developer builds, registers a node that photographs the game view on a timer. Once the node
 * is ready with a folder set, the timer starts; each timeout redraws the current tree, reads the
 * pixels back and writes them as a PNG named by time and size. The folder and interval must be set
 * before the node enters the tree.
 */
#if GAME_DEVELOPER_BUILD

#include "src/systems/screenshot/screenshot_timer.h"

#include <cassert>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/io/png.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/renderer.h"

namespace game {

namespace {

const engine::SceneRegistration kScreenshotTimerScene{ScreenshotTimer::SCENE,
                                                      [] { return std::make_unique<ScreenshotTimer>(); }};

// Replaces the first match only, and leaves the text alone when there is none.
void replace(std::string& text, std::string_view from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

ScreenshotTimer::ScreenshotTimer() : engine::Node("screenshot_timer") {
  timer_ = add_child(std::make_unique<engine::Timer>("timer"));
  // The clock runs on while paused; each tick decides whether a paused game is shot.
  timer_->set_process_mode(engine::ProcessMode::ALWAYS);
  timer_->timeout.connect(this, &ScreenshotTimer::_on_timer_timeout);
}

std::string ScreenshotTimer::shot_name(const engine::LocalDateTime& when, int width, int height) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d_%02d:%02d:%02d", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  std::string name = "screenshot_{width}x{height}_" + std::string(stamp) + ".png";
  replace(name, "{width}", std::to_string(width));
  replace(name, "{height}", std::to_string(height));
  return name;
}

void ScreenshotTimer::_ready() {
  // The file name is joined by plain string concatenation, so "shots" without its slash would give
  // "shotsscreenshot_...". An empty path is left empty, as "/" would mean the root folder.
  if (!save_path.empty() && !save_path.ends_with('/')) save_path += '/';
  if (!save_path.empty()) timer_->start(interval);
}

void ScreenshotTimer::_on_timer_timeout() {
  engine::SceneTree* tree = get_tree();
  assert(tree && "the timer runs only in the tree");
  if (!take_shot_on_pause && tree->is_paused()) return;
  // None in a headless run.
  engine::Renderer* renderer = engine::Renderer::current();
  if (!renderer) return;
  // The view as it stands now, drawn afresh: between two frames the output may
  // already have been shown and cleared.
  renderer->begin_frame();
  engine::CanvasRenderer drawer;
  drawer.draw(*tree, *renderer);
  const std::optional<engine::Image> picture = renderer->read_pixels();
  if (!picture) return;
  const std::filesystem::path path =
      save_path + shot_name(engine::local_datetime(), picture->width, picture->height);
  std::error_code ignored;
  // Creates only the last folder level, so its parent must already exist; a folder that is already
  // there is no error.
  std::filesystem::create_directory(path.parent_path(), ignored);
  engine::write_png(path, *picture);
}

}  // namespace game

#endif
