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
    void SetInjury(const std::shared_ptr<PlayerInjury>& injury) {
        _injuries[injury->Id()] = injury;
        _byReturnKnown = false;
    }
    std::shared_ptr<PlayerInjury> ClearInjury(int playerId) {
        _byReturnKnown = false;
        return TakeRecord(_injuries, playerId);
    }
    void Clear();
    /// The players whose injuries let them play again by `gameTime`, earliest first: the search for those who are back
    /// goes by date, and not through every roster of the league.
    std::span<const int> PlayersDueBy(engine::DateTime gameTime) const;
    /// The same players as a set, for a whole roster to be asked about at once.
    const PlayerIdSet& PlayerSetDueBy(engine::DateTime gameTime) const;

    /// Gives the ids of the players who were healthy before.
    std::vector<int> UpdateFromGame(const InjuryRecords& gameInjuries);

    std::string ToString() const { return "Count: " + std::to_string(Count()); }
    void Dump() const;

private:
    void SortByReturn() const;

    RecordMap<PlayerInjury> _injuries;
    // The players by the dates of return of their injuries, and those dates, in the same order. Sorted again at the
    // first look after a change of the list, or after a record of it has taken another injury's date in place.
    mutable std::vector<int> _idsByReturn;
    mutable std::vector<engine::DateTime> _returnDates;
    mutable bool _byReturnKnown = false;
    mutable std::uint64_t _dateChangesSorted = 0;
    // The first `_dueInSet` of `_idsByReturn` as a set, as they stood after the sort counted by `_sortsForSet`.
    mutable PlayerIdSet _dueSet;
    mutable std::size_t _dueInSet = 0;
    mutable std::uint64_t _sorts = 0;
    mutable std::uint64_t _sortsForSet = 0;
};

}  // namespace game
