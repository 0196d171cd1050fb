/*
 * Moves the user's focus between fielders, hands bases to the men who must cover them, and sets
 * the defence up again at each play reset. Match events drive part of it; the rest is called from
 * outside as the play unfolds. A switch of focus makes the new man the match's best catcher and
 * gives the old one back the duty noted by UpdateFielderSnapShots, so without that earlier call
 * there is nothing to give back. Base cover rests on each fielder's AssignedBase and touched base:
 * the queries read both, and an assignment writes AssignedBase at once, so the next query already
 * counts that base as kept.
 */
#include "game/fielding/dispatch/fielder_dispatcher.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/behaviour/navigation.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/control/pitcher_controller.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {
// Reach around a base's ground position within which its keeper is left alone. At 0.2 from it he
// stays; at 0.5 CoverUncoveredBases announces the base for him again.
constexpr float kOnTheBagRadius = 0.3f;
/// Slower than this, in metres a second, the ball lies where it is.
constexpr float kBallAtRestSpeed = 0.05f;
}  // namespace

FielderDispatcher::FielderDispatcher(BallGameModel& match, std::shared_ptr<FielderCollection> fielders,
                                     std::vector<engine::Ref<engine::Node>> defaultFielderPositions)
    : _match(&match), _fielders(std::move(fielders)), _defaultFielderPositions(std::move(defaultFielderPositions)) {
    _matchEvents.Add(match.OnPlayReset, this, &FielderDispatcher::OnPlayReset);
    _matchEvents.Add(match.OnRestoreInProgressGame, this, &FielderDispatcher::OnRestoreInProgressGame);
    _matchEvents.Add(match.OnCatchFailed, this, &FielderDispatcher::OnCatchFailed);
    _matchEvents.Add(match.OnBatterSubstitution, this, &FielderDispatcher::OnBatterSubstitution);
    // A network observer keeps the four handlers above but not the ones that act on the play.
    // OnPlayReset asks the same question again, so a change of role takes effect at the next
    // reset.
    if (!match.IsNetworkObserver()) {
        RegisterDelegates();
    }
}

void FielderDispatcher::Init() {
    _fielders->ForEach([](Fielder& fielder) { fielder.Reset(); });
}

void FielderDispatcher::Dispose() {
    _matchEvents.Clear();
    _subscriptions.Clear();
    // Its handlers are passed over in a raise under way.
    Expire();
}

void FielderDispatcher::RegisterDelegates() {
    // OnPlayReset calls this for every play. Without the flag each reset would add the handlers
    // once more, and one event would then run them several times.
    if (std::exchange(_isRegistered, true)) {
        return;
    }
    _subscriptions.Add(Match().OnBallDead, this, &FielderDispatcher::OnBallDead);
    _subscriptions.Add(Match().OnRunDownStarted, this, &FielderDispatcher::OnRunDownStarted);
    _subscriptions.Add(Match().OnBetweenHalfInningStarted, this, &FielderDispatcher::OnBetweenHalfInningStarted);
}

void FielderDispatcher::UnregisterDelegates() {
    // The exchange stands first in the test so that the flag is false after any call, even when
    // there is no valid match left.
    if (!std::exchange(_isRegistered, false) || !BallGameModel::IsValid()) {
        return;
    }
    _subscriptions.Clear();
}

void FielderDispatcher::ResetControlScheme() {
    for (const Fielder* fielder : *_fielders) {
        fielder->FielderController()->ResetControlScheme();
        if (fielder->IsPitcher()) {
            fielder->PitcherController()->ResetControlScheme();
        }
    }
}

