#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/data/registry.h"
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

// The list of materials is a field too, which a file or a debug page may write shorter and then longer again: a slot
// that comes back holds a shared material, and asked for its own it copies that, whichever slot was given one between.
TEST_F(RendererMaterials, ASlotThatTheFieldTakesAwayAndGivesBackCopiesItsSharedMaterialAgain) {
    using Materials = std::vector<std::shared_ptr<Material>>;
    const std::shared_ptr<Material> shared = Material::Create("unlit");
    const auto writeField = [](Renderer& renderer, const Materials& materials) {
        Reflected::Of(renderer).FindField("materials").Set(materials);
    };
    struct Case {
        int slotOwned;
        int slotGivenBetween;
    };
    for (const Case& test : {Case{2, 0}, Case{2, 1}, Case{66, 0}, Case{66, 65}}) {
        SCOPED_TRACE(testing::Message() << test.slotOwned << " " << test.slotGivenBetween);
        auto* renderer = CreateNode("figure")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(Materials(test.slotOwned + 1, shared));
        ASSERT_NE(renderer->OwnMaterial(test.slotOwned), shared);

        writeField(*renderer, Materials(1, shared));
        renderer->SetSharedMaterial(shared, test.slotGivenBetween);
        writeField(*renderer, Materials(test.slotOwned + 1, shared));
        EXPECT_NE(renderer->OwnMaterial(test.slotOwned), shared);
        EXPECT_EQ(renderer->SharedMaterial(test.slotGivenBetween), shared);
    }
}

}  // namespace
}  // namespace engine
