/*
 * Times whole frames of a scene in which 17 figures of 113 joints share one animation graph and
 * blend its two looping clips. The setup builds the skeleton, clips and graph once, then gives
 * each figure a node tree shaped like the skeleton and notes its hand and foot nodes. The timed
 * loop runs a frame and then reads the positions of those nodes, so work that waits until a
 * position is asked for is counted too.
 */
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr int kFigures = 17;
constexpr int kJoints = 113;
// 25 samples bound 24 equal steps, and the last one repeats the first so that the cycle closes.
constexpr int kSamples = 25;
constexpr int kWaysOutOfLocomotion = 200;

// Hangs each new joint on the one before and returns the last index, from which other chains can
// branch. A parent thus stands before its children in the list.
int AddChain(Skeleton& skeleton, int parent, int length) {
    for (int link = 0; link < length; ++link) {
        skeleton.joints.push_back({fmt::format("joint{}", skeleton.joints.size()), parent, {{0.0f, 0.2f, 0.0f}}});
        parent = skeleton.JointCount() - 1;
    }
    return parent;
}

std::shared_ptr<Skeleton> MakeSkeleton() {
    auto skeleton = std::make_shared<Skeleton>();
    const int pelvis = AddChain(*skeleton, Skeleton::kNoJoint, 2);
    const int chest = AddChain(*skeleton, pelvis, 2);
    skeleton->roles.leftHand = AddChain(*skeleton, chest, 4);
    skeleton->roles.rightHand = AddChain(*skeleton, chest, 4);
    skeleton->roles.leftFoot = AddChain(*skeleton, pelvis, 3);
    skeleton->roles.rightFoot = AddChain(*skeleton, pelvis, 3);
    // The chains above make 2 + 2 + 4 + 4 + 3 + 3 = 18 joints, so 95 single joints are hung on the
    // chest.
    while (skeleton->JointCount() < kJoints) {
        AddChain(*skeleton, chest, 1);
    }
    return skeleton;
}

std::shared_ptr<AnimationClip> MakeCycle(const char* name, float swingDegrees) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 0.8f;
    clip->loop = true;
    clip->joints.resize(kJoints);
    for (JointTrack& track : clip->joints) {
        std::vector<Quat> rotations;
        for (int sample = 0; sample < kSamples; ++sample) {
            // The swing is zero at sample 0, full at 6, zero at 12 and fully reversed at 18.
            const float phase = 2.0f * kPi * static_cast<float>(sample) / (kSamples - 1);
            rotations.push_back(AngleAxis(swingDegrees * std::sin(phase), kRight));
        }
        track.rotations = std::move(rotations);
    }
    return clip;
}

std::shared_ptr<AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->skeleton = MakeSkeleton();
    graph->clips = {MakeCycle("jog", 20.0f), MakeCycle("run", 40.0f)};
    graph->parameters = {{.name = "speed", .defaultValue = 0.5f}, {.name = "act", .kind = ParameterKind::Trigger}};
    AnimatorState locomotion{.path = "Locomotion"};
    locomotion.motion = {.parameterX = "speed", .children = {{.clip = "jog"}, {.clip = "run", .position = {1, 0}}}};
    // Each of the 200 ways out waits for a trigger that the benchmark never sets, so the figures
    // stay in the blend.
    locomotion.transitions.assign(kWaysOutOfLocomotion, {.to = "Locomotion", .conditions = {{"act"}}});
    graph->layers = {{.states = {locomotion}}};
    return graph;
}

/// A frame of a full field of figures that all blend two clips, with every hand and foot asked for.
void AnimateFigures(benchmark::State& state) {
    Runtime runtime;
    const auto graph = MakeGraph();
    std::vector<Node*> watched;
    for (int figure = 0; figure < kFigures; ++figure) {
        Node* root = CreateNode("Figure");
        std::vector<Node*> nodes;
        for (const Skeleton::Joint& joint : graph->skeleton->joints) {
            // The lookup by parent index works in one pass because parents come first in the
            // skeleton.
            nodes.push_back(CreateNode(joint.name, joint.parent == Skeleton::kNoJoint ? root : nodes[joint.parent]));
        }
        Animator* animator = root->AddComponent<Animator>();
        animator->SetGraph(graph);
        for (const BodyPart part : {BodyPart::LeftHand, BodyPart::RightHand, BodyPart::LeftFoot, BodyPart::RightFoot}) {
            watched.push_back(animator->BodyPartNode(part));
        }
    }
    for (auto _ : state) {
        runtime.RunFrame();
        for (const Node* node : watched) {
            benchmark::DoNotOptimize(node->Position());
        }
    }
}

BENCHMARK(AnimateFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
