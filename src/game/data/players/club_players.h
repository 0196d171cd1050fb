#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/players/positions.h"

namespace game {

class PlayerData;

/// The men of one club's rosters as the look-ups of players find them, kept from one of the club's games to the next.
/// A simulated game makes a lineup card of each club's roster, and looking every man up again in the list of all the
/// players the league has ever had read a scattered entry of its table, the shared count and a line of his record per
/// man. A man is looked up once, and found again here while the list that the look-ups read holds the same records:
/// any player who comes, goes or is replaced, or another list that answers, makes them all be looked up anew. A
/// record's natural position and id never change, so they are kept with him.
///
/// The men's records are held here, and what is handed out shares this hold rather than each record's own count: a
/// lineup card copies every man of its roster, and the count of a man who then sits out the game is a line that
/// nothing else of the game reads. A record lives on as long as anything handed out of it, as an own share would.
class ClubPlayers {
public:
    struct Man {
        std::shared_ptr<PlayerData> player;  // Null where the list has nobody of his id.
        eZarvoTeamPosition naturalPosition = eZarvoTeamPosition::StartingPitcher;
        int id = 0;  // His record's, where he has one.

        bool IsNaturalPitcher() const;
    };

    /// Forgets every man unless the list of players that the look-ups read holds what it held when he was found.
    /// Asked before each roster of the club is resolved: nothing between that and the questions below changes it.
    void TakeStock();
    /// The man of `id`, as `PlayerDataManager::GetPlayerData` finds him as things stood at the last `TakeStock`.
    const Man& Find(int id);

private:
    // More men than a club holds in all its places at once; past it they are all let go and found again, so that the
    // men traded or sent away in a long season are not kept for ever.
    static constexpr std::size_t kMostKept = 96;

    struct Kept {
        int id = 0;
        Man man;
    };

    using Records = std::vector<std::shared_ptr<PlayerData>>;

    /// Lets go of every man; what was handed out of them keeps the records that it shares.
    void Forget();

    std::uint64_t _players = 0;  // The identity of the list the men were found in; none yet.
    std::vector<Kept> _kept;     // By id.
    // The records of the men found, held for every share of them handed out. Those shares lie in `_kept` and on the
    // cards, never in this block: a share kept in the block that it holds would keep it for ever.
    std::shared_ptr<Records> _records = std::make_shared<Records>();
};

}  // namespace game
