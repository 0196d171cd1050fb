/*
 * Checks the meshes that lettering makes for uniforms and labels, from single quads up to a panel
 * that letters a whole player. Most tests give an element a font of plain square glyphs, set its
 * values, generate a text and read the vertices back through small helpers. A mesh holds four
 * vertices for a letter, in the order of the text, and a character without a glyph keeps its four
 * with no extent, so the helpers can find a letter by its index. Values are set before the text is
 * generated, as generating is what builds the mesh and places the element. The panel tests go one
 * level up and look at which elements are shown, in which font and with which mesh.
 */
#include "game/characters/lettering/letter_print.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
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
    // The range also covers the signs between 9 and A, but no space and no small letter. Tests use
    // a small letter where they want a character that the font lacks.
    for (int glyph = '0'; glyph <= 'Z'; ++glyph) {
        font->glyphs[glyph] = {0, 0, 10, 10};
    }
    return font;
}

// The mean of the letter's four corners. For a letter without extent it is the point on which the
// corners have collapsed.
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

/// The mesh on the label's "Generated Mesh" child.
const engine::Mesh& LabelMesh(const engine::Component& label) {
    // The mesh belongs to the child's renderer, so it is fetched anew after a text is generated
    // instead of being kept across the call.
    for (const engine::Node* child : label.GetNode().Children()) {
        if (child->Name() == "Generated Mesh") {
            return *child->GetComponent<engine::MeshRenderer>()->SharedMesh();
        }
    }
    throw std::logic_error("the label shows nothing");
}

using LetterPrinting = EngineTest;

TEST_F(LetterPrinting, AStraightRowIsCentredAndItsSizeEnlargesEachLetterButNotThePitch) {
    struct Case {
        std::string text;
        float size;
        // Each quad's centre and width.
        std::vector<float> centres;
        std::vector<float> widths;
    };
    // Letters are 0.1 wide with a gap of 0.05 after each but the last; a space is 0.15.
    const Case cases[] = {
        {"A", 1.0f, {0.0f}, {0.1f}},
        {"AB", 1.0f, {-0.075f, 0.075f}, {0.1f, 0.1f}},
        {"AB", 2.0f, {-0.075f, 0.075f}, {0.2f, 0.2f}},
        // A trailing space adds nothing, but the letter before it keeps its gap.
        {"A ", 1.0f, {-0.025f, -0.075f}, {0.1f, 0.0f}},
        {"A B", 1.0f, {-0.15f, -0.2f, 0.15f}, {0.1f, 0.0f, 0.1f}},
        // A letter that the font lacks takes no room.
        {"AaB", 1.0f, {-0.075f, -0.125f, 0.075f}, {0.1f, 0.0f, 0.1f}},
    };
    auto& row = *engine::CreateNode("Number")->AddComponent<LetterPrint>();
    row.SetFont(BlockFont());
    for (const Case& each : cases) {
        row.SetDefaultValues({.size = each.size, .spacing = 0.05f});
        row.GenerateText(each.text);
        const engine::Mesh& mesh = *row.GetMesh();
        ASSERT_EQ(mesh.Data().VertexCount(), 4 * static_cast<int>(each.text.size())) << each.text;
        for (int letter = 0; letter < static_cast<int>(each.text.size()); ++letter) {
            EXPECT_NEAR(QuadCentre(mesh, letter).x, each.centres[letter], 1e-5f) << each.text << " " << letter;
            EXPECT_NEAR(QuadCentre(mesh, letter).y, 0.0f, 1e-5f) << each.text << " " << letter;
            EXPECT_NEAR(QuadWidth(mesh, letter), each.widths[letter], 1e-5f) << each.text << " " << letter;
        }
    }
}

