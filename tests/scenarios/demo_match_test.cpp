/*
 * Plays matches in demo mode without going through the title, and checks that the computer
 * finishes one alone and which logos lie on the field. A bare match is built first, then the mode
 * is set on the current setup, and only then is the match started. The logo tests begin a
 * franchise beforehand, because its season's home record decides the outcome, and read the logo
 * nodes after the first pitch.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/standings/win_loss_record.h"
#include "game/stadium/field/field_logos.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using DemoMatch = ScenarioTest;

TEST_F(DemoMatch, TheComputerPlaysOnWithNobodyAtTheControls) {
    probe::BareMatch match(*this, {.innings = 1});
    // Made before the start so that it can follow the whole match; its text is added to the output
    // only if something failed.
    probe::MatchRecord record(match.Model());
    GameSetup::Current().SetGameMode(eGameMode::Demo);
    match.Start();
    RunUntil([&] { return match.Model().WasBallPitched(); }, "the first pitch", 120 * probe::kFramesPerSecond);
    RunUntil([&] { return match.IsOver(); }, "the end of the match", 1800 * probe::kFramesPerSecond);
    if (HasFailure()) {
        ADD_FAILURE() << record.Text();
    }
}

// The grass dresses for the main user's season in any match but an exhibition, a friendly or a ranked one.
TEST_F(DemoMatch, ShowsTheOpeningDayLogoOfAClubThatHasNotYetPlayedAtHomeInTheUsersSeason) {
    const Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::HRB});
    const WinLossRecord& record = franchise.CurrentSeason()->GetWinLossRecord(eTeam::HRB);
    // The premise of the test: with a home win or loss on record, the coming match would not be
    // the club's first at home.
    ASSERT_EQ(record.HomeWins() + record.HomeLosses(), 0);
    probe::BareMatch match(*this, {.home = eTeam::HRB, .innings = 1});
    GameSetup::Current().SetGameMode(eGameMode::Demo);
    match.Start();
    RunUntil([&] { return match.Model().WasBallPitched(); }, "the first pitch", 120 * probe::kFramesPerSecond);

    const FieldLogos* logos = engine::FindComponent<FieldLogos>();
    ASSERT_NE(logos, nullptr);
    // One logo that must show and one that must not, so that switching on all of them would fail
    // too.
    for (const auto& [logo, shown] : {std::pair{"Logos/Logo0", true}, std::pair{"Logos/Logo2", false}}) {
        const engine::Node* node = logos->GetNode().Find(logo);
        ASSERT_NE(node, nullptr) << logo;
        EXPECT_EQ(node->IsActive(), shown) << logo;
    }
}

struct LogoCase {
    const char* name;
    eGameMode mode;
    // True enters one home game in the club's season record before the match is built.
    bool playedAtHome;
};

class NoOpeningDayLogo : public DemoMatch, public testing::WithParamInterface<LogoCase> {};

// Only a club's first home game of the season opens it; and an exhibition is no game of the season at all.
TEST_P(NoOpeningDayLogo, IsShownForAClubsLaterHomeGamesOrInAnExhibition) {
    Franchise& franchise = probe::StartFranchise(*this, {.team = eTeam::HRB});
    if (GetParam().playedAtHome) {
        // Must happen before the match starts, so that the field is dressed with this game already
        // counted.
        franchise.CurrentSeason()->UpdateTeamWinLossRecord(eTeam::HRB, true, TeamSide::Home);
    }
    probe::BareMatch match(*this, {.home = eTeam::HRB, .innings = 1});
    GameSetup::Current().SetGameMode(GetParam().mode);
    match.Start();
    RunUntil([&] { return match.Model().WasBallPitched(); }, "the first pitch", 120 * probe::kFramesPerSecond);

    const FieldLogos* logos = engine::FindComponent<FieldLogos>();
    ASSERT_NE(logos, nullptr);
    // All four logos must be hidden. A node that can't be found stops the test, so a renamed logo
    // does not pass as a hidden one.
    for (const char* logo : {"Logos/Logo0", "Logos/Logo1", "Logos/Logo2", "Logos/Logo3"}) {
        const engine::Node* node = logos->GetNode().Find(logo);
        ASSERT_NE(node, nullptr) << logo;
        EXPECT_FALSE(node->IsActive()) << logo;
    }
}

// Each case changes one thing from the match that does show the logo: the first keeps the demo but
// has a home game behind it, the second has none but is played as an exhibition.
INSTANTIATE_TEST_SUITE_P(InTheUsersSeason, NoOpeningDayLogo,
                         testing::Values(LogoCase{"TheSecondHomeGame", eGameMode::Demo, true},
                                         LogoCase{"AnExhibition", eGameMode::Exhibition, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace game
