/*
 * Holds injuries by player id, along with data derived from them: a bit for each hurt player, the
 * ids in order of return, and a log of changed ids. SetInjury and ClearInjury keep these in step
 * with the map, so changes to the map should go through them. The order of return is built only
 * when PlayersDueBy asks for it, and is dropped when PlayerInjury reports that some record took a
 * new date in place. Readers of the log keep a mark and ask ChangedSince what came after it.
 */
#include "game/data/injuries/zarvo_player_injury_list.h"

#include <algorithm>
#include <utility>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Injuries, typename Fields>
void ListInjuryListFields(Injuries& injuries, Fields& fields) {
    fields.Map("a"_id, "b"_id, injuries);
}

// A season sets and heals some hundreds of injuries, and a reader that keeps what it found looks again within days: the
// changes it has not seen are a few of the last.
constexpr std::size_t kMostChangesKept = 1024;

}  // namespace

ZarvoPlayerInjuryList::ZarvoPlayerInjuryList(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListInjuryListFields(_injuries, fields);
    // The bits are not part of the saved fields, so they are rebuilt from the records just read.
    MarkAllHurt();
}

void ZarvoPlayerInjuryList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListInjuryListFields(_injuries, fields);
}

void ZarvoPlayerInjuryList::SetInjury(const std::shared_ptr<PlayerInjury>& injury) {
    // For a player without an injury this creates an empty entry, hence the null test below. The
    // reference is filled in at the end.
    std::shared_ptr<PlayerInjury>& kept = _injuries[injury->Id()];
    if (ByReturnStands()) {
        // The old place is found by the old date, so it has to be taken out while the entry still
        // points to the former record.
        if (kept != nullptr) {
            UnplaceByReturn(kept->DateOfReturn(), kept->Id());
        }
        PlaceByReturn(injury->DateOfReturn(), injury->Id());
    }
    kept = injury;
    MarkHurt(injury->Id(), true);
    NoteChange(injury->Id());
}

std::shared_ptr<PlayerInjury> ZarvoPlayerInjuryList::ClearInjury(int playerId) {
    std::shared_ptr<PlayerInjury> cleared = TakeRecord(_injuries, playerId);
    // Nothing was removed, so no change is noted and readers have nothing to look at again.
    if (cleared == nullptr) {
        return nullptr;
    }
    if (ByReturnStands()) {
        UnplaceByReturn(cleared->DateOfReturn(), playerId);
    }
    MarkHurt(playerId, false);
    NoteChange(playerId);
    return cleared;
}

void ZarvoPlayerInjuryList::Clear() {
    framework::Log::Info("Clear - forgetting {0} items", Count());
    _injuries.clear();
    std::ranges::fill(_hurtBits, 0);
    // The sorted arrays may keep their old contents, since the next sort empties them before use.
    _byReturnKnown = false;
    _changed.clear();
    // A new identity makes the marks handed out earlier fail in ChangedSince, so their holders
    // start over.
    _changes = ListIdentity();
}

void ZarvoPlayerInjuryList::MarkHurt(int playerId, bool hurt) {
    const std::size_t slot = PlayerIdSlot(playerId);
    // Ids beyond the reach get no bit at all, so a missing bit says nothing about them.
    if (slot >= kHurtReach) {
        return;
    }
    const std::size_t word = slot / kBitsPerWord;
    if (word >= _hurtBits.size()) {
        // Words past the end count as zero, so clearing a bit there needs no growth.
        if (!hurt) {
            return;
        }
        _hurtBits.resize(word + 1, 0);
    }
    if (hurt) {
        _hurtBits[word] |= HurtBit(slot);
    } else {
        _hurtBits[word] &= ~HurtBit(slot);
    }
}

void ZarvoPlayerInjuryList::MarkAllHurt() {
    std::ranges::fill(_hurtBits, 0);
    for (const auto& [id, injury] : std::as_const(_injuries)) {
        MarkHurt(id, true);
    }
}

void ZarvoPlayerInjuryList::NoteChange(int playerId) {
    // The log starts afresh instead of growing without end: change 1025 empties it, gives it a new
    // identity and becomes its first entry.
    if (_changed.size() == kMostChangesKept) {
        _changed.clear();
        _changes = ListIdentity();
    }
    _changed.push_back(playerId);
}

