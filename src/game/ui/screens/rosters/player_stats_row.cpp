/*
 * Fills one row of a players' statistics list and titles the columns above it. A row takes its
 * data through SetData, keeps it, and writes the general labels before the fifteen batting or
 * pitching figures. The header puts one of two sets of title keys on a single set of labels. The
 * column index ties everything together: label arrays, title arrays and the values of the
 * statistics enums have to agree on it, so a column moved in one has to move in the others.
 */
#include "game/ui/screens/rosters/player_stats_row.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/game_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/records/ui_config.h"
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
// Parallel to PitchingLabels(): index 8 is the earned run average in both, so that figure lands
// under its own title.
constexpr std::array<const char*, PlayerStatsRowInfo::kColumnCount> kPitchingTitles = {
    "PlayerStatsGamesPlayed",  "PlayerStatsGamesStart",    "PlayerStatsWins",      "PlayerStatsLosses",
    "PlayerStatsSaves",        "PlayerStatsInningPitched", "PlayerStatsStrikeOut", "PlayerStatsBaseOnBalls",
    "PlayerStatsEarnedRunAvg", "PlayerStatsWalkHitIP",     "PlayerStatsHits",      "PlayerStatsHomeRuns",
    "PlayerStatsRuns",         "PlayerStatsEarnedRuns",    "PlayerStatsBattingAvg"};

}  // namespace

ENGINE_TYPE(PlayerStatsRowInfo, engine::Component) {
    ENGINE_FIELD(_rank);
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(_position);
    ENGINE_FIELD(_playerName);
    ENGINE_FIELD(_age);
    ENGINE_FIELD(_years);
    ENGINE_FIELD(_lightBackground);
    ENGINE_FIELD(_gamesPlayed);
    ENGINE_FIELD(_atBats);
    ENGINE_FIELD(_runs);
    ENGINE_FIELD(_hits);
    ENGINE_FIELD(_2B);
    ENGINE_FIELD(_3B);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_runsBattedIn);
    ENGINE_FIELD(_bb);
    ENGINE_FIELD(_strikeOuts);
    ENGINE_FIELD(_stolenBases);
    ENGINE_FIELD(_cs);
    ENGINE_FIELD(_battingAverage);
    ENGINE_FIELD(_obp);
    ENGINE_FIELD(_ops);
    ENGINE_FIELD(_gamesStart);
    ENGINE_FIELD(_wins);
    ENGINE_FIELD(_losses);
    ENGINE_FIELD(_saves);
    ENGINE_FIELD(_inningsPitched);
    ENGINE_FIELD(_strikeOutsAgainst);
    ENGINE_FIELD(_walkedBatter);
    ENGINE_FIELD(_earnedRunAverage);
    ENGINE_FIELD(_walksHitsInningsPitched);
    ENGINE_FIELD(_hitsAgainst);
    ENGINE_FIELD(_hrsAgainst);
    ENGINE_FIELD(_runsAgainst);
    ENGINE_FIELD(_earnedRuns);
    ENGINE_FIELD(_battingAvgAgainst);
}

// showPitching is registered next to the labels because OnCreate picks the titles by it.
ENGINE_TYPE(PlayerStatColumnHdrVariables, engine::Component) {
    ENGINE_FIELD(showPitching);
    ENGINE_FIELD(_title);
    ENGINE_FIELD(_g);
    ENGINE_FIELD(_ab);
    ENGINE_FIELD(_r);
    ENGINE_FIELD(_h);
    ENGINE_FIELD(_2B);
    ENGINE_FIELD(_3B);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_runsBattedIn);
    ENGINE_FIELD(_bb);
    ENGINE_FIELD(_strikeOuts);
    ENGINE_FIELD(_stolenBases);
    ENGINE_FIELD(_cs);
    ENGINE_FIELD(_battingAverage);
    ENGINE_FIELD(_obp);
    ENGINE_FIELD(_ops);
    type.Method("OnLocalize", &PlayerStatColumnHdrVariables::OnLocalize);
}

// The place in the array is the batting column, which SetData casts to eBattingStat. An unset
// reference gives a null entry that still holds its place, so the later columns don't shift.
std::array<engine::Label*, PlayerStatsRowInfo::kColumnCount> PlayerStatsRowInfo::BattingLabels() const {
    return {_gamesPlayed, _atBats,      _runs, _hits,           _2B,  _3B, _homeRuns, _runsBattedIn, _bb,
            _strikeOuts,  _stolenBases, _cs,   _battingAverage, _obp, _ops};
}

// _gamesPlayed opens this array as well as the batting one; the other fourteen labels belong to
// pitching alone.
std::array<engine::Label*, PlayerStatsRowInfo::kColumnCount> PlayerStatsRowInfo::PitchingLabels() const {
    return {_gamesPlayed,    _gamesStart,        _wins,         _losses,           _saves,
            _inningsPitched, _strikeOutsAgainst, _walkedBatter, _earnedRunAverage, _walksHitsInningsPitched,
            _hitsAgainst,    _hrsAgainst,        _runsAgainst,  _earnedRuns,       _battingAvgAgainst};
}

void PlayerStatsRowInfo::SetData(PlayerStatData dataToSet, engine::DateTime currentDate, bool showPitching,
                                 bool isEvenRow) {
    // The parameter is moved from here, so everything below reads _data. ShowLogo() takes the club
    // from _data too and has to come after this.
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
        // The number shown never drops below one: 0 years appears as 1, while 4 stays 4.
        WriteLabel(_years, std::to_string(std::max(_data.StatsObj->Years(), 1)));
    }
    const auto labels = showPitching ? PitchingLabels() : BattingLabels();
    for (int column = 0; column < kColumnCount; ++column) {
        if (labels[column] == nullptr) {
            continue;
        }
        // The column number is the enum value itself. For column 2 a pitching row writes to _wins
        // and a batting row to _runs.
        WriteLabel(labels[column], showPitching ? _data.GetPitchingStats(static_cast<ePitchingStat>(column))
                                                : _data.GetBattingStats(static_cast<eBattingStat>(column)));
    }
}

void PlayerStatsRowInfo::ShowLogo() const {
    if (!_teamLogo) {
        return;
    }
    // The check guards the lookup, whose result is dereferenced at once. A team that isn't a
    // normal club gets the "Vexa" logo instead of one named by its abbreviation.
    const bool isClub = eTeamExtension::IsValidNormal(_data.PlayerTeam);
    const std::string code =
        isClub ? SimulationDataManager::Instance()->GetVexaTeamInfo(_data.PlayerTeam)->Abbreviation() : "Vexa";
    _teamLogo->SetSpriteName(
        fmt::format("{}{}{}", UIConfig::TeamLogoPrefixPath, code, UIConfig::TeamSmallLogoSuffixPath));
}

// The label names fit the batting order only. With pitching titles, _runsBattedIn at index 7
// carries the bases on balls and _bb at index 8 the earned run average.
std::array<engine::Ref<engine::Label>, PlayerStatsRowInfo::kColumnCount> PlayerStatColumnHdrVariables::Columns() const {
    return {_g,   _ab, _r, _h, _2B, _3B, _homeRuns, _runsBattedIn, _bb, _strikeOuts, _stolenBases, _cs, _battingAverage,
            _obp, _ops};
}

void PlayerStatColumnHdrVariables::SetLabels(bool pitching) {
    // Remembered so that OnLocalize can repeat the same kind in the new language.
    showPitching = pitching;
    if (_title) {
        // The translated text serves as a format string known only at run time; the empty argument
        // makes a {} placeholder in it vanish.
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
