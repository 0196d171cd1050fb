#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/time/date_time.h"
#include "game/save/format/four_cc.h"

namespace game {

class IBufferDeserializer;
class IBufferSerializer;
class Version;

/// Lets a save copy a record's bytes from the file's last save when the record has not changed since. The writer
/// gives the record a number when it writes it; the record's every change takes the number away. A copy of the record
/// keeps the number, since it has the same bytes; a record moved from loses it.
class ChangeMark {
public:
    ChangeMark() = default;
    ChangeMark(const ChangeMark&) = default;
    ChangeMark& operator=(const ChangeMark&) = default;
    ChangeMark(ChangeMark&& other) noexcept : _stamp(std::exchange(other._stamp, 0)) {}
    ChangeMark& operator=(ChangeMark&& other) noexcept {
        _stamp = std::exchange(other._stamp, 0);
        return *this;
    }

    void Changed() { _stamp = 0; }
    /// Zero when the record has changed since it was last written.
    std::uint64_t Stamp() const { return _stamp; }
    void SetStamp(std::uint64_t stamp) const { _stamp = stamp; }

private:
    mutable std::uint64_t _stamp = 0;
};

/// A record that can be saved. It also declares `static constexpr std::string_view kTypeName`, the name under which it
/// is stored, and has either a constructor from `IBufferDeserializer&` or the interface `IBufferDeserializable`.
class IBufferSerializable {
public:
    virtual ~IBufferSerializable() = default;

    virtual void SerializeToBuffer(IBufferSerializer& serializer) const = 0;
    /// Only a record whose saved fields, those of the records it holds included, change through no member but those
    /// that clear the mark offers one.
    virtual const ChangeMark* SavedMark() const { return nullptr; }
};

/// A record that is made empty first and then filled, as data assets are.
class IBufferDeserializable {
public:
    virtual ~IBufferDeserializable() = default;

    virtual void DeserializeFromBuffer(IBufferDeserializer& serializer) = 0;
};

template <typename T>
concept SavedRecord = std::derived_from<T, IBufferSerializable>;

/// The declared type of an object field.
struct ObjectType {
    std::string_view name;
    const std::type_info& type;
};

/// Writes the fields of the record whose scope is open.
class IBufferSerializer {
public:
    virtual ~IBufferSerializer() = default;

    virtual int SerializedSize() const = 0;
    virtual void SetSerializedSize(int size) = 0;

    virtual void WriteInt32(FieldId id, std::int32_t value) = 0;
    virtual void WriteInt64(FieldId id, std::int64_t value) = 0;
    virtual void WriteSingle(FieldId id, float value) = 0;
    virtual void WriteDouble(FieldId id, double value) = 0;
    virtual void WriteBool(FieldId id, bool value) = 0;
    virtual void WriteDateTime(FieldId id, engine::DateTime value) = 0;
    virtual void WriteString(FieldId id, std::string_view value) = 0;
    virtual void WriteObject(FieldId id, const IBufferSerializable* object, ObjectType objectType) = 0;

    template <SavedRecord T>
    void WriteObject(FieldId id, const T* object) {
        WriteObject(id, object, {T::kTypeName, typeid(T)});
    }

    /// Writes an int, enumeration, float, bool, text, record or pointer to a record as the field type that fits it.
    template <typename T>
    void Write(FieldId id, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            WriteBool(id, value);
        } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
            WriteInt32(id, static_cast<std::int32_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            WriteSingle(id, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(id, value);
        } else if constexpr (SavedRecord<T>) {
            WriteObject(id, &value);
        } else {
            WriteObject(id, value.get());
        }
    }

    /// Writes the number of elements at `countId` and the elements from `firstId` on.
    template <typename Range>
    void WriteList(FieldId countId, FieldId firstId, const Range& elements) {
        WriteInt32(countId, static_cast<std::int32_t>(std::size(elements)));
        for (const auto& element : elements) {
            Write(firstId++, element);
        }
    }
};

/// Reads the fields of the record whose scope is open, in any order.
class IBufferDeserializer {
public:
    virtual ~IBufferDeserializer() = default;

