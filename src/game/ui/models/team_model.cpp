/*
 * Rates a team by turning its roster entries into players and averaging a per-player rating,
 * itself a fixed weighted sum of attributes. `GetTeamStats` settles the data source, fetches the
 * team and fills in the six ratings. The four ratings of position players share one path and
 * differ only in the function passed down it, while rotation and bullpen choose their own
 * pitchers. The manager's data source is shared state, so it is switched only for the length of
 * that call.
 */
#include "game/ui/models/team_model.h"

#include <stdexcept>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"

namespace game {
namespace {

using PlayerRating = float (*)(const PlayerData&);
using RatedPlayers = CompleteRosterData::Players;

// The two weights add up to 1, which keeps a team on the scale of its players: a first string at
// 80 with depth at 60 gives 64 + 12 = 76.
constexpr float kFirstStringWeight = 0.8f;
constexpr float kDepthWeight = 0.2f;

// `players` is a list to extend, so roster entries can be joined to players that are already
// loaded. An entry without player data is left out and does not pull the mean down.
template <typename Entries>
RatedPlayers PlayersOf(const Entries& entries, RatedPlayers players = {}) {
    for (const auto& entry : entries) {
        if (auto player = PlayerDataManager::Instance()->GetPlayerData(entry.PlayerId)) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

float MeanRating(const RatedPlayers& players, PlayerRating rating) {
    float sum = 0.0f;
    for (const auto& player : players) {
        sum += rating(*player);
    }
    // An empty list rates 0 instead of dividing by zero.
    return players.empty() ? 0.0f : sum / static_cast<float>(players.size());
}

float RatingWithDepth(const RatedPlayers& firstString, const RatedPlayers& depth, PlayerRating rating) {
    const float mean = MeanRating(firstString, rating);
    // Without depth the mean stands alone. Weighting it all the same would turn an 80 into a 64.
    return depth.empty() ? mean : kFirstStringWeight * mean + kDepthWeight * MeanRating(depth, rating);
}

PlayerRating PositionPlayerRating(eTeamStat stat) {
    switch (stat) {
        case eTeamStat::Contact:
            // `Fielding` is overloaded, and the return type picks the version that takes a player.
            // `Rotation` and `Bullpen` end in the exception.
            return &TeamModelData::Contact;
        case eTeamStat::Power:
            return &TeamModelData::Power;
        case eTeamStat::Speed:
            return &TeamModelData::Speed;
        case eTeamStat::Fielding:
            return &TeamModelData::Fielding;
        default:
            throw std::invalid_argument(fmt::format("{} is not a rating of position players", stat));
    }
}

float BattingRating(const PlayerData& player, eAttributes attribute) {
    return PlayerDataManager::Instance()->GetPlayerBattingAttributes(player.Id())->GetAttribute(attribute);
}

/// While it lives, a franchise that has not been started gives way to the database.
class DatabaseFallback {
public:
    // The source is remembered before it is changed, so the destructor can put it back even when a
    // rating throws.
    DatabaseFallback() : _source(PlayerDataManager::Instance()->DataSource()) {
        if (_source == eDataSource::Franchise && !Session::Current().MainUser()->FranchiseCoreData()->Initialized()) {
            PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
        }
    }
    ~DatabaseFallback() { PlayerDataManager::Instance()->SetDataSource(_source); }

private:
    eDataSource _source;
};

}  // namespace

TeamModelData::Ratings TeamModelData::GetTeamStats(eTeam team) {
    // Must stand before the roster is fetched, since the team, the roster type and the player
    // lookups all depend on the source. `Rotation`, `Bullpen` and `Aggregate` called on their own
    // read whatever source is set.
    const DatabaseFallback fallback;
    const auto roster =
        SimulationDataManager::Instance()->GetZarvoTeam(team, PlayerDataManager::Instance()->RosterType());
    Ratings ratings{{eTeamStat::Rotation, Rotation(*roster)}, {eTeamStat::Bullpen, Bullpen(*roster)}};
    for (const eTeamStat stat : {eTeamStat::Contact, eTeamStat::Power, eTeamStat::Speed, eTeamStat::Fielding}) {
        ratings[stat] = Aggregate(*roster, stat);
    }
    return ratings;
}

float TeamModelData::Aggregate(const ZarvoTeam& team, eTeamStat stat) {
    const auto roster = team.GetCompleteRosterData(kFullRosterSize);
    return RatingWithDepth(PlayersOf(roster->Batters(eDatabaseLineupOrder::FIRST, false)),
                           PlayersOf(roster->Bench(eDatabaseLineupOrder::FIRST), roster->ReserveBatters()),
                           PositionPlayerRating(stat));
}

float TeamModelData::Rotation(const ZarvoTeam& team) {
    const RatedPlayers starters = PlayersOf(team.GetCompleteRosterData(kFullRosterSize)->Starters(true));
    // The same starters are averaged twice: pitching at 70 and stamina at 90 give 56 + 18 = 74.
    return 0.8f * MeanRating(starters, &Aggregate) + 0.2f * MeanRating(starters, &Stamina);
}

float TeamModelData::Bullpen(const ZarvoTeam& team) {
    const auto roster = team.GetCompleteRosterData(kFullRosterSize);
    return RatingWithDepth(PlayersOf(roster->Relief(false)), roster->ReservePitchers(), &Aggregate);
}

float TeamModelData::Contact(const PlayerData& player) {
    return BattingRating(player, eAttributes::Contact);
}

float TeamModelData::Power(const PlayerData& player) {
    // Pull power dominates: 60 to center, 80 pulled and 50 to the opposite field give 6 + 64 + 5 =
    // 75.
    return 0.1f * BattingRating(player, eAttributes::Pwr_Center) + 0.8f * BattingRating(player, eAttributes::Pwr_Pull) +
           0.1f * BattingRating(player, eAttributes::Pwr_Opp);
}

float TeamModelData::Speed(const PlayerData& player) {
    return 0.5f * BattingRating(player, eAttributes::Speed) + 0.5f * BattingRating(player, eAttributes::Stealing);
}

float TeamModelData::Fielding(const PlayerData& player) {
    const auto fielding = PlayerDataManager::Instance()->GetPlayerFieldingAttributes(player.Id());
    return 0.25f * fielding->FieldingThrowPower() + 0.5f * fielding->FieldingAbility() +
           0.25f * fielding->FieldingThrowAccuracy();
}

float TeamModelData::Aggregate(const PlayerData& player) {
    const auto pitching = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(player.Id());
    // The weights add up to 1. The parentheses fix the order of the float additions, and
    // regrouping them can change the last digits.
    return 0.2f * pitching->Sink() +
           (0.2f * pitching->Curve() + (0.4f * pitching->PitchFast() + 0.2f * pitching->SpeedDiff()));
}

float TeamModelData::Stamina(const PlayerData& player) {
    return PlayerDataManager::Instance()->GetPlayerPitchingAttributes(player.Id())->Stamina();
}

}  // namespace game
