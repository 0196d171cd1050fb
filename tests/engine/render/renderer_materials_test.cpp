#include <gtest/gtest.h>

#include <memory>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RendererMaterials : public EngineTest {};

TEST_F(RendererMaterials, ASlotCopiesItsMaterialOnceUntilItIsGivenOneAgain) {
    // Slots on both sides of the ones that the renderer keeps apart.
    for (const int slot : {0, 1, 62, 63, 64, 65, 90}) {
        SCOPED_TRACE(slot);
        auto* renderer = CreateNode("figure")->AddComponent<MeshRenderer>();
        const std::shared_ptr<Material> shared = Material::Create("unlit");
        renderer->SetSharedMaterial(shared, slot);
        renderer->SetSharedMaterial(shared, slot + 1);

        const std::shared_ptr<Material> own = renderer->OwnMaterial(slot);
        EXPECT_NE(own, shared);
        EXPECT_EQ(renderer->OwnMaterial(slot), own);
        // The slot beside it still shares, and copies for itself alone.
        EXPECT_EQ(renderer->SharedMaterial(slot + 1), shared);
        EXPECT_NE(renderer->OwnMaterial(slot + 1), shared);
        EXPECT_EQ(renderer->OwnMaterial(slot), own);

        renderer->SetSharedMaterial(shared, slot);
        const std::shared_ptr<Material> again = renderer->OwnMaterial(slot);
        EXPECT_NE(again, shared);
        EXPECT_NE(again, own);

        renderer->SetSharedMaterials(std::vector<std::shared_ptr<Material>>(slot + 2, shared));
        EXPECT_NE(renderer->OwnMaterial(slot), shared);
        EXPECT_NE(renderer->OwnMaterial(slot + 1), shared);
    }
}

}  // namespace
}  // namespace engine
