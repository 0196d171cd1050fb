#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/derby/derby_ui.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;
using probe::kFramesPerSecond;

enum class Hand { Keyboard, Controller, Mouse };

std::string NameOf(const ::testing::TestParamInfo<Hand>& info) {
    switch (info.param) {
        case Hand::Keyboard:
            return "Keyboard";
        case Hand::Controller:
            return "Controller";
        case Hand::Mouse:
            return "Mouse";
    }
    return "Unknown";
}

/// A mode of the main menu played to its end and back to the main menu with one device and nothing else: the same
/// steps by the keyboard, by the controller and by the mouse, each pressing what a person holding it would press.
class ModesByDevice : public ScenarioTest, public ::testing::WithParamInterface<Hand> {
protected:
    bool IsIn(eGameFlowContext context) { return Observe("context") == std::to_string(engine::ToInt(context)); }

    static std::string Focused() {
        const engine::Node* node = engine::UiInput::Get().Selected(0);
        return node != nullptr ? node->Name() : std::string();
    }

    static std::string SymbolCaption(const std::string& name) {
        const engine::TextSymbol* symbol = engine::Theme::Get().FindSymbol(engine::ToLower(name));
        return symbol != nullptr ? symbol->caption : std::string("missing");
    }

    void Step(Key key, PadButton button) {
        if (GetParam() == Hand::Keyboard) {
            Press(key);
        } else {
            Press(button);
        }
        RunFrames(4);
    }
    void Up() { Step(Key::Up, PadButton::Up); }
    void Down() { Step(Key::Down, PadButton::Down); }
    void Left() { Step(Key::Left, PadButton::Left); }
    void Right() { Step(Key::Right, PadButton::Right); }

    /// Enter or A; on the mouse the bar's prompt of that press.
    void Confirm() {
        if (GetParam() == Hand::Mouse) {
            ClickPrompt(InputUtils::eInput::UI_Select);
        } else {
            Step(Key::Enter, PadButton::South);
        }
    }

    void ClickPrompt(InputUtils::eInput input) {
        probe::ClickPrompt(*this, input);
        RunFrames(4);
    }

    enum class Way { Up, Down, Left, Right };

    void Go(Way way) {
        switch (way) {
            case Way::Up:
                return Up();
            case Way::Down:
                return Down();
            case Way::Left:
                return Left();
            case Way::Right:
                return Right();
        }
    }

    /// The way to each tile of the main menu from the exhibition's, which lies in its upper left corner.
    static std::optional<std::vector<Way>> RouteToTile(const std::string& tile) {
        using enum Way;
        const std::vector<std::pair<std::string, std::vector<Way>>> routes = {
            {"Exhibition", {}},
            {"NewFranchise", {Right, Down}},
            {"NewPostseason", {Right, Right, Down}},
            {"Batting", {Down, Left}},
            {"Pitching", {Down}},
            {"Baserunning", {Down, Right}},
            {"Settings", {Down, Right, Right}},
            {"Controls", {Down, Right, Right, Right}},
            {"Favorite", {Down, Right, Right, Right, Right}},
            {"Derby", {Down, Right, Right, Up}},
            {"Online", {Down, Right, Right, Up, Right}},
            {"Rosters", {Down, Right, Right, Up, Right, Right}},
        };
        for (const auto& [name, route] : routes) {
            if (name == tile) {
                return route;
            }
        }
        return std::nullopt;
    }

    /// Moves the focus onto the node with this name as a person looking for it would: a tile of the main menu by its
    /// way from the corner, anything else in a widening spiral from where the focus rests.
    void FocusOn(const std::string& name) {
        if (const auto route = RouteToTile(name); route && IsIn(eTileMainMenuContext)) {
            for (int step = 0; step < 6 && Focused() != "Exhibition"; ++step) {
                Go(Way::Left);
                Go(Way::Up);
            }
            for (const Way way : *route) {
                Go(way);
            }
            ASSERT_EQ(Focused(), name);
            return;
        }
        constexpr int kLongestLeg = 8;
        constexpr std::array kSpiral = {Way::Down, Way::Left, Way::Up, Way::Right};
        for (int leg = 0; leg < 2 * kLongestLeg && Focused() != name; ++leg) {
            for (int step = 0; step < leg / 2 + 1 && Focused() != name; ++step) {
                Go(kSpiral[leg % kSpiral.size()]);
            }
        }
        ASSERT_EQ(Focused(), name);
    }

