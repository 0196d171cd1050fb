#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/vozazezi.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/game_context_system.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/zarvo_team.h"
#include "game/debug/batting_practice_debug.h"
#include "game/derby/derby_game.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

constexpr const char* kBattingTutorial = "OnboardingBattingTitle";
constexpr const char* kPitchingTutorial = "OnboardingPitchingTitle";

/// A person's first matches, with the tutorials that teach him as he plays.
class Tutorials : public ScenarioTest {
protected:
    /// A match left unfinished is offered at the start; the person abandons it.
    void BootToMainMenu() {
        probe::BootToStartScreen(*this);
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
        if (App::M().Popup().open()) {
            Press(engine::Key::Right);
            Press(engine::Key::Enter);
        }
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    }

    void StartExhibition() {
        BootToMainMenu();
        EnterExhibition();
    }

    /// A new player's exhibition, until the panel beside the play has taught batting for a second.
    void StartAtTheBattingTutorial() {
        StartExhibition();
        RunUntil([] { return Shown() == kBattingTutorial; }, "the batting tutorial", 60 * probe::kFramesPerSecond);
        RunSeconds(1.0f);
    }

    /// The panel's Practice, clicked.
    void StartThePractice() {
        probe::ClickNode(*this, "Practice");
        RunFrames(2);
        ASSERT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Batting);
    }

    void EnterExhibition() {
        probe::JumpToScreen(*this, eGameFlowContext::eExhibitionModeContext);
        for (const auto screen :
             {eGameFlowContext::eExhibitionChoosePitcherContext, eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(engine::Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        GameSetup::Current().SetNbInnings(1);
        Press(engine::Key::P);
        WaitFor("context", "17");
    }

    static std::string Shown() {
        const OnboardingPanel* panel = OnboardingPanel::IsValid() ? OnboardingPanel::Instance() : nullptr;
        return panel != nullptr && panel->CurrentTutorial() != nullptr ? panel->CurrentTutorial()->Title : "";
    }

    /// The practice, begun and ended at once, completes the lesson as the next pitch is played.
    void PracticeTheLesson(const char* title) {
        RunSeconds(1.0f);
        Press(engine::Key::R);
        RunFrames(4);
        ASSERT_NE(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::None) << "the practice";
        Press(engine::Key::R);
        RunUntil([title] { return OnboardingManager::IsTutorialCompleted(title); }, "the practice's end",
                 120 * probe::kFramesPerSecond);
    }
};

// The person plays his favourite club: at home when he learns to pitch, away when he learns to bat or to run. The club
// against him is never his own.
TEST_F(Tutorials, ATutorialTilePutsTheFavouriteClubOnTheLearnersSideAgainstAnotherClub) {
    struct Case {
        eElementID tile;
        eTeam favourite;
        TeamSide learnersSide;
        eTeam opponent;
        eOnboardingType lesson;
    };
    const Case cases[] = {
        {eElementID::MainMenu_Pitching, eTeam::CPA, TeamSide::Home, eTeam::VAL, eOnboardingType::Pitching},
        {eElementID::MainMenu_Batting, eTeam::KNG, TeamSide::Away, eTeam::CPA, eOnboardingType::Batting},
        {eElementID::MainMenu_Baserunning, eTeam::CPA, TeamSide::Away, eTeam::VAL, eOnboardingType::Baserunning},
    };
    BootToMainMenu();
    User& user = *Session::Current().MainUser();
    auto& tiles = *UIScreenFactory::TileMainMenuViewInstance()->Menu()->GetComponent<TileMainMenuUIController>();
    for (const Case& one : cases) {
        SCOPED_TRACE(engine::EnumName(one.tile));
        user.Options()->SetFavoriteTeam(one.favourite);
        tiles.ChooseTile(one.tile, user.Device());
        const GameSetup& setup = GameSetup::Current();
        EXPECT_EQ(setup.GameMode(), eGameMode::Exhibition);
        EXPECT_EQ(setup.GetTeam(one.learnersSide), one.favourite);
        EXPECT_EQ(setup.GetTeam(TeamSideExt::OtherSide(one.learnersSide)), one.opponent);
        EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player1), one.learnersSide);
        EXPECT_EQ(setup.GetUser(PlayingUser::Player1).get(), &user);
        EXPECT_EQ(OnboardingManager::Instance()->settingsMenuOnboardingType, one.lesson);
    }
}

