/*
 * Packs rasterized glyphs into one square texture and remembers where each one lies. Find rounds
 * the requested size and looks for an entry; on a miss, Add rasterizes the glyph, writes it at the
 * cursor and works out its box and texture coordinates. Glyphs fill rows from left to right and
 * rows go downwards, with no reuse of space until Clear.
 */
#include "engine/ui/text/glyph_page.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

constexpr int kWhitePatchSide = 4;
constexpr int kGlyphMargin = 1;
// Filtering reads one texel past a glyph's rect. A clear texel written around it keeps that read off the white patch,
// the neighbouring glyphs and whatever the page held before it was last cleared.
constexpr int kGlyphGuard = 1;
constexpr int kGlyphBorder = kGlyphMargin + kGlyphGuard;
// Small glyphs are stored twice as wide, so that they can stand between two pixels and stay sharp.
constexpr int kLargestExactSize = 64;
constexpr float kLargestGlyphSize = 256.0f;
constexpr int kLargeSizeStep = 8;
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// Sizes above 64 are rounded up to a multiple of 8, so that text which grows smoothly does not
// store a new glyph for each pixel: 70 becomes 77 / 8 * 8 = 72 in whole numbers.
int StoredGlyphSize(float pixelSize) {
    const int size = RoundToInt(Clamp(pixelSize, 4.0f, kLargestGlyphSize));
    return size <= kLargestExactSize ? size : (size + kLargeSizeStep - 1) / kLargeSizeStep * kLargeSizeStep;
}

// The border is 2 texels on each side, so a 10 by 12 bitmap becomes a 14 by 16 image. It is white
// with zero alpha, so that filtering at the edge changes only the alpha.
Image ToGlyphImage(const GlyphBitmap& bitmap) {
    Image image(bitmap.width + 2 * kGlyphBorder, bitmap.height + 2 * kGlyphBorder, kClearWhite);
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            image.SetPixel(x + kGlyphBorder, y + kGlyphBorder, Color::FromBytes(255, 255, 255, *coverage++));
        }
    }
    return image;
}

}  // namespace

GlyphPage& GlyphPage::Get() {
    return Global<GlyphPage>();
}

GlyphPage::GlyphPage()
    : _texture(std::make_shared<Texture>(Image(kSide, kSide, kClearWhite),
                                         TextureOptions{.mipmaps = false, .coverage = true})) {
    _texture->SetPixels(0, 0, Image(kWhitePatchSide, kWhitePatchSide, kWhite));
    Clear();
}

// Ends the references that Find gave out and frees the places they describe for other glyphs. The
// pixels stay, white patch included: the cursor starts beside the patch, and the first row is at
// least as high as it.
void GlyphPage::Clear() {
    _entries.clear();
    _cursor = {kWhitePatchSide, 0};
    _rowHeight = kWhitePatchSide;
    _isFull = false;
}

const GlyphPage::Entry& GlyphPage::Find(const FontFace& face, char32_t character, float pixelSize) {
    const int size = StoredGlyphSize(pixelSize);
    if (const auto found = _entries.find(std::tuple(character, size, std::string_view(face.Name())));
        found != _entries.end()) {
        return found->second;
    }
    const auto entry = _entries.try_emplace({character, size, face.Name()}).first;
    entry->second = Add(face, character, size);
    return entry->second;
}

GlyphPage::Entry GlyphPage::Add(const FontFace& face, char32_t character, int pixelSize) {
    // A glyph of size 20 is rasterized 40 wide and 20 high; dividing by `stored` below halves its
    // box again.
    const int widening = pixelSize <= kLargestExactSize ? 2 : 1;
    const GlyphBitmap bitmap = face.Rasterize(character, pixelSize * widening, pixelSize);
    if (bitmap.coverage.empty()) {
        return {};
    }
    const Image image = ToGlyphImage(bitmap);
    if (_cursor.x + image.width > kSide) {
        _cursor = {0, _cursor.y + _rowHeight};
        _rowHeight = 0;
    }
    // Find keeps this blank entry too, so the glyph stays blank until Clear, even if it is asked
    // for again.
    if (_cursor.y + image.height > kSide) {
        _isFull = true;
        return {};
    }
    _texture->SetPixels(_cursor.x, _cursor.y, image);

    const Vec2 size(image.width - 2 * kGlyphGuard, image.height - 2 * kGlyphGuard);
    // The cursor counts from the top and texture coordinates from the bottom. An image 16 high at
    // cursor row 0 gives 2048 - 0 - 16 + 1 = 2033, and its rect of 14 ends at 2047, one guard
    // texel below the top.
    const Vec2 inPage(_cursor.x + kGlyphGuard, kSide - _cursor.y - image.height + kGlyphGuard);
    const Vec2 fromPen(bitmap.left - kGlyphMargin, bitmap.top + kGlyphMargin - size.y);
    const Vec2 stored(widening, 1);
    _cursor.x += image.width;
    _rowHeight = std::max(_rowHeight, image.height);
    return {{fromPen / stored, (fromPen + size) / stored},
            {inPage / Vec2(kSide), (inPage + size) / Vec2(kSide)},
            static_cast<float>(pixelSize)};
}

}  // namespace engine