    /// A tile, a button or an entry of a list: clicked on the mouse, else focused and confirmed.
    void Choose(const std::string& name) {
        if (GetParam() == Hand::Mouse) {
            probe::ClickNode(*this, name);
            RunFrames(4);
            return;
        }
        FocusOn(name);
        if (!HasFatalFailure()) {
            Step(Key::Enter, PadButton::South);
        }
    }

    void LeaveTheStartScreen() {
        probe::BootToStartScreen(*this);
        switch (GetParam()) {
            case Hand::Keyboard:
                Press(Key::Enter);
                break;
            case Hand::Controller:
                Press(PadButton::South);
                break;
            case Hand::Mouse:
                probe::ClickNode(*this, "StartMenu/StartButton");
                break;
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
        RunSeconds(1.0f);
        // The bar's confirm shows the key or button of the device in hand; on the mouse a click.
        ExpectPromptsOfTheHand("button_1", "Enter", "A", "");
    }

    /// The keys, buttons or on-screen buttons that the prompts show are those of the device in hand.
    void ExpectPromptsOfTheHand(const char* symbol, const std::string& key, const std::string& button,
                                const std::string& touch) {
        const std::string shown = SymbolCaption(symbol);
        switch (GetParam()) {
            case Hand::Keyboard:
                EXPECT_EQ(shown, key) << symbol;
                break;
            case Hand::Controller:
                EXPECT_EQ(shown, button) << symbol;
                break;
            case Hand::Mouse:
                EXPECT_EQ(shown, touch) << symbol;
                break;
        }
    }
};

// ---------------------------------------------------------------------------------------------------------------------
// The three tutorials of the main menu.

class TutorialsByDevice : public ModesByDevice {
protected:
    static const OnboardingPanel* Panel() { return OnboardingPanel::IsValid() ? OnboardingPanel::Instance() : nullptr; }
    static const GameplayOnboardingItem* Lesson() {
        const OnboardingPanel* panel = Panel();
        return panel != nullptr ? panel->CurrentTutorial() : nullptr;
    }
    static eOnboardingType Running() { return OnboardingManager::Instance()->currentOnboardingType(); }

