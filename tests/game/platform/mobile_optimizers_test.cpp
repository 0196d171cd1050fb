/*
 * Checks the components that adapt a scene for phones. Each scene is written as template JSON,
 * instantiated, given one frame, and then read back. The effects show in different places: a
 * node's active flag, parent or pose, a label's pivot, a component that is gone, a material's
 * shader, or the global render settings. The last test leaves out what two of the components need
 * and expects reported errors while the other nodes still load.
 */
#include "game/platform/mobile_optimizers.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "support/engine_test.h"

namespace game {
namespace {

using MobileOptimizers = ContentTest;

TEST_F(MobileOptimizers, EachAdjustsItsNodeOnceAsTheSceneIsMade) {
    // A reference such as "#Stand" names another node of the same template. Banner starts with a
    // position, rotation and scale that all differ from the defaults, so that a reset of each one
    // can be seen.
    WriteResource("field.json", R"({"type": "Template", "name": "Field", "children": [
        {"name": "Stand"},
        {"name": "PhoneStand"},
        {"name": "Shown", "components": [{"type": "MobileActivator", "ActivateOnMobile": true}]},
        {"name": "Hidden", "components": [{"type": "MobileActivator", "ActivateOnMobile": false}]},
        {"name": "Caption", "components": [{"type": "Label"}, {"type": "MobileLabelAnchor", "WantedPivot": "BottomRight"}]},
        {"name": "Banner", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
         "components": [{"type": "MobileResnapObject", "SnapTo": "#Stand", "SnapToOverrideIfPhoneA": "#PhoneStand"}]},
        {"name": "Flag", "position": [4, 5, 6],
         "components": [{"type": "MobileResnapObject", "SnapTo": "#Stand"}]},
        {"name": "Doomed", "components": [{"type": "Label"}]},
        {"name": "Remover", "components": [{"type": "MobileScriptRemover", "ToRemoveOnMobile": "#Doomed"}]},
        {"name": "Nothing", "components": [{"type": "MobileScriptRemover"}]},
        {"name": "Light", "components": [{"type": "MobileSceneRenderSettingsOptimizer", "AmbiantColor": "#336699FF"}]}
    ]})");
    engine::Node& field = *engine::InstantiateTemplate("field.json");
    RunFrames(1);

    EXPECT_TRUE(field.Find("Shown")->IsActive());
    EXPECT_FALSE(field.Find("Hidden")->IsActive());
    EXPECT_EQ(field.Find("Caption")->GetComponent<engine::Label>()->GetPivot(), engine::Pivot::BottomRight);

    // The phone's own parent wins over the common one, and the pose starts afresh below it.
    for (const auto& [child, parent] : {std::pair{"PhoneStand/Banner", "PhoneStand"}, {"Stand/Flag", "Stand"}}) {
        SCOPED_TRACE(child);
        // The path is part of the check: "PhoneStand/Banner" can be found only once Banner hangs
        // below PhoneStand, as the template lists them side by side.
        const engine::Node* moved = field.Find(child);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->Parent(), field.Find(parent));
        EXPECT_EQ(moved->LocalPosition(), engine::kZero);
        EXPECT_EQ(moved->LocalRotation(), engine::kNoRotation);
        EXPECT_EQ(moved->LocalScale(), engine::kOne);
    }

    // The label alone is removed; the Doomed node must remain, since it is looked up and
    // dereferenced here.
    EXPECT_EQ(field.Find("Doomed")->GetComponent<engine::Label>(), nullptr);
    const engine::RenderSettings& settings = engine::Global<engine::RenderSettings>();
    EXPECT_EQ(settings.ambientMode, engine::AmbientMode::Flat);
    // The colour text is read as pairs of hex digits: "#336699FF" gives red 0x33, green 0x66 and
    // blue 0x99.
    EXPECT_EQ(settings.ambientSkyColor, engine::Color::FromBytes(0x33, 0x66, 0x99));
}

TEST_F(MobileOptimizers, TheRendererTakesTheCheaperShadersWhereTheyAreGivenAndCastsAndReceivesNoShadows) {
    for (const char* shader : {"rich", "plain", "cheap"}) {
        WriteResource(std::string("shaders/") + shader + ".shader", "// A shader of the test's own.\n");
        WriteResource(std::string(shader) + ".json",
                      std::string(R"({"type": "Material", "shader": ")") + shader + "\"}");
    }
    // Three shader entries meet two material slots: null for slot 0, the cheap one for slot 1, and
    // a third without a slot. Both shadow settings start switched on, so that the checks at the
    // end see a change.
    WriteResource("sign.json", R"({"type": "Template", "name": "Sign", "components": [
        {"type": "MeshRenderer", "materials": ["rich.json", "plain.json"], "castShadows": "On", "receiveShadows": true},
        {"type": "MobileRendererOptimizer", "ShaderToUse": [null, "shaders/cheap.shader", "shaders/cheap.shader"]}]})");
    const engine::Renderer& renderer = *engine::InstantiateTemplate("sign.json")->GetComponent<engine::Renderer>();
    RunFrames(1);

    // A null entry leaves its slot alone, and one past the last slot has nothing to change.
    EXPECT_EQ(renderer.SharedMaterial(0)->GetShader()->ShaderName(), "rich");
    EXPECT_EQ(renderer.SharedMaterial(1)->GetShader()->ShaderName(), "cheap");
    EXPECT_FALSE(renderer.ReceiveShadows());
    EXPECT_EQ(renderer.CastShadows(), engine::ShadowCasting::Off);
}

TEST_F(MobileOptimizers, ANodeMissingWhatItAdjustsIsReportedAndTheSceneStillLoads) {
    WriteResource("loose.json", R"({"type": "Template", "name": "Loose", "children": [
        {"name": "Banner", "position": [1, 2, 3], "components": [{"type": "MobileResnapObject"}]},
        {"name": "Caption", "components": [{"type": "MobileLabelAnchor"}]},
        {"name": "After"}
    ]})");
    // The errors are announced before the template is instantiated, because the components may
    // report them as soon as it is made.
    ExpectError("MobileResnapObject.SnapTo not set on");
    ExpectError("Label");
    engine::Node& loose = *engine::InstantiateTemplate("loose.json");
    RunFrames(1);

    const engine::Node* banner = loose.Find("Banner");
    ASSERT_NE(banner, nullptr);
    // Without a SnapTo the banner keeps the position from its template instead of being reset to
    // zero.
    EXPECT_EQ(banner->LocalPosition(), engine::Vec3(1, 2, 3));
    // "After" is listed behind both incomplete nodes, so finding it shows that loading went on
    // past them.
    EXPECT_NE(loose.Find("After"), nullptr);
}

}  // namespace
}  // namespace game
