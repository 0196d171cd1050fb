#include "game/characters/lettering/letter_print.h"

#include <memory>
#include <string>

#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene.h"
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

using LetterPrinting = EngineTest;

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

}  // namespace
}  // namespace game
