/*
 * Plays an animator graph on bare joint nodes, with time moved by hand. The constructor builds the
 * nodes, Restart puts everything back to a known start, and Run advances the animator while
 * NoteEvent stamps each clip event with the seconds since that start.
 */
#include "probe/harness/bare_skeleton.h"

#include <algorithm>

#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"

namespace probe {

BareSkeleton::BareSkeleton(std::shared_ptr<engine::AnimatorGraph> graph) : _graph(std::move(graph)) {
    engine::Node* root = engine::CreateNode(_graph->name);
    std::vector<engine::Node*> nodes;
    for (const engine::Skeleton::Joint& joint : _graph->skeleton->joints) {
        // A parent's node is looked up by index, so parents must come before their children in the
        // joint list.
        nodes.push_back(
            engine::CreateNode(joint.name, joint.parent == engine::Skeleton::kNoJoint ? root : nodes[joint.parent]));
        nodes.back()->SetLocalPosition(joint.rest.position);
    }
    _animator = root->AddComponent<engine::Animator>();
    _animator->SetGraph(_graph);
    _animator->OnClipEvent.Add(this, &BareSkeleton::NoteEvent);
}

BareSkeleton::~BareSkeleton() {
    // The reference may be empty by now, in which case there is no node left to destroy.
    if (_animator) {
        engine::DestroyNow(&_animator->GetNode());
    }
}

void BareSkeleton::Restart(const std::string& state) {
    // Taking the graph away and setting it again drops the old parameters and states.
    _animator->SetGraph(nullptr);
    _animator->SetGraph(_graph);
    _animator->SetApplyRootMotion(false);
    _animator->GetNode().SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
    _animator->Play(state, 0, 0.0f);
    _events.clear();
    _seconds = 0.0f;
}

void BareSkeleton::Run(float seconds) {
    constexpr float kNegligibleSeconds = 1e-5f;
    // A run of 2.5 frames takes steps of 1, 1 and 0.5. The small threshold keeps a rounding
    // remainder from becoming one more step.
    for (; seconds > kNegligibleSeconds; seconds -= engine::kFrameSeconds) {
        const float step = std::min(seconds, engine::kFrameSeconds);
        // Counted before Advance, so an event fired in this step bears the time of the step's end.
        _seconds += step;
        _animator->Advance(step);
    }
}

bool BareSkeleton::RunUntilTag(std::string_view tag, float maxSeconds) {
    // The tag is tested before each frame, so a state that already has it takes no time at all.
    for (float waited = 0.0f; waited < maxSeconds && !NewestState().IsTag(tag); waited += engine::kFrameSeconds) {
        Run(engine::kFrameSeconds);
    }
    return NewestState().IsTag(tag);
}

engine::Vec3 BareSkeleton::JointPosition(std::string_view joint) const {
    return _animator->GetNode().FindDescendant(joint)->Position();
}

engine::AnimatorStateInfo BareSkeleton::NewestState() const {
    // During a fade the state being entered counts, so RunUntilTag stops as soon as the fade to a
    // tagged state begins.
    return _animator->IsInTransition() ? _animator->NextState() : _animator->CurrentState();
}

const BareSkeleton::FiredEvent* BareSkeleton::FindEvent(std::string_view name) const {
    const auto found = std::ranges::find(_events, name, &FiredEvent::name);
    return found == _events.end() ? nullptr : &*found;
}

void BareSkeleton::NoteEvent(const engine::AnimationEvent& event) {
    _events.push_back({event.stringParameter, _seconds});
}

}  // namespace probe
