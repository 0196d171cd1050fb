/*
 * Keeps two lists of payload places, one for the last save's bytes and one for the save under way,
 * which Adopt turns into the former when the new bytes are complete.
 */
#include "game/save/format/encoded_records.h"

#include <algorithm>
#include <atomic>

namespace game {

std::uint64_t EncodedRecords::NewStamp() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::span<const std::uint8_t> EncodedRecords::Find(std::uint64_t stamp, Cursor& cursor) const {
    if (stamp == 0 || !_source) {
        return {};
    }
    std::size_t place = cursor.next;
    // Tries the place after the last hit first; a record that was added, dropped or reordered
    // costs a binary search, and the cursor goes on from there.
    if (place >= _kept.size() || _kept[place].stamp != stamp) {
        const auto found = std::ranges::lower_bound(_byStamp, stamp, {}, &ByStamp::stamp);
        if (found == _byStamp.end() || found->stamp != stamp) {
            return {};
        }
        place = found->place;
    }
    cursor.next = place + 1;
    const Payload& payload = _kept[place];
    return std::span<const std::uint8_t>(*_source).subspan(payload.offset, payload.size);
}

void EncodedRecords::MoveKept(std::size_t count, int shift) {
    for (std::size_t place = count; place < _written.size(); ++place) {
        _written[place].offset += shift;
    }
}

// The offsets refer to these very bytes, so both are replaced together. Sorting by number is what
// lets Find search by halves.
void EncodedRecords::Adopt(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    _source = std::move(bytes);
    _kept.swap(_written);
    _written.clear();
    _byStamp.clear();
    _byStamp.reserve(_kept.size());
    for (std::size_t place = 0; place < _kept.size(); ++place) {
        _byStamp.push_back({_kept[place].stamp, place});
    }
    std::ranges::sort(_byStamp, {}, &ByStamp::stamp);
}

}  // namespace game
