#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/match/ball_game_model.h"
#include "game/match/team_side.h"
#include "game/match/types/match_enums.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

/// Who sits at the keys, and which of the computer manager's three hands are there while the away side bats.
struct Seats {
    std::string_view name;
    TeamSide userSide;
    bool choosesBatters;
    bool choosesPitchers;
    bool manages;
};

class ComputerManager : public ScenarioTest, public testing::WithParamInterface<Seats> {
protected:
    ComputerManager() : _match(*this, {.innings = 1, .userSide = GetParam().userSide}) {
        _match.Start();
        RunUntil([this] { return _match.Model().State() == eBallGameState::Play; }, "the first play");
    }

    probe::BareMatch _match;
};

TEST_P(ComputerManager, ChoosesOnlyForTheSideThatTheComputerPlays) {
    const Seats& seats = GetParam();
    const BallGameModel& model = _match.Model();
    EXPECT_EQ(model.BatterSubstitionController() != nullptr, seats.choosesBatters);
    EXPECT_EQ(model.PitcherSubstitutionController() != nullptr, seats.choosesPitchers);
    EXPECT_EQ(model.SubstitionController() != nullptr, seats.manages);
}

INSTANTIATE_TEST_SUITE_P(Seats, ComputerManager,
                         testing::Values(Seats{"NobodyAtTheKeys", TeamSide::None, true, true, true},
                                         Seats{"APersonBats", TeamSide::Away, false, true, true},
                                         Seats{"APersonFields", TeamSide::Home, true, false, true}),
                         [](const testing::TestParamInfo<Seats>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace game
