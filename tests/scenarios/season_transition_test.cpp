#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/boot/boot_manager.h"
#include "game/boot/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/postseason_bracket/bracket_cell_state.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eGameFlowContext;

constexpr int kFramesPerGame = 60 * 60;

const engine::Node& Cell(std::string_view name) {
    const engine::Node* node = engine::FindNode(name);
    if (node == nullptr) {
        throw std::runtime_error("no bracket cell " + std::string(name));
    }
    return *node;
}

std::string ScoreOf(std::string_view cell) {
    return Cell(cell).GetComponent<TeamBracketVariables>()->score->Text();
}

std::string NameOf(std::string_view cell) {
    return Cell(cell).GetComponent<TeamBracketVariables>()->teamName->Text();
}

std::string StateOf(std::string_view cell) {
    return Cell(cell).GetComponent<BracketCellLook>()->State();
}

bool IsShown(std::string_view path) {
    const engine::Node* node = engine::FindNode(path);
    return node != nullptr && node->IsActiveInHierarchy();
}

/// The bracket of a stand-alone postseason, driven from a controller.
class PostseasonBracket : public ScenarioTest {
protected:
    PostseasonBracket() : ScenarioTest({.seed = 5}) {}

    Postseason& StartPostseason(eTeam club) {
        probe::BootToMainMenu(*this);
        // As the main menu's new-postseason tile and the club selection leave it.
        GameSetup::Current().SetGameMode(eGameMode::Postseason);
        User& user = *Session::Current().MainUser();
        Postseason& postseason = *user.GameProgress()->StandalonePostseason();
        postseason.Clear();
        probe::RunRoutine(*this,
                          postseason.SetupRandom(club, GlobalData::kFullRosterSize, user.Options()->RosterType()),
                          "the postseason's first game", kFramesPerGame);
        postseason.EnableAutosave();
        return postseason;
    }

    void RunFor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
        }
    }

    void RunUntil(const std::function<bool()>& done, int frameLimit, std::string_view goal) {
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, frameLimit) << "waited too long for " << goal;
            RunFrame();
        }
    }

    /// The notices of injured and healed players that a simulation leaves, each closed as a player would.
    void DismissNotices() {
        RunFor(30);
        for (int notice = 0; App::M().Popup().open(); ++notice) {
            ASSERT_LT(notice, 30) << "the notices do not end";
            Press(engine::PadButton::South);
            RunFor(30);
        }
    }

    static PostSeasonView& View() { return *UIScreenFactory::Get<PostSeasonView>(UIScreenID::ePostSeason); }

    static bool SimulatePromptShown() {
        const auto* bar = engine::FindNode("Prompts")->GetComponent<NavbarManager>();
        return bar->IsShowing(InputUtils::eInput::UI_Action1);
    }

    /// Simulate, then confirm, by the controller's buttons; returns once the bracket has been drawn again.
    void SimulateOneGame() {
        Press(engine::PadButton::West);
        RunUntil([] { return App::M().Popup().open(); }, 10 * 60, "the question whether to simulate");
        RunFor(30);
        Press(engine::PadButton::South);
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, kFramesPerGame, "the game simulated");
        DismissNotices();
    }
};