    virtual const game::Version& Version() const = 0;
    virtual void SetVersion(const game::Version& version) = 0;

    virtual bool HasField(FieldId id) const = 0;
    virtual std::int32_t ReadInt32(FieldId id) = 0;
    virtual std::int64_t ReadInt64(FieldId id) = 0;
    virtual float ReadSingle(FieldId id) = 0;
    virtual double ReadDouble(FieldId id) = 0;
    virtual bool ReadBool(FieldId id) = 0;
    virtual engine::DateTime ReadDateTime(FieldId id) = 0;
    virtual std::string ReadString(FieldId id) = 0;

    /// A number of elements that is safe to allocate: never negative, and no more than the scope has fields.
    virtual int ReadCount(FieldId id) = 0;

    /// An integer or enumeration that marks the file as corrupt unless it lies between `first` and `last`.
    template <typename T>
    T ReadInRange(FieldId id, T first, T last) {
        const auto value = static_cast<T>(ReadInt32(id));
        if (value < first || value > last) {
            ThrowCorrupt("Value out of range", id);
        }
        return value;
    }

    /// Null for a record that was missing when it was written.
    template <SavedRecord T>
    std::unique_ptr<T> ReadObject(FieldId id) {
        if (!OpenObject(id, T::kTypeName)) {
            return nullptr;
        }
        std::unique_ptr<T> object;
        if constexpr (std::derived_from<T, IBufferDeserializable>) {
            object = std::make_unique<T>();
            object->DeserializeFromBuffer(*this);
        } else {
            object = std::make_unique<T>(*this);
        }
        CloseObject();
        return object;
    }

    /// As `ReadObject`, but a record stored under another type reads as none, and leaves the rest of the file readable.
    template <SavedRecord T>
    std::unique_ptr<T> ReadObjectIfOfType(FieldId id) {
        return HoldsObjectOfType(id, T::kTypeName) ? ReadObject<T>(id) : nullptr;
    }

    /// As `ReadObject`, but a missing record marks the file as corrupt.
    template <SavedRecord T>
    std::unique_ptr<T> ReadRequiredObject(FieldId id) {
        auto object = ReadObject<T>(id);
        if (!object) {
            ThrowCorrupt("Missing record", id);
        }
        return object;
    }

    /// The counterpart of `IBufferSerializer::Write`, except for enumerations (see `ReadInRange`). Records must be
    /// there.
    template <typename T>
    T Read(FieldId id) {
        if constexpr (std::is_same_v<T, bool>) {
            return ReadBool(id);
        } else if constexpr (std::is_same_v<T, int>) {
            return ReadInt32(id);
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadSingle(id);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString(id);
        } else if constexpr (SavedRecord<T>) {
            return std::move(*ReadRequiredObject<T>(id));
        } else {
            return ReadRequiredObject<typename T::element_type>(id);
        }
    }

    template <typename T>
    std::vector<T> ReadList(FieldId countId, FieldId firstId) {
        const int count = ReadCount(countId);
        std::vector<T> elements;
        elements.reserve(count);
        for (int index = 0; index < count; ++index) {
            elements.push_back(Read<T>(firstId + index));
        }
        return elements;
    }

    [[noreturn]] static void ThrowCorrupt(std::string_view problem, FieldId id) {
        throw BufferCorruptedException(std::string(problem) + " in field: " + FourCC::FromInt(id));
    }

protected:
    /// Opens the scope of a nested record; false when the field holds none.
    virtual bool OpenObject(FieldId id, std::string_view typeName) = 0;
    /// Whether the field holds a record stored under `typeName`; false for an empty field.
    virtual bool HoldsObjectOfType(FieldId id, std::string_view typeName) const = 0;
    virtual void CloseObject() = 0;
};

}  // namespace game
