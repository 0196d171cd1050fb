#pragma once

#include "engine/core/math.h"
#include "engine/render/materials/image.h"
#include "game/data/teams/team.h"

namespace game {

/// What a portrait wears: the colours of the cap, of its bill and of the jersey, and the mark on the cap. Portraits
/// are drawn in the uniform of no club, so that each can be dressed for the club that the player is with now.
struct PortraitUniform {
    engine::Color cap;
    engine::Color bill;
    engine::Color jersey;
    /// Drawn at the top of the crown; empty for a bare cap.
    engine::Image mark;

    /// The uniform of no club, with its mark: that of a free agent, or of a team that is no club.
    static PortraitUniform NoClub();
    /// A club's home uniform, or `NoClub` for any other team.
    static PortraitUniform Of(eTeam team);

    /// `picture` is drawn in the uniform of no club with a bare cap, and `kitMask` tells how much of each of its
    /// pixels is the cap, the bill and the jersey (`PortraitPaths`); the answer wears this uniform instead. A mask of
    /// another size than the picture leaves the picture's colours as they are.
    engine::Image Dress(const engine::Image& picture, const engine::Image& kitMask) const;
};

}  // namespace game
