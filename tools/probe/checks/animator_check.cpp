/*
 * Tests the animator content against what gameplay code expects of it, and reports each mismatch
 * as a finding. One check looks up the names that the code declares in the loaded graphs, one
 * plays each state of three graphs to see where it leads, and one samples clips for unheard events
 * and sliding feet. They share no state: each loads its own graphs, and the ContentCheck constants
 * at the end tie them to their report names.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_names.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/animation/signature/signature_players.h"
#include "game/animation/types/controller_tree_cache.h"
#include "probe/content_check.h"
#include "probe/harness/bare_skeleton.h"

namespace probe {
namespace {

using engine::AnimatorGraph;
using game::AnimatorName;

std::shared_ptr<AnimatorGraph> LoadGraph(const std::string& name) {
    return engine::LoadAsset<AnimatorGraph>("animation/" + name + ".json");
}

/// Events that call a method of the figure go to the player's footprint spawner, the one such receiver.
bool IsFigureMethod(std::string_view method) {
    // The type is looked up by name at run time. If it is not registered, no method counts as a
    // figure's, and events that rely on one alone are reported as unheard.
    const engine::TypeInfo* spawner = engine::FindType("FootprintSpawnManager");
    return !method.empty() && spawner != nullptr &&
           std::ranges::any_of(spawner->methods, [&](const engine::MethodInfo& info) { return info.name == method; });
}

// Tags are searched in the first layer only, so a tag that exists just in a higher layer counts as
// absent. A kind outside the three cases ends in false and is reported as missing too.
bool Carries(const AnimatorGraph& graph, const AnimatorName& name) {
    switch (name.kind) {
        case AnimatorName::Kind::State:
            return graph.FindState(name.text) != nullptr;
        case AnimatorName::Kind::Tag:
            return std::ranges::count(graph.layers.front().states, name.text, &engine::AnimatorState::tag) > 0;
        case AnimatorName::Kind::Parameter:
            return std::ranges::count(graph.parameters, name.text, &engine::AnimatorParameter::name) > 0;
    }
    return false;
}

void CheckNames(Harness& /*harness*/, Findings& findings) {
    // A name needs to be in just one of these graphs, so a finding means that none of the four has
    // it.
    const std::vector graphs = {LoadGraph("PlayerController_Defense_RH"), LoadGraph("PlayerController_Offense"),
                                LoadGraph("UmpireController"), LoadGraph("HomeRunController")};
    for (const AnimatorName& name : game::DeclaredAnimatorNames()) {
        findings.Require(std::ranges::any_of(graphs, [&](const auto& graph) { return Carries(*graph, name); }),
                         fmt::format("No animator graph has '{}'", name.text));
    }

    const auto offense = engine::LoadAsset<game::ControllerTreeCache>("animation/PlayerController_Offense_Cache.json");
    for (const char* family :
         {"Walks.TakeWalk_Right", "Walks.TakeWalk_Left", "SwingToRuns.SwingToRun_Right", "SwingToRuns.SwingToRun_Left",
          "SwingNoDoubterHRs.SwingToHR_Left", "HitByPitch.HitByPitch", "StretchStepForBase"}) {
        findings.Require(offense->GetStateMatchCount(family) > 0, fmt::format("No state is a variant of '{}'", family));
    }

    // A pitcher with an idle of his own needs a controller to play it. Only the id matters here;
    // the idles themselves are not looked at.
    for (const auto& [id, idles] : game::SignaturePlayers::Shipped().PitchingIdles()) {
        findings.Require(game::SignatureControllers::GetDefenseSignatureControllerForPlayer(id) != nullptr,
                         fmt::format("Pitcher {} has no signature controller", id));
    }
    for (const auto& [id, stance] : game::SignaturePlayers::Shipped().BattingIdles()) {
        findings.Require(game::SignatureControllers::GetOffenseSignatureControllerForPlayer(id) != nullptr,
                         fmt::format("Batter {} has no signature controller", id));
    }
}