TEST_F(LetterPrinting, WithoutAFontOrItsPictureTheLettersTakeNoRoom) {
    auto& row = *engine::CreateNode("Number")->AddComponent<LetterPrint>();
    const std::shared_ptr<LetteringFont> font = BlockFont();
    row.SetFont(font);
    // This first text gives the renderer the font's material, which the row without a font is
    // later expected to keep.
    row.GenerateText("1");

    auto pictureless = BlockFont();
    pictureless->atlasSize = Vec2(0.0f);
    // The missing font comes first, while the renderer still has the material of the first font;
    // after the pictureless font it could have another.
    for (const bool hasFont : {false, true}) {
        row.SetFont(hasFont ? pictureless : nullptr);
        row.GenerateText("12");
        // Both characters keep their four vertices, each of them at the origin. With an atlas of
        // zero size the letters get no extent either, where dividing the glyph's box by that size
        // would give no finite number.
        ASSERT_EQ(row.GetMesh()->Data().VertexCount(), 2 * 4) << hasFont;
        for (const engine::Vec3& corner : row.GetMesh()->Data().positions) {
            EXPECT_EQ(corner, engine::kZero) << hasFont;
        }
        if (!hasFont) {
            EXPECT_EQ(row.GetNode().GetComponentInChildren<engine::MeshRenderer>(true)->SharedMaterial(),
                      font->material)
                << "a row without a font keeps the material that it had";
        }
    }
}

TEST_F(LetterPrinting, ALetterIsAQuadOfTwoTrianglesCutFromItsGlyphInTheAtlas) {
    auto font = std::make_shared<LetteringFont>();
    font->atlasSize = {100.0f, 100.0f};
    // The box starts 20 from the left and 30 from the top and is 20 wide and 40 high. In an atlas
    // of 100 that is 0.2 by 0.4, and a size of 10 makes it 2 by 4 around the origin. Its lower
    // edge is 70 from the top, hence the texture coordinate 1 - 0.7 = 0.3 for the lower corners
    // and 1 - 0.3 = 0.7 for the upper ones.
    font->glyphs['W'] = {20, 30, 20, 40};
    auto& row = *engine::CreateNode("Number")->AddComponent<LetterPrint>();
    row.SetFont(font);
    row.SetDefaultValues({.size = 10.0f, .spacing = 0.05f});
    row.GenerateText("W");

    const engine::MeshData& mesh = row.GetMesh()->Data();
    const std::vector<Vec2> corners = {{-1.0f, -2.0f}, {1.0f, -2.0f}, {-1.0f, 2.0f}, {1.0f, 2.0f}};
    // The atlas is read from its top edge, texture coordinates from its bottom.
    const std::vector<Vec2> uvs = {{0.2f, 0.3f}, {0.4f, 0.3f}, {0.2f, 0.7f}, {0.4f, 0.7f}};
    ASSERT_EQ(mesh.VertexCount(), 4);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(mesh.positions[corner].x, corners[corner].x, 1e-5f) << corner;
        EXPECT_NEAR(mesh.positions[corner].y, corners[corner].y, 1e-5f) << corner;
        EXPECT_EQ(mesh.positions[corner].z, 0.0f) << corner;
        EXPECT_NEAR(mesh.uvs[corner].x, uvs[corner].x, 1e-5f) << corner;
        EXPECT_NEAR(mesh.uvs[corner].y, uvs[corner].y, 1e-5f) << corner;
    }
    ASSERT_EQ(mesh.submeshes.size(), 1u);
    // The corners run lower left, lower right, upper left, upper right. Both triangles go round
    // clockwise as seen with x to the right and y up, and they share the diagonal from 1 to 2.
    // Changing the order of either the corners or the indices alone would turn or tear the quad.
    EXPECT_EQ(mesh.submeshes[0], (std::vector<std::uint32_t>{1, 0, 2, 3, 1, 2}));
}