    /// From the tile to the first lesson that the panel beside the play shows.
    const GameplayOnboardingItem& OpenTutorial(const std::string& tile) {
        Choose(tile);
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), 120 * kFramesPerSecond);
        RunUntil([] { return BallGameModel::IsValid() && Lesson() != nullptr; }, "the first lesson of " + tile,
                 120 * kFramesPerSecond);
        EXPECT_TRUE(GameSetup::Current().IsTutorialMatch()) << tile;
        if (GetParam() == Hand::Mouse) {
            MoveMouse({0.5f, 0.5f});
        }
        RunSeconds(1.0f);
        return *Lesson();
    }

    /// The practice's hint: a button on the mouse, else the key or button that starts it.
    void StartThePractice() {
        const engine::Node& practice = *engine::FindNode("Practice");
        const bool onTheMouse = GetParam() == Hand::Mouse;
        EXPECT_EQ(practice.Find("Plate")->IsActive(), onTheMouse);
        EXPECT_EQ(practice.Find("KeyCap")->IsActive(), !onTheMouse);
        if (!onTheMouse) {
            ExpectPromptsOfTheHand("b_L2", "R", "LT", "");
        }
        switch (GetParam()) {
            case Hand::Keyboard:
                Press(Key::R);
                break;
            case Hand::Controller:
                Tilt(engine::PadAxis::LeftTrigger, 1.0f);
                RunFrames(4);
                Tilt(engine::PadAxis::LeftTrigger, 0.0f);
                break;
            case Hand::Mouse:
                probe::ClickNode(*this, "Practice");
                break;
        }
        RunFrames(4);
    }

    /// Space, A or the on-screen button, for whatever the play waits for: the pitch, a throw, going on.
    void Play() {
        if (GetParam() == Hand::Mouse) {
            for (const char* node : {"PanelThrowing/First", "PanelPitching/Buttons/Pitch", "PanelBatting/Swing",
                                     "ContinuePrompt/Prompts/Navbar_NewsPaperContinue"}) {
                const engine::Node* found = engine::FindNode(node);
                if (found != nullptr && found->IsActiveInHierarchy()) {
                    probe::ClickNode(*this, node);
                    return;
                }
            }
            return;
        }
        Step(Key::Space, PadButton::South);
    }

    /// The pause menu's last entry and its question lead out of the match to the main menu.
    void LeaveByThePauseMenu() {
        for (int tries = 0; tries < 20 && UIScreenFactory::Get(UIScreenID::ePauseMenu) == nullptr; ++tries) {
            RunUntil(
                [] {
                    const BallGameModel& match = *BallGameModel::Instance();
                    return match.IsValidPauseTiming() && match.IsPauseButtonPressAllowed();
                },
                "a moment to pause", 60 * kFramesPerSecond);
            switch (GetParam()) {
                case Hand::Keyboard:
                    Press(Key::Escape);
                    break;
                case Hand::Controller:
                    Press(PadButton::Start);
                    break;
                case Hand::Mouse:
                    MoveMouse({0.5f, 0.5f});
                    RunFrames(2);
                    probe::ClickNode(*this, "ButtonPause");
                    break;
            }
            RunSeconds(0.5f);
        }
        ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr) << "the pause menu";
        RunSeconds(1.0f);
        EXPECT_EQ(engine::FindNode("SaveAndQuit")->FindDescendant("Label")->GetComponent<engine::Label>()->Text(),
                  engine::Localize("PauseMenuSaveAndQuit"));
        EXPECT_EQ(engine::FindNode("SaveAndQuit")->FindDescendant("Icon")->GetComponent<engine::Sprite>()->SpriteName(),
                  "save");
        Choose("SaveAndQuit");
        RunUntil([] { return App::M().Popup().open(); }, "the question before leaving");
        RunSeconds(0.5f);
        // A tutorial's match is not kept, and the question does not promise to keep it.
        EXPECT_EQ(engine::FindComponent<GenericPopupUIView>()->PopupDescription().Text(),
                  engine::Localize("SaveAndQuitPopupDescriptionNotKept"));
        if (GetParam() == Hand::Mouse) {
            probe::ClickText(*this, engine::Localize("PopupAnswerYes"));
        } else {
            Left();
            Step(Key::Enter, PadButton::South);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_FALSE(BallGameModel::IsValid());
        RunSeconds(1.0f);
    }
};

TEST_P(TutorialsByDevice, EachTutorialTeachesWithTheDevicesPromptsAndIsLeftForTheMainMenu) {
    LeaveTheStartScreen();

    // Batting: the person bats first, and the lesson shows the swing of his device.
    const GameplayOnboardingItem& batting = OpenTutorial("Batting");
    EXPECT_EQ(batting.Category, eControlSchemes::Batting) << batting.Title;
    EXPECT_EQ(GameSetup::Current().GetUserOffense().get(), UISession::MainUser());
    ExpectPromptsOfTheHand("swing", "Space", "A", UILocalization::kControlBattingA());
    LeaveByThePauseMenu();

    // Pitching: the person is at home and pitches; its practice of three pitches is started and done by the device.
    const GameplayOnboardingItem& pitching = OpenTutorial("Pitching");
    EXPECT_EQ(pitching.Category, eControlSchemes::Pitching) << pitching.Title;
    EXPECT_EQ(GameSetup::Current().GetUserDefense().get(), UISession::MainUser());
    ExpectPromptsOfTheHand("pitch", "Space", "A", UILocalization::kControlPitchingA());
    StartThePractice();
    ASSERT_NE(Running(), eOnboardingType::None) << "the practice began";
    for (int pitch = 0; pitch < 40 && Running() != eOnboardingType::None; ++pitch) {
        Play();
        RunSeconds(1.3f);
    }
    EXPECT_EQ(Running(), eOnboardingType::None) << "the practice came to its end";
    LeaveByThePauseMenu();

    // Base running: the person bats first, as in the batting tutorial, and the running lessons follow on base.
    OpenTutorial("Baserunning");
    EXPECT_EQ(GameSetup::Current().GetUserOffense().get(), UISession::MainUser());
    LeaveByThePauseMenu();
    EXPECT_EQ(Observe("context"), std::to_string(engine::ToInt(eTileMainMenuContext)));
}

