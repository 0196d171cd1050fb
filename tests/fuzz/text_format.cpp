/*
 * Formats fixed arguments with arbitrary bytes as the pattern; a FormatError is an accepted
 * outcome.
 */
#include "engine/core/text/text_format.h"

#include "engine/core/file.h"

/// Patterns come from language files, which can be downloaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = engine::AsText({data, size});
    // The same bytes are tried as a date, with the largest date as fallback.
    const engine::DateTime date = engine::DateTime::Parse(text).value_or(engine::DateTime::MaxValue());
    try {
        engine::FormatText(text, -0.0999f, 1e300, -42, "Núñez", date);
    } catch (const engine::FormatError&) {
        return 0;
    }
    return 0;
}
