/*
 * Checks the signs around one side of the team select screen: which are shown, how they are tinted
 * and how they bounce when pressed. The fixture builds them from a JSON template and the tests
 * drive them through TeamSelectGlyphContext, then look nodes up by name and read their activity,
 * colour and scale. Tints and bounces take effect over time, so a test has to run frames between a
 * call and what it expects, except where it shows that a hidden side does not wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/screens/preparation/widgets/team_select_glyph_context.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// One side's signs, without the random button, the name plate or the uniform labels, which a side may leave out.
class TeamSelectGlyphs : public EngineTest {
protected:
    TeamSelectGlyphs() {
        engine::ReadContext context("glyphs");
        // Each field of the component holds the name of a child below, so renaming a child means
        // renaming it in the field as well.
        _template.Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Glyphs",
          "components": [{"type": "TeamSelectGlyphContext", "_sideText": "Side", "_upArrow": "Up", "_downArrow": "Down",
                          "_playerTag": "Tag", "_uniformObj": "Uniform", "_homeAwayObj": "Box", "_sideObj": "Indicator",
                          "_randomizeBtn": "Random"}],
          "children": [
            {"name": "Side", "components": [{"type": "Label"}]},
            {"name": "Up", "components": [{"type": "Sprite"}]},
            {"name": "Down", "components": [{"type": "Sprite"}]},
            {"name": "Tag", "components": [{"type": "Sprite"}]},
            {"name": "Uniform", "active": false},
            {"name": "Box"},
            {"name": "Indicator", "components": [{"type": "Sprite"}]},
            {"name": "Random"}
          ]
        })"),
                       context);
        root = _template.Instantiate();
        glyphs = root->GetComponent<TeamSelectGlyphContext>();
        // One frame passes before a test starts, so that the tests work on signs that have already
        // been through a frame.
        RunFrame();
    }

    // The name must be that of a node in the template, as the result is dereferenced straight
    // away.
    engine::Node& Glyph(const char* name) const { return *root->Find(name); }
    engine::Color Colour(const char* name) const { return Glyph(name).GetComponent<engine::Sprite>()->GetColor(); }

    engine::Node* root = nullptr;
    TeamSelectGlyphContext* glyphs = nullptr;

private:
    engine::Template _template;
};

TEST_F(TeamSelectGlyphs, PuttingTheUniformSignsAwayBringsBackExactlyTheSignsThatWereShown) {
    // Down and Random start hidden, which lets the end of the test tell restoring a sign from
    // simply showing it.
    Glyph("Down").SetActive(false);
    Glyph("Random").SetActive(false);

    glyphs->SetUniformSelectGylphsActive(true);
    EXPECT_TRUE(Glyph("Uniform").IsActive());
    // Both arrows serve the choice of uniform, so Down is shown here although it was hidden
    // before.
    for (const char* shown : {"Up", "Down"}) {
        EXPECT_TRUE(Glyph(shown).IsActive()) << shown;
    }
    for (const char* hidden : {"Box", "Indicator", "Random"}) {
        EXPECT_FALSE(Glyph(hidden).IsActive()) << hidden;
    }

    // The second showing must not record the signs afresh. By now Box and Indicator are hidden and
    // Down is shown, so a new record would bring back the wrong set.
    glyphs->SetUniformSelectGylphsActive(true);
    glyphs->SetUniformSelectGylphsActive(false);
    EXPECT_FALSE(Glyph("Uniform").IsActive());
    for (const char* shown : {"Up", "Box", "Indicator"}) {
        EXPECT_TRUE(Glyph(shown).IsActive()) << shown;
    }
    for (const char* hidden : {"Down", "Random"}) {
        EXPECT_FALSE(Glyph(hidden).IsActive()) << hidden << " was hidden before, and a second showing keeps that";
    }
}

TEST_F(TeamSelectGlyphs, TheSideTogglesFromNoneToHomeToAwayAndOnlyAPressBouncesTheIndicator) {
    EXPECT_EQ(glyphs->TeamSide(), TeamSide::None);
    // The argument says whether the change came from a press: with false the side moves on without
    // a bounce.
    glyphs->ToggleSide(false);
    EXPECT_EQ(glyphs->TeamSide(), TeamSide::Home);
    EXPECT_EQ(Glyph("Side").GetComponent<engine::Label>()->Text(),
              engine::ToUpper(TeamSideExt::ToLocalizedString(TeamSide::Home)));
    EXPECT_FALSE(glyphs->IsAnimating());

    glyphs->ToggleSide(true);
    EXPECT_EQ(glyphs->TeamSide(), TeamSide::Away);
    EXPECT_TRUE(glyphs->IsAnimating());
    // The bounce is over within 0.3 seconds and leaves the indicator at exactly its full size.
    RunSeconds(0.3f);
    EXPECT_FALSE(glyphs->IsAnimating());
    EXPECT_FLOAT_EQ(Glyph("Indicator").LocalScale().x, 1.0f);
}

TEST_F(TeamSelectGlyphs, ColoursChangeAtTheEndOfTheFrameOnAShownSideAndAtOnceOnAHiddenOne) {
    const engine::Color bright = Colour("Up");
    glyphs->SetTeamSelectGlyphsActive(false);
    EXPECT_EQ(Colour("Up"), bright) << "not before the frame ends";
    RunFrame();
    const engine::Color dim = Colour("Up");
    EXPECT_NE(dim, bright);
    EXPECT_EQ(Colour("Down"), dim);
    // The tag does not dim with the arrows but turns white; on an active side it takes the arrows'
    // colour, as the end of the test shows.
    EXPECT_EQ(Colour("Tag"), engine::kWhite);

    // No frame runs between the call and the reading below, so a hidden side must be coloured
    // within the call.
    root->SetActive(false);
    glyphs->SetTeamSelectGlyphsActive(true);
    EXPECT_NE(Colour("Up"), dim);
    EXPECT_EQ(Colour("Tag"), Colour("Up"));
}

TEST_F(TeamSelectGlyphs, AnUpPressStartsFromItsOwnSizeAndADownPressFromWhereverItIs) {
    // Larger than the resting size of 1, so that one frame tells the two starts apart: Up drops
    // below 1.2 because it begins again from its own size, while Down grows beyond it.
    const float kGrown = 1.2f;
    Glyph("Up").SetLocalScale(engine::Vec3(kGrown));
    Glyph("Down").SetLocalScale(engine::Vec3(kGrown));
    glyphs->OnScrollUpClicked();
    glyphs->OnScrollDownUniformClicked();
    RunFrame();
    EXPECT_LT(Glyph("Up").LocalScale().x, kGrown);
    EXPECT_GT(Glyph("Down").LocalScale().x, kGrown);
    // Wherever they started, both arrows end at exactly 1, so repeated presses do not leave them
    // enlarged.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Glyph("Up").LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Glyph("Down").LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game