/// Left alone, every state must come to one that gameplay waits for, or that it leaves by code.
void CheckWaysBack(Harness& /*harness*/, Findings& findings) {
    constexpr float kLongestSeconds = 6.0f;
    // These are compared with the state's tag, the names in heldByCode with the state's own name.
    // A new state that waits for code belongs in the second set, or it is reported as a dead end.
    const std::set<std::string_view> restingTags = {"Running", "CanSwing", "ReadyToPitch", "PostPitchIdle",
                                                    "LeadoffIdle"};
    const std::set<std::string_view> heldByCode = {"CatcherIdle", "BuntingIdle", "HitByPitch_01", "HitByPitch_02"};
    for (const char* name : {"PlayerController_Defense_RH", "PlayerController_Offense", "UmpireController"}) {
        const auto graph = LoadGraph(name);
        BareSkeleton figure(graph);
        for (const engine::AnimatorState& state : graph->layers.front().states) {
            figure.Restart("Base Layer." + state.path);
            // Only the state at the end of the six seconds counts. One that passes through a
            // resting state and moves on to another that is in neither set still fails.
            figure.Run(kLongestSeconds);
            const engine::AnimatorStateInfo last = figure.NewestState();
            findings.Require(
                std::ranges::any_of(restingTags, [&](std::string_view tag) { return last.IsTag(tag); }) ||
                    std::ranges::any_of(heldByCode, [&](std::string_view held) { return last.IsName(held); }),
                fmt::format("{}: there is no way back from {}", name, state.path));
        }
    }
}

/// The furthest that the ball of a foot moves over the ground while it stands on it.
float WorstSlip(const engine::Skeleton& skeleton, const engine::AnimationClip& clip, int joint) {
    constexpr float kContactMargin = 0.008f;
    // The ball's height in the rest pose is taken as ground level. With a rest height of 0.020 m,
    // the foot counts as standing up to 0.028 m.
    const float contactHeight = skeleton.RestInFigure(joint).position.y + kContactMargin;
    std::optional<engine::Vec3> footprint;
    float worst = 0.0f;
    for (float time = 0.0f; time <= clip.length; time += engine::kFrameSeconds) {
        const float phase = time / clip.length;
        // The root motion since the start is applied to the sampled position. Without it a planted
        // foot in a walking clip would seem to slide backwards under the body.
        const engine::Vec3 ball =
            clip.RootMotionBetween(0.0f, phase).Pose().Transform(clip.SampleInFigure(skeleton, joint, phase).position);
        if (ball.y > contactHeight) {
            // Forgetting the footprint in the air makes the next landing start afresh; otherwise
            // the stride between two steps would count as slip.
            footprint.reset();
            continue;
        }
        // The first point of contact is kept until the foot lifts, so slow drift adds up: 0.01 m a
        // frame is 0.06 m after six frames, over the limit of CheckClips, though no single step
        // is.
        footprint = footprint.value_or(ball);
        worst = std::max(worst, engine::Distance(ball, *footprint));
    }
    return worst;
}

void CheckClips(Harness& /*harness*/, Findings& findings) {
    constexpr float kMaxSlip = 0.05f;
    const auto graph = LoadGraph("PlayerController_Defense_RH");
    for (const auto& clip : graph->clips) {
        for (const engine::ClipEvent& event : clip->events) {
            // The waiver for DerbyPitch covers the receiver only. The time must still lie after 0
            // and within the clip, so a finding here can also mean a heard event at a bad time.
            const bool isHeard = game::AnimationEventDispatcher::HasReceiver(event.stringParameter) ||
                                 IsFigureMethod(event.method) || clip->name == "DerbyPitch";
            findings.Require(isHeard && event.time > 0.0f && event.time <= clip->length,
                             fmt::format("The event {} of {} reaches nobody",
                                         event.method.empty() ? event.stringParameter : event.method, clip->name));
        }
        // A clip without a root track is carried by code.
        for (const char* foot : {"joint_BallLT", "joint_BallRT"}) {
            const float slip =
                clip->root.positions.empty() ? 0.0f : WorstSlip(*graph->skeleton, *clip, graph->skeleton->Find(foot));
            findings.Require(slip < kMaxSlip, fmt::format("{} slips {:.2f} m in {}", foot, slip, clip->name));
        }
    }
}

const ContentCheck kAnimatorNamesCheck("animator names", CheckNames);
const ContentCheck kAnimatorStatesCheck("animator states", CheckWaysBack);
const ContentCheck kClipsCheck("clips", CheckClips);

}  // namespace
}  // namespace probe
