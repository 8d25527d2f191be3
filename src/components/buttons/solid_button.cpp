/*
 * Registers the scene's factory and passes SolidButton's own pictures, which hide the base's
 * constants of the same names, to BookButton.
 */
#include "src/components/buttons/solid_button.h"

#include "engine/core/scene_registry.h"

namespace game {

namespace {
const engine::SceneRegistration kSolidButtonScene{SolidButton::SCENE,
                                                  [] { return std::make_unique<SolidButton>(); }};
}  // namespace

SolidButton::SolidButton(std::string name) : BookButton(std::move(name), BG, PRESSED) {}

}  // namespace game
