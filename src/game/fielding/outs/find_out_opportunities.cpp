/*
 * Turns the outs within one fielder's reach into a throw, a run to a base or a chase after a
 * runner. OnUpdate either hands over to the run-down decision or fills ListOutOpportunities, picks
 * from it by the outs left and passes the pick to ExecuteOutOpportunity. The choosers count on the
 * list's order, so front() stands for the leading runner among those listed. The pick is stored in
 * the fielder's FielderBT, where a later update looks for a throw already chosen. With no out to
 * be had, ThrowBallAheadOfRunners takes over.
 */
#include "game/fielding/outs/find_out_opportunities.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/data/players/positions.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/infield_fly_detector.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/types/base_types.h"
#include "game/running/types/run_down_context.h"

namespace game {

namespace {
using Way = OutOpportunity::eOutType;

// Filters a copy of the list, so the caller's list stays whole and the order is kept. The
// opportunities themselves are shared, and a flag set on a filtered one shows in the full list
// too.
template <class Predicate>
OutOpportunities Those(OutOpportunities outs, Predicate keep) {
    std::erase_if(outs, [&](const auto& out) { return !keep(*out); });
    return outs;
}

bool IsForced(const OutOpportunity& out) {
    return out.ForceOut();
}

bool IsThrow(const OutOpportunity& out) {
    return out.OutType() == Way::ThrowToBase;
}

bool IsUnassisted(const OutOpportunity& out) {
    return !IsThrow(out);
}

// Null stands for an empty list, since std::ranges::min needs at least one element. Equal times
// keep the earlier entry, so a tie goes to the runner further ahead.
std::shared_ptr<OutOpportunity> Quickest(const OutOpportunities& outs) {
    return outs.empty() ? nullptr : std::ranges::min(outs, {}, &OutOpportunity::OutTime);
}

// ForceOut stays false with this constructor, and ComputeOutNow derives the way again from the
// times, so OutType need not be ThrowToBase afterwards.
std::shared_ptr<OutOpportunity> ComputedThrow(Baserunner& runner, Fielder& thrower, eBaseType base) {
    auto out = std::make_shared<OutOpportunity>(runner, thrower, base, Way::ThrowToBase);
    out->ComputeOutNow();
    return out;
}
}  // namespace

ENGINE_TYPE(FindOutOpportunities, engine::ActionTask) {
    ENGINE_FIELD(_leadRunnerOfRunDown);
}

engine::TaskStatus FindOutOpportunities::OnUpdate() {
    if (_leadRunnerOfRunDown) {
        return TagRundownThrowDecision();
    }
    FielderBT& tree = *_fielder->FielderBT();
    // A stored throw ends the search, so the fielder does not change his mind once it is
    // requested. A stored run or tag does not, and is weighed again from new positions.
    if ((tree.OutOpportunity() && IsThrow(*tree.OutOpportunity())) || Match().IsHalfInningOver() ||
        Match().IsBallDead()) {
        return engine::TaskStatus::Failure;
    }
    ListOutOpportunities = CreateOutOpportunities(*_fielder);
    tree.OutOpportunitiesList() = ListOutOpportunities;
    if (ListOutOpportunities.empty()) {
        return ThrowBallAheadOfRunners();
    }
    // With one out remaining the next out ends the half inning, so speed and certainty are what
    // count. Otherwise a double play or a runner bound for home can outweigh the quickest out.
    return ExecuteOutOpportunity(Match().OutsRemainingInHalfInning() == 1 ? ChooseWithTwoOuts()
                                                                          : ChooseWithOutsToSpare());
}

bool FindOutOpportunities::IsHeadingForBase(const Baserunner& runner) {
    return runner.AwardedBaseType() == eBaseType::ke_None && runner.TargetBase() &&
           runner.RunningMode() != Baserunner::eRunningMode::Dugout && runner.OutReason() == eOutType::None;
}

OutOpportunities FindOutOpportunities::CreateOutOpportunities(Fielder& fielder) {
    OutOpportunities outs;
    for (Baserunner* runner : ActiveRunners(fielder.Match())) {
        // Two routes lead into the list: heading for a base, or being forced on a hit ball. The
        // second admits a forced runner who fails IsHeadingForBase, for instance for want of a
        // target base; his out is set at the forced base.
        if (runner->IsSafeAtCurrentBase() ||
            !(IsHeadingForBase(*runner) || (runner->IsForcedOut() && fielder.Match().WasBallHit()))) {
            continue;
        }
        auto out = std::make_shared<OutOpportunity>(*runner, fielder);
        out->ComputeOutNow();
        // Dropping None here lets the choosers take each entry as a run, a throw or a tag.
        if (out->OutType() != Way::None) {
            outs.push_back(std::move(out));
        }
    }
    return outs;
}

// Force outs come before others, even quicker ones. If the quickest force is close, the one with
// the lowest OutLeadTime replaces it: with A at 1.0 s and lead -0.1, and B at 1.4 s and lead -0.9,
// a close A gives way to B.
FindOutOpportunities::Choice FindOutOpportunities::ChooseWithTwoOuts() const {
    const OutOpportunities forced = Those(ListOutOpportunities, IsForced);
    if (forced.empty()) {
        return Quickest(ListOutOpportunities);
    }
    const Choice quickest = Quickest(forced);
    return quickest->OutcomeIsClose() ? std::ranges::min(forced, {}, &OutOpportunity::OutLeadTime) : quickest;
}

// Weighs a double play against the lead runner. A double play wins unless home needs protecting,
// nobody is out and the lead runner's out is at home plate; without one, the choice is the lead
// runner or the best single out.
FindOutOpportunities::Choice FindOutOpportunities::ChooseWithOutsToSpare() const {
    const Choice& lead = ListOutOpportunities.front();
    const Choice doublePlay = DoublePlayOpportunity(Those(ListOutOpportunities, IsForced));
    const bool protectsHome = ProtectHomePlate();
    if (!doublePlay) {
        return protectsHome ? lead : ChooseSingleOut();
    }
    if (protectsHome && Match().Outs() == 0 && lead->TargetBase()->BaseType() == eBaseType::ke_HomePlate) {
        return lead;
    }
    doublePlay->isSecondInDoublePlay = true;
    doublePlay->TargetRunner()->SetTargetedForDoublePlay(true);
    return doublePlay;
}

// Preference runs from an unassisted out on the match's lead runner, through the quickest force,
// to the quicker of an unassisted out and a throw. The front entry may belong to a man further
// back if the lead runner was not listed, hence the comparison with LeadRunner.
FindOutOpportunities::Choice FindOutOpportunities::ChooseSingleOut() const {
    const Choice& lead = ListOutOpportunities.front();
    if (IsUnassisted(*lead) && lead->TargetRunner().Get() == LeadRunner(Match())) {
        return lead;
    }
    if (const Choice force = Quickest(Those(ListOutOpportunities, IsForced))) {
        return force;
    }
    const Choice tag = Quickest(Those(ListOutOpportunities, IsUnassisted));
    const Choice quickestThrow = Quickest(Those(ListOutOpportunities, IsThrow));
    if (!tag) {
        return lead;
    }
    // An equal time goes to the throw: 1.2 s against 1.5 s picks the unassisted out, 1.5 s against
    // 1.5 s the throw.
    return !quickestThrow || tag->OutTime() < quickestThrow->OutTime() ? tag : quickestThrow;
}

FindOutOpportunities::Choice FindOutOpportunities::DoublePlayOpportunity(const OutOpportunities& forcedOuts) const {
    // Adding to the index instead of subtracting from size() keeps an empty list from wrapping the
    // unsigned size round to a huge bound.
    for (std::size_t first = 0; first + 1 < forcedOuts.size(); ++first) {
        const OutOpportunity& opener = *forcedOuts[first];
        const eBaseType base = opener.TargetBase()->BaseType();
        Fielder* pivot = Match().FielderDispatcher()->GetFielderTouchingTheBase(base);
        if (pivot == nullptr) {
            pivot = FielderDispatcher::GetClosestFielderToBase(
                Match(), Match().FielderCollection()->GetOtherFielders(opener.Fielder()), base);
        }
        const float openerTime = opener.OutTime() + (IsThrow(opener) ? opener.CatchAnimTime() : 0.0f);
        for (std::size_t second = first + 1; pivot != nullptr && second < forcedOuts.size(); ++second) {
            engine::Vec3 arrival = engine::kZero;
            const float relayTime =
                OutOpportunity::GetThrowTimeWithThrowAnimTime(*pivot, *forcedOuts[second]->TargetBase(), arrival);
            if (forcedOuts[second]->TimeRunnerToBase() > openerTime + relayTime) {
                return forcedOuts[first];
            }
        }
    }
    return nullptr;
}

// Holds late in a game that is tied or led by one run, when the first listed runner is the one
// whose next base is home. With 9 innings and a setting of 2, the limit is 7 and innings from 8 on
// qualify, extra innings included.
bool FindOutOpportunities::ProtectHomePlate() const {
    const BallGameModel& match = Match();
    const float lateFrom =
        static_cast<float>(GameSetup::Current().NbInnings()) -
        match.GetAiDifficultyValue(eDifficultyConstantType::ePriorityToProtectHomePlateForThisManyLastInnings);
    if (static_cast<float>(match.Inning()) <= lateFrom ||
        !(match.IsScoreTied() || match.IsFieldingTeamWinningByOne())) {
        return false;
    }
    const OutOpportunity& lead = *ListOutOpportunities.front();
    if (lead.TargetRunner().Get() != match.Baserunners().GetRunnerWithNextBase(eBaseType::ke_HomePlate)) {
        return false;
    }
    // A clear out needs no luck; the random value is drawn for close calls alone, because the left
    // side ends the test first.
    return !lead.OutcomeIsClose() ||
           engine::PlayRandom().Value() <=
               match.GetAiDifficultyValue(eDifficultyConstantType::eChanceOfThrowingToHomeOnCloseCalls);
}

// The choice goes into the tree before any order is given. Failure after a run or tag does not
// mean nothing was done: the movement has been ordered, and the decision stays open for the next
// update.
engine::TaskStatus FindOutOpportunities::ExecuteOutOpportunity(const Choice& outOpportunity) {
    Fielder& fielder = *_fielder;
    fielder.FielderBT()->SetOutOpportunity(outOpportunity);
    const eBaseType base = outOpportunity->TargetBase()->BaseType();
    switch (outOpportunity->OutType()) {
        case Way::ThrowToBase:
            fielder.RequestThrow(LocationOf(base), eThrowType::OutAttempt);
            return engine::TaskStatus::Success;
        case Way::RunToBase:
            Fielder::CheckWasFieldersChoice(Match(), ListOutOpportunities, base);
            Match().DispatchFielderTagBase(&fielder, LocationOf(base));
            break;
        case Way::TagRunner:
            // Tag() holds a value here, because TryTag sets it together with the type TagRunner.
            // The target has to be in place before Goto.
            fielder.MovementManager().SetTarget(outOpportunity->Tag()->TagPosition);
            fielder.FielderBT()->SetMovementToPosition(OnGround(outOpportunity->Tag()->TagPosition));
            fielder.Goto();
            break;
        case Way::None:
            break;
    }
    return engine::TaskStatus::Failure;
}

engine::TaskStatus FindOutOpportunities::ThrowBallAheadOfRunners() {
    Fielder& fielder = *_fielder;
    if (fielder.IsCutoff()) {
        BringBallIn();
    }
    Baserunner* runner = LeadRunner(Match());
    // A cutoff man stops here after BringBallIn has moved or turned him, and keeps the ball.
    if (fielder.IsCutoff() || fielder.IsCurrentlyInInfield() || runner == nullptr || !runner->NextBase()) {
        return engine::TaskStatus::Failure;
    }
    fielder.RequestThrow(LocationAheadOf(*runner), eThrowType::OutAttempt);
    // This opportunity is not computed, so its times stay zero. Its ThrowToBase type is what
    // matters: it makes OnUpdate stop at its first test. The base stored is the runner's next one,
    // even when the ball goes elsewhere.
    fielder.FielderBT()->SetOutOpportunity(
        std::make_shared<OutOpportunity>(*runner, fielder, runner->NextBaseType(), Way::ThrowToBase));
    return engine::TaskStatus::Success;
}

// Jogs the fielder towards the mound by as much as his distance from the origin exceeds the
// infield radius: at 50 with a radius of 30, he is sent 20 units. Within the margin he just turns
// to face the mound.
void FindOutOpportunities::BringBallIn() {
    Fielder& fielder = *_fielder;
    const engine::Vec3 position = Flat(fielder.GetPosition());
    const engine::Vec3 toMound =
        engine::Normalized(Flat(Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position()) - position);
    const float beyondInfield = engine::Length(position) - Match().InfieldFlyRuleConstants()->InfieldRadius();
    if (beyondInfield <= kReachMargin) {
        fielder.FaceDirection_XZ(toMound);
        return;
    }
    const engine::Vec3 target = position + toMound * beyondInfield;
    const std::optional<engine::Vec3> destination = fielder.GetAIDestinationPosition();
    // A new order is given when there is no destination or it is off by more than the margin, so
    // repeated updates do not restart the same jog.
    if (!destination || engine::Distance(*destination, target) > kReachMargin) {
        fielder.FielderBT()->SetMovementToPosition(target);
        fielder.SetMovingSpeed(fielder.AnimRunSpeedToMaxMoveSpeed(eCatchRunSpeed::Jog));
    }
}

eThrowLocation FindOutOpportunities::LocationAheadOf(const Baserunner& leadRunner) const {
    const Fielder& thrower = *_fielder;
    if (const Fielder* cutoff =
            BaseFielderController::GetClosestCutoffFielder(BaseFielderController::GetCutoffFielders(Match()), thrower,
                                                           engine::Vec2(0.0f), eThrowType::OutAttempt, false)) {
        // The greater value in enum order is used, so a runner who has turned back still counts by
        // his next base if that is the greater.
        const eBaseType base = std::max(leadRunner.TargetBaseType(), leadRunner.NextBaseType());
        // The base gets the ball directly when it is nearer to the thrower than the cutoff man is,
        // as with 35 against 40; an equal distance goes to the cutoff man.
        const bool isBaseNearer = engine::Distance(thrower.GetXZPosition(), cutoff->GetXZPosition()) >
                                  engine::Distance(thrower.GetXZPosition(), BaseAt(Match(), base).GetXZPosition());
        return isBaseNearer ? LocationOf(base) : eThrowLocation::ke_Cutoff;
    }
    // A run that cannot be stopped is given up for the next man.
    const BaserunnerView runners = ActiveRunners(Match());
    const bool isScoring = !leadRunner.IsSafeAtCurrentBase() && leadRunner.NextBaseType() == eBaseType::ke_HomePlate;
    const Baserunner& runner = isScoring && runners.size() > 1 ? *runners[1] : leadRunner;
    // A runner safe on a base is met at the next one. A runner between bases is conceded the base
    // he is nearing and the throw goes one further: on the way to second, it goes to third.
    return LocationOf(runner.IsSafeAtCurrentBase()
                          ? runner.NextBaseType()
                          : BaseTypeExtenstion::NextBaseLimitToHomePlate(runner.NextBaseType()));
}

// Compares three courses: stay in the run-down (Failure), throw to its far end and relay to the
// lead runner's base, or throw straight to that base. The relay is tried first, since it has a
// chance at both runners.
engine::TaskStatus FindOutOpportunities::TagRundownThrowDecision() {
    Fielder& fielder = *_fielder;
    if (!fielder.IsChasingInRundown() || fielder.IsThrowing() || fielder.ThrowLocation() != eThrowLocation::ke_None ||
        Match().IsBallDead()) {
        return engine::TaskStatus::Failure;
    }
    Baserunner* trapped = fielder.runDownCoverInfo->RunDownTarget.Get();
    Baserunner* lead = LeadRunner(Match());
    if (trapped == nullptr || fielder.runDownCoverInfo->NextBase == eBaseType::ke_None || lead == nullptr ||
        lead == trapped || !lead->TargetBase()) {
        return engine::TaskStatus::Failure;
    }
    const eBaseType farEnd = fielder.runDownCoverInfo->NextBase;
    const eBaseType leadBase = lead->TargetBaseType();
    Fielder* receiver = Match().FielderDispatcher()->GetClosestFielderToABaseForThrow(fielder, farEnd);
    // Somebody must already be on the lead runner's base, or neither throw would have a taker
    // there.
    Fielder* keeper = Match().FielderCollection()->Find(
        [&](const Fielder& other) { return other.IsTouchingLocation(LocationOf(leadBase)); });
    if (receiver == nullptr || keeper == nullptr) {
        return engine::TaskStatus::Failure;
    }

    const RunDownContext& tuning = *Match().RunDownContext();
    RunDownOutOpportunity trigger(*lead, *keeper, leadBase, tuning.DistancePercentToTriggerLeadRundownThrow());
    trigger.ComputeOutNow();
    const Choice atLead = ComputedThrow(*lead, fielder, leadBase);
    // The trigger's time is positive while the lead runner is short of the trigger point and -1
    // once he is past it, so a positive value means he has not strayed far enough.
    if (trigger.TimeRunnerToBase() > 0.0f || atLead->TimeFielderThrowToBase() <= trigger.TimeRunnerToBase()) {
        return engine::TaskStatus::Failure;
    }

    const Choice atTrapped = ComputedThrow(*trapped, fielder, farEnd);
    // Both throws plus a margin must beat the lead runner: 0.9 + 1.3 + 0.4 gives 2.6 s, enough
    // against 3.0 s but not against 2.4 s.
    const float timeForBoth = atTrapped->TimeFielderThrowToBase() +
                              ComputedThrow(*lead, *receiver, leadBase)->TimeFielderThrowToBase() +
                              tuning.TimeAddedToComboThrows();
    if (timeForBoth < atLead->TimeRunnerToBase()) {
        // Through the man at the end of the run-down, who goes on to the lead runner's base.
        fielder.ForceIdle();
        // The run-down is not cancelled on this path, so throwing has to be allowed within it. The
        // direct throw below cancels it instead.
        fielder.SetCanThrowDuringRundown(true);
        return ExecuteOutOpportunity(atTrapped);
    }
    if (atLead->TimeFielderThrowToBase() >= atLead->TimeRunnerToBase()) {
        return engine::TaskStatus::Failure;
    }
    fielder.CancelRundown();
    fielder.ForceIdle();
    return ExecuteOutOpportunity(atLead);
}

}  // namespace game
