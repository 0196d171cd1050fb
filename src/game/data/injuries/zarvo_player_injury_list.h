#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/player_id_table.h"
#include "game/data/record_map.h"

namespace game {

/// The current injuries of the whole league in a season or a postseason, at most one for each player.
class ZarvoPlayerInjuryList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoPlayerInjuryList";

    ZarvoPlayerInjuryList() = default;
    explicit ZarvoPlayerInjuryList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    int Count() const { return static_cast<int>(_injuries.size()); }
    const RecordMap<PlayerInjury>& Records() const { return _injuries; }
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_injuries); }
    std::shared_ptr<PlayerInjury> GetInjury(int playerId) const { return FindRecord(_injuries, playerId); }
    void SetInjury(const std::shared_ptr<PlayerInjury>& injury);
    std::shared_ptr<PlayerInjury> ClearInjury(int playerId);
    void Clear();
    /// The players whose injuries let them play again by `gameTime`, earliest first: the search for those who are back
    /// goes by date, and not through every roster of the league.
    std::span<const int> PlayersDueBy(engine::DateTime gameTime) const;
    /// The same players as a set, for a whole roster to be asked about at once.
    const PlayerIdSet& PlayerSetDueBy(engine::DateTime gameTime) const;
    /// Stands for the order by return as the last look found it, and changes with it: the same mark and the same count
    /// of players due are the same players.
    std::uint64_t OrderMark() const { return _sorts; }

    /// Gives the ids of the players who were healthy before.
    std::vector<int> UpdateFromGame(const InjuryRecords& gameInjuries);

    std::string ToString() const { return "Count: " + std::to_string(Count()); }
    void Dump() const;

private:
    void SortByReturn() const;
    /// Whether the order by return still stands as it was sorted, so that a change can be put into its place.
    bool ByReturnStands() const;
    void PlaceByReturn(engine::DateTime dateOfReturn, int playerId);
    void UnplaceByReturn(engine::DateTime dateOfReturn, int playerId);

    RecordMap<PlayerInjury> _injuries;
    // The players by the dates of return of their injuries, and those dates, in the same order, each date's players by
    // id. An injury set or cleared is put into its place or taken out of it; the whole is sorted again at the first
    // look after the list was cleared or read, or after a record has taken another injury's date in place.
    mutable std::vector<int> _idsByReturn;
    mutable std::vector<engine::DateTime> _returnDates;
    mutable bool _byReturnKnown = false;
    mutable std::uint64_t _dateChangesSorted = 0;
    // The first `_dueInSet` of `_idsByReturn` as a set, as they stood after the sort counted by `_sortsForSet`.
    mutable PlayerIdSet _dueSet;
    mutable std::size_t _dueInSet = 0;
    // Marks the order anew at every change, whether sorted anew or placed.
    mutable std::uint64_t _sorts = 0;
    mutable std::uint64_t _sortsForSet = 0;
};

}  // namespace game
