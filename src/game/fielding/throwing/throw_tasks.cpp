/*
 * Behaviour-tree tasks that carry a fielder from a requested throw to one whose clip may start.
 * ComputeThrowDataAction chooses a target and receiver, through a relay man, straight to a base,
 * to the cutoff or as a fake, then leads a running receiver and stores the result on the tree as
 * ThrowData. The conditions check that a request exists, that the fielder is able to throw, and
 * that his posture suits the distance. The request lives on the fielder and the plan on his tree,
 * and IsThrowValid uses up the first or discards the second.
 */
#include "game/fielding/throwing/throw_tasks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/fielding/base.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/outs/find_out_opportunities.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {
constexpr float kFakeThrowForwardDistance = 20.0f;
constexpr float kMinDistanceToThrow = 0.0001f;
constexpr float kMinThrowerReceiverDistance = 2.0f;
/// Closer than this to his destination, a receiver has no way to run.
constexpr float kSameSpot = 0.001f;
}  // namespace

ENGINE_TYPE(ComputeThrowDataAction, engine::ActionTask) {}

ENGINE_TYPE(FielderHasThrowTarget, engine::ConditionalTask) {}

ENGINE_TYPE(CanFielderThrowBall, engine::ConditionalTask) {}

ENGINE_TYPE(IsThrowValid, engine::ConditionalTask) {}

engine::TaskStatus ComputeThrowDataAction::OnUpdate() {
    const std::shared_ptr<ThrowData> data =
        _fielder->ThrowLocation() != eThrowLocation::ke_None ? ComputeThrowData() : nullptr;
    // Null is stored as well, so a plan from an earlier tick does not outlive a failed one.
    _fielder->FielderBT()->SetThrowData(data);
    // A person's order stands until the throw can be made: the receiver may be a stride away for a moment. The
    // computer's own choice is dropped, so that it chooses again.
    if (!data && _fielder->FielderController()->UserIsAI()) {
        _fielder->ClearThrowRequest();
    }
    return SuccessIf(data != nullptr);
}

std::shared_ptr<ThrowData> ComputeThrowDataAction::ComputeThrowData() {
    Fielder& thrower = *_fielder;
    // Planning acts on other fielders as it goes: it can send a cutoff man running or hand over a
    // base's cover. Those effects remain even if the throw is refused just below.
    const ThrowPlan plan = ComputeThrowLocation();
    auto data = std::make_shared<ThrowData>();
    const float distance = thrower.GetThrowDistance(thrower.GetXZPosition(), plan.target, data->ThrowDistanceType);
    // Refuses a throw with no finite length, one with practically no length, and one to a receiver
    // within 2 units of the thrower.
    if (std::isinf(distance) || distance <= kMinDistanceToThrow ||
        (plan.receiver != nullptr && plan.receiver->IsInCircle(thrower.GetXZPosition(), kMinThrowerReceiverDistance))) {
        return nullptr;
    }

    data->ThrowTarget = plan.target;
    // This stays the requested base even on a relay, where ThrowTarget and Receiver describe the
    // cutoff man instead.
    data->ThrowLocation = thrower.ThrowLocation();
    data->ThrowType = thrower.ThrowType();
    data->ThrowTargetType = ThrowLocationExtension::IsBase(thrower.ThrowLocation()) ? Vozazezi::eThrowTargetType::Base
                                                                                    : Vozazezi::eThrowTargetType::None;
    data->Receiver = plan.receiver;
    data->IsLeadingThrow = plan.isLeadingThrow;
    data->LeadingThrowCatchTime = plan.catchTime;
    data->CatchAnimData = plan.catchAnimData;
    data->ThrowAnimData = AnimationData::GetThrowAnimData(thrower, plan.target);
    // Read after planning, because NoteFieldersChoice may have just replaced the tree's
    // opportunity with the one for this base.
    if (const auto& out = thrower.FielderBT()->OutOpportunity()) {
        data->OutcomeIsClose = out->OutcomeIsClose();
        data->ForcedOut = out->ForceOut();
    }
    return data;
}

