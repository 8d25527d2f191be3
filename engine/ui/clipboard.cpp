/*
 * Hands text to SDL's clipboard when video is running and keeps a private string otherwise.
 */
#include "engine/ui/clipboard.h"

#include <SDL.h>

namespace engine::ui::clipboard {

namespace {

std::string& own() {
  static std::string text;
  return text;
}

bool system_clipboard() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void set(const std::string& text) {
  // A failed SDL call falls through, so the text still lands in own().
  if (system_clipboard() && SDL_SetClipboardText(text.c_str()) == 0) return;
  own() = text;
}

std::string get() {
  if (system_clipboard() && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // The caller owns the buffer SDL returns.
    SDL_free(text);
    return out;
  }
  return own();
}

}  // namespace engine::ui::clipboard
