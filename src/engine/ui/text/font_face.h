#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AssetFile;

/// The coverage of one glyph, top row first. `left` and `top` place its corner from the pen, in pixels, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One typeface file. Measures are unhinted fractions of the font size, so text is as wide at every resolution.
///
/// A face from a file is checked when it is loaded, and then keeps only where its file is until a glyph is asked of
/// it: a fallback for another script is seldom needed.
class FontFace : public Asset {
public:
    /// Throws when the bytes are not a scalable font; `name` is for the message.
    FontFace(std::string bytes, const std::string& name);
    /// Throws as above. The file is read again when a glyph is first asked for, which throws a ContentError once the
    /// file is gone.
    explicit FontFace(AssetFile file);
    ~FontFace() override;

    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;
    GlyphBitmap Rasterize(char32_t character, int pixelsWide, int pixelsHigh) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace engine
