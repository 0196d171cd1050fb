#pragma once

#include "engine/scene/component.h"

namespace game {

/// Speaks the umpire's strike-out and walk calls.
class UmpireVO : public engine::Component {
public:
    void Dispose();

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(UmpireVO);
};

/// Plays the sounds of pitches, hits, catches and throws.
class GameplaySound : public engine::Component {
public:
    void Dispose();

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(GameplaySound);
};

}  // namespace game
