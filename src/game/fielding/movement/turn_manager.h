#pragma once

#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace game {

class ZarvoAgent;

/// Decides whether a sharp change of direction is played as a half turn by root motion, and follows that turn. As its
/// threshold lies beyond any angle, none starts.
class TurnManager {
public:
    /// Angles are signed degrees; speeds are those of the agent.
    struct TurnAnimData {
        std::string_view Name;
        float MinTurnAngle;
        float MaxTurnAngle;
        float ActualTurnAngle;
        float MinIncomingSpeed;
        float MaxIncomingSpeed;
        bool CanBeCanceled;
    };

    static constexpr float SkipTurnCheckAngleThreshold = 999.0f;

    static bool HardTurnNeeded(float turnAngle);
    /// Null when no turn fits.
    static const TurnAnimData* FindTurn(float angleInDegrees, float normalizedSpeed);

    /// True while a turn owns the agent.
    bool UpdateTurns(ZarvoAgent& agent, float turnAngle, float deltaTime);
    void Reset();
    float GetTimeToTurn(engine::Vec2 /*direction*/) const { return 0.0f; }

    bool OverrideDisableTurns = false;

private:
    void TryToStartTurn(float turnAngle);

    engine::Ref<ZarvoAgent> _agent;
    bool _turnTriggered = false;
    bool _turnPlaying = false;
};

}  // namespace game
