#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "engine/animation/animator.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text/unicode.h"
#include "engine/input/key.h"
#include "engine/render/materials/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/team_uniform_times_worn_data.h"
#include "game/data/game_utils.h"
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/portrait_paths.h"
#include "game/data/season_enums.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stat_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/localization_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/season/season_summary.h"
#include "game/season/standings/win_loss_record.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/game_setup/game_setup_screen.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/postseason_bracket/bracket_cell_state.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/retirees_replaced_popup_ui_view.h"
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"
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

    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            RunFor(20);
            SaveScreenshot(engine::Path(folder) / fmt::format("{}_{}x{}.png", name, width, height));
        }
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

    static const NavbarManager& Prompts() { return *engine::FindNode("Prompts")->GetComponent<NavbarManager>(); }

    /// Simulate is offered: its prompt stands and is not dimmed.
    static bool SimulatePromptShown() {
        return Prompts().IsShowing(InputUtils::eInput::UI_Action1) &&
               !Prompts().IsLocked(InputUtils::eInput::UI_Action1);
    }

    /// Game by game from the bracket while the user's club plays, then the rest from the hub, back on the bracket.
    void PlayOutThePostseason(Postseason& postseason) {
        for (int games = 0; !PostSeasonView::IsPostSeasonComplete(postseason); ++games) {
            ASSERT_LT(games, 40) << "the postseason does not end";
            SimulateOneGame();
        }
        if (!postseason.GetVexaSeries()->IsComplete()) {
            Press(engine::PadButton::East);
            probe::WaitForScreen(*this, eSeasonHubContext);
            ASSERT_TRUE(
                SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::Current()->ResolveRemainderOfPlayoffs()));
            RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, 20 * kFramesPerGame,
                     "the last series");
            probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
        }
        ASSERT_TRUE(postseason.GetVexaSeries()->IsComplete());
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
    // As while a game is simulated: simulate stands dimmed, and back, which still leaves, stays offered.
    View().LockPrompts();
    EXPECT_TRUE(Prompts().IsShowing(InputUtils::eInput::UI_Action1));
    EXPECT_TRUE(Prompts().IsLocked(InputUtils::eInput::UI_Action1));
    EXPECT_TRUE(Prompts().IsShowing(InputUtils::eInput::UI_Back));
    EXPECT_FALSE(Prompts().IsLocked(InputUtils::eInput::UI_Back));

    // Game by game until the user's club is out or champion; then the rest of the bracket is played out.
    int games = 0;
    while (!PostSeasonView::IsPostSeasonComplete(postseason)) {
        ASSERT_LT(++games, 40) << "the postseason does not end";
        SimulateOneGame();
        EXPECT_TRUE(View().Populated());
    }
    EXPECT_FALSE(SimulatePromptShown()) << "nothing is left to simulate";
    EXPECT_TRUE(Prompts().IsShowing(InputUtils::eInput::UI_Action1) &&
                Prompts().IsLocked(InputUtils::eInput::UI_Action1))
        << "simulate stands dimmed";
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

// Cancelling the question whether to simulate plays nothing, and the key asks again afterwards.
TEST_F(PostseasonBracket, NoToTheSimulateQuestionPlaysNothingAndTheKeyAsksAgain) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    const eTeam club = postseason.ChosenUserTeam();
    const int gamesBefore = postseason.GetTotalGamesPlayed(club);

    Press(engine::PadButton::West);
    RunUntil([] { return App::M().Popup().open(); }, 10 * 60, "the question whether to simulate");
    RunFor(30);
    Press(engine::PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, 10 * 60, "the question closed");
    RunFor(30);
    EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning());
    EXPECT_EQ(postseason.GetTotalGamesPlayed(club), gamesBefore);
    EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), eStandAlonePostSeasonBracketsContext);

    SimulateOneGame();
    EXPECT_EQ(postseason.GetTotalGamesPlayed(club), gamesBefore + 1);
}

TEST_F(PostseasonBracket, AWipeThatClearsOnTheBracketKeepsTheParkBehindIt) {
    // The backdrop is a park behind the menus; without it they stand on bare navy.
    const auto backdropShown = [] {
        const engine::Node* backdrop = engine::FindWithTag(UITags::kMenuBackground);
        const engine::Node* park = backdrop != nullptr ? backdrop->FindDescendant("Stadium") : nullptr;
        return park != nullptr && park->IsActiveInHierarchy();
    };
    StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    RunFor(30);
    ASSERT_TRUE(backdropShown());
    // As a wipe into a match hides the backdrop, and the wipe that brings the player back clears on the bracket.
    MenuBackgroundManager::ActivateFirst(false);
    ASSERT_FALSE(backdropShown());
    BladeScreenWipe::Instance()->ClearScreenWipe();
    EXPECT_TRUE(backdropShown()) << "the bracket stands on bare navy";
}

TEST_F(PostseasonBracket, TheCellsAndChampionsSettleInTheirLooksAndARedrawDoesNotReplayThem) {
    const auto stateOf = [](std::string_view cell) {
        return Cell(cell).GetComponent<engine::Animator>()->CurrentState(0);
    };
    const auto alphaOf = [](std::string_view cell) { return Cell(cell).GetComponent<engine::Widget>()->Alpha(); };
    Postseason& postseason = StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    RunFor(30);
    // A seeded club plays; a place whose club is not known waits faded; no champion yet.
    EXPECT_TRUE(stateOf("ALDS2Top").IsName("Active"));
    EXPECT_FLOAT_EQ(alphaOf("ALDS2Top"), 1.0f);
    EXPECT_TRUE(stateOf("ALCSTop").IsName("Inactive"));
    EXPECT_LT(alphaOf("ALCSTop"), 0.5f);
    EXPECT_TRUE(stateOf("ALTeam").IsName("Disabled"));
    EXPECT_TRUE(IsShown("ALTeam/Undecided"));
    EXPECT_FALSE(IsShown("ALTeam/Crown"));

    PlayOutThePostseason(postseason);
    RunFor(30);
    const bool americanWon =
        postseason.GetVexaSeries()->Winner() == postseason.GetVexaSeries()->ChildSeries1()->Winner();
    const std::string winner = americanWon ? "ALTeam" : "NLTeam";
    const std::string loser = americanWon ? "NLTeam" : "ALTeam";
    EXPECT_TRUE(stateOf(winner).IsName("Won"));
    EXPECT_TRUE(IsShown(winner + "/Crown"));
    EXPECT_FALSE(IsShown(winner + "/Undecided"));
    EXPECT_TRUE(stateOf(loser).IsName("Lost"));
    EXPECT_FALSE(IsShown(loser + "/Crown"));
    EXPECT_LT(alphaOf(loser), 0.5f);

    // Drawn again, every place keeps its look rather than going through its change once more.
    View().DrawMatchUp(postseason);
    RunFor(1);
    EXPECT_TRUE(stateOf(winner).IsName("Won"));
    EXPECT_TRUE(stateOf(loser).IsName("Lost"));
}

