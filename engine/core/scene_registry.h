#pragma once
// Scenes are factories registered under their path ("src/enemies/bat/bat"); content
// records and the hub make nodes through them. Registration normally happens once at
// start-up (or through a static `SceneRegistration` object in the scene's own file).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Node>()>;

// A later registration under the same path replaces the earlier one.
void register_scene(std::string path, SceneFactory factory);
bool has_scene(std::string_view path);
// A new instance, or null with "Scene not found: <path>" logged.
std::unique_ptr<Node> instantiate_scene(std::string_view path);
// The factory itself (empty when unknown), e.g. for `SceneTree::change_scene`.
SceneFactory scene_factory(std::string_view path);
std::vector<std::string> registered_scenes();

// Registers a scene from a static object in the scene's own file.
struct SceneRegistration {
  SceneRegistration(std::string path, SceneFactory factory) {
    register_scene(std::move(path), std::move(factory));
  }
};

}  // namespace engine