TEST_F(PostseasonBracket, BeforeAnyGameShowsTheSeedsWithoutScoresAndSimulatesToTheChampion) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);

    // Setting up plays the other league's wild card up to the user's first game; every series not begun shows its
    // seeded clubs without a score, one that was played shows its wins, and later rounds are not decided yet.
    struct Place {
        const char* top;
        const char* bottom;
        eLeague league;
        ePostseasonLevel level;
        int number;
    };
    using enum ePostseasonLevel;
    for (const eLeague league : {eLeague::American, eLeague::National}) {
        const std::string l = league == eLeague::American ? "AL" : "NL";
        const auto wildCard = postseason.GetSeries(league, WildCardSeries, 0);
        const auto division0 = postseason.GetSeries(league, DivisionSeries, 0);
        const auto division1 = postseason.GetSeries(league, DivisionSeries, 1);
        ASSERT_EQ(division0->GamesPlayed() + division1->GamesPlayed(), 0);
        for (const std::string& cell : {l + "DS1Top", l + "DS2Top", l + "DS2Bottom"}) {
            EXPECT_FALSE(NameOf(cell).empty()) << cell;
            EXPECT_EQ(ScoreOf(cell), "") << cell;
            EXPECT_EQ(StateOf(cell), "Active") << cell;
        }
        if (wildCard->GamesPlayed() == 0) {
            for (const std::string& cell : {l + "WC1", l + "WC2"}) {
                EXPECT_EQ(ScoreOf(cell), "") << cell;
                EXPECT_EQ(StateOf(cell), "Active") << cell;
            }
            EXPECT_EQ(NameOf(l + "DS1Bottom"), "");
            EXPECT_EQ(StateOf(l + "DS1Bottom"), "Inactive");
        } else {
            EXPECT_EQ(ScoreOf(l + "WC1") + ScoreOf(l + "WC2"),
                      wildCard->Winner() == wildCard->HomeFieldAdvantageTeam() ? "10" : "01");
            EXPECT_FALSE(NameOf(l + "DS1Bottom").empty()) << "the wild card's winner goes on";
        }
        for (const std::string& cell : {l + "CSTop", l + "CSBottom"}) {
            EXPECT_EQ(NameOf(cell), "") << cell;
            EXPECT_EQ(StateOf(cell), "Inactive") << cell;
        }
    }
    const auto userSeries = postseason.GetUserSeries();
    ASSERT_NE(userSeries, nullptr);
    EXPECT_EQ(userSeries->GamesPlayed(), 0) << "the user's club has not played yet";
    EXPECT_EQ(StateOf("ALTeam"), "Disabled");
    EXPECT_EQ(StateOf("NLTeam"), "Disabled");
    EXPECT_FALSE(IsShown("WSWinIndicatorUser"));
    EXPECT_TRUE(SimulatePromptShown());

    // Game by game until the user's club is out or champion; then the rest of the bracket is played out.
    int games = 0;
    while (!PostSeasonView::IsPostSeasonComplete(postseason)) {
        ASSERT_LT(++games, 40) << "the postseason does not end";
        SimulateOneGame();
        EXPECT_TRUE(View().Populated());
    }
    EXPECT_FALSE(SimulatePromptShown()) << "nothing is left to simulate";
    if (!postseason.GetVexaSeries()->IsComplete()) {
        // Out before the final: back on the hub, its next step plays the rest of the bracket out.
        Press(engine::PadButton::East);
        probe::WaitForScreen(*this, eSeasonHubContext);
        ASSERT_TRUE(
            SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::Current()->ResolveRemainderOfPlayoffs()));
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, 20 * kFramesPerGame, "the last series");
        probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    }
    ASSERT_TRUE(postseason.GetVexaSeries()->IsComplete());
    const eTeam champion = postseason.GetVexaSeries()->Winner();
    const bool firstLeagueWon = champion == postseason.GetVexaSeries()->ChildSeries1()->Winner();
    EXPECT_EQ(StateOf("ALTeam"), firstLeagueWon ? "Won" : "Lost");
    EXPECT_EQ(StateOf("NLTeam"), firstLeagueWon ? "Lost" : "Won");
    EXPECT_FALSE(engine::FindNode("WSTeamName1")->GetComponent<engine::Label>()->Text().empty());
    EXPECT_EQ(IsShown("WSWinIndicatorUser"), champion == postseason.ChosenUserTeam());
    EXPECT_FALSE(SimulatePromptShown());
    // A press on simulate now asks nothing.
    Press(engine::PadButton::West);
    RunFor(10);
    EXPECT_FALSE(App::M().Popup().open());
}

}  // namespace
}  // namespace game
