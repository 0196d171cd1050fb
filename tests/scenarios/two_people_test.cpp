#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ball/vozazezi.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/presentation.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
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

constexpr Device kKeyboard = Device::LocalPadDevice1;
constexpr Device kSecondPad = Device::LocalPadDevice2;
constexpr int kSecondPadSlot = 1;

// Two people on one machine: one on the keyboard, one on a controller of his own, each with his own club. The
// controller joins on the club selection with Start, and from there on each device's presses move only its own club:
// a pitch is started only by the fielding side's device, a swing only by the batting side's.
class TwoPeople : public ScenarioTest, public engine::Trackable {
protected:
    static constexpr int kMostPresses = 1500;
    static constexpr int kLongestMatchFrames = 60 * 60 * probe::kFramesPerSecond;
    /// How near the plate a pitch is when its batter swings at it.
    static constexpr float kSwingDistance = 4.0f;
    /// The same for the mouse, whose click lands a frame after it is moved onto the button.
    static constexpr float kMouseSwingDistance = 7.0f;
    /// Between two presses of the fielding side when nothing else happens.
    static constexpr int kBeatFrames = 80;
    /// A pitch or a swing answers its press within this many frames.
    static constexpr int kAnswerFrames = 8;

    void PressOf(Device device) {
        _lastPress = {device, engine::Time::Frame()};
        if (device == kKeyboard && _firstOnThePad) {
            Press(PadButton::South);
        } else if (device == kKeyboard && _firstByMouse) {
            ClickWhatIsThere();
        } else if (device == kKeyboard) {
            Press(Key::Space);
        } else {
            Press(PadButton::South, kSecondPadSlot);
        }
    }

    /// The first person's mouse: whatever the match waits for, one of his buttons on the screen answers it (a throw to
    /// first, a pitch, a swing or going on); with none on show, a move of the mouse brings them back.
    void ClickWhatIsThere() {
        for (int look = 0; look < 2; ++look) {
            for (const char* node : {"PanelThrowing/First", "PanelPitching/Buttons/Pitch", "PanelBatting/Swing",
                                     "ContinuePrompt/Prompts/Navbar_NewsPaperContinue", "Navbar_NewsPaperContinue"}) {
                if (engine::FindNode(node) != nullptr) {
                    probe::ClickNode(*this, node);
                    return;
                }
            }
            // A move, not a place: the pointer is not taken as in use where it already was.
            ++_pointerMoves;
            MoveMouse({0.5f, _pointerMoves % 2 == 0 ? 0.45f : 0.55f});
            RunFrames(2);
        }
    }
    int _pointerMoves = 0;

    /// The device whose press has just been made, if one was.
    std::optional<Device> RecentPresser() const {
        if (_lastPress && engine::Time::Frame() - _lastPress->second <= kAnswerFrames) {
            return _lastPress->first;
        }
        return std::nullopt;
    }

    void FollowTheMatch(BallGameModel& match) {
        match.OnPitchStarted.Add(this, [this] {
            if (const std::optional<Device> presser = RecentPresser()) {
                const Device fielding = GameSetup::Current().GetDefenseDevice();
                EXPECT_EQ(*presser, fielding) << "a pitch was started by the batting side's device";
                ++_pitchesBy[*presser];
            }
        });
        OnFrameRun.Add(this, [this](double) {
            NoteSwing();
            NoteHelpPrompts();
        });
    }

    /// The help panel speaks to the first person, whose club it follows, in his keys or buttons, though the other
    /// person's controller has just been pressed.
    void NoteHelpPrompts() {
        if (!OnboardingPanel::IsValid() || OnboardingPanel::Instance()->CurrentTutorial() == nullptr) {
            return;
        }
        ++_helpFrames;
        const engine::TextSymbol* swing = engine::Theme::Get().FindSymbol("swing");
        ASSERT_NE(swing, nullptr);
        const std::string expected =
            _firstByMouse ? UILocalization::kControlBattingA() : std::string(_firstOnThePad ? "A" : "Space");
        if (swing->caption != expected) {
            ++_helpFramesInOtherPrompts;
        }
    }
    int _helpFrames = 0;
    int _helpFramesInOtherPrompts = 0;

    void NoteSwing() {
        if (!BallGameModel::IsValid()) {
            return;
        }
        const Runner* batter = BallGameModel::Instance()->CurrentBatter().Get();
        const bool isSwinging = batter != nullptr && batter->IsSwinging();
        if (isSwinging && !_wasSwinging) {
            if (const std::optional<Device> presser = RecentPresser()) {
                const Device batting = GameSetup::Current().GetOffenseDevice();
                EXPECT_EQ(*presser, batting) << "a swing was made by the fielding side's device";
                ++_swingsBy[*presser];
            }
        }
        _wasSwinging = isSwinging;
    }

