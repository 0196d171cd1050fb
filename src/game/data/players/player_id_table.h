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
