#include "engine/render/gpu/scene_renderer.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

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

}  // namespace

SceneRenderer::SceneRenderer(GpuDevice& device)
    : _device(device), _spriteMaterial(Material::Create("sprite")), _daySky(Material::Create("sky")) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const Camera& camera, const SceneTarget& target, const RenderQuality& quality,
                         const BatchList& batches, std::int64_t pictureNumber) {
    const std::shared_ptr<Material>& skybox = Global<RenderSettings>().skybox;
    const Material& sky = skybox ? *skybox : *_daySky;
    const SceneLights lights(camera, quality, sky);
    SceneCollector collector(camera, _device.Context());
    const std::vector<const Drawable*> seen = collector.Seen(camera.ViewFrustum(), pictureNumber);

    std::vector<Item> items = MeshItems(seen);
    if (!items.empty()) {
        DrawShadows(collector, lights);
    }
    std::deque<BatchList> ownedBatches;
    for (const Drawable* drawable : seen) {
        if (drawable->mesh == nullptr) {
            drawable->renderer->AddBatches(camera, ownedBatches.emplace_back());
            for (const Batch& batch : ownedBatches.back()) {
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
    DrawSolid({items.begin(), firstBlended}, &lights);
    if (camera.clear == CameraClear::Sky) {
        DrawSky(sky);
    }
    for (const Item& item : std::span(firstBlended, items.end())) {
        DrawItem(item, &lights);
    }
    _device.EndScene(target.texture, target.samples);
}

std::vector<SceneRenderer::Item> SceneRenderer::MeshItems(std::span<const Drawable* const> drawables) {
    std::vector<Item> items;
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
    return items;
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

void SceneRenderer::DrawShadows(SceneCollector& collector, const SceneLights& lights) {
    if (lights.Cascades().empty()) {
        return;
    }
    _device.BeginShadows(lights.ShadowTextureSize());
    for (const ShadowCascade& cascade : lights.Cascades()) {
        std::vector<Item> items = MeshItems(collector.ShadowCasters(Frustum(cascade.viewProjection)));
        std::erase_if(items, [](const Item& item) { return item.state.blend != BlendMode::Opaque; });
        for (Item& item : items) {
            // Both sides cast, so that a roof or a wall needs no back.
            item.state = {.cull = CullMode::Off, .depthOffset = kShadowDepthOffset};
        }
        FrameUniforms frame = lights.Frame();
        frame.viewProjection = cascade.viewProjection;
        _device.SetViewport(cascade.pixels);
        _device.SetFrame(frame);
        DrawSolid(items, nullptr);
    }
}

void SceneRenderer::DrawSolid(std::span<const Item> items, const SceneLights* lights) {
    struct Group {
        const Item* first = nullptr;
        std::vector<PackedMatrix> copies;
    };
    std::vector<Group> groups;
    std::map<std::tuple<const Mesh*, int, const Material*, int, bool>, std::size_t> groupOfLook;
    for (const Item& item : items) {
        if (item.batch != nullptr || !item.drawable->CanBeInstanced()) {
            groups.push_back({&item, {}});
            continue;
        }
        const Renderer& renderer = *item.drawable->renderer;
        const auto [group, isNew] = groupOfLook.try_emplace(
            {item.drawable->mesh, item.submesh, item.material, renderer.GetNode().Layer(), renderer.ReceiveShadows()},
            groups.size());
        if (isNew) {
            groups.push_back({&item, {}});
        }
        groups[group->second].copies.push_back(item.drawable->matrices.front());
    }
    for (const Group& group : groups) {
        DrawItem(*group.first, lights, group.copies);
    }
}

void SceneRenderer::DrawItem(const Item& item, const SceneLights* lights, std::span<const PackedMatrix> copies) {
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
                     {copies.empty() ? std::span(drawable->matrices) : copies, drawable->shapes, drawable->shapeWeights,
                      drawable->mirrored});
}

void SceneRenderer::DrawSky(const Material& sky) {
    _device.DrawScreen({.material = &sky, .state = {.depthWrite = false}});
}

}  // namespace engine
