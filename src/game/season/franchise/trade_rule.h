#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/data/mode_settings.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

class CompleteRosterData;
class Franchise;
class ISeason;
class PlayerData;
class PlayerInjury;
class PlayerStats;
class ZarvoTeam;

/// One side of a trade: its players in the order chosen, each with his statistics and his current injury, if any.
struct TradeSide {
    std::vector<std::shared_ptr<PlayerData>> players;
    std::vector<std::shared_ptr<PlayerStats>> stats;
    std::vector<std::shared_ptr<PlayerInjury>> injuries;

    /// From the database; an id that names nobody is left out.
    static TradeSide Of(std::span<const int> playerIds);
    std::vector<int> Ids() const;
};

/// Whether the other club takes what it is offered. The user's ranking over the other's must exceed the setting's
/// threshold: nothing for nothing never does, something for nothing always does. A trade with trades off never passes.
bool PassesTradeTest(eTradesSetting setting, float userRank, float otherRank, float relaxedThreshold,
                     float strictThreshold);

/// Where the player stands in the roster: a starting pitcher for any member of the staff, else his place in the first
/// lineup that holds him, else his natural position.
eZarvoTeamPosition GetPlayerTeamPosition(const PlayerData& player, const CompleteRosterData& roster);

/// Who may take the place of a departing player, and how good each one is.
struct SubstituteSearch {
    std::function<bool(int)> isInjured;
    std::function<float(const PlayerData&)> ranking;
};

/// The healthy candidate of the best ranking, the earlier one on a tie, who is neither the departing player nor one of
/// the excluded, and who can play the position at that quality; or none.
std::shared_ptr<PlayerData> FindBestSubstitute(std::span<const std::shared_ptr<PlayerData>> candidates,
                                               const PlayerData& departing, eZarvoTeamPosition inUse,
                                               std::span<const int> excluded, ePositionMatchQuality quality,
                                               bool usePositionHistory, const SubstituteSearch& search);

/// Whether a club of that many active and reserve players still has room once the trade is done.
bool FitsTradeCapacity(int reserveCount, int leaving, int arriving);

/// Takes a departing player out of every list of the roster copy. An active player's place goes to the first healthy
/// reserve who fits, as close to his position as any reserve comes.
void FixupRemovedPlayer(CompleteRosterData& roster, const PlayerData& departing);

/// Carries out accepted trades on a franchise's stored rosters, pool of free agents and trade records. The clubs are
/// those of the franchise season's own roster set.
class FranchiseTrade {
public:
    FranchiseTrade(Franchise& franchise, ISeason& season);

    /// False, with the rosters and records as they were, when a club would hold too many players or a departing
    /// player has no substitute of his exact position; the pool of free agents may have been topped up by then.
    bool Execute(eTeam userTeam, const TradeSide& user, eTeam otherTeam, const TradeSide& other);

private:
    using Substitutes = std::vector<std::pair<int, int>>;

    std::shared_ptr<ZarvoTeam> Club(eTeam team) const;
    bool FindSubstitutes(ZarvoTeam& club, const CompleteRosterData& copy, const TradeSide& leaving,
                         const TradeSide& arriving, Substitutes& substitutes) const;
    void MoveSide(const TradeSide& leaving, eTeam from, eTeam to, const Substitutes& substitutes, eTeam userTeam);
    void AddPlayerToTeamReserves(eTeam team, int playerId, const std::shared_ptr<PlayerInjury>& injury, eTeam userTeam);
    void ForgetSeasonNotices(int playerId);

    Franchise& _franchise;
    ISeason& _season;
    eRosterType _rosterType;
};

}  // namespace game
