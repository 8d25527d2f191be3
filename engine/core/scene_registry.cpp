/*
 * Keeps one map from path to factory, filled by registration and read by lookups; making a scene
 * runs the stored factory and hands over its node.
 */
#include "engine/core/scene_registry.h"

#include <map>

#include "engine/core/frame_notes.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Built on first use, so static registrations in other files can run in any order.
std::map<std::string, SceneFactory, std::less<>>& scenes() {
  // The transparent comparator lets a string_view be looked up without building a std::string.
  static std::map<std::string, SceneFactory, std::less<>> registry;
  return registry;
}

}  // namespace

void register_scene(std::string path, SceneFactory factory) {
  scenes()[std::move(path)] = std::move(factory);
}

bool has_scene(std::string_view path) {
  return scenes().find(path) != scenes().end();
}

SceneFactory scene_factory(std::string_view path) {
  auto it = scenes().find(path);
  // The returned copy stays usable after a later registration replaces the entry.
  return it == scenes().end() ? SceneFactory{} : it->second;
}

std::unique_ptr<Node> instantiate_scene(std::string_view path) {
  auto it = scenes().find(path);
  if (it == scenes().end()) {
    log_error("Scene not found: " + std::string(path));
    return nullptr;
  }
  FrameNoteScope note("scene", it->first);
  return it->second();
}

std::vector<std::string> registered_scenes() {
  std::vector<std::string> out;
  // The map yields paths in sorted order, not registration order.
  for (const auto& [path, factory] : scenes()) out.push_back(path);
  return out;
}

}  // namespace engine
