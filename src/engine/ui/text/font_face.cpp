/*
 * Measures and rasterizes the glyphs of one typeface through FreeType. Glyph queries get the open
 * face from State::Face, which reads a file-backed font again if it is closed; once reopened, it
 * stays open until the FontFace is destroyed. Measures arrive in font units and are returned as
 * fractions of the font size, whereas Rasterize works in whole pixels.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/asset_loader.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadFontFace(const AssetFile& file) {
    return std::make_shared<FontFace>(file);
}

const AssetLoader kTrueTypeLoader(".ttf", LoadFontFace);
const AssetLoader kOpenTypeLoader(".otf", LoadFontFace);

}  // namespace

struct FontFace::State {
    /// Null for a face made from bytes.
    std::unique_ptr<AssetFile> file;
    /// While the face is open: FreeType reads them in place.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Long unitsPerEm = 1;
    // Kept through Close, so CapHeight can answer without opening the file again. The default
    // stands when loading 'H' fails.
    float capHeight = 0.7f;
    std::unordered_map<char32_t, float> advances;

    ~State() { Close(); }

    /// Throws when the bytes are not a scalable font.
    void Open(std::string fontBytes, const std::string& name) {
        // The bytes move into the member first, because FreeType is given their address and it
        // must hold for as long as the face is open.
        bytes = std::move(fontBytes);
        const auto size = static_cast<FT_Long>(bytes.size());
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), size, 0, &face) != 0 ||
            !FT_IS_SCALABLE(face)) {
            Close();
            throw std::runtime_error(name + ": not a scalable font");
        }
        unitsPerEm = face->units_per_EM;
    }

    // FT_Done_FreeType also destroys the faces opened from the library, so the face needs no
    // release of its own. The bytes go last because the face still refers to them. Closing twice
    // does no harm, as FreeType merely returns an error for a null library.
    void Close() {
        FT_Done_FreeType(library);
        library = nullptr;
        face = nullptr;
        // Swapping with an empty string, unlike clearing it, lets the bytes go.
        std::string().swap(bytes);
    }

    FT_Face Face() {
        if (face == nullptr && file) {
            Open(file->ReadBytes(), file->FullName());
        }
        return face;
    }

    // With 2000 units per em, an advance of 1000 units gives 0.5, which is 16 pixels at size 32.
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(unitsPerEm); }
};

FontFace::FontFace(std::string bytes, const std::string& name) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.Open(std::move(bytes), name);
    if (FT_Load_Char(state.face, 'H', FT_LOAD_NO_SCALE) == 0) {
        state.capHeight = state.ToEms(state.face->glyph->metrics.horiBearingY);
    }
}

// The delegated constructor opens the face, which checks the font and measures its capitals; only
// then are the bytes dropped. The file is moved last, after its contents and name have been read.
FontFace::FontFace(AssetFile file) : FontFace(file.ReadBytes(), file.FullName()) {
    _state->Close();
    _state->file = std::make_unique<AssetFile>(std::move(file));
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(_state->Face(), character) != 0;
}

float FontFace::Advance(char32_t character) const {
    if (const auto known = _state->advances.find(character); known != _state->advances.end()) {
        return known->second;
    }
    FT_Face face = _state->Face();
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return _state->advances[character] = _state->ToEms(units);
}

// A pair from a face without kerning data gets 0, as the vector starts at zero.
float FontFace::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _state->Face();
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face)) {
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &kerning);
    }
    return _state->ToEms(kerning.x);
}

float FontFace::CapHeight() const {
    return _state->capHeight;
}

// Width and height are separate so that a caller can ask for a stretched glyph. A failure gives an
// empty bitmap, just as a blank character does.
GlyphBitmap FontFace::Rasterize(char32_t character, int pixelsWide, int pixelsHigh) const {
    FT_Face face = _state->Face();
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixelsWide), static_cast<FT_UInt>(pixelsHigh)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are found by the pitch, since FreeType may pad them beyond the glyph's width; the
        // copy is tightly packed.
        const std::uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace engine