// Switching must be allowed again before the focus is cleared, because SetFocus ignores every
// request, a null one included, while switching is barred. A restored game comes through here with
// newHalfInning false, so it keeps its team and only has its men placed again.
void FielderDispatcher::OnPlayReset(bool newHalfInning, bool /*newBatter*/) {
    if (newHalfInning) {
        SetTeam();
    }
    _allowFielderSwitching = true;
    _switchedTo = nullptr;
    ClearFocusedFielder();
    _catchErrorCount = 0;
    PlaceFielders();
    if (Match().IsNetworkObserver()) {
        UnregisterDelegates();
    } else {
        RegisterDelegates();
    }
}

void FielderDispatcher::OnCatchFailed(Fielder* /*failedCatcher*/, bool isError, bool /*isStunned*/,
                                      bool /*ballTouched*/) {
    // Only catches judged as errors count. The first takes the count from 0 to 1, and as 1 <
    // kMaxErrorCount is false, CatchErrorAllowed then refuses another until the next play reset.
    if (isError) {
        ++_catchErrorCount;
    }
}

void FielderDispatcher::OnBallDead(eDeadBallType deadBallType) {
    for (Fielder* fielder : *_fielders) {
        // A foul idles everyone except the focused man under the user's control, whose movement
        // stays his own. With no focus, or with the focused man in AI mode, nobody is spared.
        // Other kinds of dead ball leave all the men as they are.
        const bool isSteered = fielder == _focusedFielder.Get() && !fielder->FielderController()->AiMode();
        if (deadBallType == eDeadBallType::Foul && !isSteered) {
            fielder->ForceIdle();
        }
    }
}

void FielderDispatcher::OnBetweenHalfInningStarted() {
    _fielders->ForEach([](Fielder& fielder) { fielder.NavMeshAgent()->SetSpeed(0.0f); });
}

void FielderDispatcher::SetFocus(Fielder* fielder) {
    if (fielder == _focusedFielder.Get() || !_allowFielderSwitching) {
        return;
    }
    // Read before the assignment below, since listeners are told whether somebody held the focus
    // before this change. A null fielder means that the focus was cleared.
    const bool hadFocus = _focusedFielder != nullptr;
    _focusedFielder = fielder;
    Match().DispatchFocusedFielderChanged(fielder, hadFocus);
}

void FielderDispatcher::SetFocussedFielder(Fielder* newFocusFielder) {
    // A man leaving the focus during a run-down goes back to his end of it. If he was not under
    // the computer, his movement is reset and he is made idle first, so what the user last asked
    // of him does not carry over into the cover.
    if (Fielder* previous = _focusedFielder; previous != nullptr && previous->IsCoveringRunDown()) {
        if (!previous->IsAIControlled()) {
            previous->FielderBT()->ResetMovement();
            previous->SetIdle();
        }
        previous->FielderRole()->ReturnToRunDownCover();
    }
    SetFocus(newFocusFielder);
}

// Tries three choices in turn: the man who can catch soonest, then the nearest to a resting ball,
// then the nearest free man to the planned catch. A ball at 0.04 metres a second takes the second
// choice, one at 0.06 the third. The last reads the focused man's catch position, so there must be
// one. Returns null if nobody passes the final filter.
Fielder* FielderDispatcher::FindNextFocus() const {
    Fielders others = _fielders->GetOtherFielders(_focusedFielder);
    if (Fielder* soonest = CatchSolver::FindBestCatcherFromTime(others)) {
        return soonest;
    }
    // A ball that has come to rest is the nearest man's, whatever else he was doing.
    if (engine::Length(Ball(Match()).Velocity()) <= kBallAtRestSpeed) {
        return GetClosestFielder(others, Ball(Match()).GetPosition(), true);
    }
    // Nobody can reach the ball: the nearest free man to where the focused one meant to take it, on the ground.
    std::erase_if(others, [](const Fielder* fielder) {
        const eRole role = fielder->FielderBT()->GetRole();
        return fielder->HasCatches() || (role != eRole::None && role != eRole::Support && role != eRole::MoveToBase);
    });
    return GetClosestFielder(others, _focusedFielder->GetBestCatchPosition(), true);
}

