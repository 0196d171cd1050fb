#include "game/season/simulation/sim_scoreboard.h"
#include "game/match/setup/game_setup.h"
#include "game/season/simulation/sim_data_context.h"
#include "support/game/database_test.h"

namespace game {
namespace {

/// A simulated game whose runs are written in by hand, half inning by half inning.
class SimulatedGameEnd : public DatabaseTest {
protected:
    void Start(bool mercyRule) {
        GameSetup::Current().SetGameMode(eGameMode::Exhibition);
        GameSetup::Current().SetMercyRule(mercyRule);
        _scoreboard.PrepareForGame(eTeam{3}, eTeam{17});
    }

    /// Ends the half inning now being played with the score given.
    void EndHalf(int homeRuns, int awayRuns) {
        _scoreboard.SetScore(TeamSide::Home, homeRuns);
        _scoreboard.SetScore(TeamSide::Away, awayRuns);
        _scoreboard.ChangeSides();
    }

    /// Plays level half innings up to the start of the given half.
    void PlayLevelTo(int inning, eInningSide half) {
        while (_scoreboard.Inning() < inning || _scoreboard.InningSide() != half) {
            EndHalf(0, 0);
        }
    }

    SimDataContext _data;
    SimEngineLogging _log;
    SimScoreboard _scoreboard{_log, _data};
};

TEST_F(SimulatedGameEnd, ALevelGameGoesOnAnInningAtATimeAndEndsWhenTheHomeSideLeads) {
    Start(false);
    PlayLevelTo(9, eInningSide::Bottom);
    EndHalf(0, 0);
    EXPECT_FALSE(_scoreboard.GameIsOver());
    EXPECT_EQ(_scoreboard.Inning(), 10);
    EXPECT_EQ(_scoreboard.InningSide(), eInningSide::Top);

    // Ahead after the top of an extra inning: no bottom half is played.
    EndHalf(1, 0);
    EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::NormalEnding);
    EXPECT_EQ(_scoreboard.Inning(), 10);
}

TEST_F(SimulatedGameEnd, TheHomeSideBatsInTheNinthOnlyWhenBehindOrLevel) {
    Start(false);
    PlayLevelTo(8, eInningSide::Top);
    EndHalf(2, 0);
    EXPECT_FALSE(_scoreboard.GameIsOver()) << "the eighth is played out";
    EndHalf(2, 0);
    EndHalf(2, 1);
    EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::NormalEnding);

    Start(false);
    PlayLevelTo(9, eInningSide::Bottom);
    _scoreboard.SetScore(TeamSide::Home, 1);
    EXPECT_TRUE(_scoreboard.IsInningOver()) << "the winning run ends the game at once";
}

TEST_F(SimulatedGameEnd, TheMercyRuleEndsAHalfInningAfterWhichEitherSideLeadsByTen) {
    struct Case {
        const char* what;
        bool mercyRule;
        int homeRuns;
        int awayRuns;
        bool afterTop;
        bool isOver;
    };
    const Case cases[] = {
        {"an away lead of ten after the top half", true, 0, 10, true, false},
        {"an away lead of ten after the bottom half", true, 0, 10, false, true},
        {"an away lead of nine after the bottom half", true, 0, 9, false, false},
        {"a home lead of ten after the top half", true, 10, 0, true, true},
        {"a lead of fifteen without the rule", false, 15, 0, false, false},
    };
    for (const Case& c : cases) {
        Start(c.mercyRule);
        PlayLevelTo(3, c.afterTop ? eInningSide::Top : eInningSide::Bottom);
        EndHalf(c.homeRuns, c.awayRuns);
        EXPECT_EQ(_scoreboard.GameIsOver(), c.isOver) << c.what;
        if (c.isOver) {
            EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::MercyEnding) << c.what;
        }
    }

    Start(true);
    PlayLevelTo(4, eInningSide::Bottom);
    _scoreboard.SetScore(TeamSide::Home, 10);
    EXPECT_TRUE(_scoreboard.IsInningOver()) << "a home lead of ten ends the bottom half at once";
}

}  // namespace
}  // namespace game