TEST_F(PostseasonBracket, ALeaguesChampionShowsAsSoonAsItsSeriesIsOverAndTheFinalsPairOnceBothAre) {
    // The final is drawn up only when the simulation of the bracket comes to it; when the user's club goes out in its
    // league's series, both leagues can be decided with the final not drawn up yet.
    const auto labelOf = [](std::string_view name) {
        return engine::FindNode(name)->GetComponent<engine::Label>()->Text();
    };
    const auto abbreviation = [](eTeam team) {
        return engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(team)->Abbreviation());
    };
    Postseason& postseason = StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    RunFor(30);
    const auto final = postseason.GetVexaSeries();
    using enum ePostseasonLevel;
    const int wholeSeries = PostseasonLevelExt::MaxLength(ChampionshipSeries);

    probe::RunRoutine(*this, final->ChildSeries1()->SimulateUpTo(ChampionshipSeries, wholeSeries, postseason),
                      "the first league's series", 20 * kFramesPerGame);
    View().DrawMatchUp(postseason);
    RunFor(30);
    ASSERT_TRUE(final->ChildSeries1()->IsComplete());
    ASSERT_FALSE(final->ChildSeries2()->IsComplete());
    EXPECT_EQ(labelOf("ALTeam/Name"), abbreviation(final->ChildSeries1()->Winner()));
    EXPECT_EQ(StateOf("ALTeam"), "Active");
    EXPECT_FALSE(IsShown("ALTeam/Undecided")) << "a named champion is shown as not decided";
    EXPECT_EQ(StateOf("NLTeam"), "Disabled");
    EXPECT_TRUE(IsShown("NLTeam/Undecided"));
    EXPECT_EQ(labelOf("WSTeamName1") + labelOf("WSTeamName2"), "") << "the final's pair is not known yet";

    probe::RunRoutine(*this, final->ChildSeries2()->SimulateUpTo(ChampionshipSeries, wholeSeries, postseason),
                      "the second league's series", 20 * kFramesPerGame);
    View().DrawMatchUp(postseason);
    RunFor(30);
    ASSERT_TRUE(final->ChildSeries2()->IsComplete());
    ASSERT_FALSE(final->Initialized()) << "nothing has come to the final yet";
    for (const std::string card : {"ALTeam", "NLTeam"}) {
        EXPECT_EQ(StateOf(card), "Active") << card;
        EXPECT_FALSE(IsShown(card + "/Undecided")) << card;
        EXPECT_TRUE(IsShown(card + "/Icon")) << card;
    }
    EXPECT_EQ(labelOf("WSTeamName1"), abbreviation(final->ChildSeries1()->Winner()));
    EXPECT_EQ(labelOf("WSTeamName2"), abbreviation(final->ChildSeries2()->Winner()));
    EXPECT_EQ(labelOf("WSTeamScore1") + labelOf("WSTeamScore2"), "") << "no game of the final is played";
    EXPECT_FALSE(IsShown("WSWinIndicatorUser"));
    Shoot("bracket_final_pair_known");
}

// The postseason's set-up rests under every popup, with its hints hidden, whoever opened it: the key that answers a
// notice over it is the notice's alone.
TEST_F(PostseasonBracket, TheNextGamesSetUpHidesItsHintsAndLeavesItsKeysUnderAnyPopup) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    GameSetup::Current().PrepareGame(postseason.HomeTeam(), postseason.AwayTeam(),
                                     postseason.CurrentUserTeam() == postseason.HomeTeam(), 9, false);
    probe::JumpToScreen(*this, eStandAlonePostSeasonGameSetupContext);
    RunFor(60);
    const auto screens = engine::FindComponents<FranchiseGameSetupVariables>();
    ASSERT_EQ(screens.size(), 1u);
    const engine::Node* hints = screens.front()->GetNode().FindDescendant("Hints");
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->IsActive());

    Press(engine::Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, 300, "the options");
    RunFor(10);
    EXPECT_FALSE(hints->IsActive()) << "under the options";
    Press(engine::Key::Escape);
    RunUntil([] { return !App::M().Popup().open(); }, 300, "the options to close");
    RunFor(10);
    EXPECT_TRUE(hints->IsActive()) << "after the options";

    BootManager::Instance()->GameContextSystem().PopupFlowContextMgr().RequestGenericPopupTransition(
        ePopupTransition::ManageRosterEmptyEntryError);
    RunUntil([] { return App::M().Popup().open(); }, 300, "the notice");
    RunFor(30);
    EXPECT_FALSE(hints->IsActive()) << "under the notice";
    Press(engine::Key::Enter);
    RunUntil([] { return !App::M().Popup().open(); }, 300, "the notice to close");
    RunSeconds(1.0f);
    EXPECT_TRUE(hints->IsActive()) << "after the notice";
    EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), eStandAlonePostSeasonGameSetupContext)
        << "the answer to the notice went on to the pitchers";
}

// A stand-alone postseason's game is a day game whatever the last match was, and the set-up lets go of the computer
// club's own count of the uniforms it has worn once it has drawn from it.
TEST_F(PostseasonBracket, TheNextGamesSetUpStartsByDayWithItsPageSoundAndLetsGoOfTheComputersUniformCounts) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    GameSetup::Current().PrepareGame(postseason.HomeTeam(), postseason.AwayTeam(),
                                     postseason.CurrentUserTeam() == postseason.HomeTeam(), 9, false);
    App::M().Settings().TimeOfDay().SetValue(eDayOrNight::Night);
    GameSetup::Current().SetDayTime(false);
    const eTeam computer = postseason.CompTeam();
    GlobalData::Instance()->StartRoutine(TeamUniformTimesWornData::GetTeamUniformTimesWornData(
        computer, [](const std::shared_ptr<TeamUniformTimesWornData>&) {}));
    RunFor(5);
    ASSERT_TRUE(TeamUniformTimesWornData::HasBundle(computer));

    BootManager::GameFlow()->RequestContextTransition(eStandAlonePostSeasonGameSetupContext, {},
                                                      framework::Device::LocalPadDevice1);
    // The first statistics page comes up with its sound, as the player's page turns do.
    bool turnedPage = false;
    for (int frame = 0; frame < 120; ++frame) {
        turnedPage = turnedPage || UISound::IsPlaying(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome);
        RunFrame();
    }
    EXPECT_TRUE(turnedPage);
    // The title bar names the game after the postseason's own mode.
    const GameSetupScreenView* screen = UIScreenFactory::Get<GameSetupScreenView>(UIScreenID::ePostSeasonGameSetup);
    ASSERT_TRUE(screen != nullptr && screen->UIObject() != nullptr);
    const auto bars = screen->UIObject()->GetComponentsInChildren<TitleBarView>();
    ASSERT_EQ(bars.size(), 1u);
    const engine::Node* heading = bars.front()->GetNode().FindDescendant("Heading");
    ASSERT_TRUE(heading != nullptr && heading->GetComponent<engine::Label>() != nullptr);
    EXPECT_EQ(heading->GetComponent<engine::Label>()->Text(),
              engine::ToUpper(engine::Localize("TitlebarPostseasonTodaysGame")));
    EXPECT_TRUE(probe::TitlePathOf(screen).ends_with(engine::ToUpper(engine::Localize("FullPostSeasonLabel"))))
        << probe::TitlePathOf(screen);
    EXPECT_TRUE(GameSetup::Current().GetDayTime());
    EXPECT_EQ(App::M().Settings().TimeOfDay().GetValue(), eDayOrNight::Day);
    EXPECT_FALSE(TeamUniformTimesWornData::HasBundle(computer));
}