    std::map<Device, int> _pitchesBy;
    std::map<Device, int> _swingsBy;
    /// The first person holds the first controller rather than the keyboard: the same device of the game.
    bool _firstOnThePad = false;
    /// The first person has only the mouse, the same device of the game again, and its buttons on the screen.
    bool _firstByMouse = false;

    /// Each presses as a person would: the batter swings as the pitch nears the plate, and between pitches the
    /// fielding side pitches, throws or goes on; the first person bats well and the second not at all, so that the
    /// level inning is followed by one that someone wins. Then the first person leaves the box score.
    void PlayToTheBoxScoreAndGoBackToTheMainMenu() {
        const auto isOver = [] { return UIScreenFactory::Get(UIScreenID::ePostGameStats) != nullptr; };
        const float swingDistance = _firstByMouse ? kMouseSwingDistance : kSwingDistance;
        const auto pitchNearsThePlate = [swingDistance] {
            const Vozazezi* ball = BallGameModel::Instance()->Vozazezi().Get();
            return ball != nullptr && ball->IsPitched() && engine::Length(ball->GetXZPosition()) < swingDistance;
        };
        for (int beat = 0; beat < 2 * kMostPresses && !isOver(); ++beat) {
            if (BallGameModel::IsValid() && pitchNearsThePlate()) {
                if (GameSetup::Current().GetOffenseDevice() == kKeyboard) {
                    PressOf(kKeyboard);
                }
                RunSeconds(1.0f);
                continue;
            }
            PressOf(BallGameModel::IsValid() ? GameSetup::Current().GetDefenseDevice() : kKeyboard);
            for (int frame = 0; frame < kBeatFrames && !isOver() && BallGameModel::IsValid() && !pitchNearsThePlate();
                 ++frame) {
                RunFrames(1);
            }
        }
        ASSERT_TRUE(isOver()) << "the match never reached its box score; pitches by the first person "
                              << _pitchesBy[kKeyboard] << ", by the second " << _pitchesBy[kSecondPad]
                              << ", swings of the first " << _swingsBy[kKeyboard];
        EXPECT_GT(_pitchesBy[kKeyboard], 0) << "the first person never pitched";
        EXPECT_GT(_pitchesBy[kSecondPad], 0) << "the second controller never pitched";
        EXPECT_GT(_swingsBy[kKeyboard], 0) << "the first person never swung";
        EXPECT_EQ(_helpFramesInOtherPrompts, 0) << "the help showed the prompts of the other person's device";

        RunSeconds(2.0f);
        const std::string mainMenu = std::to_string(engine::ToInt(eTileMainMenuContext));
        for (int presses = 0; presses < 6 && Observe("context") != mainMenu; ++presses) {
            if (_firstByMouse) {
                if (engine::FindNode("Navbar_NewsPaperContinue") != nullptr) {
                    probe::ClickNode(*this, "Navbar_NewsPaperContinue");
                }
            } else if (_firstOnThePad) {
                Press(PadButton::South);
            } else {
                Press(Key::Enter);
            }
            RunSeconds(1.5f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }

    /// From the main menu to a match of one inning, the keyboard's club against the second controller's.
    void StartAMatchOfOneInning() {
        ReachTheLineups();
        // Each starts the match from his own lineup.
        StartFromTheLineups();
    }

    /// From the main menu to the lineups of a match of one inning, with a club for each.
    void ReachTheLineups() {
        probe::BootToMainMenu(*this);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eExhibitionModeContext);

        // The second person joins with Start on his own controller.
        PlugPad(kSecondPadSlot);
        Press(PadButton::Start, kSecondPadSlot);
        RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
        RunSeconds(1.0f);

        // A one-inning match, chosen on the options as a person would, once both are there.
        Press(Key::C);
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
        RunSeconds(1.0f);
        for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
            Press(Key::Left);
            RunFrames(4);
        }
        Press(Key::Escape);
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; },
                 "the options to close");
        ASSERT_EQ(GameSetup::Current().NbInnings(), 1);
        RunSeconds(1.0f);

        // Each readies his own club, then his pitcher.
        Press(Key::Enter);
        RunSeconds(0.5f);
        Press(PadButton::South, kSecondPadSlot);
        probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
        const std::vector<Device> devices = {GameSetup::Current().GetUser(TeamSide::Home)->Device(),
                                             GameSetup::Current().GetUser(TeamSide::Away)->Device()};
        EXPECT_TRUE(std::ranges::find(devices, kKeyboard) != devices.end()) << "the keyboard has no club";
        EXPECT_TRUE(std::ranges::find(devices, kSecondPad) != devices.end()) << "the second controller has no club";
        const std::string lineups = std::to_string(engine::ToInt(eExhibitionModifyLineupContext));
        for (int presses = 0; presses < 20 && Observe("context") != lineups; ++presses) {
            Press(Key::Enter);
            RunSeconds(0.5f);
            Press(PadButton::South, kSecondPadSlot);
            RunSeconds(0.5f);
        }
        probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
    }

    void StartFromTheLineups() {
        const std::string lineupsScreen = std::to_string(engine::ToInt(eExhibitionModifyLineupContext));
        for (int presses = 0; presses < 20 && Observe("context") == lineupsScreen; ++presses) {
            Press(Key::P);
            RunSeconds(0.5f);
            Press(PadButton::Start, kSecondPadSlot);
            RunSeconds(0.5f);
        }
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kLongestMatchFrames);
        RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    }

    /// The first person clicks his way from the start screen to a match of one inning, while the second joins with
    /// Start on his controller and readies his club with it.
    void StartAMatchByMouse() {
        _firstByMouse = true;
        probe::BootToStartScreen(*this);
        probe::ClickNode(*this, "StartMenu/StartButton");
        probe::WaitForScreen(*this, eTileMainMenuContext);
        RunSeconds(1.0f);
        probe::ClickNode(*this, "Exhibition");
        probe::WaitForScreen(*this, eExhibitionModeContext);
        PlugPad(kSecondPadSlot);
        Press(PadButton::Start, kSecondPadSlot);
        RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
        RunSeconds(1.0f);

        probe::ClickText(*this, "Options");
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
        RunSeconds(1.0f);
        for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
            probe::ClickNode(*this, "Innings/Prev");
            RunFrames(4);
        }
        probe::ClickNode(*this, "Done");
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; },
                 "the options to close");
        ASSERT_EQ(GameSetup::Current().NbInnings(), 1);
        RunSeconds(1.0f);

        // Each readies his own club, then his pitcher, then starts from his own lineup: the mouse by the bar's buttons.
        const auto screenIs = [this](eGameFlowContext context) {
            return Observe("context") == std::to_string(engine::ToInt(context));
        };
        const auto bothPress = [this](const char* caption, PadButton button) {
            if (!App::M().Popup().open()) {
                probe::ClickText(*this, caption);
            }
            RunSeconds(0.5f);
            Press(button, kSecondPadSlot);
            RunSeconds(0.5f);
        };
        for (int presses = 0; presses < 20 && screenIs(eExhibitionModeContext); ++presses) {
            bothPress("Next", PadButton::South);
        }
        probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
        RunSeconds(1.0f);
        for (int presses = 0; presses < 20 && screenIs(eExhibitionChoosePitcherContext); ++presses) {
            bothPress("Select", PadButton::South);
        }
        probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
        RunSeconds(1.0f);
        const std::vector<Device> devices = {GameSetup::Current().GetUser(TeamSide::Home)->Device(),
                                             GameSetup::Current().GetUser(TeamSide::Away)->Device()};
        EXPECT_TRUE(std::ranges::find(devices, kKeyboard) != devices.end()) << "the mouse has no club";
        EXPECT_TRUE(std::ranges::find(devices, kSecondPad) != devices.end()) << "the second controller has no club";
        for (int presses = 0; presses < 20 && screenIs(eExhibitionModifyLineupContext); ++presses) {
            bothPress("Start Game", PadButton::Start);
        }
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kLongestMatchFrames);
        RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    }