TEST_F(Tutorials, OneShowsAndCompletesStaysAwayAfterARestartAndComesBackAfterAReset) {
    StartExhibition();
    RunUntil([] { return Shown() == kBattingTutorial; }, "the batting tutorial", 60 * probe::kFramesPerSecond);
    EXPECT_FALSE(OnboardingManager::IsTutorialCompleted(kBattingTutorial));
    PracticeTheLesson(kBattingTutorial);
    EXPECT_NE(Shown(), kBattingTutorial);

    Restart();
    StartExhibition();
    bool showed = false;
    for (int frame = 0; frame < 30 * probe::kFramesPerSecond; ++frame) {
        RunFrames(1);
        showed |= Shown() == kBattingTutorial;
    }
    EXPECT_FALSE(showed) << "a completed tutorial came back after a restart";
    EXPECT_TRUE(OnboardingManager::IsTutorialCompleted(kBattingTutorial));

    Restart();
    BootToMainMenu();
    probe::ClickNode(*this, "Options/Settings");
    probe::WaitForScreen(*this, eGameFlowContext::eSettingsContext);
    probe::ClickNode(*this, "Tutorials");
    RunUntil([] { return App::M().Popup().open(); }, "the question");
    Press(engine::Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(OnboardingManager::IsTutorialCompleted(kBattingTutorial));
    Press(engine::Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    EnterExhibition();
    RunUntil([] { return Shown() == kBattingTutorial; }, "the batting tutorial again", 60 * probe::kFramesPerSecond);
}

// The batting lesson is put away, not completed, by the change of sides; having been shown in the half that ends, it
// is completed all the same, and kept so.
TEST_F(Tutorials, ALessonShownInAHalfInningIsCompletedAndSavedWhenTheHalfEnds) {
    StartAtTheBattingTutorial();
    ASSERT_FALSE(OnboardingManager::IsTutorialCompleted(kBattingTutorial));

    BallGameModel::Instance()->OnHalfInningOver.Raise();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(OnboardingManager::IsTutorialCompleted(kBattingTutorial));

    Restart();
    BootToMainMenu();
    EXPECT_TRUE(OnboardingManager::IsTutorialCompleted(kBattingTutorial)) << "the completion was not saved";
}

TEST_F(Tutorials, OnTheMouseThePracticeHintIsAButtonThatStartsThePractice) {
    StartAtTheBattingTutorial();
    const engine::Node& practice = *engine::FindNode("Practice");
    EXPECT_TRUE(practice.Find("KeyCap")->IsActive());
    EXPECT_FALSE(practice.Find("Plate")->IsActive());

    MoveMouse({0.5f, 0.5f});
    RunFrames(2);
    EXPECT_FALSE(practice.Find("KeyCap")->IsActive());
    EXPECT_TRUE(practice.Find("Plate")->IsActive());
    probe::ClickNode(*this, "Practice");
    RunFrames(2);
    EXPECT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Batting);
}

TEST_F(Tutorials, APracticeLeftWithItsMatchIsOverInTheNext) {
    StartAtTheBattingTutorial();
    StartThePractice();

    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                      framework::Device::LocalPadDevice1);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    RunSeconds(1.0f);
    // Still running, the practice would keep every at bat of the next match from ending.
    EXPECT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::None);
}

TEST_F(Tutorials, APracticeDoneBeforeAPitchLeavesThatPitchsFoulToBeCalled) {
    StartAtTheBattingTutorial();
    StartThePractice();

    // The practice is done while the next play waits for its pitch.
    BallGameModel& model = *BallGameModel::Instance();
    RunUntil([&] { return model.PlayActive() && !model.WasBallPitched(); }, "a play before its pitch",
             60 * probe::kFramesPerSecond);
    OnboardingPanel& panel = *OnboardingPanel::Instance();
    const PracticeMode& practice = panel.CurrentTutorial()->PracticeMode;
    for (int success = 0; success < practice.RequiredSuccesses; ++success) {
        panel.ProcessOnboardingTrigger(practice.Condition);
    }
    RunUntil([] { return OnboardingManager::Instance()->currentOnboardingType() == eOnboardingType::None; },
             "the end of the practice", 60 * probe::kFramesPerSecond);
    RunUntil(
        [&] {
            const Vozazezi* ball = model.Vozazezi();
            return ball != nullptr && ball->IsPitched() && engine::Length(ball->GetXZPosition()) < 1.0f;
        },
        "the pitch", 60 * probe::kFramesPerSecond);
    // A long fly that lands just foul of the third-base line, by the wall.
    Vozazezi& ball = *model.Vozazezi();
    ball.SetWasHit(true);
    ball.Hit(engine::Vec3(-1.8f, 19.5f, 27.8f), engine::kZero, eHitType::FlyBall, HitQuality::Good);
    RunUntil([&] { return model.DeadBallType() == eDeadBallType::Foul; }, "the foul", 20 * probe::kFramesPerSecond);
}

