#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Fielder;
struct ThrowCatchTagData;

/// A throw that has been decided, from then until the ball leaves the hand.
struct ThrowData {
    engine::Vec2 ThrowTarget{0.0f};
    eThrowLocation ThrowLocation = eThrowLocation::ke_None;
    eThrowType ThrowType = eThrowType::None;
    eThrowDistance ThrowDistanceType = eThrowDistance::Underhand;
    Vozazezi::eThrowTargetType ThrowTargetType = Vozazezi::eThrowTargetType::None;
    engine::Ref<Fielder> Receiver;
    /// Thrown ahead of a receiver who is still running.
    bool IsLeadingThrow = false;
    bool OutcomeIsClose = false;
    bool ForcedOut = false;
    /// Seconds from the start of the throw.
    float LeadingThrowCatchTime = 0.0f;
    const ThrowCatchTagData* CatchAnimData = nullptr;
    const ThrowCatchTagData* ThrowAnimData = nullptr;
};

}  // namespace game
