#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/time/date_time.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

/// The key under which `FieldReader::Map` files a record: its id.
struct RecordIdKey {
    template <typename Record>
    int operator()(const Record& record) const {
        return record.Id();
    }
};

/// A record lists its fields once, in the order of the file, in a template that takes one of these two visitors:
///
///     template <typename Self, typename Fields>
///     void Player::ListFields(Self& self, Fields& fields) {
///         fields.Field("a"_id, self._id);
///         fields.InRange("b"_id, self._position, ePosition::None, ePosition::Bench);
///     }
///
/// `FieldWriter` writes each field of a const record; `FieldReader` reads each one back into a record, with its
/// check beside it. Both take the same calls, so writing and reading cannot drift apart.
class FieldWriter {
public:
    explicit FieldWriter(IBufferSerializer& writer) : _writer(writer) {}

    /// An int, float, bool, text, 64-bit number, set of 32 flags, double or date.
    template <typename T>
    void Field(FieldId id, const T& value) {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            _writer.WriteInt64(id, value);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            // A set of 32 flags, kept in an int.
            _writer.WriteInt32(id, static_cast<std::int32_t>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            _writer.WriteDouble(id, value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            _writer.WriteDateTime(id, value);
        } else {
            _writer.Write(id, value);
        }
    }

    /// An integer or enumeration that a file may only hold between `first` and `last`.
    template <typename T>
    void InRange(FieldId id, const T& value, T /*first*/, T /*last*/) {
        _writer.Write(id, value);
    }

    /// A float that a file may only hold as a number, never infinite or NaN.
    void Finite(FieldId id, float value) { _writer.WriteSingle(id, value); }

    /// A record held by value; the reader keeps the record as it is when the file has none there.
    template <SavedRecord T>
    void Record(FieldId id, const T& record) {
        _writer.WriteObject(id, &record);
    }

    /// A record held by a pointer, which may be null.
    template <typename Pointer>
    void Object(FieldId id, const Pointer& record) {
        _writer.WriteObject(id, record.get());
    }

    /// As `Object`; the reader takes a record stored under another type for none.
    template <typename Pointer>
    void ObjectIfOfType(FieldId id, const Pointer& record) {
        Object(id, record);
    }

    /// A flag at `presentId`, and the value at `valueId` when there is one.
    template <typename T>
    void Optional(FieldId presentId, FieldId valueId, const std::optional<T>& value) {
        _writer.WriteBool(presentId, value.has_value());
        if (value) {
            Field(valueId, *value);
        }
    }

    /// A value that a record may not have: written only when it has one, so that the file of a record without it
    /// is as before. The reader takes a file that lacks it for none.
    template <typename T>
    void IfPresent(FieldId id, const std::optional<T>& value) {
        if (value) {
            Field(id, *value);
        }
    }

    /// The number of elements; their fields follow, listed by the record.
    template <typename Range>
    void Count(FieldId id, const Range& elements) {
        _writer.WriteInt32(id, static_cast<std::int32_t>(std::size(elements)));
    }

    /// The number of elements at `countId`, then the elements from `firstId` on.
    template <typename Range>
    void List(FieldId countId, FieldId firstId, const Range& elements) {
        _writer.WriteList(countId, firstId, elements);
    }

    /// A float that a file may only hold between `first` and `last`.
    void InRange(FieldId id, float value, float /*first*/, float /*last*/) { _writer.WriteSingle(id, value); }

    /// A field that files of an earlier build lack; the reader takes `fallback` for it there.
    template <typename T>
    void Later(FieldId id, const T& value, T /*fallback*/) {
        Field(id, value);
    }

    /// An integer or enumeration that files of an earlier build lack, or hold outside `first` to `last`; the reader
    /// takes `fallback` for it there.
    template <typename T>
    void InRangeOr(FieldId id, const T& value, T /*first*/, T /*last*/, T /*fallback*/) {
        _writer.Write(id, value);
    }

    /// A field whose stored value is worked out when it is written (`written`), and read back into `member`.
    template <typename T>
    void FieldWrittenAs(FieldId id, const T& /*member*/, const T& written) {
        Field(id, written);
    }

    /// A field that the file holds but that the record never reads back.
    template <typename T>
    void Unread(FieldId id, const T& value) {
        Field(id, value);
    }

    /// A record, held by value or by a pointer, that a file must hold.
    template <typename T>
    void Required(FieldId id, const T& record) {
        if constexpr (SavedRecord<T>) {
            Record(id, record);
        } else {
            Object(id, record);
        }
    }

    /// Exactly as many elements as the array holds, behind a count like that of `List`.
    template <typename Array>
    void FixedList(FieldId countId, FieldId firstId, const Array& elements) {
        _writer.WriteList(countId, firstId, elements);
    }

    /// Records by id (`RecordMap`), behind a count; the reader files each under `key` and refuses a repeated one.
    template <typename Records, typename Key = RecordIdKey>
    void Map(FieldId countId, FieldId firstId, const Records& records, Key /*key*/ = {}) {
        _writer.WriteInt32(countId, static_cast<std::int32_t>(records.size()));
        for (const auto& [id, record] : records) {
            _writer.WriteObject(firstId++, record.get());
        }
    }

    /// As `Map`, but a later record of an id replaces the earlier one, as the lists of the game's database allow.
    template <typename Records, typename Key = RecordIdKey>
    void MapKeepingLast(FieldId countId, FieldId firstId, const Records& records, Key key = {}) {
        Map(countId, firstId, records, key);
    }

    /// Pairs of ints or bools in a `std::map`: the count, then each key from `firstKeyId` on and its value from
    /// `firstValueId` on.
    template <typename PairMap>
    void Pairs(FieldId countId, FieldId firstKeyId, FieldId firstValueId, const PairMap& pairs) {
        _writer.WriteInt32(countId, static_cast<std::int32_t>(pairs.size()));
        for (const auto& [key, value] : pairs) {
            _writer.Write(firstKeyId++, key);
            _writer.Write(firstValueId++, value);
        }
    }

    /// Slot `index` of a list kept in a fixed number of slots, where the slots past its end hold `empty`.
    template <typename T>
    void Slot(FieldId id, const std::vector<T>& elements, int index, T empty) {
        _writer.Write(id, index < std::ssize(elements) ? elements[index] : empty);
    }

    /// A list whose length the file does not hold but the fields before it decide; the reader makes it that long.
    template <typename Vector>
    void Sized(const Vector& /*elements*/, int /*size*/) {}

private:
    IBufferSerializer& _writer;
};

/// Reads what `FieldWriter` wrote from the same list of fields; see there.
class FieldReader {
public:
    explicit FieldReader(IBufferDeserializer& reader) : _reader(reader) {}

