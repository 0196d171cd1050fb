#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game {

/// Speaks the umpire's strike-out and walk calls.
class UmpireVO : public engine::Component {
public:
    void Dispose();

    void OnCreate() override;

    /// The calls' handlers, which Dispose ends.
    engine::Subscriptions _voiceEvents;

private:
    ENGINE_DESCRIBED(UmpireVO);
};

/// Plays the sounds of pitches, hits, catches and throws.
class GameplaySound : public engine::Component {
public:
    void Dispose();

    void OnCreate() override;

private:
    /// The sounds' handlers, which Dispose ends.
    engine::Subscriptions _soundEvents;
    ENGINE_DESCRIBED(GameplaySound);
};

}  // namespace game