private:
    std::optional<std::pair<Device, int>> _lastPress;
    bool _wasSwinging = false;
};

TEST_F(TwoPeople, EachBatsAgainstTheOtherForAnInningAndEachDeviceMovesOnlyItsOwnClub) {
    StartAMatchOfOneInning();
    FollowTheMatch(*BallGameModel::Instance());

    // The two take turns at their buttons through the first inning: a one-inning match that is level goes on.
    const auto hasPlayedAnInning = [] {
        return UIScreenFactory::Get(UIScreenID::ePostGameStats) != nullptr ||
               (BallGameModel::IsValid() && BallGameModel::Instance()->Inning() > 1);
    };
    for (int presses = 0; presses < kMostPresses && !hasPlayedAnInning(); ++presses) {
        PressOf(presses % 2 == 0 ? kKeyboard : kSecondPad);
        RunSeconds(0.65f);
    }
    ASSERT_TRUE(hasPlayedAnInning()) << "the first inning never ended; context " << Observe("context") << ", outs "
                                     << (BallGameModel::IsValid() ? BallGameModel::Instance()->Outs() : -1);
    EXPECT_GT(_pitchesBy[kKeyboard], 0) << "the keyboard never pitched";
    EXPECT_GT(_pitchesBy[kSecondPad], 0) << "the second controller never pitched";
    EXPECT_GT(_swingsBy[kKeyboard], 0) << "the keyboard never swung";
    EXPECT_GT(_swingsBy[kSecondPad], 0) << "the second controller never swung";
    EXPECT_GT(_helpFrames, 0) << "no help was shown";
    EXPECT_EQ(_helpFramesInOtherPrompts, 0) << "the help showed the prompts of the other person's device";
}

