#include "engine/platform/window.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

Window* g_window = nullptr;

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_error(std::string("Cannot create window: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) {
    log_error(std::string("Cannot create window: ") + SDL_GetError());
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  // Without a GPU driver SDL still draws in software onto the window.
  if (!renderer) renderer = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log_error(std::string("Cannot create window: ") + SDL_GetError());
    return nullptr;
  }
  w->attach(renderer);
  w->update_stretch();
  g_window = w.get();
  return w;
}

Window::~Window() {
  if (g_window == this) g_window = nullptr;
  detach();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::current() {
  return g_window;
}

void Window::set_fullscreen(bool fullscreen) {
  if (fullscreen == is_fullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log_error(std::string("Cannot change fullscreen: ") + SDL_GetError());
  }
  update_stretch();
}

bool Window::is_fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::set_size(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  update_stretch();
}

ScreenSize Window::get_size() const {
  ScreenSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void Window::set_title(std::string_view title) {
  SDL_SetWindowTitle(window_, std::string(title).c_str());
}

void Window::update_stretch() {
  ScreenSize output;
  if (SDL_GetRendererOutputSize(sdl(), &output.width, &output.height) != 0 || output.width <= 0 ||
      output.height <= 0) {
    return;
  }
  set_output(screen_size_for_window(output.width, output.height), output);
}

void Window::handle_event(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    close_requested.emit();
    if (auto_accept_quit) closed_ = true;
    return;
  }
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      update_stretch();
      const ScreenSize size = get_size();
      size_changed.emit(size.width, size.height);
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      focus_changed.emit(focused_);
      break;
    default:
      break;
  }
}

Vec2 Window::window_to_screen(Vec2 point) const {
  const ScreenSize window = get_size();
  if (window.width <= 0 || window.height <= 0) return point;
  const ScreenSize screen = screen_size();
  return {point.x * float(screen.width) / float(window.width),
          point.y * float(screen.height) / float(window.height)};
}

void Window::to_screen_coordinates(SDL_Event& event) const {
  auto point = [this](Sint32& x, Sint32& y) {
    const Vec2 p = window_to_screen({float(x), float(y)});
    x = Sint32(std::floor(p.x));
    y = Sint32(std::floor(p.y));
  };
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      point(event.motion.x, event.motion.y);
      const Vec2 moved = window_to_screen({float(event.motion.xrel), float(event.motion.yrel)});
      event.motion.xrel = Sint32(std::lround(moved.x));
      event.motion.yrel = Sint32(std::lround(moved.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      point(event.button.x, event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      point(event.wheel.mouseX, event.wheel.mouseY);
      break;
    default:
      break;
  }
}

void Window::present() {
  if (sdl()) SDL_RenderPresent(sdl());
}

}  // namespace engine