TEST_F(LetterPrinting, ALetterAQuarterRoundTheArcLiesOnItsSide) {
    // The letters' centres lie 0.075 either side of the middle; a quarter of this circle is that long.
    const float radius = 0.075f * 2.0f / std::numbers::pi_v<float>;
    // The middle of the name is the top of a circle whose centre lies one radius below the origin.
    // A quarter of the way round, a letter is therefore one radius to the side and one radius
    // down.
    auto& arc = *engine::CreateNode("Name")->AddComponent<LetterPrintArc>();
    arc.SetFont(BlockFont());
    arc.SetDefaultValues({.size = 1.0f, .spacing = 0.05f, .radius = radius});
    arc.GenerateText("AB");

    const engine::Mesh& mesh = *arc.GetMesh();
    for (const auto& [letter, side] : {std::pair(0, -1.0f), std::pair(1, 1.0f)}) {
        EXPECT_NEAR(QuadCentre(mesh, letter).x, side * radius, 1e-5f) << letter;
        EXPECT_NEAR(QuadCentre(mesh, letter).y, -radius, 1e-5f) << letter;
        // The lower edge runs straight down the letter on the right, straight up the one on the left.
        const auto& positions = mesh.Data().positions;
        const Vec2 lowerEdge = Vec2(positions[letter * 4 + 1]) - Vec2(positions[letter * 4]);
        EXPECT_NEAR(lowerEdge.x, 0.0f, 1e-5f) << letter;
        EXPECT_NEAR(lowerEdge.y, -side * 0.1f, 1e-5f) << letter;
    }
}

TEST_F(LetterPrinting, TheUniformsValuesReplaceTheDefaultsOnlyWhereTheyAreGiven) {
    auto& arc = *engine::CreateNode("Name")->AddComponent<LetterPrintArc>();
    engine::Reflected reflected = engine::Reflected::Of(arc);
    const auto field = [&](std::string_view name) { return reflected.FindField(name).Get<float>(); };
    struct Case {
        LetteringValues uniform;
        float size;
        float spacing;
        float radius;
    };
    // A size, spacing or radius of zero stands for a value that is not given, so the default
    // stays. A negative radius is a value: it asks for a straight name and becomes a radius of
    // 100, flat enough to look like one.
    const Case cases[] = {
        {{.size = 4.0f, .spacing = 0.1f, .radius = 3.0f}, 4.0f, 0.1f, 3.0f},
        {{.radius = -1.0f}, 2.0f, 0.05f, 100.0f},  // a straight name
        {{.radius = 0.0f}, 2.0f, 0.05f, 1.5f},
    };
    for (const Case& each : cases) {
        // The defaults are set again for each case, because the uniform's values overwrite the
        // same fields and would otherwise carry over to the next.
        arc.SetDefaultValues({.size = 2.0f, .spacing = 0.05f, .radius = 1.5f});
        arc.SetFontValues(each.uniform);
        EXPECT_EQ(field("size"), each.size);
        EXPECT_EQ(field("spacing"), each.spacing);
        EXPECT_EQ(field("radius"), each.radius);
    }

    // An offset of zero is an offset too.
    arc.SetFontValues({.offset = {0.5f, 0.25f}});
    arc.GenerateText("A");
    // If zero meant "not given" here as it does for the radius, the element would stay at the
    // (0.5, 0.25) of the text before.
    arc.SetFontValues({.offset = {0.0f, 0.0f}});
    arc.GenerateText("A");
    EXPECT_EQ(Vec2(arc.GetNode().LocalPosition()), Vec2(0.0f));
}

TEST_F(LetterPrinting, AnElementThatKeepsItsOwnValuesIgnoresThePanelAndItsText) {
    engine::Node* node = engine::CreateNode("Number");
    // The element takes the place where its component is added, (1, 2), as its own. The move to
    // (3, 4) further down happens after that, so the two places can be told apart.
    node->SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto& number = *node->AddComponent<LetterPrint>();
    engine::Reflected::Of(number).FindField("overrideValues").Set(true);
    number.SetFont(BlockFont());
    node->SetLocalPosition({3.0f, 4.0f, 0.0f});

    number.SetDefaultValues({.size = 1.0f, .spacing = 1.0f});
    number.SetFontValues({.size = 1.0f, .spacing = 1.0f, .offset = {5.0f, 5.0f}});
    EXPECT_EQ(Vec2(node->LocalPosition()), Vec2(3.0f, 4.0f)) << "the defaults do not move it back";
    // Generating is the step that puts the element back to its place. It leaves out the panel's
    // offset of (5, 5) and the "7", which would have made a single quad.
    number.GenerateText("7");
    // Its own "ABCD", at its own size of 3, where it woke.
    EXPECT_EQ(number.GetMesh()->Data().VertexCount(), 4 * 4);
    EXPECT_NEAR(QuadWidth(*number.GetMesh(), 0), 0.3f, 1e-5f);
    EXPECT_EQ(Vec2(node->LocalPosition()), Vec2(1.0f, 2.0f));
}

