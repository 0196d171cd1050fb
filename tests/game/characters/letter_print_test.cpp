#include "game/characters/lettering/letter_print.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/characters/lettering/letter_print_label.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;

/// Capitals and digits, each a tenth of the atlas wide and high.
std::shared_ptr<LetteringFont> BlockFont() {
    auto font = std::make_shared<LetteringFont>();
    font->atlasSize = {100.0f, 100.0f};
    font->material = std::make_shared<engine::Material>();
    for (int glyph = '0'; glyph <= 'Z'; ++glyph) {
        font->glyphs[glyph] = {0, 0, 10, 10};
    }
    return font;
}

Vec2 QuadCentre(const engine::Mesh& mesh, int letter) {
    const auto& positions = mesh.Data().positions;
    Vec2 sum(0.0f);
    for (int corner = 0; corner < 4; ++corner) {
        sum += Vec2(positions[letter * 4 + corner]);
    }
    return sum / 4.0f;
}

/// The width of a quad, along its lower edge.
float QuadWidth(const engine::Mesh& mesh, int letter) {
    const auto& positions = mesh.Data().positions;
    return engine::Length(Vec2(positions[letter * 4 + 1]) - Vec2(positions[letter * 4]));
}

const engine::Mesh& LabelMesh(const engine::Component& label) {
    return *label.GetNode().GetComponentInChildren<engine::MeshRenderer>(true)->SharedMesh();
}

using LetterPrinting = EngineTest;

TEST_F(LetterPrinting, AnArchTightensUntilItFitsItsContainerAndWithoutRoomShowsNothing) {
    auto& arch = *engine::CreateNode("Label")->AddComponent<LetterPrintArch>();
    engine::Reflected reflected = engine::Reflected::Of(arch);
    reflected.FindField("sizing").Set(1.0f);
    arch.SetFont(BlockFont());
    const std::string label = "VOZAZEZI MAN";
    for (const float container : {8.0f, 1.0f, 0.5f}) {
        reflected.FindField("containerWidth").Set(container);
        arch.GenerateText(label);
        const float reach = std::abs(QuadCentre(LabelMesh(arch), 0).x);
        EXPECT_LE(reach, container / 2.0f) << container;
        EXPECT_GT(reach, 0.0f) << container;
    }

    reflected.FindField("containerWidth").Set(0.0f);
    arch.GenerateText(label);
    const engine::Mesh& mesh = LabelMesh(arch);
    for (int letter = 0; letter < static_cast<int>(label.size()); ++letter) {
        EXPECT_EQ(QuadWidth(mesh, letter), 0.0f) << letter;
    }
}

TEST_F(LetterPrinting, TheNumbersOffTheBackAreInTheUniformsSecondFontWhenItHasOne) {
    engine::Node* panelNode = engine::CreateNode("Panel");
    std::vector<engine::Ref<LetterPrint>> elements;
    for (const eUniformLetteringType type :
         {eUniformLetteringType::Name, eUniformLetteringType::NumberBack, eUniformLetteringType::NumberFrontLeft}) {
        auto* element = engine::CreateNode(std::string(engine::EnumName(type)), panelNode)->AddComponent<LetterPrint>();
        element->uniformLetteringType = type;
        elements.emplace_back(element);
    }
    auto& panel = *panelNode->AddComponent<LetterPrintPanel>();
    engine::Reflected::Of(panel).FindField("letterPrintElements").Set(elements);
    const auto materialOf = [](const LetterPrint& element) {
        return element.GetNode().GetComponentInChildren<engine::MeshRenderer>(true)->SharedMaterial();
    };

    UniformInfo uniform;
    uniform.Font = BlockFont();
    uniform.NumTopLeft = true;
    panel.SetupPanel(PlayerData({.lastName = "Okafor", .number = 27}), uniform);
    for (const LetterPrint* element : elements) {
        EXPECT_EQ(materialOf(*element), uniform.Font->material) << element->GetNode().Name();
    }

    uniform.AltFont = BlockFont();
    panel.SetupPanel(PlayerData({.lastName = "Okafor", .number = 27}), uniform);
    EXPECT_EQ(materialOf(*elements[0]), uniform.Font->material);
    EXPECT_EQ(materialOf(*elements[1]), uniform.Font->material);
    EXPECT_EQ(materialOf(*elements[2]), uniform.AltFont->material);
}

