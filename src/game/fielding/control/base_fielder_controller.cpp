/*
 * Keeps one fielder's links with the bases in step with where he stands, puts him forward for
 * substitution, and works out whether a throw should go through a cut-off man. Each frame Execute
 * updates the bases while play is active, then the fence flag, then the substitution steps. A base
 * and its defender refer to each other, so UpdateBase, TakeBase and Reset change both sides
 * together. The cut-off functions are static and use no controller state: GetFasterToCutoff times
 * the direct throw and asks GetBestCutoff for the quickest relay, which prices each man with
 * GetThrowToCutoffThenToBaseTime.
 */
#include "game/fielding/control/base_fielder_controller.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/characters/figures/mechanics.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/outs/timing_cache.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/base_type.h"
#include "game/running/types/base_types.h"

namespace game {

namespace {
constexpr float kReorientSeconds = 0.25f;

// A man without cut-off data counts as ke_None, so he matches no real base in FindRelayTo.
eBaseType RelayBaseOf(const Fielder* cutoff) {
    const auto data = cutoff->FielderBT()->GetCutoffData();
    return data ? data->BaseToCutoff : eBaseType::ke_None;
}

Fielder* FindRelayTo(const std::vector<Fielder*>& cutoffs, eBaseType base) {
    const auto found = std::ranges::find(cutoffs, base, RelayBaseOf);
    return found != cutoffs.end() ? *found : nullptr;
}

// Time from the start of the throwing clip to its event. Without a clip it is 0, so the throw is
// priced on flight alone.
float ReleaseTime(Fielder& thrower, engine::Vec2 from, engine::Vec2 target) {
    const ThrowCatchTagData* clip = AnimationData::GetThrowAnimData(thrower, target, from);
    return clip != nullptr ? clip->EventTime : 0.0f;
}
}  // namespace

BaseFielderController::BaseFielderController(BallGameModel& match, game::Fielder& fielder)
    : _fielder(&fielder), _match(&match) {}

void BaseFielderController::Execute(float deltaTime) {
    if (Match().PlayActive()) {
        UpdateBase();
    }
    _fielder->SetIsNearTheFence(_fielder->DistanceFromFenceWithTwoCollider() <= kLimitDistanceFromFence);
    // The substitution steps dereference the player data, so a fielder without any must not get
    // past this test.
    if (!_fielder->IsPitcher() && _fielder->PlayerData()) {
        QueueInjurySubstitution();
        AnnounceSubstitution(deltaTime);
    }
}

void BaseFielderController::UpdateBase() {
    game::Fielder& fielder = *_fielder;
    const engine::Vec2 position = fielder.GetXZPosition();
    // Asked of every fielder in every frame: the match and the reach of a cover are looked up once for all four bags,
    // and the reach is squared once, as `Fielder::IsInCircle` would square it for each.
    auto& match = Match();
    const float coverRadius = Tuning(match).CoverEnterRadius();
    const float squaredCoverRadius = coverRadius * coverRadius;
    for (const eBaseType baseType : kAllBases) {
        Base& base = *match.GetBase(baseType);
        const bool isOnIt = engine::SqrLength(position - base.GetXZPosition()) <= squaredCoverRadius;
        // A fielder who is refused the base by TakeBase stays unlinked, so this asks again in each
        // frame he remains within reach.
        if (isOnIt && fielder.CurrentTouchingBase() != baseType) {
            TakeBase(base, baseType);
        } else if (!isOnIt && fielder.CurrentTouchingBase() == baseType) {
            base.SetDefendingFielder(nullptr);
            fielder.SetCurrentTouchingBase(eBaseType::ke_None);
            fielder.SetLastTouchingBase(baseType);
        }
        // The memory of the base he left lasts until somebody defends it. In the frame he leaves,
        // the defender has just been cleared, so the memory survives at least that pass.
        if (fielder.LastTouchingBase() == baseType && base.DefendingFielder()) {
            fielder.SetLastTouchingBase(eBaseType::ke_None);
        }
    }
    // Most fielders have no base assigned: the question of who controls them is only asked of one that has.
    if (fielder.AssignedBase != eBaseType::ke_None && fielder.CurrentTouchingBase() == eBaseType::ke_None &&
        !fielder.IsAIControlled()) {
        fielder.AssignedBase = eBaseType::ke_None;
    }
    // Arriving fulfils the assignment. This has to follow the loop, which is what brings the
    // touched base up to date.
    if (fielder.CurrentTouchingBase() == fielder.AssignedBase) {
        fielder.AssignedBase = eBaseType::ke_None;
    }
}

// Only a fielder holding the ball may displace another defender; anyone else leaves the base as it
// is.
void BaseFielderController::TakeBase(Base& base, eBaseType baseType) {
    if (game::Fielder* defender = base.DefendingFielder(); defender != nullptr && defender != _fielder.Get()) {
        if (!_fielder->HasBall()) {
            return;
        }
        // The displaced man must lose his link too. Otherwise, on walking off, his own UpdateBase
        // would still see him as touching this base and would clear the new defender.
        defender->SetCurrentTouchingBase(eBaseType::ke_None);
    }
    base.SetDefendingFielder(_fielder);
    _fielder->SetCurrentTouchingBase(baseType);
    Match().FielderDispatcher()->OnFielderTouchedCoveredBase(*_fielder);
}

void BaseFielderController::QueueInjurySubstitution() {
    PendingInjury& slot = AISubstitionController::Slot();
    // The slot is shared between controllers and may turn the player down, in which case the flag
    // stays unset and the question is put again next frame.
    if (_queuedToSubstituteInjury || _decisionToSubstituteDone || !slot.Accepts(Match(), *_fielder->PlayerData())) {
        return;
    }
    _queuedToSubstituteInjury = true;
    const auto lineup = Match().GetDefenseLineup();
    const int battingPosition = lineup->GetPlayerBatterPosition(_fielder->PlayerData()->Id());
    slot.QueueFielder(*_fielder, battingPosition,
                      ZarvoTeamPositionExt::GetDefensivePosition(lineup->GetZarvoPosForBattingPos(battingPosition)));
}

void BaseFielderController::AnnounceSubstitution(float deltaTime) {
    if (_decisionToSubstituteDone || !AISubstitionController::Slot().HoldsFielder(*_fielder)) {
        return;
    }
    _currentDecisionTimeToSubstitute += deltaTime;
    // The exchange runs only once the time is up, and yields the old readiness while setting it to
    // true. With frames of 0.08 s the total reaches 0.24 on the third, past the 0.2 needed: a
    // ready fielder is announced there, while one marked not ready is made ready there and
    // announced on the fourth.
    if (_currentDecisionTimeToSubstitute >= kTotalDecisionTimeToSubstitute && std::exchange(_readyToSubstitute, true)) {
        _decisionToSubstituteDone = true;
        Match().DispatchAiSubReadyToListen();
    }
}

void BaseFielderController::Reset() {
    // The base must be released before the fielder forgets which one it was, or it would keep him
    // as its defender.
    if (const eBaseType base = _fielder->CurrentTouchingBase(); base != eBaseType::ke_None) {
        BaseAt(Match(), base).SetDefendingFielder(nullptr);
        _fielder->SetCurrentTouchingBase(eBaseType::ke_None);
    }
    _fielderIsFocused = false;
    _forceAIControll = false;
    _inputSpeed = 0.0f;
    _decisionToSubstituteDone = false;
    _currentDecisionTimeToSubstitute = 0.0f;
}

void BaseFielderController::FocusedFielderChanged(const game::Fielder* bestCatcher) {
    // A null catcher, or a time when switching is not allowed, leaves the focus as it was rather
    // than removing it.
    if (bestCatcher != nullptr && Match().FielderDispatcher()->AllowFielderSwitching()) {
        _fielderIsFocused = bestCatcher == _fielder.Get();
    }
}

void BaseFielderController::ForceAIToControll(const ZarvoAgent* agent, bool forceAI) {
    // The call names one agent, and a controller of any other fielder ignores it.
    if (agent == _fielder.Get()) {
        _forceAIControll = forceAI;
    }
}

void BaseFielderController::OnBallCatchEnded() {
    ReorientFielderToPlay();
    _fielder->SetIdle();
}

void BaseFielderController::ReorientFielderToPlay() {
    // He turns towards the pitcher's default position, not towards wherever the pitcher is at the
    // moment.
    const engine::Vec3 toMound = engine::Normalized(
        Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position() - _fielder->GetPosition());
    _fielder->MechanicsHandler().GetMechanicMoveToPositionAndOrientation()->ProccessOrientationAction(
        _fielder->GetTransform_Forward(), toMound, kReorientSeconds, false);
}

// Works on its own copy, so the caller's list stays whole, and keeps the order of what remains,
// which GetBestOutOpportunity relies on.
OutOpportunities BaseFielderController::FilterDifficultOuts(OutOpportunities opportunities) {
    std::erase_if(opportunities, [](const auto& out) { return out->OutcomeIsClose(); });
    return opportunities;
}

std::shared_ptr<OutOpportunity> BaseFielderController::GetBestOutOpportunity(
    const OutOpportunities& orderedOpportunities) {
    const OutOpportunities sure = FilterDifficultOuts(orderedOpportunities);
    // The list must not be empty, as at(0) throws then. Given close, sure, sure, the second is
    // chosen; given close, close, the first.
    return sure.empty() ? orderedOpportunities.at(0) : sure.front();
}

// Returns true only when the relay is chosen, and the cut-off man is set only then. The time and
// catch position are filled in on every path, with those of the direct throw when the answer is
// false.
bool BaseFielderController::GetFasterToCutoff(game::Fielder& fielder, engine::Vec2 throwerPos, Base& targetBase,
                                              float& shortestThrowTime, game::Fielder*& cutoffFielder,
                                              engine::Vec3& catchPosition, float directThrowTime,
                                              bool useLeadingThrowCalc) {
    const engine::Vec2 target = targetBase.GetXZPosition();
    catchPosition = OnGround(target) + engine::kUp * Tuning(fielder.Match()).ThrowReceptionHeight();
    shortestThrowTime = directThrowTime;
    cutoffFielder = nullptr;
    bool canReach = true;
    if (directThrowTime == 0.0f) {
        // A fielder who has yet to take the ball will throw from where he catches it, not from
        // where he is now.
        const engine::Vec2 from = fielder.HasCatches() && !fielder.HasBall() ? Ground(fielder.GetBestCatchPosition())
                                                                             : fielder.GetXZPosition();
        shortestThrowTime = TimingCache::ComputeThrowTime(fielder, from, target, catchPosition, canReach);
        // The relay's time includes the thrower's release, so the direct time needs it as well for
        // a fair comparison.
        directThrowTime = shortestThrowTime + ReleaseTime(fielder, from, target);
    }
    if (!fielder.IsOutfielder() || fielder.IsCurrentlyInInfield()) {
        return false;
    }

    // The relay's results go into locals first, so that a rejected relay doesn't overwrite the
    // direct throw's catch position.
    float relayTime = 0.0f;
    engine::Vec3 relayCatch = engine::kZero;
    game::Fielder* cutoff = GetBestCutoff(fielder, throwerPos, targetBase, relayTime, relayCatch, useLeadingThrowCalc);
    if (cutoff == nullptr) {
        return false;
    }
    // A direct throw wins only if it can reach and is strictly faster. Direct 2.1 s against relay
    // 2.4 s goes straight to the base, but if the base is out of reach the relay is taken despite
    // being slower. A direct time supplied by the caller is taken as reachable, since canReach
    // then stays true.
    if (canReach && directThrowTime < relayTime) {
        shortestThrowTime = directThrowTime;
        return false;
    }
    cutoffFielder = cutoff;
    shortestThrowTime = relayTime;
    catchPosition = relayCatch;
    return true;
}

Fielder* BaseFielderController::GetBestCutoff(game::Fielder& thrower, engine::Vec2 throwerPos, Base& targetBase,
                                              float& totalThrowTime, engine::Vec3& catchPosition,
                                              bool useLeadingThrowCalc) {
    std::vector<game::Fielder*> cutoffs = GetCutoffFielders(thrower.Match());
    const float toBase = engine::Distance(throwerPos, targetBase.GetXZPosition());
    // The thrower can't relay to himself, and a man farther from him than the base is no use on
    // the way. With the base 60 away, a man at 35 stays and one at 70 goes.
    std::erase_if(cutoffs, [&](const game::Fielder* cutoff) {
        return cutoff == &thrower || engine::Distance(throwerPos, cutoff->GetXZPosition()) > toBase;
    });
    // A man already assigned to relay to this base becomes the sole candidate, even if another
    // would be quicker. He still goes through the loop to get his time and catch position.
    if (game::Fielder* linedUp = FindRelayTo(cutoffs, targetBase.BaseType())) {
        cutoffs = {linedUp};
    }

    // With no candidate left the result is null and the time 0, so callers must test the pointer
    // before comparing times.
    game::Fielder* best = nullptr;
    totalThrowTime = 0.0f;
    catchPosition = engine::kZero;
    for (game::Fielder* cutoff : cutoffs) {
        engine::Vec3 arrival = engine::kZero;
        const float time =
            GetThrowToCutoffThenToBaseTime(thrower, *cutoff, throwerPos, targetBase, arrival, useLeadingThrowCalc);
        // The null test lets the first man in, as no time could beat the starting 0. On a tie the
        // earlier man stays.
        if (best == nullptr || time < totalThrowTime) {
            best = cutoff;
            totalThrowTime = time;
            catchPosition = arrival;
        }
    }
    return best;
}

float BaseFielderController::GetThrowToCutoffThenToBaseTime(game::Fielder& fielder, game::Fielder& cutoffFielder,
                                                            engine::Vec2 throwerPos, Base& targetBase,
                                                            engine::Vec3& catchPosition, bool useLeadingThrowCalc) {
    const engine::Vec2 target = targetBase.GetXZPosition();
    ThrowPlan firstLeg{.target = cutoffFielder.GetXZPosition(), .receiver = &cutoffFielder};
    // A leading throw aims at a relay point instead of the man's present spot. The second leg
    // starts from the same target, so both legs must be timed after this.
    if (useLeadingThrowCalc) {
        firstLeg.target = ComputeThrowDataAction::RelayPoint(throwerPos, target, cutoffFielder);
        ComputeThrowDataAction::ComputeLeadingThrow(fielder, firstLeg, nullptr, true);
    }
    bool canReach = true;
    const float toCutoff = firstLeg.isLeadingThrow ? firstLeg.catchTime
                                                   : TimingCache::ComputeThrowTime(fielder, throwerPos, firstLeg.target,
                                                                                   catchPosition, canReach);
    // The base leg is timed last, so whatever it writes to catchPosition is what the caller
    // receives.
    const float toBase = TimingCache::ComputeThrowTime(cutoffFielder, firstLeg.target, target, catchPosition, canReach);
    // For example, 0.4 for the release, 1.5 to the cut-off man, 0.6 added by tuning and 1.2 to the
    // base make 3.7 s.
    return ReleaseTime(fielder, throwerPos, firstLeg.target) + toCutoff +
           Tuning(fielder.Match()).ThrowToCutoffTimeAddedValue() + toBase;
}

std::vector<Fielder*> BaseFielderController::GetCutoffFielders(const BallGameModel& match) {
    return match.FielderCollection()->FindAll([](const game::Fielder& fielder) { return fielder.IsCutoff(); });
}

Fielder* BaseFielderController::GetMostAdvancedCutoffForRunner(const BallGameModel& match) {
    const std::vector<game::Fielder*> cutoffs = GetCutoffFielders(match);
    const Baserunner* runner = LeadRunner(match);
    // With one cut-off man there is nothing to choose, and without a runner there is nothing to
    // choose by, so the first man serves.
    if (cutoffs.size() < 2 || runner == nullptr) {
        return cutoffs.empty() ? nullptr : cutoffs.front();
    }
    // A veering runner is judged by the base he veers to, when one is set.
    const eBaseType next =
        runner->IsVeering() && runner->VeerTargetBase() ? runner->VeerTargetBase()->BaseType() : runner->NextBaseType();
    // The order is the priority: a man lined up for the runner's coming base is preferred to one
    // for the base after it.
    for (const eBaseType base : {next, BaseTypeExtenstion::NextBaseLimitToHomePlate(next)}) {
        if (game::Fielder* cutoff = FindRelayTo(cutoffs, base)) {
            return cutoff;
        }
    }
    return GetMostAdvancedCutoff(match);
}

Fielder* BaseFielderController::GetMostAdvancedCutoff(const BallGameModel& match) {
    const std::vector<game::Fielder*> cutoffs = GetCutoffFielders(match);
    // Compares by the order of the base values, and the first man wins a tie. The empty case is
    // handled first because max needs at least one element.
    return cutoffs.empty() ? nullptr : std::ranges::max(cutoffs, {}, RelayBaseOf);
}

Fielder* BaseFielderController::GetClosestCutoffToFielder(const BallGameModel& match, engine::Vec2 throwerPos) {
    // A cut-off in the middle of a leap is as near as the spot he will come down on.
    return FielderDispatcher::GetClosestFielder(GetCutoffFielders(match), OnGround(throwerPos), true);
}

Fielder* BaseFielderController::GetClosestCutoffFielder(const std::vector<game::Fielder*>& cutoffFielders,
                                                        const game::Fielder& thrower, engine::Vec2 throwLocation,
                                                        eThrowType throwType, bool useRelayTiming) {
    const auto legTime = [&](const game::Fielder& from, engine::Vec2 to) {
        const float speed = from.GetCurrentThrowSpeed(throwType);
        // A speed of zero or less is replaced by 1, which avoids dividing by zero and makes the
        // time equal to the distance.
        return engine::Distance(from.GetXZPosition(), to) / (speed > 0.0f ? speed : 1.0f);
    };
    const auto totalTime = [&](const game::Fielder* cutoff) {
        // Counting the second leg can change the choice. At speed 40, a man 30 from the thrower
        // and 40 from the target takes 0.75 s, or 1.75 s with the relay; one at 40 and 20 takes
        // 1.0 s, or 1.5 s.
        return legTime(thrower, cutoff->GetXZPosition()) + (useRelayTiming ? legTime(*cutoff, throwLocation) : 0.0f);
    };
    return cutoffFielders.empty() ? nullptr : std::ranges::min(cutoffFielders, {}, totalTime);
}

}  // namespace game