TEST_F(LetterPrinting, AFlatRowIsJustifiedAboutItsOrigin) {
    auto& flat = *engine::CreateNode("Label")->AddComponent<LetterPrintFlat>();
    engine::Reflected reflected = engine::Reflected::Of(flat);
    reflected.FindField("sizing").Set(1.0f);
    flat.SetFont(BlockFont());
    // The row is 0.7 long: three letters of 0.1 and 0.4 for the two gaps. It starts at -0.7 *
    // (justification + 1) / 2, so -1 begins at the origin, 0 is centred and 1 ends there. The
    // first vertex is the first letter's lower left corner and the last one the last letter's
    // upper right.
    for (const auto& [justification, left, right] :
         {std::tuple(-1.0f, 0.0f, 0.7f), std::tuple(0.0f, -0.35f, 0.35f), std::tuple(1.0f, -0.7f, 0.0f)}) {
        reflected.FindField("justification").Set(justification);
        flat.GenerateText("ABC");
        const auto& positions = LabelMesh(flat).Data().positions;
        EXPECT_NEAR(positions.front().x, left, 1e-5f) << justification;
        EXPECT_NEAR(positions.back().x, right, 1e-5f) << justification;
    }
}

TEST_F(LetterPrinting, AnArchTightensUntilItFitsItsContainerAndWithoutRoomShowsNothing) {
    auto& arch = *engine::CreateNode("Label")->AddComponent<LetterPrintArch>();
    engine::Reflected reflected = engine::Reflected::Of(arch);
    reflected.FindField("sizing").Set(1.0f);
    arch.SetFont(BlockFont());
    const std::string label = "VOZAZEZI MAN";
    for (const float container : {8.0f, 1.0f, 0.5f}) {
        reflected.FindField("containerWidth").Set(container);
        arch.GenerateText(label);
        // The first letter is the farthest out on its side, so its centre tells how far the arch
        // reaches from the middle.
        const float reach = std::abs(QuadCentre(LabelMesh(arch), 0).x);
        EXPECT_LE(reach, container / 2.0f) << container;
        // Without this check an arch that had collapsed to nothing would pass as one that fits.
        EXPECT_GT(reach, 0.0f) << container;
    }

    reflected.FindField("containerWidth").Set(0.0f);
    arch.GenerateText(label);
    const engine::Mesh& mesh = LabelMesh(arch);
    // A container without width still gets quads for the whole text, but they have no width. The
    // loop relies on their being there, as it reads four vertices for each character.
    for (int letter = 0; letter < static_cast<int>(label.size()); ++letter) {
        EXPECT_EQ(QuadWidth(mesh, letter), 0.0f) << letter;
    }
}

