#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace game {

/// The memory in which one lineup card keeps its lines, their game data and the lists of them, in whole pages of its
/// own. A card's lines are looked at many times a plate appearance; made one by one over a long franchise, they land
/// wherever the heap has room and end up spread over dozens of pages for a few kilobytes of lines.
///
/// Pieces go back to the room when they are freed and are handed out again for a piece of the same size. The room
/// lives as long as any piece of it: every allocator of it shares it. A piece may be freed on any thread.
class EntryRoom {
public:
    /// Larger pieces are not the room's: they come from the heap.
    static constexpr std::size_t kLargestPiece = 512;
    /// Every piece starts on a multiple of this, which is as much as any line or list of lines needs.
    static constexpr std::size_t kAlignment = 16;

    EntryRoom() = default;
    EntryRoom(const EntryRoom&) = delete;
    EntryRoom& operator=(const EntryRoom&) = delete;
    ~EntryRoom();

    /// `bytes` is from 1 to `kLargestPiece`.
    void* Take(std::size_t bytes);
    /// A piece taken with the same size.
    void Give(void* piece, std::size_t bytes);

    /// The pages that the room has taken from the heap.
    std::size_t Pages() const;

private:
    static constexpr std::size_t kPageBytes = 4096;
    static constexpr std::size_t kLineBytes = 64;

    static std::size_t SizeClass(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment; }
    /// A piece of up to a cache line lies within one line, and a larger one starts on a line: a line read at its front
    /// then holds as much of it as a line can. Its pieces of the same size class, freed and handed out again, keep it.
    static std::size_t StartAlignment(std::size_t pieceBytes) {
        return std::min(std::bit_ceil(pieceBytes), kLineBytes);
    }
    static std::size_t AlignedUp(std::size_t offset, std::size_t alignment) {
        return (offset + alignment - 1) / alignment * alignment;
    }

    mutable std::mutex _mutex;
    std::vector<std::byte*> _pages;
    std::size_t _usedOfLastPage = kPageBytes;
    // By size class, the first free piece; each free piece holds the address of the next one of its class.
    std::array<void*, kLargestPiece / kAlignment + 1> _free{};
};

/// Hands out pieces of one `EntryRoom`, or of the heap without a room or for a piece too large for one. Allocators
/// travel with what they allocated, so a list always gives its memory back where it came from.
template <class T>
class EntryRoomAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    static_assert(alignof(T) <= EntryRoom::kAlignment);

    EntryRoomAllocator() = default;
    explicit EntryRoomAllocator(std::shared_ptr<EntryRoom> room) : _room(std::move(room)) {}
    template <class U>
    EntryRoomAllocator(const EntryRoomAllocator<U>& other) : _room(other.Room()) {}

    T* allocate(std::size_t count) {
        if (IsRoomsPiece(count)) {
            return static_cast<T*>(_room->Take(count * sizeof(T)));
        }
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* piece, std::size_t count) {
        if (IsRoomsPiece(count)) {
            _room->Give(piece, count * sizeof(T));
            return;
        }
        std::allocator<T>().deallocate(piece, count);
    }

    const std::shared_ptr<EntryRoom>& Room() const { return _room; }

    template <class U>
    bool operator==(const EntryRoomAllocator<U>& other) const {
        return _room == other.Room();
    }

private:
    bool IsRoomsPiece(std::size_t count) const {
        return _room != nullptr && count > 0 && count <= EntryRoom::kLargestPiece / sizeof(T);
    }

    std::shared_ptr<EntryRoom> _room;
};

}  // namespace game
