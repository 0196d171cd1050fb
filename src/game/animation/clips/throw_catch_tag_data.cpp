#include "game/animation/clips/throw_catch_tag_data.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/hash.h"
#include "engine/core/log.h"

namespace game {
namespace {

constexpr int kForceCatchHash = engine::NameHash("isForceCatch");
constexpr int kRandomHash = engine::NameHash("random");
constexpr int kComebackerHash = engine::NameHash("iComebacker");

bool ConditionHolds(const AnimationCondition& condition, const ConditionsList& values) {
    using Mode = AnimationCondition::eConditionMode;
    const int hash = condition.ParameterHash();
    // These two are set only once the clip has been chosen.
    if (hash == kRandomHash || hash == kComebackerHash) {
        return true;
    }
    const auto entry = std::ranges::find(values, hash, &ConditionsInfo::NameHashCode);
    if (entry == values.end()) {
        return condition.Mode == Mode::IfNot && hash != kForceCatchHash;
    }
    if (entry->Ignore || condition.Mode == Mode::If) {
        return true;
    }
    if (condition.Mode == Mode::IfNot) {
        return false;
    }
    if (entry->IsInt) {
        return condition.EvaluateInt(entry->IntValue);
    }
    return !entry->IsFloat || condition.EvaluateFloat(entry->FloatValue);
}

}  // namespace

ENGINE_TYPE(AnimationStateData) {
    type.Field("StateName", &AnimationStateData::StateName);
    type.Field("Speed", &AnimationStateData::Speed);
    type.Field("Motion", &AnimationStateData::Motion);
    type.Field("StateTag", &AnimationStateData::StateTag);
}

ENGINE_TYPE(AnimationTransition) {
    type.Field("DestStateName", &AnimationTransition::DestStateName);
    type.Field("Duration", &AnimationTransition::Duration);
    type.Field("ExitTime", &AnimationTransition::ExitTime);
    type.Field("Offset", &AnimationTransition::Offset);
}

ENGINE_TYPE(ThrowCatchTagData) {
    type.Field("Id", &ThrowCatchTagData::Id);
    type.Field("PlayerId", &ThrowCatchTagData::PlayerId);
    type.Field("transitionList", &ThrowCatchTagData::transitionList);
    type.Field("stateList", &ThrowCatchTagData::stateList);
    type.Field("pitchType", &ThrowCatchTagData::pitchType);
    type.Field("Group", &ThrowCatchTagData::Group);
    type.Field("StateSpeed", &ThrowCatchTagData::StateSpeed);
    type.Field("OffsetDuration", &ThrowCatchTagData::OffsetDuration);
    type.Field("ExitTime", &ThrowCatchTagData::ExitTime);
    type.Field("EventTime", &ThrowCatchTagData::EventTime);
    type.Field("ClipDuration", &ThrowCatchTagData::ClipDuration);
    type.Field("Duration", &ThrowCatchTagData::Duration);
    type.Field("FielderToBallDirection", &ThrowCatchTagData::FielderToBallDirection);
    type.Field("AnimationRadiusXZ", &ThrowCatchTagData::AnimationRadiusXZ);
    type.Field("AnimationRadius3D", &ThrowCatchTagData::AnimationRadius3D);
    type.Field("JointHeight", &ThrowCatchTagData::JointHeight);
    type.Field("ForwardRotation", &ThrowCatchTagData::ForwardRotation);
    type.Field("RootMotionDisplacement", &ThrowCatchTagData::RootMotionDisplacement);
    type.Field("AllowedTransitionTime", &ThrowCatchTagData::AllowedTransitionTime);
    type.Field("FielderToJointTranslationAfterAnimation", &ThrowCatchTagData::FielderToJointTranslationAfterAnimation);
    type.Field("conditionsList", &ThrowCatchTagData::conditionsList);
}

std::string AnimationStateData::ToString() const {
    return fmt::format("State: {} {} {}", Speed, Motion, StateTag);
}

std::string AnimationTransition::ToString() const {
    return fmt::format("Transition: {} {} {}", Duration, ExitTime, Offset);
}

bool ThrowCatchTagData::ValidateConditions(const ConditionsList& values) const {
    return std::ranges::all_of(conditionsList,
                               [&](const AnimationCondition& condition) { return ConditionHolds(condition, values); });
}

const AnimationCondition* ThrowCatchTagData::FindCondition(std::string_view parameter) const {
    const auto found = std::ranges::find(conditionsList, parameter, &AnimationCondition::Parameter);
    return found == conditionsList.end() ? nullptr : &*found;
}

bool ThrowCatchTagData::ContainsCatchCondition(eCatchCondition condition) const {
    return FindCondition(engine::EnumName(condition)) != nullptr;
}

std::optional<FlyballCatchAngles> ThrowCatchTagData::GetTransitionFlyballCatchAngles() const {
    std::optional<float> min;
    std::optional<float> max;
    for (const AnimationCondition& condition : conditionsList) {
        if (condition.Parameter() != "flyballCatchAngle") {
            continue;
        }
        const float angle = condition.IsInt ? static_cast<float>(condition.IntThreshold()) : condition.FloatThreshold();
        if (condition.Mode == AnimationCondition::eConditionMode::Greater) {
            min = angle;
        } else if (condition.Mode == AnimationCondition::eConditionMode::Less) {
            max = angle;
        }
    }
    if (!min) {
        engine::LogError("Could not find the min flyball catch angle for {}", Id);
    }
    if (!max) {
        engine::LogError("Could not find the max flyball catch angle for {}", Id);
    }
    return min && max ? std::optional(FlyballCatchAngles{*min, *max}) : std::nullopt;
}

bool ThrowCatchTagData::operator==(const ThrowCatchTagData& other) const {
    const auto isInOther = [&](const AnimationCondition& condition) {
        return std::ranges::find(other.conditionsList, condition) != other.conditionsList.end();
    };
    return conditionsList.size() == other.conditionsList.size() && std::ranges::all_of(conditionsList, isInOther) &&
           Id == other.Id && Group == other.Group && StateSpeed == other.StateSpeed &&
           OffsetDuration == other.OffsetDuration && ExitTime == other.ExitTime && EventTime == other.EventTime &&
           ClipDuration == other.ClipDuration && AnimationRadiusXZ == other.AnimationRadiusXZ &&
           JointHeight == other.JointHeight &&
           engine::Approximately(FielderToJointTranslationAfterAnimation,
                                 other.FielderToJointTranslationAfterAnimation);
}

int ThrowCatchTagData::GetHashCode() const {
    return engine::NameHash(Id) ^ static_cast<int>(conditionsList.size());
}

std::string ThrowCatchTagData::ToString() const {
    return fmt::format(
        "AnimationData: Id: {},  Group: {}, Event Time: {}, Offset Duration: {} ExitTime: {} "
        "AllowedTransitionTime: {} AnimationRadiusXZ: {} RootMotionDisplacement: {}",
        Id, Group, EventTime, OffsetDuration, ExitTime, AllowedTransitionTime, AnimationRadiusXZ,
        RootMotionDisplacement);
}

std::string ThrowCatchTagData::CompleteToString() const {
    std::string conditions = "\n";
    for (const AnimationCondition& condition : conditionsList) {
        conditions += fmt::format("    + {}, \n", condition.ToString());
    }
    return fmt::format("{} {} ", ToString(), conditions);
}

}  // namespace game