// The help beside the play still teaches two people at one screen, but offers neither of them a practice, whose eased
// rules would be the other person's too; the practice key does nothing.
TEST_F(TwoPeople, TheHelpBesideThePlayOffersTwoPeopleNoPractice) {
    StartAMatchOfOneInning();
    // Help that has a practice to offer.
    const auto isHelpShown = [] {
        const CompactTutorial* shown =
            OnboardingPanel::IsValid() ? OnboardingPanel::Instance()->CurrentTutorial() : nullptr;
        return shown != nullptr && shown->PracticeMode.HasPracticeMode;
    };
    for (int presses = 0; presses < kMostPresses && !isHelpShown(); ++presses) {
        PressOf(presses % 2 == 0 ? kKeyboard : kSecondPad);
        RunSeconds(0.65f);
    }
    ASSERT_TRUE(isHelpShown()) << "no help with a practice was shown";
    RunSeconds(1.0f);
    EXPECT_FALSE(OnboardingPanel::CanPractice());
    const engine::Node* practice = engine::FindNode("Practice");
    ASSERT_NE(practice, nullptr);
    for (const char* part : {"PracticeModeButton", "PracticeModeLabel"}) {
        const engine::Node* shown = practice->FindDescendant(part);
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_FALSE(shown->IsActiveInHierarchy()) << part;
    }
    MoveMouse({0.5f, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(practice->FindDescendant("Plate")->IsActiveInHierarchy()) << "an empty button for the mouse";

    Press(Key::R);
    RunFrames(4);
    EXPECT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::None);
}

// The pause menu that one person opened speaks to him in the prompts of his device, though the other has pressed his
// controller since.
// The lineups before the match are both people's screen: its bar, which names the first person, keeps to his keys
// when the other presses his controller, and the other's card shows that controller's buttons.
TEST_F(TwoPeople, OnTheLineupsTheBarKeepsToTheKeyboardAndTheControllersCardToItsButtons) {
    ReachTheLineups();
    RunSeconds(1.0f);
    Press(PadButton::Down, kSecondPadSlot);
    RunFrames(4);
    const auto captionOf = [](const std::string& symbol) {
        const engine::TextSymbol* found = engine::Theme::Get().FindSymbol(symbol);
        return found != nullptr ? found->caption : std::string("missing");
    };
    EXPECT_EQ(captionOf("button_1"), "Enter") << "the bar took the other person's controller";
    const auto shownWith = [](const std::string& text) {
        return std::ranges::count_if(engine::FindComponents<engine::Label>(), [&text](const engine::Label* label) {
            return label->GetNode().IsActiveInHierarchy() && label->Text() == text;
        });
    };
    EXPECT_GE(shownWith("[button_3@pad]"), 1) << "the second person's card";
    EXPECT_EQ(captionOf("button_3@pad"), "X");
}

// Alone, a person who started the game with his second controller is no second person: the menus show its buttons.
TEST_F(TwoPeople, APersonAloneOnHisSecondControllerSeesItsButtons) {
    probe::BootToStartScreen(*this);
    Press(PadButton::South, kSecondPadSlot);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);
    Press(PadButton::Right, kSecondPadSlot);
    RunFrames(4);
    const engine::TextSymbol* select = engine::Theme::Get().FindSymbol("button_1");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->caption, "A");
}

TEST_F(TwoPeople, APauseMenuShowsThePromptsOfThePersonWhoOpenedIt) {
    StartAMatchOfOneInning();
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->PlayActive(); }, "the first pitch");
    RunSeconds(2.0f);
    const auto select = [] {
        const engine::TextSymbol* symbol = engine::Theme::Get().FindSymbol("button_1");
        return symbol != nullptr ? symbol->caption : std::string("none");
    };
    Press(Key::P);
    RunUntil([] { return Presentation::IsPauseMenuOpen(); }, "the pause menu");
    RunSeconds(1.0f);
    const std::string keyboards = select();
    // The other person's controller, which the menu does not listen to.
    Press(PadButton::Up, kSecondPadSlot);
    RunFrames(2);
    EXPECT_EQ(select(), keyboards) << "the pause menu showed the prompts of the other person's controller";
    EXPECT_NE(keyboards, "A") << "the keyboard's prompts are a controller's";
}

// What no screen gives to one person in the middle of the match, such as the steal and pick-off buttons at the bases,
// speaks to the main user in his keys, though the other person has just pressed his controller.
TEST_F(TwoPeople, ThePromptsAtTheBasesAreTheMainUsersWhoeverPressedLast) {
    StartAMatchOfOneInning();
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->PlayActive(); }, "the first pitch");
    const auto advance = [] {
        const engine::TextSymbol* symbol = engine::Theme::Get().FindSymbol("advance");
        return symbol != nullptr ? symbol->caption : std::string("none");
    };
    const auto isHelpShown = [] {
        return OnboardingPanel::IsValid() && OnboardingPanel::Instance()->CurrentTutorial() != nullptr;
    };
    int looked = 0;
    for (int look = 0; look < 2; ++look) {
        if (look == 1) {
            // The other person's controller; the help speaks to whom it teaches, so it is not what is looked at.
            Press(PadButton::Up, kSecondPadSlot);
            RunFrames(2);
        }
        if (!isHelpShown()) {
            EXPECT_EQ(advance(), "X") << "the prompt at the bases showed another device's key";
            ++looked;
        }
    }
    EXPECT_GT(looked, 0) << "the help was up all the while";
    EXPECT_EQ(Session::Current().MainUser()->Device(), kKeyboard);
}