// Passes the focus and the job of fielding the ball to the next man. Say A is best catcher and the
// user switches to B: A was to field it, so he loses his role and chases on. B is now both best
// catcher and _switchedTo, so when the user moves on to C, B returns to his noted duty instead.
// That test has to come before the match and _switchedTo are updated at the end.
void FielderDispatcher::SwitchFocusedFielder() {
    Fielder* previous = _focusedFielder;
    Fielder* next =
        previous != nullptr && BallPath(Match()) != nullptr && !Ball(Match()).CatchData() ? FindNextFocus() : nullptr;
    if (next == nullptr) {
        return;
    }
    // The man who was to field the ball goes on after it under the computer, whatever duty the play gave him
    // at the hit: the ball may have come his way since, on an overthrow say, and nobody else is sent for it. A man
    // who was to field it only because the person switched to him goes back to his duty as the person moves on.
    const bool wasToFieldIt = previous == Match().BestCatcher().Get() && previous != _switchedTo.Get();
    // Both men hand over their movement values while the focus is still the old one; SetFocus
    // tells its listeners straight away.
    previous->SendMovementValuesToBehaviorTree();
    next->SendMovementValuesToMovementManager();
    SetFocus(next);
    // Nobody may have been set to take a throw that died short: the new man is given his chance at it.
    if (!next->HasCatches()) {
        next->RecalculateCatches();
    }
    // The snapshot goes first because it also restores the role. Clearing the role before it would
    // bring the old duty back and keep him from chasing the ball. A man whose noted role was
    // already None joins the chase too.
    RestoreSnapshot(*previous);
    if (wasToFieldIt) {
        previous->FielderBT()->SetRole(eRole::None);
    }
    if (previous->FielderBT()->GetRole() == eRole::None) {
        // His catches were worked out for where he stood and when he would set off; under the person he may have
        // done neither, so he goes after a rolling ball from where he is now, not to a spot that it has passed.
        if (Ball(Match()).CatchCount() == 0 && !previous->IsCatching() && !previous->HasBall()) {
            previous->RecalculateCatches();
        }
        previous->SetIsChasingBall(previous->FielderRole()->CatchBall());
    }

    BallGameModel& match = Match();
    // The catcher and his position are both stored before the event is raised, so a listener that
    // asks the match finds the two in agreement.
    match.SetBestCatcher(next);
    match.SetBestCatcherPosition(next->DefensivePosition());
    match.DispatchBestCatcherChanged();
    match.SetPlayLocation(next->DefensivePosition());
    _switchedTo = next;
}

void FielderDispatcher::UpdateFielderSnapShots() {
    // The duties noted here are fresh, so nobody counts any longer as fielding the ball merely
    // through a switch.
    _switchedTo = nullptr;
    for (const Fielder* fielder : *_fielders) {
        const FielderAction* action = fielder->CurrentAction();
        // The slot belongs to the defensive position, not to the man. Someone without an action
        // gets no target, only a role, and RestoreSnapshot then leaves his movement alone.
        snapshots.at(engine::ToInt(fielder->DefensivePosition())) =
            FielderSnapshotData{action != nullptr ? std::optional(OnGround(action->ActionTarget())) : std::nullopt,
                                fielder->FielderBT()->GetRole()};
    }
}

// Does nothing for a position that has never been noted. The target is set before Goto so that he
// sets off for the noted spot and not an earlier one.
void FielderDispatcher::RestoreSnapshot(Fielder& fielder) const {
    const std::optional<FielderSnapshotData>& snapshot = snapshots.at(engine::ToInt(fielder.DefensivePosition()));
    if (!snapshot) {
        return;
    }
    if (snapshot->MovePos) {
        fielder.FielderBT()->SetMovementToPosition(*snapshot->MovePos);
        fielder.Goto();
    }
    fielder.FielderBT()->SetRole(snapshot->Role);
}

