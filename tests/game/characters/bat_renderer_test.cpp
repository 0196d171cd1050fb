/*
 * Checks that painting a bat changes that bat's own material and leaves the shared one alone. The
 * helper builds a renderer around a given material and wires it to the bat, and the tests then
 * call the bat's setters and read properties and keywords back from the renderer's own material.
 */
#include "game/characters/parts/bat_renderer.h"

#include <memory>

#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/player_asset_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BatPaint : public EngineTest {
protected:
    // A bat whose renderer shares `material` until it is painted.
    static BatRenderer& Bat(const std::shared_ptr<engine::Material>& material) {
        engine::Node* node = engine::CreateNode("Bat");
        auto* renderer = node->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material, 0);
        auto* bat = node->AddComponent<BatRenderer>();
        // The field is filled by name through reflection, as a reference to the base renderer
        // type, so renaming `_renderer` breaks this line at run time and not at compile time.
        engine::Reflected::Of(*bat).FindField("_renderer").Set(engine::Ref<engine::Renderer>(renderer));
        return *bat;
    }
    static const engine::Material& Paint(BatRenderer& bat) {
        return *bat.GetComponent<engine::MeshRenderer>()->OwnMaterial();
    }
};

TEST_F(BatPaint, TapeAndPineTarSwitchTheirKeywordsAndTarKeepsItsStrengthWhenTakenOff) {
    BatRenderer& bat = Bat(engine::Material::Create("unlit"));
    // Taken once, before any painting. The later checks rely on the setters writing into this same
    // material and not replacing it.
    const engine::Material& paint = Paint(bat);

    bat.EnableBatTape(true);
    EXPECT_EQ(paint.GetFloat("_BatTapeOn"), 1.0f);
    EXPECT_TRUE(paint.IsKeywordEnabled("_BATTAPEON_ON"));
    bat.EnableBatTape(false);
    EXPECT_EQ(paint.GetFloat("_BatTapeOn"), 0.0f);
    EXPECT_FALSE(paint.IsKeywordEnabled("_BATTAPEON_ON"));

    bat.SetPineTar(ePineTarAmount::Light);
    EXPECT_TRUE(paint.IsKeywordEnabled("_PINETARON_ON"));
    // Light tar has a strength of 0, so the keyword and not the strength tells whether there is
    // tar at all.
    EXPECT_EQ(paint.GetFloat("_PineTarStrength"), 0.0f);
    bat.SetPineTar(ePineTarAmount::Heavy);
    EXPECT_EQ(paint.GetFloat("_PineTarStrength"), 1.0f);
    bat.SetPineTar(ePineTarAmount::None);
    EXPECT_FALSE(paint.IsKeywordEnabled("_PINETARON_ON"));
    // Still the strength of the heavy tar: removal clears the keyword and leaves the number.
    EXPECT_EQ(paint.GetFloat("_PineTarStrength"), 1.0f);
}

TEST_F(BatPaint, TwoBatsOfOneMaterialKeepTheirOwnColours) {
    const std::shared_ptr<engine::Material> shared = engine::Material::Create("unlit");
    BatRenderer& first = Bat(shared);
    BatRenderer& second = Bat(shared);
    const engine::PropertyId barrel = PlayerAssetManager::GetShaderPropertyId(eMaterialPropertyType::_BatColor1);
    // Remembered so that the last check can show the shared material was not written to.
    const engine::Color before = shared->GetColor(barrel);

    first.SetColorForMaterial(engine::Color{1, 0, 0, 1}, eMaterialPropertyType::_BatColor1);
    second.SetColorForMaterial(engine::Color{0, 0, 1, 1}, eMaterialPropertyType::_BatColor1);
    // Read after the second bat was painted, so a material held in common would show blue here.
    EXPECT_EQ(Paint(first).GetColor(barrel), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Paint(second).GetColor(barrel), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(shared->GetColor(barrel), before);
}

}  // namespace
}  // namespace game
