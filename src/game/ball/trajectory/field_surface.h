#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

/// Tells what the ground is made of, by the tag of the collider under a point.
struct FieldSurface {
    /// Casts straight down. No answer means no ground; `SurfaceType::None` means ground of an unknown kind.
    static std::optional<SurfaceType> Cast(engine::Vec3 from, float length);
    /// What `Cast` answers from every point of the row between `from` and `to`, where that is the same for all and
    /// certain; none otherwise.
    static std::optional<std::optional<SurfaceType>> CastAlong(engine::Vec3 from, engine::Vec3 to, float length);
    static SurfaceType GetContactSurfaceByTag(std::string_view surfaceTag);
};

}  // namespace game
