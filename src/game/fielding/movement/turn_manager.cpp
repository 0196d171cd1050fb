/*
 * Picks a half turn from a table by angle and speed, starts its clip and tracks it until it ends.
 * UpdateTurns is the entry point and must be called repeatedly, because it learns of the clip's
 * beginning and end only by polling the animator's tag. Two flags hold the state between calls: a
 * turn has been requested, and its clip is running.
 */
#include "game/fielding/movement/turn_manager.h"

#include <cmath>

#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/movement/zarvo_agent.h"

namespace game {
namespace {

constexpr float kHalfTurnDegrees = 180.0f;

// The rows mirror each other for left and right; angles between -140 and 140 match none. Run and
// Stand meet at speed 0.1, where Run wins because the search takes the first match.
constexpr TurnManager::TurnAnimData kTurnAnims[] = {
    {"Turn180_Run", 140.0f, 180.0f, kHalfTurnDegrees, 0.1f, 100.0f, false},
    {"Turn180_Stand", 140.0f, 180.0f, kHalfTurnDegrees, 0.0f, 0.1f, false},
    {"Turn180_Run", -180.0f, -140.0f, kHalfTurnDegrees, 0.1f, 100.0f, false},
    {"Turn180_Stand", -180.0f, -140.0f, kHalfTurnDegrees, 0.0f, 0.1f, false},
};

}  // namespace

bool TurnManager::HardTurnNeeded(float turnAngle) {
    // An angle of 180 is below the threshold of 999 and gives false, so TryToStartTurn does not
    // search the table.
    return !(std::abs(turnAngle) < SkipTurnCheckAngleThreshold);
}

// The result points into the static table: it stays valid and must not be freed.
const TurnManager::TurnAnimData* TurnManager::FindTurn(float angleInDegrees, float normalizedSpeed) {
    for (const TurnAnimData& turn : kTurnAnims) {
        if (angleInDegrees >= turn.MinTurnAngle && angleInDegrees <= turn.MaxTurnAngle &&
            normalizedSpeed >= turn.MinIncomingSpeed && normalizedSpeed <= turn.MaxIncomingSpeed) {
            return &turn;
        }
    }
    return nullptr;
}

bool TurnManager::UpdateTurns(ZarvoAgent& agent, float turnAngle, float /*deltaTime*/) {
    // Must precede TryToStartTurn, which works on the stored agent.
    _agent = &agent;
    if (OverrideDisableTurns) {
        return false;
    }
    if (!_turnTriggered) {
        // The request counts as a turn at once, so true is returned even before the clip shows up.
        // Later calls change nothing until the tag appears, which switches root motion on; when it
        // disappears, both flags fall and root motion goes off.
        TryToStartTurn(turnAngle);
    } else if (agent.IsAnimPlaying(DefAnimHelper::HardTurnTagHash) != _turnPlaying) {
        // The clip has either begun or ended.
        _turnPlaying = !_turnPlaying;
        _turnTriggered = _turnPlaying;
        agent.AnimatorBridge()->SetApplyRootMotion(_turnPlaying);
    }
    return _turnTriggered;
}

void TurnManager::TryToStartTurn(float turnAngle) {
    const TurnAnimData* turn = HardTurnNeeded(turnAngle) ? FindTurn(turnAngle, _agent->MovingSpeed()) : nullptr;
    if (turn == nullptr) {
        return;
    }
    _turnTriggered = true;
    _agent->PlayAnim(DefAnimHelper::AnimType::HardTurn);
    // For a half turn the side does not matter, so -170 is sent as 170.
    _agent->AnimatorBridge()->SetFloat(DefAnimHelper::TurnAngleHash,
                                       turn->ActualTurnAngle == kHalfTurnDegrees ? std::abs(turnAngle) : turnAngle);
}

// Lifts the override as well, so a caller who wants turns to stay disabled must set it again
// afterwards.
void TurnManager::Reset() {
    _turnTriggered = false;
    _turnPlaying = false;
    OverrideDisableTurns = false;
}

}  // namespace game
