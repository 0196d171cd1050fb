#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Sixteen hexadecimal digits that tell one content from another. Not meant to resist an attacker.
std::string Digest(std::string_view content);

}  // namespace bake