ThrowPlan ComputeThrowDataAction::ComputeThrowLocation() {
    Fielder& thrower = *_fielder;
    const bool isFake = thrower.ThrowType() == eThrowType::FakeThrow;
    ThrowPlan plan;
    Base* directTo = nullptr;
    if (ThrowLocationExtension::IsBase(thrower.ThrowLocation())) {
        Base& base = BaseAt(Match(), ThrowLocationExtension::GetBase(thrower.ThrowLocation()));
        // On a relay directTo stays null, which makes ComputeLeadingThrow judge the target by the
        // cutoff limit and not by the base's.
        if (!PlanRelay(base, plan)) {
            directTo = &base;
            plan.target = base.GetXZPosition();
            plan.receiver = GetAssignedOrClosestFielder(base);
            NoteFieldersChoice(base);
        }
    } else if (thrower.ThrowLocation() == eThrowLocation::ke_Cutoff && isFake) {
        // A fake to the cutoff has no receiver; it is aimed at a point 20 units ahead of the way
        // he faces.
        plan.target = thrower.GetXZPosition() +
                      engine::Normalized(Ground(thrower.GetTransform_Forward())) * kFakeThrowForwardDistance;
    } else if (thrower.ThrowLocation() == eThrowLocation::ke_Cutoff) {
        plan.receiver = BaseFielderController::GetMostAdvancedCutoffForRunner(Match());
        // With no cutoff man the thrower's own spot stands in, and ComputeThrowData then refuses
        // the throw as too short.
        plan.target = plan.receiver != nullptr ? plan.receiver->GetXZPosition() : thrower.GetXZPosition();
    }
    // Fakes and pick-offs keep their target as planned, without a lead.
    if (!isFake && !Match().PickOff()) {
        ComputeLeadingThrow(thrower, plan, directTo, false);
    }
    return plan;
}

// Drops the cutoff man's position squarely onto the line of the throw. From (0, 0) to (100, 0)
// with him at (60, 8), the dot product is 60 and the point is (60, 0). It is not clamped to the
// stretch between the two ends.
engine::Vec2 ComputeThrowDataAction::RelayPoint(engine::Vec2 from, engine::Vec2 to, const Fielder& cutoff) {
    const engine::Vec2 along = engine::Normalized(to - from);
    return from + along * engine::Dot(cutoff.GetXZPosition() - from, along);
}

bool ComputeThrowDataAction::PlanRelay(Base& base, ThrowPlan& plan) {
    Fielder& thrower = *_fielder;
    Fielder* cutoff = nullptr;
    float time = 0.0f;
    engine::Vec3 arrival = engine::kZero;
    // A relay is for outfielders who are not trying for a fast out, and is used when going through
    // a cutoff man is found to be faster. The cheap tests run first, and the last one supplies the
    // cutoff man.
    if (thrower.ThrowType() == eThrowType::FastOutAttempt || !thrower.IsOutfielder() ||
        !BaseFielderController::GetFasterToCutoff(thrower, thrower.GetXZPosition(), base, time, cutoff, arrival, 0.0f,
                                                  true)) {
        return false;
    }
    plan.receiver = cutoff;
    plan.target = RelayPoint(thrower.GetXZPosition(), base.GetXZPosition(), *cutoff);
    // The ball is aimed at the line and not at where he stands, so he has to be sent to that
    // point.
    cutoff->FielderBT()->SetMovementToPosition(OnGround(plan.target));
    cutoff->Goto();
    // A user has chosen the base already, and should not have to again.
    if (!cutoff->FielderController()->UserIsAI()) {
        cutoff->RequestThrow(thrower.ThrowLocation(), eThrowType::OutAttempt);
    }
    return true;
}