// The options belong to the player who entered the set-up: another controller's press opens nothing. His own select
// takes the same controller on to the starting pitchers.
TEST_F(PostseasonBracket, TheNextGamesSetUpAnswersOnlyItsOwnPlayersControllerAndHandsItToThePitchers) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    GameSetup::Current().PrepareGame(postseason.HomeTeam(), postseason.AwayTeam(),
                                     postseason.CurrentUserTeam() == postseason.HomeTeam(), 9, false);
    probe::JumpToScreen(*this, eStandAlonePostSeasonGameSetupContext);
    RunFor(60);

    // A second player who drives the menus too.
    App::M().Device().SetSecondary(framework::Device::LocalPadDevice2);
    Press(engine::PadButton::North, 1);
    RunFor(30);
    EXPECT_FALSE(App::M().Popup().open()) << "the second player's controller opened the options";
    App::M().Device().SetSecondary(framework::Device::Invalid);

    Press(engine::PadButton::South);
    probe::WaitForScreen(*this, eStandAlonePostSeasonChoosePitcherContext);
    const framework::Device* device = BootManager::GameFlow()->CurrentContext()->UserDataAs<framework::Device>();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(*device, framework::Device::LocalPadDevice1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Not a check: writes the pictures of these screens, at the two sizes that the look is judged at, into the folder of
/// ZARVO_SHOTS. Run with --gtest_also_run_disabled_tests.
class SeasonTransitionPictures : public PostseasonBracket {};

TEST_F(SeasonTransitionPictures, DISABLED_BracketAndGameSetup) {
    Postseason& postseason = StartPostseason(eTeam::SOL);
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    RunFor(30);
    Shoot("bracket_before");
    GameSetup::Current().PrepareGame(postseason.HomeTeam(), postseason.AwayTeam(),
                                     postseason.CurrentUserTeam() == postseason.HomeTeam(), 9, false);
    probe::JumpToScreen(*this, eStandAlonePostSeasonGameSetupContext);
    RunFor(120);
    Shoot("game_setup");
    probe::JumpToScreen(*this, eStandAlonePostSeasonBracketsContext);
    while (!PostSeasonView::IsPostSeasonComplete(postseason)) {
        SimulateOneGame();
    }
    Shoot("bracket_user_done");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A franchise of short seasons, every step taken from the season hub and its screens as a player would take it, with
/// the user's games simulated.
class FranchiseThroughTheHub : public PostseasonBracket {
protected:
    /// Where the pictures of a season's screens go, when they are taken.
    std::string _shots = "franchise_";

    static SeasonHubComponent& Hub() { return *SeasonHubComponent::Current(); }
    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }

    void WaitForHub() {
        // After a winter in which some of the user's players retired, the hub sends him to his reserves first.
        RunUntil(
            [this] {
                return Observe("context") == std::to_string(engine::ToInt(eSeasonHubContext)) ||
                       Observe("context") ==
                           std::to_string(engine::ToInt(eManageGlobalRostersFranchiseReservesContext));
            },
            60 * 60, "the hub or the reserves");
        if (Observe("context") == std::to_string(engine::ToInt(eManageGlobalRostersFranchiseReservesContext))) {
            RunFor(60);
            Press(engine::PadButton::East);
        }
        probe::WaitForScreen(*this, eSeasonHubContext);
        RunUntil(
            [] {
                const SeasonHubComponent* hub = SeasonHubComponent::Current();
                return hub != nullptr && hub->View() != nullptr && hub->View()->MenuVariables() != nullptr &&
                       hub->View()->MenuVariables()->ReadyForInput() && hub->IsStartupDataLoaded() &&
                       !SeasonHubComponent::IsSeasonRoutineRunning();
            },
            60 * 60, "the hub");
        DismissNotices();
    }

    void RunHubRoutine(engine::Routine routine, std::string_view goal) {
        ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(std::move(routine))) << goal;
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, 60 * kFramesPerGame, goal);
        DismissNotices();
    }

    /// The page that the hub has put up for a step of the winter, once it is there.
    FranchiseRolloverPlayerListVariables& WaitForPage() { return probe::WaitForWinterPage(*this); }

    /// One season from the hub, to the first game of the next one; returns the screens of the winter in their order.
    std::vector<std::string> PlaySeason() {
        std::vector<std::string> steps;
        WaitForHub();
        while (!TheFranchise().CurrentSeason()->AllGamesPlayed()) {
            RunHubRoutine(Hub().SimCurrentUserGame(), "the user's game");
        }
        RunHubRoutine(Hub().SetupPostseason(), "the postseason's set-up");
        probe::WaitForScreen(*this, ePostSeasonBracketsContext);
        steps.emplace_back("bracket");
        Shoot(_shots + "bracket");
        while (!PostSeasonView::IsPostSeasonComplete(*TheFranchise().CurrentSeason()->Postseason())) {
            SimulateOneGame();
        }
        Press(engine::PadButton::East);
        WaitForHub();
        if (TheFranchise().State() == eSeasonState::PostSeasonEliminated) {
            RunHubRoutine(Hub().ResolveRemainderOfPlayoffs(), "the rest of the postseason");
        }
        if (TheFranchise().State() == eSeasonState::AllSeasonsCompleted) {
            return steps;
        }
        EXPECT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
        const int year = TheFranchise().CurrentSeason()->CurrentYear();
        EXPECT_TRUE(SeasonHubComponent::StartSeasonRoutine(Hub().SetupNextSeason()));
        for (int page = 0; page < 2; ++page) {
            FranchiseRolloverPlayerListVariables& shown = WaitForPage();
            steps.emplace_back(dynamic_cast<FranchiseRetireePlayerListVariables*>(&shown) != nullptr ? "retirees"
                                                                                                     : "free agents");
            Shoot(_shots + (page == 0 ? "rollover_retirees" : "rollover_free_agents"));
            Press(engine::PadButton::South);
        }
        RunUntil(
            [year] {
                return TheFranchise().CurrentSeason()->CurrentYear() == year + 1 &&
                       Hub().GetRolloverScreenState() == SeasonHubComponent::eRollover::Idle &&
                       !SeasonHubComponent::IsSeasonRoutineRunning();
            },
            60 * kFramesPerGame, "the next season's first day");
        WaitForHub();
        return steps;
    }
};

