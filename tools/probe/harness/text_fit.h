#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file.h"

namespace probe {

/// A text on show that had to be printed below its size to fit its room.
struct SqueezedText {
    std::string text;
    /// Where the label stands in the scene.
    std::string path;
    /// The share of its size that it kept.
    float share = 1.0f;
    /// Its printed size, in the screen's units.
    float units = 0.0f;
};

/// The texts on show that are printed below this share of their size.
std::vector<SqueezedText> FindSqueezedTexts(float leastShare);
/// The texts on show on the screen, not in the world, that are printed below this many of the screen's units.
std::vector<SqueezedText> FindTextsSmallerThan(float units);

/// Notes the texts that a gallery's screens squeeze, or print too small, for each language and screen, and writes them
/// out a line each, so that the translations to shorten and the boxes to widen can be found.
class SqueezedTextList {
public:
    /// A text printed below this share of its size stands out beside its neighbours.
    static constexpr float kLeastShare = 0.85f;
    /// Below this a text is too small to read on a television across the room, squeezed or not.
    static constexpr float kLeastUnits = 24.0f;

    void Note(std::string_view language, std::string_view screen);
    /// An empty file when every text was printed near its size.
    void Write(const engine::Path& file) const;

private:
    std::vector<std::string> _lines;
};

}  // namespace probe