    IBufferDeserializer& Reader() const { return _reader; }

    template <typename T>
    void Field(FieldId id, T& value) {
        static_assert(!std::is_enum_v<T>, "an enumeration is read with its range");
        if constexpr (std::is_same_v<T, std::int64_t>) {
            value = _reader.ReadInt64(id);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            value = static_cast<std::uint32_t>(_reader.ReadInt32(id));
        } else if constexpr (std::is_same_v<T, double>) {
            value = _reader.ReadDouble(id);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            value = _reader.ReadDateTime(id);
        } else {
            value = _reader.Read<T>(id);
        }
    }

    template <typename T>
    void InRange(FieldId id, T& value, T first, T last) {
        value = _reader.ReadInRange(id, first, last);
    }

    void Finite(FieldId id, float& value) {
        value = _reader.ReadSingle(id);
        if (!std::isfinite(value)) {
            IBufferDeserializer::ThrowCorrupt("Not a number", id);
        }
    }

    template <SavedRecord T>
    void Record(FieldId id, T& record) {
        if (auto read = _reader.ReadObject<T>(id)) {
            record = std::move(*read);
        }
    }

    template <typename Pointer>
    void Object(FieldId id, Pointer& record) {
        record = _reader.ReadObject<typename Pointer::element_type>(id);
    }

    template <typename Pointer>
    void ObjectIfOfType(FieldId id, Pointer& record) {
        record = _reader.ReadObjectIfOfType<typename Pointer::element_type>(id);
    }

