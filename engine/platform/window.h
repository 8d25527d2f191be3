#pragma once
// The game's window and its drawing device. The logical screen follows the window:
// 480x270 (270x480 in portrait) widened to the window's shape, and drawn scaled to
// the whole window with nearest filtering (no bars, no integer steps). A screen held
// at a size of its own (`Renderer::hold_screen`) keeps it in any window, fitted with
// bars; the mouse and touches map through the same fit. It handles its own events
// (size, focus, the app's trips to the background, close requests); the rest go to
// the input module through the window loop's hook.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/io/png.h"
#include "engine/platform/window_rect.h"
#include "engine/render/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Game";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
};

class Window : public Renderer {
 public:
  // Null, logged ("Cannot create window: "), when there is no display or renderer.
  static std::unique_ptr<Window> create(const WindowOptions& options = {});
  ~Window() override;

  // The window made last and still open, or null.
  static Window* current();

  void set_fullscreen(bool fullscreen);
  bool is_fullscreen() const;
  // In window coordinates (the desktop's, which may differ from pixels on HiDPI).
  void set_size(int width, int height);
  ScreenSize get_size() const;
  // The place the window has when not fullscreen (also while it is: the place it
  // returns to), in desktop coordinates.
  WindowRect get_windowed_rect() const { return windowed_; }
  // The usable part of the display the window is on (the desktop without its panels).
  WindowRect usable_display() const;
  // Moves and sizes the window, kept on the displays there are now.
  void set_windowed_rect(WindowRect rect);
  void set_title(std::string_view title);
  // The picture the desktop shows for the window (task bar, title bar, switcher).
  void set_icon(const Image& image);
  bool has_focus() const { return focused_; }

  // When on (the default) a close request ends the run at once; when off, the
  // listeners of `close_requested` decide and call `close`.
  bool auto_accept_quit = true;
  void close() { closed_ = true; }
  bool is_closed() const { return closed_; }

  // Acts on the events that concern the window; ignores the others.
  void handle_event(const SDL_Event& event);
  // A point in window coordinates (mouse, touch) on the logical screen.
  Vec2 window_to_screen(Vec2 point) const;
  // Rewrites the mouse positions and motions of an event into logical screen pixels,
  // and touches from shares of the window into shares of the screen.
  void to_screen_coordinates(SDL_Event& event) const;

  void present() override;

  Signal<> close_requested;
  // False also when the app goes to the background, true when it comes back.
  Signal<bool> focus_changed;

 private:
  Window() = default;
  void update_stretch();
  void set_focused(bool focused);
  void note_windowed_rect();

  SDL_Window* window_ = nullptr;
  bool closed_ = false;
  bool focused_ = true;
  WindowRect windowed_;
};

}  // namespace engine
