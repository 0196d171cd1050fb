#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace game {

/// The bytes of the records that a file's last save wrote, found by the numbers of their change marks, so that the
/// next save of the file copies those of the records unchanged since instead of writing them field by field. A record
/// payload, its type name and fields, holds sizes and never positions: it reads the same wherever it lies.
class EncodedRecords {
public:
    /// Where the search for the next record begins: records come in much the same order from one save to the next.
    struct Cursor {
        std::size_t next = 0;
    };

    /// A number that no record has had yet.
    static std::uint64_t NewStamp();

    /// The payload that the last save wrote for a record with this mark, or an empty span.
    std::span<const std::uint8_t> Find(std::uint64_t stamp, Cursor& cursor) const;

    /// A save begins: what it keeps is the next save's once it is adopted.
    void BeginWrite() { _written.clear(); }
    /// The payload of a marked record lies at `offset` of the bytes being written.
    void Keep(std::uint64_t stamp, int offset, int size) { _written.push_back({stamp, offset, size}); }
    /// How many payloads the save has kept so far.
    std::size_t KeptCount() const { return _written.size(); }
    /// The payloads kept since the first `count` have moved by `shift` bytes, on or back, as a record that holds them
    /// does to fit the header that its size needs.
    void MoveKept(std::size_t count, int shift);
    /// The save has written `bytes` whole: the next one copies from them.
    void Adopt(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    /// Lets go of the bytes of the last save, once the file is not being played: the next save writes every record
    /// field by field, which gives the same bytes as copying them.
    void Forget() { *this = EncodedRecords(); }
    /// The size of the last save's bytes, while they are kept.
    std::size_t KeptBytes() const { return _source ? _source->size() : 0; }
    /// Whether those are `bytes`.
    bool Keeps(const std::vector<std::uint8_t>& bytes) const { return _source.get() == &bytes; }

private:
    struct Payload {
        std::uint64_t stamp = 0;
        int offset = 0;
        int size = 0;
    };
    struct ByStamp {
        std::uint64_t stamp = 0;
        std::size_t place = 0;  // In `_kept`.
    };

    std::shared_ptr<const std::vector<std::uint8_t>> _source;
    std::vector<Payload> _kept;  // In the order of the file.
    std::vector<ByStamp> _byStamp;
    std::vector<Payload> _written;
};

}  // namespace game
