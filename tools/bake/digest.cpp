/*
 * Writes the standard library's hash of the content as zero-padded hexadecimal.
 */
#include "bake/digest.h"

#include <fmt/core.h>

#include <functional>

namespace bake {

std::string Digest(std::string_view content) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(content));
}

}  // namespace bake
