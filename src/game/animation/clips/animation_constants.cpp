/*
 * Lists the fields of the animation tuning records for the engine's registry and answers lookups
 * on them. Approach lookups share one search, by base and then by kind of approach. Home-run
 * lookups take two steps: a value picks an index from a list of weights, then an index and a kind
 * of trot give a distance.
 */
#include "game/animation/clips/animation_constants.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {
namespace {

// The member pointers choose which list is searched and which field is compared, so one search
// serves approaches and pick-offs alike. If a base is listed twice and its first entry lacks the
// type, the second is still tried. The result points into the tunables' own vector and holds only
// until that vector changes.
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
    ENGINE_FIELD(normalizedStartTime);
    ENGINE_FIELD(normalizedEndTime);
    ENGINE_FIELD(endPosition);
    ENGINE_FIELD(swingToRunRootMotionDistance);
}

ENGINE_TYPE(TrotDistanceValue) {
    ENGINE_FIELD(trotValue);
    ENGINE_FIELD(distance);
}

ENGINE_TYPE(DistanceCase) {
    ENGINE_FIELD(trotDistanceValues);
    ENGINE_FIELD(genericDistance);
}

ENGINE_TYPE(BaseApproachMatchTargetData) {
    ENGINE_FIELD(ApproachType);
    ENGINE_FIELD(TargetNormalizedTimeAdvance);
    ENGINE_FIELD(TargetPositionAdvance);
    ENGINE_FIELD(TargetNormalizedTimeReturn);
    ENGINE_FIELD(TargetPositionReturn);
}

ENGINE_TYPE(BaseApproachPickoffMatchTargetData) {
    ENGINE_FIELD(PickoffApproachType);
    ENGINE_FIELD(TargetNormalizedTime);
    ENGINE_FIELD(TargetPosition);
}

ENGINE_TYPE(BaseApproachTypeData) {
    ENGINE_FIELD(BaseType);
    ENGINE_FIELD(MatchTargetData);
    ENGINE_FIELD(PickoffMatchTargetData);
}

ENGINE_TYPE(BaseApproachTunables) {
    ENGINE_FIELD(BaseApproachData);
}

ENGINE_TYPE(AnimationConstants, engine::Asset) {
    ENGINE_FIELD(runnerTagColliderRadius);
    ENGINE_FIELD(fielderTagColliderRadius);
    ENGINE_FIELD(_runSpeedWalkMax);
    ENGINE_FIELD(_runSpeedJogMax);
    ENGINE_FIELD(_approachBaseLowDistance);
    ENGINE_FIELD(_approachBaseMedDistance);
    ENGINE_FIELD(_approachBaseDistanceDelta);
    ENGINE_FIELD(_slideDistance);
    ENGINE_FIELD(_slideDistanceDelta);
    ENGINE_FIELD(_slideToBaseEventTime);
    ENGINE_FIELD(_highUrgencyDistance);
    ENGINE_FIELD(_medUrgencyDistance);
    ENGINE_FIELD(_absorbTagMinAngle);
    ENGINE_FIELD(_approachBaseTunables);
    ENGINE_FIELD(HomerunVeerPercentages);
    ENGINE_FIELD(HomerunTrotPercentages);
    ENGINE_FIELD(HomerunApproachBasePercentages);
    ENGINE_FIELD(HomerunApproachBaseDistances);
    ENGINE_FIELD(swingToRunLeft);
    ENGINE_FIELD(swingToRunRight);
    ENGINE_FIELD(buntLeft);
    ENGINE_FIELD(buntRight);
    ENGINE_FIELD(noDoubterLeft);
    ENGINE_FIELD(noDoubterRight);
    ENGINE_FIELD(noDoubterRightExtra1);
    ENGINE_FIELD(noDoubterRightExtra2);
    ENGINE_FIELD(noDoubterRightExtra3);
    ENGINE_FIELD(walkLeft);
    ENGINE_FIELD(walkRight);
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

// Each weight owns a half-open stretch, laid end to end from 0 in list order. With weights 0.5,
// 0.3 and 0.2, a value of 0.6 is not below 0.5 but is below 0.8, so the answer is 1. A value of
// exactly 0.5 also gives 1.
int AnimationConstants::PickVariant(std::span<const float> weights, float value) {
    float sum = 0.0f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (sum <= value && value < sum + weights[index]) {
            return static_cast<int>(index);
        }
        sum += weights[index];
    }
    // A value in no stretch goes to the last variant: 1.0 itself, or one above weights that add up
    // to less than 1. The cast comes before the subtraction so that an empty list gives -1.
    return static_cast<int>(weights.size()) - 1;
}

// An index outside the list gives 0, which covers the -1 that PickVariant returns when there are
// no weights.
float AnimationConstants::GetHRApproachBaseDistance(int index, int trotValue) const {
    if (index < 0 || index >= std::ssize(HomerunApproachBaseDistances)) {
        return 0.0f;
    }
    const DistanceCase& distances = HomerunApproachBaseDistances[static_cast<std::size_t>(index)];
    const auto found = std::ranges::find(distances.trotDistanceValues, trotValue, &TrotDistanceValue::trotValue);
    // The generic distance is used only when the trot is not listed, so a listed distance of 0
    // stays 0.
    return found == distances.trotDistanceValues.end() ? distances.genericDistance : found->distance;
}

}  // namespace game
