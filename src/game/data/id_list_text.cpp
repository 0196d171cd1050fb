/*
 * Turns integers into comma-separated text and back, with a limit on the number of values only
 * when reading.
 */
#include "game/data/id_list_text.h"

#include <stdexcept>

#include "engine/core/text/strings.h"

namespace game {

std::string JoinIntegers(std::span<const int> values) {
    std::string text;
    for (const int value : values) {
        // The text is empty only before the first value, so 4 and 7 give "4,7" with no leading
        // comma.
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

std::vector<int> SplitIntegers(std::string_view text) {
    constexpr std::size_t kMostValues = 100;
    std::vector<int> values;
    for (const std::string& piece : engine::Split(text, ',')) {
        const std::optional<int> value = engine::ParseInt(piece);
        // The size is tested before adding, so the 100th value is accepted and the 101st throws.
        if (!value || values.size() == kMostValues) {
            throw std::invalid_argument("Not a roster's list of integers");
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace game
