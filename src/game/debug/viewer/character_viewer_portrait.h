#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Picture;
}  // namespace engine

namespace game {

/// The picture of the player that the character viewer has loaded.
class CharacterViewerPortrait : public engine::Component {
    ENGINE_DESCRIBED(CharacterViewerPortrait);

public:
    void UpdatePortrait(int id);

    void OnCreate() override;

private:
    engine::Ref<engine::Picture> texture;
};

}  // namespace game
