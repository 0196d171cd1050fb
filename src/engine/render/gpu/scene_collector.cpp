/*
 * Gathers what one camera may draw, then hands out what a view or shadow cascade holds. Collect
 * comes first: it settles levels of detail and fills a list of drawables sorted by distance. Seen
 * and ShadowCasters test that list against a frustum and pose a drawable when it first passes, so
 * matrices and blend shapes are worked out only for what is drawn. Posing appends to lists that
 * the drawables share, each keeping its own offset and count.
 */
#include "engine/render/gpu/scene_collector.h"

#include <algorithm>
#include <iterator>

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

}  // namespace

// The skin, shape and mirror fields hold their defaults until Pose has run, so ask this only of a
// drawable that Seen or ShadowCasters gave out.
bool Drawable::CanBeInstanced() const {
    return mesh != nullptr && skinWeights == 0 && shapeCount == 0 && !mirrored && renderer->PropertyBlock().IsEmpty();
}

void SceneCollector::ChooseLevels(const Camera& camera) {
    _levels.clear();
    Global<ActiveSet<LodGroup>>().MembersInto(_groups);
    for (const LodGroup* group : _groups) {
        const int drawn = group->LevelFor(camera);
        for (int level = 0; level < group->LevelCount(); ++level) {
            for (const Ref<Renderer>& renderer : group->Levels()[level].renderers) {
                // A renderer may stand in several levels: in 0 and 1, with 1 drawn, it gets a
                // false and a true entry, and sorting puts the true one last.
                _levels.emplace_back(renderer.Get(), level == drawn);
            }
        }
    }
    // In order, a renderer's last entry tells whether any of its levels is drawn.
    std::ranges::sort(_levels);
}

void SceneCollector::PickBlendShapes(const SkinnedMeshRenderer& renderer, Drawable& drawable) {
    drawable.firstShape = static_cast<std::uint32_t>(_shapes.size());
    for (int shape = 0; shape < renderer.BlendShapeCount(); ++shape) {
        if (renderer.BlendShapeWeight(shape) != 0.0f) {
            _shapes.push_back(shape);
        }
    }
    // Taken after the loop, since push_back may move the list's storage.
    const auto shapes = _shapes.begin() + drawable.firstShape;
    std::ranges::sort(shapes, _shapes.end(), std::greater(),
                      [&](int shape) { return std::abs(renderer.BlendShapeWeight(shape)); });
    // The weights largest in size, of either sign, win. Each takes one part of a Vec4, so the
    // limit must not exceed four.
    drawable.shapeCount = static_cast<std::uint32_t>(
        std::min<std::ptrdiff_t>(std::distance(shapes, _shapes.end()), GpuMesh::kMostActiveShapes));
    _shapes.resize(drawable.firstShape + drawable.shapeCount);
    for (std::uint32_t slot = 0; slot < drawable.shapeCount; ++slot) {
        drawable.shapeWeights[static_cast<int>(slot)] =
            renderer.BlendShapeWeight(_shapes[drawable.firstShape + slot]) / kFullShapeWeight;
    }
}

void SceneCollector::Collect(const Camera& camera, ContextToken context) {
    _context = std::move(context);
    _drawables.clear();
    _matrices.clear();
    _shapes.clear();
    ChooseLevels(camera);
    const Vec3 eye = camera.GetNode().Position();
    Global<ActiveSet<Renderer>>().MembersInto(_renderers);
    for (Renderer* renderer : _renderers) {
        // The entry before this one is the renderer's last, if it has any. A renderer in no group
        // finds another's entry or none, and stays in.
        const auto after = std::ranges::upper_bound(_levels, renderer, {}, &std::pair<const Renderer*, bool>::first);
        const bool isLeftOut =
            after != _levels.begin() && std::prev(after)->first == renderer && !std::prev(after)->second;
        if (!camera.layerMask.Contains(renderer->GetNode().Layer()) || isLeftOut) {
            continue;
        }
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        // Dropped here, since a null mesh later marks a renderer that gives batches.
        if (meshRenderer != nullptr && !meshRenderer->SharedMesh()) {
            continue;
        }
        Bounds bounds = renderer->WorldBounds();
        bounds.center += renderer->DrawOffset();
        // A NaN distance would have no place in the order that the sort needs.
        if (IsFinite(bounds.center) && IsFinite(bounds.extents)) {
            const Mesh* mesh = meshRenderer != nullptr ? meshRenderer->SharedMesh().get() : nullptr;
            _drawables.push_back({renderer, mesh, bounds, Distance(eye, bounds.ClosestPoint(eye))});
        }
    }
    std::ranges::sort(_drawables, {}, [](const Drawable& drawable) {
        return std::pair(drawable.distance, drawable.renderer->_ticket);
    });
}

void SceneCollector::Seen(const Frustum& view, std::int64_t pictureNumber, std::vector<const Drawable*>& seen) {
    seen.clear();
    for (Drawable& drawable : _drawables) {
        // Renderers that cast only shadows are passed over and not noted as shown; ShadowCasters
        // still takes them.
        if (drawable.renderer->CastShadows() != ShadowCasting::ShadowsOnly && view.Intersects(drawable.bounds)) {
            drawable.renderer->NoteShown(pictureNumber);
            Pose(drawable);
            seen.push_back(&drawable);
        }
    }
}

void SceneCollector::ShadowCasters(const Frustum& view, std::vector<const Drawable*>& casters) {
    casters.clear();
    for (Drawable& drawable : _drawables) {
        if (drawable.mesh != nullptr && drawable.renderer->CastShadows() != ShadowCasting::Off &&
            view.Intersects(drawable.bounds)) {
            Pose(drawable);
            casters.push_back(&drawable);
        }
    }
}

// The matrix count doubles as the mark of a posed drawable: at least one matrix is added below, so
// a second call returns at once.
void SceneCollector::Pose(Drawable& drawable) {
    if (drawable.mesh == nullptr || drawable.matrixCount != 0) {
        return;
    }
    drawable.firstMatrix = static_cast<std::uint32_t>(_matrices.size());
    // Multiplied from the left, it moves things in world space, as Collect moves their bounds.
    const Mat4 shift = glm::translate(Mat4(1.0f), drawable.renderer->DrawOffset());
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(drawable.renderer)) {
        PickBlendShapes(*skinned, drawable);
        for (const int bone : GpuMesh::Of(*drawable.mesh, _context).UsedBones()) {
            _matrices.push_back(Packed(shift * skinned->BoneToWorld(bone)));
        }
        if (_matrices.size() != drawable.firstMatrix) {
            const bool automatic = skinned->Quality() == SkinQuality::Auto;
            // Kept from 1 to 4, since 0 stands for a mesh drawn without bones.
            drawable.skinWeights =
                Clamp(automatic ? Global<RenderQuality>().skinWeights : ToInt(skinned->Quality()), 1, 4);
        }
    }
    // Meshes without skinning, and skinned ones that use no bones, take the node's own matrix.
    if (_matrices.size() == drawable.firstMatrix) {
        _matrices.push_back(Packed(shift * drawable.renderer->GetNode().WorldMatrix()));
    }
    drawable.matrixCount = static_cast<std::uint32_t>(_matrices.size() - drawable.firstMatrix);
    // Negative when an odd number of axes is flipped, which reverses the winding of triangles:
    // scale (-1, 1, 1) gives -1, but (-1, -1, 1) gives 1.
    drawable.mirrored = glm::determinant(glm::mat3(_matrices[drawable.firstMatrix])) < 0.0f;
}

}  // namespace engine
