#include "engine/render/gpu/scene_renderer.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/gpu/scene_collector.h"
#include "engine/render/gpu/scene_lights.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/renderer.h"

namespace engine {
namespace {

constexpr int kOverEverythingQueue = std::numeric_limits<int>::max();
/// Pushes casters back by their slope, against stripes on surfaces that the sun grazes.
constexpr float kShadowDepthOffset = -0.75f;

/// Solid things that share a mesh, a material, a layer and whether they receive shadows are drawn as copies of one.
using Look = std::tuple<const Mesh*, int, const Material*, int, bool>;

}  // namespace

struct SceneRenderer::Scratch {
    /// Copies drawn in one call, or a thing drawn alone.
    struct Group {
        const Item* first = nullptr;
        std::vector<PackedMatrix> copies;
    };

    SceneLights lights;
    SceneCollector collector;
    std::vector<const Drawable*> seen;
    std::vector<const Drawable*> casters;
    std::vector<Item> items;
    std::vector<Item> shadowItems;
    /// The batches of the renderers that give them; the first `ownedBatchesUsed` are this picture's.
    std::vector<BatchList> ownedBatches;
    std::size_t ownedBatchesUsed = 0;
    /// The first `groupsUsed` are those of the things being drawn.
    std::vector<Group> groups;
    std::size_t groupsUsed = 0;
    /// Each thing that may be copied, by its look and its place among the things.
    std::vector<std::pair<Look, std::size_t>> looks;
    /// By a thing's place: for one that may be copied, the place of the first thing of its look; for that first one,
    /// then, its group.
    std::vector<std::size_t> firstOfLook;

    BatchList& NextOwnedBatches() {
        if (ownedBatchesUsed == ownedBatches.size()) {
            ownedBatches.emplace_back();
        }
        BatchList& batches = ownedBatches[ownedBatchesUsed++];
        batches.clear();
        return batches;
    }

