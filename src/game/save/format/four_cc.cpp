/*
 * Turns a packed field id back into its letters, six bits at a time from the top.
 */
#include "game/save/format/four_cc.h"

namespace game {

std::string FourCC::FromInt(FieldId id) {
    constexpr int kLetterBit = 0x40;
    std::string text;
    for (int shift = kFirstLetterShift; shift >= 0; shift -= kBitsPerLetter) {
        const int group = (id >> shift) & kLetterMask;
        // Id 0 still gives "@", since the first group is printed even when zero.
        if (group == 0 && !text.empty()) {
            break;
        }
        text += static_cast<char>(group | kLetterBit);
    }
    return text;
}

}  // namespace game
