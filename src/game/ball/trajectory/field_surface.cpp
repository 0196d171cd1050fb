/*
 * Casts rays down onto the field layer and turns the tag of the collider they meet into a surface.
 * Missing ground and ground with an unknown tag stay apart: the first is an empty optional, the
 * second `SurfaceType::None`.
 */
#include "game/ball/trajectory/field_surface.h"

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/ball/types/ball_enums.h"
#include "utils/misc/constants.h"

namespace game {

std::optional<SurfaceType> FieldSurface::Cast(engine::Vec3 from, float length) {
    const engine::Collider* ground =
        engine::physics::RaycastCollider(from, engine::kDown, length, engine::LayerBit(utils::Layers::Field));
    if (ground == nullptr) {
        return std::nullopt;
    }
    return GetContactSurfaceByTag(ground->GetNode().Tag());
}

std::optional<std::optional<SurfaceType>> FieldSurface::CastAlong(engine::Vec3 from, engine::Vec3 to, float length) {
    const std::optional<engine::Collider*> ground =
        engine::physics::RaycastColliderAlong(from, to, engine::kDown, length, engine::LayerBit(utils::Layers::Field));
    if (!ground) {
        return std::nullopt;
    }
    if (*ground == nullptr) {
        // A filled outer optional around an empty one: it is certain that there is no ground. The
        // bare `nullopt` above means instead that no single answer for the row is certain.
        return std::optional<SurfaceType>();
    }
    return std::optional(GetContactSurfaceByTag((*ground)->GetNode().Tag()));
}

SurfaceType FieldSurface::GetContactSurfaceByTag(std::string_view surfaceTag) {
    if (surfaceTag == "FieldGrass" || surfaceTag == "FieldBullpen") {
        return SurfaceType::Grass;
    }
    if (surfaceTag == "FieldDirt") {
        return SurfaceType::Dirt;
    }
    return surfaceTag == "FieldRedSlag" ? SurfaceType::Redslag : SurfaceType::None;
}

}  // namespace game
