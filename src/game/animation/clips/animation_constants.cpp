#include "game/animation/clips/animation_constants.h"

#include <algorithm>

#include "engine/core/data/registry.h"

namespace game {
namespace {

template <class Record, class Type>
const Record* FindApproach(const BaseApproachTunables& tunables, eBaseType baseType,
                           std::vector<Record> BaseApproachTypeData::* records, Type Record::* typeField, Type type) {
    for (const BaseApproachTypeData& base : tunables.BaseApproachData) {
        const auto found = std::ranges::find(base.*records, type, typeField);
        if (base.BaseType == baseType && found != (base.*records).end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace

ENGINE_TYPE(SwingToRunConstants) {
    type.Field("normalizedStartTime", &SwingToRunConstants::normalizedStartTime);
    type.Field("normalizedEndTime", &SwingToRunConstants::normalizedEndTime);
    type.Field("endPosition", &SwingToRunConstants::endPosition);
    type.Field("swingToRunRootMotionDistance", &SwingToRunConstants::swingToRunRootMotionDistance);
}

ENGINE_TYPE(TrotDistanceValue) {
    type.Field("trotValue", &TrotDistanceValue::trotValue);
    type.Field("distance", &TrotDistanceValue::distance);
}

ENGINE_TYPE(DistanceCase) {
    type.Field("trotDistanceValues", &DistanceCase::trotDistanceValues);
    type.Field("genericDistance", &DistanceCase::genericDistance);
}

ENGINE_TYPE(BaseApproachMatchTargetData) {
    type.Field("ApproachType", &BaseApproachMatchTargetData::ApproachType);
    type.Field("TargetNormalizedTimeAdvance", &BaseApproachMatchTargetData::TargetNormalizedTimeAdvance);
    type.Field("TargetPositionAdvance", &BaseApproachMatchTargetData::TargetPositionAdvance);
    type.Field("TargetNormalizedTimeReturn", &BaseApproachMatchTargetData::TargetNormalizedTimeReturn);
    type.Field("TargetPositionReturn", &BaseApproachMatchTargetData::TargetPositionReturn);
}

ENGINE_TYPE(BaseApproachPickoffMatchTargetData) {
    type.Field("PickoffApproachType", &BaseApproachPickoffMatchTargetData::PickoffApproachType);
    type.Field("TargetNormalizedTime", &BaseApproachPickoffMatchTargetData::TargetNormalizedTime);
    type.Field("TargetPosition", &BaseApproachPickoffMatchTargetData::TargetPosition);
}

ENGINE_TYPE(BaseApproachTypeData) {
    type.Field("BaseType", &BaseApproachTypeData::BaseType);
    type.Field("MatchTargetData", &BaseApproachTypeData::MatchTargetData);
    type.Field("PickoffMatchTargetData", &BaseApproachTypeData::PickoffMatchTargetData);
}

ENGINE_TYPE(BaseApproachTunables) {
    type.Field("BaseApproachData", &BaseApproachTunables::BaseApproachData);
}

ENGINE_TYPE(AnimationConstants, engine::Asset) {
    type.Field("runnerTagColliderRadius", &AnimationConstants::runnerTagColliderRadius);
    type.Field("fielderTagColliderRadius", &AnimationConstants::fielderTagColliderRadius);
    type.Field("_runSpeedWalkMax", &AnimationConstants::_runSpeedWalkMax);
    type.Field("_runSpeedJogMax", &AnimationConstants::_runSpeedJogMax);
    type.Field("_approachBaseLowDistance", &AnimationConstants::_approachBaseLowDistance);
    type.Field("_approachBaseMedDistance", &AnimationConstants::_approachBaseMedDistance);
    type.Field("_approachBaseDistanceDelta", &AnimationConstants::_approachBaseDistanceDelta);
    type.Field("_slideDistance", &AnimationConstants::_slideDistance);
    type.Field("_slideDistanceDelta", &AnimationConstants::_slideDistanceDelta);
    type.Field("_slideToBaseEventTime", &AnimationConstants::_slideToBaseEventTime);
    type.Field("_highUrgencyDistance", &AnimationConstants::_highUrgencyDistance);
    type.Field("_medUrgencyDistance", &AnimationConstants::_medUrgencyDistance);
    type.Field("_absorbTagMinAngle", &AnimationConstants::_absorbTagMinAngle);
    type.Field("_approachBaseTunables", &AnimationConstants::_approachBaseTunables);
    type.Field("HomerunVeerPercentages", &AnimationConstants::HomerunVeerPercentages);
    type.Field("HomerunTrotPercentages", &AnimationConstants::HomerunTrotPercentages);
    type.Field("HomerunApproachBasePercentages", &AnimationConstants::HomerunApproachBasePercentages);
    type.Field("HomerunApproachBaseDistances", &AnimationConstants::HomerunApproachBaseDistances);
    type.Field("swingToRunLeft", &AnimationConstants::swingToRunLeft);
    type.Field("swingToRunRight", &AnimationConstants::swingToRunRight);
    type.Field("buntLeft", &AnimationConstants::buntLeft);
    type.Field("buntRight", &AnimationConstants::buntRight);
    type.Field("noDoubterLeft", &AnimationConstants::noDoubterLeft);
    type.Field("noDoubterRight", &AnimationConstants::noDoubterRight);
    type.Field("noDoubterRightExtra1", &AnimationConstants::noDoubterRightExtra1);
    type.Field("noDoubterRightExtra2", &AnimationConstants::noDoubterRightExtra2);
    type.Field("noDoubterRightExtra3", &AnimationConstants::noDoubterRightExtra3);
    type.Field("walkLeft", &AnimationConstants::walkLeft);
    type.Field("walkRight", &AnimationConstants::walkRight);
}

const BaseApproachMatchTargetData* AnimationConstants::GetApproachDataForBase(eBaseType baseType,
                                                                              eApproachType approachType) const {
    return FindApproach(_approachBaseTunables, baseType, &BaseApproachTypeData::MatchTargetData,
                        &BaseApproachMatchTargetData::ApproachType, approachType);
}

const BaseApproachPickoffMatchTargetData* AnimationConstants::GetPickoffApproachDataForBase(
    eBaseType baseType, ePickoffApproachType pickoffApproachType) const {
    return FindApproach(_approachBaseTunables, baseType, &BaseApproachTypeData::PickoffMatchTargetData,
                        &BaseApproachPickoffMatchTargetData::PickoffApproachType, pickoffApproachType);
}

int AnimationConstants::PickVariant(std::span<const float> weights, float value) {
    float sum = 0.0f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (sum <= value && value < sum + weights[index]) {
            return static_cast<int>(index);
        }
        sum += weights[index];
    }
    return static_cast<int>(weights.size()) - 1;
}

float AnimationConstants::GetHRApproachBaseDistance(int index, int trotValue) const {
    if (index < 0 || index >= std::ssize(HomerunApproachBaseDistances)) {
        return 0.0f;
    }
    const DistanceCase& distances = HomerunApproachBaseDistances[static_cast<std::size_t>(index)];
    const auto found = std::ranges::find(distances.trotDistanceValues, trotValue, &TrotDistanceValue::trotValue);
    return found == distances.trotDistanceValues.end() ? distances.genericDistance : found->distance;
}

}  // namespace game