// A practice of the sweet spot: the batting lesson's own practice, asked for one hit off the sweet spot, and given back
// after the test.
class SweetSpotPractice : public Tutorials {
protected:
    void SetUp() override {
        Tutorials::SetUp();
        StartAtTheBattingTutorial();
        std::vector<CompactTutorial>& tutorials = OnboardingManager::Instance()->OnboardingDataObj->compactTutorials;
        const auto lesson = std::ranges::find(tutorials, OnboardingPanel::Instance()->CurrentTutorial(),
                                              [](const CompactTutorial& tutorial) { return &tutorial; });
        ASSERT_NE(lesson, tutorials.end());
        _practice = &lesson->PracticeMode;
        _saved = *_practice;
        _practice->Condition = eTutorialCondition::HitSweetSpot;
        _practice->RequiredSuccesses = 1;
        StartThePractice();
    }

    void TearDown() override {
        if (_practice != nullptr) {
            *_practice = _saved;
        }
        Tutorials::TearDown();
    }

    static bool Practising() {
        return OnboardingManager::Instance()->currentOnboardingType() == eOnboardingType::Batting;
    }

    /// The next pitch, hit with good contact; then the play is played out.
    void HitTheNextPitch(engine::Vec3 velocity, eHitType type) {
        BallGameModel& model = *BallGameModel::Instance();
        RunUntil([&] { return model.PlayActive(); }, "the next play", 60 * probe::kFramesPerSecond);
        RunUntil(
            [&] {
                const Vozazezi* ball = model.Vozazezi();
                return ball != nullptr && ball->IsPitched() && engine::Length(ball->GetXZPosition()) < 1.0f;
            },
            "the pitch", 60 * probe::kFramesPerSecond);
        Vozazezi& ball = *model.Vozazezi();
        ball.SetWasHit(true);
        ball.Hit(velocity, engine::kZero, type, HitQuality::Good);
        RunUntil([&] { return !model.PlayActive(); }, "the end of the play", 60 * probe::kFramesPerSecond);
    }

    void WaitForTheEndOfThePractice() {
        RunUntil([] { return !Practising(); }, "the end of the practice", 60 * probe::kFramesPerSecond);
    }

private:
    PracticeMode* _practice = nullptr;
    PracticeMode _saved;
};

// A bunt off the barrel is good contact too, but no swing.
TEST_F(SweetSpotPractice, CountsAGoodSwingAndNotAGoodBunt) {
    HitTheNextPitch(engine::Vec3(2.0f, 0.5f, 2.0f), eHitType::Bunt);
    EXPECT_TRUE(Practising());

    // A fly to deep centre field.
    HitTheNextPitch(engine::Vec3(20.0f, 22.0f, 20.0f), eHitType::FlyBall);
    WaitForTheEndOfThePractice();
}

// A pitch taken during the practice is still called, but neither counts in the at-bat nor reaches the count display.
TEST_F(SweetSpotPractice, APitchTakenIsCalledButNeitherCountedNorShown) {
    BallGameModel& model = *BallGameModel::Instance();
    RunUntil([&] { return model.PlayActive() && !model.WasBallPitched(); }, "a play before its pitch",
             60 * probe::kFramesPerSecond);
    const AtBat& count = *model.CurrentAtBat();
    const int balls = count.Balls();
    const int strikes = count.Strikes();
    int calls = 0;
    int shown = 0;
    engine::Trackable listener;
    model.OnPitchResult.Add(&listener, [&calls](PlayResult) { ++calls; });
    model.OnStrikeCountChanged.Add(&listener, [&shown](eStrikeCountChange, bool, const PitchData*) { ++shown; });
    RunUntil([&] { return calls > 0; }, "the call", 60 * probe::kFramesPerSecond);
    EXPECT_TRUE(Practising());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(count.Balls(), balls);
    EXPECT_EQ(count.Strikes(), strikes);
}

