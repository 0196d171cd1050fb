#include "game/ui/screens/rosters/player_stats_row.h"

#include <fmt/format.h>

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/game_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/framework/assets/ui_config.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

/// The title keys of the fifteen columns, in the order of their indices.
constexpr std::array<const char*, PlayerStatsRowInfo::kColumnCount> kBattingTitles = {
    "PlayerStatsGamesPlayed", "PlayerStatsAtBats",        "PlayerStatsRuns",        "PlayerStatsHits",
    "PlayerStatsDoubles",     "PlayerStatsTriples",       "PlayerStatsHomeRuns",    "PlayerStatsRunsBattedIn",
    "PlayerStatsBaseOnBalls", "PlayerStatsStrikeOut",     "PlayerStatsStolenBases", "PlayerStatsCaughtStealing",
    "PlayerStatsBattingAvg",  "PlayerStatsOnBasePercent", "PlayerStatsOnBaseSlug"};
constexpr std::array<const char*, PlayerStatsRowInfo::kColumnCount> kPitchingTitles = {
    "PlayerStatsGamesPlayed",  "PlayerStatsGamesStart",    "PlayerStatsWins",      "PlayerStatsLosses",
    "PlayerStatsSaves",        "PlayerStatsInningPitched", "PlayerStatsStrikeOut", "PlayerStatsBaseOnBalls",
    "PlayerStatsEarnedRunAvg", "PlayerStatsWalkHitIP",     "PlayerStatsHits",      "PlayerStatsHomeRuns",
    "PlayerStatsRuns",         "PlayerStatsEarnedRuns",    "PlayerStatsBattingAvg"};

}  // namespace

ENGINE_TYPE(PlayerStatsRowInfo, engine::Component) {
    type.Field("_rank", &PlayerStatsRowInfo::_rank);
    type.Field("_teamLogo", &PlayerStatsRowInfo::_teamLogo);
    type.Field("_position", &PlayerStatsRowInfo::_position);
    type.Field("_playerName", &PlayerStatsRowInfo::_playerName);
    type.Field("_age", &PlayerStatsRowInfo::_age);
    type.Field("_years", &PlayerStatsRowInfo::_years);
    type.Field("_lightBackground", &PlayerStatsRowInfo::_lightBackground);
    type.Field("_gamesPlayed", &PlayerStatsRowInfo::_gamesPlayed);
    type.Field("_atBats", &PlayerStatsRowInfo::_atBats);
    type.Field("_runs", &PlayerStatsRowInfo::_runs);
    type.Field("_hits", &PlayerStatsRowInfo::_hits);
    type.Field("_2B", &PlayerStatsRowInfo::_2B);
    type.Field("_3B", &PlayerStatsRowInfo::_3B);
    type.Field("_homeRuns", &PlayerStatsRowInfo::_homeRuns);
    type.Field("_runsBattedIn", &PlayerStatsRowInfo::_runsBattedIn);
    type.Field("_bb", &PlayerStatsRowInfo::_bb);
    type.Field("_strikeOuts", &PlayerStatsRowInfo::_strikeOuts);
    type.Field("_stolenBases", &PlayerStatsRowInfo::_stolenBases);
    type.Field("_cs", &PlayerStatsRowInfo::_cs);
    type.Field("_battingAverage", &PlayerStatsRowInfo::_battingAverage);
    type.Field("_obp", &PlayerStatsRowInfo::_obp);
    type.Field("_ops", &PlayerStatsRowInfo::_ops);
    type.Field("_gamesStart", &PlayerStatsRowInfo::_gamesStart);
    type.Field("_wins", &PlayerStatsRowInfo::_wins);
    type.Field("_losses", &PlayerStatsRowInfo::_losses);
    type.Field("_saves", &PlayerStatsRowInfo::_saves);
    type.Field("_inningsPitched", &PlayerStatsRowInfo::_inningsPitched);
    type.Field("_strikeOutsAgainst", &PlayerStatsRowInfo::_strikeOutsAgainst);
    type.Field("_walkedBatter", &PlayerStatsRowInfo::_walkedBatter);
    type.Field("_earnedRunAverage", &PlayerStatsRowInfo::_earnedRunAverage);
    type.Field("_walksHitsInningsPitched", &PlayerStatsRowInfo::_walksHitsInningsPitched);
    type.Field("_hitsAgainst", &PlayerStatsRowInfo::_hitsAgainst);
    type.Field("_hrsAgainst", &PlayerStatsRowInfo::_hrsAgainst);
    type.Field("_runsAgainst", &PlayerStatsRowInfo::_runsAgainst);
    type.Field("_earnedRuns", &PlayerStatsRowInfo::_earnedRuns);
    type.Field("_battingAvgAgainst", &PlayerStatsRowInfo::_battingAvgAgainst);
}

