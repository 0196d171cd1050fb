#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/gpu/gpu_device.h"

namespace engine {

class SceneCollector;
class SceneLights;
struct Drawable;
struct RenderQuality;

/// Where a camera's scene is drawn.
struct SceneTarget {
    RenderTexture& texture;
    Rect pixels;
    int samples = 1;
    /// Nothing keeps what is there.
    std::optional<Color> clearColor;
};

/// Draws what one camera sees: shadow maps, solid things from near to far, the sky, see-through things from far to
/// near, and last the batches that lie over everything.
class SceneRenderer {
public:
    explicit SceneRenderer(GpuDevice& device);
    ~SceneRenderer();

    void Draw(const Camera& camera, const SceneTarget& target, const RenderQuality& quality, const BatchList& batches,
              std::int64_t pictureNumber);

private:
    /// One submesh with one material, or one batch.
    struct Item {
        const Drawable* drawable = nullptr;
        const Batch* batch = nullptr;
        const Material* material = nullptr;
        int submesh = 0;
        DrawState state;
        int sortingOrder = 0;
        float distance = 0.0f;
        int sequence = 0;
    };

    /// What a picture's drawing works in, kept from one to the next so that their room is not made anew.
    struct Scratch;

    /// Appends to `items`.
    static void AddMeshItems(std::span<const Drawable* const> drawables, std::vector<Item>& items);
    Item BatchItem(const Batch& batch, const Drawable* owner) const;
    void DrawShadows(Scratch& scratch, const SceneLights& lights);
    /// With no lights it draws into the shadow map.
    void DrawSolid(Scratch& scratch, std::span<const Item> items, const SceneLights* lights);
    void DrawItem(const SceneCollector& collector, const Item& item, const SceneLights* lights,
                  std::span<const PackedMatrix> copies = {});
    void DrawSky(const Material& sky);

    GpuDevice& _device;
    std::shared_ptr<Material> _spriteMaterial;
    std::shared_ptr<Material> _daySky;
    /// Taken while a picture is drawn, so that one drawn inside it has its own.
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace engine
