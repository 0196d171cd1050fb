/*
 * Builds the players' headgear, gloves, guards, catcher's armour and bat as meshes in code. Each
 * worn piece starts as shells, blobs and cords from the Sculptor, is coloured, and is then joined
 * with its other parts; limb and trunk pieces are also handed to the Sculptor to be fixed to the
 * body. The cap and the bat find their colours through texture coordinates, while the other pieces
 * carry a dye number in their vertex colours. Paired pieces are modelled once and mirrored as a
 * last step. Nothing is kept between calls, so a piece depends only on its arguments and the
 * shared body profiles.
 */
#include "bake/figures/gear.h"

#include <cmath>
#include <functional>

#include "bake/figures/body.h"

namespace bake {
namespace {

// Divides a Dye's index into a colour channel. The last entry, Lace, is 14 and encodes as about
// 0.933, so every dye stays below 1. Changing this number shifts the encoded value of every dye
// but White, and the shader has to agree.
constexpr float kDyeSteps = 15.0f;
// Crown, Brim and the cap's front texture all measure from this height, so moving it moves them
// together.
constexpr float kRimHeight = 1.646f;

// Red holds the brightness and green the dye, so Mitt, index 6, is stored as 0.4. Blue starts at 0
// and is free for HelmetShell to use.
MeshData Dyed(MeshData mesh, Dye dye, float brightness = 1.0f) {
    return Painted(std::move(mesh), {brightness, static_cast<float>(dye) / kDyeSteps, 0.0f, 1.0f});
}

/// A crown that reaches `drop` lower at the back than over the brow.
MeshData Crown(const Sculptor& sculptor, float margin, float drop) {
    Profile dome = {{kRimHeight, 0.095f, 0.108f, -0.109f},
                    {1.678f, 0.094f, 0.106f, -0.107f},
                    {1.71f, 0.082f, 0.096f, -0.092f},
                    {1.735f, 0.052f, 0.064f, -0.06f}};
    // The lift grows from nothing at the rim to the whole margin at the top station, so a thicker
    // crown gains height without its rim leaving the brim.
    for (Station& station : dome) {
        station = Grown(station, margin);
        station.along += margin * engine::InverseLerp(kRimHeight, 1.735f, station.along);
    }
    // Added after the loop because it takes the full margin directly; its zero width closes the
    // dome.
    dome.push_back({1.746f + margin, 0.0f, 0.002f, 0.002f});
    return Deformed(sculptor.Shell(dome, {.columns = 22, .squareness = 2.2f, .rows = 7}), [&](Vec3 point, Vec2 uv) {
        // The squared term fades the drop quickly above the rim, where v is 0. With a drop of
        // 0.085, a rim point at z = 0 goes down by half, 0.0425, and one at z = -0.08 by all of
        // it.
        return point - engine::kUp * drop * engine::InverseLerp(0.08f, -0.08f, point.z) * std::pow(1.0f - uv.y, 2.0f);
    });
}

/// A curved peak, with an underside that is darker.
MeshData Brim(const Sculptor& sculptor, float margin, float length,
              const std::function<MeshData(MeshData, float)>& paint) {
    constexpr float kSpread = 1.3f;
    const auto sheet = [&](float thickness) {
        MeshData mesh = Surface(2 * sculptor.Count(6, 1), sculptor.Count(3, 1), [&](float u, float v) {
            const float angle = (1.0f - 2.0f * u) * kSpread;
            // The peak is longest in the middle and shrinks to nothing at both ends of the arc.
            // The clamp matters there: rounding can take the cosine just below zero, and a
            // fractional power of a negative number is NaN.
            const float reach =
                (1.0f - v) * length * std::pow(std::max(std::cos(angle / kSpread * engine::kPi / 2.0f), 0.0f), 0.55f);
            const float x = std::sin(angle) * (0.095f + margin);
            // Height falls with the square of x, and faster further out, which bends the peak down
            // at its sides. Thickness is scaled by the root of v, so it vanishes at the outer
            // edge, v = 0, and the two sheets meet there.
            return Vec3(x,
                        kRimHeight + 0.008f - x * x * (1.5f + reach * 26.0f) - reach * 0.06f + thickness * std::sqrt(v),
                        std::cos(angle) * (0.107f + margin) + reach);
        });
        // Puts the whole brim outside the 0 to 1 square that HelmetShell uses for the logo.
        mesh.uvs2.assign(mesh.positions.size(), Vec2(-1.0f));
        return mesh;
    };
    // At the crown the sheets stand 0.012 apart, from 0.004 above to 0.008 below. This one is
    // flipped so that it faces down.
    MeshData underside = sheet(-0.008f);
    underside.Flip();
    return Joined({paint(sheet(0.004f), 1.0f), paint(underside, 0.6f)});
}

MeshData HelmetShell(const Sculptor& sculptor) {
    constexpr Vec2 kLogoCenter{0.0f, 1.694f};
    constexpr float kLogoSize = 0.075f;
    MeshData shell = Dyed(Crown(sculptor, 0.011f, 0.085f), Dye::HelmetMain);
    for (size_t vertex = 0; vertex < shell.positions.size(); ++vertex) {
        const Vec3 point = shell.positions[vertex];
        // Projects the logo straight on from the front: the centre maps to 0.5, and x = -0.0375,
        // half the logo's size, maps to u = 1. The loop writes by index, so the shell must already
        // have a second UV and a colour for each vertex.
        shell.uvs2[vertex] = (Vec2(-point.x, point.y) - kLogoCenter) / kLogoSize + 0.5f;
        // The projection ignores depth, so the back of the shell gets logo coordinates too; blue
        // tells the front half from it.
        shell.colors[vertex].b = point.z > 0.0f ? 1.0f : 0.0f;
    }
    return shell;
}

/// A plate over the front of a leg, between two heights.
MeshData LegPlate(const Sculptor& sculptor, float from, float to, float margin, Dye dye) {
    // An arc of 0.24 to 0.76 is centred on 0.5, the front, and covers about half the way round.
    return sculptor.OnLeg(Dyed(
        sculptor.Shell(Covering(TrouserLegProfile(), from, to, margin), {.columns = 8, .arc = {0.24f, 0.76f}}), dye));
}

MeshData GloveFingers(const Sculptor& sculptor) {
    MeshData fingers;
    std::vector<Vec3> tips;
    for (const float across : {-0.048f, -0.019f, 0.01f, 0.039f}) {
        // Only the finger at -0.048 is cupped: its tip moves 0.018 inward and as much up.
        const float cup = across < -0.03f ? -0.018f : 0.0f;
        tips.emplace_back(-0.028f + cup, -0.812f - cup - across * 0.2f, across * 1.3f - 0.004f);
        fingers.Append(
            Dyed(sculptor.Cord({{0.006f, -0.61f, across * 0.7f}, {0.012f + cup, -0.725f, across * 1.32f}, tips.back()},
                               0.022f, 0.02f),
                 Dye::Mitt));
    }
    // The lace runs through the fingertips in the order they were added and ends here, close to
    // the tip of the thumb cord in FieldingGlove.
    tips.emplace_back(-0.06f, -0.785f, 0.112f);
    return Joined({fingers, Dyed(Placed(sculptor.Cord(tips, 0.005f, 0.005f, 5), {-0.008f, -0.014f, 0.0f}), Dye::Lace)});
}

}  // namespace

MeshData Cap(const Sculptor& sculptor) {
    using namespace jersey_map;
    constexpr float kFrontShare = 0.25f;
    const MeshData crown = WithUv(Crown(sculptor, 0.0f, 0.04f), [](Vec3 point, Vec2 uv) {
        // Spreads the middle quarter of the crown, u from 0.375 to 0.625, over the full width of
        // the front image. The clamp gives the rest of the crown the image's edge columns.
        return kCapFront.Min() + kCapFront.Size() * Vec2(engine::Clamp01(0.5f + (uv.x - 0.5f) / kFrontShare),
                                                         engine::InverseLerp(kRimHeight, 1.746f, point.y));
    });
    const MeshData brim = Brim(sculptor, 0.0f, 0.082f, [](MeshData sheet, float light) {
        return Painted(WithUv(std::move(sheet), kBrim), {light, light, light, 1.0f});
    });
    return Joined({crown, brim,
                   sculptor.Level() == 0
                       ? WithUv(sculptor.Blob({0.0f, 1.746f, 0.002f}, {0.01f, 0.006f, 0.01f}, Vec3(0.0f), 6), kBrim)
                       : MeshData()});
}

MeshData Helmet(const Sculptor& sculptor, float flapSide, bool hasFaceGuard) {
    MeshData flap = Dyed(sculptor.Blob({0.094f, 1.59f, -0.002f}, {0.02f, 0.058f, 0.052f}, {0.0f, 0.0f, -5.0f}, 12),
                         Dye::HelmetMain);
    if (sculptor.IsDetailed()) {
        flap.Append(
            Dyed(sculptor.Blob({0.111f, 1.58f, 0.0f}, {0.004f, 0.011f, 0.011f}, Vec3(0.0f), 8), Dye::White, 0.1f));
    }
    // The guard joins the flap before any mirroring, so both end up on the same side.
    if (hasFaceGuard) {
        flap.Append(Dyed(sculptor.Blob({0.078f, 1.535f, 0.068f}, {0.009f, 0.021f, 0.062f}, {20.0f, -24.0f, 0.0f}),
                         Dye::HelmetMain));
    }
    // The margin has to match the one HelmetShell gives its crown, or the brim would float off it
    // or sink in.
    const MeshData brim = Brim(sculptor, 0.011f, 0.055f, [](MeshData sheet, float light) {
        return Dyed(std::move(sheet), Dye::HelmetRim, light);
    });
    return Joined({HelmetShell(sculptor), brim, flapSide < 0.0f ? sculptor.Mirrored(flap) : flap});
}

MeshData MaskCage(const Sculptor& sculptor) {
    constexpr float kBar = 0.0042f;
    const MeshData frame = sculptor.Cord({{0.0f, 1.655f, 0.112f},
                                          {0.07f, 1.645f, 0.088f},
                                          {0.09f, 1.57f, 0.066f},
                                          {0.062f, 1.49f, 0.084f},
                                          {0.0f, 1.468f, 0.104f}},
                                         0.015f, 0.017f);
    MeshData bars =
        sculptor.Cord({{0.022f, 1.57f, 0.148f}, {0.02f, 1.52f, 0.144f}, {0.016f, 1.47f, 0.118f}}, kBar, kBar, 5);
    for (const float height : {1.632f, 1.57f, 1.538f, 1.505f}) {
        // Only the lowest bar, at 1.505, is narrowed: its end comes in from 0.097 to about 0.078
        // and its middle back from 0.15 to 0.141, following the frame towards the chin.
        const float narrow = height < 1.52f ? 0.8f : 1.0f;
        bars.Append(sculptor.Cord({{0.0f, height, 0.15f * (0.7f + 0.3f * narrow)},
                                   {0.04f * narrow, height, 0.142f},
                                   {0.078f * narrow, height, 0.115f},
                                   {0.097f * narrow, height, 0.07f}},
                                  kBar, kBar, 5));
    }
    // Frame and bars are modelled for x of 0 and up, and Pair supplies the other half. From level
    // 3 on, only the frame is left.
    return sculptor.Pair(
        Joined({Dyed(frame, Dye::White, 0.16f), sculptor.Level() < 3 ? Dyed(bars, Dye::White, 0.62f) : MeshData()}));
}

MeshData CatcherHelmet(const Sculptor& sculptor) {
    return Joined(
        {HelmetShell(sculptor),
         sculptor.Pair(Dyed(sculptor.Blob({0.09f, 1.575f, 0.005f}, {0.02f, 0.07f, 0.066f}, {0.0f, 0.0f, -9.0f}),
                            Dye::HelmetMain)),
         MaskCage(sculptor)});
}

MeshData CatcherArmor(const Sculptor& sculptor) {
    // Armour takes no body shapes, so it is cut for a heavy man.
    const auto trunkPlate = [&](float from, float to, float margin, Vec2 arc, Dye dye,
                                std::function<Vec2(float)> arcAt = nullptr) {
        return sculptor.OnTrunk(
            Dyed(sculptor.Shell(Covering(TrunkProfile(), from, to, margin),
                                {.columns = 12, .squareness = 2.5f, .arc = arc, .arcAt = std::move(arcAt)}),
                 dye));
    };
    // In the crouch the tops of the shoulders face the pitcher, and the tops of the sleeves swing in over the chest
    // as the arms reach forward, so the protector rises to the collar and caps the shoulders. The yoke keeps its
    // full width over the tops of the shoulders, which the crouch turns to the pitcher, and narrows down his back, so
    // that from behind it shows as straps and not as points beside his collar.
    Profile shoulder = Covering(SleeveProfile(), -0.11f, SleeveProfile().back().along, 0.014f);
    // Puts the sleeve's own top station back in place of the widened one, then raises it by the
    // same 0.014 margin, so the cap clears the shoulder without flaring at its end.
    shoulder.back() = SleeveProfile().back();
    shoulder.back().along += 0.014f;
    const auto yokeArc = [](float along) {
        return engine::Lerp(Vec2(0.16f, 0.84f), Vec2(0.1f, 0.9f), engine::InverseLerp(1.41f, 1.454f, along));
    };
    // Neighbouring plates overlap by 0.005, such as 1.22 against 1.225 on the trunk and 0.425
    // against 0.43 on the leg, so no gap opens between them.
    MeshData armor = Joined({trunkPlate(1.22f, 1.457f, 0.03f, {0.34f, 0.66f}, Dye::Catcher1),
                             trunkPlate(1.36f, 1.457f, 0.036f, {0.1f, 0.9f}, Dye::Catcher1, yokeArc),
                             sculptor.Pair(sculptor.OnArm(
                                 Dyed(sculptor.Shell(shoulder, {.columns = sculptor.Count(14, 8)}), Dye::Catcher1))),
                             trunkPlate(1.12f, 1.225f, 0.04f, {0.32f, 0.68f}, Dye::Catcher2),
                             trunkPlate(1.0f, 1.125f, 0.044f, {0.33f, 0.67f}, Dye::Catcher1),
                             sculptor.Pair(Joined({LegPlate(sculptor, 0.09f, 0.43f, 0.016f, Dye::Catcher1),
                                                   LegPlate(sculptor, 0.425f, 0.55f, 0.026f, Dye::Catcher2),
                                                   LegPlate(sculptor, 0.545f, 0.63f, 0.02f, Dye::Catcher1)}))});
    if (sculptor.IsDetailed()) {
        const MeshData strap = sculptor.Cord({{0.1f, 1.44f, -0.015f},
                                              {0.095f, 1.41f, -0.1f},
                                              {0.15f, 1.27f, -0.108f},
                                              {0.185f, 1.17f, -0.02f},
                                              {0.17f, 1.16f, 0.08f}},
                                             0.01f, 0.01f, 5);
        armor.Append(sculptor.OnTrunk(Dyed(sculptor.Pair(strap), Dye::White, 0.14f)));
        armor.Append(sculptor.Pair(
            sculptor.OnArm(Dyed(sculptor.Blob({0.018f, -0.02f, 0.03f}, {0.066f, 0.07f, 0.066f}), Dye::Catcher2))));
    }
    // Has to follow the last Append, so that no part brings shapes back in.
    armor.blendShapes.clear();
    return armor;
}

MeshData FieldingGlove(const Sculptor& sculptor, bool isMitt, float bulk) {
    // With less detail an ordinary glove is also a single blob, so `bulk` thickens it there too.
    // Its length never scales.
    const bool isOnePiece = isMitt || !sculptor.IsDetailed();
    MeshData glove =
        isOnePiece
            ? Dyed(sculptor.Blob({-0.002f, -0.69f, 0.012f}, Vec3(0.036f * bulk, 0.15f, 0.09f * bulk), Vec3(0.0f), 14),
                   Dye::Mitt)
            : Joined({Dyed(sculptor.Blob({0.0f, -0.665f, 0.004f}, {0.03f, 0.125f, 0.07f}), Dye::Mitt, 0.78f),
                      GloveFingers(sculptor)});
    if (sculptor.IsDetailed()) {
        glove = Joined(
            {glove,
             Dyed(sculptor.Cord({{-0.008f, -0.575f, 0.034f}, {-0.026f, -0.66f, 0.09f}, {-0.06f, -0.775f, 0.114f}},
                                0.03f, 0.021f),
                  Dye::Mitt),
             Dyed(sculptor.Blob({-0.024f, -0.745f, 0.078f}, {0.011f, 0.066f, 0.046f}, {0.0f, -42.0f, 0.0f}, 8),
                  Dye::Mitt, 0.66f),
             Dyed(sculptor.Cord({{-0.03f, -0.74f, -0.068f * bulk},
                                 {-0.03f, -0.63f, -0.05f},
                                 {-0.026f, -0.585f, 0.0f},
                                 {-0.026f, -0.61f, 0.05f}},
                                0.014f, 0.02f),
                  Dye::Mitt),
             Dyed(sculptor.Shell(Covering(ArmProfile(), -0.6f, -0.545f, 0.012f), {.columns = 10}), Dye::Mitt, 0.7f)});
    }
    // The parts are laid out along the arm, so they are converted first; the whole glove then
    // follows one hand joint and does not bend.
    return sculptor.Rigid(FromArmSpace(glove), "joint_HandRT");
}

MeshData BattingGloves(const Sculptor& sculptor) {
    // The cuff overlaps the hand part by 0.006 and stands out further, 0.009 against 0.003, so its
    // edge lies on top.
    MeshData glove = Joined({ArmWrap(sculptor, 0.55f, 0.668f, 0.003f, Dye::GloveOuter),
                             ArmWrap(sculptor, 0.522f, 0.556f, 0.009f, Dye::GloveInner),
                             Dyed(Fingers(sculptor, 0.0015f), Dye::GloveOuter)});
    glove.blendShapes.clear();
    return sculptor.Pair(glove);
}

MeshData ArmWrap(const Sculptor& sculptor, float from, float to, float margin, Dye dye) {
    // Heights in the arm's profile are negative going down, so the distances are negated and
    // swapped to stay in rising order: 0.55 to 0.668 becomes -0.668 to -0.55.
    return sculptor.OnArm(Dyed(sculptor.Shell(Covering(ArmProfile(), -to, -from, margin), {.columns = 12}), dye));
}

MeshData ElbowGuard(const Sculptor& sculptor, bool isDouble) {
    const auto shell = [&](float distance) {
        return sculptor.OnArm(
            Dyed(sculptor.Blob({0.022f, -distance, -0.022f}, {0.052f, 0.066f, 0.052f}), Dye::ElbowGuard));
    };
    return Joined({shell(0.25f), ArmWrap(sculptor, 0.225f, 0.25f, 0.012f, Dye::ElbowGuard),
                   isDouble ? shell(0.35f) : MeshData()});
}

MeshData ShinGuard(const Sculptor& sculptor, bool overSocks) {
    // The plate is cut from the trouser leg, so the negative margin sets it slightly inside that
    // outline when worn over socks.
    return LegPlate(sculptor, 0.09f, 0.31f, overSocks ? -0.002f : 0.011f, Dye::ShinGuard);
}

MeshData Bat() {
    constexpr float kKnob = 0.07f;
    constexpr float kTip = -0.79f;
    // Pairs of radius and height, from tip to knob; the zero radius at each end closes the solid.
    const std::vector<Vec2> profile = {{0.0f, kTip},    {0.024f, -0.786f}, {0.034f, -0.765f}, {0.035f, -0.62f},
                                       {0.031f, -0.5f}, {0.022f, -0.37f},  {0.016f, -0.24f},  {0.014f, -0.1f},
                                       {0.015f, 0.04f}, {0.025f, 0.053f},  {0.024f, 0.066f},  {0.0f, kKnob}};
    MeshData bat = WithUv(Lathe(profile, 12),
                          [](Vec3 point, Vec2 uv) { return Vec2(uv.x, engine::InverseLerp(kKnob, kTip, point.y)); });
    bat.name = "Bat";
    return bat;
}

}  // namespace bake