TEST_F(FranchiseThroughTheHub, AShortSeasonGoesThroughTheBracketAndBothWinterPagesToTheNextSeason) {
    probe::StartFranchise(*this,
                          {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    const int year = TheFranchise().CurrentSeason()->CurrentYear();
    probe::JumpToScreen(*this, eSeasonHubContext);
    EXPECT_EQ(PlaySeason(), (std::vector<std::string>{"bracket", "retirees", "free agents"}));
    EXPECT_EQ(TheFranchise().CurrentSeason()->CurrentYear(), year + 1);
    EXPECT_EQ(TheFranchise().CurrentSeason()->GamesPlayed(), 0);
    // The new season's hub takes its player's simulation.
    RunHubRoutine(Hub().SimCurrentUserGame(), "the first game of the new season");
    EXPECT_EQ(TheFranchise().CurrentSeason()->GamesPlayed(), 1);
}

// The retirees' page reports its dismissal when its closing animation ends, and that page may still stand for a frame
// or more: the franchise turns to the next season only once it is gone.
TEST_F(FranchiseThroughTheHub, TheYearTurnsOnlyOnceTheDismissedRetireesPageHasGone) {
    using enum SeasonHubComponent::eRollover;
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::SimulatePostseason(*this);
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    ASSERT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
    const int year = TheFranchise().CurrentSeason()->CurrentYear();

    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(Hub().SetupNextSeason()));
    WaitForPage();
    ASSERT_EQ(Hub().GetRolloverScreenState(), RetirementsShowing);
    engine::Node* page = Hub().View()->MenuVariables()->RolloverScreen();
    ASSERT_TRUE(page != nullptr && page->IsActiveInHierarchy());

    Hub().SeasonRolloverScreenDismissed();
    RunFrames(10);
    EXPECT_EQ(Hub().GetRolloverScreenState(), DoRollover);
    EXPECT_EQ(TheFranchise().CurrentSeason()->CurrentYear(), year) << "the page still stands";

    page->SetActive(false);
    RunFrame();
    EXPECT_EQ(Hub().GetRolloverScreenState(), DidRollover);
    EXPECT_EQ(TheFranchise().CurrentSeason()->CurrentYear(), year + 1);
}

// Every step of the winter is taken once and in its order, whoever takes it: the hub's two runs of the set-up, its
// per-frame step or the pages' dismissals. Only the retirees' and the free agents' pages stand in between, and the
// franchise turns to the next year once, after the retirees have been shown.
TEST_F(FranchiseThroughTheHub, AWinterFromTheHubTakesEveryRolloverStepOnceAndInOrder) {
    using enum SeasonHubComponent::eRollover;
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::SimulatePostseason(*this);
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    ASSERT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
    const int year = TheFranchise().CurrentSeason()->CurrentYear();

    struct Step {
        SeasonHubComponent::eRollover state;
        int year;
    };
    std::vector<Step> steps;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        for (const std::string_view prefix :
             {"SetupNextSeasonUpdate ", "SetupNextSeason ", "SeasonRolloverScreenDismissed "}) {
            if (!entry.text.starts_with(prefix)) {
                continue;
            }
            const std::string_view move = entry.text.substr(prefix.size());
            const auto arrow = move.find(" -> ");
            ASSERT_NE(arrow, std::string_view::npos) << entry.text;
            const auto state = engine::ParseEnum<SeasonHubComponent::eRollover>(move.substr(arrow + 4));
            ASSERT_TRUE(state.has_value()) << entry.text;
            steps.push_back({*state, TheFranchise().CurrentSeason()->CurrentYear()});
            return;
        }
    });

    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(Hub().SetupNextSeason()));
    for (int page = 0; page < 2; ++page) {
        WaitForPage();
        EXPECT_TRUE(SeasonHubComponent::IsScreenShowing(Hub().GetRolloverScreenState()));
        Press(engine::PadButton::South);
    }
    RunUntil([] { return Hub().GetRolloverScreenState() == Idle && !SeasonHubComponent::IsSeasonRoutineRunning(); },
             60 * kFramesPerGame, "the next season's first day");

    std::vector<SeasonHubComponent::eRollover> states;
    for (const Step& step : steps) {
        states.push_back(step.state);
        EXPECT_TRUE(SeasonHubComponent::IsValid(step.state));
        EXPECT_EQ(SeasonHubComponent::IsScreenShowing(step.state),
                  step.state == RetirementsShowing || step.state == FreeAgentsShowing)
            << engine::EnumName(step.state);
        // The log line is written as the state changes, before the step's own work.
        const bool turned = step.state > DidRollover || step.state == Idle;
        EXPECT_EQ(step.year, turned ? year + 1 : year) << engine::EnumName(step.state);
    }
    EXPECT_EQ(states, (std::vector<SeasonHubComponent::eRollover>{
                          DoRetirements, DidRetirements, RetirementsShowing, DoRollover, DidRollover, FreeAgentsShowing,
                          FreeAgentsDismissed, DoSimmingToFirstGame, SimmingToFirstGame, Idle}));
    EXPECT_EQ(TheFranchise().CurrentSeason()->CurrentYear(), year + 1);
    EXPECT_FALSE(SeasonHubComponent::IsValid(None));
    EXPECT_FALSE(SeasonHubComponent::IsValid(Count));
}

// In a franchise's postseason the hub announces the recoveries that the postseason lists; a simulated game leaves there
// only its own, so that a recovery already announced in an earlier game is not carried on and on.
TEST_F(FranchiseThroughTheHub, ASimulatedPostseasonGameListsOnlyItsOwnRecoveries) {
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB, .injuries = eInjurySetting::Off});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    RunHubRoutine(Hub().SetupPostseason(), "the postseason's set-up");
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    ASSERT_EQ(TheFranchise().State(), eSeasonState::InPostSeason) << "the user's club plays in the postseason";

    const std::shared_ptr<ISeason> postseason = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    ASSERT_EQ(postseason.get(), TheFranchise().CurrentSeason()->Postseason().get());
    const int announced = PlayerDataManager::Instance()->GetPlayerIdsByTeam(eTeam::HRB).front();
    auto earlier = std::make_shared<PlayerInjury>(announced, eInjury::HamstringStrain, eBodySide::Left,
                                                  eInjurySeverity::Moderate, 1.0f, engine::DateTime{});
    earlier->SetShownToUser(true);
    postseason->GetNewlyHealedList().push_back(earlier);

    RunHubRoutine(Hub().SimCurrentUserGame(), "the user's postseason game");
    EXPECT_EQ(std::ranges::count(postseason->GetNewlyHealedList(), earlier), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

constexpr int kFranchiseSeasons = Franchise::kMaxNumSeasons;

TEST_F(FranchiseThroughTheHub, TenShortSeasonsEndInTheGradeOfTheSameFranchiseRunWithoutScreensLong) {
    if (!GameFlowContextEntry::Exists(eManageGlobalRostersFranchiseReservesContext)) {
        GTEST_SKIP() << "a winter that retires the user's players ends on the franchise's reserves screen";
    }
    const probe::FranchiseChoice choice{
        .seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off};

    // The franchise year alone, as the developers' tools run it.
    probe::StartFranchise(*this, choice);
    for (int season = 0; season < kFranchiseSeasons; ++season) {
        probe::RunRoutine(*this, FranchiseYear::PlayOutSeason(), "a season", 600 * kFramesPerGame);
        if (TheFranchise().State() != eSeasonState::AllSeasonsCompleted) {
            probe::RunRoutine(*this, FranchiseYear::Rollover(), "a winter", 60 * kFramesPerGame);
        }
    }
    ASSERT_EQ(TheFranchise().State(), eSeasonState::AllSeasonsCompleted);
    const std::string headlessGrade = FranchiseOverPopupUIView::FranchiseGrade(TheFranchise());
    std::vector<int> headlessWins;
    for (const SeasonSummaryItem& summary : TheFranchise().SeasonSummaries()->Summaries()) {
        headlessWins.push_back(summary.RegularSeasonWins);
    }

    // The same franchise, from a fresh profile and the same seed, through the hub and its screens.
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder())) {
        std::filesystem::remove_all(entry.path());
    }
    Restart();
    probe::StartFranchise(*this, choice);
    probe::JumpToScreen(*this, eSeasonHubContext);
    for (int season = 0; season < kFranchiseSeasons; ++season) {
        PlaySeason();
    }
    ASSERT_EQ(TheFranchise().State(), eSeasonState::AllSeasonsCompleted);
    std::vector<int> hubWins;
    for (const SeasonSummaryItem& summary : TheFranchise().SeasonSummaries()->Summaries()) {
        hubWins.push_back(summary.RegularSeasonWins);
    }
    EXPECT_EQ(hubWins, headlessWins);

    // The summary: ten cards and the grade of the franchise that ran without screens.
    Hub().View()->MenuVariables()->ShowFranchiseOverPopup({});
    FranchiseOverPopupUIView* popup = nullptr;
    RunUntil(
        [&popup] {
            popup = engine::FindComponent<FranchiseOverPopupUIView>();
            return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
        },
        10 * 60, "the franchise's summary");
    RunFor(30);
    Shoot("franchise_over");
    EXPECT_EQ(popup->SeasonCardCount(), kFranchiseSeasons);
    EXPECT_EQ(popup->GetNode().FindDescendant("Grade")->GetComponent<engine::Label>()->Text(), headlessGrade);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class FranchisePictures : public FranchiseThroughTheHub {};

