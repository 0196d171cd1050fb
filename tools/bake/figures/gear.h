#pragma once

// Caps, helmets, gloves, guards and the bat. Limb gear is for the right side, and headgear is in model space.

#include "bake/figures/sculptor.h"

namespace bake {

/// Which of the gear shader's colours a piece takes; shaders/player_gear.shader has the same list.
enum class Dye {
    White,
    HelmetMain,
    HelmetFront,
    HelmetRim,
    GloveOuter,
    GloveInner,
    Mitt,
    ElbowGuard,
    ShinGuard,
    Catcher1,
    Catcher2,
    Sleeve,
    Tape,
    Band,
    Lace
};

MeshData Cap(const Sculptor& sculptor);
/// The flap covers the ear on `flapSide`: -1 is the left.
MeshData Helmet(const Sculptor& sculptor, float flapSide, bool hasFaceGuard);
MeshData CatcherHelmet(const Sculptor& sculptor);
MeshData MaskCage(const Sculptor& sculptor);
MeshData CatcherArmor(const Sculptor& sculptor);
/// A mitt has no separate fingers, and is `bulk` times as thick.
MeshData FieldingGlove(const Sculptor& sculptor, bool isMitt, float bulk);
MeshData BattingGloves(const Sculptor& sculptor);
/// Between two distances down the arm.
MeshData ArmWrap(const Sculptor& sculptor, float from, float to, float margin, Dye dye);
MeshData ElbowGuard(const Sculptor& sculptor, bool isDouble);
MeshData ShinGuard(const Sculptor& sculptor, bool overSocks);
/// The knob is up the y axis; v runs from the knob to the tip.
MeshData Bat();

}  // namespace bake