INSTANTIATE_TEST_SUITE_P(, TutorialsByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller, Hand::Mouse), NameOf);

/// A person new to batting is struck out more often than not; the lesson stays with him until he has hit a ball.
using StruckOutInTheBattingTutorial = TutorialsByDevice;

TEST_P(StruckOutInTheBattingTutorial, KeepsItsLessonAndItsPractice) {
    LeaveTheStartScreen();
    const std::string title = OpenTutorial("Batting").Title;
    // He never swings, so his first at bat ends in an out, or in a walk before the next one's out.
    RunUntil([] { return BallGameModel::Instance()->Outs() > 0; }, "the first out", 240 * kFramesPerSecond);
    RunSeconds(2.0f);
    ASSERT_NE(Lesson(), nullptr) << "the lesson went with the out";
    EXPECT_EQ(Lesson()->Title, title);
    StartThePractice();
    EXPECT_EQ(Running(), eOnboardingType::Batting) << "the practice began";
}

INSTANTIATE_TEST_SUITE_P(, StruckOutInTheBattingTutorial, ::testing::Values(Hand::Keyboard), NameOf);

// ---------------------------------------------------------------------------------------------------------------------
// The home-run derby, from its tile through a round of one minute to its champion, the standings and the way out.

class DerbyByDevice : public ModesByDevice {
protected:
    static const DerbyData* Derby() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby ? derby->settings().get() : nullptr;
    }
    static bool HasChampion() { return Derby() != nullptr && Derby()->winningDerbyTeam != nullptr; }
    static bool IsShowingAScreen() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->derbyUI() != nullptr && derby->derbyUI()->IsShowingResultScreen();
    }
    /// The person's batter, waiting for the pitch.
    static bool IsUpToSwing() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        const DerbyBatter* batter =
            derby && derby->currentTeam[0] ? derby->currentTeam[0]->GetComponent<DerbyBatter>() : nullptr;
        return batter != nullptr && batter->onHitAttempt;
    }

    /// The screen's prompt that goes on, once nothing lies over it: the screens come in under the loading screen.
    void GoOnWhenItCan() {
        if (GetParam() != Hand::Mouse) {
            return Confirm();
        }
        try {
            ClickPrompt(InputUtils::eInput::UI_Select);
        } catch (const std::invalid_argument&) {
        }
    }

    void Swing() {
        switch (GetParam()) {
            case Hand::Keyboard:
                Press(Key::Space);
                break;
            case Hand::Controller:
                Press(PadButton::South);
                break;
            case Hand::Mouse:
                MoveMouse({0.5f, 0.5f});
                RunFrames(2);
                probe::ClickNode(*this, "Touch/Layout/Swing");
                break;
        }
    }
};

