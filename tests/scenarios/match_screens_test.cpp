/*
 * Drives whole matches by key presses and checks the screens around them: the pause menu and what
 * it opens, substitutions, the tutorial panel, the scoreboards, the final score and the box score.
 * The fixture starts a short exhibition, plays on by tapping one key and reads the screens' labels
 * back. Many tests then wait for a moment between pitches, because the pause and the substitution
 * lists open there. Whether the match stood still is judged by comparing balls, strikes and outs
 * before and after. Some cases that need a second player or the system are produced by raising the
 * event or calling the handler that would carry them.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/vozazezi.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/camera/camera_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/input/global_speech_helper.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/autosave_game_type.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/hud/hud_player_views.h"
#include "game/ui/screens/hud/opponent_model.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_context.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_view.h"
#include "game/ui/screens/post_game/box_score.h"
#include "game/ui/screens/post_game/post_game_stats_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/crowd_beds.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// Each test boots a game of its own through these helpers. Those that assert return nothing, as
// the test library requires, and a failed assertion inside one ends that helper rather than the
// whole test.
class MatchScreens : public ScenarioTest {
protected:
    // Walks the three exhibition screens with Enter and starts the match with P. The number of
    // innings is set after the last screen is reached and before P, so that it is in place when
    // the match is made.
    void StartExhibition(int innings) {
        probe::BootToMainMenu(*this);
        for (const auto screen :
             {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
              eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(engine::Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        GameSetup::Current().SetNbInnings(innings);
        Press(engine::Key::P);
        WaitFor("context", "17");
    }

    // Leaves two seconds for the screen change that the key sets off, so that the checks after it
    // look at the settled state.
    void PressAndSettle(engine::Key key) {
        Press(key);
        RunSeconds(2.0f);
    }

    // Tells only that the factory holds the screen, not that it can be seen. The tests of the HUD
    // therefore look at its nodes as well.
    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }

    /// Presses Space about once in each second and a half, which pitches, swings and goes on, until the box score
    /// shows or the presses run out; `afterEachPress` looks on after every one.
    void PlayToTheBoxScore(int mostPresses = 2000, const std::function<void()>& afterEachPress = {}) {
        // Running out of presses is no failure here, so callers assert that the box score is
        // shown. The screen is looked for before each press, so no press follows once it is up.
        for (int presses = 0; presses < mostPresses && !IsShown(UIScreenID::ePostGameStats); ++presses) {
            Press(engine::Key::Space);
            RunSeconds(1.3f);
            if (afterEachPress) {
                afterEachPress();
            }
        }
    }

    // There may be no record at all, or a record without a game in it; both count as having no
    // autosave.
    static bool HasAutosave() {
        const std::shared_ptr<AutosaveGameType> record = UISession::MainUser()->GameProgress()->ActiveAutosaveGame();
        return record && record->HasGameInProgress();
    }

    // Callers pick figures out of the result by position, so the order of the labels within a row
    // is part of what they rely on.
    static std::vector<std::string> Texts(const engine::Node& row) {
        std::vector<std::string> texts;
        for (const engine::Label* label : row.GetComponentsInChildren<engine::Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    }

    /// The runs and hits of each club's batting table are those of the line score above them.
    static void ExpectTheTotalsOfTheLineScore() {
        // Nine innings fill columns 0 to 8 of the line score, which puts runs at 9 and hits at 10.
        constexpr std::size_t kRuns = 9;
        constexpr std::size_t kHits = 10;
        const engine::Node& lineScore = engine::FindComponent<PostGameScoreboardPanel>()->GetNode();
        // Pairs of runs and hits are compared without regard to order, because the tables do not
        // say here which club they belong to. A multiset keeps both entries when the clubs have
        // the same figures: 3 runs on 5 hits each must appear twice.
        std::multiset<std::pair<std::string, std::string>> fromLineScore;
        for (const char* side : {"HomeValues", "AwayValues"}) {
            const std::vector<std::string> values = Texts(*lineScore.FindDescendant(side));
            ASSERT_GT(values.size(), kHits);
            fromLineScore.emplace(values[kRuns], values[kHits]);
        }
        std::multiset<std::pair<std::string, std::string>> fromTables;
        for (const PostGameBattingStatsList* table : engine::FindComponents<PostGameBattingStatsList>()) {
            // The totals read: the title, at bats, runs, hits and the rest.
            const std::vector<std::string> totals = Texts(*table->GetNode().FindDescendant("TotalsRow"));
            ASSERT_GT(totals.size(), 3U);
            fromTables.emplace(totals[2], totals[3]);
        }
        EXPECT_EQ(fromTables, fromLineScore);
    }

    /// A short match reads as long as it went: each inning played (one, or more when a tie went on) has a figure or a
    /// dash, the innings it never reached a dash.
    static void ExpectALineScoreOf(int inningsPlayed) {
        // For two innings played, columns 0 and 1 must hold something and columns 2 to 8 must each
        // hold a dash. A match that fills all nine columns is refused, since no column would be
        // left to show the dash.
        constexpr std::size_t kInningColumns = 9;
        const std::size_t played = static_cast<std::size_t>(inningsPlayed);
        ASSERT_LT(played, kInningColumns);
        const engine::Node& lineScore = engine::FindComponent<PostGameScoreboardPanel>()->GetNode();
        for (const char* side : {"HomeValues", "AwayValues"}) {
            const std::vector<std::string> values = Texts(*lineScore.FindDescendant(side));
            ASSERT_GT(values.size(), kInningColumns);
            for (std::size_t column = 0; column < played; ++column) {
                // Asks only that the column is not blank: a home club already ahead does not bat
                // in the last inning, and a dash is right for it.
                EXPECT_NE(values[column], "") << side << " inning " << column + 1;
            }
            for (std::size_t column = played; column < kInningColumns; ++column) {
                EXPECT_EQ(values[column], "-") << side << " inning " << column + 1;
            }
        }
    }

    /// Under the tables: the park, the time played, no date outside a season, and the league's line.
    static void ExpectTheBoxScoreNotes() {
        const engine::Node& sheet = engine::FindComponent<BoxScoreSheet>()->GetNode();
        const auto text = [&sheet](std::string_view name) {
            // A label that is not there reads as "(none)" and not as empty, so the check that the
            // date is blank fails if the Date node itself is gone.
            const engine::Node* node = sheet.FindDescendant(name);
            return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("(none)");
        };
        EXPECT_EQ(text("Footer"), UILocalization::kStatsFooter());
        EXPECT_NE(text("Venue"), "");
        EXPECT_EQ(text("Date"), "") << "an exhibition has no place in a calendar";
    }

    /// Steps the keyboard's selection down, then up, until it is on the named button.
    void Reach(std::string_view name) {
        constexpr int kMostSteps = 8;
        const auto isThere = [name] {
            const engine::Node* selected = UIKitExtensions::GetSelectedObject(0);
            return selected != nullptr && selected->Name() == name;
        };
        for (const engine::Key key : {engine::Key::Down, engine::Key::Up}) {
            for (int steps = 0; steps < kMostSteps && !isThere(); ++steps) {
                Press(key);
                // Gives the selection time to move before it is read again; otherwise the loop
                // could press once too often and step past the button.
                RunFrames(2);
            }
        }
        ASSERT_TRUE(isThere()) << "the selection never reached " << name;
    }

    // Serves as a mark of where the match stands. Tests keep one from the moment of the pause,
    // expect it unchanged while the menu is up, and wait for it to differ once play goes on.
    static std::tuple<int, int, int> Count() {
        const BallGameModel& match = *BallGameModel::Instance();
        return {match.CurrentAtBat()->Balls(), match.CurrentAtBat()->Strikes(), match.Outs()};
    }
};

// Time is let run twice over: behind the substitution list, where the count must not move, and
// after the menu is closed, where it must.
TEST_F(MatchScreens, TheMatchStandsStillBehindThePauseMenuAndGoesOnAfterIt) {
    StartExhibition(1);
    RunSeconds(26.0f);
    // Escape opens the menu at such a moment, while during a pitch it would do nothing, so the
    // wait has to come before the press.
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    const auto paused = Count();

    // One step down from the selection that the menu opens with is the substitution entry, as the
    // check of the screen below confirms.
    Press(engine::Key::Down);
    PressAndSettle(engine::Key::Enter);
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    RunSeconds(20.0f);
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    EXPECT_EQ(Count(), paused);

    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    RunUntil([&] { return Count() != paused; }, "the next pitch", 20 * probe::kFramesPerSecond);
}

// A screen over the pause menu that lets go of the match does not resume it: the match waits, however long, until
// the pause menu itself has gone.
TEST_F(MatchScreens, AReleaseAskedForWhileThePauseMenuShowsWaitsUntilTheMenuHasGone) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    SimulationManager& frames = *SimulationManager::Instance();
    // Asks for the release directly while the menu is still up. The three seconds after it would
    // show a match that obeyed at once.
    frames.SetPauseMenu(false);
    RunSeconds(3.0f);
    EXPECT_TRUE(frames.IsPausedFromUser()) << "the match resumed behind its pause menu";

    PressAndSettle(engine::Key::Escape);
    ASSERT_FALSE(IsShown(UIScreenID::ePauseMenu));
    RunSeconds(1.0f);
    // No second release is asked for: closing the menu is enough for the match to go on.
    EXPECT_FALSE(frames.IsPausedFromUser());
}

// The pause menu's selection follows directions only while the menu is open: a fresh showing is opening until both
// sides of an online match have it, which offline takes no time, so here the opening is announced again.
TEST_F(MatchScreens, ThePauseMenusSelectionFollowsDirectionsOnlyWhileTheMenuIsOpen) {
    using enum PauseMenuView::PauseMenuState;
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_EQ(PauseMenuView::State(), OPEN);
    // Reads "(none)" when nothing is selected, so a selection that was lost also counts as one
    // that moved.
    const auto selected = [] {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(0);
        return node != nullptr ? node->Name() : std::string("(none)");
    };
    const std::string first = selected();

    PauseMenuView::OnPauseMenuStateChange().Raise(OPENING);
    // Down and S are two keys for the same direction, and neither may get through while the menu
    // is opening.
    for (const engine::Key key : {engine::Key::Down, engine::Key::S}) {
        Press(key);
        RunFrames(2);
        EXPECT_EQ(selected(), first) << engine::EnumName(key) << " moved the selection of a menu still opening";
    }
    PauseMenuView::OnPauseMenuStateChange().Raise(OPEN);
    Press(engine::Key::Down);
    RunFrames(2);
    // The same key that was ignored a moment ago now moves the selection, so it was the menu's
    // state that held it back and not the key.
    EXPECT_NE(selected(), first) << "the open menu did not follow the direction";
    // A press still clicks the selection: the substitution list opens.
    PressAndSettle(engine::Key::Enter);
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
}

// Only the menu's five buttons are choices: a press that reaches the menu for any other part of the panel neither
// resumes the match nor locks the menu, whose resume button still works.
TEST_F(MatchScreens, APressOnThePauseMenuOutsideItsButtonsChoosesNothing) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    // Takes the view's component so that a press can be handed to it for any element, including
    // one that the keyboard's selection does not stop on.
    auto* menu = UIScreenFactory::PauseMenuViewInstance()->UIObject()->GetComponent<PauseMenuUIView>();
    ASSERT_NE(menu, nullptr);
    menu->OnPressedButton(eElementID::PauseMenu);
    RunSeconds(1.0f);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu)) << "the match resumed";
    // A menu that had locked itself on the stray press would ignore this one, and the wait for the
    // match would run out.
    menu->OnPressedButton(eElementID::PauseMenuButtonResume);
    RunUntil([] { return !IsShown(UIScreenID::ePauseMenu); }, "the resumed match", 5 * probe::kFramesPerSecond);
}

TEST_F(MatchScreens, ASpokenPauseOrMenuOpensThePauseMenuBetweenPitchesButNotInADemonstration) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    // The mode is changed on the running match and put back afterwards, so the refusal and the
    // opening are seen in the same match.
    GameSetup::Current().SetGameMode(eGameMode::Demo);
    GlobalSpeechHelper::OnGlobalSpeechEvent(GlobalSpeechHelper::GlobalSpeechEventKind::Pause);
    RunSeconds(2.0f);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));

    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    // The match played on through the refused call, so a moment between pitches has to be found
    // again before the second word is spoken.
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    GlobalSpeechHelper::OnGlobalSpeechEvent(GlobalSpeechHelper::GlobalSpeechEventKind::Menu);
    RunSeconds(2.0f);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu));
}

// A window minimised during a match pauses it, as a game sent to the background does: the pause menu is there when
// the window comes back, and the match has not gone on behind it.
TEST_F(MatchScreens, AWindowMinimisedBetweenPitchesComesBackToThePauseMenu) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    // Kept from before the window goes, to be compared after ten seconds of suspension and again
    // once the match is resumed.
    const auto pitches = Count();
    engine::Screen& screen = engine::Global<engine::Screen>();
    screen.ReportSuspended(true);
    RunSeconds(10.0f);
    // The menu is looked for only after the window is back, without any key pressed: the
    // suspension alone must have opened it.
    screen.ReportSuspended(false);
    RunSeconds(1.0f);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu)) << "the match came back without its pause menu";
    EXPECT_EQ(Count(), pitches) << "the match went on while the window was minimised";
    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    RunUntil([&] { return Count() != pitches; }, "the next pitch", 20 * probe::kFramesPerSecond);
}

// A pause opens between pitches, and during a play once the ball has been hit and the camera has left the batter;
// while a pitch is on its way, Escape does nothing.
TEST_F(MatchScreens, EscapeDuringAPlayPausesOnlyOnceAHitBallHasTakenTheCameraFromTheBatter) {
    StartExhibition(1);
    RunSeconds(26.0f);
    // Asked for afresh at each use, since there may be no ball yet; every caller checks for null
    // before it reads the ball's state.
    const auto ball = [] { return BallGameModel::Instance()->Vozazezi().Get(); };
    const auto isHitAway = [&ball] {
        return ball() != nullptr && ball()->IsHit() && Presentation::CurrentShot() != CameraMode::Bat;
    };
    // Counts the presses that truly fell during a pitch. If it stayed at zero, the test would have
    // passed without having tried the refusal.
    int refusedInFlight = 0;
    for (int presses = 0; presses < 200 && !isHitAway(); ++presses) {
        Press(engine::Key::Space);
        // Limits the attempt to one Escape for each tap of Space, made in the first frame in which
        // a pitched ball is seen.
        bool triedThisPitch = false;
        for (int frame = 0; frame < 80 && !isHitAway(); ++frame) {
            RunFrames(1);
            if (!triedThisPitch && ball() != nullptr && ball()->IsPitched()) {
                triedThisPitch = true;
                Press(engine::Key::Escape);
                // The press takes time of its own and the pitch may have ended in it. The menu is
                // only wrong if the ball is still on its way, so that is asked again before the
                // check.
                if (ball() != nullptr && ball()->IsPitched()) {
                    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << "a pitch on its way was paused";
                    ++refusedInFlight;
                }
                RunUntil([] { return !IsShown(UIScreenID::ePauseMenu); }, "no pause menu");
            }
        }
    }
    // The loop also ends when its presses run out, so the hit has to be confirmed before the pause
    // of a hit ball is tried.
    ASSERT_TRUE(isHitAway()) << "no ball was hit away from the batter";
    EXPECT_GT(refusedInFlight, 0);
    Press(engine::Key::Escape);
    RunFrames(4);
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu)) << "a hit ball in play was not paused";
    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
}

// A pause the system forces while a pitch is on its way cannot open then: it is held, and opens as the next play
// starts.
TEST_F(MatchScreens, APauseForcedWhileAPitchIsOnItsWayOpensAsTheNextPlayStarts) {
    StartExhibition(1);
    RunSeconds(26.0f);
    // A hit ball has been pitched too, so both are asked: the forced pause must fall before the
    // bat meets the ball.
    const auto isPitchOnItsWay = [] {
        const auto* ball = BallGameModel::Instance()->Vozazezi().Get();
        return ball != nullptr && ball->IsPitched() && !ball->IsHit();
    };
    RunUntil(isPitchOnItsWay, "a pitch on its way", 30 * probe::kFramesPerSecond);
    PauseComponent::OnConstrainedPause();
    RunFrames(4);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << "a pitch on its way was paused";
    // The flag is how the refused pause is remembered; without it nothing would open the menu
    // later.
    EXPECT_TRUE(PauseComponent::WasConstrainedWhenUnpauseable()) << "the forced pause was dropped";

    // Nothing is pressed or called again here, so the menu can come only from the pause that was
    // held.
    RunUntil([] { return IsShown(UIScreenID::ePauseMenu); }, "the held pause", 30 * probe::kFramesPerSecond);
    // The flag is spent when the menu opens, so the same forced pause is not still waiting after
    // it.
    EXPECT_FALSE(PauseComponent::WasConstrainedWhenUnpauseable());
    EXPECT_TRUE(BallGameModel::Instance()->IsValidSubstitutionTiming()) << "the held pause opened during a play";
    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
}

// The computer's pitching change is shown once in a play however often the computer asks, and again in the next.
TEST_F(MatchScreens, TheComputersPitchingChangeIsShownOnceInAPlay) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    BallGameModel& match = *BallGameModel::Instance();
    // Looks the man up at each request, because an earlier change may have taken the one who stood
    // first among the available pitchers.
    const auto reliever = [&match] {
        return PlayerDataManager::Instance()->GetPlayerData(
            match.GetDefenseLineup()->GetAvailablePitchers().front().PlayerId);
    };
    bool wasReset = false;
    const engine::Trackable listener;
    // The listener is declared after the flag it writes and is destroyed first, so the handler
    // cannot reach a flag that has gone.
    match.OnPlayReset.Add(&listener, [&wasReset](bool, bool) { wasReset = true; });

    match.DispatchOnAiPitcherSelect(reliever());
    RunFrames(2);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the computer's change was not shown";
    // The computer's change closes by itself: no key is pressed between its opening and its end.
    RunUntil([] { return !IsShown(UIScreenID::ePlayerSubstitution); }, "the computer's change done",
             30 * probe::kFramesPerSecond);
    // The second request proves something only within the same play. Had a reset slipped in,
    // showing the change again would be right.
    ASSERT_FALSE(wasReset);
    match.DispatchOnAiPitcherSelect(reliever());
    RunFrames(4);
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution)) << "the change was shown twice in one play";

    // The reset starts the next play, and the wait after it finds the moment at which a change can
    // be shown again.
    RunUntil([&wasReset] { return wasReset; }, "the next play", 60 * probe::kFramesPerSecond);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    match.DispatchOnAiPitcherSelect(reliever());
    RunFrames(2);
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the next play's change was not shown";
}

// The fielding side may not change a pitcher who has not yet faced a batter; the batting side may send in a pinch
// hitter at once.
TEST_F(MatchScreens, APitcherWhoHasFacedNoBatterCannotBeChangedButTheBatterCan) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    BallGameModel& match = *BallGameModel::Instance();
    // The refusal below depends on this, so the test stops if the pitcher has already faced
    // somebody.
    ASSERT_FALSE(match.CurrentPitcherHasFacedOneBatter());

    PauseComponent::OnLocalSubstitutionAttempt(GameSetup::Current().GetDefenseDevice());
    RunFrames(4);
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution)) << "a pitcher who had faced nobody was offered a change";
    // The refused attempt must not leave the button blocked, or the batting side's request that
    // follows would fail for the wrong reason.
    EXPECT_TRUE(match.IsSubstitutionButtonPressAllowed());

    // Same call, same moment, other device: the side that asks is all that differs from the
    // refused attempt.
    PauseComponent::OnLocalSubstitutionAttempt(GameSetup::Current().GetOffenseDevice());
    RunFrames(4);
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the batting side was refused a pinch hitter";
}

// The side that waits while the other has paused may claim the win once the pauser's time is up: a press of its own
// does it, a press from anywhere else does not.
TEST_F(MatchScreens, OnlyAPersonAtThisMachineClaimsTheWinFromAPauserWhoseTimeIsUp) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    // The function gives back a reference to shared state. Setting it to false makes this machine
    // the side that waits, and it is set back to true after the claim.
    PauseMenuView::IsPauser() = false;
    // Puts up the offer to claim the win, which in a real match would follow the end of the other
    // side's time.
    UIScreenFactory::PauseMenuViewInstance()->SetForfeitPromptEnable(true);
    PauseMenuUIController* menu = engine::FindComponent<PauseMenuUIController>();
    ASSERT_NE(menu, nullptr);
    const BallGameModel& match = *BallGameModel::Instance();

    // The press from the network must be reported as not handled, and a second later the match
    // must still have no forfeit and its menu.
    EXPECT_FALSE(
        menu->HandleSelectInput(nullptr, framework::Device::NetworkDevice, UIInputType::SELECT, UIInputState::DOWN));
    RunSeconds(1.0f);
    EXPECT_EQ(match.ForfeitType(), eForfeitType::NotForfeit) << "a press from the peer claimed the win";
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu));

    // The same input from a local pad is accepted, so the device alone decides who may claim.
    EXPECT_TRUE(
        menu->HandleSelectInput(nullptr, framework::Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN));
    PauseMenuView::IsPauser() = true;
    RunSeconds(1.0f);
    // The kind of forfeit is checked too: it must say that the pause ran over its time, not merely
    // that the match was given up.
    EXPECT_EQ(match.ForfeitType(), eForfeitType::ExceedPauseTimerLimit);
}

// The pauser is told that his time is up by the side that waits. The warning stays while he visits the settings, and
// his menu still resumes the match, which puts the timer and the warning away.
TEST_F(MatchScreens, APauserWhoseTimeIsUpIsWarnedThroughTheSettingsAndMayStillResume) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    const IndependantMenuView& overlay = *App::V().IndependentMV();
    // A hidden label may still hold its old text, so the warning reads as empty unless its node is
    // active.
    const auto warning = [&overlay] {
        return overlay.ForfeitMessage()->GetNode().IsActive() ? overlay.ForfeitMessage()->Text() : std::string();
    };
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.Raise(31);
    // The figure stands between colour tags: white at 31 and red once it reaches 0. The blank
    // after the closing tag is part of the text.
    EXPECT_EQ(overlay.RankedTimerLabel()->Text(), "[ffffff]31[-] ");
    // The last figure and the end of the time are separate events, so both are raised, in the
    // order in which a countdown would bring them.
    MultiplayerManager::Get().onRankedOpponentTimerUpdate.Raise(0);
    MultiplayerManager::Get().onRankedOpponentTimerOver.Raise();
    EXPECT_EQ(overlay.RankedTimerLabel()->Text(), "[ff0000]0[-] ");
    EXPECT_EQ(warning(), UILocalization::kRanked_ForfeitRisk());

    Reach("Settings");
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::eSettings));
    EXPECT_EQ(warning(), UILocalization::kRanked_ForfeitRisk()) << "the settings put the warning away";
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    // The timer has to outlast the settings as well as the warning does.
    EXPECT_EQ(overlay.RankedTimerLabel()->Text(), "[ff0000]0[-] ");

    Reach("Resume");
    PressAndSettle(engine::Key::Enter);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    // Resuming late is still resuming: time that has run out gives nobody the win until the
    // waiting side claims it.
    EXPECT_EQ(BallGameModel::Instance()->ForfeitType(), eForfeitType::NotForfeit);
    EXPECT_EQ(warning(), "");
    // Unlike the warning, which may simply be hidden, the timer's own text has to be emptied.
    EXPECT_EQ(overlay.RankedTimerLabel()->Text(), "");
}

// Online, the other side's resume can come while this side's pause menu is still on its way in (after the pause, or
// after a screen of the pause flow). The call reaches this side as the event below; the menu closes once it has
// entered.
TEST_F(MatchScreens, AResumeFromTheOtherSideThatComesBeforeThePauseMenuHasEnteredClosesItOnceItHas) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Press(engine::Key::Down);
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // Back from the list: the call comes in the first frame in which the list is gone and the menu has not entered.
    Press(engine::Key::Escape);
    // Stops in the first frame in which either thing is true: the list has gone, or the menu
    // listens to the other side. The assertion after it makes sure that it was the first alone,
    // which is the gap under test.
    RunUntil([] { return !IsShown(UIScreenID::ePlayerSubstitution) || PauseMenuComponent::IsListeningToPeer(); },
             "the way back to the pause menu", 5 * probe::kFramesPerSecond);
    ASSERT_FALSE(PauseMenuComponent::IsListeningToPeer()) << "the menu entered in the frame in which the list went";
    bool wasShown = false;
    const engine::Trackable listener;
    PauseMenuView::OnPauseMenuStateChange().Add(&listener, [&wasShown](PauseMenuView::PauseMenuState state) {
        // Later states of the menu call this too, so the flag is only ever added to and one sight
        // of the opening is kept.
        wasShown |= state == PauseMenuView::PauseMenuState::OPENING;
    });
    MultiplayerManager::Get().onOpponentClosePauseMenu.Raise();
    // An empty context means that the pause flow has ended, which says more than the menu's screen
    // being gone: a change to another pause screen would not satisfy it.
    RunUntil([] { return PauseFlow::Manager().CurrentContext() == nullptr; }, "the pause menu to close",
             5 * probe::kFramesPerSecond);
    EXPECT_TRUE(wasShown) << "the list led straight back to the match";
    // Taken off as soon as it has served, so later openings of the menu are not recorded.
    PauseMenuView::OnPauseMenuStateChange().RemoveAll(&listener);
    // The moment between pitches has to pass, which it does only if the match is truly running
    // again.
    RunUntil([] { return !BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "the next pitch",
             20 * probe::kFramesPerSecond);
}

// Opens the injury list for the side the local user is on and compares each man's hand label with
// his throwing hand. Men who bat and throw with the same hand are passed over, as their label
// would read the same if it showed the batting hand.
TEST_F(MatchScreens, AManWhoComesInForAnInjuredFielderOrRunnerIsShownByTheHandHeThrowsWith) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    BallGameModel& match = *BallGameModel::Instance();
    // The side of the user who plays: a fielder gets hurt when he fields, a runner when he bats.
    const bool isFielding = framework::DeviceExt::IsLocalUser(GameSetup::Current().GetDefenseDevice());
    const TeamSide side = isFielding ? match.GetDefenseSide() : match.GetOffenseSide();
    // The two kinds of list are chosen to match the side: a fielder's replacement when the user
    // fields, a runner's when he bats.
    const auto kind =
        isFielding ? ePauseFlowContext::eSubFielderSelectContext : ePauseFlowContext::eSubRunnerSelectContext;
    const std::shared_ptr<PlayerData> injured = match.GetLineup(side)->GetCurrentBattersInBattingOrder().front();
    PauseComponent::Instance()->OpenInjuryQuickSubMenu(engine::ToInt(kind), injured, 0, eBaseType::ke_None);
    RunSeconds(2.0f);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));

    const auto handText = [](eHandedness hand) {
        return hand == eHandedness::Left ? UILocalization::kPlayerLeftHand() : UILocalization::kPlayerRightHand();
    };
    int rowsThatTell = 0;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        // Rows without a player are skipped before his hands are read, and rows that could not
        // tell the two hands apart are skipped with them.
        if (!row->Data.Data || row->Data.Data->BatSide() == row->Data.Data->ThrowSide()) {
            continue;
        }
        ++rowsThatTell;
        const engine::Label* hand = row->GetNode().FindDescendant("PlayerHand")->GetComponent<engine::Label>();
        EXPECT_EQ(hand->Text(), handText(row->Data.Data->ThrowSide())) << row->Data.Data->LastName();
    }
    // Without at least one such man the loop would have checked nothing and the test would pass
    // all the same.
    EXPECT_GT(rowsThatTell, 0) << "no man on the bench bats and throws with different hands";
}

TEST_F(MatchScreens, OverTheBoardThePitchingChangeKeepsTheTutorialPanelBesideItAndTheBatterListDoesNot) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    ASSERT_TRUE(OnboardingPanel::IsValid());
    const auto panelShown = [] { return OnboardingPanel::Instance()->GetNode().IsActive(); };
    // Both lists are opened in one match, the pitcher's first, so the second turn also shows that
    // the panel came back from the first.
    for (const bool isPitcher : {true, false}) {
        // The camera is moved to the scoreboard by hand, with no time for the move, so that the
        // list opens over the board at once. It is done again on each turn because play goes on in
        // between.
        CameraManager::Instance()->ChangeMode(CameraMode::Scoreboard, 0.0f, false);
        RunFrames(2);
        ASSERT_EQ(CameraManager::Instance()->CurrentMode(), CameraMode::Scoreboard);
        PauseComponent::OpenSubstitutionMenu(MainUserDevice(), isPitcher, true);
        RunSeconds(2.0f);
        ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
        EXPECT_EQ(panelShown(), isPitcher) << (isPitcher ? "pitcher" : "batter");

        PressAndSettle(engine::Key::Escape);
        RunSeconds(1.0f);
        ASSERT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
        EXPECT_TRUE(panelShown()) << "the match took the panel back after the list of the " << isPitcher;
    }
}

TEST_F(MatchScreens, SettingsAndASubstitutionVisitedFromThePauseMenuLeaveThePlayWhereItStoodAndTheHudComesBack) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    // Reads the place of the ball's node, which would change if the play went on behind the menus
    // even where the count did not.
    const auto ball = [] { return BallGameModel::Instance()->Vozazezi()->GetNode().Position(); };
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    const auto paused = Count();
    const engine::Vec3 ballWhenPaused = ball();

    // Goes from the pause menu to one screen and back, with ten seconds spent there for the match
    // to slip in if it were running.
    const auto visit = [this](std::string_view button, UIScreenID screen) {
        Reach(button);
        PressAndSettle(engine::Key::Enter);
        EXPECT_TRUE(IsShown(screen));
        RunSeconds(10.0f);
        PressAndSettle(engine::Key::Escape);
        ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    };
    visit("Settings", UIScreenID::eSettings);
    visit("Substitution", UIScreenID::ePlayerSubstitution);
    EXPECT_EQ(Count(), paused);
    // Compared exactly and not within a tolerance: a ball that is held still has no reason to move
    // at all.
    EXPECT_EQ(ball(), ballWhenPaused);

    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    ASSERT_TRUE(IsShown(UIScreenID::eHUD));
    // The screen being held by the factory does not mean that it can be seen, so its node is
    // checked as well.
    EXPECT_TRUE(UIScreenFactory::Get(UIScreenID::eHUD)->UIObject()->IsActiveInHierarchy());
    RunUntil([&] { return Count() != paused; }, "the next pitch", 20 * probe::kFramesPerSecond);
}

TEST_F(MatchScreens, APinchHitterSentInFromThePauseMenuLeavesTheHudHiddenUntilThePlayGoesOn) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    // Looks at the part of the HUD used in ordinary play and at all its parents, since the HUD
    // screen itself exists throughout and would prove nothing.
    const auto hudShown = [] {
        const engine::Node* hud = UIScreenFactory::Get(UIScreenID::eHUD)->UIObject()->FindDescendant("HudStandardMode");
        return hud != nullptr && hud->IsActiveInHierarchy();
    };
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    EXPECT_FALSE(hudShown());

    Reach("Substitution");
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // Enter takes the man who is selected as the list opens, and the choice leads back to the
    // pause menu rather than to the match.
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    EXPECT_FALSE(hudShown()) << "the HUD came up over the pause menu";

    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    // The HUD was only put off: leaving the menu must bring it back after a substitution too.
    EXPECT_TRUE(hudShown());
}

TEST_F(MatchScreens, TheRowsOfAQuickSubstitutionAreShadedEveryOtherFromTheFirst) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    Reach("Substitution");
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));

    // Keyed by the number in the row's name, so the check does not depend on the order in which
    // the rows are found.
    std::map<int, bool> shadedAt;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        const std::string_view name = row->GetNode().Name();
        // Hidden rows and rows of other lists are left out; for the rest, what follows the prefix
        // is the position, so "QuickSub_12" is kept under 12.
        if (row->GetNode().IsActiveInHierarchy() && name.starts_with("QuickSub_")) {
            shadedAt[std::stoi(std::string(name.substr(std::string_view("QuickSub_").size())))] =
                row->GetNode().FindDescendant("Shade")->IsActiveInHierarchy();
        }
    }
    // Three rows are the fewest that show the pattern repeating: shaded at 0, plain at 1, shaded
    // at 2.
    ASSERT_GE(shadedAt.size(), 3U);
    for (const auto& [position, isShaded] : shadedAt) {
        EXPECT_EQ(isShaded, position % 2 == 0) << "row " << position;
    }
}

TEST_F(MatchScreens, TheFiguresOfAQuickSubstitutionsRowsEndAtTheRowsRightEdge) {
    // The row's own padding, and a little more for the glyphs' side bearing.
    constexpr float kMostRightMargin = 32.0f;
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    PressAndSettle(engine::Key::Escape);
    Reach("Substitution");
    PressAndSettle(engine::Key::Enter);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));

    int rows = 0;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        if (!row->GetNode().IsActiveInHierarchy() || !row->Data.Data) {
            continue;
        }
        ++rows;
        // Measured in the row's own units.
        const engine::UiRect box = row->GetNode().GetComponent<engine::Widget>()->LocalRect();
        // Begins at the row's left edge, so a row in which neither section is shown leaves the
        // whole width as margin and fails.
        float figuresEnd = box.min.x;
        // A row may show either section, so the right edge is taken from whichever of them is
        // active, and from the farther one if both are.
        for (const char* section : {"PitcherSection", "BatterSection"}) {
            const engine::Node* node = row->GetNode().FindDescendant(section);
            if (node != nullptr && node->IsActiveInHierarchy()) {
                const engine::Widget& figures = *node->GetComponent<engine::Widget>();
                figuresEnd =
                    std::max(figuresEnd, engine::ConvertRect(figures.LocalRect(), *node, &row->GetNode()).max.x);
            }
        }
        // With a limit of 32, a row ending at 400 passes if its figures end at 375, which leaves
        // 25, and fails if they end at 360, which leaves 40.
        EXPECT_LE(box.max.x - figuresEnd, kMostRightMargin) << row->Data.Data->LastName();
    }
    EXPECT_GT(rows, 0);
}

TEST_F(MatchScreens, TheBladesOpenOnTheFieldAndNotOnTheMenusBackdrop) {
    // A missing backdrop or skin counts as not shown, so the check works in the menus and in the
    // match, where the node may not exist.
    const auto backdropShown = [] {
        const engine::Node* backdrop = engine::FindWithTag(UITags::kMenuBackground);
        const engine::Node* skin = backdrop != nullptr ? backdrop->FindDescendant("Skin") : nullptr;
        return skin != nullptr && skin->IsActiveInHierarchy();
    };
    probe::BootToMainMenu(*this);
    for (const auto screen :
         {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
          eGameFlowContext::eExhibitionModifyLineupContext}) {
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, screen);
        RunSeconds(1.0f);
        EXPECT_TRUE(backdropShown()) << "screen " << engine::ToInt(screen) << " stands before no backdrop";
    }
    Press(engine::Key::P);
    int openingFrames = 0;
    RunUntil(
        [&] {
            // Until the match exists and the blades are opening, the count is still 0 and the wait
            // goes on. Each opening frame is checked below and returns false. The first frame
            // after the opening comes back here with a count above 0, and the wait ends.
            if (!BallGameModel::IsValid() ||
                BladeScreenWipe::Instance()->CurrentState() != BladeScreenWipe::eWipeState::Outro) {
                return openingFrames > 0;
            }
            ++openingFrames;
            EXPECT_FALSE(backdropShown()) << "the menus' backdrop shows as the blades open, frame " << openingFrames;
            return false;
        },
        "the blades opening on the match", 120 * probe::kFramesPerSecond);
    // More than one frame must have been looked at, or the opening was not really watched.
    EXPECT_GT(openingFrames, 1);
}

TEST_F(MatchScreens, APressAsTheFinalScoreAppearsDoesNotKeepTheNextFromLeavingForTheBoxScore) {
    constexpr int kMostPresses = 2000;
    StartExhibition(1);
    // The match can be over before its closing scene has begun, so both are asked before the
    // blades are waited for.
    const auto isOver = [] {
        const BallGameModel& match = *BallGameModel::Instance();
        return match.IsGameOver() && match.State() == eBallGameState::Outro;
    };
    for (int presses = 0; presses < kMostPresses && !isOver(); ++presses) {
        Press(engine::Key::Space);
        RunSeconds(1.3f);
    }
    ASSERT_TRUE(isOver());
    // The blades are open as the last play ends, so waiting for them to open would be met at once.
    // Waiting for them to close first makes the next wait mean the final score.
    RunUntil([] { return !BladeScreenWipe::AreBladesOpen(); }, "the blades closing on the last play");
    RunUntil([] { return BladeScreenWipe::AreBladesOpen(); }, "the blades opening on the final score");
    // On the very frame that they are open.
    Press(engine::Key::Enter);
    constexpr int kMorePresses = 20;
    // Looks for the box score before each press and leaves two seconds between presses, so a
    // single press that takes effect is enough.
    for (int presses = 0; presses < kMorePresses && !IsShown(UIScreenID::ePostGameStats); ++presses) {
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
    }
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats)) << "the final score was never left";
    // Its path names the mode that was played, as the pause menu's does.
    const std::string path = probe::TitlePathOf(UIScreenFactory::PostGameStatsViewInstance());
    EXPECT_NE(path.find(engine::ToUpper(engine::Localize("ExhibitionTitle"))), std::string::npos) << path;
}

// The final score's pitchers of record come from the match's figures. Figures that name as the loser a pitcher whom the
// losing club never kept leave the decisions to the pitchers who finished for each club.
TEST_F(MatchScreens, AFinalScoreWhoseLoserTheLosingClubNeverKeptGivesTheDecisionsToThePitchersWhoFinished) {
    constexpr int kMostPresses = 2000;
    // The same pause between presses as elsewhere, turned into frames so that it can be broken off
    // in the middle.
    const int framesPerPress = engine::RoundToInt(1.3 * probe::kFramesPerSecond);
    StartExhibition(1);
    BallGameModel& match = *BallGameModel::Instance();
    for (int presses = 0; presses < kMostPresses && !match.IsGameOver(); ++presses) {
        Press(engine::Key::Space);
        // Runs one frame at a time and stops in the very frame in which the match is over. The
        // figures have to be altered before the final score reads them, and a longer step could
        // run past that.
        for (int frame = 0; frame < framesPerPress && !match.IsGameOver(); ++frame) {
            RunFrame();
        }
    }
    ASSERT_TRUE(match.IsGameOver());
    GameStatistic& game = *GlobalData::Instance()->LastGameStatistics();
    const TeamSide winner = game.GetWinningTeamSide();
    // The decisions need a club that won and a club that lost, so a match without a winner cannot
    // be used here.
    ASSERT_TRUE(TeamSideExt::IsValid(winner));
    // The winner's pitcher, whom only the winning club kept figures for.
    game.LosePitcherId = game.WinPitcherId;
    // Wipes both ids, so the ones found at the end must have been chosen by the final score and
    // cannot be left from the match.
    match.SetWinPitcherId(-1);
    match.SetLosePitcherId(-1);

    RunUntil([] { return !BladeScreenWipe::AreBladesOpen(); }, "the blades closing on the last play");
    RunUntil([] { return BladeScreenWipe::AreBladesOpen(); }, "the blades opening on the final score");
    // Each decision falls to the last pitcher in his own club's lineup, the winner's and the
    // loser's, and not to the man whom the altered figures name.
    EXPECT_EQ(match.WinPitcherId(), match.GetLineup(winner)->GetLastPitcherEntry()->PlayerId());
    EXPECT_EQ(match.LosePitcherId(),
              match.GetLineup(TeamSideExt::OtherSide(winner))->GetLastPitcherEntry()->PlayerId());
}

TEST_F(MatchScreens, TheOpponentsPauseIsKeptThroughTheMatchAndForgottenAtTheMainMenu) {
    StartExhibition(1);
    OpponentModel& opponent = App::M().Opponent();
    std::vector<bool> told;
    const engine::Trackable listener;
    // Records each change in order, so the test can tell one notice from several as well as see
    // the last value.
    opponent.Data().Paused().OnValueChanged.Add(&listener, [&told](bool paused) { told.push_back(paused); });
    opponent.SetPaused(true);
    RunSeconds(26.0f);
    EXPECT_TRUE(opponent.Paused()) << "kept while the match goes on";

    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Press(engine::Key::Left);
    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EXPECT_FALSE(opponent.Paused());
    // Exactly two entries: the pause set above and the reset on the way to the main menu. A reset
    // announced twice would add a third.
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "and those who listen are told once";
}

// Quitting from the pause menu, or reaching a server, leaves the tutorials this way.
TEST_F(MatchScreens, LeavingTheTutorialsTakesTheRunnersOffAndEndsThePlayUnlessATutorialMatchGoesBackToTheMainMenu) {
    StartExhibition(1);
    BallGameModel& match = *BallGameModel::Instance();
    OnboardingManager& tutorials = *OnboardingManager::Instance();
    std::vector<eOnboardingType> kinds;
    int tutorialMatchesEnded = 0;
    const engine::Trackable listener;
    // Both listeners hang on one trackable declared after the list and the count they write, so it
    // goes before they do.
    tutorials.OnboardingTypeChanged.Add(&listener, [&kinds](eOnboardingType kind) { kinds.push_back(kind); });
    tutorials.OnSettingsOnboardingCompleted.Add(&listener, [&tutorialMatchesEnded] { ++tutorialMatchesEnded; });

    // The match is left for the main menu only when both hold: the tutorial was set up there, and
    // leaving is allowed. The three cases are neither sent back for want of a tutorial, nor for
    // want of leave, and then sent back with both.
    struct Case {
        eOnboardingType setUpByTheMainMenu;
        bool mayLeave;
        bool goesBackToTheMainMenu;
    };
    // The last goes back to the main menu, and so comes last.
    for (const Case& leave : {Case{eOnboardingType::None, true, false}, Case{eOnboardingType::Pitching, false, false},
                              Case{eOnboardingType::Pitching, true, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", engine::EnumName(leave.setUpByTheMainMenu), leave.mayLeave));
        // Also waits for the forced end of the play to be over, since the case before may have
        // asked for one and the check below would then see the old request.
        RunUntil([&match] { return match.IsValidSubstitutionTiming() && !match.GameInProgressForceEndPlay(); },
                 "a moment between pitches");
        // With three balls already counted, the walk puts a man on base. One is needed there so
        // that taking the runners off can be seen.
        match.CurrentAtBat()->SetBalls(3);
        MatchCheats::WalkBatter(match);
        RunUntil([&match] { return match.RunnerDispatcher()->GetRunnersOnBase() != RunnersOnBase::None; },
                 "a man on base");
        // The walk ends its play too.
        RunUntil([&match] { return match.IsValidSubstitutionTiming() && !match.GameInProgressForceEndPlay(); },
                 "a moment between pitches");
        // Emptied only after the walk, so that what is counted comes from leaving the tutorials
        // and not from the preparation.
        kinds.clear();
        tutorialMatchesEnded = 0;

        tutorials.settingsMenuOnboardingType = leave.setUpByTheMainMenu;
        tutorials.ExitOnboarding(false, leave.mayLeave);
        EXPECT_EQ(tutorialMatchesEnded, leave.goesBackToTheMainMenu ? 1 : 0);
        // The two sides of the comparison are opposites: the bases are cleared when the match
        // stays, and the man is left on base when it goes back to the main menu.
        EXPECT_EQ(match.RunnerDispatcher()->GetRunnersOnBase() == RunnersOnBase::None, !leave.goesBackToTheMainMenu);
        EXPECT_EQ(match.GameInProgressForceEndPlay(), !leave.goesBackToTheMainMenu);
        // One notice and no more in every case, even where no tutorial had been set up.
        EXPECT_EQ(kinds, std::vector<eOnboardingType>{eOnboardingType::None});
        EXPECT_EQ(tutorials.settingsMenuOnboardingType, eOnboardingType::None);
    }
}

TEST_F(MatchScreens, AMatchLeftBeforeItsEndLetsItsSignatureControllersGo) {
    StartExhibition(1);
    // Waits until some are held, because a match that had never taken any would pass the last
    // check without proving anything.
    RunUntil([] { return SignatureControllers::HoldsAny(); }, "a player's own controllers",
             60 * probe::kFramesPerSecond);
    // Saved and quit from the pause menu.
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Press(engine::Key::Left);
    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    RunSeconds(2.0f);
    // The match itself has to be gone first; while it lives, holding the controllers would be
    // right.
    ASSERT_FALSE(BallGameModel::IsValid());
    EXPECT_FALSE(SignatureControllers::HoldsAny());
}

TEST_F(MatchScreens, APlayerWhoHurriesFromTheBoxScoreIntoTheNextMatchKeepsTheParkBehindTheMenus) {
    // The backdrop is a park behind the menus; without it they stand on bare navy.
    const auto backdropShown = [] {
        const engine::Node* backdrop = engine::FindWithTag(UITags::kMenuBackground);
        const engine::Node* park = backdrop != nullptr ? backdrop->FindDescendant("Stadium") : nullptr;
        const auto* picture = park != nullptr ? park->GetComponent<engine::Picture>() : nullptr;
        // An active picture without a texture draws no park, so the texture is asked for as well
        // as the node.
        return picture != nullptr && park->IsActiveInHierarchy() && picture->GetTexture() != nullptr;
    };
    StartExhibition(1);
    PlayToTheBoxScore();
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    RunSeconds(2.0f);
    Press(engine::Key::Enter);
    // The main menu is left while its blades are still opening.
    RunUntil(
        [this] {
            // The blades must still be in their opening state when the wait ends, since a player
            // who let them finish would not be hurrying.
            return Observe("context") == "33" &&
                   BladeScreenWipe::Instance()->CurrentState() == BladeScreenWipe::eWipeState::Outro;
        },
        "the blades opening on the main menu");
    for (const auto screen :
         {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
          eGameFlowContext::eExhibitionModifyLineupContext}) {
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, screen);
        // The backdrop gets a second to arrive on each screen, and it is asked for on all three,
        // not just on the last.
        RunSeconds(1.0f);
        EXPECT_TRUE(backdropShown()) << "screen " << engine::ToInt(screen) << " stands on bare navy";
    }
}

TEST_F(MatchScreens, TheMouseIsOfferedAStealOnlyWhenARunnerStandsOnTheBaseBefore) {
    StartExhibition(1);
    MoveMouse({0.5f, 0.5f});
    RunFrames(5);
    MoveMouse({0.52f, 0.52f});
    // The swing button shows that the batting panel is up for the mouse. Only then does a hidden
    // steal button say anything about the bases.
    RunUntil([] { return engine::FindNode("PanelBatting/Swing") != nullptr; }, "the swing button");
    RunFrames(2);
    // Looked up beneath the panel and required to exist, so the check after it means hidden and
    // not missing.
    const engine::Node* steal = engine::FindNode("PanelBatting")->FindDescendant("Steal");
    ASSERT_NE(steal, nullptr);
    EXPECT_FALSE(steal->IsActiveInHierarchy()) << "steal buttons with the bases empty";
}

namespace {

/// A box-score line as it reads: the role the man came in for, his name, and the figures after them.
struct BoxScoreLine {
    // Holds the text without its tint: a position such as "SS", or "PH" for a pinch hitter.
    std::string role;
    std::string name;
    // In column order: at bats come first and the batting average last, as the check of the
    // averages relies on.
    std::vector<std::string> figures;
};

/// The lines of a club's batting table that name a man; the filler lines under them name nobody.
std::vector<BoxScoreLine> BattingLines(const PostGameBattingStatsList& table) {
    std::vector<BoxScoreLine> lines;
    for (const engine::Node* row : table.GetNode().FindDescendant("Rows")->Children()) {
        // The template the lines are copied from stays hidden.
        if (!row->IsActive()) {
            continue;
        }
        // Asks for hidden labels too, so a column keeps its place in the list whether or not it is
        // shown.
        std::vector<engine::Label*> labels = row->GetComponentsInChildren<engine::Label>(true);
        const std::string& cell = labels.front()->Text();
        // A row without a name is filler. It must be passed over before the tint is looked for,
        // because an empty cell has none.
        if (cell.empty()) {
            continue;
        }
        // The role is tinted: "[tint]role[-]  name".
        const std::size_t roleStart = cell.find(']') + 1;
        // For "[aabbcc]PH[-]  A. Name" the role starts at 8 and ends at 10, which gives "PH". The
        // name begins after the three signs of the closing tag, at 13, and is trimmed of its
        // blanks.
        const std::size_t roleEnd = cell.find("[-]");
        BoxScoreLine line{.role = engine::Trim(cell.substr(roleStart, roleEnd - roleStart)),
                          .name = engine::Trim(cell.substr(roleEnd + 3))};
        // Starts at 1 because label 0 is the cell with the role and the name.
        for (std::size_t column = 1; column < labels.size(); ++column) {
            line.figures.push_back(labels[column]->Text());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

TEST_F(MatchScreens, TheBoxScoreOfTheMatchBeingPlayedListsEachSlotsMenInOrderAndGoesBackToThePauseMenu) {
    StartExhibition(1);
    RunSeconds(26.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");
    BallGameModel& match = *BallGameModel::Instance();
    const TeamSide batting = match.GetOffenseSide();
    const LineupCard& battingCard = *match.GetLineup(batting);
    ASSERT_FALSE(battingCard.GetAvailableBatters().empty());
    // Kept before he is replaced: afterwards the match no longer gives him as its batter, and his
    // name is what tells the two tables apart.
    const std::shared_ptr<PlayerData> starter = match.GetCurrentBatter();
    // Two men are needed from the bench, since the second bats for the first.
    ASSERT_GE(battingCard.GetAvailableBatters().size(), 2U);
    const std::shared_ptr<PlayerData> pinchHitter = battingCard.GetAvailableBatters().front();
    const std::shared_ptr<PlayerData> secondPinchHitter = battingCard.GetAvailableBatters().at(1);
    PressAndSettle(engine::Key::Escape);
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    // As the substitution screens of the pause do.
    match.ReplaceBatter(pinchHitter);
    // And hits for him in turn, so that the other club's table is two lines the shorter.
    match.ReplaceBatter(secondPinchHitter);

    // No button of the pause menu opens it; its view-game option asks the pause flow for it in this way.
    const auto open = [this] {
        // Sends the same request that the menu's option would, with the main user's device as the
        // one asking. The pause menu has to be up, as this is a step within the pause flow.
        PauseFlow::Manager().RequestContextTransition(ePauseFlowContext::eCurrentGameStatsContext, {},
                                                      MainUserDevice());
        RunSeconds(2.0f);
        ASSERT_TRUE(IsShown(UIScreenID::eCurrentGameStats));
    };
    open();
    const auto tables = engine::FindComponents<PostGameBattingStatsList>();
    // One table for each club, so the loop takes the batting club once and the fielding club once.
    ASSERT_EQ(tables.size(), 2U);
    for (const PostGameBattingStatsList* table : tables) {
        const std::vector<BoxScoreLine> lines = BattingLines(*table);
        // Which club a table belongs to shows in the men it lists.
        const bool isBattingClub = std::ranges::any_of(
            lines, [&](const BoxScoreLine& line) { return line.name == InitialAndLastName(*starter); });
        const LineupCard& card = *match.GetLineup(isBattingClub ? batting : TeamSideExt::OtherSide(batting));
        std::vector<BoxScoreLine> starters;
        // Leaves out the pinch hitters, so what remains is one line for each place in the order
        // and can be compared slot by slot.
        std::ranges::copy_if(lines, std::back_inserter(starters),
                             [](const BoxScoreLine& line) { return line.role != "PH"; });
        ASSERT_EQ(starters.size(), 9U) << "one line for each slot of the order";
        std::set<std::string> roles;
        for (std::size_t slot = 0; slot < starters.size(); ++slot) {
            roles.insert(starters[slot].role);
            // The man now in the pinch hitter's slot is listed under the one he batted for.
            const std::shared_ptr<PlayerData> inTheSlot =
                card.GetCurrentBatterEntry(static_cast<int>(slot))->PlayerData();
            EXPECT_EQ(starters[slot].name, InitialAndLastName(inTheSlot == secondPinchHitter ? *starter : *inTheSlot))
                << "slot " << slot;
            const BoxScoreLine& line = starters[slot];
            ASSERT_EQ(line.figures.size(), 11U);
            // A man without an at bat has no average to work out, and the line must show it as
            // zero rather than as blank.
            if (line.figures.front() == "0") {
                EXPECT_EQ(line.figures.back(), ".000") << line.name << " has not been at bat";
            }
        }
        const std::set<std::string> fielders{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        std::set<std::string> expected = fielders;
        // Eight fielders bat either way. The ninth place is the designated hitter's if the club
        // uses one and the pitcher's if not, which makes nine roles in all.
        expected.insert(card.UseDesignatedHitter() ? "DH" : "P");
        EXPECT_EQ(roles, expected);
        if (isBattingClub) {
            const auto starterLine = std::ranges::find(lines, InitialAndLastName(*starter), &BoxScoreLine::name);
            // Stops before stepping on to the next line, which is only allowed from a line that
            // was found.
            ASSERT_NE(starterLine, lines.end());
            ASSERT_NE(std::next(starterLine), lines.end());
            EXPECT_EQ(std::next(starterLine)->role, "PH") << "the pinch hitter follows the man he batted for";
            EXPECT_EQ(std::next(starterLine)->name, InitialAndLastName(*pinchHitter));
            ASSERT_NE(std::next(starterLine, 2), lines.end());
            EXPECT_EQ(std::next(starterLine, 2)->role, "PH");
            EXPECT_EQ(std::next(starterLine, 2)->name, InitialAndLastName(*secondPinchHitter));
        } else {
            // Nobody was replaced here, so there are nine lines against the eleven of the other
            // club. The two fillers counted below make up the difference.
            EXPECT_EQ(lines.size(), 9U);
            // Under the shorter table there is only room, down to where the other club's pitchers start.
            int fillers = 0;
            for (const engine::Node* row : table->GetNode().FindDescendant("Rows")->Children()) {
                if (row->IsActive() && row->GetComponentsInChildren<engine::Label>(true).front()->Text().empty()) {
                    ++fillers;
                    // A filler keeps its height but must be fully transparent, or the stripes
                    // would run on under the last man.
                    EXPECT_EQ(row->GetComponent<engine::Widget>()->GetColor().a, 0.0f)
                        << "a striped line without a man";
                }
            }
            EXPECT_EQ(fillers, 2);
        }
    }

    const engine::Node& sheet = engine::FindComponent<BoxScoreSheet>()->GetNode();
    const auto text = [&sheet](std::string_view name) {
        return sheet.FindDescendant(name)->GetComponent<engine::Label>()->Text();
    };
    const std::string duration = text("Duration");
    const std::string durationTitle = fmt::format("[b]{}:[/b] ", UILocalization::kDuration());
    ASSERT_TRUE(duration.starts_with(durationTitle)) << duration;
    const std::string elapsed = duration.substr(durationTitle.size());
    // The time reads as hours, a colon and minutes. In "1:05" the length is 4 and the colon stands
    // at 1, which leaves two figures after it.
    const std::size_t colon = elapsed.find(':');
    ASSERT_NE(colon, std::string::npos) << duration;
    EXPECT_EQ(elapsed.size() - colon - 1, 2U) << "the minutes within the hour take two figures: " << duration;
    EXPECT_EQ(text("Date"), "") << "an exhibition has no place in a calendar";
    EXPECT_EQ(text("Venue"), fmt::format("[b]{}:[/b] {}", UILocalization::kVenue(),
                                         SimulationDataManager::Instance()
                                             ->GetVexaTeamInfo(GameSetup::Current().CurrentStadiumTeam())
                                             ->StadiumName()));

    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::eCurrentGameStats));
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    // The screen is made anew each time, and its back key works the second time too.
    open();
    // The second visit ends as the first did, so the back key has to find the pause menu again
    // from a newly made screen.
    PressAndSettle(engine::Key::Escape);
    EXPECT_FALSE(IsShown(UIScreenID::eCurrentGameStats));
    EXPECT_TRUE(IsShown(UIScreenID::ePauseMenu));
}

TEST_F(MatchScreens, OneKeyPlaysAShortMatchThroughItsBoxScoreBackToTheMainMenu) {
    StartExhibition(1);
    bool wasSaved = false;
    // Starts at 1 because innings count from 0 and a match has at least one. The highest number
    // seen is kept, since a tie adds innings and the match may be gone by the time the box score
    // is read.
    int inningsPlayed = 1;
    PlayToTheBoxScore(2000, [&] {
        // The autosave is gone once the match is finished, so it has to be looked for along the
        // way and one sight of it remembered.
        wasSaved |= HasAutosave();
        // The last press may find no match any more, so it is asked for before its inning is read.
        if (BallGameModel::IsValid()) {
            inningsPlayed = std::max(inningsPlayed, BallGameModel::Instance()->Inning() + 1);
        }
    });
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    EXPECT_TRUE(wasSaved) << "the match in progress was saved as it went";
    RunSeconds(2.0f);
    ExpectTheTotalsOfTheLineScore();
    ExpectALineScoreOf(inningsPlayed);
    ExpectTheBoxScoreNotes();
    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EXPECT_FALSE(HasAutosave()) << "a finished match is no longer offered";
}

// The way back to the title from the box score, as when the player's profile is lost, takes the crowd of the park
// with it, as a continue does.
TEST_F(MatchScreens, TheCrowdFallsSilentWhenTheBoxScoreIsLeftForTheTitle) {
    StartExhibition(1);
    PlayToTheBoxScore();
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    RunSeconds(2.0f);
    // The crowd has to be heard first, or the silence at the end would prove nothing.
    ASSERT_TRUE(support::IsTheCrowdHeard()) << "the crowd is heard over the box score";

    // Leaves by the direct way to the title and not by the box score's continue, so it has to
    // silence the crowd on its own.
    MainFlow::GoToStartMenu();
    probe::WaitForScreen(*this, eGameFlowContext::eStartMenuContext);
    RunSeconds(3.0f);
    EXPECT_FALSE(support::IsTheCrowdHeard());
}

// A game of a postseason of its own, played to its box score: the continue saves it, plays the bracket on to the user's
// next game and opens the postseason's bracket.
TEST_F(MatchScreens, ThePostseasonGamesBoxScoreGoesOnToTheBracketWithTheGameBooked) {
    constexpr int kDrawFrames = 60 * 120;
    probe::BootToMainMenu(*this);
    // The mode is set before the bracket is drawn and its screens are opened, since these belong
    // to the postseason and not to an exhibition.
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    Postseason& postseason = *UISession::MainUser()->GameProgress()->StandalonePostseason();
    // Any earlier bracket is dropped, so that the one game found at the end is the one played
    // here.
    postseason.Clear();
    // The draw is a routine that runs over many frames, so it is run to its end, within 7200
    // frames, before the bracket's screens are asked for.
    probe::RunRoutine(*this, postseason.SetupRandom(eTeam{9}, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kDrawFrames);
    // Goes straight to the postseason's first screen instead of through the main menu; from there
    // on the screens are passed with Enter as a player would.
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eStandAlonePostSeasonSelectDisplayContext, {},
                                                      framework::Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eGameFlowContext::eStandAlonePostSeasonSelectDisplayContext);
    for (const auto screen : {eGameFlowContext::eStandAlonePostSeasonChoosePitcherContext,
                              eGameFlowContext::eStandAlonePostSeasonChoosePitcherToModifyLineupContext}) {
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, screen);
    }
    GameSetup::Current().SetNbInnings(1);
    Press(engine::Key::P);
    WaitFor("context", "17");
    PlayToTheBoxScore();
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    RunSeconds(2.0f);

    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eStandAlonePostSeasonBracketsContext);
    // The reference was taken before the match, so this also shows that the game was booked in
    // that same postseason.
    EXPECT_EQ(postseason.GamesPlayed(), 1);
    EXPECT_FALSE(HasAutosave()) << "a finished game is no longer offered";
}

/// Pictures of the box score of a match of seven innings, into the folder of ZARVO_SHOTS: the innings it never reached
/// show a dash, and the league's line closes the sheet.
TEST_F(MatchScreens, DISABLED_PicturesOfTheBoxScoreOfASevenInningMatch) {
    // The name's prefix keeps the test library from running this unless disabled tests are asked
    // for. The folder comes from the environment, and without it the test stops before the long
    // match is played.
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    StartExhibition(7);
    // Ten times the usual presses, since seven innings take far more of them than one.
    PlayToTheBoxScore(20000);
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    RunSeconds(2.0f);
    // The renderer is opened only once the box score is up, so the match before it is played
    // without one.
    OpenRenderer();
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        engine::Global<engine::Screen>().ReportSize(width, height);
        // Lets the layout follow the new size before the picture is taken.
        RunFrames(20);
        SaveScreenshot(engine::Path(folder) / fmt::format("box_score_7_innings_{}x{}.png", width, height));
    }
}

TEST_F(MatchScreens, TheScoreboardsBetweenHalfInningsAndAtTheEndShowNoPitcherCardOverThem) {
    constexpr int kMostPresses = 2000;
    constexpr int kFramesPerPress = 78;
    // The card may still be fading out as the scoreboard comes in.
    constexpr int kFadeFrames = 30;
    // The next half inning's pitcher may begin to fade in on the scoreboard's last frame.
    constexpr float kVisibleAlpha = 0.5f;
    StartExhibition(1);
    int scoreboardFrames = 0;
    int framesWithCard = 0;
    int scoreboardsSeen = 0;
    // Presses as the other tests do, but looks at every frame in between, because a card that
    // shows only briefly would be missed by one look at each press.
    for (int presses = 0; presses < kMostPresses && !IsShown(UIScreenID::ePostGameStats); ++presses) {
        Press(engine::Key::Space);
        for (int frame = 0; frame < kFramesPerPress; ++frame) {
            RunFrames(1);
            const bool isScoreboard =
                CameraManager::IsValid() && CameraManager::Instance()->CurrentMode() == CameraMode::Scoreboard;
            // Counts the frames of the present scoreboard without a break and falls back to 0 as
            // soon as the camera leaves it.
            scoreboardFrames = isScoreboard ? scoreboardFrames + 1 : 0;
            // Meets the figure once in each scoreboard, so it counts scoreboards and not frames.
            // One that lasts 100 frames is counted at its 30th and checked for a card from its
            // 31st to its 100th.
            scoreboardsSeen += scoreboardFrames == kFadeFrames ? 1 : 0;
            // Looked up in each frame, and allowed to be missing, because the HUD's views may come
            // and go with the screens.
            const HUDCurrentPitcherView* pitcher = engine::FindComponent<HUDCurrentPitcherView>();
            const engine::Node* card = pitcher != nullptr ? pitcher->GetNode().FindDescendant("Card") : nullptr;
            const engine::Widget* shown =
                card != nullptr && card->IsActiveInHierarchy() ? card->GetComponent<engine::Widget>() : nullptr;
            // A faint card is let pass by its alpha and an early one by the frame count; only one
            // that is more than half visible after the fade is counted.
            if (scoreboardFrames > kFadeFrames && shown != nullptr && shown->Alpha() > kVisibleAlpha) {
                ++framesWithCard;
            }
        }
    }
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    EXPECT_GE(scoreboardsSeen, 2) << "the half-inning and final scoreboards";
    EXPECT_EQ(framesWithCard, 0);
}

TEST_F(MatchScreens, TwoMatchesInOneSittingPlayInTwoParksAndBothBalanceTheirBooks) {
    // The game is booted once for both matches, so the second starts from what the first left
    // behind.
    probe::BootToMainMenu(*this);
    std::vector<std::string> parks;
    eTeam chosenPark = eTeam::None;
    for (int match = 0; match < 2; ++match) {
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModeContext);
        for (const auto screen :
             {eGameFlowContext::eExhibitionChoosePitcherContext, eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(engine::Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        GameSetup::Current().SetNbInnings(1);
        // The second is played in the next park along, as the stadium choice of the first screen would give.
        if (match > 0) {
            const eTeam home = GameSetup::Current().GetTeam(TeamSide::Home);
            // Wraps round at the end of the clubs: the last one, at kClubCount - 1, gives 0, so
            // the park is another club's and still a valid one.
            chosenPark = eTeam{(engine::ToInt(home) + 1) % kClubCount};
            GameSetup::Current().SetStadiumOverrideTeam(chosenPark);
        }
        Press(engine::Key::P);
        WaitFor("context", "17");
        // Kept for the comparison at the end: two different scenes show that the second park was
        // really loaded and not merely named.
        parks.push_back(Observe("scene"));
        PlayToTheBoxScore();
        ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
        // The box score names the park that was played in.
        if (match > 0) {
            EXPECT_EQ(GameSetup::Current().CurrentStadiumTeam(), chosenPark);
        }
        // The box score names the park that was played in, in capitals.
        const std::string venue = engine::FindNode("Venue")->GetComponent<engine::Label>()->Text();
        const std::string park = SimulationDataManager::Instance()
                                     ->GetVexaTeamInfo(GameSetup::Current().CurrentStadiumTeam())
                                     ->StadiumName();
        EXPECT_NE(venue.find(engine::ToUpper(park)), std::string::npos) << venue;
        const GameStatistic& game = *GlobalData::Instance()->LastGameStatistics();
        // Each run is booked twice, once for the batters who scored it and once against the other
        // club's pitchers. For a score of 3 to 1, one club's batting total and the other's
        // pitching total must both be 3, and the remaining pair 1.
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            const int runs = game.Score->GetTotalTeamRuns(side);
            EXPECT_EQ(game.LineupCards.at(engine::ToInt(side))->GetTotalBattingResults().Runs(), runs);
            EXPECT_EQ(
                game.LineupCards.at(engine::ToInt(TeamSideExt::OtherSide(side)))->GetTotalPitchingResults().Runs(),
                runs);
        }
        RunSeconds(2.0f);
        Press(engine::Key::Enter);
        // The next turn begins with Enter on the main menu, so the first match has to be left
        // completely before the loop goes round.
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    }
    EXPECT_NE(parks.front(), parks.back());
}

}  // namespace
}  // namespace game