TEST_F(FranchisePictures, DISABLED_ReplacePlayersAndTheFranchisesEnd) {
    probe::StartFranchise(*this,
                          {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    probe::JumpToScreen(*this, eReplacePlayersContext);
    RunFor(120);
    Shoot("replace_players");
    probe::JumpToScreen(*this, eSeasonHubContext);
    RunFor(240);
    for (const auto [popup, name] : {std::pair{UIElementID::Popup::eID::NewSeasonSettings, "new_season_settings"},
                                     std::pair{UIElementID::Popup::eID::FranchiseSettings, "franchise_settings"}}) {
        PopupUIView* view = App::V().Popup().Instantiate(popup);
        ASSERT_NE(view, nullptr) << name;
        view->GetNode().SetActive(true);
        RunFor(60);
        Shoot(name);
        Press(engine::PadButton::East);
        RunFor(90);
    }
    for (int season = 0; season < kFranchiseSeasons; ++season) {
        probe::RunRoutine(*this, FranchiseYear::PlayOutSeason(), "a season", 600 * kFramesPerGame);
        if (TheFranchise().State() != eSeasonState::AllSeasonsCompleted) {
            probe::RunRoutine(*this, FranchiseYear::Rollover(), "a winter", 60 * kFramesPerGame);
        }
    }
    probe::JumpToScreen(*this, eSeasonHubContext);
    RunFor(240);
    while (App::M().Popup().open()) {
        Press(engine::PadButton::South);
        RunFor(60);
    }
    Hub().View()->MenuVariables()->ShowFranchiseOverPopup({});
    RunFor(240);
    Shoot("franchise_over");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The winter's two pages, reached from a short season and its postseason simulated without screens.
class WinterPages : public FranchiseThroughTheHub {
protected:
    FranchiseRolloverPlayerListVariables& OpenWinter(bool closeTips) {
        probe::StartFranchise(*this,
                              {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
        probe::RunRoutine(*this, FranchiseYear::PlayOutSeason(), "a season", 600 * kFramesPerGame);
        probe::JumpToScreen(*this, eSeasonHubContext);
        WaitForHub();
        EXPECT_TRUE(SeasonHubComponent::StartSeasonRoutine(Hub().SetupNextSeason()));
        return probe::WaitForWinterPage(*this, closeTips);
    }

    static bool TipShown() {
        const auto* tip = engine::FindComponent<PopupOnboardingView>();
        return tip != nullptr && tip->GetNode().IsActiveInHierarchy();
    }

    static bool IsRetirees(FranchiseRolloverPlayerListVariables& page) {
        return dynamic_cast<FranchiseRetireePlayerListVariables*>(&page) != nullptr;
    }
};

TEST_F(WinterPages, TheRetireesPageOpensWithTheTipOnCareersWhichAPressClosesLeavingThePageUp) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(false);
    ASSERT_TRUE(IsRetirees(retirees));
    ASSERT_TRUE(TipShown());
    Shoot("winter_tip");
    Press(engine::Key::Enter);
    RunFor(30);
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(retirees.GetNode().IsActiveInHierarchy()) << "the press that closed the tip closed the page too";

    Press(engine::Key::Enter);
    FranchiseRolloverPlayerListVariables& freeAgents = probe::WaitForWinterPage(*this, false);
    EXPECT_FALSE(IsRetirees(freeAgents));
    EXPECT_FALSE(TipShown());
}

TEST_F(WinterPages, ARetireesCardWearsTheCapOfTheClubWhoseListHeIsOn) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    // The colour of the crown beside the mark, where no shading falls.
    const auto capOnTheCard = [&retirees] {
        const auto* picture = retirees.GetNode().FindDescendant("Portrait")->GetComponent<engine::Picture>();
        const engine::Image& pixels = picture->GetTexture()->Pixels();
        const float scale = static_cast<float>(pixels.width) / PortraitPaths::kPortraitSize;
        return pixels.Pixel(static_cast<int>(96 * scale), static_cast<int>(60 * scale));
    };
    int clubsWithRetirees = 0;
    for (int club = 0; club < 30; ++club) {
        if (retirees.RowCount() > 0) {
            ++clubsWithRetirees;
            const engine::Color cap = capOnTheCard();
            const engine::Color expected =
                SimulationDataManager::Instance()->TeamColors()->Of(retirees.CurTeam()).PrimaryColor();
            constexpr float kByteTolerance = 2.5f / 255.0f;
            EXPECT_NEAR(cap.r, expected.r, kByteTolerance) << eTeamExtension::GetCodeName(retirees.CurTeam());
            EXPECT_NEAR(cap.g, expected.g, kByteTolerance) << eTeamExtension::GetCodeName(retirees.CurTeam());
            EXPECT_NEAR(cap.b, expected.b, kByteTolerance) << eTeamExtension::GetCodeName(retirees.CurTeam());
        }
        Press(engine::Key::T);
        RunFor(4);
    }
    EXPECT_GT(clubsWithRetirees, 0);
}

TEST_F(WinterPages, AClickOnTheMarksBesideTheClubsNameStepsTheClubAsTheTriggersDo) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    const std::vector<eTeam> order = eTeamExtension::GetAllNormalTeamsOrdered();
    const auto shown = [&order, &retirees] { return std::ranges::find(order, retirees.CurTeam()) - order.begin(); };
    // The marks stand on either side of the name, at the banner's two ends, as on the club screens of the season.
    {
        const auto rectOf = [](const char* name) {
            return engine::FindNode(name)->GetComponent<engine::Widget>()->WorldRect();
        };
        const engine::UiRect banner = rectOf("Banner");
        const engine::UiRect prev = rectOf("TeamToggle/Prev");
        const engine::UiRect name = rectOf("TeamName");
        const engine::UiRect next = rectOf("TeamToggle/Next");
        EXPECT_LE(prev.max.x, name.min.x);
        EXPECT_LE(name.max.x, next.min.x);
        EXPECT_NEAR(prev.min.x - banner.min.x, banner.max.x - next.max.x, 0.01f * banner.Size().x);
        EXPECT_NEAR(name.Center().x, banner.Center().x, 0.01f * banner.Size().x);
    }
    const auto first = shown();
    probe::ClickNode(*this, "TeamToggle/Next");
    RunFor(4);
    EXPECT_EQ(shown(), (first + 1) % std::ssize(order));
    probe::ClickNode(*this, "TeamToggle/Prev");
    probe::ClickNode(*this, "TeamToggle/Prev");
    RunFor(4);
    EXPECT_EQ(shown(), (first + std::ssize(order) - 1) % std::ssize(order));
}

TEST_F(WinterPages, TheRetireesTableTakesUpANewLanguageInTheHeadersOfBothViews) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    const auto titleOf = [&retirees](const char* header) {
        return retirees.GetNode()
            .FindDescendant(header)
            ->FindDescendant("Title")
            ->GetComponent<engine::Label>()
            ->Text();
    };
    const std::string before = titleOf("BattingHeader");
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::French);
    RunFor(4);
    const std::string expected = fmt::format(fmt::runtime(engine::Localize("PlayerName")), "");
    ASSERT_NE(expected, before);
    EXPECT_EQ(titleOf("BattingHeader"), expected);
    // Hidden while the batters are shown, the pitchers' header is titled by the page.
    EXPECT_EQ(titleOf("PitchingHeader"), expected);
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
}

