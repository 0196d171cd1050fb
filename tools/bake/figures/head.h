#pragma once

// Heads, their painted faces, and hair. All heads share one layout of their texture, so any skin fits any of them.

#include "bake/common/image.h"
#include "bake/figures/sculptor.h"
#include "game/characters/parts/part_enums.h"
#include "game/data/players/player_enums.h"

namespace bake {

/// A spot of the skin's texture with nothing on it.
inline constexpr Vec2 kPlainSkin{0.5f, 0.03f};

struct Face {
    Color skin = Color::FromRgb(0xF0C09E);
    Color iris = Color::FromRgb(0x4D7FA8);
    /// Factors on an average face.
    float jaw = 1.0f;
    float nose = 1.0f;
    float lips = 1.0f;
    float eyes = 1.0f;
    bool eyeBlack = false;
};

MeshData Head(const Sculptor& sculptor, const Face& face);
MeshData Hair(const Sculptor& sculptor, game::ePlayerMeshType style);

Image PaintSkin(const Face& face);
/// Red is where the scalp and the brows take the hair's colour, green the gloss.
Image PaintSkinMasks();
/// White, with the beard in its alpha.
Image PaintFacialHair(game::eFacialHairType style);

}  // namespace bake