FielderDispatcher::Fielders FielderDispatcher::GetAvailableFieldersForCover(eBaseType baseToCover,
                                                                            const Fielder* excludedFielder) const {
    // The pitcher and catcher are busy with the pitch until it is hit or caught, and may cover a
    // base only then or during a pick-off play.
    const bool isBatteryFree = Match().WasBallHit() || Match().WasPitchCaught() || Match().DuringPickOffPlay();
    // Applied to both the base he touches and the one he is assigned. For second base, a man
    // already assigned to second remains a candidate, while one standing on first does not, even
    // if he has no assignment.
    const auto isFree = [&](eBaseType duty) { return duty == eBaseType::ke_None || duty == baseToCover; };
    return _fielders->FindAll([&](const Fielder& fielder) {
        return &fielder != excludedFielder && isFree(fielder.CurrentTouchingBase()) && isFree(fielder.AssignedBase) &&
               !fielder.IsCoveringRunDown() && (isBatteryFree || (!fielder.IsPitcher() && !fielder.IsCatcher()));
    });
}

Fielder* FielderDispatcher::CoverBase(eBaseType uncoveredBase) {
    return CoverBase(GetAvailableFieldersForCover(uncoveredBase, nullptr), uncoveredBase);
}

// Sends the nearest candidate who is neither catching nor throwing. Returns null, changing
// nothing, when the base already has a keeper or no candidate is left.
Fielder* FielderDispatcher::CoverBase(const Fielders& fieldersList, eBaseType uncoveredBase) {
    Fielder* fielder =
        IsBaseCoveredOrAssignedCoverage(uncoveredBase)
            ? nullptr
            : GetClosestFielderToBase(Match(), RemoveCatchingAndThrowingFielderFromList(fieldersList), uncoveredBase);
    if (fielder != nullptr) {
        fielder->FielderBT()->SetRole(eRole::Cover);
        fielder->AssignedBase = uncoveredBase;
        Match().DispatchRunDownDefendBase(fielder->DefensivePosition(), uncoveredBase);
    }
    return fielder;
}

// Skips the check for an existing keeper, so the nearest man takes the base over and others
// assigned to it are released. Unlike CoverBase it leaves his role as it was. With no candidate
// the present assignment stands.
Fielder* FielderDispatcher::ForceCoverBase(const Fielders& fieldersList, eBaseType uncoveredBase) {
    Fielder* fielder =
        GetClosestFielderToBase(Match(), RemoveCatchingAndThrowingFielderFromList(fieldersList), uncoveredBase);
    if (fielder != nullptr) {
        fielder->AssignedBase = uncoveredBase;
        Match().DispatchRunDownDefendBase(fielder->DefensivePosition(), uncoveredBase);
        StopCoveringForOtherFielders(*fielder, uncoveredBase);
    }
    return fielder;
}

void FielderDispatcher::StopCoveringForOtherFielders(const Fielder& newlyAssignedFielder, eBaseType coveredBase) {
    for (Fielder* fielder : *_fielders) {
        // The new man already carries this base in AssignedBase, so without the first test he
        // would be released along with the others.
        if (fielder != &newlyAssignedFielder && fielder->AssignedBase == coveredBase) {
            fielder->AssignedBase = eBaseType::ke_None;
            fielder->ForceIdle();
        }
    }
}

void FielderDispatcher::CoverUncoveredBases() {
    if (!Match().FieldingMode()) {
        return;
    }
    for (const eBaseType base : kAllBases) {
        const Fielder* keeper = GetFielderCoveringOrAssignedBase(base);
        if (keeper == nullptr) {
            // The candidates are gathered afresh for each base, since a man just sent to one is no
            // longer free for the next. The best catcher is left out so that he stays on the ball.
            CoverBase(GetAvailableFieldersForCover(base, Match().BestCatcher()), base);
        } else if (ShouldFielderMoveBackToBase(*keeper, base)) {
            Match().DispatchRunDownDefendBase(keeper->DefensivePosition(), base);
        }
    }
}

