#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    const_iterator find(int id) const {
        const auto found = LowerBound(id);
        return found != _entries.end() && found->first == id ? found : _entries.end();
    }
    iterator find(int id) {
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
        auto found = LowerBound(id);
        if (found == _entries.end() || found->first != id) {
            found = _entries.emplace(found, id, nullptr);
        }
        return found->second;
    }
    /// Keeps the record already held under `id`.
    std::pair<iterator, bool> emplace(int id, std::shared_ptr<T> record) {
        auto found = LowerBound(id);
        if (found != _entries.end() && found->first == id) {
            return {found, false};
        }
        return {_entries.emplace(found, id, std::move(record)), true};
    }
    iterator erase(const_iterator entry) { return _entries.erase(entry); }

private:
    const_iterator LowerBound(int id) const {
        return std::ranges::lower_bound(_entries, id, std::less<>(), &value_type::first);
    }
    iterator LowerBound(int id) { return std::ranges::lower_bound(_entries, id, std::less<>(), &value_type::first); }

    std::vector<value_type> _entries;
};

template <typename T>
std::shared_ptr<T> FindRecord(const RecordMap<T>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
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

template <typename T>
void WriteRecordMap(IBufferSerializer& writer, FieldId countId, FieldId firstId, const RecordMap<T>& records) {
    writer.WriteInt32(countId, static_cast<int>(records.size()));
    for (const auto& [id, record] : records) {
        writer.WriteObject(firstId++, record.get());
    }
}

/// A missing record or a repeated id marks the file as corrupt.
template <typename T>
RecordMap<T> ReadRecordMap(IBufferDeserializer& reader, FieldId countId, FieldId firstId) {
    RecordMap<T> records;
    for (const std::shared_ptr<T>& record : reader.ReadList<std::shared_ptr<T>>(countId, firstId)) {
        if (!records.emplace(record->Id(), record).second) {
            IBufferDeserializer::ThrowCorrupt("Repeated player id", firstId);
        }
    }
    return records;
}

}  // namespace game
