/*
 * Checks small helpers that sit on labels by writing JSON templates into the test's resources,
 * instantiating them and reading the components back. The first fixture covers curved lettering:
 * the mesh it fills when a shadow is asked for, and the correction that moves its four control
 * nodes. The second covers plain labels and builds a shared caption template through Write, which
 * Show then instantiates and runs for one frame. Several checks set a text and then run a frame
 * before reading, while the background check reads straight after the call.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/project_paths.h"
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/characters/lettering/curved_ui_label.h"
#include "game/ui/helpers/text_helpers.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CurveCorrection : public ContentTest {};

constexpr const char* kFont = "ZarvoSans-Regular.ttf";

TEST_F(CurveCorrection, LetteringAskingOnlyForAShadowCastsItSolidBlackOneUnitAway) {
    WriteResource("shadowed.json", R"({
      "type": "Template", "name": "Shadowed",
      "components": [{"type": "CurvedUILabel", "text": "Go", "effect": "Shadow", "size": [200, 60]}]
    })");
    // The theme written below names the font by a path under the resources, so the font file is
    // copied from the build's data to that same relative place first.
    const engine::Path fonts = DataFolder() / "resources" / "UI" / "Fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(project::BuildFolder() / "data" / "resources" / "UI" / "Fonts" / kFont, fonts / kFont);
    // Doubled braces come out of the formatting as single ones; the lone pair inside the path
    // takes the font's file name.
    WriteResource("UI/Theme.json",
                  fmt::format(R"({{"type": "Theme", "fonts": {{"Body": {{"regular": "UI/Fonts/{}"}}}}}})", kFont));
    engine::Node& node = *engine::InstantiateTemplate("shadowed.json");
    const CurvedUILabel& label = *node.GetComponent<CurvedUILabel>();
    engine::UiMesh shadowed;
    label.Fill(shadowed, engine::Vec4(1.0f));
    // The shadow adds one more copy of the lettering, so half the triangles are shadow and half
    // are glyphs. With 8 triangles, copy is 4 and triangle 4 is the glyph counterpart of triangle
    // 0. The assertion guards the indexing that follows against an empty mesh.
    const size_t copy = shadowed.Triangles().size() / 2;
    ASSERT_GT(copy, 0u);

    // The copy is drawn first, under the glyphs, at the same place but for the shadow's offset.
    const engine::UiVertex& cast = shadowed.Triangles().front().corners[0];
    const engine::UiVertex& glyph = shadowed.Triangles()[copy].corners[0];
    EXPECT_EQ(cast.color, engine::kBlack.ToVec4());
    // Only the distance is compared, not the direction: the square root of 0.25 + 1, about 1.118.
    EXPECT_FLOAT_EQ(engine::Length(cast.position - glyph.position), engine::Length(engine::Vec2(0.5f, -1.0f)));
}

TEST_F(CurveCorrection, ANameOfAKnownLengthReshapesTheCurveAndOtherLengthsLeaveIt) {
    // The offsets are looked up by letter count used as an index. Three entries make 2 the last
    // valid count, and the two empty ones only hold the places of 0 and 1.
    WriteResource("lettering.json", R"({
      "type": "Template", "name": "Lettering",
      "components": [
        {"type": "CurvedUILabel", "text": "OKONKWO", "b0": "B0", "b1": "B1", "b2": "B2", "b3": "B3"},
        {"type": "CurvedUILabelCorrection", "curveOffsets": [
          {}, {}, {"p0": [-40, 0, 0], "p1": [-20, 16, 0], "p2": [20, 16, 0], "p3": [40, 0, 0], "offset": 0.05}]}
      ],
      "children": [{"name": "B0"}, {"name": "B1", "position": [0, 8, 0]}, {"name": "B2"}, {"name": "B3"}]
    })");
    engine::Node& node = *engine::InstantiateTemplate("lettering.json");
    auto& correction = *node.GetComponent<CurvedUILabelCorrection>();
    const CurvedUILabel& label = *node.GetComponent<CurvedUILabel>();

    // One count below the list, the first one past its end and one far past it. These run before
    // the valid count because they compare against the template's own positions, which a
    // successful correction overwrites.
    for (const int letters : {-1, 3, 40}) {
        correction.CorrectCurve(letters);
        EXPECT_EQ(label.ControlNode(1)->LocalPosition(), engine::Vec3(0.0f, 8.0f, 0.0f)) << letters;
        EXPECT_EQ(label.curveOffset, 0.0f) << letters;
    }
    // Index 2 picks the filled entry: its points become local positions of the control nodes and
    // its offset becomes the label's curveOffset. The count passed in decides, not the seven
    // letters of the label's text.
    correction.CorrectCurve(2);
    EXPECT_EQ(label.ControlNode(0)->LocalPosition(), engine::Vec3(-40.0f, 0.0f, 0.0f));
    EXPECT_EQ(label.ControlNode(2)->LocalPosition(), engine::Vec3(20.0f, 16.0f, 0.0f));
    EXPECT_EQ(label.ControlNode(3)->LocalPosition(), engine::Vec3(40.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(label.curveOffset, 0.05f);
}

class LabelHelpers : public ContentTest {
protected:
    /// A label of a fixed width, with the given components beside it, a sprite under it and a second label. Every
    /// template must be written before the first one is shown.
    std::string Write(std::string_view components, std::string_view text) {
        // The counter gives caption0.json, caption1.json and so on, so one test can keep several
        // templates side by side. Both arguments go into the JSON unescaped: the text must not
        // hold a bare quote, and the components must be at least one complete object, since a
        // comma precedes them. The text fills the first placeholder although it is the second
        // parameter.
        const std::string file = fmt::format("caption{}.json", _written++);
        WriteResource(file, fmt::format(R"({{
          "type": "Template", "name": "Caption",
          "components": [{{"type": "Label", "text": "{}", "size": [100, 40]}}, {}],
          "children": [{{"name": "Back", "components": [{{"type": "Sprite", "size": [10, 10]}}]}},
                       {{"name": "Source", "components": [{{"type": "Label", "text": "Pick your club"}}]}}]
        }})",
                                        text, components));
        return file;
    }

    // The frame gives the helper components a chance to act before the text is read. The label
    // returned is the one on the root node, not the one on the Source child.
    engine::Label& Show(const std::string& file) {
        engine::Node& node = *engine::InstantiateTemplate(file);
        RunFrame();
        return *node.GetComponent<engine::Label>();
    }

private:
    int _written = 0;
};

TEST_F(LabelHelpers, ALabelIsKeptInCapitalsWhateverIsWrittenToIt) {
    engine::Label& label = Show(Write(R"({"type": "ForceCaps"})", "Top of the 9th"));
    EXPECT_EQ(label.Text(), "TOP OF THE 9TH");
    label.SetText("Bottom of the 9th");
    RunFrame();
    EXPECT_EQ(label.Text(), "BOTTOM OF THE 9TH");
}

TEST_F(LabelHelpers, BoldAndItalicMarksGoWhereverTheyStandAndEverythingElseStays) {
    struct Case {
        std::string_view text;
        std::string_view stripped;
        // Stays empty until the first loop below has written the template.
        std::string file;
    };
    // Only the b and i marks are removed. Spaces around them survive, as do colour codes and the u
    // mark, and a text made of nothing but marks becomes empty.
    std::vector<Case> cases = {
        {"[b]Home run[/b]", "Home run"},
        {"  A [i]walk-off[/i]  [b]win[/b]! ", "  A walk-off  win! "},
        {"[b][i][/i][/b]", ""},
        {"[b]Ace[/b] beats [b]deuce[/b]", "Ace beats deuce"},
        {"[ff0000]Red[-] [u]line[/u]", "[ff0000]Red[-] [u]line[/u]"},
        {"", ""},
    };
    for (Case& each : cases) {
        each.file = Write(R"({"type": "StripBBCode"})", each.text);
    }
    for (const Case& each : cases) {
        EXPECT_EQ(Show(each.file).Text(), each.stripped) << each.text;
    }
}

TEST_F(LabelHelpers, AMirrorSaysWhatItsSourceSaysFromFrameToFrame) {
    // The mirror's own text starts empty, so the words read back can only have come from the
    // Source node.
    engine::Label& label = Show(Write(R"({"type": "MirrorLabel", "LabelToMirror": "Source"})", ""));
    EXPECT_EQ(label.Text(), "Pick your club");
    label.GetNode().Find("Source")->GetComponent<engine::Label>()->SetText("Ready");
    RunFrame();
    EXPECT_EQ(label.Text(), "Ready");
}

TEST_F(LabelHelpers, TheBackgroundSpansTheLabelAndBothMarginsFromTheFirstFrameAndAfterEveryChange) {
    engine::Label& label = Show(Write(R"({"type": "UILabelDynamicBackground", "_label": ".", "_background": "Back",
                                          "_backgroundMarginLeft": 12, "_backgroundMarginRight": 16})",
                                      "Away"));
    auto& fitted = *label.GetComponent<UILabelDynamicBackground>();
    const engine::Sprite& back = *fitted.Background();
    // 100 for the label plus margins of 12 and 16 gives 128.
    EXPECT_EQ(back.Width(), 128);

    label.SetWidth(140.0f);
    EXPECT_EQ(back.Width(), 128) << "only a new text fits the background again";
    // The new text makes the background pick up the width set earlier: 140 + 12 + 16 = 168. No
    // frame runs in between, so the fitting has to happen within the call.
    fitted.SetText("Away, alternate");
    EXPECT_EQ(fitted.Text(), "Away, alternate");
    EXPECT_EQ(back.Width(), 168);
}

}  // namespace
}  // namespace game
