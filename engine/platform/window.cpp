/*
 * Opens an SDL window with its renderer, keeps the logical screen fitted to the renderer's output,
 * and turns SDL events into window state, signals and screen coordinates. create() builds a Window
 * step by step and records it in g_window; the destructor undoes both. Size changes, whether made
 * here or reported to handle_event(), go through update_stretch(), while windowed_ remembers the
 * rectangle to return to after fullscreen. to_screen_coordinates() edits an event in place, so it
 * must run only once per event.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

Window* g_window = nullptr;

// Displays whose bounds cannot be read are left out, and a failed display count is negative and
// skips the loop, so the list may be empty.
std::vector<WindowRect> usable_displays() {
  std::vector<WindowRect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_error(std::string("Cannot create window: ") + SDL_GetError());
    return nullptr;
  }
  // Owned from here on, so each early return below runs the destructor, which destroys what exists
  // and balances SDL_InitSubSystem. The return above comes before this because a failed init must
  // not be balanced.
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
  // The renderer is attached first because update_stretch() asks it for the output size.
  w->attach(renderer);
  w->note_windowed_rect();
  w->update_stretch();
  g_window = w.get();
  return w;
}

Window::~Window() {
  // A newer window may have taken the place of this one; destroying the older must not clear the
  // newer's entry.
  if (g_window == this) g_window = nullptr;
  // The renderer was created for this window, so it is let go before the window is destroyed.
  detach();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::current() {
  return g_window;
}

void Window::set_fullscreen(bool fullscreen) {
  if (fullscreen == is_fullscreen()) return;
  const WindowRect windowed = windowed_;
  // Without a window manager nobody grows the window to the display, while SDL takes it
  // to be the display's size and draws the picture for it, zoomed and cut: the window
  // is placed over the display first.
  SDL_Rect display;
  // SDL reports an unknown display as a negative index; the first display is used then.
  if (fullscreen && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log_error(std::string("Cannot change fullscreen: ") + SDL_GetError());
  }
  // The way back is to the window's own place, not the display-sized one.
  if (fullscreen) {
    windowed_ = windowed;
  } else if (windowed.width > 0 && windowed.height > 0) {
    SDL_SetWindowSize(window_, windowed.width, windowed.height);
    SDL_SetWindowPosition(window_, windowed.x, windowed.y);
  }
  update_stretch();
}

bool Window::is_fullscreen() const {
  // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so a nonzero result covers both
  // kinds of fullscreen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::set_size(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  note_windowed_rect();
  update_stretch();
}

void Window::set_windowed_rect(WindowRect rect) {
  const WindowRect fitted = fit_to_displays(rect, usable_displays());
  // While fullscreen SDL keeps these for the way back.
  SDL_SetWindowSize(window_, fitted.width, fitted.height);
  SDL_SetWindowPosition(window_, fitted.x, fitted.y);
  // Stored directly, since note_windowed_rect() does nothing while the window is fullscreen.
  windowed_ = fitted;
  update_stretch();
}

WindowRect Window::usable_display() const {
  SDL_Rect r;
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayUsableBounds(index, &r) != 0) return windowed_;
  return {r.x, r.y, r.w, r.h};
}

void Window::note_windowed_rect() {
  // In fullscreen SDL would report the display-sized rectangle, and noting it would lose the place
  // to return to.
  if (is_fullscreen()) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

ScreenSize Window::get_size() const {
  ScreenSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void Window::set_title(std::string_view title) {
  SDL_SetWindowTitle(window_, std::string(title).c_str());
}

void Window::set_icon(const Image& image) {
  // Four bytes per pixel without row padding: a 32x32 icon needs 4096 bytes, and the row pitch
  // passed below is 128.
  assert(image.rgba.size() == size_t(image.width) * size_t(image.height) * 4 &&
         "icon pixels do not match its size");
  // SDL copies the pixels: the surface only borrows them for the call.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log_error(std::string("Cannot set the window icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::update_stretch() {
  ScreenSize output;
  // With no usable output size the last fit stays in place, so no scale is worked out from an
  // empty area.
  if (SDL_GetRendererOutputSize(sdl(), &output.width, &output.height) != 0 || output.width <= 0 ||
      output.height <= 0) {
    return;
  }
  set_output(screen_size_for_window(output.width, output.height), output);
}

void Window::set_focused(bool focused) {
  // Several events can report the same change, such as a lost focus followed by a hidden window;
  // listeners hear of it once.
  if (focused == focused_) return;
  focused_ = focused;
  focus_changed.emit(focused);
}

void Window::handle_event(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    close_requested.emit();
    // The flag is read after the signal is emitted, so a value changed by then decides this very
    // request.
    if (auto_accept_quit) closed_ = true;
    return;
  }
  // Phones and browsers send these instead of a focus change.
  if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
    set_focused(event.type == SDL_APP_DIDENTERFOREGROUND);
    return;
  }
  // Quit and app events belong to no single window and are handled above; window events count only
  // when they carry this window's ID.
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    // SDL sends this for size changes made by the program as well as by the user, unlike
    // SDL_WINDOWEVENT_RESIZED.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      note_windowed_rect();
      update_stretch();
      break;
    case SDL_WINDOWEVENT_MOVED:
      note_windowed_rect();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      set_focused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    // A browser's tab put in the background; the focus comes back with a focus event.
    case SDL_WINDOWEVENT_HIDDEN:
      set_focused(false);
      break;
    default:
      break;
  }
}

Vec2 Window::window_to_screen(Vec2 point) const {
  const ScreenSize window = get_size();
  if (window.width <= 0 || window.height <= 0) return point;
  // Window coordinates to output pixels (they differ on HiDPI), then through the fit.
  const ScreenSize target = target_size();
  // For a window 1280 wide with an output 2560 wide, x = 640 becomes pixel 1280 before the fit is
  // undone.
  const Vec2 pixel{point.x * float(target.width) / float(window.width),
                   point.y * float(target.height) / float(window.height)};
  return output_fit().output_to_screen(pixel, screen_size());
}

void Window::to_screen_coordinates(SDL_Event& event) const {
  auto point = [this](Sint32& x, Sint32& y) {
    const Vec2 p = window_to_screen({float(x), float(y)});
    // Floor, not a cast: a point at -0.5 is left of the screen and becomes -1, where a cast would
    // give 0, a column inside it.
    x = Sint32(std::floor(p.x));
    y = Sint32(std::floor(p.y));
  };
  // The fit is a scale and a shift: a motion takes only the scale.
  auto motion = [this](Vec2 moved) { return window_to_screen(moved) - window_to_screen({}); };
  const ScreenSize window = get_size();
  const ScreenSize screen = screen_size();
  // Touches arrive as shares from 0 to 1, so they are scaled to window units, converted, and
  // divided by the logical screen's size. An x of 0.5 in a window 1280 wide passes through as 640.
  // An empty window leaves the values as they are.
  auto share = [&](float& x, float& y, bool moved) {
    if (window.width <= 0 || window.height <= 0) return;
    const Vec2 in_window{x * float(window.width), y * float(window.height)};
    const Vec2 p = moved ? motion(in_window) : window_to_screen(in_window);
    x = p.x / float(screen.width);
    y = p.y / float(screen.height);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      point(event.motion.x, event.motion.y);
      const Vec2 moved = motion({float(event.motion.xrel), float(event.motion.yrel)});
      // Rounding treats both directions alike; floor would turn -0.375 into -1 but 0.375 into 0, a
      // drift to the left and up.
      event.motion.xrel = Sint32(std::lround(moved.x));
      event.motion.yrel = Sint32(std::lround(moved.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      point(event.button.x, event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      // Only the pointer's position is converted; the scroll amounts are not distances on the
      // screen.
      point(event.wheel.mouseX, event.wheel.mouseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      share(event.tfinger.x, event.tfinger.y, false);
      break;
    case SDL_FINGERMOTION:
      share(event.tfinger.x, event.tfinger.y, false);
      // The travelled distance takes the scale without the shift, or the offset of the bars would
      // be added to each motion.
      share(event.tfinger.dx, event.tfinger.dy, true);
      break;
    default:
      break;
  }
}

void Window::present() {
  if (sdl()) SDL_RenderPresent(sdl());
}

}  // namespace engine
