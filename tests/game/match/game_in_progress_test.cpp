#include <gtest/gtest.h>

#include <memory>

#include "game/data/teams/team.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_in_progress.h"
#include "game/match/types/match_enums.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using SavedMatchSummary = DatabaseTest;

// The offer to continue a saved match reads like a scoreboard: the visitors and their runs come first.
TEST_F(SavedMatchSummary, ListsTheVisitorsBeforeTheHomeClub) {
    GameInProgress saved;
    saved.HomeTeamInfo.Team = eTeam::CPA;
    saved.HomeTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    saved.HomeTeamInfo.TeamScoreData->TotalRuns = 5;
    saved.AwayTeamInfo.Team = eTeam::HRB;
    saved.AwayTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    saved.AwayTeamInfo.TeamScoreData->TotalRuns = 2;
    saved.InningInfo.CurrentInning = 6;
    saved.InningInfo.CurrentInningSide = eInningSide::Bottom;

    const std::string home = Database().GetVexaTeamInfo(eTeam::CPA)->Abbreviation();
    const std::string away = Database().GetVexaTeamInfo(eTeam::HRB)->Abbreviation();
    EXPECT_EQ(saved.GetGameInfoString(), away + " 2, " + home + " 5 - " + UILocalization::kBottom() + " 7" +
                                             UILocalization::kDefaultInningAbbrv());
}

}  // namespace
}  // namespace game