// In the derby the panel hears each swing's result.
TEST_F(SweetSpotPractice, CountsTheDerbysSwingsOfGoodContactOnly) {
    DerbyHitInfoData okay;
    okay.hitResult = HitResult::Hit;
    okay.hitQuality = HitQuality::Okay;
    DerbyGame::Events().DerbyHitResult.Raise(okay);
    RunFrames(2);
    EXPECT_TRUE(Practising());

    DerbyHitInfoData good;
    good.hitResult = HitResult::Hit;
    good.hitQuality = HitQuality::Good;
    DerbyGame::Events().DerbyHitResult.Raise(good);
    WaitForTheEndOfThePractice();
}

// The runners' tutorials hear the person's orders to his runners.
TEST_F(Tutorials, TheTutorialShownAsTheBallIsHitIsCompletedByTheOrderToAdvanceTheRunners) {
    constexpr const char* kAdvanceTutorial = "OnboardingAdvanceAllTitle";
    BootToMainMenu();
    OnboardingManager::SetTutorialStatus(kBattingTutorial, true);
    EnterExhibition();
    BallGameModel& model = *BallGameModel::Instance();
    RunUntil(
        [&] {
            const Vozazezi* ball = model.Vozazezi();
            return ball != nullptr && ball->IsPitched() && engine::Length(ball->GetXZPosition()) < 1.0f;
        },
        "the pitch", 60 * probe::kFramesPerSecond);
    // A grounder through the middle into centre field.
    Vozazezi& ball = *model.Vozazezi();
    ball.SetWasHit(true);
    ball.Hit(engine::Vec3(12.0f, -1.0f, 12.0f), engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    model.CurrentBatter()->RunToNextBase();
    RunUntil([] { return Shown() == kAdvanceTutorial; }, "the runners' tutorial", 5 * probe::kFramesPerSecond);
    ASSERT_FALSE(OnboardingManager::IsTutorialCompleted(kAdvanceTutorial));

    Press(engine::Key::Q);
    RunFrames(2);
    EXPECT_TRUE(model.PlayActive());
    EXPECT_TRUE(OnboardingManager::IsTutorialCompleted(kAdvanceTutorial));
}

TEST_F(Tutorials, APitchingPracticeEndedAsAPickOffBeginsLeavesTheNextPitchToTheCatcher) {
    StartExhibition();
    BallGameModel& model = *BallGameModel::Instance();
    // The person bats first and never swings; then he pitches, and the pitching tutorial offers its practice.
    RunUntil([] { return Shown() == kPitchingTutorial; }, "the pitching tutorial", 300 * probe::kFramesPerSecond);
    // A runner on first, to be picked off.
    GameSetup::Current().SetBattingPractice(true);
    BattingPracticeDebug::ChangeRunner(eBaseType::ke_FirstBase);
    RunUntil([&] { return model.PlayActive() && model.IsRunnerAtLocation(eBaseType::ke_FirstBase); },
             "a runner on first", 60 * probe::kFramesPerSecond);
    GameSetup::Current().SetBattingPractice(false);
    RunSeconds(1.0f);
    ASSERT_EQ(Shown(), kPitchingTutorial);
    Press(engine::Key::R);
    ASSERT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Pitching);

    int pitchesCaught = 0;
    const engine::Trackable listener;
    model.OnPitchCaught.Add(&listener, [&] { ++pitchesCaught; });
    RunUntil([&] { return !model.PickOff() && model.RunnerCollection()->ActiveRunnersWithoutBatter().Count() > 0; },
             "the runner to take his lead", 10 * probe::kFramesPerSecond);
    RunSeconds(2.0f);
    // A throw to first, and the practice is ended at once: the catcher rises for the throw.
    Hold(engine::Key::Right);
    Press(engine::Key::Z);
    Hold(engine::Key::Right, false);
    ASSERT_TRUE(model.PickOff());
    Press(engine::Key::R);
    RunUntil([] { return OnboardingManager::Instance()->currentOnboardingType() == eOnboardingType::None; },
             "the end of the practice", 60 * probe::kFramesPerSecond);
    // The batter lets it go by, so that only the catcher can take it.
    model.SetBatterNoSwing(true);
    RunUntil(
        [&] {
            Press(engine::Key::Space);
            return model.Vozazezi() != nullptr && model.Vozazezi()->IsPitched();
        },
        "the next pitch", 60 * probe::kFramesPerSecond);
    // Home plate is the corner of the diamond: behind it both first and third base lie ahead.
    const auto isPastTheBackstop = [&] {
        return model.Vozazezi()->GetPosition().x + model.Vozazezi()->GetPosition().z < -20.0f;
    };
    RunUntil([&] { return pitchesCaught > 0 || isPastTheBackstop(); }, "the pitch to arrive",
             10 * probe::kFramesPerSecond);
    EXPECT_EQ(pitchesCaught, 1) << "the pitch went by the catcher";
}