// Club by club: a club without retirees fades its table and hides both panels, and the next club with some brings
// them back; a retiree of the first season has played one season and is as old as he will be on the coming opening day.
TEST_F(WinterPages, TheRetireesShowTheirCareersLengthAndAgeAndAClubWithoutAnyFadesTheTable) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    engine::Node& table = *retirees.GetNode().FindDescendant("BattingView");
    const engine::DateTime openingDay(Franchise::kCurrentYear + 1, 4, 1);
    bool sawEmpty = false;
    bool sawFilled = false;
    for (int club = 0; club < kClubCount && !(sawEmpty && sawFilled); ++club) {
        const std::string code = eTeamExtension::GetCodeName(retirees.CurTeam());
        const float alpha = table.GetComponent<engine::Widget>()->Alpha();
        if (retirees.RowCount() == 0) {
            sawEmpty = true;
            EXPECT_TRUE(retirees.GetNode().FindDescendant("Empty")->IsActive()) << code;
            EXPECT_NEAR(alpha, 0.01f, 1e-4f) << code;
            EXPECT_FALSE(retirees.GetNode().FindDescendant("Details")->IsActive()) << code;
        } else if (!retirees.StatData().empty()) {
            sawFilled = true;
            EXPECT_FLOAT_EQ(alpha, 1.0f) << code;
            const engine::Node& row = *table.FindDescendant("row0");
            const PlayerStatData& first = row.GetComponent<PlayerStatsRowInfo>()->Data();
            const auto cell = [&row](const char* name) {
                return row.FindDescendant(name)->GetComponent<engine::Label>()->Text();
            };
            EXPECT_EQ(cell("Years"), "1") << code;
            EXPECT_EQ(cell("Age"), std::to_string(Utils::CalculateAgeFromDateOfBirth(
                                       openingDay, first.PlayerDataObj->DateOfBirth())))
                << code;
        }
        Press(engine::Key::T);
        RunFor(4);
    }
    EXPECT_TRUE(sawEmpty);
    EXPECT_TRUE(sawFilled);
}

// Each retiree is listed with his career's totals, made once for the club on screen: a new order and the other view
// list the same totals, while a club left and come back to has them made anew.
TEST_F(WinterPages, TheRetireesCareerTotalsAreKeptForTheirClubAndMadeAnewOnAChangeOfClub) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    for (int club = 0; club < kClubCount && retirees.RowCount() == 0; ++club) {
        Press(engine::Key::T);
        RunFor(4);
    }
    ASSERT_GT(retirees.RowCount(), 0);
    using Totals = std::map<int, std::shared_ptr<PlayerStats>>;
    const auto totals = [&retirees] {
        Totals byPlayer;
        for (const PlayerStatData& entry : retirees.StatData()) {
            byPlayer[entry.PlayerDataObj->Id()] = entry.StatsObj;
        }
        return byPlayer;
    };
    const Totals first = totals();
    for (const auto& [id, career] : first) {
        ASSERT_NE(career, nullptr) << id;
        EXPECT_NE(career, PlayerDataManager::Instance()->GetPlayerStats(id)) << "a season's record, not a career's";
        EXPECT_EQ(career->Id(), id);
        EXPECT_EQ(career->Years(), 1) << "a retiree of the first season has one season behind him";
    }

    Press(engine::PadButton::RightBumper);
    RunFor(4);
    ASSERT_FALSE(retirees.UseDefaultSortOrder());
    EXPECT_EQ(totals(), first) << "a new order";
    Press(engine::Key::C);
    RunFor(4);
    ASSERT_TRUE(retirees.ShowPitchingStats());
    for (const auto& [id, career] : totals()) {
        EXPECT_EQ(career, first.at(id)) << "the pitchers' view";
    }
    Press(engine::Key::C);
    RunFor(4);
    EXPECT_EQ(totals(), first) << "back in the batters' view";

    Press(engine::Key::T);
    RunFor(4);
    Press(engine::Key::R);
    RunFor(4);
    const Totals again = totals();
    ASSERT_EQ(again.size(), first.size());
    for (const auto& [id, career] : again) {
        ASSERT_TRUE(first.contains(id)) << id;
        EXPECT_NE(career, first.at(id)) << "the club was left, so its totals are made again";
        EXPECT_EQ(career->Years(), first.at(id)->Years());
    }
}