    Group& NextGroup(const Item& first) {
        if (groupsUsed == groups.size()) {
            groups.emplace_back();
        }
        Group& group = groups[groupsUsed++];
        group.first = &first;
        group.copies.clear();
        return group;
    }
};

SceneRenderer::SceneRenderer(GpuDevice& device)
    : _device(device),
      _spriteMaterial(Material::Create("sprite")),
      _daySky(Material::Create("sky")),
      _scratch(std::make_unique<Scratch>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const Camera& camera, const SceneTarget& target, const RenderQuality& quality,
                         const BatchList& batches, std::int64_t pictureNumber) {
    std::unique_ptr<Scratch> scratch = std::move(_scratch);
    if (!scratch) {
        scratch = std::make_unique<Scratch>();
    }
    const std::shared_ptr<Material>& skybox = Global<RenderSettings>().skybox;
    const Material& sky = skybox ? *skybox : *_daySky;
    SceneLights& lights = scratch->lights;
    lights.Find(camera, quality, sky);
    SceneCollector& collector = scratch->collector;
    collector.Collect(camera, _device.Context());
    collector.Seen(camera.ViewFrustum(), pictureNumber, scratch->seen);

    std::vector<Item>& items = scratch->items;
    items.clear();
    AddMeshItems(scratch->seen, items);
    if (!items.empty()) {
        DrawShadows(*scratch, lights);
    }
    scratch->ownedBatchesUsed = 0;
    for (const Drawable* drawable : scratch->seen) {
        if (drawable->mesh == nullptr) {
            BatchList& owned = scratch->NextOwnedBatches();
            drawable->renderer->AddBatches(camera, owned);
            for (const Batch& batch : owned) {
                items.push_back(BatchItem(batch, drawable));
            }
        }
    }
    for (const Batch& batch : batches) {
        items.push_back(BatchItem(batch, nullptr));
    }

    for (int index = 0; index < std::ssize(items); ++index) {
        items[index].sequence = index;
    }
    const auto isSolid = [](const Item& item) { return item.state.queue < DrawState::kFirstBlendedQueue; };
    // Solid things are drawn nearest first, so that what lies behind them fails the depth test before it is lit. A
    // thing that surrounds the eye, such as the land about the park or the stands round the field, has no near side to
    // go by: most of what it shows lies beyond the things inside it, so it goes after them, the smaller first.
    const auto surroundingSize = [](const Item& item) {
        const bool surrounds = item.drawable != nullptr && item.distance <= 0.0f;
        return surrounds ? Length(item.drawable->bounds.extents) : 0.0f;
    };
    std::ranges::sort(items, {}, [&](const Item& item) {
        return std::tuple(item.state.queue, item.sortingOrder, isSolid(item) ? surroundingSize(item) : -item.distance,
                          item.sequence);
    });
    const auto firstBlended = std::ranges::partition_point(items, isSolid);

    _device.BeginScene(target.texture, target.pixels, target.samples);
    _device.Clear(target.clearColor);
    _device.SetFrame(lights.Frame());
    DrawSolid(*scratch, {items.begin(), firstBlended}, &lights);
    if (camera.clear == CameraClear::Sky) {
        DrawSky(sky);
    }
    for (const Item& item : std::span(firstBlended, items.end())) {
        DrawItem(collector, item, &lights);
    }
    _device.EndScene(target.texture, target.samples);
    // What the batches hold, such as their pictures, is not kept for the next picture; only their lists' room is.
    for (std::size_t used = 0; used < scratch->ownedBatchesUsed; ++used) {
        scratch->ownedBatches[used].clear();
    }
    _scratch = std::move(scratch);
}

void SceneRenderer::AddMeshItems(std::span<const Drawable* const> drawables, std::vector<Item>& items) {
    for (const Drawable* drawable : drawables) {
        const int submeshes = drawable->mesh != nullptr ? drawable->mesh->SubmeshCount() : 0;
        const auto& materials = drawable->renderer->SharedMaterials();
        for (int slot = 0; submeshes > 0 && slot < std::ssize(materials); ++slot) {
            const Material* material = materials[slot].get();
            if (material != nullptr && material->GetShader()) {
                // Materials beyond the last submesh are further coats on it.
                items.push_back({.drawable = drawable,
                                 .material = material,
                                 .submesh = std::min(slot, submeshes - 1),
                                 .state = material->State(),
                                 .sortingOrder = drawable->renderer->SortingOrder(),
                                 .distance = drawable->distance});
            }
        }
    }
}

SceneRenderer::Item SceneRenderer::BatchItem(const Batch& batch, const Drawable* owner) const {
    Item item{.drawable = owner, .batch = &batch};
    item.material = batch.material && batch.material->GetShader() ? batch.material.get() : _spriteMaterial.get();
    item.state = item.material->State();
    item.state.cull = CullMode::Off;
    if (batch.isOpaque) {
        item.state.blend = BlendMode::Opaque;
    }
    if (owner != nullptr) {
        item.sortingOrder = owner->renderer->SortingOrder();
        item.distance = owner->distance;
        return item;
    }
    // All at one distance, so that they keep their order.
    item.distance = kFloatMax;
    item.sortingOrder = batch.sortingOrder;
    item.state.depthTest = batch.depthTest;
    item.state.depthOffset = batch.depthTest ? 1.0f : 0.0f;
    item.state.queue = batch.depthTest ? DrawState::kBlendedQueue : kOverEverythingQueue;
    return item;
}

void SceneRenderer::DrawShadows(Scratch& scratch, const SceneLights& lights) {
    if (lights.Cascades().empty()) {
        return;
    }
    _device.BeginShadows(lights.ShadowTextureSize());
    for (const ShadowCascade& cascade : lights.Cascades()) {
        scratch.collector.ShadowCasters(Frustum(cascade.viewProjection), scratch.casters);
        std::vector<Item>& items = scratch.shadowItems;
        items.clear();
        AddMeshItems(scratch.casters, items);
        std::erase_if(items, [](const Item& item) { return item.state.blend != BlendMode::Opaque; });
        for (Item& item : items) {
            // Both sides cast, so that a roof or a wall needs no back.
            item.state = {.cull = CullMode::Off, .depthOffset = kShadowDepthOffset};
        }
        FrameUniforms frame = lights.Frame();
        frame.viewProjection = cascade.viewProjection;
        _device.SetViewport(cascade.pixels);
        _device.SetFrame(frame);
        DrawSolid(scratch, items, nullptr);
    }
}

void SceneRenderer::DrawSolid(Scratch& scratch, std::span<const Item> items, const SceneLights* lights) {
    const SceneCollector& collector = scratch.collector;
    const auto mayBeCopied = [](const Item& item) { return item.batch == nullptr && item.drawable->CanBeInstanced(); };
    // Things of one look are found together in order of their looks, the first of them first.
    scratch.looks.clear();
    scratch.firstOfLook.assign(items.size(), 0);
    for (std::size_t place = 0; place < items.size(); ++place) {
        const Item& item = items[place];
        if (mayBeCopied(item)) {
            const Renderer& renderer = *item.drawable->renderer;
            scratch.looks.emplace_back(Look(item.drawable->mesh, item.submesh, item.material,
                                            renderer.GetNode().Layer(), renderer.ReceiveShadows()),
                                       place);
        }
    }
    std::ranges::sort(scratch.looks);
    for (std::size_t look = 0; look < scratch.looks.size(); ++look) {
        const bool isFirst = look == 0 || scratch.looks[look - 1].first != scratch.looks[look].first;
        scratch.firstOfLook[scratch.looks[look].second] =
            isFirst ? scratch.looks[look].second : scratch.firstOfLook[scratch.looks[look - 1].second];
    }

    scratch.groupsUsed = 0;
    for (std::size_t place = 0; place < items.size(); ++place) {
        const Item& item = items[place];
        if (!mayBeCopied(item)) {
            scratch.NextGroup(item);
            continue;
        }
        const std::size_t first = scratch.firstOfLook[place];
        if (first == place) {
            // From here on it names the look's group.
            scratch.firstOfLook[place] = scratch.groupsUsed;
            scratch.NextGroup(item);
        }
        scratch.groups[scratch.firstOfLook[first]].copies.push_back(collector.Matrices(*item.drawable).front());
    }
    for (std::size_t group = 0; group < scratch.groupsUsed; ++group) {
        DrawItem(collector, *scratch.groups[group].first, lights, scratch.groups[group].copies);
    }
}

void SceneRenderer::DrawItem(const SceneCollector& collector, const Item& item, const SceneLights* lights,
                             std::span<const PackedMatrix> copies) {
    Paint paint{.material = item.material, .state = item.state};
    paint.variant.shadowPass = lights == nullptr;
    const Drawable* drawable = item.drawable;
    if (drawable != nullptr) {
        paint.overrides = &drawable->renderer->PropertyBlock();
    }
    if (item.batch != nullptr) {
        _device.DrawBatch(*item.batch, paint);
        return;
    }

    if (lights != nullptr) {
        const Renderer& renderer = *drawable->renderer;
        paint.sunMask = lights->SunMaskFor(renderer.GetNode().Layer());
        paint.lightMask = lights->LightMaskFor(renderer.GetNode().Layer());
        paint.variant.shadowCascades = renderer.ReceiveShadows() ? static_cast<int>(lights->Cascades().size()) : 0;
        paint.variant.extraLights = paint.lightMask == Vec4(0.0f) ? 0 : lights->ExtraLightCount();
    }
    paint.variant.skinWeights = drawable->skinWeights;
    _device.DrawMesh(*drawable->mesh, item.submesh, paint,
                     {copies.empty() ? collector.Matrices(*drawable) : copies, collector.Shapes(*drawable),
                      drawable->shapeWeights, drawable->mirrored});
}

void SceneRenderer::DrawSky(const Material& sky) {
    _device.DrawScreen({.material = &sky, .state = {.depthWrite = false}});
}

}  // namespace engine