TEST_F(Tutorials, APitchingPracticeUnderWayAsTheClubsChangeSidesIsOverWhenThePersonBats) {
    StartExhibition();
    GameSetup::Current().SetNbInnings(3);
    BallGameModel& model = *BallGameModel::Instance();
    RunUntil([] { return Shown() == kPitchingTutorial; }, "the pitching tutorial", 300 * probe::kFramesPerSecond);
    RunUntil([&] { return model.PlayActive(); }, "a play", 60 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    Press(engine::Key::R);
    ASSERT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Pitching);

    // The third out comes before the practice is done, and its lesson closes as the clubs change sides.
    MatchCheats::EndHalfInning(model);
    RunUntil([&] { return model.PlayActive() && GameSetup::Current().GetOffenseDevice() != framework::Device::Ai; },
             "the person's turn at bat", 120 * probe::kFramesPerSecond);
    // Its rules would keep each of his turns at bat from ending, even on a ball hit into play.
    EXPECT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::None);
}

// A pitching practice ends during a pitch: by its own count of pitches, or by the person's key. It gives the match
// its lineups back inside the play's reset, before the next play begins (a frame later the pitcher already sets for the
// next pitch, and gets his lineup back in the middle of it), and the catcher takes the next pitch.
class PracticeEndedDuringAPitch : public Tutorials, public ::testing::WithParamInterface<bool> {};

TEST_P(PracticeEndedDuringAPitch, GivesTheLineupsBackInsideTheResetAndLeavesTheNextPitchToTheCatcher) {
    const bool isEndedByKey = GetParam();
    StartExhibition();
    BallGameModel& model = *BallGameModel::Instance();
    RunUntil([] { return Shown() == kPitchingTutorial; }, "the pitching tutorial", 300 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    Press(engine::Key::R);
    ASSERT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Pitching);
    const auto pitch = [&](const std::string& what) {
        RunUntil([&] { return model.IsValidSubstitutionTiming(); }, "a moment before " + what,
                 60 * probe::kFramesPerSecond);
        RunUntil(
            [&] {
                Press(engine::Key::Space);
                return model.Vozazezi() != nullptr && model.Vozazezi()->IsPitched();
            },
            what, 60 * probe::kFramesPerSecond);
    };
    std::optional<eBallGameState> stateAtTheEnd;
    int pitchesCaught = 0;
    const engine::Trackable listener;
    OnboardingManager::Instance()->OnboardingTypeChanged.Add(&listener, [&](eOnboardingType type) {
        if (type == eOnboardingType::None) {
            stateAtTheEnd = model.State();
        }
    });
    model.OnPitchCaught.Add(&listener, [&pitchesCaught] { ++pitchesCaught; });
    pitch("the first practice pitch");
    pitch("the second practice pitch");
    if (isEndedByKey) {
        Press(engine::Key::R);
    } else {
        pitch("the third practice pitch");
    }
    RunUntil([&] { return stateAtTheEnd.has_value(); }, "the end of the practice", 60 * probe::kFramesPerSecond);
    EXPECT_EQ(*stateAtTheEnd, eBallGameState::Reset) << "the lineups came back in the next play";
    // The batter lets it go by, so that only the catcher can take it.
    model.SetBatterNoSwing(true);
    pitchesCaught = 0;
    pitch("the pitch after the practice");
    const auto isPastTheBackstop = [&] {
        return model.Vozazezi()->GetPosition().x + model.Vozazezi()->GetPosition().z < -20.0f;
    };
    RunUntil([&] { return pitchesCaught > 0 || isPastTheBackstop(); }, "the pitch to arrive",
             10 * probe::kFramesPerSecond);
    EXPECT_EQ(pitchesCaught, 1) << "the pitch went by the catcher";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, PracticeEndedDuringAPitch, ::testing::Bool());

