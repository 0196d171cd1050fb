#pragma once

// The body and its clothes, and where each piece lies in the textures that dress it.

#include "bake/figures/sculptor.h"

namespace bake {

/// The jersey's texture: the trunk all the way round above, and below it a sleeve, the front of the cap and swatches.
namespace jersey_map {
inline constexpr float kTrunkBottomV = 0.3f;
inline constexpr float kTrunkBottom = 0.98f;
inline constexpr float kTrunkTop = 1.46f;
inline constexpr engine::Rect kSleeve{0.01f, 0.01f, 0.38f, 0.27f};
inline constexpr engine::Rect kCapFront{0.42f, 0.01f, 0.2f, 0.27f};
inline constexpr Vec2 kBrim{0.7f, 0.14f};
inline constexpr Vec2 kUndershirt{0.88f, 0.14f};
}  // namespace jersey_map

/// The pants' texture: a leg all the way round, with v its height, and then columns for socks, stirrups and swatches.
namespace pants_map {
inline constexpr float kClothWidth = 0.625f;
inline constexpr float kSockU = 0.69f;
inline constexpr float kSwatchU = 0.94f;
inline constexpr Vec2 kBelt{kSwatchU, 0.875f};
inline constexpr Vec2 kBuckle{kSwatchU, 0.625f};
inline constexpr Vec2 kShoe{kSwatchU, 0.375f};
inline constexpr Vec2 kSole{kSwatchU, 0.125f};
}  // namespace pants_map

/// In arm space, from the knuckles to the shoulder.
const Profile& ArmProfile();
const Profile& TrunkProfile();
const Profile& TrouserLegProfile();
/// In arm space, from the hem to the top of the shoulder.
const Profile& SleeveProfile();

/// The right hand's fingers, and its palm, grown by a margin.
MeshData Fingers(const Sculptor& sculptor, float margin);
MeshData Arms(const Sculptor& sculptor);
/// `padding` makes room for a plate umpire's chest protector.
MeshData Jersey(const Sculptor& sculptor, float padding = 0.0f);
MeshData Undershirt(const Sculptor& sculptor);
MeshData Pants(const Sculptor& sculptor, bool showsSocks);
MeshData Belt(const Sculptor& sculptor);
MeshData Shoes(const Sculptor& sculptor);

}  // namespace bake