// The result is the closest other fielder in each case. A different man already on or assigned to
// the base matters only because his cover duty is then moved to the closest one.
Fielder* ComputeThrowDataAction::GetAssignedOrClosestFielder(Base& base) {
    const eBaseType baseType = base.BaseType();
    const FielderCollection& fielders = *Match().FielderCollection();
    Fielder* closest =
        FielderDispatcher::GetClosestFielderToBase(Match(), fielders.GetOtherFielders(_fielder), baseType);
    Fielder* assigned = fielders.Find([&](const Fielder& fielder) {
        return &fielder != _fielder.Get() &&
               (fielder.CurrentTouchingBase() == baseType || fielder.AssignedBase == baseType);
    });
    // When nobody holds the base, the closest man is returned without being given the cover role.
    if (assigned == nullptr || assigned == closest) {
        return closest;
    }
    // The old man is released before the new one is assigned, so two fielders do not hold the same
    // base.
    assigned->AssignedBase = eBaseType::ke_None;
    assigned->FielderBT()->SetRole(eRole::None);
    assigned->FielderRole()->Reset();
    closest->AssignedBase = baseType;
    closest->FielderBT()->SetRole(eRole::Cover);
    Match().DispatchRunDownDefendBase(closest->DefensivePosition(), baseType);
    return closest;
}

void ComputeThrowDataAction::NoteFieldersChoice(const Base& base) {
    FielderBT& tree = *_fielder->FielderBT();
    // In AI mode the tree already holds the list of outs. A user's throw may go to any base, so
    // the outs are worked out afresh below and matched to the base he chose.
    if (_fielder->FielderController()->AiMode()) {
        Fielder::CheckWasFieldersChoice(Match(), tree.OutOpportunitiesList(), base.BaseType());
        return;
    }
    const OutOpportunities outs = FindOutOpportunities::CreateOutOpportunities(*_fielder);
    const auto chosen = std::ranges::find_if(outs, [&](const auto& out) { return out->TargetBase().Get() == &base; });
    // Null when no out is on at this base, which clears an older opportunity and leaves
    // OutcomeIsClose and ForcedOut false in the new throw data.
    tree.SetOutOpportunity(chosen != outs.end() ? *chosen : nullptr);
    Fielder::CheckWasFieldersChoice(Match(), outs, base.BaseType());
}

// Moves the plan's target to where a running receiver can meet the ball, then checks that it is
// still near enough to its base or cutoff man. With overwriteMovement the caller's own target is
// kept as the place the receiver runs to.
void ComputeThrowDataAction::ComputeLeadingThrow(Fielder& thrower, ThrowPlan& plan, const Base* baseToThrow,
                                                 bool overwriteMovement) {
    // Others only time a throw in their minds, maybe while a real one is in the air.
    const auto setOverThrown = [&](bool value) {
        if (thrower.HasBall()) {
            Ball(thrower.Match()).SetWasOverThrown(value);
        }
    };
    // Cleared before the early return, so a mark left by an earlier throw does not stick.
    setOverThrown(false);
    const Fielder* receiver = plan.receiver;
    if (receiver == nullptr || receiver->isForceCatching()) {
        return;
    }
    const std::optional<engine::Vec3> destination = receiver->GetAIDestinationPosition();
    const eMovementType movement = receiver->FielderBT()->MovementType();
    if (!overwriteMovement && !destination &&
        (movement == eMovementType::Position || movement == eMovementType::Transform)) {
        framework::Log::Error("Unexpected missing destination in ComputeThrowDataAction.ComputeLeadingThrow");
    }
    if (!overwriteMovement) {
        // Aims at the end of his run, or at where he stands if he has no destination. LeadReceiver
        // may then pull the target back along the way.
        plan.target = Ground(destination.value_or(receiver->GetPosition()));
    }
    if (overwriteMovement || destination) {
        LeadReceiver(thrower, plan);
    }

    if (baseToThrow != nullptr &&
        !Fielder::IsInCircle(plan.target, baseToThrow->GetXZPosition(),
                             Tuning(thrower.Match()).LeadingThrowDistanceFromBaseMaxRadius())) {
        // Too far from the base to be of use there, so the throw goes to the base itself. Building
        // a new plan also drops the receiver, the lead and the catch clip.
        plan = {.target = baseToThrow->GetXZPosition()};
        setOverThrown(true);
    } else if (baseToThrow == nullptr && receiver->IsCutoff() &&
               !receiver->IsInCircle(plan.target, Tuning(thrower.Match()).LeadingThrowDistanceFromCutoffMaxRadius())) {
        // A cutoff throw is only marked; its target and receiver stay.
        setOverThrown(true);
    }
}