TEST_P(DerbyByDevice, ADerbyOfOneRoundIsPlayedToItsChampionAndLeftForTheMainMenu) {
    LeaveTheStartScreen();
    Choose("Derby");
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    RunSeconds(1.0f);
    // A first visit opens with a word about the derby, which goes on as every popup does.
    if (App::M().Popup().open()) {
        Confirm();
        RunSeconds(0.6f);
    }
    ASSERT_FALSE(App::M().Popup().open());
    if (GetParam() == Hand::Mouse) {
        probe::ClickNode(*this, "StartTournament");
    } else {
        Confirm();
    }
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);

    // One round instead of three, and the shortest clock.
    if (GetParam() == Hand::Mouse) {
        probe::ClickNode(*this, "Rounds/Next");
        for (int step = 0; step < 3; ++step) {
            probe::ClickNode(*this, "Time/Prev");
            RunFrames(4);
        }
    } else {
        Right();
        Down();
        Left();
        Left();
        Left();
    }
    EXPECT_EQ(App::M().Settings().NumberOfRounds().GetValue(), 1);
    EXPECT_EQ(App::M().Settings().RoundTime().GetValue(), 60);
    Confirm();
    probe::WaitForScreen(*this, eDerbySelectBatterContext);
    RunSeconds(0.5f);
    if (GetParam() == Hand::Mouse) {
        probe::ClickNode(*this, "StartButton");
    } else {
        Confirm();
    }
    WaitFor("context", std::to_string(engine::ToInt(eHomeRunDerbyModeContext)), 60 * kFramesPerSecond);
    RunUntil([] { return Derby() != nullptr; }, "the derby");
    ASSERT_EQ(Derby()->numRoundsTotal, 1);

    // The person swings at every pitch of his turn; the screens between the turns go on by the same device.
    int swings = 0;
    for (int beat = 0; beat < 600 && !(HasChampion() && App::M().Popup().open()); ++beat) {
        if (IsShowingAScreen()) {
            GoOnWhenItCan();
        } else if (IsUpToSwing()) {
            RunFrames(8);
            Swing();
            ++swings;
        }
        RunFrames(kFramesPerSecond / 2);
    }
    ASSERT_TRUE(HasChampion()) << "the derby crowned nobody";
    EXPECT_GT(swings, 5) << "the person had his turn";

    // The champion's popup, the standings, then the menu of what comes next, whose other entry leaves.
    RunSeconds(1.0f);
    Confirm();
    RunUntil([] { return engine::FindNode("HRD_Leaderboard") != nullptr; }, "the standings", 10 * kFramesPerSecond);
    RunSeconds(1.0f);
    Confirm();
    RunUntil([] { return engine::FindNode("HRD_ReplayMenu") != nullptr; }, "the replay menu", 10 * kFramesPerSecond);
    RunSeconds(1.0f);
    // As on every panel that ends a mode, its bar says which key or button chooses.
    const std::vector<NavbarVariables*> prompts =
        engine::FindNode("HRD_ReplayMenu")->GetComponentsInChildren<NavbarVariables>();
    EXPECT_TRUE(std::ranges::any_of(prompts, [](const NavbarVariables* prompt) {
        return prompt->GetNode().IsActiveInHierarchy() && prompt->_input == InputUtils::eInput::UI_Select;
    })) << "the menu after the derby shows no prompt to choose";
    Choose("MainMenu");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_FALSE(DerbyGame::IsValid() && Derby() != nullptr);
}

INSTANTIATE_TEST_SUITE_P(, DerbyByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller, Hand::Mouse), NameOf);

// ---------------------------------------------------------------------------------------------------------------------
// A stand-alone postseason, from its tile through the bracket simulated game by game to its champion, and back.

class PostseasonByDevice : public ModesByDevice {
protected:
    static constexpr int kSimulationFrames = 240 * kFramesPerSecond;

    static Postseason& ThePostseason() {
        return *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    }

    void WaitForTheHub() {
        RunUntil(
            [this] {
                const SeasonHubComponent* hub = SeasonHubComponent::Current();
                return IsIn(eSeasonHubContext) && hub != nullptr && hub->IsStartupDataLoaded() &&
                       hub->View() != nullptr && hub->View()->MenuVariables() != nullptr &&
                       !SeasonHubComponent::IsSeasonRoutineRunning();
            },
            "the postseason's hub", kSimulationFrames);
        RunSeconds(1.0f);
        CloseTheNotices();
    }

    /// The tutorials and notices that open over a screen, each closed by its own button.
    void CloseTheNotices() {
        for (int notice = 0; notice < 40 && App::M().Popup().open(); ++notice) {
            Confirm();
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open()) << "the notices do not end";
    }

    void OpenTheBracket() {
        if (GetParam() == Hand::Mouse) {
            probe::ClickNode(*this, "Postseason/Side/Brackets");
        } else {
            Choose("Brackets");
        }
        probe::WaitForScreen(*this, eStandAlonePostSeasonBracketsContext);
        RunSeconds(1.0f);
        CloseTheNotices();
    }

