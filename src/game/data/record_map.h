#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/save/format/buffer_serializable.h"

namespace game {

/// Shared records by player id. A key is always the `Id()` of its record.
template <typename T>
using RecordMap = std::map<int, std::shared_ptr<T>>;

template <typename T>
std::shared_ptr<T> FindRecord(const RecordMap<T>& records, int id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

template <typename T>
std::shared_ptr<T> TakeRecord(RecordMap<T>& records, int id) {
    auto node = records.extract(id);
    return node ? node.mapped() : nullptr;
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