// The notice of an injury to the second person's pitcher is his to answer: a click on its bar's prompt answers it as
// his controller's button does, and the suggested man comes in.
TEST_F(TwoPeople, AClickOnTheBarOfTheSecondPersonsInjuryNoticeAcceptsItsSuggestedMan) {
    StartAMatchOfOneInning();
    BallGameModel& match = *BallGameModel::Instance();
    const auto isHisPause = [&match] {
        return GameSetup::Current().GetDefenseDevice() == kSecondPad && match.IsValidSubstitutionTiming() &&
               match.CurrentPitcherHasFacedOneBatter();
    };
    for (int presses = 0; presses < kMostPresses && !isHisPause(); ++presses) {
        PressOf(presses % 2 == 0 ? kKeyboard : kSecondPad);
        RunSeconds(0.65f);
    }
    ASSERT_TRUE(isHisPause()) << "the second person never pitched";
    const LineupCard& card = *match.GetDefenseLineup();
    const auto suggested = PlayerDataManager::Instance()->GetPlayerData(card.GetAvailablePitchers().front().PlayerId);
    match.DispatchOnInjuryNotification(engine::ToInt(ePauseFlowContext::eInjuryPitcherNotificationContext),
                                       card.GetCurrentPitcherData(), -1, eBaseType::ke_None, suggested);
    RunSeconds(2.0f);
    ASSERT_NE(UIScreenFactory::Get(UIScreenID::eInGameInjuryNotification), nullptr);
    probe::ClickNode(*this, "Navbar_PromptSelect");
    RunSeconds(1.0f);
    EXPECT_EQ(UIScreenFactory::Get(UIScreenID::eInGameInjuryNotification), nullptr) << "the notice stayed";
    EXPECT_EQ(card.GetCurrentPitcherData()->Id(), suggested->Id());
}