// Null means that the reader must look at everything again; an empty span means that nothing has
// changed. A mark with a count of 3 against 5 logged ids yields the last two. An id can appear
// more than once, and the span points into the log, so it is good only until the next change.
std::optional<std::span<const int>> ZarvoPlayerInjuryList::ChangedSince(const ChangesMark& seen) const {
    if (seen.list != _changes.Value() || seen.count > _changed.size() ||
        seen.returnDates != PlayerInjury::ReturnDateChanges()) {
        return std::nullopt;
    }
    return std::span<const int>(_changed).subspan(seen.count);
}

// Answers whether the order can be used and updated piecemeal. It is forgotten if any record
// anywhere has taken a new date since the sort.
bool ZarvoPlayerInjuryList::ByReturnStands() const {
    if (_byReturnKnown && _dateChangesSorted != PlayerInjury::ReturnDateChanges()) {
        _byReturnKnown = false;
    }
    return _byReturnKnown;
}

// The two arrays run in parallel, sorted by date and then by id. With ids 7, 4, 9 on dates A, B,
// B, placing id 6 on date B searches only 4 and 9 and puts it between them.
void ZarvoPlayerInjuryList::PlaceByReturn(engine::DateTime dateOfReturn, int playerId) {
    const auto [first, last] = std::ranges::equal_range(_returnDates, dateOfReturn);
    const auto from = _idsByReturn.begin() + (first - _returnDates.begin());
    const auto place = std::lower_bound(from, from + (last - first), playerId);
    // The date goes in first: inserting the id would invalidate the iterator from which the index
    // is taken.
    _returnDates.insert(_returnDates.begin() + (place - _idsByReturn.begin()), dateOfReturn);
    _idsByReturn.insert(place, playerId);
}

void ZarvoPlayerInjuryList::UnplaceByReturn(engine::DateTime dateOfReturn, int playerId) {
    const auto [first, last] = std::ranges::equal_range(_returnDates, dateOfReturn);
    const auto from = _idsByReturn.begin() + (first - _returnDates.begin());
    const auto to = from + (last - first);
    const auto place = std::lower_bound(from, to, playerId);
    if (place == to || *place != playerId) {
        // Not where its date puts it: the order is no longer to be trusted.
        _byReturnKnown = false;
        return;
    }
    _returnDates.erase(_returnDates.begin() + (place - _idsByReturn.begin()));
    _idsByReturn.erase(place);
}

// Includes a return at exactly this time, in agreement with CanReturn. The span points into the
// sorted ids, so copy them before healing players in a loop: ClearInjury takes ids out of the same
// array.
std::span<const int> ZarvoPlayerInjuryList::PlayersDueBy(engine::DateTime gameTime) const {
    if (!ByReturnStands()) {
        SortByReturn();
    }
    const auto due = std::ranges::upper_bound(_returnDates, gameTime);
    return std::span<const int>(_idsByReturn).first(static_cast<std::size_t>(due - _returnDates.begin()));
}

void ZarvoPlayerInjuryList::SortByReturn() const {
    std::vector<std::pair<engine::DateTime, int>> byReturn;
    byReturn.reserve(_injuries.size());
    for (const auto& [id, injury] : _injuries) {
        if (injury) {
            byReturn.emplace_back(injury->DateOfReturn(), id);
        }
    }
    // Pairs compare by date and then by id, the very order that PlaceByReturn and UnplaceByReturn
    // search by.
    std::ranges::sort(byReturn);
    _idsByReturn.clear();
    _returnDates.clear();
    for (const auto& [date, id] : byReturn) {
        _returnDates.push_back(date);
        _idsByReturn.push_back(id);
    }
    _byReturnKnown = true;
    _dateChangesSorted = PlayerInjury::ReturnDateChanges();
}

std::vector<int> ZarvoPlayerInjuryList::UpdateFromGame(const InjuryRecords& gameInjuries) {
    std::vector<int> newlyInjured;
    for (const auto& injury : gameInjuries) {
        // Asked before SetInjury, which would make every player look already injured. A player
        // listed twice is therefore reported once, and his last record stays.
        if (!_injuries.contains(injury->Id())) {
            newlyInjured.push_back(injury->Id());
        }
        SetInjury(injury);
    }
    return newlyInjured;
}

void ZarvoPlayerInjuryList::Dump() const {
    for (const auto& [id, injury] : _injuries) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        if (player && injury->InjuryType() != eInjury::None) {
            framework::Log::Info("  {0,6} {1,32} {2,24} {3,16} returns: {4}", id, player->DisplayName(), player->Team(),
                                 injury->InjuryType(), injury->DateOfReturn().ToString("MM/dd/yyyy"));
        }
    }
}

const bool kPlayerInjuryListSaved = SavedRecordKinds::Add<ZarvoPlayerInjuryList>();

}  // namespace game