// The retirees' table has ten columns, and stepping through them goes round: two steps right of the ninth column is the
// first, one left of the first the tenth. The pitchers' view lists only pitchers, shows its own table and header, and
// starts on its own sort column, faded if no retiree pitched; going back restores the batters' table.
TEST_F(WinterPages, TheRetireesColumnsGoRoundTenAndThePitchersViewShowsOnlyPitchersInItsOwnTable) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    ASSERT_EQ(retirees.SortColumn(), FranchiseRetireePlayerListVariables::kRetireeDefaultSortCol);
    const auto stepAndSort = [this](engine::PadButton direction, int steps) {
        for (int step = 0; step < steps; ++step) {
            Press(direction);
            RunFor(4);
        }
        Press(engine::PadButton::RightBumper);
        RunFor(4);
    };
    stepAndSort(engine::PadButton::Right, 2);
    EXPECT_EQ(retirees.SortColumn(), 0);
    stepAndSort(engine::PadButton::Left, 1);
    EXPECT_EQ(retirees.SortColumn(), FranchiseRetireePlayerListVariables::kRetireeColumnCount - 1);

    // A club with retirees; whether any of them pitched, the pitchers' view lists only pitchers.
    for (int club = 0; club < kClubCount && retirees.RowCount() == 0; ++club) {
        Press(engine::Key::T);
        RunFor(4);
    }
    ASSERT_GT(retirees.RowCount(), 0);
    const int batters = retirees.RowCount();
    engine::Node& page = retirees.GetNode();
    Press(engine::Key::C);
    RunFor(4);
    ASSERT_TRUE(retirees.ShowPitchingStats());
    EXPECT_EQ(retirees.SortColumn(), FranchiseRetireePlayerListVariables::kRetireeDefaultSortCol);
    for (const PlayerStatData& entry : retirees.StatData()) {
        EXPECT_TRUE(entry.Position == eZarvoTeamPosition::StartingPitcher ||
                    entry.Position == eZarvoTeamPosition::ReliefPitcher)
            << entry.PlayerLastName;
    }
    EXPECT_TRUE(page.FindDescendant("PitchingView")->IsActive());
    EXPECT_TRUE(page.FindDescendant("PitchingHeader")->IsActiveInHierarchy());
    EXPECT_FALSE(page.FindDescendant("BattingView")->IsActive());
    EXPECT_FALSE(page.FindDescendant("BattingHeader")->IsActiveInHierarchy());
    const float pitchingAlpha = page.FindDescendant("PitchingView")->GetComponent<engine::Widget>()->Alpha();
    EXPECT_EQ(page.FindDescendant("Empty")->IsActive(), retirees.RowCount() == 0);
    EXPECT_FLOAT_EQ(pitchingAlpha, retirees.RowCount() == 0 ? 0.01f : 1.0f);

    Press(engine::Key::C);
    RunFor(4);
    ASSERT_FALSE(retirees.ShowPitchingStats());
    EXPECT_EQ(retirees.SortColumn(), FranchiseRetireePlayerListVariables::kRetireeColumnCount - 1);
    EXPECT_EQ(retirees.RowCount(), batters);
    EXPECT_TRUE(page.FindDescendant("BattingView")->IsActive());
    EXPECT_FALSE(page.FindDescendant("PitchingView")->IsActive());
    EXPECT_FALSE(page.FindDescendant("Empty")->IsActive());
    EXPECT_FLOAT_EQ(page.FindDescendant("BattingView")->GetComponent<engine::Widget>()->Alpha(), 1.0f);
}

// On the free agents' page the bumper sorts by the highlighted column: on the column already sorted by it turns the
// order round, and the column stepped to with the pad, round from the last to the first, keeps the order turned.
TEST_F(WinterPages, TheBumperTurnsTheFreeAgentsOrderOnItsColumnAndKeepsItTurnedOnTheNext) {
    ASSERT_TRUE(IsRetirees(OpenWinter(true)));
    Press(engine::Key::Enter);
    FranchiseRolloverPlayerListVariables& freeAgents = probe::WaitForWinterPage(*this);
    ASSERT_FALSE(IsRetirees(freeAgents));
    ASSERT_GT(freeAgents.RowCount(), 1);
    ASSERT_EQ(freeAgents.SortColumn(), FranchiseRolloverPlayerListVariables::kDefaultBatterSortCol);
    ASSERT_TRUE(freeAgents.UseDefaultSortOrder());
    const auto average = [&freeAgents](int row) {
        return RolloverSort::ParseFigure(freeAgents.StatData()
                                             .at(static_cast<std::size_t>(row))
                                             .GetBattingStats(PlayerStatData::eBattingStat::BattingAverage));
    };
    const int last = freeAgents.RowCount() - 1;
    EXPECT_GE(average(0), average(last));

    Press(engine::PadButton::RightBumper);
    RunFor(4);
    EXPECT_FALSE(freeAgents.UseDefaultSortOrder());
    EXPECT_LE(average(0), average(last)) << "the lowest average first";
    // Three columns on, past the last, is the first: games played.
    for (int step = 0; step < 3; ++step) {
        Press(engine::PadButton::Right);
        RunFor(4);
    }
    Press(engine::PadButton::RightBumper);
    RunFor(4);
    EXPECT_EQ(freeAgents.SortColumn(), 0);
    EXPECT_FALSE(freeAgents.UseDefaultSortOrder());
    Press(engine::PadButton::RightBumper);
    RunFor(4);
    EXPECT_TRUE(freeAgents.UseDefaultSortOrder());
}