// Finds a point on the receiver's run where he can take the ball in stride. Each early return
// leaves the target at the end of his run and isLeadingThrow false.
void ComputeThrowDataAction::LeadReceiver(Fielder& thrower, ThrowPlan& plan) {
    Fielder& receiver = *plan.receiver;
    const float topSpeed = receiver.MaxMovingSpeed();
    const ThrowCatchTagData* throwClip = nullptr;
    const engine::Vec2 release = Ground(AnimationData::GetBallPosAtThrow(thrower, plan.target, throwClip));
    plan.catchAnimData = AnimationData::GetCatchAnimData(
        receiver, receiver.CatchConditions(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(topSpeed), eCatchHeight::Medium,
                                           eCatchSide::Middle, eCatchType::General, false, false, false));
    const engine::Vec2 start = receiver.GetXZPosition();
    const float toGo = engine::Distance(start, plan.target);
    if (throwClip == nullptr || plan.catchAnimData == nullptr) {
        return;
    }

    // A receiver on his spot is led the way he faces, which moves the target nowhere but still times the catch.
    const engine::Vec2 heading =
        toGo > kSameSpot ? (plan.target - start) / toGo : engine::Normalized(Ground(receiver.GetTransform_Forward()));
    const auto runIn = [&](float time) {
        return MovementUtils::DistanceCoveredInTime(Tuning(receiver.Match()), topSpeed, time,
                                                    receiver.ActualMoveSpeed());
    };
    // The roles are swapped: the ball runs down the receiver.
    bool isRunning = true;
    bool hasEarlier = false;
    // The solver's clock starts when the ball leaves the hand, not when the throw's clip begins.
    // The receiver's start is therefore moved on by the distance he covers up to the clip's
    // release event.
    const auto meetings = TrajectoryUtil::Get2DCollisionAcceleratedVozazeziAcceleratedFielder(
        plan.catchAnimData->EventTime, engine::kInfinity, engine::Vec2(0.0f), heading * topSpeed,
        start + heading * runIn(throwClip->EventTime), 0.0f, thrower.ThrowSpeed(), release, 0.0f,
        CatchSolver::GetCatchReachRange(Tuning(receiver.Match()), eCatchType::General, false, receiver.IsOutfielder())
            .max,
        isRunning, hasEarlier);
    if (!meetings || meetings->empty()) {
        return;
    }

    // From this moment he can be set at his destination, so a catch this late needs no lead.
    const float setTime =
        plan.catchAnimData->EventTime +
        MovementUtils::StandingTime(Tuning(receiver.Match()), receiver.ActualMoveSpeed(), topSpeed, toGo);
    // Adding the release time puts the meeting back on the throw's clock. The latest meeting is
    // preferred, the earliest is the fallback. With release at 0.5 and a window of 1.0 to 1.8,
    // catches run from 1.5 to 2.3: a setTime of 2.5 takes 2.3, one of 2.0 takes 1.5, and one of
    // 1.4 gives no lead.
    const float latest = throwClip->EventTime + meetings->front().MaxTime();
    const float catchTime = latest <= setTime ? latest : throwClip->EventTime + meetings->front().MinTime();
    if (catchTime >= setTime) {
        return;
    }
    // The cap stops the lead from carrying the target beyond his destination.
    plan.target = start + heading * std::min(runIn(catchTime), toGo);
    plan.catchTime = catchTime;
    plan.isLeadingThrow = true;
}

