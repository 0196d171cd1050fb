/*
 * Reads, writes and compares the four-byte version number of a saved file.
 */
#include "game/save/format/version.h"

#include "game/save/format/little_endian.h"

namespace game {

void Version::SetFrom(std::span<const std::uint8_t> stream) {
    // Too short a stream gives the invalid number here instead of the exception that the load
    // would throw.
    _version = stream.size() < kSizeofVersion ? kInvalidVersion : LoadLittleEndian<std::int32_t>(stream, 0);
}

void Version::Serialize(std::span<std::uint8_t> stream) const {
    StoreLittleEndian<std::int32_t>(stream, 0, _version);
}

bool Version::IsCompatible(const IVersion& olderVersion) const {
    // Null for another kind of IVersion, which therefore counts as incompatible.
    const auto* older = dynamic_cast<const Version*>(&olderVersion);
    return older && older->_version != kInvalidVersion;
}

}  // namespace game