    /// The bracket's prompt to simulate the user's next game, and the question's answer that does it.
    void SimulateTheNextGame() {
        if (GetParam() == Hand::Mouse) {
            ClickPrompt(InputUtils::eInput::UI_Action1);
        } else {
            Step(Key::Z, PadButton::West);
        }
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to simulate", kSimulationFrames);
        RunSeconds(0.3f);
        if (GetParam() == Hand::Mouse) {
            probe::ClickText(*this, engine::Localize("PopupAnswerConfirm"));
        } else {
            Confirm();
        }
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the game", kSimulationFrames);
        RunSeconds(0.5f);
        CloseTheNotices();
    }

    void Back() {
        if (GetParam() == Hand::Mouse) {
            ClickPrompt(InputUtils::eInput::UI_Back);
        } else {
            Step(Key::Escape, PadButton::East);
        }
    }
};

TEST_P(PostseasonByDevice, APostseasonIsSimulatedToItsChampionAndLeftForTheMainMenu) {
    LeaveTheStartScreen();
    Choose("NewPostseason");
    probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
    Confirm();
    probe::WaitForScreen(*this, eStandAlonePostSeasonModeContext);
    RunSeconds(1.0f);
    // The user's club, then the words about the mode, each by the prompt that goes on.
    for (int press = 0; press < 8 && !IsIn(eSeasonHubContext); ++press) {
        if (GetParam() != Hand::Mouse || !engine::FindComponents<NavbarVariables>().empty()) {
            Confirm();
        }
        RunSeconds(1.5f);
    }
    WaitForTheHub();
    ASSERT_TRUE(ThePostseason().Initialized());

    OpenTheBracket();
    for (int game = 0; game < 30 && !PostSeasonView::IsPostSeasonComplete(ThePostseason()); ++game) {
        SimulateTheNextGame();
    }
    ASSERT_TRUE(PostSeasonView::IsPostSeasonComplete(ThePostseason()));
    if (!ThePostseason().GetVexaSeries()->IsComplete()) {
        // Out before the end: the hub's next step plays the rest of the bracket out.
        Back();
        WaitForTheHub();
        if (GetParam() == Hand::Mouse) {
            probe::ClickNode(*this, "Postseason/Game");
        } else {
            Choose("Game");
        }
        RunSeconds(0.5f);
        WaitForTheHub();
        OpenTheBracket();
    }
    ASSERT_TRUE(ThePostseason().GetVexaSeries()->IsComplete()) << "the final series was played";
    const engine::Node* champion = engine::FindNode("WSTeamName1");
    ASSERT_NE(champion, nullptr);
    EXPECT_FALSE(champion->GetComponent<engine::Label>()->Text().empty()) << "the champion is named";

    // Back to the hub, and from it to the main menu.
    for (int press = 0; press < 6 && !IsIn(eTileMainMenuContext); ++press) {
        if (App::M().Popup().open()) {
            Confirm();
        } else {
            Back();
        }
        RunSeconds(1.5f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

INSTANTIATE_TEST_SUITE_P(, PostseasonByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller, Hand::Mouse),
                         NameOf);

// ---------------------------------------------------------------------------------------------------------------------
// The roster editors and the roster files: a player swapped into a lineup, saved into a new file, and that file loaded.

class RostersByDevice : public ModesByDevice {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    static ManageRostersHubLineupsView& Lineups() {
        return *UIScreenFactory::Get<ManageRostersHubLineupsView>(UIScreenID::eManageRostersHubLineups);
    }

    void Back() {
        if (GetParam() == Hand::Mouse) {
            ClickPrompt(InputUtils::eInput::UI_Back);
        } else {
            Step(Key::Escape, PadButton::East);
        }
    }

    /// The row of the file, picked and loaded: the first row or the one below it by the arrows, by its name on the
    /// mouse.
    void LoadTheFile(const std::string& shownName, bool isSecondRow) {
        Choose("LoadDelete");
        probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
        RunSeconds(1.0f);
        if (GetParam() == Hand::Mouse) {
            for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
                if (label->GetNode().IsActiveInHierarchy() && label->Text().starts_with(shownName)) {
                    probe::ClickOn(*this, label->GetNode());
                    break;
                }
            }
            // A click on a row that is not yet chosen chooses it; the bar's prompt then loads it.
            RunSeconds(1.0f);

            if (IsIn(eManageRosterListLoadDeleteContext) && !App::M().Popup().open()) {
                ClickPrompt(InputUtils::eInput::UI_Select);
            }
        } else {
            if (isSecondRow) {
                Down();
            }
            Confirm();
        }
        RunSeconds(1.0f);
        if (App::M().Popup().open()) {
            AnswerYes("the question whether to load the file");
        }
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
    }

    /// The uppermost row shown in the list.
    void ClickFirstRowOf(const char* list) {
        const engine::Node* root = engine::FindNode(list);
        ASSERT_NE(root, nullptr) << list;
        for (const RosterRowInfo* row : engine::FindComponents<RosterRowInfo>()) {
            if (row->GetNode().IsActiveInHierarchy() && row->GetNode().IsInside(*root)) {
                probe::ClickOn(*this, row->GetNode());
                RunFrames(4);
                return;
            }
        }
        FAIL() << "no row in " << list;
    }

    /// The question's first answer, which goes ahead.
    void AnswerYes(const std::string& question) {
        RunUntil([] { return App::M().Popup().open(); }, question);
        RunSeconds(0.5f);
        if (GetParam() == Hand::Mouse) {
            probe::ClickText(*this, engine::Localize("PopupAnswerYes"));
        } else {
            Step(Key::Enter, PadButton::South);
        }
    }
};

TEST_P(RostersByDevice, APlayerSwappedIntoALineupIsSavedIntoANewFileWhichIsLoadedAgain) {
    LeaveTheStartScreen();
    // A user who has been through the editor's tutorial before.
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    Choose("Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);

    Choose("Lineups");
    probe::WaitForScreen(*this, eManageGlobalRostersHubLineupsContext);
    RunUntil([] { return Lineups().IsDataLoaded() && Lineups().IsIntroAnimFinished(); }, "the editor's rosters");
    RunSeconds(1.0f);
    const int leadoff = Lineups().LineupRecords().front()->PlayerId;
    const int newcomer = Lineups().LowerRecords().front()->PlayerId;
    if (GetParam() == Hand::Mouse) {
        ClickFirstRowOf("LineupList");
        ClickFirstRowOf("BenchList");
    } else {
        Confirm();
        Right();
        Confirm();
    }
    ASSERT_TRUE(Lineups().LineupDirty());
    EXPECT_EQ(Lineups().LineupRecords().front()->PlayerId, newcomer);
    EXPECT_NE(Lineups().LineupRecords().front()->PlayerId, leadoff);

    // Leaving asks whether to save; yes leads to the files, whose first row is a new one.
    Back();
    AnswerYes("the question whether to save");
    probe::WaitForScreen(*this, eManageRosterListSaveContext);
    RunSeconds(1.0f);
    const std::size_t filesBefore = MainUser().RosterNames().size();
    Confirm();
    AnswerYes("the question whether to save a new file");
    RunUntil([&] { return MainUser().RosterNames().size() == filesBefore + 1; }, "the new roster file");
    const std::string saved = MainUser().GameProgress()->ActiveRosterName();
    RunSeconds(1.0f);
    for (int press = 0; press < 3 && !IsIn(eManageGlobalRostersHubContext); ++press) {
        if (App::M().Popup().open()) {
            Confirm();
        }
        RunSeconds(1.0f);
    }
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);

    // The files' tile lists the shipped roster first and the new file after it; a load leads back to the hub.
    LoadTheFile(engine::Localize("OriginalRosterName"), false);
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "") << "the shipped roster";
    LoadTheFile(saved, true);
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), saved);
    for (int press = 0; press < 4 && !IsIn(eTileMainMenuContext); ++press) {
        if (App::M().Popup().open()) {
            Confirm();
        } else {
            Back();
        }
        RunSeconds(1.5f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

INSTANTIATE_TEST_SUITE_P(, RostersByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller, Hand::Mouse), NameOf);

// ---------------------------------------------------------------------------------------------------------------------
// The settings, the controls and the favourite club: a change made by the device, kept once the screen is left.

class MenusByDevice : public ModesByDevice {
protected:
    static Options& MainOptions() { return *UISession::MainUser()->Options(); }

    void Back() {
        if (GetParam() == Hand::Mouse) {
            ClickPrompt(InputUtils::eInput::UI_Back);
        } else {
            Step(Key::Escape, PadButton::East);
        }
    }

    void BackToTheMainMenu() {
        for (int press = 0; press < 3 && !IsIn(eTileMainMenuContext); ++press) {
            Back();
            RunSeconds(1.0f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
        RunSeconds(0.5f);
    }
};

TEST_P(MenusByDevice, TheSettingsTheControlsAndTheFavouriteClubAreChangedAndKept) {
    LeaveTheStartScreen();

    // The settings: the computer one step harder.
    const eAiDifficulty difficulty = MainOptions().CpuDifficulty();
    Choose("Settings");
    probe::WaitForScreen(*this, eSettingsContext);
    RunSeconds(1.0f);
    if (GetParam() == Hand::Mouse) {
        probe::ClickNode(*this, "Difficulty/Next");
        RunFrames(4);
    } else {
        Right();
    }
    BackToTheMainMenu();
    EXPECT_NE(MainOptions().CpuDifficulty(), difficulty);

    // The controls: the first player's scheme of fielding, from its popup.
    const eFielderControlScheme scheme = MainOptions().FieldingControlScheme();
    Choose("Controls");
    probe::WaitForScreen(*this, eControlsContext);
    RunSeconds(1.0f);
    if (GetParam() == Hand::Mouse) {
        ClickPrompt(InputUtils::eInput::UI_Select);
        RunSeconds(0.5f);
        probe::ClickNode(*this, "ControlScheme/Next");
        RunFrames(4);
    } else {
        Right();
        Confirm();
        RunSeconds(0.5f);
        Right();
    }
    BackToTheMainMenu();
    EXPECT_NE(MainOptions().FieldingControlScheme(), scheme);

    // The favourite club: the next one on the reel, chosen.
    const eTeam favourite = MainOptions().FavoriteTeam();
    Choose("Favorite");
    probe::WaitForScreen(*this, eSetFavoriteTeamContext);
    RunSeconds(1.0f);
    if (GetParam() == Hand::Mouse) {
        probe::ClickNode(*this, "Column/Down");
        RunSeconds(0.5f);
        ClickPrompt(InputUtils::eInput::UI_Select);
    } else {
        Down();
        RunSeconds(0.5f);
        Confirm();
    }
    RunSeconds(1.0f);
    BackToTheMainMenu();
    EXPECT_NE(MainOptions().FavoriteTeam(), favourite);
}

INSTANTIATE_TEST_SUITE_P(, MenusByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller, Hand::Mouse), NameOf);

// ---------------------------------------------------------------------------------------------------------------------
// The arrows between the tiles of the main menu: each goes to the tile that lies beside it on that side.

class TilesByDevice : public ModesByDevice {};

TEST_P(TilesByDevice, EachArrowGoesToTheTileBesideIt) {
    LeaveTheStartScreen();
    using enum Way;
    struct Move {
        const char* from;
        Way way;
        const char* to;
    };
    const Move moves[] = {
        {"NewFranchise", Right, "NewPostseason"}, {"NewPostseason", Left, "NewFranchise"},
        {"Franchise", Right, "Postseason"},       {"Postseason", Left, "Franchise"},
        {"NewFranchise", Up, "Franchise"},        {"NewPostseason", Up, "Postseason"},
    };
    for (const Move& move : moves) {
        FocusOn(move.from);
        if (HasFatalFailure()) {
            return;
        }
        Go(move.way);
        EXPECT_EQ(Focused(), move.to) << "from " << move.from;
    }
}

INSTANTIATE_TEST_SUITE_P(, TilesByDevice, ::testing::Values(Hand::Keyboard, Hand::Controller), NameOf);

}  // namespace
}  // namespace game
