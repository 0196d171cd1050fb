#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/ratings_revision.h"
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
    std::shared_ptr<PlayerInjury> GetInjury(int playerId) const {
        return MayBeHurt(playerId) ? FindRecord(_injuries, playerId) : nullptr;
    }
    /// False only for a player who has no injury on the list. Nearly every player a game asks about is fit, and the
    /// list keeps the injuries of men on no roster, which never heal, so that it grows from season to season: a bit by
    /// the slot of his id answers for the fit without a search through the records that lie farther apart each year.
    bool MayBeHurt(int playerId) const {
        const std::size_t slot = PlayerIdSlot(playerId);
        if (slot >= kHurtReach) {
            return true;
        }
        const std::size_t word = slot / kBitsPerWord;
        return word < _hurtBits.size() && (_hurtBits[word] & HurtBit(slot)) != 0;
    }
    void SetInjury(const std::shared_ptr<PlayerInjury>& injury);
    std::shared_ptr<PlayerInjury> ClearInjury(int playerId);
    void Clear();
    /// The players whose injuries let them play again by `gameTime`, earliest first: the search for those who are back
    /// goes by date, and not through every roster of the league.
    std::span<const int> PlayersDueBy(engine::DateTime gameTime) const;

    /// Where the changes to the list stood at a look, for a reader that keeps what it found then.
    struct ChangesMark {
        std::uint64_t list = 0;  // None yet.
        std::size_t count = 0;
        std::uint64_t returnDates = 0;
    };
    ChangesMark Changes() const { return {_changes.Value(), _changed.size(), PlayerInjury::ReturnDateChanges()}; }
    /// The players whose injuries have been set or cleared since the mark, in order, some of them more than once; none
    /// when that is not known, and any injury may have changed: the list has been cleared, read or copied since, or
    /// has let go of the changes it kept, or a record has taken another date in place.
    std::optional<std::span<const int>> ChangedSince(const ChangesMark& seen) const;

    /// Gives the ids of the players who were healthy before.
    std::vector<int> UpdateFromGame(const InjuryRecords& gameInjuries);

    std::string ToString() const { return "Count: " + std::to_string(Count()); }
    void Dump() const;

private:
    static std::uint64_t HurtBit(std::size_t slot) { return std::uint64_t{1} << (slot % kBitsPerWord); }
    void MarkHurt(int playerId, bool hurt);
    void MarkAllHurt();

    void SortByReturn() const;
    /// Whether the order by return still stands as it was sorted, so that a change can be put into its place.
    bool ByReturnStands() const;
    void PlaceByReturn(engine::DateTime dateOfReturn, int playerId);
    void UnplaceByReturn(engine::DateTime dateOfReturn, int playerId);
    void NoteChange(int playerId);

    RecordMap<PlayerInjury> _injuries;
    // A bit for each slot of a player id (`PlayerIdSlot`) up to the farthest that has an injury, set for each player
    // whose injury is on the list. Ids beyond the reach (only a damaged file could hold one) are asked of the records.
    static constexpr std::size_t kBitsPerWord = 64;
    static constexpr std::size_t kHurtReach = std::size_t{1} << 17;
    std::vector<std::uint64_t> _hurtBits;
    // The players by the dates of return of their injuries, and those dates, in the same order, each date's players by
    // id. An injury set or cleared is put into its place or taken out of it; the whole is sorted again at the first
    // look after the list was cleared or read, or after a record has taken another injury's date in place.
    mutable std::vector<int> _idsByReturn;
    mutable std::vector<engine::DateTime> _returnDates;
    mutable bool _byReturnKnown = false;
    mutable std::uint64_t _dateChangesSorted = 0;
    // The players whose injuries were set or cleared, in order, since the list took the identity `_changes`: it takes
    // another whenever the list is cleared or copied, or these are let go of to keep them few.
    std::vector<int> _changed;
    ListIdentity _changes;
};

}  // namespace game