TEST_F(LetterPrinting, ALongNameTightensItsArcAndItsSpacingButAnArcWithoutSpacingOnlyItsRadius) {
    struct Case {
        std::string name;
        float spacing;
        float autoAdjust;
        // The first letter's distance along the arc from the middle, and the arc's radius.
        float arcLength;
        float radius;
    };
    const Case cases[] = {
        {"ABCDEFGH", 0.02f, 1.0f, (0.05f - 0.47f), 10.0f},                 // not long enough to tighten
        {"ABCDEFGHIJK", 0.02f, 1.0f, (0.05f - 0.65f) * 0.95f, 7.5f},       // halfway
        {"ABCDEFGHIJKLMNOP", 0.02f, 1.0f, (0.05f - 0.95f) * 0.9f, 5.0f},   // beyond the longest
        {"ABCDEFGHIJKLMNOP", 0.02f, 0.5f, (0.05f - 0.95f) * 0.95f, 7.5f},  // half the weight
        {"ABCDEFGHIJKLMNOP", 0.02f, 0.0f, (0.05f - 0.95f), 10.0f},         // switched off
        {"ABCDEFGHIJKLMNOP", 0.0f, 1.0f, (0.05f - 0.8f), 5.0f},            // no gaps to close
    };
    auto& arc = *engine::CreateNode("Name")->AddComponent<LetterPrintArc>();
    arc.SetFont(BlockFont());
    for (const Case& each : cases) {
        arc.SetDefaultValues({.size = 1.0f, .spacing = each.spacing, .radius = 10.0f, .autoAdjustLongNames = 1.0f});
        arc.SetFontValues({.autoAdjustLongNames = each.autoAdjust});
        arc.GenerateText(each.name);

        const float angle = each.arcLength / each.radius;
        const Vec2 expected(each.radius * std::sin(angle), each.radius * std::cos(angle) - each.radius);
        const Vec2 first = QuadCentre(*arc.GetMesh(), 0);
        EXPECT_NEAR(first.x, expected.x, 1e-4f) << each.name << " " << each.spacing << " " << each.autoAdjust;
        EXPECT_NEAR(first.y, expected.y, 1e-4f) << each.name << " " << each.spacing << " " << each.autoAdjust;
    }
}

TEST_F(LetterPrinting, ThePanelLettersWhatTheUniformAsksForAndAHiddenNumberKeepsItsLastMesh) {
    engine::Node* panelNode = engine::CreateNode("Panel");
    std::vector<engine::Ref<LetterPrint>> elements;
    const auto add = [&]<class Element>(Element*, eUniformLetteringType type) {
        auto* element = engine::CreateNode(std::string(engine::EnumName(type)), panelNode)->AddComponent<Element>();
        element->uniformLetteringType = type;
        elements.emplace_back(element);
        return element;
    };
    using enum eUniformLetteringType;
    LetterPrint* name = add(static_cast<LetterPrintArc*>(nullptr), Name);
    LetterPrint* back = add(static_cast<LetterPrint*>(nullptr), NumberBack);
    LetterPrint* sleeve = add(static_cast<LetterPrint*>(nullptr), NumberSleeveLeft);
    LetterPrint* pants = add(static_cast<LetterPrint*>(nullptr), NumberPants);
    auto& panel = *panelNode->AddComponent<LetterPrintPanel>();
    engine::Reflected::Of(panel).FindField("letterPrintElements").Set(elements);

    UniformInfo uniform;
    uniform.Font = BlockFont();
    uniform.NumSleeveLeft = true;
    uniform.NumLegRight = true;
    const PlayerData okafor({.lastName = "Okafor", .number = 27});
    panel.SetupPanel(okafor, uniform);
    EXPECT_EQ(name->GetMesh()->Data().VertexCount(), 6 * 4);
    EXPECT_EQ(back->GetMesh()->Data().VertexCount(), 2 * 4);
    EXPECT_TRUE(pants->GetNode().IsActive()) << "either leg numbers the pants";
    ASSERT_TRUE(sleeve->GetNode().IsActive());
    const std::shared_ptr<engine::Mesh> sleeveNumber = sleeve->GetMesh();

    uniform.NumSleeveLeft = false;
    uniform.NoLettering = true;
    panel.SetupPanel(PlayerData({.lastName = "Lind", .number = 4}), uniform);
    EXPECT_FALSE(sleeve->GetNode().IsActive());
    EXPECT_EQ(sleeve->GetMesh(), sleeveNumber);
    EXPECT_FALSE(name->GetNode().IsActive());
    EXPECT_EQ(back->GetMesh()->Data().VertexCount(), 4);

    uniform.NumSleeveLeft = true;
    panel.SetupPanel(okafor, uniform);
    EXPECT_TRUE(sleeve->GetNode().IsActive());
    EXPECT_NE(sleeve->GetMesh(), sleeveNumber);

    // The panel hands a mesh to the element of its type, and to none when it has no such element.
    const auto plate = std::make_shared<engine::Mesh>();
    panel.SetMesh(NumberBack, plate);
    panel.SetMesh(NumberFrontLeft, std::make_shared<engine::Mesh>());
    EXPECT_EQ(back->GetMesh(), plate);
}

TEST_F(LetterPrinting, AnElementKnowsWhenItsSettingsHaveChangedSinceItWasMade) {
    auto& number = *engine::CreateNode("Number")->AddComponent<LetterPrint>();
    EXPECT_FALSE(number.ShouldUpdateText());
    number.SetDefaultValues({.size = 2.0f, .spacing = 0.05f});
    number.GenerateText("12");
    EXPECT_TRUE(number.ShouldUpdateText()) << "making the text remembers the text alone";
    number.SetDefaultValues({.size = 3.0f, .spacing = 0.05f});
    EXPECT_FALSE(number.ShouldUpdateText());
    number.SetFontValues({.offset = {0.1f, 0.0f}});
    EXPECT_TRUE(number.ShouldUpdateText());

    auto& arc = *engine::CreateNode("Name")->AddComponent<LetterPrintArc>();
    arc.SetFontValues({.offset = {}, .radius = -1.0f});
    EXPECT_TRUE(arc.ShouldUpdateText()) << "a straightened arc";
}

}  // namespace
}  // namespace game