// A practice that ends while the play's reset has yet to bring the next batter to the plate (before or after the
// reset has made its figures, or once it has sent him up) gives the match its lineups back with a single batter: a
// second man at the plate, forced to first, would never run and the play would never end.
TEST_F(Tutorials, APracticeEndedBeforeTheNextBatterComesUpLeavesOneBatterAndThePlayEnds) {
    BootToMainMenu();
    OnboardingManager::SetTutorialStatus(kBattingTutorial, true);
    EnterExhibition();
    BallGameModel& model = *BallGameModel::Instance();
    int resets = 0;
    const engine::Trackable listener;
    model.OnPlayReset.Add(&listener, [&resets](bool, bool) { ++resets; });
    const auto putOut = [&](const std::string& what) {
        RunUntil([&] { return model.PlayActive() && model.CurrentBatter(); }, what, 60 * probe::kFramesPerSecond);
        model.SetOuts(0);
        model.CurrentAtBat()->ApplyPlayResult(PlayResult::BallInPlay);
        model.RecordOut(model.CurrentBatter().Get(), eOutType::ForceOut);
    };
    enum class Moment { BeforeTheFigures, AfterTheFigures, AfterTheBatterIsSent };
    for (const Moment moment : {Moment::BeforeTheFigures, Moment::AfterTheFigures, Moment::AfterTheBatterIsSent}) {
        SCOPED_TRACE(static_cast<int>(moment));
        putOut("a batter");
        RunUntil([&] { return model.State() == eBallGameState::Reset && !model.CurrentBatter(); }, "the reset",
                 30 * probe::kFramesPerSecond);
        const int resetsBefore = resets;
        if (moment == Moment::AfterTheFigures) {
            RunUntil([&] { return model.IsCreating(); }, "the reset's figures", 5 * probe::kFramesPerSecond);
            RunUntil([&] { return !model.IsCreating(); }, "the reset's figures", 5 * probe::kFramesPerSecond);
        } else if (moment == Moment::AfterTheBatterIsSent) {
            RunUntil([&] { return resets > resetsBefore; }, "the next batter sent up", 10 * probe::kFramesPerSecond);
        }
        ASSERT_FALSE(model.CurrentBatter());
        OnboardingManager::Instance()->SetCurrentOnboardingType(eOnboardingType::Baserunning);
        OnboardingManager::Instance()->SetCurrentOnboardingType(eOnboardingType::None);
        RunUntil([&] { return model.PlayActive() && model.CurrentBatter(); }, "the next play",
                 60 * probe::kFramesPerSecond);
        RunSeconds(1.0f);
        const std::vector<Runner*> runners = model.ActiveRunners();
        EXPECT_EQ(std::ranges::count_if(runners, [](const Runner* runner) { return runner->IsBatter(); }), 1);
    }
    putOut("the last batter");
    RunUntil([&] { return !model.PlayActive(); }, "the end of his play", 30 * probe::kFramesPerSecond);
}

// Each start of a practice takes the lineups as they stand, also over a practice already running, and only the end of
// a running practice gives them back: the batter due at the last start comes up again, and a second end changes
// nothing.
TEST_F(Tutorials, EachStartOfAPracticeKeepsTheLineupsAndOnlyTheFirstEndGivesThemBack) {
    BootToMainMenu();
    OnboardingManager::SetTutorialStatus(kBattingTutorial, true);
    EnterExhibition();
    BallGameModel& model = *BallGameModel::Instance();
    OnboardingManager& tutorials = *OnboardingManager::Instance();
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first batter",
             120 * probe::kFramesPerSecond);
    const int due = model.AwayTeamCurrentBatterIndex();
    const auto later = [due](int batters) { return (due + batters) % LineupCard::kBatterCount; };
    int batterChanges = 0;
    const engine::Trackable listener;
    model.OnBatterSubstitution.Add(&listener, [&batterChanges](bool) { ++batterChanges; });

    tutorials.SetCurrentOnboardingType(eOnboardingType::Batting);
    model.SetTeamBatterIndex(TeamSide::Away, later(3));
    tutorials.SetCurrentOnboardingType(eOnboardingType::Batting);
    model.SetTeamBatterIndex(TeamSide::Away, later(5));
    tutorials.SetCurrentOnboardingType(eOnboardingType::None);
    EXPECT_EQ(model.AwayTeamCurrentBatterIndex(), later(3)) << "the lineups as the second start found them";
    EXPECT_EQ(batterChanges, 1);

    model.SetTeamBatterIndex(TeamSide::Away, later(5));
    tutorials.SetCurrentOnboardingType(eOnboardingType::None);
    EXPECT_EQ(model.AwayTeamCurrentBatterIndex(), later(5)) << "no practice ran";
    EXPECT_EQ(batterChanges, 1);
    model.SetTeamBatterIndex(TeamSide::Away, later(3));
    RunUntil([&] { return !model.IsCreating() && model.CurrentBatter(); }, "the batter sent up again",
             30 * probe::kFramesPerSecond);
}

