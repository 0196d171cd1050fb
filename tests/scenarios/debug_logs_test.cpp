/*
 * Boots the real game with a developers' configuration file in its working folder and checks what
 * the switches bring about: the notice, the console and its logs, forced sides, finished
 * tutorials, the frame rate, and the aids shown over a match. DevelopersConfiguration is the first
 * base of the fixtures, so the file is written before the ScenarioTest base is built. The match
 * tests enter a full match and, as a rule, wait for the play log's first play, because pages and
 * panels are set up by then. They then act through cheats, through a page's object or through real
 * key presses, and read the result from the play log, the labels or the match model. Much of this
 * state sits in single instances reached by Instance(), so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "engine/ui/text/label.h"
#include "game/batting/substitutions/ai_pitcher_substitution_controller.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/data/id_list_text.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team.h"
#include "game/data/teams/zarvo_team.h"
#include "game/debug/batting_practice_debug.h"
#include "game/debug/console/console_to_gui.h"
#include "game/debug/console/diagnostics.h"
#include "game/debug/hit_debug_popup.h"
#include "game/debug/menu/container.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/float_field.h"
#include "game/debug/menu/page.h"
#include "game/debug/pages/metrics_manager.h"
#include "game/debug/records/fielder_infotip.h"
#include "game/debug/replay_manager.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/play_replay.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/runner_collection.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "probe/harness/debug_menu_walk.h"
#include "probe/harness/full_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Action = PlayReplay::PlayerActionType;

/// The switches of the developers' configuration file that these tests vary.
struct DeveloperSwitches {
    /// The hit window and the HUD's hit panel lie over the debug menu's lower rows while they are on.
    bool hitWindows = true;
    // One value goes to both the batters' and the fielders' setting in the file, so the two sides
    // cannot be forced apart from each other here.
    eHandedness forcedSides = eHandedness::None;
    bool fielderAnimation = false;
    bool showFPS = false;
    bool console = false;
    /// The console turns itself on at an error of the watched kinds, and takes nothing after it.
    bool consoleOnError = false;
    bool diskLog = false;
    bool noTutorials = false;
};

/// The developers' configuration file, read from the working folder when the game boots.
class DevelopersConfiguration {
protected:
    // The old working folder is noted in the initializer, before the body changes it; the other
    // way round the destructor would go back to the temporary folder. The change in turn has to
    // come before Save(), which is given no path.
    explicit DevelopersConfiguration(DeveloperSwitches switches = {}) : _home(std::filesystem::current_path()) {
        std::filesystem::current_path(_folder.Location());
        ConfigurationFile config;
        config.useDebug = true;
        config.showTrajectories = switches.hitWindows;
        config.showHUDHitInfo = switches.hitWindows;
        config.ForceBatterHandedness = switches.forcedSides;
        config.ForceFielderHandedness = switches.forcedSides;
        config.DebugFielderAnimation = switches.fielderAnimation;
        config.showFPS = switches.showFPS;
        config.consoleOverlay = switches.console;
        // One switch sets two fields: the first brings the console up at an error, the second ends
        // its logging there.
        config.consoleOverlayAutoActiveOnError = switches.consoleOnError;
        config.stopLoggingOnException = switches.consoleOnError;
        config.diskLog = switches.diskLog;
        config.disableOnboarding = switches.noTutorials;
        config.Save();
    }

    // Runs after the ScenarioTest base of a fixture is gone, since bases are destroyed in reverse
    // order, so the game keeps its folder to the end. The members go after this body, so the
    // process has left _folder by the time it is destroyed.
    ~DevelopersConfiguration() { std::filesystem::current_path(_home); }

private:
    engine::TemporaryFolder _folder;
    std::filesystem::path _home;
};

/// The game booted with the developers' configuration file in its working folder.
class ConfiguredBoot : public DevelopersConfiguration, public ScenarioTest {};

TEST_F(ConfiguredBoot, TheScreensSayThatTheFileIsInUseWithItsSoundAndDebugMenu) {
    Boot();
    // Gives the text of the first label that opens with the notice's heading, or an empty string
    // while there is none. The labels are collected anew at each call, since the notice appears
    // some frames after the boot.
    const auto notice = [] {
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            if (label->Text().starts_with("Using Configuration File\n")) {
                return label->Text();
            }
        }
        return std::string();
    };
    RunUntil([&] { return !notice().empty(); }, "the notice of the configuration file");
    EXPECT_EQ(notice(), "Using Configuration File\nRosterServerType:Live\nAudio:Enabled\nDebug Menu:Available");
}

/// The same file, with the console over the screens.
class ConsoleBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    ConsoleBoot() : DevelopersConfiguration({.console = true}) {}
};

// The notice stands in the middle of the top, clear of the screens' titles and the score bug; the console's lines begin
// under it and run across the whole screen.
TEST_F(ConsoleBoot, TheConsoleWritesBelowTheNoticeOfTheFileAndNeitherCoversTheOther) {
    probe::BootToMainMenu(*this);
    ASSERT_TRUE(debug::ConsoleToGUI::IsValid());
    ASSERT_TRUE(debug::ConsoleToGUI::Instance()->IsActive());
    const std::optional<engine::Rect> notice = GlobalData::Instance()->ConfigurationNoticeArea();
    // The area is optional, and the checks below dereference it, so a missing notice has to end
    // the test here.
    ASSERT_TRUE(notice.has_value());
    const engine::Vec2 screen = engine::Global<engine::ImmediateGui>().ScreenSize();
    constexpr float kNoticeLetterHeight = 24.0f;  // of the interface's 1,080 units up the screen
    // The letter height is scaled from 1,080 units to the real screen. On a screen 1,080 high the
    // notice must be taller than 4 * 24 = 96, and on one 2,160 high taller than 192.
    EXPECT_GT(notice->height, 4 * kNoticeLetterHeight * screen.y / 1080.0f) << "four lines of text";
    // The middle of the notice may be off the middle of the screen by a fiftieth of the width:
    // 38.4 on a screen 1,920 wide.
    EXPECT_NEAR(notice->x + notice->width / 2.0f, screen.x / 2.0f, screen.x / 50.0f);
    EXPECT_LT(notice->y, screen.y / 4);

    // The area is held from both sides: it starts no higher than the notice's lower edge and less
    // than 40 below it, takes more than nine tenths of the width, and ends on the screen.
    const engine::Rect area = debug::ConsoleToGUI::TextArea();
    EXPECT_GE(area.y, notice->Max().y) << "the console's first line under the notice";
    EXPECT_LT(area.y, notice->Max().y + 40.0f) << "and right under it";
    EXPECT_LT(area.x, notice->x + 1.0f);
    EXPECT_GT(area.width, screen.x * 0.9f);
    EXPECT_LE(area.Max().y, screen.y);
}

/// The same file, with a console that an error switches on.
class ErrorConsoleBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    ErrorConsoleBoot() : DevelopersConfiguration({.consoleOnError = true}) {}
};

// The null reference of a hook is logged under the game's own name for it; the console knows that name.
TEST_F(ErrorConsoleBoot, ANullReferenceTurnsTheConsoleOnWritesTheErrorLogAndFreezesTheConsole) {
    probe::BootToMainMenu(*this);
    ASSERT_TRUE(debug::ConsoleToGUI::IsValid());
    const debug::ConsoleToGUI& console = *debug::ConsoleToGUI::Instance();
    // The console has to be off at first, or its being on later would not show that the error did
    // it.
    ASSERT_FALSE(console.IsActive());

    ExpectError("NullReferenceError");
    try {
        // A default Ref refers to no node, so the call through it throws. LogCurrentException()
        // needs an exception in flight, which is why it is called inside the handler.
        engine::Ref<engine::Node>()->SetActive(false);
    } catch (...) {
        engine::LogCurrentException("the scorer's hook");
    }
    EXPECT_TRUE(console.IsActive());
    const std::string text = debug::ConsoleToGUI::Text();
    // The message that names the error file stands at the head of the console's text, while the
    // error itself is looked for anywhere in it.
    EXPECT_TRUE(text.starts_with("ConsoleToGUI: error log file written to: ")) << text.substr(0, 300);
    EXPECT_NE(text.find("the scorer's hook threw NullReferenceError"), std::string::npos);

    // The file's name ends in a part that the test does not know, so the user folder is searched
    // by the fixed beginning. Exactly one must turn up: none means that nothing was written, two
    // that one error was written twice.
    std::vector<std::string> errorLogs;
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder())) {
        if (entry.path().filename().string().starts_with("Zarvo.ConsoleToGUI.ERROR.log.")) {
            errorLogs.push_back(engine::ReadTextFile(entry.path()));
        }
    }
    ASSERT_EQ(errorLogs.size(), 1u);
    EXPECT_NE(errorLogs.front().find("the scorer's hook threw NullReferenceError"), std::string::npos);

    engine::LogInfo("the next batter steps in");
    // The text was copied before this message was logged, so equality means that the console took
    // nothing more.
    EXPECT_EQ(debug::ConsoleToGUI::Text(), text) << "nothing is taken after the error";
}

/// The same file, with every message written to a log on the disk.
class DiskLogBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    DiskLogBoot() : DevelopersConfiguration({.diskLog = true}) {}
};

// The console itself stays hidden and takes nothing, but the disk log of the run is named by the time it began, opens
// with its own name and takes every message after it, of every kind.
TEST_F(DiskLogBoot, EveryMessageOfTheRunIsWrittenToALogNamedByTheTimeItBegan) {
    probe::BootToMainMenu(*this);
    ASSERT_TRUE(debug::ConsoleToGUI::IsValid());
    const debug::ConsoleToGUI& console = *debug::ConsoleToGUI::Instance();
    EXPECT_FALSE(console.IsActive());
    const std::filesystem::path path = console.DiskLogFile();
    EXPECT_EQ(path.parent_path(), UserFolder());
    // The pattern is 8 digits of date, a dash and 6 digits of time, 15 characters in all, so the
    // dash has index 8. The length is asserted first, which keeps that index within the string.
    constexpr std::size_t kStampLength = std::string_view("yyyyMMdd-HHmmss").size();
    ASSERT_EQ(path.stem().string().size(), kStampLength) << path;
    EXPECT_EQ(path.stem().string()[8], '-');
    EXPECT_EQ(path.extension(), ".log");

    // The file is read back right after the message, with no frame run in between, so a message
    // must be on the disk as soon as it is logged.
    engine::LogWarning("the bullpen is empty");
    const std::string text = engine::ReadTextFile(path);
    EXPECT_TRUE(text.starts_with(fmt::format("Log: diskLogFile created: {}\n\n", path.string())))
        << text.substr(0, 200);
    // The failure text shows the last 200 characters. The minimum matters for a short log: with 50
    // characters, 50 - 200 would wrap round in the unsigned type and substr would throw.
    EXPECT_TRUE(text.ends_with("Warning: the bullpen is empty\n\n"))
        << text.substr(text.size() - std::min<std::size_t>(text.size(), 200));
    EXPECT_TRUE(debug::ConsoleToGUI::Text().find("the bullpen is empty") == std::string::npos);
}

/// The same file, forcing every batter and thrower to the left.
class ForcedSidesBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    ForcedSidesBoot() : DevelopersConfiguration({.forcedSides = eHandedness::Left}) {}
};

// The league's records read the configuration's switches, and the mode's roster size, through the global data.
TEST_F(ForcedSidesBoot, EveryPlayerTakesTheForcedSideAndAClubSendsTheStaffOfTheModesRosterSize) {
    probe::BootToMainMenu(*this);
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(eTeam::SOL, eRosterType::Original);
    // An empty staff would let the loop pass without checking anybody, and front() further down
    // needs at least one pitcher.
    ASSERT_FALSE(club->FullPitcherList().empty());
    for (const auto& pitcher : club->FullPitcherList()) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(pitcher.PlayerId);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->BatSide(), eHandedness::Left) << pitcher.PlayerId;
        EXPECT_EQ(player->ThrowSide(), eHandedness::Left) << pitcher.PlayerId;
    }

    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    for (const int rosterSize : {GlobalData::kFullRosterSize, GlobalData::kClassicRosterSize}) {
        GlobalData::Instance()->SetRosterSize(rosterSize);
        // Has to be a reference to the club's own list: the update below changes the club, and the
        // check after it reads the result through this name. A copy would still hold the old
        // order.
        auto& staff = rosterSize == GlobalData::kFullRosterSize ? club->FullPitcherList() : club->ClassicPitcherList();
        std::vector<int> ids;
        std::ranges::transform(staff, std::back_inserter(ids), &ZarvoTeam::PitcherInfo::PlayerId);
        EXPECT_EQ(club->ConvertPitchersToOnlineData(), JoinIntegers(ids)) << rosterSize;
        // Sending the ids back in reverse makes the update visible. With pitchers 11, 12 and 13
        // the club receives 13, 12, 11, and its first pitcher must then be 13.
        std::ranges::reverse(ids);
        club->UpdatePitchersFromOnlineData(JoinIntegers(ids));
        EXPECT_EQ(staff.front().PlayerId, ids.front()) << rosterSize;
    }
}

/// The same file, with the tutorials off.
class NoTutorialsBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    NoTutorialsBoot() : DevelopersConfiguration({.noTutorials = true}) {}
};

// Every kind reads as done and as cancelled, though the player's record, just reset, marks none of them.
TEST_F(NoTutorialsBoot, EveryKindOfTutorialReadsAsDoneAndCancelledWhateverThePlayersRecordSays) {
    probe::BootToMainMenu(*this);
    OnboardingModel& model = App::M().Onboarding();
    // The record is cleared first, so a tutorial that reads as done owes it to the switch and not
    // to the player's progress. The batting tutorial's two marks are then checked to be clear in
    // the record.
    model.Reset();
    const GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    ASSERT_FALSE(progress.hasCompletedBattingTutorial || progress.hasCanceledBattingTutorial);
    for (const eOnboardingType type : engine::EnumValues<eOnboardingType>()) {
        EXPECT_TRUE(model.GetCompleted(type)) << engine::EnumName(type);
        EXPECT_TRUE(model.GetCanceled(type)) << engine::EnumName(type);
    }
}

/// The same file, showing the fielders' animation states and the frame rate.
class DevelopersAidsBoot : public DevelopersConfiguration, public ScenarioTest {
protected:
    DevelopersAidsBoot() : DevelopersConfiguration({.fielderAnimation = true, .showFPS = true}) {}
};

// The global data sets the graphics quality up as it starts, once it has read the file.
TEST_F(DevelopersAidsBoot, TheQualityManagerWatchesTheFrameRate) {
    Boot();
    // Both objects are waited for, since the flag is read from one and set by the other; the two
    // frames after that leave time for the start of the global data.
    RunUntil([] { return QualityManager::IsValid() && GlobalData::IsValid(); }, "the quality manager");
    RunFrames(2);
    EXPECT_TRUE(QualityManager::Shared().monitorFrameRate);
    // The switch also puts the frame rate on the screen: steady steps of a sixtieth of a second read as 60.
    RunSeconds(1.5f);
    // Looked up after frames have run, and asserted before use, since the display is there only if
    // the switch made the game put it up.
    const debug::HUDFPS* display = engine::FindComponent<debug::HUDFPS>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->FpsLabel().enabled);
    EXPECT_EQ(display->FpsLabel().text, "60.0 FPS");
    EXPECT_EQ(display->FpsLabel().color, debug::HUDFPS::kGreen);
    EXPECT_GT(display->avgFps(), 0.0f);
}

// Each fielder, as he is made, reads the switch through the global data, which passes it on to the match.
TEST_F(DevelopersAidsBoot, EveryFielderShowsHisAnimationStateAndTheMatchKnowsTheSwitch) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    // With no fielders the loop would check nothing and pass.
    ASSERT_FALSE(match.AllFielders().empty());
    for (Fielder* fielder : match.AllFielders()) {
        // The text is found by its node's name below each fielder, so renaming that node in the
        // content breaks this test.
        const engine::Node* canvas = fielder->GetNode().Find("AnimationText");
        ASSERT_NE(canvas, nullptr) << fielder->GetNode().Name();
        EXPECT_TRUE(canvas->IsActive()) << fielder->GetNode().Name();
    }
    EXPECT_TRUE(match.ShowFielderAnimationStates());
}

/// The computer against itself in the whole game, with the developers' logs switched on.
class DebugLogsOfAMatch : public DevelopersConfiguration, public ScenarioTest {
protected:
    // A derived fixture can pass false to keep the hit window and the HUD's panel away, which it
    // needs when it presses rows of the debug menu that they would cover.
    explicit DebugLogsOfAMatch(bool hitWindows = true) : DevelopersConfiguration({.hitWindows = hitWindows}) {}

    // Tells whether the play holds at least one record of that kind. A missing play counts as
    // none, so the waits can ask from the first frame, before the log has a play.
    static bool Has(const PlayReplay* play, Action action) {
        return play != nullptr &&
               std::ranges::count(play->PlayerRecords(), action, &PlayReplay::PlayerRecord::actionType);
    }
};

/// The same, with the debug menu alone over the match.
class DebugMenuOverAMatch : public DebugLogsOfAMatch {
protected:
    DebugMenuOverAMatch() : DebugLogsOfAMatch(false) {}
};

TEST_F(DebugLogsOfAMatch, ABattedBallIsExplainedInThePlayLogTheHitWindowAndTheHudPanel) {
    constexpr float kSpeed = 40.0f;
    constexpr float kElevationDegrees = 20.0f;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    // The HUD's panel has set itself up with its label shown; one without a label has given up for good.
    const HUDDebugHitInfo& hud = *engine::FindComponent<HUDDebugHitInfo>();
    EXPECT_FALSE(hud.IsEnabled());
    EXPECT_TRUE(hud.GetComponent<engine::Label>()->IsEnabled());
    // The counterpart of the panel above: a node with no label. Both components end up disabled,
    // so it is the enabled label that tells the finished panel from the one that gave up.
    const HUDDebugHitInfo& bare = *engine::CreateNode("Bare Hit Info")->AddComponent<HUDDebugHitInfo>();
    RunFrames(1);
    EXPECT_FALSE(bare.IsEnabled());

    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
    page.forceHitVelocity = true;
    const float up = kElevationDegrees * engine::kDegToRad;
    // Turns speed and angles into a vector with y up. For 40 at 20 degrees, y is 40 * sin 20 =
    // 13.7, and x and z are each 40 * cos 20 * cos 45 = 26.6. Equal x and z make the ball leave
    // along the 45-degree line, towards centre field.
    page.hitVelocity = kSpeed * engine::Vec3(std::cos(up) * std::cos(engine::kPi / 4.0f), std::sin(up),
                                             std::cos(up) * std::sin(engine::kPi / 4.0f));
    page.Apply();
    GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);

    ReplayManager& log = *ReplayManager::Instance();
    // The current play is asked for anew in each frame, since the log may start another play
    // before the ball is hit. The limit is a minute of frames.
    RunUntil([&] { return Has(log.CurrentPlay(), Action::HitResult); }, "a batted ball in the play log",
             60 * probe::kFramesPerSecond);
    const PlayReplay& play = *log.CurrentPlay();
    EXPECT_TRUE(Has(&play, Action::Batting));
    EXPECT_TRUE(Has(&play, Action::Swing));
    // The wait ended because this play has such a record, and no frame has run since, so the
    // search finds it and the result can be dereferenced.
    const auto hit = std::ranges::find(play.PlayerRecords(), Action::HitResult, &PlayReplay::PlayerRecord::actionType);
    ASSERT_EQ(hit->Lines().size(), 4u);
    EXPECT_TRUE(hit->Lines().front().starts_with("Batter ")) << hit->Lines().front();
    EXPECT_TRUE(log.CounterText().starts_with("Half Inning 1/1 Play ")) << log.CounterText();

    const std::vector<std::string> window = HitDebugPopup::Instance()->Lines();
    for (const std::string_view filled : {"Timing: ", "Contact Point: ", "Final Velocity: ", "Hit Type: "}) {
        // A value must follow the title: the line has to be longer than the place where the title
        // ends. "Timing: " at the start of a line ends at 8, so that line needs more than 8
        // characters. The position is searched for because other text may stand before the title.
        const auto line = std::ranges::find_if(
            window, [&](const std::string& each) { return each.find(filled) != std::string::npos; });
        ASSERT_NE(line, window.end()) << filled;
        EXPECT_GT(line->size(), line->find(filled) + filled.size()) << *line;
    }
    // A value of another kind than its line's is not kept.
    HitDebug::SetHitDebugPopupParameter("Timing", 3.0f);
    HitDebug::SetHitDebugPopupParameter("SpinSpeed", "fast");
    HitDebug::SetHitDebugPopupParameter("FinalVelocity", engine::Vec3(1.0f));
    // The copy was taken before the three calls, so equality shows that none of them changed a
    // line.
    EXPECT_EQ(HitDebugPopup::Instance()->Lines(), window);
    const engine::Label& panel = *engine::FindComponent<HUDDebugHitInfo>()->GetComponent<engine::Label>();
    EXPECT_TRUE(panel.Text().ends_with(" mph")) << panel.Text();

    // Browsing pauses the match, and closing the window resumes it at the newest play.
    log.ShowHide();
    EXPECT_TRUE(SimulationManager::Instance()->IsPaused());
    // Steps away from the newest play first, so that closing the window has something to undo; the
    // address compared below shows that the log came back to the same play.
    log.PreviousPlay();
    log.ShowHide();
    EXPECT_FALSE(SimulationManager::Instance()->IsPaused());
    EXPECT_EQ(log.CurrentPlay(), &play);
    EXPECT_FALSE(match.IsGameOver());
}

TEST_F(DebugLogsOfAMatch, AHomeRunWithTheBasesLoadedIsLoggedAsAGrandSlamAndEachRunAsTheBattersAndThePitchers) {
    constexpr float kSpeed = 52.0f;
    constexpr float kElevationDegrees = 30.0f;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
    page.Apply();
    // The bases are filled one at a time, each runner being waited for before the next is asked
    // for. Three runners and the batter make the four runs that the test counts later.
    for (const eBaseType base : {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
        BattingPracticeDebug::ChangeRunner(base);
        RunUntil([&] { return match.RunnerCollection()->GetRunnerAtBase(base) != nullptr; }, "a runner put on a base",
                 30 * probe::kFramesPerSecond);
    }
    // Over the wall in centre field.
    const float up = kElevationDegrees * engine::kDegToRad;
    page.forceHitVelocity = true;
    // For 52 at 30 degrees, y is 26 and x and z are each 52 * cos 30 * cos 45 = 31.8. The velocity
    // is forced after the runners are on, since a home run hit earlier would not find the bases
    // loaded.
    page.hitVelocity = kSpeed * engine::Vec3(std::cos(up) * std::cos(engine::kPi / 4.0f), std::sin(up),
                                             std::cos(up) * std::sin(engine::kPi / 4.0f));
    page.Apply();
    GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
    match.SetAlwaysPitchStraight(true);

    RunUntil([&] { return Has(log.CurrentPlay(), Action::OffensiveEvent); }, "the home run in the play log",
             90 * probe::kFramesPerSecond);
    // The play is held from here on, since the runs are logged after the hit. They are counted on
    // this play even if the log has moved on to another.
    const PlayReplay* play = log.CurrentPlay();
    RunUntil(
        [&] {
            return std::ranges::count(play->PlayerRecords(), Action::EarnedRun,
                                      &PlayReplay::PlayerRecord::actionType) >= 4;
        },
        "the four runs in the play log", 60 * probe::kFramesPerSecond);

    // Collects the first line of each record of one kind, in the order of the play.
    const auto of = [&](Action action) {
        std::vector<std::string> lines;
        for (const PlayReplay::PlayerRecord& record : play->PlayerRecords()) {
            if (record.actionType == action) {
                lines.push_back(record.Lines().front());
            }
        }
        return lines;
    };
    const std::vector<std::string> events = of(Action::OffensiveEvent);
    // One home run must leave one offensive event, and front() below relies on there being one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events.front().starts_with("Batter ") && events.front().ends_with(" gets a Grand Slam!"))
        << events.front();
    // A runner who scores from third is named as the batter, as is the man charged with the run batted in.
    for (const Action scoring : {Action::RunnerScores, Action::RunBattedIn}) {
        for (const std::string& line : of(scoring)) {
            EXPECT_TRUE(line.starts_with("Batter ")) << line;
        }
    }
    // These lines name the pitcher, who is charged with the run, so they begin with "P" and not
    // with "Batter".
    for (const std::string& line : of(Action::EarnedRun)) {
        EXPECT_TRUE(line.starts_with("P ") && line.ends_with(" run against")) << line;
    }
}

// A change with nobody to replace, as after the pitcher was batted for, names nobody.
TEST_F(DebugLogsOfAMatch, EverySubstitutionIsLoggedWithTheManReplacedAndTheNewcomer) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 9});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    // No frame is run from here to the end of the test, so the substitutions all fall into this
    // one play.
    const PlayReplay& play = *log.CurrentPlay();
    // Takes the first man of the card's bullpen and looks his full record up by id, since the card
    // gives just the id.
    const auto bullpen = [](const LineupCard& card) {
        return PlayerDataManager::Instance()->GetPlayerData(card.Bullpen().front().PlayerId);
    };
    const auto named = [](std::string_view place, const PlayerData& player) {
        return fmt::format("{} {} {}", place, player.FirstName(), player.LastName());
    };
    // Two lines for each logged change: the man who leaves, under his place and name, and then the
    // newcomer. They are written down as the test goes along and compared as a whole at the end.
    std::vector<std::vector<std::string>> expected;

    // Fetched before the change, because afterwards the match gives the newcomer as its current
    // pitcher.
    const std::shared_ptr<PlayerData> starter = match.GetCurrentPitcher();
    const std::shared_ptr<PlayerData> reliever = bullpen(*match.GetDefenseLineup());
    match.ReplacePitcher(reliever);
    expected.push_back({named("P", *starter), "was subbed by: " + reliever->ToString()});

    const std::shared_ptr<PlayerData> batter = match.GetCurrentBatter();
    const std::shared_ptr<PlayerData> pinchHitter = match.GetOffenseLineup()->Bench().front();
    match.ReplaceBatter(pinchHitter);
    expected.push_back({named("Batter", *batter), "was subbed by: " + pinchHitter->ToString()});

    LineupCard& card = *match.GetDefenseLineup();
    // Two fielders trading places bring nobody new in, so nothing is added to the expected list; a
    // record of a substitution for this would fail the comparison at the end.
    match.SwitchPlayerFieldPositions(match.GetDefenseSide(), eZarvoTeamPosition::LeftField,
                                     eZarvoTeamPosition::RightField, false);
    // Looks for the pitcher's place in the batting order. It stays -1 if he does not bat, and the
    // assertion below then ends the test before the value is used as a place.
    int pitchersPlace = -1;
    for (int place = 0; place < LineupCard::kBatterCount; ++place) {
        if (ZarvoTeamPositionExt::IsPitcher(card.GetZarvoPosForBattingPos(place))) {
            pitchersPlace = place;
        }
    }
    ASSERT_GE(pitchersPlace, 0);
    // Works on the card itself and not through the match, and puts a bench player in the pitcher's
    // batting place. That leaves the match without a pitcher, which is the case the next change
    // needs.
    card.ReplaceBatterFromBench(pitchersPlace, card.Bench().front());
    ASSERT_EQ(match.GetCurrentPitcher(), nullptr);
    const std::shared_ptr<PlayerData> forced = bullpen(card);
    match.ReplacePitcher(forced);
    // With no pitcher to name, the first line falls back to "None" for both names, while the
    // second names the newcomer as usual.
    expected.push_back({"P None None", "was subbed by: " + forced->ToString()});

    std::vector<std::vector<std::string>> logged;
    for (const PlayReplay::PlayerRecord& record : play.PlayerRecords()) {
        if (record.actionType == Action::Sub) {
            EXPECT_EQ(record.result, 0);
            logged.push_back(record.Lines());
        }
    }
    // Compares count, order and text at once, so a missing, doubled or extra record fails as well
    // as a wrong name.
    EXPECT_EQ(logged, expected);
}

TEST_F(DebugLogsOfAMatch, ThePlayLogKeepsTheTwoLatestHalfInnings) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    for (int half = 1; half <= 2; ++half) {
        // The side is noted before the cheat, since the wait recognises the next half inning by
        // its change. It also asks for a current play, as the log may have none between two
        // halves.
        const eInningSide side = match.InningSide();
        MatchCheats::EndHalfInning(match);
        RunUntil([&] { return match.InningSide() != side && log.CurrentPlay() != nullptr; }, "the next half inning",
                 120 * probe::kFramesPerSecond);
    }
    // Two halves have been ended and a third is under way, yet the counter says two: the first one
    // has been dropped. The numbers give the shown half and the kept halves, then the shown play
    // and the plays of that half.
    EXPECT_TRUE(log.CounterText().starts_with("Half Inning 2/2 Play 1/")) << log.CounterText();

    log.ShowHide();
    log.PreviousPlay();
    EXPECT_TRUE(log.CounterText().starts_with("Half Inning 1/2 ")) << log.CounterText();
    // The first half inning is gone: there is nothing before the oldest kept play.
    for (int step = 0; step < 50; ++step) {
        // Fifty steps are meant to be more than the half has plays, so the later ones push against
        // the beginning, where the counter must stay at 1/2 and play 1.
        log.PreviousPlay();
    }
    EXPECT_TRUE(log.CounterText().starts_with("Half Inning 1/2 Play 1/")) << log.CounterText();
    // Closing the window gives up the place browsed to, and the counter is back at the newest half
    // inning.
    log.ShowHide();
    EXPECT_TRUE(log.CounterText().starts_with("Half Inning 2/2 ")) << log.CounterText();
}

TEST_F(DebugMenuOverAMatch, TheMetricsPageHidesThePlayersFromTheMainCameraAndStepsTheCrowdsMode) {
    using debug::MetricsManager;
    probe::EnterFullMatch(*this, {.innings = 1});
    // The match's pages are put up anew once its setup is complete.
    RunUntil([] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    ASSERT_TRUE(CameraManager::IsValid() && MetricsManager::IsValid());
    const engine::Ref<engine::Camera> camera =
        CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    ASSERT_TRUE(camera);
    // The camera's mask holds one bit for each layer; layer 3, for instance, would be 1 << 3 = 8.
    // The bit has to be set at the start, or the first press could not be seen to clear it.
    const std::uint32_t players = 1u << MetricsManager::kPlayerLayer;
    ASSERT_NE(camera->layerMask & players, 0u);
    const MetricsManager& metrics = *MetricsManager::Instance();

    probe::OpenDebugPage(*this, "Metrics");
    probe::PressDebugRow(*this, "Toggle Player Layer");
    EXPECT_EQ(camera->layerMask & players, 0u);
    EXPECT_FALSE(metrics.playerShown());
    probe::PressDebugRow(*this, "Toggle Player Layer");
    EXPECT_NE(camera->layerMask & players, 0u);

    ZarvoCrowdGlobalSettings* crowd = MetricsManager::ZarvoCrowdGlobalSettingsInstance();
    ASSERT_NE(crowd, nullptr);
    const eCrowdMode before = crowd->crowdMode;
    probe::PressDebugRow(*this, "Change Crowd Mode");
    // The modes follow each other in a circle: with a Count of 3 they would go 0, 1, 2 and back to
    // 0. The remainder keeps the expectation right whichever mode the match began with.
    const auto next = static_cast<eCrowdMode>((engine::ToInt(before) + 1) % engine::ToInt(eCrowdMode::Count));
    EXPECT_EQ(crowd->crowdMode, next);
    EXPECT_EQ(QualityManager::Shared().crowdMode, next);
    // The crowd and the quality manager change with the press, but the page's own copy of the mode
    // is given two frames to follow.
    RunFrames(2);
    EXPECT_EQ(metrics.crowdMode, crowd->crowdMode) << "the row shows the crowd's own mode";
}

TEST_F(DebugMenuOverAMatch, AForcedGrounderWithARunnerOnFirstIsLoggedAsTheHitTheThrowAndTheOut) {
    constexpr float kSpeed = 24.0f;
    constexpr float kElevationDegrees = -8.0f;
    constexpr float kBearingDegrees = -12.0f;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    // Everything below is asked of the debug menu by the keyboard and the mouse.
    probe::OpenDebugPage(*this, "Ball game");
    // Keeps the batter from hitting until the runner stands on first and the velocity is set; the
    // same row is pressed again further down to let him swing.
    probe::PressDebugRow(*this, "Toggle Batter No Swing");
    probe::PressDebugRow(*this, "Always pitch straight");
    ASSERT_TRUE(match.BatterNoSwing());
    ASSERT_TRUE(match.AlwaysPitchStraight());

    // The request ends the play, and the runner stands on first when the next one is set up.
    probe::OpenDebugPage(*this, "Batting Practice");
    probe::PressDebugRow(*this, "Apply");
    GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
    probe::PressDebugRow(*this, "Runner At First Base");
    RunUntil(
        [&] { return match.RunnerCollection() && match.RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase); },
        "a runner on first", 60 * probe::kFramesPerSecond);
    // Read once the runner is on, so outs made while the play was being changed are not taken for
    // the one that the grounder brings.
    const int outsBefore = match.Outs();

    // A grounder towards short, which the defence turns into an out.
    const float up = kElevationDegrees * engine::kDegToRad;
    // The bearing is counted from the 45-degree line through centre field, so -12 gives 45 + 12 =
    // 57 degrees. With 24 at -8 degrees the velocity comes to about x 12.9, y -3.3 and z 19.9:
    // downwards, and off to one side of centre.
    const float round = (45.0f - kBearingDegrees) * engine::kDegToRad;
    const engine::Vec3 velocity =
        kSpeed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round));
    probe::TypeIntoDebugField(*this, "Hit Velocity X", velocity.x);
    probe::TypeIntoDebugField(*this, "Hit Velocity Y", velocity.y);
    probe::TypeIntoDebugField(*this, "Hit Velocity Z", velocity.z);
    // The fields and this switch change the page alone; the press of "Apply" after them passes the
    // values on to the game's setup, which the next checks read.
    probe::PressDebugRow(*this, "Force Hit Velocity");
    probe::PressDebugRow(*this, "Apply");
    ASSERT_TRUE(GameSetup::Current().BattingPracticeForceHitVelocity());
    // The numbers went through text on their way into the fields, so a small distance is allowed
    // where equality could fail on rounding.
    ASSERT_LT(engine::Distance(GameSetup::Current().BattingPracticeHitVelocity(), velocity), 0.01f);
    probe::OpenDebugPage(*this, "Ball game");
    probe::PressDebugRow(*this, "Toggle Batter No Swing");
    ASSERT_FALSE(match.BatterNoSwing());

    RunUntil([&] { return Has(log.CurrentPlay(), Action::HitResult); }, "the forced hit in the play log",
             60 * probe::kFramesPerSecond);
    // Held here because the records checked below belong to the play of the hit, and the log may
    // have gone on to another by then.
    const PlayReplay* play = log.CurrentPlay();
    // There are two ways to end the wait: a higher count of outs, or a new play. The second covers
    // an out that closes the half inning, when the count may already have been cleared.
    RunUntil([&] { return match.Outs() > outsBefore || log.CurrentPlay() != play; }, "the out",
             60 * probe::kFramesPerSecond);
    RunFrames(2);

    EXPECT_TRUE(Has(play, Action::HitResult));
    EXPECT_TRUE(Has(play, Action::ThrowingInfo));
    EXPECT_TRUE(Has(play, Action::Out));
    std::vector<std::string> text;
    for (const PlayReplay::PlayerRecord& record : play->PlayerRecords()) {
        for (std::string& line : record.Lines()) {
            text.push_back(std::move(line));
        }
    }
    const auto hasLine = [&](std::string_view part) {
        return std::ranges::any_of(text, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(hasLine(" made hit with velocity:"));
    EXPECT_TRUE(hasLine(" throwing to location:"));
    // A fielder may step on the base or touch the runner, so either kind of out will do; the whole
    // play is printed if neither is found.
    EXPECT_TRUE(hasLine(" out: Forced out") || hasLine(" out: Tagged out")) << engine::Join(text, "\n");
}

TEST_F(DebugMenuOverAMatch, ThePlayLogIsBrowsedByItsKeysAndThePadWhileTheMenuHoldsTheDevices) {
    probe::EnterFullMatch(*this, {.innings = 3});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    // Gives the match time for several plays, since the test needs an earlier one to step back to.
    RunSeconds(30.0f);
    probe::OpenDebugPage(*this, "Replay");
    probe::PressDebugRow(*this, "Show/Hide");
    ASSERT_TRUE(log.IsVisible());
    EXPECT_TRUE(SimulationManager::Instance()->IsPaused());
    // Kept as text, since the counter is the test's evidence of which play is shown: it must
    // change on the way back and be the same again on the way forward.
    const std::string newest = log.CounterText();

    // The bumpers' keys and the pad's bumpers step between plays; the menu's own keys are not theirs.
    Press(engine::Key::PageUp);
    const std::string earlier = log.CounterText();
    EXPECT_NE(earlier, newest) << "no earlier play was shown";
    Press(engine::Key::PageDown);
    EXPECT_EQ(log.CounterText(), newest);
    Press(engine::PadButton::LeftBumper);
    EXPECT_EQ(log.CounterText(), earlier);

    // Closing the menu closes the window, and the match goes on.
    Press(engine::Key::Backspace);
    // After the second press the window must be hidden and the pause that it brought lifted,
    // though "Show/Hide" was not pressed again.
    Press(engine::Key::Backspace);
    EXPECT_FALSE(log.IsVisible());
    EXPECT_FALSE(SimulationManager::Instance()->IsPaused());
}

// The stick scrolls one record at once and then one each time the delay has run down by the paused frames' time.
TEST_F(DebugMenuOverAMatch, TheRightStickScrollsTheShownPlayARecordAtATimeWithADelay) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    ReplayManager& log = *ReplayManager::Instance();
    RunUntil([&] { return log.CurrentPlay() != nullptr; }, "the first play");
    // A play of its own, longer than the window, whose records are numbered by their animation's name.
    log.OnNewPlay();
    const Fielder& pitcher = *match.GetFielder(eDefensePosition::ke_Pitcher);
    // Each record carries its own number as the animation's name, so the text shown tells how far
    // the play has been scrolled.
    for (int record = 0; record < 60; ++record) {
        log.AddFielderRecord(pitcher, Action::PlayingAnimation, -1,
                             {{PlayReplay::AnimationNameKey, std::to_string(record)}});
    }
    probe::OpenDebugPage(*this, "Replay");
    probe::PressDebugRow(*this, "Show/Hide");
    ASSERT_TRUE(log.IsVisible());
    RunFrames(1);
    // Gives the number of the record at the top. An empty first row means that nothing has been
    // scrolled and counts as 0; otherwise the third row holds the animation's name, which is the
    // number.
    const auto firstShown = [&] {
        const std::vector<PlayReplay::Row> rows = log.CurrentPlay()->Render(0.0f, 1000.0f, 20.0f);
        return rows.at(0).text.empty() ? 0 : std::stoi(rows.at(2).text);
    };
    ASSERT_EQ(firstShown(), 0);

    Tilt(engine::PadAxis::RightY, 1.0f);
    RunFrames(1);
    EXPECT_EQ(firstShown(), 1) << "the stick pushed up scrolls towards later records";
    // Counted from the tilt, the first frame scrolls to record 1, frames 2 to 11 scroll nothing,
    // and by frame 31 exactly one more step has been made. The delay must therefore end within the
    // last twenty of these frames.
    RunFrames(10);
    EXPECT_EQ(firstShown(), 1) << "within the delay";
    RunFrames(20);
    EXPECT_EQ(firstShown(), 2);

    Tilt(engine::PadAxis::RightY, -1.0f);
    // From record 2 it takes two steps back, and 90 frames leave time for more than that, so the
    // surplus shows that the scrolling stops at 0.
    RunFrames(90);
    EXPECT_EQ(firstShown(), 0) << "back to the first record, and no further";
    // A tilt lasts until another is set, as the frames above rely on, so the stick is put back to
    // the middle.
    Tilt(engine::PadAxis::RightY, 0.0f);
}

/// The number field of that title on the page shown, searched through the page's rows.
const debug::FloatField* FindNumberField(const debug::Container& container, std::string_view title) {
    // Goes through the rows in order and into a nested container as soon as it meets one, so the
    // first field with that title wins. The pointer belongs to the page, and is null if no row
    // matches.
    for (const auto& control : container.Controls()) {
        if (const auto* field = dynamic_cast<const debug::FloatField*>(control.get());
            field != nullptr && field->Title() == title) {
            return field;
        }
        if (const auto* inner = dynamic_cast<const debug::Container*>(control.get())) {
            if (const debug::FloatField* found = FindNumberField(*inner, title)) {
                return found;
            }
        }
    }
    return nullptr;
}

TEST_F(DebugMenuOverAMatch, ANumberFieldReachedByTheKeysTakesWhatIsTypedAfterEnterAndGivesTheKeysBackAfterTheNext) {
    probe::EnterFullMatch(*this, {.innings = 1});
    // The page's object is there some frames after the match begins, and its value is read through
    // Instance() later on.
    RunUntil([] { return BattingPracticeDebug::Instance() != nullptr; }, "the batting practice's page");
    probe::OpenDebugPage(*this, "Batting Practice");
    const debug::FloatField* field = FindNumberField(*debug::DebugMenu::Instance()->TopPage(), "Pitch Lateral Speed");
    ASSERT_NE(field, nullptr);
    // Walks down the rows until the field has the focus, with at most 40 presses, so a field that
    // the keys cannot reach fails the assertion below and does not hang the test.
    for (int step = 0; step < 40 && !field->HasFocus(); ++step) {
        Press(engine::Key::Down);
    }
    ASSERT_TRUE(field->HasFocus());

    // Having the focus is not yet typing: this first Enter hands the keyboard to the field, which
    // the check after it confirms.
    Press(engine::Key::Enter);
    RunFrames(2);
    ASSERT_TRUE(engine::Global<engine::ImmediateGui>().WantsKeyboard()) << "the field has the keyboard";
    Type("2.5");
    RunFrames(2);
    EXPECT_EQ(field->Text(), "2.5") << "what is typed replaces what the field held";
    // The typed number reaches the page's own value before the second Enter. A half is exact in
    // binary, so the two floats can be compared for equality.
    EXPECT_EQ(BattingPracticeDebug::Instance()->pitchLateralSpeed, 2.5f);
    // The arrows were the field's while it typed; Enter gives them back to the menu.
    Press(engine::Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(engine::Global<engine::ImmediateGui>().WantsKeyboard());
    // Down moves the focus again, which shows that the arrows are the menu's once more, and the
    // page is still the same, so Enter did not leave it.
    Press(engine::Key::Down);
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(Observe("debug-page"), "Batting Practice");
}

TEST_F(DebugLogsOfAMatch, TheComputersReasonForAPinchHitterShowsOnTheHudWhileTheSwitchIsOn) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    RunUntil([&] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    // The argument takes in labels on inactive nodes. It is needed here, as the line is hidden
    // until the switch is on and would otherwise not be found.
    const auto labels = engine::FindComponents<engine::Label>(true);
    const auto found = std::ranges::find(labels, "DebugPitcherSubText",
                                         [](const engine::Label* label) { return label->GetNode().Name(); });
    ASSERT_NE(found, labels.end());
    engine::Node* line = &(*found)->GetNode();
    EXPECT_FALSE(line->IsActiveInHierarchy());

    match.SetShowPitcherSubDebugInfo(true);
    // Turning the switch on does not show the line at once; it waits for the computer to weigh a
    // pinch hitter, for which two minutes of frames are allowed.
    RunUntil([&] { return line->IsActiveInHierarchy(); }, "the reason on the HUD", 120 * probe::kFramesPerSecond);
    const std::string reason = line->GetComponent<engine::Label>()->Text();
    // Early in the match nobody comes off the bench, and the line says why in the manager's own words.
    EXPECT_TRUE(reason.starts_with("NO SUB\nInning: ")) << reason;
    EXPECT_NE(reason.find("\nBatting "), std::string::npos) << reason;

    // Turns the switch off again through the cheat, and the line must be hidden at once, as no
    // frame is run before the check.
    MatchCheats::ToggleShowDebugMenuPitcherSubInfo(match);
    EXPECT_FALSE(match.ShowPitcherSubDebugInfo());
    EXPECT_FALSE(line->IsActiveInHierarchy());
}

TEST_F(DebugLogsOfAMatch, TheComputersChoiceOfAPitcherIsWrittenStepByStepWhileTheSwitchIsOn) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    RunUntil([&] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    ASSERT_NE(match.PitcherSubstitutionController(), nullptr);
    std::vector<std::string> lines;
    // Listens to the log for as long as it is in scope and copies the texts with the pitcher's
    // prefix. The list is declared before it and so is destroyed after it, which keeps the
    // reference valid for a late message.
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.text.starts_with("[PITCHER DEBUG INFO]: ")) {
            lines.emplace_back(entry.text);
        }
    });

    // The same choice is made first with the switch off, so that the lines found later can be put
    // down to the switch.
    match.PitcherSubstitutionController()->OnForceAIPitcherSelect();
    EXPECT_TRUE(lines.empty()) << "written only while the switch is on";

    match.SetShowPitcherSubDebugInfo(true);
    match.PitcherSubstitutionController()->OnForceAIPitcherSelect();
    const auto has = [&](std::string_view start) {
        return std::ranges::any_of(lines, [&](const std::string& line) {
            return line.starts_with(std::string("[PITCHER DEBUG INFO]: ") + std::string(start));
        });
    };
    // Whether a rested pitcher is found depends on the staff, so either message passes; what
    // counts is that this step was written. The outcome after it is checked in the same way, with
    // three possible messages.
    EXPECT_TRUE(has("Found pitchers with stamina greater than ") ||
                has("Could not find pitchers with stamina greater than "))
        << engine::Join(lines, "\n");
    EXPECT_TRUE(has("candidate id: ") || has("There was no pitcher in our list") ||
                has("No valid pitcher for substitution"))
        << engine::Join(lines, "\n");
    match.SetShowPitcherSubDebugInfo(false);
}

TEST_F(DebugLogsOfAMatch, FielderTipsShowEachFieldersStateWhileTheSwitchIsOn) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    RunUntil([&] { return ReplayManager::Instance()->CurrentPlay() != nullptr; }, "the first play");
    // The tips are hidden until the switch is on, so inactive ones have to be included in the
    // search.
    const auto tips = engine::FindComponents<FielderInfotip>(true);
    ASSERT_EQ(tips.size(), 9u) << "one over each fielder";

    match.ToggleInfoTips();
    ASSERT_TRUE(match.ShowInfoTip());
    const Fielder& shortstop = *match.GetFielder(eDefensePosition::ke_Shortstop);
    const auto* tip = shortstop.GetNode().GetComponentInChildren<FielderInfotip>(true);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->GetNode().IsActiveInHierarchy());
    const auto labels = tip->GetNode().GetComponentsInChildren<engine::Label>();
    // The labels are told apart by their index alone, up to 7 below, so their number is asserted
    // before any is read, and a change in their order would break the checks.
    ASSERT_EQ(labels.size(), FielderInfotip::kLabelCount);
    // The fielder's logic step fills it.
    RunUntil([&] { return !labels[0]->Text().empty(); }, "the shortstop's tip", 30 * probe::kFramesPerSecond);
    EXPECT_EQ(labels[0]->Text(), shortstop.PlayerData()->FirstName());
    EXPECT_EQ(labels[2]->Text(), std::to_string(shortstop.PlayerData()->Number()));
    EXPECT_EQ(labels[3]->Text(), "False");
    // The fifth label shows the type of the fielder's role, recognised by its namespace and its
    // ending, since which role he has depends on the play.
    EXPECT_TRUE(labels[4]->Text().starts_with("game.") && labels[4]->Text().ends_with("Role")) << labels[4]->Text();
    EXPECT_TRUE(labels[7]->Text().starts_with("ke_")) << labels[7]->Text();

    match.ToggleInfoTips();
    EXPECT_FALSE(tip->GetNode().IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