TEST_F(WinterPages, AClickOnAColumnsTitleSortsByItAndAgainReversesTheBattersButNotThePitchers) {
    FranchiseRolloverPlayerListVariables& retirees = OpenWinter(true);
    ASSERT_TRUE(IsRetirees(retirees));
    // A club whose table has rows, and so a header to click.
    for (int club = 0; club < 30 && retirees.RowCount() == 0; ++club) {
        Press(engine::Key::T);
        RunFor(4);
    }
    ASSERT_GT(retirees.RowCount(), 0);
    probe::ClickNode(*this, "BattingHeader/Years");
    RunFor(4);
    EXPECT_EQ(retirees.SortColumn(), 1);
    EXPECT_TRUE(retirees.UseDefaultSortOrder());
    probe::ClickNode(*this, "BattingHeader/Years");
    RunFor(4);
    EXPECT_EQ(retirees.SortColumn(), 1);
    EXPECT_FALSE(retirees.UseDefaultSortOrder());
    Shoot("winter_retirees_by_years");

    Press(engine::Key::Enter);
    FranchiseRolloverPlayerListVariables& freeAgents = probe::WaitForWinterPage(*this);
    ASSERT_FALSE(IsRetirees(freeAgents));
    probe::ClickNode(*this, "Table/Header/Column6");
    RunFor(4);
    EXPECT_EQ(freeAgents.SortColumn(), 6);
    probe::ClickNode(*this, "Table/Header/Column6");
    RunFor(4);
    EXPECT_FALSE(freeAgents.UseDefaultSortOrder());
    Shoot("winter_free_agents_by_home_runs");
    // In the pitchers' view a click on the column already sorted by leaves the order as it is.
    Press(engine::Key::C);
    RunFor(4);
    ASSERT_TRUE(freeAgents.ShowPitchingStats());
    const int sorted = freeAgents.SortColumn();
    probe::ClickNode(*this, fmt::format("Table/Header/Column{}", sorted));
    RunFor(4);
    EXPECT_EQ(freeAgents.SortColumn(), sorted);
    EXPECT_FALSE(freeAgents.UseDefaultSortOrder());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The notice of the user club's retirees names the first three, each with the man who took his place, and counts the
// others; lines without a retiree are empty and hidden. Select closes it once, however often it is pressed.
TEST_F(FranchiseThroughTheHub, TheRetireesNoticeNamesThreeCountsTheRestAndClosesOnce) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    const auto club =
        SimulationDataManager::Instance()->GetZarvoTeam(franchise.UserTeam(), franchise.CurrentSeason()->RosterType());
    const std::vector<int> reserves = club->ReservePlayers();
    constexpr int kMostRetirees = 6;
    ASSERT_GE(reserves.size(), 2u * kMostRetirees);
    const PlayerDataManager& players = *PlayerDataManager::Instance();

    for (const int retirees : {1, 3, 4, kMostRetirees}) {
        franchise.ClearNewlyRetiredList();
        for (int i = 0; i < retirees; ++i) {
            franchise.GetNewlyRetiredList()[reserves[2 * i]] = reserves[2 * i + 1];
        }
        auto* popup = dynamic_cast<RetireesReplacedPopupUIView*>(
            App::V().Popup().Instantiate(UIElementID::Popup::eID::RetireesReplaced));
        ASSERT_NE(popup, nullptr);
        int closings = 0;
        popup->OnAnimationFinished.Add(popup, [&closings](RetireesReplacedPopupUIView::eAnimationList clip) {
            closings += static_cast<int>(clip == RetireesReplacedPopupUIView::eAnimationList::Outro);
        });
        popup->GetNode().SetActive(true);
        popup->Init();
        popup->SetControllerIndex(App::M().Device().Primary());
        RunFrames(30);

        for (int line = 0; line < RetireesReplacedPopupUIView::kShownRetirees; ++line) {
            const auto* label =
                popup->GetNode().FindDescendant(fmt::format("Retiree{}", line + 1))->GetComponent<engine::Label>();
            if (line < retirees) {
                EXPECT_TRUE(label->GetNode().IsActive()) << retirees << " " << line;
                EXPECT_EQ(label->Text(),
                          RetireesReplacedPopupUIView::RetireeLine(*players.GetPlayerData(reserves[2 * line]),
                                                                   *players.GetPlayerData(reserves[2 * line + 1])));
            } else {
                EXPECT_FALSE(label->GetNode().IsActive()) << retirees << " " << line;
                EXPECT_EQ(label->Text(), "") << retirees << " " << line;
            }
        }
        const std::string others =
            retirees == 4  ? engine::Localize("InjuryReturningOther")
            : retirees > 4 ? fmt::format(fmt::runtime(engine::Localize("InjuryReturningOthers")), retirees - 3)
                           : std::string();
        EXPECT_EQ(popup->GetNode().FindDescendant("Others")->GetComponent<engine::Label>()->Text(), others);

        Press(engine::PadButton::South);
        RunFrames(1);
        Press(engine::PadButton::South);
        RunFrames(120);
        EXPECT_EQ(closings, 1) << retirees;
        EXPECT_FALSE(App::M().Popup().open()) << retirees;
    }
    EXPECT_EQ(franchise.GetNewlyRetiredList().size(), static_cast<std::size_t>(kMostRetirees))
        << "the notice reads the record and leaves it";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A summary shown in a franchise's first season counts that season alone: the title names it, its card shows its
// record, the nine seasons to come show the question mark, and the grade is that season's, not a tenth of it.
TEST_F(FranchiseThroughTheHub, TheSummaryOfAFirstSeasonGradesItAloneAndMarksTheSeasonsToCome) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    ASSERT_EQ(franchise.CurrentSeason()->CurrentYear(), Franchise::kCurrentYear);
    const int length = SeasonTypeExt::GetLength(franchise.CurrentSeason()->SeasonType(), false);
    WinLossRecord record;
    record.SetWins(length);
    franchise.SeasonSummaries()->SetData(0, franchise.UserTeam(), record, {}, nullptr, eTeam::None, {});
    const std::string grade = FranchiseOverPopupUIView::FranchiseGrade(franchise);
    ASSERT_NE(grade, "F") << "a season of only wins earns a grade";

    auto* popup =
        dynamic_cast<FranchiseOverPopupUIView*>(App::V().Popup().Instantiate(UIElementID::Popup::eID::FranchiseOver));
    ASSERT_NE(popup, nullptr);
    popup->GetNode().SetActive(true);
    popup->Init({});
    RunFrames(30);
    const auto text = [popup](std::string_view path) {
        return popup->GetNode().FindDescendant(path)->GetComponent<engine::Label>()->Text();
    };
    EXPECT_EQ(text("Grade"), grade);
    EXPECT_EQ(popup->GetNode().FindDescendant("Title")->GetComponent<engine::Label>()->Text(),
              fmt::format(fmt::runtime(engine::Localize("FranchiseOverTitle")), 1));
    ASSERT_EQ(popup->SeasonCardCount(), Franchise::kMaxNumSeasons);

    std::vector<const engine::Node*> cards;
    const engine::Node* parent = popup->GetNode().FindDescendant("SeasonCard")->Parent();
    for (int child = 0; child < parent->ChildCount(); ++child) {
        if (parent->Child(child).GetComponent<FranchiseOverSeasonItemVariables>() != nullptr) {
            cards.push_back(&parent->Child(child));
        }
    }
    ASSERT_EQ(std::ssize(cards), Franchise::kMaxNumSeasons);
    for (int season = 0; season < Franchise::kMaxNumSeasons; ++season) {
        const engine::Node& card = *cards[season];
        const bool played = season == 0;
        EXPECT_EQ(card.FindDescendant("Year")->GetComponent<engine::Label>()->Text(),
                  std::to_string(Franchise::kCurrentYear + season));
        EXPECT_EQ(card.FindDescendant("Unknown")->IsActive(), !played) << season;
        EXPECT_EQ(card.FindDescendant("Record")->IsActive(), played) << season;
    }
    EXPECT_EQ(cards[0]->FindDescendant("Record")->GetComponent<engine::Label>()->Text(), fmt::format("{}-0", length));

    // The developers' level stands in for the last series of a played season, and only of a played one.
    auto* first = cards[0]->GetComponent<FranchiseOverSeasonItemVariables>();
    EXPECT_FALSE(cards[0]->FindDescendant("Series")->IsActive()) << "the season ended without a postseason";
    FranchiseOverSeasonItemVariables::debugLevel = ePostseasonLevel::ChampionshipSeries;
    first->Init(franchise, 0, true, Franchise::kCurrentYear);
    cards[1]->GetComponent<FranchiseOverSeasonItemVariables>()->Init(franchise, 1, false, Franchise::kCurrentYear + 1);
    FranchiseOverSeasonItemVariables::debugLevel = ePostseasonLevel::None;
    EXPECT_TRUE(cards[0]->FindDescendant("Series")->IsActive());
    EXPECT_FALSE(cards[1]->FindDescendant("Series")->IsActive());
}

}  // namespace
}  // namespace game