/// Whatever ends a practice as the match is left gives the match back its own batter while it is being taken down.
TEST_F(Tutorials, APracticeEndedAsItsMatchIsLeftLeavesForTheMainMenuCleanly) {
    for (const int framesAfterLeaving : {0, 1}) {
        StartExhibition();
        RunUntil([] { return Shown() == kBattingTutorial; }, "the batting tutorial", 60 * probe::kFramesPerSecond);
        RunSeconds(1.0f);
        probe::ClickNode(*this, "Practice");
        RunFrames(2);
        ASSERT_EQ(OnboardingManager::Instance()->currentOnboardingType(), eOnboardingType::Batting);

        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {},
                                                          framework::Device::LocalPadDevice1);
        RunFrames(framesAfterLeaving);
        // Before the match is taken down the practice still runs, and ending it gives the match its batter back.
        ASSERT_TRUE(OnboardingManager::Instance()->IsInGameplayTutorial()) << framesAfterLeaving;
        OnboardingManager::Instance()->SetCurrentOnboardingType(eOnboardingType::None);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(2.0f);
        EXPECT_FALSE(BallGameModel::IsValid()) << framesAfterLeaving;
        Restart();
    }
}

// Each scheme's hints teach its own throws: the modern one has a key for each base and no aim with the stick.
TEST_F(Tutorials, TheHintsForAThrowAndAPickOffFollowThePersonsControlScheme) {
    StartExhibition();
    RunUntil([] { return Shown() == kPitchingTutorial; }, "the pitching tutorial", 300 * probe::kFramesPerSecond);
    OnboardingManager::SetTutorialStatus(kPitchingTutorial, true);
    OnboardingData& data = *OnboardingManager::Instance()->OnboardingDataObj;
    struct Case {
        eFielderControlScheme scheme;
        const char* throwHint;
        const char* pickOffHint;
    };
    for (const Case& test : {Case{eFielderControlScheme::Classic, "OnboardingThrowToBase1TitleClassic",
                                  "OnboardingPickoffAttemptTitleClassic"},
                             Case{eFielderControlScheme::Modern, "OnboardingThrowToBase1TitleModern",
                                  "OnboardingPickoffAttemptTitleModern"}}) {
        UISession::MainUser()->Options()->SetFieldingControlScheme(test.scheme);
        const CompactTutorial* throwHint = data.GetTriggeredTutorial(eTutorialCondition::PlayerInfieldControlsBall);
        const CompactTutorial* pickOffHint = data.GetTriggeredTutorial(eTutorialCondition::BatterViewWithRunnerOnBase);
        ASSERT_NE(throwHint, nullptr) << test.throwHint;
        ASSERT_NE(pickOffHint, nullptr) << test.pickOffHint;
        EXPECT_EQ(throwHint->Title, test.throwHint);
        EXPECT_EQ(pickOffHint->Title, test.pickOffHint);
    }

    // A hint that names no scheme is not one of the person's.
    UISession::MainUser()->Options()->SetFieldingControlScheme(eFielderControlScheme::Modern);
    CompactTutorial& modernThrow = *data.GetTriggeredTutorial(eTutorialCondition::PlayerInfieldControlsBall);
    modernThrow.ControlScheme = eFielderControlScheme::None;
    const CompactTutorial* unnamed = data.GetTriggeredTutorial(eTutorialCondition::PlayerInfieldControlsBall);
    modernThrow.ControlScheme = eFielderControlScheme::Modern;
    EXPECT_TRUE(unnamed == nullptr || unnamed->Title != "OnboardingThrowToBase1TitleModern")
        << "a hint of no scheme was offered";
}

