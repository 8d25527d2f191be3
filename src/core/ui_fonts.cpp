#include "src/core/ui_fonts.h"

#include <map>
#include <string>
#include <utility>

#include "engine/render/texture_store.h"
#include "engine/text/font.h"

namespace game {

namespace {

// How a language is drawn: English in the Latin fonts; the other languages written in
// Latin letters in Unifont, but their small texts in the small Latin font (it has
// Latin-1); the rest wholly in Unifont, whose glyphs are taller than the small line.
enum class Family { ENGLISH, LATIN, WIDE };

Family family(std::string_view language) {
  if (is_english(language)) return Family::ENGLISH;
  const std::string_view base = language.substr(0, language.find('_'));
  for (std::string_view latin : {"de", "es", "fr", "pt"}) {
    if (base == latin) return Family::LATIN;
  }
  return Family::WIDE;
}

std::shared_ptr<const engine::FontStack> make(UiFontSize size, Family family) {
  auto stack = std::make_shared<engine::FontStack>();
  switch (size) {
    case UiFontSize::SMALL:
      if (family != Family::WIDE) stack->add(ui_font_file("spleen_6x12"));
      stack->add(ui_font_file("unifont_16"));
      break;
    case UiFontSize::NORMAL:
      if (family == Family::ENGLISH) stack->add(ui_font_file("spleen_8x16"));
      stack->add(ui_font_file("unifont_16"));
      break;
    case UiFontSize::TITLE:
      if (family == Family::ENGLISH) stack->add(ui_font_file("spleen_16x32"));
      stack->add(ui_font_file("unifont_16", 2));
      break;
  }
  return stack->empty() ? nullptr : std::move(stack);
}

}  // namespace

// A font that fails to load is tried once: its failure is logged once.
std::shared_ptr<const engine::Font> ui_font_file(const std::string& name, int scale) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Font>> loaded;
  auto [it, first] = loaded.try_emplace({name, scale});
  if (first) {
    const auto path = engine::TextureStore::instance().root() / "assets" / "fonts" / (name + ".json");
    it->second = engine::Font::load(path.string(), scale);
  }
  return it->second;
}

bool is_english(std::string_view language) {
  return language.starts_with("en");
}

std::shared_ptr<const engine::FontStack> ui_font(UiFontSize size, std::string_view language) {
  static std::map<std::pair<UiFontSize, Family>, std::shared_ptr<const engine::FontStack>> stacks;
  const Family f = family(language);
  auto [it, first] = stacks.try_emplace({size, f});
  if (first) it->second = make(size, f);
  return it->second;
}

}  // namespace game
