/*
 * Runs the demo that starts when the title is left alone, from the idle wait through the match and
 * back to the title. The tests boot to the title, run frames until the current setup's mode turns
 * to Demo, and mostly wait on for the first pitch before they look at clubs, pitchers, templates
 * or sound. The setup and the ball game model are shared state of the game, read afresh as frames
 * run. Tests that compare the player's folder take their first picture of it at the title, before
 * the demo can begin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/menu_walk.h"
#include "support/game/crowd_beds.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

/// Every file of the player's folder, by its path there, with a digest of what it holds.
std::map<std::string, std::size_t> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::size_t> files;
    // A missing folder counts as an empty one; the directory iterator would throw on it.
    if (!std::filesystem::exists(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A file half written stands under a name of its own until it takes the place of the old one.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".writing")) {
            // Binary mode hands over the bytes as they are stored. An empty file still gets an
            // entry, with the digest of an empty string.
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            // The relative path is the key, so an added, removed or renamed file makes two maps
            // differ as surely as changed content does. std::hash promises equal results only
            // within one run of the program, so these digests must not be stored for a later run.
            files[std::filesystem::relative(entry.path(), folder).string()] = std::hash<std::string>{}(content.str());
        }
    }
    return files;
}

/// How many of the fielders wear a figure with its materials.
int DressedFielders() {
    int dressed = 0;
    // The model is used without a check, so a match must exist when this is called.
    for (const Fielder* fielder : BallGameModel::Instance()->AllFielders()) {
        const auto parts = fielder->GetNode().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        // A fielder adds one at most, however many of its parts qualify. The material count is
        // tested before element 0 is read, as a part may have no materials.
        dressed += std::ranges::any_of(parts, [](const engine::SkinnedMeshRenderer* part) {
            return part->SharedMesh() != nullptr && part->MaterialCount() > 0 && part->SharedMaterials()[0] != nullptr;
        });
    }
    return dressed;
}

class DemoFromTitle : public ScenarioTest {
protected:
    // The 45 seconds that the title stands idle, in frames. Tests that don't check the moment
    // itself wait up to twice as long.
    static constexpr int kIdleFrames = 45 * probe::kFramesPerSecond;

    bool IsIn(eGameFlowContext context) {
        // The observed text starts with the context's number, and what follows the first '-' is
        // ignored: "7-x" is compared as "7". Without a '-', find gives npos and substr keeps the
        // whole text. Comparing whole strings keeps 1 from matching 12.
        const std::string seen = Observe("context");
        return seen.substr(0, seen.find('-')) == std::to_string(engine::ToInt(context));
    }

    /// The title of a second start, over a player's folder that the first one filled: from then on the title
    /// itself writes nothing.
    std::map<std::string, std::size_t> BootOverAFilledFolder() {
        probe::BootToStartScreen(*this);
        Restart();
        probe::BootToStartScreen(*this);
        return FilesUnder(UserFolder());
    }

    // Validity comes first because RunUntil also asks this on frames when no match exists yet.
    static bool IsPitched() { return BallGameModel::IsValid() && BallGameModel::Instance()->WasBallPitched(); }

    /// Boots to the title and leaves it alone until the demo's first pitch.
    void IdleIntoDemo() {
        probe::BootToStartScreen(*this);
        // Stops at 43 of the 45 seconds, where the title must still be up. The wait below allows
        // four more, so the demo has to start between 43 and 47 seconds after the boot.
        RunFrames(kIdleFrames - 2 * probe::kFramesPerSecond);
        EXPECT_TRUE(IsIn(eStartMenuContext)) << "the demo started before the title stood idle for its time";
        RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the demo's start",
                 4 * probe::kFramesPerSecond);
        RunUntil(IsPitched, "the demo's first pitch", 120 * probe::kFramesPerSecond);
    }
};

TEST_F(DemoFromTitle, TwoComputerClubsPlayInTheHomeClubsPark) {
    IdleIntoDemo();
    const GameSetup& setup = GameSetup::Current();
    const eTeam home = setup.GetTeam(TeamSide::Home);
    const eTeam away = setup.GetTeam(TeamSide::Away);
    EXPECT_TRUE(eTeamExtension::IsRegular(home));
    EXPECT_TRUE(eTeamExtension::IsRegular(away));
    EXPECT_NE(home, away);
    // The park is looked up through the home club's info, since a club's stadium value need not be
    // its own team value.
    EXPECT_EQ(setup.CurrentStadiumTeam(),
              static_cast<eTeam>(SimulationDataManager::Instance()->GetVexaTeamInfo(home)->Stadium()));
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        ASSERT_NE(setup.GetUser(side), nullptr);
        EXPECT_EQ(setup.GetUser(side)->Device(), framework::Device::Ai)
            << "side " << engine::ToInt(side) << " has a player";
    }
    EXPECT_FALSE(BallGameModel::Instance()->IsPauseButtonPressAllowed());
}

// Nobody has chosen the demo's starters, so whatever pitcher the setup names, each club sends out the first of its
// staff.
TEST_F(DemoFromTitle, EachComputerClubStartsTheFirstPitcherOfItsStaffWhicheverTheSetupNames) {
    probe::BootToStartScreen(*this);
    // Waits for the mode alone and not for a pitch: the pitchers below have to be named before the
    // match sends out its starters.
    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the demo's start", kIdleFrames * 2);
    GameSetup& setup = GameSetup::Current();
    std::map<TeamSide, int> firstOfStaff;
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        const auto& staff = setup.GetLineupCard(side)->GetAvailablePitchers();
        // Two pitchers are needed, because the second is named in the setup to differ from the
        // first. With a staff of 11 and 12, the setup names 12 and the test still expects 11 on
        // the mound.
        ASSERT_GE(staff.size(), 2u) << "side " << engine::ToInt(side);
        firstOfStaff[side] = staff[0].PlayerId;
        const int other = staff[1].PlayerId;
        side == TeamSide::Home ? setup.SetHomeTeamPitcherId(other) : setup.SetAwayTeamPitcherId(other);
    }
    RunUntil(IsPitched, "the demo's first pitch", 120 * probe::kFramesPerSecond);
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        EXPECT_EQ(setup.GetLineupCard(side)->GetCurrentPitcherData()->Id(), firstOfStaff[side])
            << "side " << engine::ToInt(side);
    }
}

struct Leaving {
    // Becomes the end of the test's name, so it must be unique among the cases and hold just
    // letters, digits or underscores.
    const char* name;
    std::function<void(probe::Harness&)> press;
};

class DemoLeftByInput : public DemoFromTitle, public testing::WithParamInterface<Leaving> {};

TEST_P(DemoLeftByInput, GoesStraightBackToTheTitleAndWritesNothing) {
    const auto before = BootOverAFilledFolder();
    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the demo's start", kIdleFrames * 2);
    RunUntil(IsPitched, "the demo's first pitch", 120 * probe::kFramesPerSecond);
    // Lets the match play on for a while, so that the press lands in the middle of play and the
    // folder check covers more than the loading.
    RunSeconds(20.0f);
    GetParam().press(*this);
    RunUntil([this] { return IsIn(eStartMenuContext); }, "the title after the press", 10 * probe::kFramesPerSecond);
    EXPECT_FALSE(IsIn(ePostGameStatsContext));
    probe::WaitForScreen(*this, eStartMenuContext);
    EXPECT_EQ(FilesUnder(UserFolder()), before) << "the demo changed the player's folder";
    // The sound gets three seconds to die away before the test listens.
    RunSeconds(3.0f);
    EXPECT_FALSE(support::IsTheCrowdHeard()) << "the park's crowd is heard over the title";

    // The title is the title again: it can be started, or left alone for the next demo.
    RunUntil([] { return engine::FindNode("StartMenu/StartButton") != nullptr; }, "the start button");
    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the next demo", kIdleFrames * 2);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, DemoLeftByInput,
                         testing::Values(Leaving{"Key", [](probe::Harness& h) { h.Press(Key::Space); }},
                                         Leaving{"Button", [](probe::Harness& h) { h.Press(PadButton::East); }},
                                         Leaving{"Click", [](probe::Harness& h) { h.Click({0.3f, 0.7f}); }}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// What only a match uses goes once the title is back, and the next match makes it again from its files.
TEST_F(DemoFromTitle, LeftForTheTitleLetsGoOfWhatOnlyTheMatchUsedAndTheNextDemoHasItAgain) {
    IdleIntoDemo();
    // The ref does not keep the node alive: it reads as null once the node is destroyed, which the
    // checks after the return to the title rely on. A holder that shared ownership would make them
    // fail.
    const auto prototypeOf = [](const char* path) {
        return engine::Ref<engine::Node>(&engine::LoadAsset<engine::Template>(path)->Root());
    };
    const engine::Ref<engine::Node> figure = prototypeOf("characters/player_model.json");
    const engine::Ref<engine::Node> fielder = prototypeOf("fielding/fielder.json");
    // Shows that the full count is reached in the first demo, so the same count in the second one
    // is a fair comparison.
    EXPECT_EQ(DressedFielders(), ZarvoTeam::kRequiredFielders);
    Press(Key::Space);
    RunUntil([this] { return IsIn(eStartMenuContext); }, "the title after the press", 10 * probe::kFramesPerSecond);
    probe::WaitForScreen(*this, eStartMenuContext);
    EXPECT_EQ(figure, nullptr) << "the figures' template outlived the match";
    EXPECT_EQ(fielder, nullptr) << "the fielders' template outlived the match";

    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the next demo", kIdleFrames * 2);
    RunUntil(IsPitched, "the next demo's first pitch", 120 * probe::kFramesPerSecond);
    RunSeconds(20.0f);
    EXPECT_EQ(DressedFielders(), ZarvoTeam::kRequiredFielders);
}

// A press while the demo's match still loads is kept until the match can be ended: the demo never gets to its first
// pitch.
TEST_F(DemoFromTitle, APressWhileTheDemoLoadsEndsItOnceItHasLoaded) {
    probe::BootToStartScreen(*this);
    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the demo's start", kIdleFrames * 2);
    // Guards the premise: if the match were already in play, the press would not test the loading
    // at all.
    ASSERT_FALSE(BallGameModel::IsValid() && BallGameModel::Instance()->State() == eBallGameState::Play)
        << "the demo's match was ready before it could be caught loading";
    Press(Key::Space);
    // Either outcome ends the wait, so a demo that ignores the press fails at its first pitch
    // instead of running out the 120 seconds. The expectation after it tells which of the two
    // came.
    RunUntil([this] { return IsIn(eStartMenuContext) || IsPitched(); }, "the title or the demo's first pitch",
             120 * probe::kFramesPerSecond);
    EXPECT_TRUE(IsIn(eStartMenuContext)) << "the demo went on after the press";
    probe::WaitForScreen(*this, eStartMenuContext);
}

TEST_F(DemoFromTitle, PlayedToItsEndShowsTheBoxScoreThenTheTitle) {
    const auto before = BootOverAFilledFolder();
    // Set after the restart and before the demo begins, to keep the match short. The check after
    // the first pitch proves that the demo's own setup left the number alone.
    GameSetup::Current().SetNbInnings(1);
    RunUntil([] { return GameSetup::Current().GameMode() == eGameMode::Demo; }, "the demo's start", kIdleFrames * 2);
    RunUntil(IsPitched, "the demo's first pitch", 120 * probe::kFramesPerSecond);
    EXPECT_EQ(GameSetup::Current().NbInnings(), 1);
    RunUntil([this] { return IsIn(ePostGameStatsContext); }, "the demo's box score", 1800 * probe::kFramesPerSecond);
    // Nothing is pressed here: the box score has to give way to the title by itself within ten
    // seconds.
    RunUntil([this] { return IsIn(eStartMenuContext); }, "the title after the box score", 10 * probe::kFramesPerSecond);
    probe::WaitForScreen(*this, eStartMenuContext);
    RunSeconds(3.0f);
    EXPECT_FALSE(support::IsTheCrowdHeard()) << "the park's crowd is heard over the title";
    EXPECT_EQ(FilesUnder(UserFolder()), before) << "the demo changed the player's folder";
}

}  // namespace

}  // namespace game