    template <typename T>
    void Optional(FieldId presentId, FieldId valueId, std::optional<T>& value) {
        value.reset();
        if (_reader.ReadBool(presentId)) {
            Field(valueId, value.emplace());
        }
    }

    template <typename T>
    void IfPresent(FieldId id, std::optional<T>& value) {
        value.reset();
        if (_reader.HasField(id)) {
            Field(id, value.emplace());
        }
    }

    /// Makes room for as many elements as the file holds.
    template <typename Vector>
    void Count(FieldId id, Vector& elements) {
        elements.resize(_reader.ReadCount(id));
    }

    template <typename Vector>
    void List(FieldId countId, FieldId firstId, Vector& elements) {
        elements = _reader.ReadList<typename Vector::value_type>(countId, firstId);
    }

    void InRange(FieldId id, float& value, float first, float last) {
        value = _reader.ReadSingle(id);
        if (!(value >= first && value <= last)) {
            IBufferDeserializer::ThrowCorrupt("Value out of range", id);
        }
    }

    template <typename T>
    void Later(FieldId id, T& value, T fallback) {
        if (_reader.HasField(id)) {
            Field(id, value);
        } else {
            value = fallback;
        }
    }

    template <typename T>
    void InRangeOr(FieldId id, T& value, T first, T last, T fallback) {
        value = fallback;
        if (_reader.HasField(id)) {
            const auto read = static_cast<T>(_reader.ReadInt32(id));
            if (read >= first && read <= last) {
                value = read;
            }
        }
    }

    template <typename T>
    void FieldWrittenAs(FieldId id, T& member, const T& /*written*/) {
        Field(id, member);
    }

    template <typename T>
    void Unread(FieldId /*id*/, const T& /*value*/) {}

    template <typename T>
    void Required(FieldId id, T& record) {
        if constexpr (SavedRecord<T>) {
            record = std::move(*_reader.ReadRequiredObject<T>(id));
        } else {
            record = _reader.ReadRequiredObject<typename T::element_type>(id);
        }
    }

    template <typename Array>
    void FixedList(FieldId countId, FieldId firstId, Array& elements) {
        auto read = _reader.ReadList<typename Array::value_type>(countId, firstId);
        if (read.size() != std::size(elements)) {
            IBufferDeserializer::ThrowCorrupt("Wrong number of elements", countId);
        }
        std::ranges::move(read, std::begin(elements));
    }

    template <typename Records, typename Key = RecordIdKey>
    void Map(FieldId countId, FieldId firstId, Records& records, Key key = {}) {
        using Pointer = typename Records::value_type::second_type;
        records.clear();
        for (const Pointer& record : _reader.ReadList<Pointer>(countId, firstId)) {
            if (!records.emplace(std::invoke(key, *record), record).second) {
                IBufferDeserializer::ThrowCorrupt("Repeated player id", firstId);
            }
        }
    }

    template <typename Records, typename Key = RecordIdKey>
    void MapKeepingLast(FieldId countId, FieldId firstId, Records& records, Key key = {}) {
        using Pointer = typename Records::value_type::second_type;
        records.clear();
        for (const Pointer& record : _reader.ReadList<Pointer>(countId, firstId)) {
            records[std::invoke(key, *record)] = record;
        }
    }

    template <typename PairMap>
    void Pairs(FieldId countId, FieldId firstKeyId, FieldId firstValueId, PairMap& pairs) {
        pairs.clear();
        const int count = _reader.ReadCount(countId);
        for (int index = 0; index < count; ++index) {
            const auto key = _reader.Read<typename PairMap::key_type>(firstKeyId + index);
            pairs[key] = _reader.Read<typename PairMap::mapped_type>(firstValueId + index);
        }
    }

    /// Appends the slot's element unless it holds `empty`.
    template <typename T>
    void Slot(FieldId id, std::vector<T>& elements, int /*index*/, T empty) {
        if (T element = _reader.Read<T>(id); element != empty) {
            elements.push_back(std::move(element));
        }
    }

    template <typename Vector>
    void Sized(Vector& elements, int size) {
        elements.clear();
        elements.resize(size);
    }

private:
    IBufferDeserializer& _reader;
};

}  // namespace game
