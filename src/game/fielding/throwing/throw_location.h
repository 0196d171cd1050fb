#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "framework/scene/kelm_game_object.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// A place that a ball can be thrown to.
class ThrowLocation : public framework::Kelm_GameObject {
    ENGINE_DESCRIBED(ThrowLocation);

public:
    virtual std::string ToString() const { return engine::EnumName(Type); }
    /// Where a fielder stands to receive here.
    virtual engine::Vec3 FieldingPosition() const { return GetPosition(); }

    /// Which base or place this is.
    eThrowLocation Type = eThrowLocation::ke_FirstBase;
    /// Not read.
    float CoverageStartTime = 0.0f;
};

struct ThrowLocationExtension {
    static constexpr bool IsBase(eThrowLocation location) {
        return location >= eThrowLocation::ke_FirstBase && location <= eThrowLocation::ke_HomePlate;
    }
    static constexpr eBaseType GetBase(eThrowLocation location) { return static_cast<eBaseType>(location); }
    static eDefensePosition GetDefensePosition(eThrowLocation location, bool batterIsRightHanded);
};

}  // namespace game
