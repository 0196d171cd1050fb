/*
 * Picks which set of renderers a camera should draw, by comparing the group's size with the height
 * that the camera sees at its distance. RecalculateBounds measures centre and size in the node's
 * space, and LevelFor brings them to world space for each query. While enabled, a group is listed
 * in the global ActiveSet.
 */
#include "engine/render/meshes/lod_group.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace engine {
namespace {

// Scales can be negative in mirrored nodes, hence the absolute values.
float LongestSide(const Vec3& size) {
    return std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
}

}  // namespace

ENGINE_TYPE(LodLevel) {
    ENGINE_FIELD(screenHeight);
    ENGINE_FIELD(renderers);
}

ENGINE_TYPE(LodGroup, Component) {
    type.Field("levels", &LodGroup::_levels);
    type.Field("center", &LodGroup::_center);
    type.Field("size", &LodGroup::_size);
    type.Field("forcedLevel", &LodGroup::_forcedLevel);
}

void LodGroup::RecalculateBounds() {
    const Mat4 toLocal = Inverse(GetNode().WorldMatrix());
    std::optional<Bounds> all;
    for (const LodLevel& level : _levels) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            const MeshRenderer* meshRenderer = renderer.As<MeshRenderer>();
            if (meshRenderer != nullptr && meshRenderer->SharedMesh()) {
                const Mat4 toGroup = toLocal * renderer->GetNode().WorldMatrix();
                const Bounds bounds = meshRenderer->SharedMesh()->LocalBounds().Transformed(toGroup);
                // Starts from the first box, not from an empty one at the origin. With no meshes,
                // centre and size stay unchanged.
                all = all.value_or(bounds);
                all->Include(bounds);
            }
        }
    }
    if (all) {
        _center = all->center;
        _size = LongestSide(all->Size());
    }
}

int LodGroup::LevelFor(const Camera& camera) const {
    if (_forcedLevel != kNoLevel) {
        // Forced level 3 of two gives 1; without levels this gives -1, which is kNoLevel.
        return std::min(_forcedLevel, LevelCount() - 1);
    }
    const float size = _size * LongestSide(GetNode().WorldScale()) * Global<RenderQuality>().lodBias;
    const float distance = Distance(GetNode().TransformPoint(_center), camera.GetNode().Position());
    const float viewHeight = 2.0f * camera.HalfHeightAt(distance);
    // With size 1.8, view height 6 and levels at 0.5 and 0.2, 1.8 misses 3.0 but reaches 1.2:
    // level 1.
    for (int level = 0; level < LevelCount(); ++level) {
        if (size >= _levels[level].screenHeight * viewHeight) {
            return level;
        }
    }
    return kNoLevel;
}

void LodGroup::OnEnable() {
    _ticket = Global<ActiveSet<LodGroup>>().Add(this);
}

void LodGroup::OnDisable() {
    Global<ActiveSet<LodGroup>>().Remove(_ticket);
}

}  // namespace engine
