/*
 * Compares the texts on the park's scoreboard with the lineups, score and player records of a real
 * match. The fixture plays a full match up to its first play reset, after which the board has both
 * sides to show. The tests then change the match through its model and look up the labels by name
 * in the scene. Expected texts are built from the same model, so no player's name is fixed here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/stadium_scoreboard.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The park's scoreboard at the first pitch of a match.
class ParkScoreboard : public ScenarioTest, public engine::Trackable {
protected:
    ParkScoreboard() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        // The subscription writes to this local counter, so it has to be removed before the
        // constructor returns. The fixture itself is the owner under which it is added and
        // removed. The wait is limited to 120 seconds of frames, in case no reset comes.
        int resets = 0;
        model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
        model.OnPlayReset.RemoveAll(this);
    }

    static const engine::Label& HomeCell(int index) {
        // Cells count from 0, so the first inning is Cell0 and the tenth is Cell9. The label
        // belongs to the scene; the reference is good only while the board stands.
        const engine::Node* cells = engine::FindNode("StadiumScoreboard")->FindDescendant("HomeCells");
        return *cells->Find("Cell" + std::to_string(index))->GetComponent<engine::Label>();
    }

    static const std::string& Text(const char* name) {
        const engine::Node* node = engine::FindNode("StadiumScoreboard")->FindDescendant(name);
        EXPECT_NE(node, nullptr) << name;
        return node->GetComponent<engine::Label>()->Text();
    }

    static std::string ShortName(const PlayerData& player) {
        // The initial, a full stop, a space and the last name. An empty first name gives an empty
        // initial and no error, as substr accepts a start at the end of the string.
        return player.FirstName().substr(0, 1) + ". " + player.LastName();
    }

    BallGameModel& model;
};

TEST_F(ParkScoreboard, ShowsTheSideAtBatAndTheFieldersByInitialAndName) {
    const LineupCard& batting = *model.GetOffenseLineup();
    // The first and last places of the order. Slots count from 0 but the board counts from 1, so
    // slot 8 reads "9." followed by three spaces and the short name.
    for (int slot : {0, 8}) {
        const std::string row = "Batter" + std::to_string(slot);
        EXPECT_EQ(Text(row.c_str()),
                  std::to_string(slot + 1) + ".   " + ShortName(*batting.GetCurrentBatterEntry(slot)->PlayerData()));
    }
    const LineupCard& fielding = *model.GetDefenseLineup();
    // The rows are one behind the position numbers: Fielder0 shows position 1 and Fielder7
    // position 8.
    EXPECT_EQ(Text("Fielder0"), ShortName(*fielding.GetCurrentFielderEntry(eDefensePosition{1})->PlayerData()));
    EXPECT_EQ(Text("Fielder7"), ShortName(*fielding.GetCurrentFielderEntry(eDefensePosition{8})->PlayerData()));
    EXPECT_EQ(Text("PitcherName"), ShortName(*model.GetCurrentPitcher()));
    EXPECT_EQ(Text("LastName"), model.GetCurrentBatter()->LastName());
}

TEST_F(ParkScoreboard, APinchHitterIsShownAtOnce) {
    // Copying the shared pointer keeps the player at hand after the substitution, which may change
    // the bench that the reference came from.
    const std::shared_ptr<PlayerData> pinchHitter = model.GetOffenseLineup()->Bench().front();
    model.ReplaceBatter(pinchHitter);
    RunFrame();
    EXPECT_EQ(Text("LastName"), pinchHitter->LastName());
    EXPECT_EQ(Text("FirstName"), pinchHitter->FirstName());
}

// The line score has ten cells a side: the tenth and every later inning share the last one.
TEST_F(ParkScoreboard, RunsOfTheLateExtraInningsTakeTheLastCellInTurn) {
    GameScore& score = *model.Score();
    // The runs come first and the inning, counted from 0, second: two runs in the tenth inning.
    // The board is read with no frame in between, so it must be redrawn within the call.
    score.AddRunsToInning(2, 9, TeamSide::Home);
    EXPECT_TRUE(HomeCell(9).GetNode().IsActive());
    EXPECT_EQ(HomeCell(9).Text(), "2");
    score.AddRunsToInning(3, 11, TeamSide::Home);
    // The twelfth inning takes over the tenth's cell and replaces its figure: 3, not the sum of 5.
    // The total still counts both innings.
    EXPECT_EQ(HomeCell(9).Text(), "3");
    EXPECT_EQ(Text("HomeRuns"), std::to_string(score.GetTotalTeamRuns(TeamSide::Home)));
    EXPECT_FALSE(HomeCell(8).GetNode().IsActive()) << "an inning without runs stays blank";
}

// An exhibition shows the players' whole records; the online, demo and derby matches keep none, so every figure
// reads nothing.
TEST_F(ParkScoreboard, OnlyModesThatKeepRecordsShowThePlayersFigures) {
    StadiumScoreboard& board = *engine::FindNode("StadiumScoreboard")->GetComponent<StadiumScoreboard>();
    // The expected figures are read once, before the mode changes, and kept as strings, so the
    // later modes cannot alter what the exhibition is compared with.
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const PlayerStats& batter = *players.GetPlayerStats(model.GetCurrentBatter()->Id());
    const PlayerStats& pitcher = *players.GetPlayerStats(model.GetCurrentPitcher()->Id());
    const PlayerStats& leadOff =
        *players.GetPlayerStats(model.GetOffenseLineup()->GetCurrentBatterEntry(0)->PlayerData()->Id());
    const struct {
        eGameMode mode;
        std::string average, homeRuns, earnedRuns, walksAndHits, strikeOuts, leadOffAverage;
    } cases[] = {
        {eGameMode::Exhibition, batter.GetAVGasString(), std::to_string(batter.GetTotalStat(eStats::HomeRuns)),
         pitcher.GetERAasString(), pitcher.GetWHIPasString(),
         std::to_string(pitcher.GetTotalStat(eStats::StrikeOutsThrown)), leadOff.GetAVGasString()},
        {eGameMode::Ranked, ".000", "0", "0.00", "0.00", "0", ".000"},
        {eGameMode::Friendly, ".000", "0", "0.00", "0.00", "0", ".000"},
        {eGameMode::Demo, ".000", "0", "0.00", "0.00", "0", ".000"},
        {eGameMode::Derby, ".000", "0", "0.00", "0.00", "0", ".000"},
    };
    for (const auto& match : cases) {
        SCOPED_TRACE(engine::EnumName(match.mode));
        GameSetup::Current().SetGameMode(match.mode);
        // No play happens between the cases, so the board is redrawn by hand after each change of
        // mode.
        board.UpdatePanels();
        EXPECT_EQ(Text("AVG"), match.average);
        EXPECT_EQ(Text("HR"), match.homeRuns);
        EXPECT_EQ(Text("ERA"), match.earnedRuns);
        EXPECT_EQ(Text("WHIP"), match.walksAndHits);
        EXPECT_EQ(Text("SO"), match.strikeOuts);
        EXPECT_EQ(Text("Average0"), match.leadOffAverage);
    }
    // The mode lives in the current game setup and not in this test, so it is put back for what
    // still runs in this match. The checks above do not stop the test on failure, so this line is
    // reached after a mismatch too.
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
}

}  // namespace
}  // namespace game
