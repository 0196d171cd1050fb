#include "engine/render/gpu/scene_collector.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/active_set.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"

namespace engine {
namespace {

constexpr float kFullShapeWeight = 100.0f;

/// For each renderer of a level-of-detail group, whether it is in the level that the camera draws.
std::unordered_map<const Renderer*, bool> ChooseLevels(const Camera& camera) {
    std::unordered_map<const Renderer*, bool> chosen;
    for (const LodGroup* group : Global<ActiveSet<LodGroup>>().Members()) {
        const int drawn = group->LevelFor(camera);
        for (int level = 0; level < group->LevelCount(); ++level) {
            for (const Ref<Renderer>& renderer : group->Levels()[level].renderers) {
                chosen[renderer.Get()] |= level == drawn;
            }
        }
    }
    return chosen;
}

void PickBlendShapes(const SkinnedMeshRenderer& renderer, Drawable& drawable) {
    std::vector<int>& shapes = drawable.shapes;
    for (int shape = 0; shape < renderer.BlendShapeCount(); ++shape) {
        if (renderer.BlendShapeWeight(shape) != 0.0f) {
            shapes.push_back(shape);
        }
    }
    std::ranges::sort(shapes, std::greater(), [&](int shape) { return std::abs(renderer.BlendShapeWeight(shape)); });
    shapes.resize(std::min<std::size_t>(shapes.size(), GpuMesh::kMostActiveShapes));
    for (int slot = 0; slot < std::ssize(shapes); ++slot) {
        drawable.shapeWeights[slot] = renderer.BlendShapeWeight(shapes[slot]) / kFullShapeWeight;
    }
}

}  // namespace

bool Drawable::CanBeInstanced() const {
    return mesh != nullptr && skinWeights == 0 && shapes.empty() && !mirrored && renderer->PropertyBlock().IsEmpty();
}

SceneCollector::SceneCollector(const Camera& camera, ContextToken context) : _context(std::move(context)) {
    const std::unordered_map<const Renderer*, bool> levels = ChooseLevels(camera);
    const Vec3 eye = camera.GetNode().Position();
    for (Renderer* renderer : Global<ActiveSet<Renderer>>().Members()) {
        const auto level = levels.find(renderer);
        if (!camera.layerMask.Contains(renderer->GetNode().Layer()) || (level != levels.end() && !level->second)) {
            continue;
        }
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer != nullptr && !meshRenderer->SharedMesh()) {
            continue;
        }
        Bounds bounds = renderer->WorldBounds();
        bounds.center += renderer->DrawOffset();
        if (IsFinite(bounds.center) && IsFinite(bounds.extents)) {
            const Mesh* mesh = meshRenderer != nullptr ? meshRenderer->SharedMesh().get() : nullptr;
            _drawables.push_back({renderer, mesh, bounds, Distance(eye, bounds.ClosestPoint(eye))});
        }
    }
    std::ranges::sort(_drawables, {}, [](const Drawable& drawable) {
        return std::pair(drawable.distance, drawable.renderer->_ticket);
    });
}

std::vector<const Drawable*> SceneCollector::Seen(const Frustum& view, std::int64_t pictureNumber) {
    std::vector<const Drawable*> seen;
    for (Drawable& drawable : _drawables) {
        if (drawable.renderer->CastShadows() != ShadowCasting::ShadowsOnly && view.Intersects(drawable.bounds)) {
            drawable.renderer->_shownInPicture = pictureNumber;
            Pose(drawable);
            seen.push_back(&drawable);
        }
    }
    return seen;
}

std::vector<const Drawable*> SceneCollector::ShadowCasters(const Frustum& view) {
    std::vector<const Drawable*> casters;
    for (Drawable& drawable : _drawables) {
        if (drawable.mesh != nullptr && drawable.renderer->CastShadows() != ShadowCasting::Off &&
            view.Intersects(drawable.bounds)) {
            Pose(drawable);
            casters.push_back(&drawable);
        }
    }
    return casters;
}

void SceneCollector::Pose(Drawable& drawable) const {
    if (drawable.mesh == nullptr || !drawable.matrices.empty()) {
        return;
    }
    const Mat4 shift = glm::translate(Mat4(1.0f), drawable.renderer->DrawOffset());
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(drawable.renderer)) {
        PickBlendShapes(*skinned, drawable);
        for (const int bone : GpuMesh::Of(*drawable.mesh, _context).UsedBones()) {
            drawable.matrices.push_back(Packed(shift * skinned->BoneToWorld(bone)));
        }
        if (!drawable.matrices.empty()) {
            const bool automatic = skinned->Quality() == SkinQuality::Auto;
            drawable.skinWeights =
                Clamp(automatic ? Global<RenderQuality>().skinWeights : ToInt(skinned->Quality()), 1, 4);
        }
    }
    if (drawable.matrices.empty()) {
        drawable.matrices.push_back(Packed(shift * drawable.renderer->GetNode().WorldMatrix()));
    }
    drawable.mirrored = glm::determinant(glm::mat3(drawable.matrices.front())) < 0.0f;
}

}  // namespace engine
