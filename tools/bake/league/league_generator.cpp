/*
 * Bakes the league into the game's database resources. It builds the League first, then makes each
 * athlete's player entry, ratings and last season, then the rosters, and writes them all at the
 * end. Ratings and seasons go on drawing from the league's own random stream, so the order of the
 * athletes and of the calls is part of the result.
 */
#include "bake/generator.h"
#include "bake/league/athlete_records.h"
#include "bake/league/league.h"
#include "game/data/database_paths.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/save/format/record_file.h"

namespace bake {
namespace {

using game::DatabasePaths;

// Appends the table extension, so paths are passed without one.
template <typename Contents>
void WriteTable(Context& context, std::string_view path, const Contents& contents) {
    context.WriteResource(std::string(path) + std::string(DatabasePaths::kTableExtension), contents);
}

/// The pools from which a franchise names the players that it generates.
engine::Json NamePools(const engine::Json& origins) {
    engine::Json sets = engine::Json::Array();
    for (const engine::Json& country : origins["countries"].Items()) {
        // These are the lists in origins.json under the key names of the pool format.
        sets.Add(engine::Json::Object({{"Category", country["country"]},
                                       {"FirstNames", country["firstNames"]},
                                       {"LastNames", country["surnames"]}}));
    }
    return engine::Json::Object({{"type", "ZarvoPlayerNames"}, {"NamesSetList", sets}});
}

}  // namespace

BAKE_GENERATOR(league) {
    League league(context);
    game::ZarvoPlayerList players;
    game::ZarvoPlayerAttributesList ratings;
    game::PlayerStatsList statistics;
    for (const Athlete& athlete : league.Athletes()) {
        players.AddPlayer(std::make_shared<game::PlayerData>(athlete.values));
        // By now the ids are final, signature players' included, so all of a player's records
        // carry the same one.
        AddRatings(league.Random(), athlete, ratings);
        statistics.AddPlayer(DrawLastSeason(league.Random(), athlete));
    }

    game::ZarvoTeamList teams;
    for (int team = 0; team < game::kTeamCount; ++team) {
        // The index is the team's number; at() throws if the league has fewer squads than
        // kTeamCount.
        teams.ZarvoTeams()->push_back(league.Squads().at(team).ToRoster(static_cast<game::eTeam>(team)));
    }

    WriteTable(context, DatabasePaths::kZarvoPlayerListPath, game::EncodeRecord(players));
    WriteTable(context, DatabasePaths::kZarvoPlayerAttributesListPath, game::EncodeRecord(ratings));
    WriteTable(context, DatabasePaths::kZarvoPlayerStatsListPath, game::EncodeRecord(statistics));
    WriteTable(context, DatabasePaths::kZarvoTeamListPath, game::EncodeRecord(teams));
    WriteTable(context, DatabasePaths::kVexaTeamsInfoPath, league.Teams().Dump());
    context.WriteResource(std::string(DatabasePaths::kZarvoPlayerNamesPath) + ".json",
                          NamePools(league.Origins()).Dump());
}

}  // namespace bake
