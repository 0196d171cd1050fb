/*
 * Checks the team reel, a vertical strip of club logos, by driving one TeamSelectBaseVariables
 * script over a side whose widgets the fixture wires by hand. Build fills the reel from the front
 * of the ordered club list. From there a test either steps the selection with UpdateTeamSelection
 * and lets repeated UpdateLogoPositions calls carry the logos to their slots, or jumps with
 * SetToTeam, which places the logos and paints the panel in one call. The last test leaves the
 * reel aside and turns statistics panels through animators, whose state is read only after a frame
 * has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/helpers/color_helpers.h"
#include "game/ui/screens/preparation/teams/team_select_base_variables.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Side = TeamSelectBaseVariables::singleTeam;

class TeamReel : public DatabaseTest {
protected:
    // The distance between neighbouring slots. Heights fall down the reel, so the slot below the
    // middle is at -550 and the one above it at +550.
    static constexpr float kSpacing = 550.0f;

    // Gives the side one node or component for each widget that the reel tests paint, all under a
    // single root. The league watermark and RefColor are not assigned here; the test that looks at
    // them adds them itself.
    TeamReel() {
        engine::Node* root = engine::CreateNode("Reel");
        script = root->AddComponent<TeamSelectBaseVariables>();
        side.scrollContainer = engine::CreateNode("Scroll", root);
        side.TeamLogo = engine::CreateNode("Logo", root);
        side.TeamLogo->AddComponent<engine::Picture>();
        side.teamName = engine::CreateNode("Name", root)->AddComponent<engine::Label>();
        side.teamLocation = engine::CreateNode("Location", root)->AddComponent<engine::Label>();
        side.BGColor = engine::CreateNode("Background", root)->AddComponent<GradientSprite>();
        side.BGBorder = engine::CreateNode("Border", root)->AddComponent<engine::Sprite>();
    }

    // Takes the first count clubs of the ordered list, so count must not exceed the length of that
    // list.
    void Build(int count) {
        const auto& all = eTeamExtension::GetAllNormalTeamsOrdered();
        teams.assign(all.begin(), all.begin() + count);
        script->PopulateLogos(side, teams);
    }

    // The index is that of the club, not of the slot, so it follows one logo while the selection
    // moves round it.
    float LogoY(int logo) const { return side.listItems.at(logo)->LocalPosition().y; }

    /// The frames until the reel rests, at most a second's worth.
    int Settle() {
        // Only a turn of stepSnap from false to true counts as an arrival. A reel that stays at
        // rest through all 60 updates therefore gives -1, not 1.
        for (int frame = 1; frame <= 60; ++frame) {
            const bool wasSnapped = side.stepSnap;
            script->UpdateLogoPositions(side);
            if (side.stepSnap && !wasSnapped) {
                return frame;
            }
        }
        return -1;
    }

    TeamSelectBaseVariables* script = nullptr;
    Side side;
    // Kept beside the side because SetToTeam is handed the list again on each jump and the
    // expectations look clubs up in it.
    TeamSelectBaseVariables::Teams teams;
};

TEST_F(TeamReel, StepsWrapAtBothEndsAndTheChosenLogoComesToRestInTheMiddle) {
    constexpr int kCount = 5;
    Build(kCount);
    ASSERT_EQ(side.Count(), kCount);
    // In a ring of five, slot 4 lies at 550 and slot 3 at 1100, above the middle, so a logo that
    // wraps has a place to come from on either side.
    EXPECT_FLOAT_EQ(side.listYPositions[kCount - 1], kSpacing) << "the last two slots close the ring above the first";
    EXPECT_FLOAT_EQ(side.listYPositions[kCount - 2], 2.0f * kSpacing);
    EXPECT_FLOAT_EQ(side.listYPositions[1], -kSpacing);

    const struct {
        UIInputState state;
        int selection;
    } steps[] = {{UIInputState::UP, 4},   {UIInputState::UP, 3},   {UIInputState::DOWN, 4},
                 {UIInputState::DOWN, 0}, {UIInputState::DOWN, 1}, {UIInputState::NONE, 1}};
    // From club 0 an UP wraps to 4 and a later DOWN wraps from 4 back to 0. The offset is the
    // counterpart of the selection: 4 needs an offset of 1, as 4 + 1 = 5, and so the chosen club
    // is in slot 0 after each step.
    for (const auto& [state, selection] : steps) {
        TeamSelectBaseVariables::UpdateTeamSelection(side, state);
        EXPECT_EQ(side.selection, selection);
        EXPECT_EQ((side.selection + side.scrollOffset) % kCount, 0);
        EXPECT_EQ(side.SlotOf(side.selection), 0);
    }
    // The steps leave this flag raised, and the closing NONE does not lower it.
    EXPECT_TRUE(side.stepDirty);

    for (int frame = 0; frame < 60; ++frame) {
        script->UpdateLogoPositions(side);
    }
    // With club 1 chosen, club 2 rests one spacing below and club 0 one above. Adding kCount - 1
    // instead of subtracting 1 keeps the remainder from going negative. The tolerance of one unit
    // allows for what the easing has left to cover.
    EXPECT_NEAR(LogoY(side.selection), 0.0f, 1.0f);
    EXPECT_NEAR(LogoY((side.selection + 1) % kCount), -kSpacing, 1.0f);
    EXPECT_NEAR(LogoY((side.selection + kCount - 1) % kCount), kSpacing, 1.0f);
}

TEST_F(TeamReel, AJumpOutsideTheListChangesAndPaintsNothing) {
    Build(5);
    script->SetToTeam(side, 3, teams);
    EXPECT_EQ(side.selection, 3);
    // The offset completes the selection to the count: 3 + 2 = 5.
    EXPECT_EQ(side.scrollOffset, 2);
    EXPECT_FLOAT_EQ(LogoY(3), 0.0f) << "a jump places the logos at once";
    const std::string painted = side.teamName->Text();
    EXPECT_EQ(painted, eTeamExtension::GetTeamName(teams[3]));

    // The nearest indexes outside a list of 0 to 4, one at each end. Both must leave the
    // selection, the offset and the painted name alone.
    for (const int outside : {-1, 5}) {
        script->SetToTeam(side, outside, teams);
        EXPECT_EQ(side.selection, 3);
        EXPECT_EQ(side.scrollOffset, 2);
        EXPECT_EQ(side.teamName->Text(), painted);
    }
    script->SetToTeam(side, 0, teams);
    // For club 0 the offset is 0, not 5, so it stays below the count.
    EXPECT_EQ(side.scrollOffset, 0);
}

TEST_F(TeamReel, LogosShrinkWhileTheyTravelAndTheReelRestsOnceOnTheFrameTheyArrive) {
    Build(5);
    TeamSelectBaseVariables::UpdateTeamSelection(side, UIInputState::DOWN);
    script->UpdateLogoPositions(side);
    // One update is not enough to cover a whole spacing, so the next step below is made while the
    // logos are still under way.
    EXPECT_FALSE(side.stepSnap);
    TeamSelectBaseVariables::UpdateTeamSelection(side, UIInputState::DOWN);
    const int arrival = Settle();
    // This also stops the test when Settle gives -1 because the reel never came to rest.
    ASSERT_GT(arrival, 1) << "a second step while the logos travel keeps them travelling";
    // On the frame of arrival the container is still smaller than full size; it grows back during
    // the updates that follow, while stepSnap stays true.
    EXPECT_LT(side.logoContainer->LocalScale().x, 1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        script->UpdateLogoPositions(side);
        EXPECT_TRUE(side.stepSnap);
    }
    EXPECT_NEAR(side.logoContainer->LocalScale().x, 1.0f, 0.01f);
}

TEST_F(TeamReel, AReelOfTwoHasNoRingAndItsMiddleLogoIsPlacedWithoutEasing) {
    Build(2);
    EXPECT_FLOAT_EQ(side.listYPositions[0], 0.0f);
    // With two logos slot 1 is below the middle. By the rule of the longer reel, slot count - 1
    // would have been above it at +550.
    EXPECT_FLOAT_EQ(side.listYPositions[1], -kSpacing);

    TeamSelectBaseVariables::UpdateTeamSelection(side, UIInputState::DOWN);
    script->UpdateLogoPositions(side);
    // After the step club 1 has slot 0 and reaches it in one update, while club 0 is still between
    // the middle and its new slot at -550.
    EXPECT_FLOAT_EQ(LogoY(1), 0.0f) << "slot count - 2 is the middle itself";
    EXPECT_GT(LogoY(0), -kSpacing);
    EXPECT_LT(LogoY(0), 0.0f) << "the other logo eases towards its slot";
}

// The panel takes the club's colours: a light border, a gradient from a lightened top left to the dark bottom right,
// and behind it the watermark of the club's league.
TEST_F(TeamReel, TheChosenClubPaintsItsPanelInItsColoursOverItsLeaguesWatermark) {
    // Added before the first painting, so that both cases below find them in place.
    side.leagueWatermark = engine::CreateNode("Watermark", side.scrollContainer)->AddComponent<engine::Picture>();
    side.RefColor = engine::CreateNode("Accent", side.scrollContainer)->AddComponent<engine::Sprite>();
    const auto watermark = [](std::string_view name) {
        return engine::FindResource<engine::Texture>("TeamSpecific/HighResTeamLogos/" + std::string(name));
    };
    // If both names gave the same texture, the check of the watermark below would pass whichever
    // league was painted.
    ASSERT_NE(watermark("AL"), watermark("NL")) << "the fixture needs two distinct league watermarks";

    const auto& normal = eTeamExtension::GetAllNormalTeamsOrdered();
    const auto inLeague = [&](eLeague league) {
        return *std::ranges::find_if(normal,
                                     [&](eTeam team) { return Database().GetVexaTeamInfo(team)->League() == league; });
    };
    // One club from each league, in the order that the cases below index. The ordered list has to
    // hold a normal club of both.
    teams = {inLeague(eLeague::American), inLeague(eLeague::National)};
    script->PopulateLogos(side, teams);

    const struct {
        int index;
        const char* watermark;
    } kCases[] = {{0, "AL"}, {1, "NL"}};
    for (const auto& [index, expected] : kCases) {
        // Raised by hand so that finding it lowered afterwards is the work of SetToTeam.
        side.stepDirty = true;
        script->SetToTeam(side, index, teams);
        const UITeamColor& colors = Database().TeamColors()->Of(teams[index]);
        // Opacity is set to 1 on both sides of the comparisons, so that only the tint is judged.
        const engine::Color dark = colors.UITeamselectDark().WithAlpha(1.0f);
        const engine::Color light = colors.UITeamselectLight().WithAlpha(1.0f);
        const engine::Color mid = engine::Lerp(dark, light, 0.5f);
        SCOPED_TRACE(engine::EnumName(teams[index]));

        EXPECT_FALSE(side.stepDirty);
        EXPECT_EQ(side.teamLocation->Text(), eTeamExtension::GetTeamLocation(teams[index]));
        EXPECT_EQ(side.BGBorder->GetColor().WithAlpha(1.0f), light);
        EXPECT_EQ(side.RefColor->GetColor().WithAlpha(1.0f), dark);
        const GradientSprite& gradient = *side.BGColor;
        // The lightening adds 0.1 to a channel and the expectation does not cap it: a light red of
        // 0.95 is expected as 1.05.
        EXPECT_NEAR(gradient.mGradientLeftTop.r, light.r + 0.1f, 1e-5f);
        EXPECT_NEAR(gradient.mGradientLeftTop.b, light.b + 0.1f, 1e-5f);
        // The two remaining corners share the halfway colour: a channel of 0.2 in the dark and 0.6
        // in the light gives 0.4.
        EXPECT_EQ(gradient.mGradientRightTop, mid);
        EXPECT_EQ(gradient.mGradientLeftBottom, mid);
        EXPECT_EQ(gradient.mGradientRightBottom, dark);
        EXPECT_EQ(side.leagueWatermark->GetTexture(), watermark(expected));
        EXPECT_EQ(side.leagueWatermark->GetColor().WithAlpha(1.0f), dark);
    }
}

// The shared page turns both panels, the second only while its side is in play; a side's own page turns its panel
// alone; a page beyond the two leaves every panel as it was.
TEST_F(TeamReel, StatisticsPanelsTurnTogetherOrAloneAndIgnoreAPageTheyDoNotHave) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    for (const char* page : {"Page1", "Page2"}) {
        // Resizing to 1 makes the layer on the first pass and keeps it, with its first state, on
        // the second.
        graph->layers.resize(1);
        graph->layers[0].states.emplace_back().path = page;
    }
    graph->Compile();
    // Both animators share one graph, yet each keeps its own current page. The button is a node of
    // its own because its being active is what puts a side in play.
    const auto panelOf = [&graph](Side& owner, const char* name) {
        owner.button = engine::CreateNode(name);
        owner.StatPanel = engine::CreateNode("Panel");
        engine::Animator* animator = owner.StatPanel->AddComponent<engine::Animator>();
        animator->SetGraph(graph);
        return animator;
    };
    Side other;
    const engine::Animator* first = panelOf(side, "First");
    const engine::Animator* second = panelOf(other, "Second");
    RunFrame();
    // Runs a frame before reading, so that a page just asked for has been entered. The digits are
    // the first and then the second panel; a state other than Page2 reads as 1.
    const auto pages = [&] {
        RunFrame();
        return std::string(first->CurrentState().IsName("Page2") ? "2" : "1") +
               (second->CurrentState().IsName("Page2") ? "2" : "1");
    };
    ASSERT_EQ(pages(), "11");

    script->ToggleStatsPanelPage(side, &other);
    EXPECT_EQ(pages(), "22");
    script->ToggleStatsPanelPage(side, &other);
    EXPECT_EQ(pages(), "11");

    script->ToggleStatsPanelPage(other, 1);
    EXPECT_EQ(pages(), "12") << "a side's own page";
    // Pages count from 0, so 1 is Page2 and 2 is already past the end, for the shared call and for
    // a side's own alike.
    script->SetStatsPanelPage(2, side, &other, false);
    script->SetStatsPanelPage(2, other, 1);
    EXPECT_EQ(pages(), "12") << "no third page";

    script->ToggleStatsPanelPage(other, 1);
    ASSERT_EQ(pages(), "11");
    other.button->SetActive(false);
    script->SetStatsPanelPage(1, side, &other, false);
    EXPECT_EQ(pages(), "21") << "the shared page turns only the first side while the second is out of play";
    // The second side is in play again, so its staying on the first page is owed to the null
    // passed for it.
    other.button->SetActive(true);
    script->ToggleStatsPanelPage(side, nullptr);
    EXPECT_EQ(pages(), "11");
}

}  // namespace
}  // namespace game
