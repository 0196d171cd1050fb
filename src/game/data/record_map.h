#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/players/player_id_table.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

/// Shared records by player id, in the order of their ids. A key is always the `Id()` of its record.
/// The records sit in one sorted array: a look-up is a search through a few kilobytes of ids instead of a walk through
/// scattered tree nodes, and the league's players are looked up many times for each simulated plate appearance.
template <typename T>
class RecordMap {
public:
    using value_type = std::pair<int, std::shared_ptr<T>>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Whatever can change the records goes through the members that are not const: each forgets the table of places.
    iterator begin() {
        Changed();
        return _entries.begin();
    }
    iterator end() {
        Changed();
        return _entries.end();
    }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        Changed();
        _entries.clear();
    }

    const_iterator find(int id) const {
        if (const std::optional<std::ptrdiff_t> place = PlaceInTable(id)) {
            return *place < 0 ? _entries.end() : _entries.begin() + *place;
        }
        const auto found = LowerBound(id);
        return found != _entries.end() && found->first == id ? found : _entries.end();
    }
    iterator find(int id) {
        Changed();
        const auto found = LowerBound(id);
        return found != _entries.end() && found->first == id ? found : _entries.end();
    }
    bool contains(int id) const { return find(id) != end(); }
    /// Throws `std::out_of_range` for an absent id.
    const std::shared_ptr<T>& at(int id) const {
        const auto found = find(id);
        if (found == end()) {
            throw std::out_of_range("no record with id " + std::to_string(id));
        }
        return found->second;
    }
    /// The record of `id`, an empty one added where there was none.
    std::shared_ptr<T>& operator[](int id) {
        Changed();
        auto found = LowerBound(id);
        if (found == _entries.end() || found->first != id) {
            found = _entries.emplace(found, id, nullptr);
        }
        return found->second;
    }
    /// Keeps the record already held under `id`.
    std::pair<iterator, bool> emplace(int id, std::shared_ptr<T> record) {
        Changed();
        auto found = LowerBound(id);
        if (found != _entries.end() && found->first == id) {
            return {found, false};
        }
        return {_entries.emplace(found, id, std::move(record)), true};
    }
    iterator erase(const_iterator entry) {
        Changed();
        return _entries.erase(entry);
    }

    /// Whether the places of the records lie by the slots of their ids, once the look-ups have made a table.
    bool PlacesLieBySlot() const { return _hasTable && _bySlot; }