ENGINE_TYPE(PlayerStatColumnHdrVariables, engine::Component) {
    type.Field("showPitching", &PlayerStatColumnHdrVariables::showPitching);
    type.Field("_title", &PlayerStatColumnHdrVariables::_title);
    type.Field("_g", &PlayerStatColumnHdrVariables::_g);
    type.Field("_ab", &PlayerStatColumnHdrVariables::_ab);
    type.Field("_r", &PlayerStatColumnHdrVariables::_r);
    type.Field("_h", &PlayerStatColumnHdrVariables::_h);
    type.Field("_2B", &PlayerStatColumnHdrVariables::_2B);
    type.Field("_3B", &PlayerStatColumnHdrVariables::_3B);
    type.Field("_homeRuns", &PlayerStatColumnHdrVariables::_homeRuns);
    type.Field("_runsBattedIn", &PlayerStatColumnHdrVariables::_runsBattedIn);
    type.Field("_bb", &PlayerStatColumnHdrVariables::_bb);
    type.Field("_strikeOuts", &PlayerStatColumnHdrVariables::_strikeOuts);
    type.Field("_stolenBases", &PlayerStatColumnHdrVariables::_stolenBases);
    type.Field("_cs", &PlayerStatColumnHdrVariables::_cs);
    type.Field("_battingAverage", &PlayerStatColumnHdrVariables::_battingAverage);
    type.Field("_obp", &PlayerStatColumnHdrVariables::_obp);
    type.Field("_ops", &PlayerStatColumnHdrVariables::_ops);
    type.Method("OnLocalize", &PlayerStatColumnHdrVariables::OnLocalize);
}

std::array<engine::Label*, PlayerStatsRowInfo::kColumnCount> PlayerStatsRowInfo::BattingLabels() const {
    return {_gamesPlayed, _atBats,      _runs, _hits,           _2B,  _3B, _homeRuns, _runsBattedIn, _bb,
            _strikeOuts,  _stolenBases, _cs,   _battingAverage, _obp, _ops};
}

std::array<engine::Label*, PlayerStatsRowInfo::kColumnCount> PlayerStatsRowInfo::PitchingLabels() const {
    return {_gamesPlayed,    _gamesStart,        _wins,         _losses,           _saves,
            _inningsPitched, _strikeOutsAgainst, _walkedBatter, _earnedRunAverage, _walksHitsInningsPitched,
            _hitsAgainst,    _hrsAgainst,        _runsAgainst,  _earnedRuns,       _battingAvgAgainst};
}

void PlayerStatsRowInfo::SetData(PlayerStatData dataToSet, engine::DateTime currentDate, bool showPitching,
                                 bool isEvenRow) {
    _data = std::move(dataToSet);
    if (_lightBackground) {
        _lightBackground->SetActive(isEvenRow);
    }
    ShowLogo();
    const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(_data.Position);
    WriteLabel(_position, RostersPlayerData::GetPositionText(isPitcher, _data.ShowPForPitcher, _data.PitcherRotation,
                                                             _data.Position));
    WriteLabel(_playerName, _data.PlayerFirstName + " " + _data.PlayerLastName);
    WriteLabel(_rank, std::to_string(_data.RankNumber));
    if (_age && _data.PlayerDataObj) {
        WriteLabel(_age,
                   std::to_string(Utils::CalculateAgeFromDateOfBirth(currentDate, _data.PlayerDataObj->DateOfBirth())));
    }
    if (_years && _data.StatsObj) {
        WriteLabel(_years, std::to_string(std::max(_data.StatsObj->Years(), 1)));
    }
    const auto labels = showPitching ? PitchingLabels() : BattingLabels();
    for (int column = 0; column < kColumnCount; ++column) {
        if (labels[column] == nullptr) {
            continue;
        }
        WriteLabel(labels[column], showPitching ? _data.GetPitchingStats(static_cast<ePitchingStat>(column))
                                                : _data.GetBattingStats(static_cast<eBattingStat>(column)));
    }
}

void PlayerStatsRowInfo::ShowLogo() const {
    if (!_teamLogo) {
        return;
    }
    const bool isClub = eTeamExtension::IsValidNormal(_data.PlayerTeam);
    const std::string code =
        isClub ? SimulationDataManager::Instance()->GetVexaTeamInfo(_data.PlayerTeam)->Abbreviation() : "Vexa";
    _teamLogo->SetSpriteName(
        fmt::format("{}{}{}", UIConfig::TeamLogoPrefixPath, code, UIConfig::TeamSmallLogoSuffixPath));
}

std::array<engine::Ref<engine::Label>, PlayerStatsRowInfo::kColumnCount> PlayerStatColumnHdrVariables::Columns() const {
    return {_g,   _ab, _r, _h, _2B, _3B, _homeRuns, _runsBattedIn, _bb, _strikeOuts, _stolenBases, _cs, _battingAverage,
            _obp, _ops};
}

void PlayerStatColumnHdrVariables::SetLabels(bool pitching) {
    showPitching = pitching;
    if (_title) {
        _title->SetText(fmt::format(fmt::runtime(engine::Localize("PlayerName")), ""));
    }
    const auto& keys = pitching ? kPitchingTitles : kBattingTitles;
    const auto columns = Columns();
    for (int column = 0; column < PlayerStatsRowInfo::kColumnCount; ++column) {
        if (columns[column]) {
            columns[column]->SetText(engine::Localize(keys[column]));
        }
    }
}

}  // namespace game
