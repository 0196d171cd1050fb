/*
 * Builds a nine-joint figure in code, with a skeleton, one clip and an animator graph, and spawns
 * it as a tree of nodes. The Joint values index the skeleton's joints, the clip's joints and the
 * spawned nodes alike, so all three keep one order. Each Make call returns new objects, so a test
 * can change its graph without touching another's.
 */
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/scene/scene.h"

namespace support {

/// A small symmetric figure: hips, chest, head, and two arms of shoulder, elbow and hand.
struct TestFigure {
    enum Joint { Hips, Chest, Head, LeftShoulder, LeftElbow, LeftHand, RightShoulder, RightElbow, RightHand, Count };

    static std::shared_ptr<engine::Skeleton> MakeSkeleton() {
        auto skeleton = std::make_shared<engine::Skeleton>();
        // In the order of Joint. Positions are relative to the parent, and each arm joint names
        // its counterpart on the other side. The left hand rests at x -0.2 - 0.3 - 0.3 = -0.8, and
        // the elbow's z of -0.05 keeps the arm slightly bent.
        skeleton->joints = {{"Hips", -1, {{0, 1, 0}}},
                            {"Chest", Hips, {{0, 0.4f, 0}}},
                            {"Head", Chest, {{0, 0.3f, 0}}},
                            {"LeftShoulder", Chest, {{-0.2f, 0.1f, 0}}, RightShoulder},
                            {"LeftElbow", LeftShoulder, {{-0.3f, 0, -0.05f}}, RightElbow},
                            {"LeftHand", LeftElbow, {{-0.3f, 0, 0.05f}}, RightHand},
                            {"RightShoulder", Chest, {{0.2f, 0.1f, 0}}, LeftShoulder},
                            {"RightElbow", RightShoulder, {{0.3f, 0, -0.05f}}, LeftElbow},
                            {"RightHand", RightElbow, {{0.3f, 0, 0.05f}}, LeftHand}};
        skeleton->roles = {.spine = {Chest}, .head = Head, .leftHand = LeftHand, .rightHand = RightHand};
        return skeleton;
    }

    /// One second in which the right arm swings forward while the figure goes to (1, 0, 3) and turns 90 degrees.
    static std::shared_ptr<engine::AnimationClip> MakeLunge() {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "lunge";
        clip->length = 1.0f;
        clip->joints.resize(Count);
        // Two keys turn the shoulder from no rotation to -90 degrees about the up axis; a single
        // key holds the elbow and the hand still.
        clip->joints[RightShoulder].rotations = {engine::kNoRotation, engine::AngleAxis(-90.0f, engine::kUp)};
        clip->joints[RightElbow].rotations = clip->joints[RightHand].rotations = {engine::kNoRotation};
        clip->root = {{engine::kZero, {1, 0, 3}}, {0.0f, 90.0f}};
        return clip;
    }

    /// The states "Still" and "Lunge", mirrored by "Mirror".
    static std::shared_ptr<engine::AnimatorGraph> MakeGraph() {
        auto graph = std::make_shared<engine::AnimatorGraph>();
        graph->skeleton = MakeSkeleton();
        graph->clips = {MakeLunge()};
        graph->parameters = {{.name = "Mirror", .kind = engine::ParameterKind::Bool}};
        // Has to match the parameter's name above, just as the state's clip has to match the name
        // that MakeLunge gives.
        graph->mirrorParameter = "Mirror";
        graph->layers = {
            {.ikPass = true, .states = {{.path = "Still"}, {.path = "Lunge", .motion = {.clip = "lunge"}}}}};
        return graph;
    }

    static engine::Animator* Spawn(const std::shared_ptr<engine::AnimatorGraph>& graph = MakeGraph()) {
        engine::Node* root = engine::CreateNode("Figure");
        std::vector<engine::Node*> nodes;
        for (const engine::Skeleton::Joint& joint : graph->skeleton->joints) {
            // A parent's node must exist before its child's, which the order of the joints
            // ensures; Hips, with parent -1, goes under the root.
            nodes.push_back(engine::CreateNode(joint.name, joint.parent < 0 ? root : nodes[joint.parent]));
            nodes.back()->SetLocalPosition(joint.rest.position);
        }
        engine::Animator* animator = root->AddComponent<engine::Animator>();
        animator->SetGraph(graph);
        return animator;
    }
};

}  // namespace support
