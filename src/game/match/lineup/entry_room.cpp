/*
 * Hands out small pieces from whole pages, reusing freed ones by size class before cutting new
 * ones; one lock guards both.
 */
#include "game/match/lineup/entry_room.h"

#include <new>

namespace game {

EntryRoom::~EntryRoom() {
    for (std::byte* page : _pages) {
        ::operator delete(page, std::align_val_t{kPageBytes});
    }
}

void* EntryRoom::Take(std::size_t bytes) {
    const std::size_t sizeClass = SizeClass(bytes);
    const std::lock_guard lock(_mutex);
    if (void* piece = _free[sizeClass]; piece != nullptr) {
        _free[sizeClass] = *static_cast<void**>(piece);
        return piece;
    }
    // 40 bytes are class 3, so 48 bytes, which start on a multiple of 64: after 32 used bytes the
    // piece begins at 64.
    const std::size_t pieceBytes = sizeClass * kAlignment;
    // The gap left before a piece that must start further on stays unused, as does the end of a page too small for it.
    const std::size_t start = AlignedUp(_usedOfLastPage, StartAlignment(pieceBytes));
    if (start + pieceBytes > kPageBytes) {
        // Reserved first, so that the `push_back` cannot throw and lose the new page.
        _pages.reserve(_pages.size() + 1);
        _pages.push_back(static_cast<std::byte*>(::operator new(kPageBytes, std::align_val_t{kPageBytes})));
        _usedOfLastPage = 0;
    } else {
        _usedOfLastPage = start;
    }
    std::byte* piece = _pages.back() + _usedOfLastPage;
    _usedOfLastPage += pieceBytes;
    return piece;
}

void EntryRoom::Give(void* piece, std::size_t bytes) {
    // The size must be the one taken, or the piece joins the wrong class.
    const std::size_t sizeClass = SizeClass(bytes);
    const std::lock_guard lock(_mutex);
    *static_cast<void**>(piece) = _free[sizeClass];
    _free[sizeClass] = piece;
}

std::size_t EntryRoom::Pages() const {
    const std::lock_guard lock(_mutex);
    return _pages.size();
}

}  // namespace game
