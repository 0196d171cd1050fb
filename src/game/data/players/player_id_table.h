#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

/// The place of a player in a table by player id. The league's players have small positive ids and those made in a
/// franchise small negative ones (counting down from -100), so the two take turns: 0, -1, 1, -2, 2 ...
constexpr std::size_t PlayerIdSlot(int playerId) {
    const auto magnitude = static_cast<std::size_t>(playerId >= 0 ? playerId : -(playerId + 1));
    return 2 * magnitude + (playerId >= 0 ? 0 : 1);
}

/// The place in `sorted`, ordered by the ids that `idOf` reads off its elements, of the first whose id is not below
/// `id`, as `std::ranges::lower_bound` finds it. It halves without branching on the ids: the ids asked about come in
/// the order of a club's rosters, which the ids of the players a franchise makes, winter by winter, follow less and
/// less, and a search that branched on them would be guessed wrong more often every season.
template <typename Element, typename IdOf>
std::size_t PlaceOfFirstIdNotBelow(std::span<const Element> sorted, int id, IdOf idOf) {
    std::size_t count = sorted.size();
    if (count == 0) {
        return 0;
    }
    std::size_t first = 0;
    while (count > 1) {
        const std::size_t half = count / 2;
#if defined(__clang__)
        first += __builtin_unpredictable(idOf(sorted[first + half - 1]) < id) ? half : 0;
#else
        first += idOf(sorted[first + half - 1]) < id ? half : 0;
#endif
        count -= half;
    }
    return first + (idOf(sorted[first]) < id ? 1 : 0);
}

/// Whether `sorted`, in increasing order, holds `id`.
inline bool SortedIdsHold(std::span<const int> sorted, int id) {
    const std::size_t place = PlaceOfFirstIdNotBelow(sorted, id, [](int held) { return held; });
    return place < sorted.size() && sorted[place] == id;
}

/// A few players, kept as one bit for each player id up to the largest of them, for the players of a roster to be
/// asked about one after the other. An id beyond the bits' reach (only a damaged file could hold one) is kept aside.
class PlayerIdSet {
public:
    void Assign(std::span<const int> playerIds) {
        std::ranges::fill(_bits, 0);
        _farIds.clear();
        for (const int id : playerIds) {
            const std::size_t slot = PlayerIdSlot(id);
            if (slot >= kReach) {
                _farIds.push_back(id);
                continue;
            }
            if (slot / kBitsPerWord >= _bits.size()) {
                _bits.resize(slot / kBitsPerWord + 1, 0);
            }
            _bits[slot / kBitsPerWord] |= Bit(slot);
        }
    }

    bool Contains(int playerId) const {
        const std::size_t slot = PlayerIdSlot(playerId);
        if (slot >= kReach) {
            return std::ranges::find(_farIds, playerId) != _farIds.end();
        }
        return slot / kBitsPerWord < _bits.size() && (_bits[slot / kBitsPerWord] & Bit(slot)) != 0;
    }

private:
    static constexpr std::size_t kBitsPerWord = 64;
    // Sixteen kilobytes of bits at most.
    static constexpr std::size_t kReach = std::size_t{1} << 17;

    static std::uint64_t Bit(std::size_t slot) { return std::uint64_t{1} << (slot % kBitsPerWord); }

    std::vector<std::uint64_t> _bits;
    std::vector<int> _farIds;
};

}  // namespace game
