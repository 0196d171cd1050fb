/*
 * Turns catches and base touches into fly outs, force outs and safe calls, and staffs both ends of
 * a run-down. A catch passes through ThrowIsPossible to DetectOutsOnBallCaught, which settles the
 * fly out first and then hands the base under the ball's owner to ProcessForcedOut; a man who
 * reaches a base with the ball comes to ProcessForcedOut directly. For a run-down, each end is
 * staffed on its own, and the result is kept in the two covering slots of its Base, which are
 * cleared before they are filled again.
 */
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

// Fly outs, force outs and run-downs.
namespace {
/// Who may man the end of a run-down at `end`.
std::vector<eDefensePosition> RunDownCrew(eBaseType end, eBaseType otherEnd) {
    using enum eDefensePosition;
    // A run-down needs two bases whose enum values differ by exactly one. Any other pair gives an
    // empty crew, and AssignRundownPositions then leaves that end with its slots cleared.
    if (std::abs(engine::ToInt(end) - engine::ToInt(otherEnd)) != 1) {
        return {};
    }
    switch (end) {
        case eBaseType::ke_FirstBase:
            return {ke_FirstBase, ke_Pitcher, ke_RightField};
        case eBaseType::ke_SecondBase:
            return {ke_Shortstop, ke_CenterField, ke_SecondBase};
        case eBaseType::ke_ThirdBase:
            // The choice keeps one man from being listed at both ends. Between second and third
            // the shortstop belongs to second, so the pitcher takes third; between third and home
            // the pitcher belongs to home, so the shortstop takes third.
            return {otherEnd == eBaseType::ke_SecondBase ? ke_Pitcher : ke_Shortstop, ke_LeftField, ke_ThirdBase};
        case eBaseType::ke_HomePlate:
            return {ke_Pitcher, ke_Catcher, ke_FirstBase};
        default:
            return {};
    }
}
}  // namespace

void FielderDispatcher::OnBallCaught(Fielder* fielder) {
    if (Presentation::IsFieldingShot()) {
        SetFocus(fielder);
    }
    Presentation::TellTutorialBallGot(*fielder);
    if (ThrowIsPossible()) {
        DetectOutsOnBallCaught();
    }
}

void FielderDispatcher::OnFielderTouchedCoveredBase(Fielder& fielder) {
    if (fielder.HasBall() && !Match().IsBallDead() && !Match().IsHalfInningOver()) {
        ProcessForcedOut(fielder.CurrentTouchingBase());
    }
}

// False whenever nobody owns the ball, and DetectOutsOnBallCaught relies on that when it uses the
// owner unchecked. An owner with a pick-off throw pending does not count either, and a steal
// counts only once the pitch has been caught.
bool FielderDispatcher::ThrowIsPossible() const {
    const BallGameModel& match = Match();
    const Fielder* owner = Ball(Match()).Owner();
    if (owner == nullptr ||
        (owner->ThrowLocation() != eThrowLocation::ke_None && owner->ThrowType() == eThrowType::PickOff)) {
        return false;
    }
    return match.WasBallHit() || match.DuringPickOffPlay() || (match.StealAttemptOngoing() && match.WasPitchCaught());
}

void FielderDispatcher::DetectOutsOnBallCaught() {
    BallGameModel& match = Match();
    if (!match.FieldingMode() || match.IsBallDead()) {
        return;
    }
    const eBaseType base = Ball(Match()).Owner()->CurrentTouchingBase();
    // The last active runner is taken as the batter. Once the infield fly has been called, the
    // catch itself records no out here.
    if (Baserunner* batter = ActiveRunners(Match()).Last();
        batter != nullptr && match.IsFlyOutPossible() && !match.InfieldFlyCalled()) {
        match.RecordOut(batter, eOutType::FlyOut);
    }
    // The fly out just recorded may have ended the half-inning, so that is asked again before a
    // second out is tried.
    if (base != eBaseType::ke_None && !match.IsHalfInningOver()) {
        ProcessForcedOut(base);
    }
}

// Goes through the runners in order until it meets one forced to this base. Those it passes who
// already stand safely on the base, and are not veering, are confirmed safe.
void FielderDispatcher::ProcessForcedOut(eBaseType baseType) {
    BallGameModel& match = Match();
    for (Baserunner* runner : ActiveRunners(Match())) {
        if (runner->ForcedBaseType() != baseType) {
            if (runner->CurrentBaseType() == baseType && runner->IsSafeAtCurrentBase() && !runner->IsVeering()) {
                match.SafeRunner(runner, baseType);
            }
        } else if (runner->AwardedBaseType() != baseType) {
            // A runner who was awarded the base cannot be forced out there, so he never gets this
            // far. One call attempts at most one force out, and the loop is left straight after
            // the handlers have run.
            runner->OnOutAttempted.Raise(LocationOf(baseType), eOutType::ForceOut, nullptr);
            break;
        }
    }
    // The flag is cleared with the call, so a run scored on a close play is announced once and not
    // at the next touch of home plate.
    if (baseType == eBaseType::ke_HomePlate && match.ClosePlayRunHasScored()) {
        match.SafeRunner(nullptr, baseType);
        match.SetClosePlayRunHasScored(false);
    }
}

void FielderDispatcher::OnRunDownStarted(eBaseType firstBase, eBaseType nextBase, Baserunner* runner) {
    AssignRundownPositions(firstBase, nextBase, *runner);
    AssignRundownPositions(nextBase, firstBase, *runner);
}

