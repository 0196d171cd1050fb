/*
 * Does its text work through ICU, taking UTF-8 in and giving it back. Case changes and UTF-16 go
 * by way of an ICU string, while counting, slicing and UTF-32 walk the bytes one code point at a
 * time. A character here is therefore a code point, so a letter followed by a separate combining
 * accent counts as two. Where a locale is needed it is the root one, which keeps results
 * independent of the machine's language.
 */
#include "engine/core/text/unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

icu::StringPiece PieceOf(std::string_view text) {
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

icu::UnicodeString Decoded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(PieceOf(text));
}

std::string Encoded(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Reads the character at `at` and steps over it. Negative for malformed bytes.
UChar32 NextCharacter(std::string_view text, std::size_t& at) {
    UChar32 character = 0;
    // U8_NEXT moves `at` on by at least one byte even when the bytes are malformed, so the loops
    // built on this function come to an end.
    U8_NEXT(text.data(), at, text.size(), character);
    return character;
}

std::unique_ptr<const icu::Collator> CreateCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<const icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("The Unicode collation tables are missing.");
    }
    return collator;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Encoded(Decoded(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return Encoded(Decoded(text).toLower(icu::Locale::getRoot()));
}

int CompareText(std::string_view first, std::string_view second) {
    // Built on the first call and then kept; if creation throws, the next call tries again.
    static const std::unique_ptr<const icu::Collator> kCollator = CreateCollator();
    UErrorCode status = U_ZERO_ERROR;
    return kCollator->compareUTF8(PieceOf(first), PieceOf(second), status);
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        NextCharacter(text, at);
    }
    return count;
}

std::string Characters(std::string_view text, int first, int count) {
    const std::u32string characters = ToUtf32(text);
    // The clamp keeps substr from throwing. For the 5 characters of "Núñez", first = 9 becomes 5
    // and gives an empty text, while first = 1 with count = 2 gives "úñ".
    const std::size_t start = std::clamp<int>(first, 0, std::ssize(characters));
    return ToUtf8(std::u32string_view(characters).substr(start, count < 0 ? characters.npos : count));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const UChar32 character = NextCharacter(text, at);
        characters += character < 0 ? U'\uFFFD' : static_cast<char32_t>(character);
    }
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString decoded = Decoded(text);
    // The length is passed because ICU's buffer need not end in a null. It counts UTF-16 units, so
    // a character above U+FFFF takes two.
    return {decoded.getBuffer(), static_cast<std::size_t>(decoded.length())};
}

std::string ToUtf8(std::u32string_view text) {
    return Encoded(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                 static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(std::u16string_view text) {
    return Encoded(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

}  // namespace engine
