#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "game/online/binary_stream.h"
#include "game/online/float_compression.h"
#include "game/online/stream_record_kinds.h"

namespace game {

/// A streamed value that cannot be right, with the field that holds it.
class StreamFieldRefused : public std::out_of_range {
public:
    StreamFieldRefused(std::string field, int value, int first, int last)
        : std::out_of_range("a streamed record holds " + std::to_string(value) + " as " + field + ", outside " +
                            std::to_string(first) + " to " + std::to_string(last)),
          field(std::move(field)),
          value(value),
          first(first),
          last(last) {}

    std::string field;
    int value;
    int first;
    int last;
};

/// A record that the simulating device streams lists its fields once, in the order of the packet, in a template that
/// takes either visitor:
///
///     template <class Self, class Fields>
///     static void List(Self& self, Fields& fields) {
///         fields.Vector(self.position, kMaxBallDistance);
///         fields.Short(self.scale, kMaxBallScale);
///         fields.Bits8([&](auto& bits) {
///             bits.Flag(self.hasGloves);
///             bits.InRange(self.base, 3, 1, eBaseType::ke_None, eBaseType::ke_HomePlate, "base");
///         });
///     }
///
/// `StreamWriter` writes a record; `StreamReader` reads one back, with the check of each field beside it, and throws
/// std::out_of_range for a packet cut short or a value that cannot be right. Both take the same calls, so what one
/// device sends and what the other reads cannot drift apart.
class StreamWriter {
public:
    explicit StreamWriter(BinaryWriter& writer) : _writer(writer) {}

    /// A flag in a byte of its own.
    void Flag(bool value) { _writer.Write(value); }
    /// A number in its own size.
    void Int(std::int32_t value) { _writer.Write(value); }
    void SignedByte(std::int8_t value) { _writer.Write(value); }
    /// A number that must pass `isRight`; the reader refuses one that does not.
    template <class IsRight>
    void Int(std::int32_t value, IsRight /*isRight*/, const char* /*name*/) {
        Int(value);
    }
    /// A float from -range to range in two bytes.
    void Short(float value, int range) { _writer.Write(FloatCompression::FloatToShort(value, range)); }
    /// A float from -range to range in one byte.
    void Byte(float value, int range) { _writer.Write(FloatCompression::FloatToByte(value, range)); }
    /// Each component from -range to range in two bytes.
    void Vector(const engine::Vec3& value, int range) {
        SerializeUtilities::SerializeCompressedVector3(_writer, value, range);
    }

    /// Small fields packed into one word, listed from its lowest bit up.
    template <class ListBits>
    void Bits8(ListBits listBits) {
        _writer.Write(static_cast<std::uint8_t>(PackBits(listBits)));
    }
    template <class ListBits>
    void Bits16(ListBits listBits) {
        _writer.Write(static_cast<std::int16_t>(PackBits(listBits)));
    }
    template <class ListBits>
    void Bits32(ListBits listBits) {
        _writer.Write(static_cast<std::int32_t>(PackBits(listBits)));
    }

private:
    class BitWriter {
    public:
        void Flag(bool value) { Put(value ? 1U : 0U, 1); }
        /// `value` plus `offset` in `width` bits.
        template <class T>
        void InRange(T value, int width, int offset, T /*first*/, T /*last*/, const char* /*name*/) {
            Put(static_cast<std::uint32_t>(static_cast<int>(value) + offset), width);
        }

        std::uint32_t word = 0;

    private:
        void Put(std::uint32_t value, int width) {
            word |= (value & ((1U << width) - 1U)) << _next;
            _next += width;
        }

        int _next = 0;
    };

    template <class ListBits>
    static std::uint32_t PackBits(ListBits listBits) {
        BitWriter bits;
        listBits(bits);
        return bits.word;
    }

    BinaryWriter& _writer;
};

class StreamReader {
public:
    explicit StreamReader(BinaryReader& reader) : _reader(reader) {}

    void Flag(bool& value) { value = _reader.ReadBoolean(); }
    void Int(std::int32_t& value) { value = _reader.ReadInt32(); }
    void SignedByte(std::int8_t& value) { value = _reader.ReadSByte(); }
    template <class IsRight>
    void Int(std::int32_t& value, IsRight isRight, const char* name) {
        Int(value);
        if (!isRight(value)) {
            throw std::out_of_range(std::string("a streamed record holds no such ") + name);
        }
    }
    void Short(float& value, int range) { value = FloatCompression::ShortToFloat(_reader.ReadInt16(), range); }
    void Byte(float& value, int range) { value = FloatCompression::ByteToFloat(_reader.ReadSByte(), range); }
    void Vector(engine::Vec3& value, int range) {
        value = SerializeUtilities::DeserializeCompressedVector3(_reader, range);
    }

    template <class ListBits>
    void Bits8(ListBits listBits) {
        UnpackBits(_reader.ReadByte(), listBits);
    }
    template <class ListBits>
    void Bits16(ListBits listBits) {
        UnpackBits(static_cast<std::uint16_t>(_reader.ReadInt16()), listBits);
    }
    template <class ListBits>
    void Bits32(ListBits listBits) {
        UnpackBits(static_cast<std::uint32_t>(_reader.ReadInt32()), listBits);
    }

private:
    class BitReader {
    public:
        explicit BitReader(std::uint32_t word) : _word(word) {}

        void Flag(bool& value) { value = Take(1) != 0; }
        /// Throws, naming the field, for a value outside `first` to `last`.
        template <class T>
        void InRange(T& value, int width, int offset, T first, T last, const char* name) {
            const int number = static_cast<int>(Take(width)) - offset;
            if (number < static_cast<int>(first) || number > static_cast<int>(last)) {
                throw StreamFieldRefused(name, number, static_cast<int>(first), static_cast<int>(last));
            }
            value = static_cast<T>(number);
        }

    private:
        std::uint32_t Take(int width) {
            const std::uint32_t value = (_word >> _next) & ((1U << width) - 1U);
            _next += width;
            return value;
        }

        std::uint32_t _word;
        int _next = 0;
    };

    template <class ListBits>
    static void UnpackBits(std::uint32_t word, ListBits listBits) {
        BitReader bits(word);
        listBits(bits);
    }

    BinaryReader& _reader;
};

/// The record's fields at the end of the packet.
template <class Record>
void WriteStreamRecord(BinaryWriter& writer, const Record& record) {
    static_cast<void>(kStreamRecordRegistered<Record>);
    StreamWriter fields(writer);
    Record::List(record, fields);
}

/// Reads the next record of the packet into `record`, field by field; throws std::out_of_range for one cut short and
/// StreamFieldRefused for a value that cannot be right, leaving the fields before it read.
template <class Record>
void ReadStreamRecordInto(BinaryReader& reader, Record& record) {
    StreamReader fields(reader);
    Record::List(record, fields);
}

/// The next record of the packet, over what the receiver knows before it reads.
template <class Record>
Record ReadStreamRecord(BinaryReader& reader, Record record = {}) {
    ReadStreamRecordInto(reader, record);
    return record;
}

}  // namespace game
