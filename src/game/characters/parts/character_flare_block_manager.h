#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// On a figure: switches the colliders with which he hides the lights' flares.
class CharacterFlareBlockManager : public engine::Component {
public:
    void EnableColliders(bool enable);

private:
    ENGINE_DESCRIBED(CharacterFlareBlockManager);

    std::vector<engine::Ref<engine::Collider>> colliders;
};

}  // namespace game
