#include <span>

#include "engine/render/meshes/renderer.h"
#include "utils/misc/utilities.h"

namespace utils::Utilities {

void GetRenderers(const engine::Node& root, std::vector<engine::Renderer*>& outRenderers) {
    std::ranges::copy(root.GetComponentsInChildren<engine::Renderer>(true), std::back_inserter(outRenderers));
}

void SetRenderLayer(engine::Node& root, int layer) {
    for (const engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->GetNode().SetLayer(layer);
    }
}

void EnableRender(engine::Node& root, bool enabled) {
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetEnabled(enabled);
    }
}

std::span<engine::Renderer* const> KeptRenderers::Of(const engine::Node& root) {
    // A renderer that leaves the tree, or goes, changes the tree's stamp before the list could hold it dead.
    if (_root.Get() != &root || _contentStamp != root.ContentStamp()) {
        _renderers.clear();
        GetRenderers(root, _renderers);
        _root = &root;
        _contentStamp = root.ContentStamp();
    }
    return _renderers;
}

void EnableRender(KeptRenderers& kept, const engine::Node& root, bool enabled) {
    for (engine::Renderer* renderer : kept.Of(root)) {
        renderer->SetEnabled(enabled);
    }
}

engine::Bounds GetRenderBounds(const engine::Node& root) {
    constexpr float kEmptyExtent = 0.001f;
    const std::vector<engine::Renderer*> renderers = root.GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) {
        return {root.Position(), engine::Vec3(kEmptyExtent)};
    }
    // The first box starts the sum and is added to it as well, as every other is: worked out once for both.
    const engine::Bounds first = renderers.front()->WorldBounds();
    engine::Bounds bounds = first;
    bounds.Include(first);
    for (const engine::Renderer* renderer : std::span(renderers).subspan(1)) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace utils::Utilities
