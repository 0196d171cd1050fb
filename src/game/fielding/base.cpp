/*
 * Sets the points of a base that throws and runners aim at, and gives its fixed geometry by type.
 * Init puts the base at the fielder's place, then moves the throw point off it by the scene's
 * offset, so the base type and the offset must be set first. The center and the outer corner come
 * from constants and do not depend on Init.
 */
#include "game/fielding/base.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/setup/player_factory.h"
#include "game/running/types/base_types.h"

namespace game {

ENGINE_TYPE(Base, ThrowLocation) {
    ENGINE_FIELD(BallArrivalTime);
    ENGINE_FIELD(offsetFielderPosition);
}

void Base::Init(engine::Vec3 fielderPosition, engine::Vec3 runnerPosition) {
    SetPosition(fielderPosition);
    // Set afresh before the offset is added, so a repeated Init does not add it twice.
    _throwFielderPosition = fielderPosition;
    InitOffsetThrowFielderPosition();
    _runnerPosition = runnerPosition;
}

void Base::InitOffsetThrowFielderPosition() {
    if (!BaseTypeExtenstion::IsBase(BaseType())) {
        return;
    }
    const engine::Vec3 offset = offsetFielderPosition;
    // The signs mirror one offset around the diamond. An offset of x 1 and z 2 moves the throw
    // point by (-1, +2) at first, (-1, -2) at second and (+1, -2) at third.
    _throwFielderPosition.x += BaseType() == eBaseType::ke_ThirdBase ? offset.x : -offset.x;
    _throwFielderPosition.z += BaseType() == eBaseType::ke_FirstBase ? offset.z : -offset.z;
}

engine::Vec3 Base::GetCenterOfBase() const {
    switch (BaseType()) {
        case eBaseType::ke_FirstBase:
            return PositionFirstBase;
        case eBaseType::ke_SecondBase:
            return PositionSecondBase;
        case eBaseType::ke_ThirdBase:
            return PositionThirdBase;
        default:
            return engine::kZero;
    }
}

engine::Vec3 Base::GetOuterCornerOfBase() const {
    switch (BaseType()) {
        case eBaseType::ke_FirstBase:
            return OuterCornerFirstBase;
        case eBaseType::ke_SecondBase:
            return OuterCornerSecondBase;
        case eBaseType::ke_ThirdBase:
            return OuterCornerThirdBase;
        default:
            return engine::kZero;
    }
}

void Base::OnDestroy() {
    // A base that outlives the factory must not reach for it.
    if (PlayerFactory::IsValid()) {
        PlayerFactory::Instance()->OnInstanceDestroyed(*this);
    }
}

}  // namespace game
