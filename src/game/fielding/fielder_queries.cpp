/*
 * Answers what a fielder is doing, where he stands and how hard he throws, and keeps his part in
 * run-downs. Most answers are worked out at the moment of asking from the behaviour trees, the
 * match and its tuning, so they can change between two calls in the same play. A run-down has an
 * order: the runner is stored through SetNewRundownInformation, StartRundown sends the fielder
 * after him, and CancelRundown clears both.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/animation/animator_state_info.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/find_out_opportunities.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/infield_fly_detector.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/running/types/base_types.h"

namespace game {

// What a fielder is doing, where he is, how he throws, and his part in run-downs.
bool Fielder::IsPitching() const {
    // A fielder without a pitcher tree is never pitching, so callers need not check his position
    // first.
    return _pitcherBT && _pitcherBT->CurrentBranch() == eBTBranchType::Pitch;
}

bool Fielder::IsPickoff() const {
    return _pitcherBT && _pitcherBT->CurrentBranch() == eBTBranchType::Pickoff;
}

// Looks at whichever tree is current, so a catch counts under the pitcher's tree too; throwing and
// tagging are read from the fielder tree alone.
bool Fielder::IsCatching() const {
    return CurrentBT() != nullptr && CurrentBT()->CurrentBranch() == eBTBranchType::Catch;
}

bool Fielder::IsThrowing() const {
    // The branch by itself is not enough: until the throw data exists he does not count as
    // throwing.
    return _fielderBT && _fielderBT->CurrentBranch() == eBTBranchType::Throw && _fielderBT->GetThrowData();
}

bool Fielder::IsTagging() const {
    return _fielderBT && _fielderBT->CurrentBranch() == eBTBranchType::Tag;
}

// While the pitcher tree is current, a finished pitch is what counts; once it is not, the fielder
// tree decides, even for a pitcher. With neither tree the answer is false, which also makes
// CanMove false.
bool Fielder::IsThrowingComplete() const {
    if (_pitcherBT && CurrentBT() == _pitcherBT.Get()) {
        return _pitcherBT->IsPitchComplete();
    }
    return _fielderBT && _fielderBT->IsThrowComplete();
}

bool Fielder::IsCurrentActionThrowBall() const {
    return CurrentAction() != nullptr && CurrentAction()->ActionType() == eActionType::ThrowBall;
}

bool Fielder::IsCutoff() const {
    return _fielderBT->GetRole() == eRole::Cutoff;
}

// Possession is read from the ball's owner, not from a flag on the fielder, so two fielders cannot
// both have it. The answer is false while there is no match or no ball.
bool Fielder::HasBall() const {
    return _match && _match->Vozazezi() && _match->Vozazezi()->Owner().Get() == this;
}

bool Fielder::IsInFlyballMotion() const {
    const engine::AnimatorStateNames names = AnimatorBridge()->GetAnimatorStateNames(0);
    // A nonzero next hash means a transition is under way, and then the state being entered
    // counts. He is thus in the motion from the start of the blend in, and out of it from the
    // start of the blend out.
    return (names.nextFullPathHash != 0 ? names.nextTagHash : names.currentTagHash) == DefAnimHelper::FlyBallMotionHash;
}

bool Fielder::isForceCatching() const {
    return AnimatorBridge()->GetBool(DefAnimHelper::IsForceOpHash);
}

// A catcher getting up may move although no run animation is playing yet; the remaining conditions
// apply to him as well.
bool Fielder::CanMove() const {
    return !IsPitching() && (IsRunAnimPlaying() || IsAnimPlaying(DefAnimHelper::CatcherGetUpHash)) &&
           IsThrowingComplete() && _fielderBT->IsReadyToMove();
}

// An observer never reports ready. In multiplayer with fielding mode on, the other side does not
// wait for a throw; otherwise a pitcher waits for his pitch and the others for their throw.
bool Fielder::IsReadyToEndPlay() const {
    if (IsNetworkObserver()) {
        return false;
    }
    if (IsMultiplayer() && Match().FieldingMode()) {
        return true;
    }
    return IsPitcher() ? !IsPitching() : !IsThrowing();
}

// User control is the exception: it needs a controller with a human user, this fielder in focus,
// and neither AI mode, forced AI nor assisted fielding. One failed condition is enough for AI.
bool Fielder::IsAIControlled() const {
    const game::FielderController* controller = _fielderController.get();
    return controller == nullptr || controller->UserIsAI() || controller->AiMode() || !controller->FielderIsFocused() ||
           controller->ForceAIControll() || controller->AssistedFielding();
}

bool Fielder::IsFocused() const {
    return Match().FielderDispatcher() && Match().FielderDispatcher()->FocusedFielder().Get() == this;
}

bool Fielder::HasDefensePositionPenalty() const {
    return PlayerData() && PlayerData()->PositionHistoryData() &&
           PlayerData()->PositionHistoryData()->IsOutOfPosition(_defensivePosition);
}

// Also false without player data, so a false result alone does not prove that he throws
// left-handed.
bool Fielder::ThrowsRightHanded() const {
    return PlayerData() && PlayerData()->ThrowSide() == eHandedness::Right;
}

bool Fielder::IsTouchingLocation(eThrowLocation locationType) const {
    // The test for a base comes first, so that locations which are not bases are never converted
    // to one.
    return ThrowLocationExtension::IsBase(locationType) &&
           IsInCircle(BaseAt(Match(), ThrowLocationExtension::GetBase(locationType)).GetXZPosition(),
                      Tuning(Match()).TouchBaseRadius());
}

// Tests a position given by the caller, while the exit test uses where the fielder stands now.
// With an exit radius larger than the enter radius, a man on the border does not flip between
// covering and leaving.
bool Fielder::IsInCoverEnterRadius(engine::Vec2 pos, eBaseType baseType) const {
    return IsInCircle(pos, BaseAt(Match(), baseType).GetXZPosition(), Tuning(Match()).CoverEnterRadius());
}

bool Fielder::IsInCoverExitRadius(eBaseType baseType) const {
    return IsInCircle(BaseAt(Match(), baseType).GetXZPosition(), Tuning(Match()).CoverExitRadius());
}

// Compares squares to avoid a root, and the edge counts as inside: an offset of (3, 4) with radius
// 5 gives 25 <= 25, which is true.
bool Fielder::IsInCircle(engine::Vec2 pos, engine::Vec2 center, float radius) {
    return engine::SqrLength(pos - center) <= radius * radius;
}

// Fair ground is the quarter where x and z are both zero or more, with the foul lines along the
// two axes. A man at (0, 30) is fair, one at (-1, 30) is foul.
bool Fielder::IsInFoulTerritory() const {
    return GetPosition().x < 0.0f || GetPosition().z < 0.0f;
}

// A full circle around the origin, so foul ground within the radius counts as infield here.
bool Fielder::IsCurrentlyInInfield() const {
    return IsInCircle(engine::Vec2(0.0f), Match().InfieldFlyRuleConstants()->InfieldRadius());
}

// Pulls a catch point that lies beyond the fence back to the fence. Paths that do not end outside,
// or have no fence event, leave the point unchanged.
engine::Vec3 Fielder::CheckOutsideTrajPosition(engine::Vec3 bestCatchPos) const {
    const VozazeziTrajectory* path = BallPath(Match());
    const FenceEvent* fence = path != nullptr && path->TerminateOutside() ? path->FirstFenceEvent() : nullptr;
    if (fence == nullptr ||
        engine::Dot(Flat(bestCatchPos - path->GetStartPosition()), Flat(bestCatchPos - fence->BallPosition)) <= 0.0f) {
        return bestCatchPos;
    }
    // Shifted along the fence normal by the capsule radius, so that his body and not just his
    // centre has room at the fence. The height is dropped.
    return Flat(path->GetPosition(fence->Time) + fence->Normal * CatchSolver::kCapsuleRadius);
}

void Fielder::SetCurrentTouchingBase(eBaseType base) {
    framework::Log::ReleaseLog("new CurrentTouchingBase is {0}, for fielder {1}", base, ToString());
    _lastTouchingBase = eBaseType::ke_None;
    // Reaching the assigned base fulfils the assignment; an assignment to a different base stays
    // in force.
    if (AssignedBase == base) {
        AssignedBase = eBaseType::ke_None;
    }
    _currentTouchingBase = base;
}

void Fielder::SetSupportPosition(engine::Vec3 newPos) {
    // Without a current action the new position is dropped, not kept for a later one.
    if (FielderAction* action = CurrentAction()) {
        action->SetActionTarget(Ground(newPos));
    }
}

// Only records the request. GetCurrentThrowSpeed reads the stored location for pick-offs, so it
// has to be set before that speed is asked for.
void Fielder::RequestThrow(eThrowLocation location, eThrowType type) {
    _throwLocation = location;
    _throwType = type;
}

// The factors multiply: a base speed of 30 with factors 1.1 and 0.9 gives 29.7. FastThrowSpeed
// applies its boost on top of this.
float Fielder::ThrowSpeed() const {
    return _throwSpeed * Tuning(Match()).GlobalThrowSpeedFactor() *
           Match().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiThrowingSpeedFactor);
}

float Fielder::FastThrowSpeed() const {
    return ThrowSpeed() * Tuning(Match()).FastThrowSpeedBoostFactor();
}

float Fielder::GetCurrentThrowSpeed(eThrowType throwType) const {
    switch (throwType) {
        case eThrowType::OutAttempt:
            return ThrowSpeed();
        case eThrowType::FastOutAttempt:
        case eThrowType::RunDownAttempt:
            return FastThrowSpeed();
        case eThrowType::PickOff:
            if (_throwLocation != eThrowLocation::ke_PitchOut) {
                return ThrowSpeed();
            }
            // A pitch-out is thrown as a pitch, so its speed comes from the player's pitching
            // attributes and skips the throw factors above.
            return PlayerDataManager::Instance()
                ->GetPlayerPitchingAttributes(PlayerData()->Id())
                ->GetPitchAverageSpeed(PitchSpeedType::Fast);
        default:
            // Other throw types give zero, so a caller must not divide by the result without
            // checking it.
            return 0.0f;
    }
}

float Fielder::GetAttributeContextThrowSpeed() const {
    const AttributeEditorContext& context = *Match().AttributeContext();
    if (!context.FielderThrowPowerOverride()) {
        return ThrowSpeed();
    }
    if (context.FielderThrowPowerUseAttribute()) {
        return context.ConvertFromThrowPowerAttribute(static_cast<float>(context.FielderThrowPowerAttribute()));
    }
    // Tested before the outfielder and infielder split, because the cutoff role is separate from
    // the position and has its own value.
    if (IsCutoff()) {
        return context.CutoffFielderThrowPowerValue();
    }
    return IsOutfielder() ? context.OutFielderThrowPowerValue() : context.InfielderThrowPowerValue();
}

// Checked from the longest limit down, which relies on the limits rising from underhand to medium.
// A distance exactly on a limit takes the shorter type: with a medium limit of 40, 40 is medium
// and 40.1 is long.
eThrowDistance Fielder::GetDistanceAnimType(float distance) const {
    if (distance > Tuning(Match()).MaxMediumThrowDistance()) {
        return eThrowDistance::Long;
    }
    if (distance > Tuning(Match()).MaxShortThrowDistance()) {
        return eThrowDistance::Medium;
    }
    return distance > Tuning(Match()).MaxUnderhandThrowDistance() ? eThrowDistance::Short : eThrowDistance::Underhand;
}

float Fielder::GetThrowDistance(engine::Vec2 throwPosition, engine::Vec2 throwLocation,
                                eThrowDistance& distanceType) const {
    // The receiver's catch radius is taken off, since the ball need only come within his reach. A
    // gap of 30 with a radius of 1 leaves 29, and a release distance of 2 brings the result to 27.
    const float distance = engine::Distance(throwPosition, throwLocation) -
                           CatchTypeExt::GetSubdivisionRadius(Tuning(Match()), eCatchType::General, 0);
    if (AtMost(distance, Tuning(Match()).GetThrowReleaseDistance(eThrowDistance::Underhand))) {
        distanceType = eThrowDistance::Underhand;
        // Infinity marks a throw shorter than the underhand release distance, so this result must
        // not be used as a real length.
        return engine::kInfinity;
    }
    distanceType = GetDistanceAnimType(distance);
    return distance - Tuning(Match()).GetThrowReleaseDistance(distanceType);
}

// Applies only to a fielder under AI control whose runner has been stored beforehand; otherwise
// nothing changes.
void Fielder::StartRundown() {
    if (!IsAIControlled() || !runDownCoverInfo || !runDownCoverInfo->RunDownTarget) {
        return;
    }
    _fielderBT->SetMovementToObject(runDownCoverInfo->RunDownTarget->GetNode());
    _fielderBT->SetTargetMovingSpeed(GetFieldingSpeed());
    // Each chase begins with throwing barred and without a base to cover, so that an earlier
    // assignment does not compete with the pursuit.
    _canThrowDuringRundown = false;
    AssignedBase = eBaseType::ke_None;
}

// Once the info is cleared, StartRundown does nothing until a new runner has been stored.
void Fielder::CancelRundown() {
    runDownCoverInfo.reset();
    _fielderBT->ResetMovement();
}

bool Fielder::IsNewRundownForward(const std::optional<RunDownCoverInfo>& oldRundownInfo, eBaseType firstBase,
                                  eBaseType nextBase) {
    if (!oldRundownInfo || !oldRundownInfo->RunDownTarget || !oldRundownInfo->RunDownTarget->runDownCoverInfo) {
        return true;
    }
    const Baserunner::RunDownCoverInfo& old = *oldRundownInfo->RunDownTarget->runDownCoverInfo;
    // Compares the higher base of each pair. If the runner is now between 1 and 2, a new pair of 2
    // and 3 is refused (3 > 2), while 0 and 1 is accepted. The old pair is read from the runner
    // himself, so it reflects his present run-down.
    return std::max(firstBase, nextBase) <= std::max(old.StartBase, old.NextBase);
}

bool Fielder::SetNewRundownInformation(eBaseType firstBase, eBaseType nextBase, Baserunner& runner) {
    if (!IsNewRundownForward(runDownCoverInfo, firstBase, nextBase)) {
        return false;
    }
    runDownCoverInfo = RunDownCoverInfo{.RunDownTarget = &runner};
    return true;
}

void Fielder::StartRunDownCover(eBaseType coveringBase, eBaseType nextBase, Baserunner& runner,
                                engine::Vec3 coverPosition) {
    // The role is told to cover only if the new run-down was accepted; a refused one leaves both
    // the stored runner and the present duty as they are.
    if (SetNewRundownInformation(coveringBase, nextBase, runner)) {
        _fielderRole->StartRunDownCover(coverPosition, BaseTypeExtenstion::GetDefensivePosition(coveringBase));
    }
}

// Makes one entry for each active runner heading for a base and computes it at once. Entries whose
// out type is None stay in the list, so users have to filter them.
OutOpportunities Fielder::CreateOutOpportunities() {
    OutOpportunities outs;
    for (Baserunner* runner : ActiveRunners(Match())) {
        if (!FindOutOpportunities::IsHeadingForBase(*runner)) {
            continue;
        }
        outs.push_back(std::make_shared<OutOpportunity>(*runner, *this));
        outs.back()->ComputeOutNow();
    }
    return outs;
}

void Fielder::CheckWasFieldersChoice(BallGameModel& match, const OutOpportunities& outOpportunities,
                                     eBaseType baseType) {
    const auto isOutAtFirst = [](const auto& out) {
        // The type is checked first, so the target base is read only for entries that offer an
        // out.
        return out->OutType() != OutOpportunity::eOutType::None &&
               out->TargetBase()->BaseType() == eBaseType::ke_FirstBase;
    };
    // If an out was to be had at first but the ball goes to second, the flag is set. A play at
    // first leaves it alone, and this method never clears it.
    if (baseType != eBaseType::ke_FirstBase && std::ranges::any_of(outOpportunities, isOutAtFirst)) {
        match.SetWasFieldersChoice(true);
    }
}

}  // namespace game