// The screens that the second person opens over the match are his to answer, each listening to his controller alone:
// a click on a prompt of their bars presses it as his controller does. The pause menu, its settings and controls, its
// question whether to save and quit, the quick substitution and the full substitution screen each go back, resume or
// answer No by a click on their Back.
TEST_F(TwoPeople, AClickOnTheBarsOfTheScreensTheSecondPersonOpensPressesForHim) {
    StartAMatchOfOneInning();
    BallGameModel& match = *BallGameModel::Instance();
    const auto isShown = [](UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; };
    const auto pausesBySecond = [&] {
        RunUntil(
            [&match] {
                return match.DidIntroCutscenePlay() && match.IsValidSubstitutionTiming() &&
                       match.IsPauseButtonPressAllowed();
            },
            "a moment between pitches");
        RunSeconds(2.0f);
        Press(PadButton::Start, kSecondPadSlot);
        RunUntil([] { return Presentation::IsPauseMenuOpen(); }, "the second person's pause menu");
        RunSeconds(1.0f);
    };
    // The second person steps down the menu to the button and presses it.
    const auto choosesBySecond = [&](std::string_view button) {
        const auto selected = [] {
            const engine::Node* node = UIKitExtensions::GetSelectedObject(engine::ToInt(kSecondPad));
            return node != nullptr ? node->Name() : std::string();
        };
        for (int step = 0; step < 5; ++step) {
            Press(PadButton::Up, kSecondPadSlot);
            RunFrames(4);
        }
        for (int step = 0; step < 5 && selected() != button; ++step) {
            Press(PadButton::Down, kSecondPadSlot);
            RunFrames(4);
        }
        ASSERT_EQ(selected(), button);
        Press(PadButton::South, kSecondPadSlot);
        RunSeconds(1.5f);
    };
    const char* folder = std::getenv("ZARVO_SHOTS");
    if (folder != nullptr) {
        engine::Global<engine::Screen>().ReportSize(1280, 720);
        OpenRenderer();
    }
    const auto clickBackTo = [&](const char* prompt, UIScreenID left, const char* what) {
        if (folder != nullptr) {
            MoveMouse({0.5f, 0.5f});
            RunFrames(2);
            SaveScreenshot(engine::Path(folder) / fmt::format("two_people_second_persons_{}_1280x720.png", prompt));
        }
        probe::ClickNode(*this, prompt);
        RunSeconds(1.5f);
        EXPECT_FALSE(isShown(left)) << "a click on the Back of " << what << " left it up";
    };

    pausesBySecond();
    clickBackTo("Navbar_PauseMenuResumeLabel", UIScreenID::ePauseMenu, "the pause menu");

    pausesBySecond();
    choosesBySecond("Settings");
    ASSERT_TRUE(isShown(UIScreenID::eSettings)) << "the settings did not open";
    clickBackTo("Navbar_Settings_Prompt_ApplyExit", UIScreenID::eSettings, "the settings");
    ASSERT_TRUE(Presentation::IsPauseMenuOpen()) << "the settings did not go back to the pause menu";

    RunSeconds(1.0f);
    choosesBySecond("Controls");
    ASSERT_TRUE(isShown(UIScreenID::eControls)) << "the controls did not open";
    clickBackTo("Navbar_PromptBack", UIScreenID::eControls, "the controls");
    ASSERT_TRUE(Presentation::IsPauseMenuOpen()) << "the controls did not go back to the pause menu";

    // The question whether to save and quit is his as well, and a click on its Back answers No.
    RunSeconds(1.0f);
    choosesBySecond("SaveAndQuit");
    ASSERT_TRUE(App::M().Popup().open()) << "Save and Quit asked nothing";
    probe::ClickNode(*this, "Navbar_PromptBack");
    RunSeconds(1.5f);
    EXPECT_FALSE(App::M().Popup().open()) << "a click on the Back of the question left it up";
    ASSERT_TRUE(Presentation::IsPauseMenuOpen()) << "the question's No left the pause menu";

    RunSeconds(1.0f);
    choosesBySecond("Substitution");
    ASSERT_TRUE(isShown(UIScreenID::ePlayerSubstitution)) << "the substitution list did not open";
    clickBackTo("Navbar_PromptBack", UIScreenID::ePlayerSubstitution, "the substitution list");
    ASSERT_TRUE(Presentation::IsPauseMenuOpen()) << "the substitution list did not go back to the pause menu";

    // From the list, the full substitutions; leaving them goes on with the match.
    RunSeconds(1.0f);
    choosesBySecond("Substitution");
    ASSERT_TRUE(isShown(UIScreenID::ePlayerSubstitution)) << "the substitution list did not open again";
    probe::ClickNode(*this, "Navbar_PromptProceedToModifyLineup");
    RunSeconds(1.5f);
    ASSERT_TRUE(isShown(UIScreenID::eFullSubstitutions)) << "a click on the list's prompt opened no full substitutions";
    clickBackTo("Navbar_PromptBack", UIScreenID::eFullSubstitutions, "the full substitutions");
    EXPECT_FALSE(Presentation::IsPauseMenuOpen()) << "the match did not go on after the full substitutions";
}

// On the club selection the second person, once he has joined, steps the clubs of his own side with his controller,
// and the first person's keys step only the first side: the match is then set up with the club each chose.
TEST_F(TwoPeople, EachStepsTheClubsOfHisOwnSideOnTheClubSelection) {
    probe::BootToMainMenu(*this);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    PlugPad(kSecondPadSlot);
    Press(PadButton::Start, kSecondPadSlot);
    RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
    RunSeconds(1.0f);

    const TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    const eTeam firstAtStart = teams.GetSelectedTeamP1();
    const eTeam secondAtStart = teams.GetSelectedTeamP2();
    Press(PadButton::Down, kSecondPadSlot);
    RunSeconds(1.0f);
    const eTeam secondStepped = teams.GetSelectedTeamP2();
    EXPECT_NE(secondStepped, secondAtStart) << "the second controller did not step its club";
    EXPECT_EQ(teams.GetSelectedTeamP1(), firstAtStart) << "the second controller stepped the first person's club";

    Press(Key::Down);
    RunSeconds(1.0f);
    const eTeam firstStepped = teams.GetSelectedTeamP1();
    EXPECT_NE(firstStepped, firstAtStart) << "the keyboard did not step its club";
    EXPECT_EQ(teams.GetSelectedTeamP2(), secondStepped) << "the keyboard stepped the second person's club";

    Press(PadButton::Up, kSecondPadSlot);
    RunSeconds(1.0f);
    EXPECT_EQ(teams.GetSelectedTeamP2(), secondAtStart);
    Press(PadButton::Down, kSecondPadSlot);
    RunSeconds(1.0f);
    ASSERT_EQ(teams.GetSelectedTeamP2(), secondStepped);

    Press(Key::Enter);
    RunSeconds(0.5f);
    Press(PadButton::South, kSecondPadSlot);
    probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
    const GameSetup& game = GameSetup::Current();
    EXPECT_EQ(game.GetTeamFromPlayingUser(PlayingUser::Player1), firstStepped);
    EXPECT_EQ(game.GetTeamFromPlayingUser(PlayingUser::Player2), secondStepped);
}