// The order of RunDownCrew is kept, because AssignRundownPositions gives the far spot to whoever
// is left at the front.
FielderDispatcher::Fielders FielderDispatcher::GetAvailableFieldersForRunDownCover(eBaseType startBase,
                                                                                   eBaseType nextBase) const {
    Fielders crew;
    for (const eDefensePosition position : RunDownCrew(startBase, nextBase)) {
        if (Fielder* fielder = _fielders->Get(position); !fielder->IsChasingInRundown()) {
            crew.push_back(fielder);
        }
    }
    return crew;
}

void FielderDispatcher::GetRunDownCoverLocations(eBaseType firstBase, eBaseType nextBase, engine::Vec3& pos1,
                                                 engine::Vec3& pos2) const {
    const engine::Vec3 base = Flat(BaseAt(Match(), firstBase).GetPosition());
    // Points from the other base through this one, so both spots lie behind the base on the line
    // of the run-down. With this base at (0, 0, 0), the other at (0, 0, 20) and a distance of 3,
    // the spot is (0, 0, -3).
    const engine::Vec3 backwards = engine::Normalized(base - Flat(BaseAt(Match(), nextBase).GetPosition()));
    pos1 = base + backwards * Match().GetCoverDistance(engine::ToInt(eCoverType::Closest));
    pos2 = base + backwards * Match().GetCoverDistance(engine::ToInt(eCoverType::Furtest));
}

// Hands out the jobs in order of urgency: chaser, base keeper, near backer, far backer. Each man
// is struck from the crew once he has a job, so nobody gets two. Of three free men without the
// ball, all may be used up; if one of them holds it, he chases and nobody is left for the far
// spot.
void FielderDispatcher::AssignRundownPositions(eBaseType firstBase, eBaseType nextBase, Baserunner& runner) {
    Base& base = BaseAt(Match(), firstBase);
    base.SetFirstCoveringFielder(nullptr);
    base.SetSecondCoveringFielder(nullptr);
    Fielders crew = GetAvailableFieldersForRunDownCover(firstBase, nextBase);
    if (crew.empty()) {
        return;
    }
    for (Fielder* fielder : crew) {
        fielder->SetNewRundownInformation(firstBase, nextBase, runner);
    }
    // The erase has to come first: it takes the owner out of the crew even if he is already
    // tagging, and a null owner matches nobody, so the second test is not reached with null.
    if (Fielder* owner = Ball(Match()).Owner(); std::erase(crew, owner) > 0 && !owner->IsTagging()) {
        owner->FielderRole()->StartRundownTagRunner(firstBase, nextBase, runner);
    }

    Fielder* keeper = base.DefendingFielder();
    // The present defender stays only if he is really touching the base and not chasing; otherwise
    // somebody from the crew is sent there.
    if (keeper == nullptr || keeper->IsChasingInRundown() || !keeper->IsTouchingLocation(LocationOf(firstBase))) {
        keeper = ForceCoverBase(crew, firstBase);
    }
    std::erase(crew, keeper);

    engine::Vec3 nearSpot = engine::kZero;
    engine::Vec3 farSpot = engine::kZero;
    GetRunDownCoverLocations(firstBase, nextBase, nearSpot, farSpot);
    if (Fielder* backer = base.FirstCoveringFielder() ? nullptr : GetClosestFielder(crew, nearSpot)) {
        base.SetFirstCoveringFielder(backer);
        backer->StartRunDownCover(firstBase, nextBase, runner, nearSpot);
    }
    std::erase(crew, base.FirstCoveringFielder().Get());
    if (!crew.empty() && !base.SecondCoveringFielder()) {
        base.SetSecondCoveringFielder(crew.front());
        crew.front()->StartRunDownCover(firstBase, nextBase, runner, farSpot);
    }
}

// One end is enough: the man nearest to either base must have the ball or be about to take it.
bool FielderDispatcher::AreFieldersReadyForRunDown(eBaseType startBase, eBaseType nextBase) const {
    const Fielders all = _fielders->ToList();
    return IsFielderHoldingTheBallOrCatching(GetClosestFielderToBase(Match(), all, startBase)) ||
           IsFielderHoldingTheBallOrCatching(GetClosestFielderToBase(Match(), all, nextBase));
}

bool FielderDispatcher::IsFielderHoldingTheBallOrCatching(const Fielder* fielder) {
    // A fake throw does not let go of the ball, so only a real one rules the man out.
    if (fielder == nullptr ||
        (fielder->IsThrowing() && fielder->FielderBT()->GetThrowData()->ThrowType != eThrowType::FakeThrow)) {
        return false;
    }
    const auto decision = fielder->FielderBT()->GetCatchData();
    return fielder->HasBall() || (fielder->IsCatching() && decision && !decision->MissCatch);
}

void FielderDispatcher::PossibleRundownBreakout(const Baserunner& runner) {
    Fielder* owner = Ball(Match()).Owner();
    const Baserunner* trapped =
        owner != nullptr && owner->runDownCoverInfo ? owner->runDownCoverInfo->RunDownTarget.Get() : nullptr;
    // Only another runner, bound for a later base than the trapped one, can draw a throw out of
    // the run-down.
    if (trapped == nullptr || trapped == &runner || !trapped->NextBase() ||
        runner.NextBaseType() <= trapped->NextBaseType()) {
        return;
    }
    // The throw is allowed with at least two outs still to get, or with fewer if the other runner
    // is heading for home.
    if (Match().OutsRemainingInHalfInning() > 1 || runner.NextBaseType() == eBaseType::ke_HomePlate) {
        owner->SetCanThrowDuringRundown(true);
    }
}

}  // namespace game
