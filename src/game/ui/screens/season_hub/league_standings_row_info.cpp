/*
 * Turns one club's standings entry into the texts and pictures of a table row. SetData keeps a
 * copy of the entry, then fills the backgrounds, logo, user highlight, name and figures from that
 * copy and the club's info in one pass, so a row can be given another club by calling it again.
 * The smaller DivisionPanelRow keeps no entry: its setters each write one widget and do nothing
 * when that widget is absent.
 */
#include "game/ui/screens/season_hub/league_standings_row_info.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/game_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_tile_helpers.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"

namespace game {

namespace {

/// Whole numbers without a point, halves with one.
std::string GamesBehind(float games) {
    // 3.0 equals its floor and gives "3", while 2.5 does not and gives "2.5".
    return games == std::floor(games) ? fmt::format("{}", static_cast<int>(games)) : fmt::format("{:.1f}", games);
}

}  // namespace

ENGINE_TYPE(LeagueStandingsRowInfo, engine::Component) {
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(_name);
    ENGINE_FIELD(_wins);
    ENGINE_FIELD(_losses);
    ENGINE_FIELD(_pct);
    ENGINE_FIELD(_gamesBack);
    ENGINE_FIELD(_wildCardGamesBack);
    ENGINE_FIELD(_L10);
    ENGINE_FIELD(_streak);
    ENGINE_FIELD(_home);
    ENGINE_FIELD(_road);
    ENGINE_FIELD(_lightBackground);
    ENGINE_FIELD(_darkBackground);
    ENGINE_FIELD(_highlight);
}

// _name, _wins and _losses are written without a check, so a row must have them bound, while the
// logo, highlight, streak and home label may be absent. noClich leaves out the clinch prefix, and
// compactMode takes the club's abbreviation in place of its name.
void LeagueStandingsRowInfo::SetData(const LeagueStandingData& dataToSet, bool compactMode, bool isEvenRow,
                                     bool noClich) {
    data = dataToSet;
    const eTeam team = data.Team();
    const std::shared_ptr<VexaTeamInfo> info = SimulationDataManager::Instance()->GetVexaTeamInfo(team);
    SetShown(_lightBackground.Get(), isEvenRow);
    SetShown(_darkBackground.Get(), !isEvenRow);
    if (_teamLogo) {
        _teamLogo->SetTexture(SeasonTile_TwoLogo::GetTeamLogo(eTeamExtension::GetCodeName(team)));
    }
    // With no main user the highlight is switched off rather than left as it was, which matters
    // when a row is filled again.
    if (_highlight) {
        const User* user = UISession::MainUser();
        const bool isUserClub =
            user != nullptr && user->GameProgress()->Franchise()->CurrentSeason()->CurrentUserTeam() == team;
        _highlight->SetActive(isUserClub);
    }

    // The clinch prefix goes in first and the club's name is appended in capitals, so a division
    // winner named Hawks reads "Y - HAWKS". Statuses outside the three cases add no prefix, and
    // without club info the prefix is all that remains.
    std::string name;
    if (!noClich) {
        switch (data.ClinchingStatus()) {
            case eClinchingStatus::Division:
                name = _kDivisionClinch;
                break;
            case eClinchingStatus::WildCard:
                name = _kWildCardClinch;
                break;
            case eClinchingStatus::DivisionOrWildCard:
                name = _kPlayoffClinch;
                break;
            default:
                break;
        }
    }
    if (info) {
        name += engine::ToUpper(compactMode ? info->Abbreviation() : info->Name());
    }
    _name->SetText(name);

    const WinLossRecord& record = data.Record();
    _wins->SetText(std::to_string(record.Wins()));
    _losses->SetText(std::to_string(record.Losses()));
    WriteLabel(_pct.Get(), Utils::GetPercentageFormat(record.WinPercentage()));
    WriteLabel(_gamesBack.Get(), data.GamesBehindDivision() == 0.0f ? "-" : GamesBehind(data.GamesBehindDivision()));
    const float wildCard = data.GamesBehindWildCard();
    // A club alone in first place gets a dash for the wild card whatever its figure. When two
    // clubs share first place the count is 2, and both go by their wild card figure.
    const bool loneLeader = data.GamesBehindDivision() == 0.0f && data.NumDivisionLeaders == 1;
    // A negative figure is a lead: -1.5 shows as "+1.5", 1.5 as "1.5" and 0 as "-". The sign is
    // turned before formatting so that no minus follows the plus.
    WriteLabel(_wildCardGamesBack.Get(), wildCard == 0.0f || loneLeader ? "-"
                                         : wildCard < 0.0f              ? "+" + GamesBehind(-wildCard)
                                                                        : GamesBehind(wildCard));
    WriteLabel(_L10.Get(), fmt::format("{}-{}", data.LastGamesWins(), data.LastGamesLosses()));
    if (_streak) {
        // Before the first game there is no last result to choose a prefix by, so a bare "0" is
        // shown.
        _streak->SetText(
            record.GamesPlayed() == 0
                ? std::string("0")
                : engine::Localize(data.LastGameResult() ? "SeasonStandingWinPrefix" : "SeasonStandingLosePrefix") +
                      std::to_string(data.StreakLength()));
    }
    if (_home) {
        _home->SetText(fmt::format("{}-{}", record.HomeWins(), record.HomeLosses()));
        // Road figures are what the home ones leave of the totals: 50 wins with 30 at home give 20
        // on the road. They are written only in a row that has a home label.
        WriteLabel(_road.Get(),
                   fmt::format("{}-{}", record.Wins() - record.HomeWins(), record.Losses() - record.HomeLosses()));
    }
}

ENGINE_TYPE(DivisionPanelRow, engine::Component) {
    ENGINE_FIELD(_teamName);
    ENGINE_FIELD(_wins);
    ENGINE_FIELD(_losses);
    ENGINE_FIELD(_gamesBack);
    ENGINE_FIELD(_highlight);
}

void DivisionPanelRow::SetTeamName(const std::string& name) const {
    if (_teamName) {
        _teamName->SetText(name);
    }
}

void DivisionPanelRow::SetWins(int wins) const {
    if (_wins) {
        _wins->SetText(std::to_string(wins));
    }
}

void DivisionPanelRow::SetLosses(int losses) const {
    if (_losses) {
        _losses->SetText(std::to_string(losses));
    }
}

// A whole number keeps its decimal here, unlike in the full row, and zero is not turned into a
// dash.
void DivisionPanelRow::SetGamesBack(float gamesBack) const {
    if (_gamesBack) {
        _gamesBack->SetText(fmt::format("{:.1f}", gamesBack));
    }
}

void DivisionPanelRow::SetHighlight(bool shown) const {
    if (_highlight) {
        _highlight->SetActive(shown);
    }
}

}  // namespace game
