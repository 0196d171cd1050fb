#include <fmt/format.h>

#include <string>

#include "probe/harness/observation.h"
#include "probe/harness/text_fit.h"

namespace probe {
namespace {

/// A label printed below this share of its size has been squeezed to fit its room.
constexpr float kSqueezedShare = 0.9f;

/// The texts on show that had to be printed smaller than their size to fit, each with the share of its size that it
/// kept, so that a reviewer of the five languages finds the ones to shorten; empty when every text fits as designed.
const Observation kSqueezedTexts("squeezed-texts", []() -> std::string {
    std::string squeezed;
    for (const SqueezedText& found : FindSqueezedTexts(kSqueezedShare)) {
        squeezed += fmt::format("{}\"{}\" {:.0f}%", squeezed.empty() ? "" : "; ", found.text, found.share * 100.0f);
    }
    return squeezed;
});

}  // namespace
}  // namespace probe
