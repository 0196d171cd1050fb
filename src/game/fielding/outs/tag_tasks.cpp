/*
 * Decides on a tag and then plays it, as two behaviour tasks that hand a TagData over through the
 * fielder's tree. CanFielderTagRunner picks the nearest exposed runner, tries the fielder's tag
 * clips against him and stores the outcome; while a tag is stored it succeeds without searching
 * again. TagAnimAction takes that tag, arms the trigger in the glove and starts the animation,
 * after which two independent signals drive it: contact of the glove attempts the out, while
 * animation events ready the throw and end the task. Its OnEnd removes the stored tag, which opens
 * the way for the next search.
 */
#include "game/fielding/outs/tag_tasks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/core/log.h"
#include "framework/core/number_ext.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_condition.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/types/controller_tree_cache.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/player_factory.h"
#include "game/match/types/match_enums.h"
#include "utils/misc/constants.h"

namespace game {

namespace {
// Clips named here are also checked against the animator's catch height, and those in the next
// list against its catch side; other clips need only the running speed to match.
constexpr std::array<std::string_view, 1> kTagsOutOfAJumpingCatch = {"Base_JumpCatchTagLow_01"};
constexpr std::array<std::string_view, 3> kTagsOutOfACatchToOneSide = {
    "Base_CatchLeftMidTagLow_01", "Base_CatchMidTagLow_01", "Base_CatchRightMidTagLow_01"};
}  // namespace

namespace {
constexpr std::string_view kBaseTag = "Base_";
/// A runner this close to the edge of a clip's reach is within it.
constexpr float kReachSqrTolerance = 1e-5f;

// Takes a pointer, unlike its neighbours, so that it can serve directly as the predicate when the
// list of clip pointers is partitioned.
bool IsAbsorbClip(const ThrowCatchTagData* clip) {
    return clip->Id.find("Absorb") != std::string::npos;
}

bool IsLowClip(const ThrowCatchTagData& clip) {
    return clip.Id.find("Low") != std::string::npos;
}

bool IsBaseClip(const ThrowCatchTagData& clip) {
    return clip.Id.starts_with(kBaseTag);
}

// The order of the tests matters because a clip can be of several kinds. Base_CatchMidTagLow_01 is
// both a base clip and a low one, and gets the slide radius because low is asked first. Only a
// clip of none of these kinds uses its own AnimationRadiusXZ.
float ReachOf(const FielderConstants& tuning, const ThrowCatchTagData& clip) {
    if (IsLowClip(clip)) {
        return tuning.SlideTagRadius();
    }
    if (IsBaseClip(clip)) {
        return tuning.BaseTagRadius();
    }
    return IsAbsorbClip(&clip) ? tuning.AbsorbTagRadius() : clip.AnimationRadiusXZ;
}
}  // namespace

ENGINE_TYPE(FielderTagCollider, engine::Component) {}

ENGINE_TYPE(CanFielderTagRunner, engine::ConditionalTask) {}

ENGINE_TYPE(TagAnimAction, engine::ActionTask) {}

engine::TaskStatus CanFielderTagRunner::OnUpdate() {
    FielderBT& tree = *_fielder->FielderBT();
    if (tree.GetTagData()) {
        return engine::TaskStatus::Success;
    }
    // His clips are read from his animator; while his figure is being built again he has none to tag with.
    if (_fielder->AnimatorBridge() == nullptr) {
        return engine::TaskStatus::Failure;
    }
    Baserunner* runner = FindTarget();
    const bool usesBaseTags = runner != nullptr && CanUseBaseTags();
    // Tags out of a catch are for a fielder on a base; if his catch allows them but he touches
    // none, he gets no tag at all rather than an ordinary one.
    if (runner == nullptr || (usesBaseTags && _fielder->CurrentTouchingBase() == eBaseType::ke_None)) {
        return engine::TaskStatus::Failure;
    }

    CollectClips();
    std::set<std::string_view> tried;
    std::shared_ptr<TagData> choice;
    for (const ThrowCatchTagData* clip : _tagData) {
        // The table may hold several clips with one Id; only the first of them is tried.
        if (!tried.insert(clip->Id).second) {
            continue;
        }
        // The two families never mix: during a catch that leads into base tags only Base_ clips
        // are tried, and otherwise only the rest.
        std::shared_ptr<TagData> tag =
            IsBaseClip(*clip) == usesBaseTags && MatchesAnimator(*clip) ? TryClip(*clip, *runner) : nullptr;
        if (!tag) {
            continue;
        }
        // A low clip that fits after a standing one makes the tag a sliding one, absorbing by the clip's kind.
        if (choice && IsLowClip(*clip) && !choice->IsSlidingTag) {
            tag->IsSlidingTag = true;
            tag->IsAbsorbTag = IsAbsorbClip(clip);
        }
        // Each clip that fits replaces the one before, so the last fitting clip wins and the order
        // set by CollectClips decides the outcome.
        choice = std::move(tag);
    }
    if (!choice) {
        return engine::TaskStatus::Failure;
    }
    tree.SetTagData(std::move(choice));
    return engine::TaskStatus::Success;
}

bool CanFielderTagRunner::ClipFits(float distanceSqr, float reachSqr, bool absorbClip, bool lowClip, bool absorbs,
                                   bool sliding) {
    // Both values are squares, so no root is needed. The tolerance keeps rounding from rejecting a
    // runner exactly at the limit: a reach of 1.5 is compared as 2.25.
    const bool reaches =
        distanceSqr < reachSqr || framework::FloatExt::AreEqual(distanceSqr, reachSqr, kReachSqrTolerance);
    // A clip that is neither absorbing nor low gives false == false and so suits every runner. A
    // low clip for an upright runner gives false == true and is refused.
    return reaches && ((absorbClip && absorbs) || (lowClip && sliding)) == (absorbClip || lowClip);
}

// Returns null unless the fielder holds the ball, is on his feet and the play is live. Batting
// runners, runners safe at their base and runners already out are left out before the nearest is
// chosen.
Baserunner* CanFielderTagRunner::FindTarget() const {
    const bool isDown = _fielder->DivingState == Fielder::DivingType::DivingDown ||
                        _fielder->DivingState == Fielder::DivingType::GettingUp;
    if (!_fielder->HasBall() || isDown || !Match().FieldingMode() || Match().IsBallDead() ||
        Match().IsHalfInningOver()) {
        return nullptr;
    }
    BaserunnerView exposed;
    for (Baserunner* runner : ActiveRunners(Match())) {
        if (!runner->IsBatting() && !runner->IsSafeAtCurrentBase() && runner->OutReason() == eOutType::None) {
            exposed.Add(runner);
        }
    }
    Baserunner* closest = Baserunners::GetClosestRunnerToFielder(std::span(exposed.begin(), exposed.size()), *_fielder);
    // Walking is tested only after the choice: if the nearest runner is on a walk there is no
    // target, and the next nearest is not considered.
    return closest != nullptr && !closest->IsWalking() && !closest->IsWalkCompleted() ? closest : nullptr;
}

// Fills the list once and keeps it for later updates. It holds addresses of entries in the
// fielder's clip table, so those entries must stay where they are as long as this task uses them.
void CanFielderTagRunner::CollectClips() {
    if (!_tagData.empty()) {
        return;
    }
    for (const ThrowCatchTagData& clip : _fielder->ClipTable().DataList()) {
        if (clip.Group == eAnimationGroups::Tag) {
            _tagData.push_back(&clip);
        }
    }
    // Stable, so that clips keep the order of the table within each group; the order matters
    // because a later fit replaces an earlier one.
    std::ranges::stable_partition(_tagData, IsAbsorbClip);
}

bool CanFielderTagRunner::CanUseBaseTags() const {
    if (_fielder->FielderBT()->IsThrowTransitionReady()) {
        return false;
    }
    engine::AnimatorStateInfo state = _fielder->AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    if (state.tagHash != DefAnimHelper::CatchRootMotionHash) {
        // The catch may still be blending in, in which case it is found as the next state and not
        // as the current one.
        state = _fielder->AnimatorBridge()->GetNextAnimatorStateInfo(0);
    }
    const StateCache* cached = state.tagHash == DefAnimHelper::CatchRootMotionHash && _fielder->IsCatching()
                                   ? PlayerFactory::Instance()->DefAnimControllerCache()->GetState(state.fullPathHash)
                                   : nullptr;
    // The way into a base tag is open only until the transition's exit time. With an exit time of
    // 0.6, a state at 0.4 still qualifies and one at 0.7 does not.
    return cached != nullptr && std::ranges::any_of(cached->Transitions, [&](const TransitionCache& transition) {
               return transition.Name.find(kBaseTag) != std::string::npos &&
                      transition.ExitTime != TransitionCache::kNoExitTime && state.normalizedTime < transition.ExitTime;
           });
}

bool CanFielderTagRunner::MatchesAnimator(const ThrowCatchTagData& clip) const {
    // Every tag clip is made for one running speed; a clip without one is skipped.
    const AnimationCondition* speed = clip.FindCondition("iRunningSpeed");
    if (speed == nullptr || speed->IntThreshold() != AnimValue(_fielder->MoveSpeedToAnimRunSpeed())) {
        return false;
    }
    // A few tags out of a catch are also made for the height or the side of that catch.
    const auto fits = [&](std::string_view parameter, int value) {
        const AnimationCondition* condition = clip.FindCondition(parameter);
        // A condition that the clip lacks counts as met here, whereas a clip without a running
        // speed is refused above.
        return condition == nullptr || condition->IntThreshold() == value;
    };
    const AnimatorBridge& animator = *_fielder->AnimatorBridge();
    if (std::ranges::find(kTagsOutOfAJumpingCatch, clip.Id) != kTagsOutOfAJumpingCatch.end()) {
        return fits("catchHeight", animator.GetInt(DefAnimHelper::CatchHeightHash));
    }
    if (std::ranges::find(kTagsOutOfACatchToOneSide, clip.Id) != kTagsOutOfACatchToOneSide.end()) {
        return fits("catchSide", animator.GetInt(DefAnimHelper::CatchSideHash));
    }
    return true;
}

std::shared_ptr<TagData> CanFielderTagRunner::TryClip(const ThrowCatchTagData& clip, Baserunner& runner) const {
    // A clip touches the runner only at its EventTime, so a moving runner is measured where he
    // will be then. The fielder is measured where he stands now.
    const engine::Vec2 atTheTag =
        runner.GetiRunningSpeed() != 0 ? runner.GetFuturePosition(clip.EventTime) : runner.GetXZPosition();
    const bool isLow = IsLowClip(clip);
    const bool absorbs = GetIsAbsorbTag(runner);
    const float reach = ReachOf(Tuning(Match()), clip);
    if (!ClipFits(engine::SqrLength(atTheTag - _fielder->GetXZPosition()), reach * reach, IsAbsorbClip(&clip), isLow,
                  absorbs, runner.IsSliding())) {
        return nullptr;
    }
    // Low and base clips turn the fielder towards the runner's present place, the others towards
    // the place where the tag is expected.
    const engine::Vec2 faced = isLow || IsBaseClip(clip) ? runner.GetXZPosition() : atTheTag;
    return std::make_shared<TagData>(TagData{
        .IsSlidingTag = isLow,
        .IsAbsorbTag = absorbs,
        .IsBaseTag = IsBaseClip(clip),
        .Runner = &runner,
        .FaceTarget = engine::Normalized(faced - _fielder->GetXZPosition()),
        .MoveSpeed = _fielder->MoveSpeedToAnimRunSpeed(),
        .Id = clip.Id,
        .EventTime = clip.EventTime,
    });
}

// True only when both men are moving, the runner is upright and his course points back at the
// fielder. The angle is 180 degrees for a runner coming straight on and 0 for one running away,
// hence the lower bound.
bool CanFielderTagRunner::GetIsAbsorbTag(const Baserunner& runner) const {
    return runner.IsMoving() && !runner.IsSliding() && eCatchRunSpeedExt::Moving(_fielder->MoveSpeedToAnimRunSpeed()) &&
           engine::Angle(runner.GetXZPosition() - _fielder->GetXZPosition(), runner.GetRunningDirection()) >=
               Match().AnimationConstants()->AbsorbTagMinAngle();
}

void TagAnimAction::OnStart() {
    // Keeps its own share of the tag, so the data lives on here even if the tree's is replaced.
    // With no tag the glove stays unarmed and OnUpdate fails.
    tagData = _fielder->FielderBT()->GetTagData();
    if (!tagData) {
        return;
    }
    ArmGlove();
    _fielder->FaceDirection_XZ(OnGround(tagData->FaceTarget));
    _fielder->AnimatorBridge()->SetApplyRootMotion(false);
}

engine::TaskStatus TagAnimAction::OnUpdate() {
    if (!tagData || !tagData->Runner) {
        return engine::TaskStatus::Failure;
    }
    // An absorbing tag waits until the runner is upon him, and starts on the next frame.
    if (!tagStarted && tagData->IsAbsorbTag && !readyForAbsorb) {
        readyForAbsorb = !IsRunnerClosing();
    } else if (!tagStarted) {
        StartTagAnimation();
    }
    // Contact alone does not end the task. It ends early only if the ball is also ready to throw
    // and the fielder is already running or has somewhere to throw; otherwise it waits for the end
    // event of the clip.
    const bool hasMoreToDo =
        _fielder->AnimatorBridge()->GetCurrentAnimatorStateInfo(0).tagHash == CommonAnimHelper::RunningStateTagHash ||
        _fielder->ThrowLocation() != eThrowLocation::ke_None;
    return _isFinished || (tagEventTriggered && _fielder->FielderBT()->IsThrowTransitionReady() && hasMoreToDo)
               ? engine::TaskStatus::Success
               : engine::TaskStatus::Running;
}

void TagAnimAction::OnEnd() {
    // Must be cleared, or CanFielderTagRunner would keep succeeding with this finished tag.
    _fielder->FielderBT()->SetTagData(nullptr);
    _fielder->ResetDive();
    _fielder->AnimatorBridge()->SetApplyRootMotion(false);
    Reset();
}

void TagAnimAction::Reset() {
    tagData = nullptr;
    tagStarted = false;
    readyForAbsorb = false;
    tagEventTriggered = false;
    _isFinished = false;
    // The largest float makes the first distance of the next tag count as smaller, so an
    // approaching runner is not taken for one moving off.
    prevDistFielderToRunner = engine::kFloatMax;
    _animationEvents.Clear();
    // Reset may run without a fielder or without his dispatcher, and the glove is then left alone.
    if (_fielder && _fielder->AnimationEventDispatcher()) {
        DisarmGlove();
    }
}

void TagAnimAction::ArmGlove() {
    // Without the detector the tag still plays and ends, but touches nobody.
    if (!_fielder->tagCollider || _fielder->GloveJoint() == nullptr) {
        framework::Log::Warning("TagAnimAction.CreateColliders() but tagCollider is null!!! {0} null",
                                _fielder->ToString());
        return;
    }
    engine::Node& glove = *_fielder->tagCollider;
    glove.SetParent(_fielder->GloveJoint(), false);
    glove.SetLocalPosition(engine::kZero);
    glove.GetComponent<engine::SphereCollider>()->SetRadius(Match().AnimationConstants()->FielderTagColliderRadius());
    _gloveSubscription.Add(glove.GetComponent<FielderTagCollider>()->onCollide, this, &TagAnimAction::OnCollide);
    // Activated last, when place, size and handler are set, so that the first contact is already
    // heard.
    glove.SetActive(true);
}

// Between tags it hangs on the fielder himself, so that it outlives a change of his model.
void TagAnimAction::DisarmGlove() {
    engine::Node* glove = _fielder->tagCollider;
    // An inactive glove has nothing to undo, which makes repeated calls harmless.
    if (glove != nullptr && glove->IsActive()) {
        _gloveSubscription.Clear();
        glove->SetActive(false);
        glove->SetParent(&_fielder->GetNode(), false);
    }
}

// Call it once per frame, as each call stores the distance for the next. The exchange stands left
// of the && so that it happens whatever the radius test says. With a radius of 1.0, distances of
// 3.0 and 2.5 give true; a following 2.6 gives false because the runner is no longer getting
// nearer, as would 0.9 because he is within reach.
bool TagAnimAction::IsRunnerClosing() {
    const float distance =
        engine::Distance(tagData->Runner->GetFuturePosition(tagData->EventTime), _fielder->GetXZPosition());
    return distance < std::exchange(prevDistFielderToRunner, distance) && distance > Tuning(Match()).AbsorbTagRadius();
}

// Parameters are written and handlers added before PlayAnim, so that the clip starts with the
// right height and speed and none of its events is missed.
void TagAnimAction::StartTagAnimation() {
    using AnimType = DefAnimHelper::AnimType;
    tagStarted = true;
    AnimatorBridge& animator = *_fielder->AnimatorBridge();
    animator.SetInt(DefAnimHelper::TagHeightHash,
                    engine::ToInt(tagData->IsSlidingTag ? eTagHeight::Low : eTagHeight::Medium));
    animator.SetInt(CommonAnimHelper::iRunningSpeedHash, AnimValue(_fielder->MoveSpeedToAnimRunSpeed()));
    _animationEvents.Add(_fielder->AnimationEventDispatcher()->OnTagAnimEvent, this, &TagAnimAction::OnTagEvent);
    _animationEvents.Add(_fielder->AnimationEventDispatcher()->OnTagEndAnimEvent, this, &TagAnimAction::OnTagEnd);
    if (CanInterrupt()) {
        _fielder->PlayAnim(tagData->IsAbsorbTag ? AnimType::TagAbsorbInterrupt : AnimType::TagInterrupt);
    } else {
        _fielder->PlayAnim(tagData->IsAbsorbTag ? AnimType::TagAbsorb : AnimType::Tag);
    }
}

// Chooses between the interrupting and the ordinary form of the tag. A standing fielder is judged
// by the state that comes next, a running one by the state he is in, and a catch with root motion
// can be interrupted either way.
bool TagAnimAction::CanInterrupt() const {
    const engine::AnimatorStateInfo current = _fielder->AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    const int next = _fielder->AnimatorBridge()->GetNextAnimatorStateInfo(0).fullPathHash;
    const bool isBetweenStrides = _fielder->GetiRunningSpeed() == 0
                                      ? next == 0 || next == DefAnimHelper::LoadedLocomotionStateHash
                                      : current.fullPathHash != DefAnimHelper::LoadedLocomotionStateHash;
    return isBetweenStrides || current.tagHash == DefAnimHelper::CatchRootMotionHash;
}

// Counts the first contact with the chosen runner only. The collider must belong to a node inside
// that runner's own, so brushing another runner has no effect. The out is merely attempted here;
// listeners of OnOutAttempted settle it.
void TagAnimAction::OnCollide(engine::Collider* other) {
    const engine::Ref<Baserunner> runner = tagData ? tagData->Runner : nullptr;
    if (tagEventTriggered || !runner || other->GetNode().Tag() != "Player" ||
        !other->GetNode().IsInside(runner->GetNode())) {
        return;
    }
    // Set before the event is raised, so that a further contact during the handling does not
    // attempt the out twice.
    tagEventTriggered = true;
    runner->OnOutAttempted.Raise(eThrowLocation::ke_None, eOutType::TagOut, nullptr);
}

void TagAnimAction::OnTagEvent(const engine::AnimationEvent& /*animEvent*/) {
    if (!tagData) {
        framework::Log::Error("TagAnimAction - unexpected null tagData! Fielder is: {0}", _fielder->ToString());
        OnEnd();
        return;
    }
    // A base tag holds the ball in the glove until the clip's own switch event; other tags free it
    // for the throw at once.
    if (tagData->IsBaseTag) {
        _animationEvents.Add(_fielder->AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent, this,
                             &TagAnimAction::OnThrowSwitchHands);
    } else {
        SwitchHands();
    }
}

void TagAnimAction::OnTagEnd(const engine::AnimationEvent& /*animEvent*/) {
    // Repeated here so that a clip which sent no earlier event still leaves the fielder ready to
    // throw.
    SwitchHands();
    _isFinished = true;
}

void TagAnimAction::SwitchHands() {
    // The flag is raised even without the ball, and from then on CanUseBaseTags refuses tags out
    // of a catch. The change of hands needs the ball in the glove.
    _fielder->FielderBT()->SetIsThrowTransitionReady(true);
    if (_fielder->HasBall() && _fielder->attachedHand == Fielder::eAttachedHand::Glove) {
        _fielder->RaiseHandLayer(DefAnimHelper::handSwitchHands);
        Ball(Match()).SwitchHands();
    }
}

}  // namespace game
