#pragma once
// Loads each picture once by path and hands out the shared texture. A missing or
// unreadable file is logged once ("Cannot load texture: <path>") and shows as a
// magenta checker, so the fault is seen on screen and the game goes on. Pictures
// made in code are added under a name of their own and found the same way.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class TextureStore {
 public:
  // The game-wide store.
  static TextureStore& instance();

  // Relative paths are read from here (the working folder by default).
  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // The texture for `path`, loaded on the first call.
  std::shared_ptr<const Texture> get(std::string_view path);
  // Adds (or replaces) a picture under `name`.
  std::shared_ptr<Texture> add(const std::string& name, Image image);
  bool has(std::string_view path) const;
  // Forgets every texture (sprites keep theirs alive).
  void clear() { textures_.clear(); }

  // The stand-in for missing pictures.
  static std::shared_ptr<const Texture> placeholder();

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
};

}  // namespace engine