private:
    // A table of places by id is made once the records have been looked up this many times without a change.
    static constexpr int kLookUpsBeforeTable = 32;
    // How far the places by slot may reach: a league's ids leave few slots empty, stray ids make a table by hash. The
    // shipped league numbers its clubs' players in runs from 1 and a hundred more past 9000, some nine slots a record.
    static constexpr std::size_t kSlotsPerRecord = 10;
    static constexpr std::size_t kSpareSlots = 1024;
    static constexpr std::size_t kFarthestSlot = std::size_t{1} << 20;

    const_iterator LowerBound(int id) const {
        return std::ranges::lower_bound(_entries, id, std::less<>(), &value_type::first);
    }
    iterator LowerBound(int id) { return std::ranges::lower_bound(_entries, id, std::less<>(), &value_type::first); }

    void Changed() {
        _hasTable = false;
        _lookUpsSinceChange = 0;
    }

    /// The place of `id` by the table, -1 where there is no such record; nothing while there is no table. Kept inside
    /// `find`: a call of its own would cost a look-up by slot more than the look-up itself.
    [[gnu::always_inline]] std::optional<std::ptrdiff_t> PlaceInTable(int id) const {
        if (!_hasTable && ++_lookUpsSinceChange >= kLookUpsBeforeTable) {
            MakeTable();
        }
        if (!_hasTable) {
            return std::nullopt;
        }
        if (_bySlot) {
            const std::size_t slot = PlayerIdSlot(id);
            const std::uint16_t place = slot < _placeBySlot.size() ? _placeBySlot[slot] : kNoPlace;
            return place == kNoPlace ? -1 : std::ptrdiff_t{place};
        }
        if (_table.empty()) {
            return std::nullopt;
        }
        const std::uint32_t hash = HashOf(id);
        const std::uint16_t mark = MarkOf(hash);
        const std::size_t mask = _table.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& entry = _table[slot];
            if (entry.place == kNoPlace) {
                return -1;
            }
            if (entry.mark == mark && _entries[entry.place].first == id) {
                return entry.place;
            }
        }
    }

    static std::uint32_t HashOf(int id) {
        constexpr std::uint32_t kSpread = 0x9E3779B1u;  // Neighbouring ids land far apart.
        constexpr int kFold = 15;
        const std::uint32_t hash = static_cast<std::uint32_t>(id) * kSpread;
        return hash ^ (hash >> kFold);
    }
    /// The bits of the hash above those that choose a slot in any table but a huge one.
    static std::uint16_t MarkOf(std::uint32_t hash) { return static_cast<std::uint16_t>(hash >> 16); }

    void MakeTable() const {
        _lookUpsSinceChange = 0;
        _hasTable = true;
        if (_entries.size() >= kNoPlace) {
            // More records than a slot can place: they are searched for among the ids.
            _bySlot = false;
            _placeBySlot.clear();
            _table.clear();
            return;
        }
        _bySlot = MakePlacesBySlot();
        if (_bySlot) {
            _table.clear();
            return;
        }
        _placeBySlot.clear();
        // At most half full, so that a search ends at an empty slot soon.
        constexpr std::size_t kFewestSlots = 16;
        std::size_t size = kFewestSlots;
        while (size < 2 * _entries.size() + 1) {
            size *= 2;
        }
        _table.assign(size, Slot{});
        const std::size_t mask = size - 1;
        for (std::size_t place = 0; place < _entries.size(); ++place) {
            const std::uint32_t hash = HashOf(_entries[place].first);
            std::size_t slot = hash & mask;
            while (_table[slot].place != kNoPlace) {
                slot = (slot + 1) & mask;
            }
            _table[slot] = {MarkOf(hash), static_cast<std::uint16_t>(place)};
        }
    }

    /// Lays the places out by `PlayerIdSlot` where the ids are a league's, whose slots reach a few times as far as
    /// there are records, and says whether it did. The slots of the players a franchise makes fall between those of
    /// the league's own, so the table hardly grows from season to season, where a table by hash doubles as the
    /// league's history grows; and a club's players, whose ids lie near each other, share its lines.
    bool MakePlacesBySlot() const {
        if (_entries.empty()) {
            return false;
        }
        // The slots grow with the size of the id either way from 0: the farthest is that of the first or the last.
        const std::size_t reach =
            std::max(PlayerIdSlot(_entries.front().first), PlayerIdSlot(_entries.back().first)) + 1;
        if (reach > kFarthestSlot || reach > kSlotsPerRecord * _entries.size() + kSpareSlots) {
            return false;
        }
        _placeBySlot.assign(reach, kNoPlace);
        for (std::size_t place = 0; place < _entries.size(); ++place) {
            _placeBySlot[PlayerIdSlot(_entries[place].first)] = static_cast<std::uint16_t>(place);
        }
        return true;
    }

    // A place is kept in two bytes, so that the places of a game's men lie on few lines: half as many as in four
    // bytes, where the men's ids are scattered among those of the league's history. A slot of the table by hash is
    // four bytes for the same reason, its mark a part of the hash: the id of the record at a place that bears the
    // mark is read to tell it from another.
    static constexpr std::uint16_t kNoPlace = 0xFFFF;
    struct Slot {
        std::uint16_t mark = 0;
        std::uint16_t place = kNoPlace;  // In `_entries`; `kNoPlace` for an empty slot.
    };
    std::vector<value_type> _entries;
    // The place of each record in `_entries` by its id: by its slot (`kNoPlace` for none), or else searched for from
    // the slot of its hash on. Only the one that `_bySlot` names is read; neither where there are too many records.
    mutable std::vector<std::uint16_t> _placeBySlot;
    mutable std::vector<Slot> _table;
    mutable bool _hasTable = false;
    mutable bool _bySlot = false;
    mutable int _lookUpsSinceChange = 0;
};

template <typename T>
std::shared_ptr<T> FindRecord(const RecordMap<T>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

/// The record of `id`, or null, for a reader that keeps no hold on it: its count of holders, which lies beside the
/// record and elsewhere than the table, is left alone. A pass over a club's players reads dozens of them per game.
template <typename T>
T* RecordOrNull(const RecordMap<T>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
}

template <typename T>
std::shared_ptr<T> TakeRecord(RecordMap<T>& records, int id) {
    const auto found = records.find(id);
    if (found == records.end()) {
        return nullptr;
    }
    std::shared_ptr<T> record = std::move(found->second);
    records.erase(found);
    return record;
}

template <typename T>
std::vector<int> RecordIds(const RecordMap<T>& records) {
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const auto& [id, record] : records) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace game
