#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr uint64_t kHashSeed = 14695981039346656037ull;

/// 64-bit FNV-1a. Pass an earlier result as `seed` to hash several pieces.
constexpr uint64_t Hash64(std::string_view bytes, uint64_t seed = kHashSeed) {
    constexpr uint64_t kPrime = 1099511628211ull;
    for (const char byte : bytes) {
        seed = (seed ^ static_cast<uint8_t>(byte)) * kPrime;
    }
    return seed;
}

/// The hash of a name, the same in every build and on every machine, so files and peers may rely on it.
constexpr int NameHash(std::string_view name) {
    const uint64_t hash = Hash64(name);
    return static_cast<int>(static_cast<uint32_t>(hash ^ (hash >> 32)));
}

}  // namespace engine
