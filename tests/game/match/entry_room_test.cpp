#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "game/match/lineup/entry_room.h"

namespace game {
namespace {

struct Piece {
    std::byte* at = nullptr;
    std::size_t bytes = 0;
    unsigned char mark = 0;
};

// Pieces that are out at the same time never share a byte and each starts aligned, one of up to a cache line within
// a line and a larger one at the start of a line; a piece given back is the next one handed out of its size and of no
// other.
TEST(EntryRoomTest, PiecesOutTogetherNeverOverlapAndAFreedOneIsReusedForItsSizeOnly) {
    constexpr std::uintptr_t kLine = 64;
    const auto liesWell = [](const void* at, std::size_t bytes) {
        const auto address = reinterpret_cast<std::uintptr_t>(at);
        return bytes <= kLine ? address / kLine == (address + bytes - 1) / kLine : address % kLine == 0;
    };
    EntryRoom room;
    std::vector<Piece> pieces;
    const std::size_t sizes[] = {1, 16, 24, 40, 56, 184, 200, 216, EntryRoom::kLargestPiece};
    for (int round = 0; round < 20; ++round) {
        for (const std::size_t bytes : sizes) {
            auto* at = static_cast<std::byte*>(room.Take(bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % EntryRoom::kAlignment, 0u) << bytes;
            ASSERT_TRUE(liesWell(at, bytes)) << bytes;
            const auto mark = static_cast<unsigned char>(pieces.size() % 251 + 1);
            std::memset(at, mark, bytes);
            pieces.push_back({at, bytes, mark});
        }
    }
    for (const Piece& piece : pieces) {
        for (std::size_t i = 0; i < piece.bytes; ++i) {
            ASSERT_EQ(static_cast<unsigned char>(piece.at[i]), piece.mark) << piece.bytes;
        }
    }
    EXPECT_GT(room.Pages(), 1u);

    const Piece given = pieces[3];
    room.Give(given.at, given.bytes);
    EXPECT_NE(room.Take(given.bytes + EntryRoom::kAlignment), given.at);
    EXPECT_EQ(room.Take(given.bytes), given.at);
    void* const next = room.Take(given.bytes);
    EXPECT_NE(next, given.at);
    EXPECT_TRUE(liesWell(next, given.bytes));
}

// What is made in a room keeps it alive after everybody else has let it go, and the room goes with the last of them;
// a list too long for the room's pieces lies in the heap and takes none of its pages.
TEST(EntryRoomTest, TheRoomLivesAsLongAsAnythingMadeInItAndLongListsLieElsewhere) {
    auto room = std::make_shared<EntryRoom>();
    const std::weak_ptr<EntryRoom> watch = room;
    auto line = std::allocate_shared<std::vector<int>>(EntryRoomAllocator<int>(room), 3, 7);
    using Numbers = std::vector<int, EntryRoomAllocator<int>>;
    Numbers numbers{EntryRoomAllocator<int>(room)};
    numbers.assign(4, 5);
    const std::size_t pagesWithShortLists = room->Pages();
    Numbers longList{EntryRoomAllocator<int>(room)};
    longList.assign(EntryRoom::kLargestPiece, 9);
    EXPECT_EQ(room->Pages(), pagesWithShortLists);

    // A copy made into a list of the heap takes its room with it, and frees its memory there.
    Numbers copy;
    copy = numbers;
    EXPECT_TRUE(copy.get_allocator() == numbers.get_allocator());

    room.reset();
    numbers = Numbers();
    longList = Numbers();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*line, (std::vector<int>{7, 7, 7}));
    copy.push_back(6);
    EXPECT_EQ(copy, (Numbers{5, 5, 5, 5, 6}));
    copy = Numbers();
    EXPECT_FALSE(watch.expired());
    line.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace game
