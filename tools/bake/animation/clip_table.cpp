/*
 * Turns a finished animator state and its recorded clip into a row of the clip table, and a
 * graph's first layer into a tree asset. For a row, the clip gives length and root travel, and the
 * state gives speed, tag and exits. The entry conditions are parsed from text before the ball
 * event is measured, because the measuring asks about them. A state needs its tag and its exits
 * before it comes here, since both are copied at that moment.
 */
#include "bake/animation/clip_table.h"

#include <algorithm>
#include <sstream>

#include "engine/core/data/registry.h"
#include "game/animation/types/controller_tree_cache.h"

namespace bake {

using game::eAnimationGroups;

namespace {

game::AnimationCondition ToTableCondition(const engine::AnimatorCondition& condition) {
    // The table's modes are the animator's comparisons in the same order, after `None`.
    const auto mode = static_cast<game::AnimationCondition::eConditionMode>(engine::ToInt(condition.comparison) + 1);
    // Only this angle keeps its fraction. Other thresholds are rounded and stored as whole
    // numbers, so a limit of 0.4 would become 0.
    if (condition.parameter == "flyballCatchAngle") {
        return {mode, condition.parameter, condition.threshold};
    }
    return {mode, condition.parameter, engine::RoundToInt(condition.threshold)};
}

// A path without a dot works too: `rfind` gives `npos`, adding 1 wraps to 0, and
// "CasualLocomotion" comes back whole.
std::string ShortName(const std::string& path) {
    return path.substr(path.rfind('.') + 1);
}

void MeasureEvent(const ClipStudio& studio, const std::string& clip, game::ThrowCatchTagData& data) {
    const bool isThrow = data.Group == eAnimationGroups::Throw;
    const char* event = isThrow ? "throwball" : (data.Group == eAnimationGroups::Tag ? "tagpoint" : "CatchBall");
    // Throws and barehanded catches are measured at `joint_WeaponRT`, other catches and tags at
    // `joint_WeaponLT`.
    const bool bareHand = isThrow || data.ContainsCatchCondition(game::eCatchCondition::isBarehand);
    data.EventTime = studio.EventTime(clip, event);

    const engine::Vec3 hand = studio.JointAt(clip, bareHand ? "joint_WeaponRT" : "joint_WeaponLT", data.EventTime);
    const engine::Vec3 alongGround(hand.x, 0.0f, hand.z);
    data.FielderToJointTranslationAfterAnimation = hand;
    data.FielderToBallDirection = engine::Normalized(alongGround);
    // With the hand at (0.3, 1.2, 0.4), the flat radius is 0.5, the full radius 1.3 and the height
    // 1.2.
    data.AnimationRadiusXZ = engine::Length(alongGround);
    data.AnimationRadius3D = engine::Length(hand);
    data.JointHeight = hand.y;
}

game::StateMachineCache& ChildMachine(game::StateMachineCache& parent, const std::string& name) {
    const auto found = std::ranges::find(parent.StateMachines, name, &game::StateMachineCache::Name);
    if (found != parent.StateMachines.end()) {
        return *found;
    }
    parent.StateMachines.emplace_back().Name = name;
    return parent.StateMachines.back();
}

}  // namespace

game::ThrowCatchTagData DescribeClip(const ClipStudio& studio, const engine::AnimatorState& state,
                                     eAnimationGroups group, std::string_view conditions) {
    const engine::AnimationClip& clip = studio.Clip(state.motion.clip);
    game::ThrowCatchTagData data;
    data.Id = ShortName(state.path);
    data.Group = group;
    data.StateSpeed = state.speed;
    data.ClipDuration = clip.length;
    data.Duration = clip.length;
    data.ExitTime = clip.length;
    data.RootMotionDisplacement = engine::Length(clip.RootMotionBetween(0.0f, 1.0f).translation);
    data.stateList.push_back({data.Id, state.speed, clip.name, state.tag});
    for (const engine::AnimatorTransition& exit : state.transitions) {
        data.transitionList.push_back({ShortName(exit.to), exit.duration, exit.exitTime.value_or(-1.0f), exit.offset});
        // A timed exit that has conditions may not be taken, so it is passed over. An
        // unconditional one at 0.9 of a 1.2 second clip sets `ExitTime` to 1.08; of several, the
        // last counts.
        if (exit.exitTime && exit.conditions.empty()) {
            data.ExitTime = *exit.exitTime * clip.length;
        }
    }
    for (const engine::AnimatorCondition& condition : ParseConditions(conditions)) {
        data.conditionsList.push_back(ToTableCondition(condition));
    }
    if (group != eAnimationGroups::CatcherGetUp) {
        MeasureEvent(studio, clip.name, data);
    }

    // A fielder may throw as soon as the ball is in his throwing hand.
    data.AllowedTransitionTime = data.ExitTime;
    if (group == eAnimationGroups::Catch) {
        data.AllowedTransitionTime = studio.EventTime(clip.name, "switchhands_throw");
    }
    return data;
}

engine::Json DescribeTree(const engine::AnimatorGraph& graph, const std::string& graphAsset) {
    const engine::AnimatorLayer& layer = graph.layers.front();
    game::StateMachineCache root;
    root.Name = layer.name;
    for (const engine::AnimatorState& state : layer.states) {
        game::StateMachineCache* machine = &root;
        std::istringstream steps(state.path);
        // Reading the last step reaches the end of the stream and stops the loop, so it never
        // becomes a machine: "LocomotionSS.Idles.Alert" descends through LocomotionSS and Idles.
        for (std::string step; std::getline(steps, step, '.') && !steps.eof();) {
            machine = &ChildMachine(*machine, step);
        }
        game::StateCache& cached = machine->States.emplace_back();
        cached.Name = machine->Name + "." + ShortName(state.path);
        // The hash covers the full path with the layer's name in front, while `Name` keeps just
        // the nearest machine, as in "Idles.Alert".
        cached.NameHash = engine::AnimatorHash(layer.name + "." + state.path);
        for (const engine::AnimatorTransition& exit : state.transitions) {
            cached.Transitions.push_back(
                {ShortName(exit.to), exit.exitTime.value_or(game::TransitionCache::kNoExitTime)});
        }
    }
    game::ControllerTreeCache cache;
    cache.SetControllerCache(std::move(root));
    engine::Json json = engine::WriteObject(cache);
    json["_animController"] = graphAsset;
    return json;
}

}  // namespace bake
