/*
 * Fills the season tile's panel from the record of an unfinished match. Init writes the inning,
 * outs and bases first, then works out from the half inning which side fields and which bats, and
 * takes the two names and the score from those teams. It keeps no state besides the widgets, so a
 * later call replaces what an earlier one showed.
 */
#include "game/ui/screens/season_hub/inprogress_game_status_variables.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/match/scoring/records/game_in_progress.h"

namespace game {

namespace {

// An id with no player data gives an empty string, which leaves the label blank.
std::string InitialAndLastName(int playerId) {
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (!player) {
        return {};
    }
    return engine::Characters(player->FirstName(), 0, 1) + " " + player->LastName();
}

}  // namespace

ENGINE_TYPE(InprogressGameStatusVariables, engine::Component) {
    ENGINE_FIELD(InningLabel);
    ENGINE_FIELD(OutsLabel);
    ENGINE_FIELD(InningSideSprite);
    ENGINE_FIELD(FirstBasePip);
    ENGINE_FIELD(SecondBasePip);
    ENGINE_FIELD(ThirdBasePip);
    ENGINE_FIELD(PitchingName);
    ENGINE_FIELD(BattingName);
    ENGINE_FIELD(ScoreLabel);
}

void InprogressGameStatusVariables::Init(const GameInProgress& inProgressInfo) {
    const GameInProgress::InningData& inning = inProgressInfo.InningInfo;
    // The record counts innings from zero, so a stored 0 is shown as 1.
    const int inningNumber = inning.CurrentInning + 1;
    InningLabel->SetText(std::to_string(inningNumber) + GameInProgress::GetInningSuffix(inningNumber));
    OutsLabel->SetText(GameInProgress::GetOutsText(inning.Outs));
    const bool isTop = inning.CurrentInningSide == eInningSide::Top;
    InningSideSprite->SetFlip(isTop ? engine::SpriteFlip::Vertical : engine::SpriteFlip::None);

    // The record lists occupied bases only. Without this reset, a runner from an earlier Init
    // would stay lit.
    FirstBasePip->GetNode().SetActive(false);
    SecondBasePip->GetNode().SetActive(false);
    ThirdBasePip->GetNode().SetActive(false);
    for (const GameInProgress::RunnerOnBase& runner : inning.RunnersOnBase) {
        switch (runner.Base) {
            case eBaseType::ke_FirstBase:
                FirstBasePip->GetNode().SetActive(true);
                break;
            case eBaseType::ke_SecondBase:
                SecondBasePip->GetNode().SetActive(true);
                break;
            case eBaseType::ke_ThirdBase:
                ThirdBasePip->GetNode().SetActive(true);
                break;
            default:
                break;
        }
    }

    // The away team bats in the top half, so the home team fields then.
    const TeamSide fielding = isTop ? TeamSide::Home : TeamSide::Away;
    const GameInProgressTeamData& fielders = inProgressInfo.GetTeamInfo(fielding);
    const GameInProgressTeamData& batters = inProgressInfo.GetTeamInfo(TeamSideExt::OtherSide(fielding));
    // The last pitcher used is taken as the one now pitching.
    PitchingName->SetText(fielders.UsedPitchers.empty() ? std::string()
                                                        : InitialAndLastName(fielders.UsedPitchers.back().Id));
    // The index is checked against the lineup's size before it is used; outside it the name stays
    // blank.
    const bool hasBatter = batters.BatterIndex >= 0 && batters.BatterIndex < GameInProgressTeamData::kBatterCount;
    BattingName->SetText(hasBatter ? InitialAndLastName(batters.BattingLineup[batters.BatterIndex].PlayerId)
                                   : std::string());

    // A team without score data counts as 0 runs, so an away team with 3 against such a home team
    // reads "3-0".
    const auto runsOf = [](const GameInProgressTeamData& side) {
        return side.TeamScoreData ? side.TeamScoreData->TotalRuns : 0;
    };
    ScoreLabel->SetText(fmt::format("{}-{}", runsOf(inProgressInfo.AwayTeamInfo), runsOf(inProgressInfo.HomeTeamInfo)));
}

}  // namespace game