TEST_F(Tutorials, APitcherSeatedOnTheBenchByAnEditedRosterHasHisFiguresInATutorialMatch) {
    BootToMainMenu();
    // The roster editor can leave a reliever among the bench players, as a bench player of his own position.
    const eTeam favorite = UISession::MainUser()->Options()->FavoriteTeam();
    const int rosterSize = GlobalData::Instance()->RosterSize();
    const std::shared_ptr<ZarvoTeam> club =
        SimulationDataManager::Instance()->GetZarvoTeam(favorite, UISession::MainUser()->Options()->RosterType());
    const std::shared_ptr<CompleteRosterData> roster = club->GetCompleteRosterData(rosterSize);
    const ZarvoTeam::PitcherInfo reliever = roster->Pitchers().back();
    ASSERT_EQ(reliever.RotationPosition, ZarvoTeam::kReliefPitcherRotationPosition);
    roster->Pitchers().pop_back();
    for (CompleteRosterData::Lineup& lineup : roster->Lineups()) {
        const int next = std::ranges::max(lineup, {}, &ZarvoTeam::LineupEntry::LineupPosition).LineupPosition + 1;
        lineup.emplace_back(reliever.PlayerId, next, eZarvoTeamPosition::ReliefPitcher);
    }
    club->UpdateRosterData(rosterSize, *roster);

    probe::ClickNode(*this, "Batting");
    WaitFor("context", "17");
    for (const TeamSide side : kBothSides) {
        const GameSetup& setup = GameSetup::Current();
        for (const std::shared_ptr<PlayerData>& pitcher : setup.GetLineupCard(side)->AllPitchers()) {
            EXPECT_TRUE(setup.GetTeamPlayerStats(side)->Holds(pitcher->Id())) << pitcher->ToString();
        }
    }
}

/// A word about a mode, once confirmed, is not shown again in a later session, though nothing else was saved since.
// A popup tutorial asked for as the game goes back to the start screen is dropped for good; one asked for while
// another popup is open waits for it to close.
TEST_F(Tutorials, APopupTutorialIsDroppedOnTheWayBackToTheStartAndWaitsForAnOpenPopup) {
    BootToMainMenu();
    OnboardingManager& tutorials = *OnboardingManager::Instance();
    const auto tutorialShown = [] { return !engine::FindComponents<PopupOnboardingView>().empty(); };

    App::M().Menu().SetReturningToStart(true);
    tutorials.ProcessPopupTutorial(ePopupTutorialCondition::DerbyHub);
    RunSeconds(1.0f);
    App::M().Menu().SetReturningToStart(false);
    RunSeconds(1.0f);
    EXPECT_FALSE(tutorialShown()) << "asked for on the way back to the start";
    EXPECT_FALSE(App::M().Popup().open());

    AlertUIController().RequestDisconnectionPopup(App::M().Device().Primary());
    RunUntil([] { return App::M().Popup().open(); }, "the lost controller's question");
    tutorials.ProcessPopupTutorial(ePopupTutorialCondition::DerbyHub);
    RunSeconds(1.0f);
    EXPECT_FALSE(tutorialShown()) << "over the open question";
    RunSeconds(0.6f);
    Press(engine::Key::Enter);
    RunUntil(tutorialShown, "the derby's word once the question is closed", 5 * probe::kFramesPerSecond);
}

TEST_F(Tutorials, APopupTutorialConfirmedOnceStaysAwayAfterARestart) {
    const auto openTheDerby = [this] {
        BootToMainMenu();
        probe::ClickNode(*this, "Derby");
        probe::WaitForScreen(*this, eGameFlowContext::eDerbyLeaderboardContext);
        RunSeconds(1.0f);
    };
    openTheDerby();
    ASSERT_TRUE(App::M().Popup().open()) << "the word about the derby on its first visit";
    Press(engine::Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(App::M().Popup().open());
    Press(engine::Key::Escape);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);

    Restart();
    openTheDerby();
    EXPECT_FALSE(App::M().Popup().open()) << "the word about the derby came back after a restart";
}

}  // namespace
}  // namespace game
