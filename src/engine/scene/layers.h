#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/data/described.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// The number that the resource layers.json gives this name, or -1.
int LayerFromName(std::string_view name);
/// Empty for a layer without a name.
std::string LayerName(int layer);

/// A set of layers. Content writes it as a list of names or numbers, or as "all".
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : bits(bits) {}

    static constexpr LayerMask All() { return ~0u; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1u) != 0; }
    constexpr operator uint32_t() const { return bits; }

    void ReadJson(const Json& json, ReadContext& context);
    Json ToJson() const;

    uint32_t bits = 0;
};

/// Reads a layer's name or number.
int ReadLayer(const Json& json, ReadContext& context);

}  // namespace engine
