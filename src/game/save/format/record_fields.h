#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/time/date_time.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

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

    /// An int, float, bool, text, 64-bit number, double or date.
    template <typename T>
    void Field(FieldId id, const T& value) {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            _writer.WriteInt64(id, value);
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

    /// Makes room for as many elements as the file holds.
    template <typename Vector>
    void Count(FieldId id, Vector& elements) {
        elements.resize(_reader.ReadCount(id));
    }

    template <typename Vector>
    void List(FieldId countId, FieldId firstId, Vector& elements) {
        elements = _reader.ReadList<typename Vector::value_type>(countId, firstId);
    }

private:
    IBufferDeserializer& _reader;
};

}  // namespace game
