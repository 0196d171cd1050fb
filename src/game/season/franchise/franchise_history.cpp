/*
 * Assembles players' career records from the stored yearly club stats and the running season, and
 * lists the generated players of a given year. Stored years are read club by club and copied into
 * one list per player, and the current regular season is appended last. GetCareerStats then folds
 * such a list into a single record. Queries leave the stored records untouched because they work
 * on copies.
 */
#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data_list.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace game {

namespace {

/// All zero without a source.
std::shared_ptr<PlayerStats> CopyOfYear(int playerId, const std::shared_ptr<PlayerStats>& source) {
    const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(playerId);
    auto copy = std::make_shared<PlayerStats>();
    copy->InitRecord(playerId, pitching ? pitching->Stamina() : 0.0f);
    if (source) {
        copy->SetPlayerStats(*source);
    }
    return copy;
}

}  // namespace

std::shared_ptr<TeamPlayerStats> Franchise::GetYearlyTeamPlayerStatsForTeam(eTeam team, int year) const {
    // Stored seasons are indexed by their distance from kCurrentYear, the franchise's first year:
    // two years later is slot 2. Years before the first or at kMaxNumSeasons and beyond give null
    // instead of an out-of-range index.
    const int season = year - kCurrentYear;
    if (season < 0 || season >= kMaxNumSeasons) {
        return nullptr;
    }
    return SeasonalData()->YearlyTeamPlayerStats().at(engine::ToInt(team))[season];
}

std::map<int, Franchise::YearStats> Franchise::GetPlayersCareerStats(const std::vector<int>& playerIds) const {
    std::map<int, YearStats> careers;
    for (const int id : playerIds) {
        // Each requested id gets a list up front, so a player with no stored years still appears
        // in the result, and a repeated id shares one list.
        careers.try_emplace(id);
    }

    // The years form the outer loop so that each list runs from oldest to newest. The current year
    // is left out here and appended below; including it could count it twice.
    for (int year = kCurrentYear; year < _currentSeason->CurrentYear(); ++year) {
        for (const eTeam team : eTeamExtension::GetAllNormalTeams()) {
            const auto club = GetYearlyTeamPlayerStatsForTeam(team, year);
            if (!club) {
                continue;
            }
            for (const auto& record : club->PlayerStatRecords()) {
                if (const auto career = careers.find(record->Id()); career != careers.end()) {
                    career->second.push_back(CopyOfYear(record->Id(), record));
                }
            }
        }
    }

    // The current year counts with its regular season, as the stored years do: past the season the default record is
    // the postseason's, which would stand for the whole year.
    for (auto& [id, years] : careers) {
        years.push_back(CopyOfYear(id, PlayerDataManager::Instance()->GetPlayerStatsRegularSeason(id)));
    }
    return careers;
}

// Only the ids are taken from the entries. Their stats are ignored, and each entry must have
// player data.
std::map<int, Franchise::YearStats> Franchise::GetPlayersCareerStats(
    const std::vector<DataAndStats>& dataAndStats) const {
    std::vector<int> ids;
    for (const DataAndStats& entry : dataAndStats) {
        ids.push_back(entry.PlayerData->Id());
    }
    return GetPlayersCareerStats(ids);
}

// Stamina is taken from the first entry in the list, since the totals are built by appending. An
// empty list gives a record with zero stamina and zero years.
std::shared_ptr<PlayerStats> Franchise::GetCareerStats(int playerId, const YearStats& yearStatsList) {
    auto career = std::make_shared<PlayerStats>();
    career->InitRecord(playerId, yearStatsList.empty() ? 0.0f : yearStatsList.front()->MaxStamina());
    for (const auto& year : yearStatsList) {
        career->AppendCareer(*year);
    }
    career->SetYears(static_cast<int>(yearStatsList.size()));
    return career;
}

std::vector<Franchise::DataAndStats> Franchise::GetGeneratedPlayerData(ePlayerDataType playerType, int firstSeasonYear,
                                                                       eTeam /*team*/) const {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<DataAndStats> generated;
    for (const int id : PlayerListGenerated()->GetPlayerIdCollection()) {
        const auto player = players.GetPlayerData(id);
        const auto progress = players.GetPlayerProgress(id);
        // The year compared is the one in which the player was generated, so anyone without a
        // progress record is left out.
        if (player && player->PlayerType() == playerType && progress && progress->GeneratedYear() == firstSeasonYear) {
            generated.push_back({player, players.GetPlayerStats(id)});
        }
    }
    return generated;
}

std::vector<Franchise::DataAndStats> Franchise::GetGeneratedMinors(int firstSeasonYear, eTeam team) const {
    return GetGeneratedPlayerData(ePlayerDataType::GeneratedMinorLeaguer, firstSeasonYear, team);
}

std::vector<Franchise::DataAndStats> Franchise::GetGeneratedFreeAgents(int firstSeasonYear) const {
    return GetGeneratedPlayerData(ePlayerDataType::GeneratedFreeAgent, firstSeasonYear, eTeam::None);
}

}  // namespace game