engine::TaskStatus FielderHasThrowTarget::OnUpdate() {
    return SuccessIf(_fielder->ThrowLocation() != eThrowLocation::ke_None && _fielder->ThrowType() != eThrowType::None);
}

engine::TaskStatus CanFielderThrowBall::OnUpdate() {
    const Fielder& fielder = *_fielder;
    const FielderBT& tree = *fielder.FielderBT();
    const bool fakesFromTheGround =
        fielder.DivingState != Fielder::DivingType::Upright && fielder.ThrowType() == eThrowType::FakeThrow;
    // Tag data on the tree blocks a throw, as does a rundown chase in which he may not throw yet.
    if (fakesFromTheGround || (fielder.IsChasingInRundown() && !fielder.CanThrowDuringRundown()) || tree.GetTagData()) {
        return engine::TaskStatus::Failure;
    }
    // Throw data already on the tree is enough by itself, so a planned throw is not dropped
    // because the ball or the readiness flag has since changed.
    return SuccessIf(tree.GetThrowData() || (fielder.HasBall() && tree.IsThrowTransitionReady() && !IsTurningHard()));
}

bool CanFielderThrowBall::IsTurningHard() const {
    const AnimatorBridge& animator = *_fielder->AnimatorBridge();
    // A next state of 0 means no transition is under way. Once the animator starts to leave the
    // hard turn, the throw is allowed.
    return animator.GetCurrentAnimatorStateInfo(0).tagHash == DefAnimHelper::HardTurnTagHash &&
           animator.GetNextAnimatorStateInfo(0).fullPathHash == 0;
}

engine::TaskStatus IsThrowValid::OnUpdate() {
    FielderBT& tree = *_fielder->FielderBT();
    const std::shared_ptr<ThrowData> data = tree.GetThrowData();
    if (!data) {
        return engine::TaskStatus::Failure;
    }
    // Must run before the diving state is changed below, because it treats a man still down
    // differently from one getting up.
    const bool isValid = PreparePosture(data->ThrowDistanceType);
    if (_fielder->DivingState == Fielder::DivingType::DivingDown) {
        _fielder->DivingState = Fielder::DivingType::GettingUp;
    }
    if (isValid) {
        // The request is used up here, while the plan stays on the tree for the throw's animation.
        _fielder->ClearThrowRequest();
        return engine::TaskStatus::Success;
    }
    // Getting up makes him ready again.
    tree.SetIsThrowTransitionReady(false);
    // The plan is dropped but the request is kept, so the throw can be planned again once he is
    // ready.
    tree.SetThrowData(nullptr);
    tree.SetIsThrowComplete(true);
    return engine::TaskStatus::Failure;
}

bool IsThrowValid::PreparePosture(eThrowDistance distance) {
    AnimatorBridge& animator = *_fielder->AnimatorBridge();
    // The kneel flag counts as ready, which is how a throw refused below for the sake of kneeling
    // passes on a later try.
    if (_fielder->DivingState == Fielder::DivingType::Upright || animator.GetBool(DefAnimHelper::bShouldKneel)) {
        return true;
    }
    // Relies on the enum's order: anything longer than Short has to wait until he is upright.
    if (distance > eThrowDistance::Short) {
        return false;
    }
    if (_fielder->DivingState != Fielder::DivingType::DivingDown) {
        return true;
    }
    // An underhand flip can go straight from the ground. A short throw raises the kneel flag and
    // fails this time, leaving him to get to his knees first.
    const bool flips = distance == eThrowDistance::Underhand;
    animator.SetBool(flips ? DefAnimHelper::bShouldFlipThrow : DefAnimHelper::bShouldKneel, true);
    return flips;
}

}  // namespace game
