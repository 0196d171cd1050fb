#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/format/buffer_exceptions.h"

namespace game {

/// One to four letters in 24 bits. The elements of a list sit at a packed id plus their index.
using FieldId = std::int32_t;

/// Packs and prints field ids.
class FourCC {
public:
    static constexpr FieldId Generate(std::string_view text) {
        if (text.empty() || text.size() > kMaxLetters) {
            throw BufferSerializationException("FourCC character codes must be between 1 and 4 characters long: " +
                                               std::string(text));
        }
        FieldId id = 0;
        int shift = kFirstLetterShift;
        for (const char letter : text) {
            id |= PackAscii(letter) << shift;
            shift -= kBitsPerLetter;
        }
        return id;
    }

    static constexpr int PackAscii(char letter) {
        if (letter < 'A' || letter > 'z') {
            throw BufferSerializationException(std::string("FourCC character codes need to be alphabetic: ") + letter);
        }
        return letter & kLetterMask;
    }

    static std::string FromInt(FieldId id);

private:
    static constexpr std::size_t kMaxLetters = 4;
    static constexpr int kBitsPerLetter = 6;
    static constexpr int kFirstLetterShift = 18;
    static constexpr int kLetterMask = 0x3F;
};

/// `"a"_id` is the field id of those letters.
consteval FieldId operator""_id(const char* text, std::size_t length) {
    return FourCC::Generate({text, length});
}

}  // namespace game