TEST_F(LetterPrinting, ALabelShowsItsLettersOnItsOwnChildAndLeavesTheRestOfItsSceneAlone) {
    engine::Node* node = engine::CreateNode("Label");
    auto* backdrop = engine::CreateNode("Backdrop", node)->AddComponent<engine::MeshRenderer>();
    const auto board = std::make_shared<engine::Mesh>();
    backdrop->SetSharedMesh(board);
    auto& flat = *node->AddComponent<LetterPrintFlat>();
    flat.SetFont(BlockFont());
    // Gathers the children by name instead of stopping at the first, so a second one left behind
    // by a later text would show up in the count.
    const auto shownChildren = [&] {
        std::vector<engine::Node*> shown;
        for (engine::Node* child : node->Children()) {
            if (child->Name() == "Generated Mesh") {
                shown.push_back(child);
            }
        }
        return shown;
    };

    flat.GenerateText("AB");
    // The backdrop also has a renderer below the label. A label that wrote to the first renderer
    // it found among its children would replace this mesh.
    EXPECT_EQ(backdrop->SharedMesh(), board);
    ASSERT_EQ(shownChildren().size(), 1u);
    engine::Node* shown = shownChildren().front();
    EXPECT_EQ(shown->GetComponent<engine::MeshRenderer>()->SharedMesh()->Data().VertexCount(), 2 * 4);

    // The same child again, in the label's layer and at its origin.
    node->SetLayer(5);
    shown->SetLocalPosition({1.0f, 0.0f, 0.0f});
    flat.GenerateText("ABC");
    ASSERT_EQ(shownChildren(), std::vector<engine::Node*>{shown});
    EXPECT_EQ(shown->Layer(), 5);
    EXPECT_EQ(shown->LocalPosition(), engine::kZero);
    EXPECT_EQ(shown->GetComponent<engine::MeshRenderer>()->SharedMesh()->Data().VertexCount(), 3 * 4);
    EXPECT_EQ(backdrop->SharedMesh(), board);
}

TEST_F(LetterPrinting, TheNumbersOffTheBackAreInTheUniformsSecondFontWhenItHasOne) {
    engine::Node* panelNode = engine::CreateNode("Panel");
    std::vector<engine::Ref<LetterPrint>> elements;
    // One element stands for the name, one for the number on the back and one for a number
    // elsewhere, the three cases that the choice of font has to tell apart.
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
    // Without a second font, the front number falls back on the first along with the others.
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
    // Letters are 0.1 wide with gaps of 0.02, so 16 of them are 1.6 + 0.3 = 1.9 long and the first
    // centre lies 0.05 - 0.95 from the middle. Full tightening halves the radius from 10 to 5 and
    // takes a tenth off that distance; half of it gives 7.5 and a twentieth. The weight scales
    // both. Without spacing the distance stays and the radius alone shrinks.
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
        // Unlike a size or radius, a weight of zero counts as given: it replaces the default of 1
        // and switches the tightening off.
        arc.SetFontValues({.autoAdjustLongNames = each.autoAdjust});
        arc.GenerateText(each.name);

        // An arc length divided by its radius is the angle from the top of the circle. For the
        // third case that is -0.81 / 5 = -0.162, which puts the letter at about (-0.806, -0.066).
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
    // The null pointer passed in serves just to name the element's class, as a lambda's template
    // argument is awkward to write out in a call. The elements are gathered in the vector that the
    // panel receives below.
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
    // Holding the old mesh keeps it alive, so a mesh made later cannot have the same address and
    // the comparisons of pointers below mean what they say.
    const std::shared_ptr<engine::Mesh> sleeveNumber = sleeve->GetMesh();

    uniform.NumSleeveLeft = false;
    // This hides the name and leaves the numbers alone: the back still changes to the single digit
    // of the new player.
    uniform.NoLettering = true;
    panel.SetupPanel(PlayerData({.lastName = "Lind", .number = 4}), uniform);
    EXPECT_FALSE(sleeve->GetNode().IsActive());
    // A hidden number is not lettered, so the sleeve still has the first player's 27 while the
    // back already shows the 4.
    EXPECT_EQ(sleeve->GetMesh(), sleeveNumber);
    EXPECT_FALSE(name->GetNode().IsActive());
    EXPECT_EQ(back->GetMesh()->Data().VertexCount(), 4);

    uniform.NumSleeveLeft = true;
    panel.SetupPanel(okafor, uniform);
    EXPECT_TRUE(sleeve->GetNode().IsActive());
    // Shown again, the number is made anew, even though the player and the text are those of the
    // first time.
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
    // The comparison is with the size of 3 that the element was made with, not with the values of
    // the last text. Going back to 3 therefore counts as unchanged, although the mesh was
    // generated at a size of 2.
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
