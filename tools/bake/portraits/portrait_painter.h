#pragma once

#include <string>

#include "bake/common/image.h"
#include "game/data/players/portrait_paths.h"

namespace bake {

/// What a player wears for his picture.
struct PortraitKit {
    engine::Color cap;
    engine::Color bill;
    engine::Color jersey;
    Image emblem;
};

/// Draws head-and-shoulders pictures on a clear background, by filling in content/portraits/head.svg.
class PortraitPainter {
public:
    static constexpr int kPortraitSize = game::PortraitPaths::kPortraitSize;
    /// On a portrait of that size.
    static constexpr int kEmblemSize = game::PortraitPaths::kCapMarkSize;

    explicit PortraitPainter(std::string svg, int size = kPortraitSize) : _svg(std::move(svg)), _size(size) {}

    /// `seed` shapes the features that a player's record says nothing about.
    Image Paint(const game::PlayerData::Values& player, const PortraitKit& kit, std::uint64_t seed) const;
    /// How much of each pixel of `Paint` with the same player and seed is the colour of the cap (red), of the bill
    /// (green) and of the jersey (blue), premultiplied by its coverage; opaque.
    Image PaintKitMask(const game::PlayerData::Values& player, std::uint64_t seed) const;
    /// A faceless figure in shades of one colour.
    Image PaintSilhouette(engine::Color tone, const Image& emblem) const;

private:
    std::string _svg;
    int _size;
};

}  // namespace bake