// The second person may turn his own card to the other page; once he has left, the computer's card follows the first
// person's page again, as the two cards of one person always do.
TEST_F(TwoPeople, TheComputersCardShowsTheFirstPersonsPageOnceTheSecondPersonHasLeft) {
    probe::BootToMainMenu(*this);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    PlugPad(kSecondPadSlot);
    Press(PadButton::Start, kSecondPadSlot);
    RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
    RunSeconds(1.0f);

    const TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    const auto isOnSecondPage = [](const TeamSelectionPrefabVariables::playerTeam& side) {
        return side.StatPanel->GetComponent<engine::Animator>()->CurrentState().IsName("Page2");
    };
    Press(PadButton::West, kSecondPadSlot);
    RunSeconds(0.5f);
    ASSERT_TRUE(isOnSecondPage(teams.player2)) << "the second person's card did not turn";
    ASSERT_FALSE(isOnSecondPage(teams.player1)) << "the second person turned the first person's card";

    Press(Key::P);
    RunSeconds(0.5f);
    Press(PadButton::East, kSecondPadSlot);
    RunSeconds(1.0f);
    ASSERT_NE(UIScreenFactory::TeamSelectionViewInstance(), nullptr);
    EXPECT_FALSE(isOnSecondPage(teams.player2)) << "the computer's card kept the page of the person who left";

    Press(Key::Z);
    RunSeconds(0.5f);
    EXPECT_TRUE(isOnSecondPage(teams.player1));
    EXPECT_TRUE(isOnSecondPage(teams.player2));
}

// While the other person still chooses, a back press takes back the second person's starting pitcher; the next back,
// of a side that has chosen nothing, leaves the screen.
TEST_F(TwoPeople, OnThePitchersBackFirstTakesBackAReadySideAndThenLeavesTheScreen) {
    probe::BootToMainMenu(*this);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    PlugPad(kSecondPadSlot);
    Press(PadButton::Start, kSecondPadSlot);
    RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
    RunSeconds(1.0f);
    Press(Key::Enter);
    RunSeconds(0.5f);
    Press(PadButton::South, kSecondPadSlot);
    probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
    RunSeconds(0.5f);

    const ChoosePitcherMenuUIView& pitchers = UIScreenFactory::ChoosePitcherViewInstance()->MenuVariables();
    const ChoosePitcherSideVariables& own = *pitchers.GetSide(kKeyboard);
    const ChoosePitcherSideVariables& other = *pitchers.GetSide(kSecondPad);
    for (int presses = 0; presses < 10 && !other.IsSideReady(); ++presses) {
        Press(PadButton::South, kSecondPadSlot);
        RunSeconds(0.5f);
    }
    ASSERT_TRUE(other.IsSideReady());
    ASSERT_FALSE(own.IsSideReady());

    Press(PadButton::East, kSecondPadSlot);
    RunSeconds(0.5f);
    EXPECT_FALSE(other.IsSideReady());
    EXPECT_NE(UIScreenFactory::ChoosePitcherViewInstance(), nullptr) << "the first back only takes the choice back";

    Press(Key::Escape);
    probe::WaitForScreen(*this, eExhibitionModeContext);
}

/// The keyboard and a controller play their match of one inning on to its box score and go back to the main menu.
TEST_F(TwoPeople, TheKeyboardAndAControllerPlayAMatchToItsBoxScoreAndGoBackToTheMainMenu) {
    StartAMatchOfOneInning();
    FollowTheMatch(*BallGameModel::Instance());
    PlayToTheBoxScoreAndGoBackToTheMainMenu();
}

/// Two controllers and nobody at the keyboard: the second joins with Start, and the two play a match of one inning to
/// its box score, each with his own club, and go back to the main menu.
TEST_F(TwoPeople, TwoControllersPlayAMatchToItsBoxScoreAndGoBackToTheMainMenu) {
    _firstOnThePad = true;
    probe::BootToStartScreen(*this);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    PlugPad(kSecondPadSlot);
    Press(PadButton::Start, kSecondPadSlot);
    RunUntil([] { return Session::Current().FindUser(kSecondPad) != nullptr; }, "the second person");
    RunSeconds(1.0f);

    Press(PadButton::North);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(1.0f);
    for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
        Press(PadButton::Left);
        RunFrames(4);
    }
    Press(PadButton::East);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; }, "the options to close");
    ASSERT_EQ(GameSetup::Current().NbInnings(), 1);
    RunSeconds(1.0f);

    const std::string lineups = std::to_string(engine::ToInt(eExhibitionModifyLineupContext));
    for (int presses = 0; presses < 20 && Observe("context") != lineups; ++presses) {
        Press(PadButton::South);
        RunSeconds(0.5f);
        Press(PadButton::South, kSecondPadSlot);
        RunSeconds(0.5f);
    }
    probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
    const std::vector<Device> devices = {GameSetup::Current().GetUser(TeamSide::Home)->Device(),
                                         GameSetup::Current().GetUser(TeamSide::Away)->Device()};
    EXPECT_TRUE(std::ranges::find(devices, kKeyboard) != devices.end()) << "the first controller has no club";
    EXPECT_TRUE(std::ranges::find(devices, kSecondPad) != devices.end()) << "the second controller has no club";
    for (int presses = 0; presses < 20 && Observe("context") == lineups; ++presses) {
        Press(PadButton::Start);
        RunSeconds(0.5f);
        Press(PadButton::Start, kSecondPadSlot);
        RunSeconds(0.5f);
    }
    WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kLongestMatchFrames);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    FollowTheMatch(*BallGameModel::Instance());

    PlayToTheBoxScoreAndGoBackToTheMainMenu();
}

