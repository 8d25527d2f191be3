#pragma once
// New instances of registered scenes, as the node class the caller works with.

#include <cassert>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_registry.h"

namespace game {

// One of the game's own scenes, named in code: a path that is not registered, or a scene
// of another class, is a programming error.
template <class Kind>
std::unique_ptr<Kind> instantiate_own_scene(std::string_view path) {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene(path);
  Kind* kind = dynamic_cast<Kind*>(made.get());
  assert(kind && "an own scene is registered and makes its class");
  if (!kind) return nullptr;
  made.release();
  return std::unique_ptr<Kind>(kind);
}

// A scene named by content (a record's "scene"): an unknown path is logged by the
// registry, a scene of another class here with `what` it should be; either gives null.
template <class Kind>
std::unique_ptr<Kind> instantiate_content_scene(std::string_view path, std::string_view what) {
  std::unique_ptr<engine::Node> made = engine::instantiate_scene(path);
  Kind* kind = dynamic_cast<Kind*>(made.get());
  if (!kind) {
    if (made) engine::log_error("Scene is not " + std::string(what) + ": " + std::string(path));
    return nullptr;
  }
  made.release();
  return std::unique_ptr<Kind>(kind);
}

}  // namespace game