bool FielderDispatcher::ShouldFielderMoveBackToBase(const Fielder& fielder, eBaseType baseType) {
    return !fielder.IsInCircle(BaseAt(fielder.Match(), baseType).GetXZPosition(), kOnTheBagRadius);
}

// Works on its own copy, so the caller's list keeps all its men.
FielderDispatcher::Fielders FielderDispatcher::RemoveCatchingAndThrowingFielderFromList(Fielders fieldersList) {
    std::erase_if(fieldersList,
                  [](const Fielder* fielder) { return fielder->IsCatching() || fielder->IsCurrentActionThrowBall(); });
    return fieldersList;
}

// Expects a real base: ke_None would match a man who simply has no assignment.
Fielder* FielderDispatcher::GetFielderCoveringOrAssignedBase(eBaseType baseChecked) const {
    return _fielders->Find([&](const Fielder& fielder) {
        return fielder.CurrentTouchingBase() == baseChecked || fielder.AssignedBase == baseChecked;
    });
}

Fielder* FielderDispatcher::GetFielderTouchingTheBase(eBaseType touchingBase) const {
    return _fielders->Find([&](const Fielder& fielder) { return fielder.CurrentTouchingBase() == touchingBase; });
}

bool FielderDispatcher::IsTouchingABase(const Fielder& fielder) {
    return std::ranges::any_of(kAllBases, [&](eBaseType base) { return fielder.IsTouchingLocation(LocationOf(base)); });
}

Fielder* FielderDispatcher::GetClosestFielderToBase(const BallGameModel& match, const Fielders& fieldersList,
                                                    eBaseType targetBase) {
    const engine::Vec2 base = BaseAt(match, targetBase).GetXZPosition();
    // The minimum of an empty range is undefined, hence the test first. Squared lengths order the
    // men just as true distances do: offsets (3, 4) and (6, 0) give 25 and 36, so the first man
    // wins. On a tie the earlier in the list is taken.
    return fieldersList.empty() ? nullptr : std::ranges::min(fieldersList, {}, [&](const Fielder* fielder) {
        return engine::SqrLength(fielder->GetXZPosition() - base);
    });
}

// The two measures can disagree only when the men stand at different heights. For a point 2 up, a
// man at height 0 and 3 away scores 9 on the ground and 13 in full; one at height 1 and 3.2 away
// scores 10.24 and 11.24, so the choice flips. Returns null for an empty list.
Fielder* FielderDispatcher::GetClosestFielder(const Fielders& fieldersList, engine::Vec3 position, bool onGround) {
    return fieldersList.empty() ? nullptr : std::ranges::min(fieldersList, {}, [&](const Fielder* fielder) {
        return onGround ? engine::SqrLength(fielder->GetXZPosition() - Ground(position))
                        : engine::SqrLength(fielder->GetPosition() - position);
    });
}

Fielder* FielderDispatcher::GetClosestFielderToABaseForThrow(const Fielder& throwingFielder,
                                                             eBaseType baseThrownTo) const {
    // Only the nearest man other than the thrower is tested against the radius: if he is outside
    // it, everybody else is too, and the result is null.
    Fielder* closest = GetClosestFielderToBase(Match(), _fielders->GetOtherFielders(&throwingFielder), baseThrownTo);
    return closest != nullptr && closest->IsInCircle(BaseAt(Match(), baseThrownTo).GetXZPosition(),
                                                     Tuning(Match()).LeadingThrowDistanceFromBaseMaxRadius())
               ? closest
               : nullptr;
}

bool FielderDispatcher::AnyBaseOccupied() const {
    return ActiveRunners(Match()).Exists([](const Baserunner* runner) {
        // A runner who started from home plate does not count as occupying a base, and one without
        // a start base is passed over before its type is asked for.
        return runner->StartBase() && runner->StartBaseType() != eBaseType::ke_HomePlate;
    });
}

}  // namespace game
