#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/ui_rect.h"

namespace engine {

class FontFace;
class Texture;

/// The texture into which glyphs are drawn as they are needed, each at the size at which it appears on the screen.
class GlyphPage {
public:
    static constexpr int kSide = 2048;
    /// The middle of a white patch in the top-left corner.
    static constexpr Vec2 kWhiteUv{2.0f / kSide, 1.0f - 2.0f / kSide};

    struct Entry {
        /// Around the pen, in pixels of a glyph of `pixelSize`. Empty for a blank.
        UiRect box;
        UiRect uv;
        float pixelSize = 1.0f;
    };

    static GlyphPage& Get();

    GlyphPage();

    const Entry& Find(const FontFace& face, char32_t character, float pixelSize);
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// Once it is full, new glyphs come back blank until it is cleared.
    bool IsFull() const { return _isFull; }
    void Clear();

private:
    Entry Add(const FontFace& face, char32_t character, int pixelSize);

    std::shared_ptr<Texture> _texture;
    /// By character, size and face; found by the face's name as it is, without a copy of it.
    std::map<std::tuple<char32_t, int, std::string>, Entry, std::less<>> _entries;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
    bool _isFull = false;
};

}  // namespace engine