/// The mouse and a controller: the first person clicks his way from the start screen to the match, in which he
/// pitches, swings and throws with the buttons on the screen, while the second joins with Start on his controller;
/// the two play a match of one inning to its box score and go back to the main menu.
TEST_F(TwoPeople, TheMouseAndAControllerPlayAMatchToItsBoxScoreAndGoBackToTheMainMenu) {
    StartAMatchByMouse();
    FollowTheMatch(*BallGameModel::Instance());

    PlayToTheBoxScoreAndGoBackToTheMainMenu();
}

// The match's buttons on the screen are the mouse person's: the other person's controller, pressed while he pitches or
// bats, leaves them on show, and the mouse person clicks on without moving the mouse first.
TEST_F(TwoPeople, TheMousePersonsButtonsStayWhileTheOtherPersonPressesHisController) {
    StartAMatchByMouse();
    const auto shownPanel = []() -> const char* {
        for (const char* node : {"PanelPitching/Buttons/Pitch", "PanelBatting/Swing", "PanelThrowing/First"}) {
            if (engine::FindNode(node) != nullptr) {
                return node;
            }
        }
        return nullptr;
    };
    const char* folder = std::getenv("ZARVO_SHOTS");
    if (folder != nullptr) {
        engine::Global<engine::Screen>().ReportSize(1280, 720);
        OpenRenderer();
    }
    // The match's first picture, past its loading screen.
    RunSeconds(3.0f);
    MoveMouse({0.5f, 0.45f});
    RunUntil([&] { return shownPanel() != nullptr; }, "the mouse person's buttons");
    const std::string shown = shownPanel();
    // Presses that neither pitch nor swing, as a person makes while he waits.
    for (const PadButton button : {PadButton::Up, PadButton::Down, PadButton::Left}) {
        SCOPED_TRACE(std::string(engine::EnumName(button)));
        Press(button, kSecondPadSlot);
        RunFrames(2);
        const char* still = shownPanel();
        EXPECT_EQ(still != nullptr ? std::string(still) : std::string("nothing"), shown)
            << "the other person's controller hid the mouse person's buttons";
    }
    if (folder != nullptr) {
        SaveScreenshot(engine::Path(folder) / "two_people_mouse_buttons_after_the_other_controller_1280x720.png");
    }
}

// The two people's names stand at the right end of the prompt bar. When the mouse shows the prompts as buttons, a
// button's face reaches further than its caption: the names step aside rather than lie over it, at either size.
TEST_F(TwoPeople, TheirNamesLieOverNoButtonOfTheLineupsWhenTheMouseIsUsed) {
    ReachTheLineups();
    // Both names, as an online match shows them: the panel at its widest.
    GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    GameSetup::Current().OpponentGamerTag = "Player 2";
    panel.SetOpponentGamerTag();
    MoveMouse({0.5f, 0.5f});
    RunSeconds(1.0f);
    const engine::Widget& pill = *panel.GetNode().FindDescendant("Pill")->GetComponent<engine::Widget>();
    const auto coveredButtons = [&] {
        std::vector<std::string> covered;
        for (const NavbarManager* bar : engine::FindComponents<NavbarManager>()) {
            for (const engine::Sprite* face : bar->GetNode().GetComponentsInChildren<engine::Sprite>()) {
                if (face->GetColor().a > 0.0f && face->WorldRect().Overlaps(pill.WorldRect())) {
                    covered.push_back(face->GetNode().Parent()->Name());
                }
            }
        }
        return covered;
    };
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        engine::Global<engine::Screen>().ReportSize(width, height);
        RunSeconds(1.0f);
        if (const char* folder = std::getenv("ZARVO_SHOTS")) {
            OpenRenderer();
            RunFrames(2);
            SaveScreenshot(engine::Path(folder) / fmt::format("two_people_lineups_mouse_{}x{}.png", width, height));
        }
        const bool isShown = panel.GetComponent<engine::Widget>()->Alpha() * pill.Alpha() > 0.0f;
        EXPECT_FALSE(isShown && !coveredButtons().empty())
            << "the names lie over " << fmt::format("{}", fmt::join(coveredButtons(), ", "));
    }
}

}  // namespace
}  // namespace game
