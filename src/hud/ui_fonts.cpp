/*
 * Picks the fonts for a text size and a language, and keeps what it has built for the life of the
 * program. Two caches work in turn: finished stacks by size and English or not, and under them
 * single fonts by name and scale, so stacks share a font.
 */
#include "src/hud/ui_fonts.h"

#include <map>
#include <string>
#include <utility>

#include "engine/render/texture_store.h"
#include "engine/text/font.h"

namespace game {

namespace {

// A font that fails to load is tried once: its failure is logged once.
std::shared_ptr<const engine::Font> load(const std::string& name, int scale = 1) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Font>> loaded;
  // The scale is part of the key: unifont_16 at 1 and at 2 are two entries.
  auto [it, first] = loaded.try_emplace({name, scale});
  if (first) {
    const auto path = engine::TextureStore::instance().root() / "assets" / "fonts" / (name + ".json");
    it->second = engine::Font::load(path.string(), scale);
  }
  return it->second;
}

std::shared_ptr<const engine::FontStack> make(UiFontSize size, bool english) {
  auto stack = std::make_shared<engine::FontStack>();
  switch (size) {
    case UiFontSize::SMALL:
      // Small texts are figures: the Latin font has them in every language.
      stack->add(load("spleen_6x12"));
      stack->add(load("unifont_16"));
      break;
    case UiFontSize::NORMAL:
      if (english) stack->add(load("spleen_8x16"));
      stack->add(load("unifont_16"));
      break;
    case UiFontSize::TITLE:
      if (english) stack->add(load("spleen_16x32"));
      stack->add(load("unifont_16", 2));
      break;
  }
  // A null result is cached by ui_font like any other, so callers must expect it on each later
  // call too.
  return stack->empty() ? nullptr : std::move(stack);
}

}  // namespace

bool is_english(std::string_view language) {
  // Matches by prefix and by case: "en" and "en_US" pass, "EN" does not.
  return language.starts_with("en");
}

std::shared_ptr<const engine::FontStack> ui_font(UiFontSize size, std::string_view language) {
  static std::map<std::pair<UiFontSize, bool>, std::shared_ptr<const engine::FontStack>> stacks;
  const bool english = is_english(language);
  auto [it, first] = stacks.try_emplace({size, english});
  if (first) it->second = make(size, english);
  return it->second;
}

}  // namespace game
