#include "bake/figures/head.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kSkinSize = 512;
constexpr float kSkinBottom = 1.43f;
constexpr float kSkinHeight = 0.3f;
/// The face gets most of the texture's width, and of the mesh's columns.
constexpr float kFaceBias = 0.55f;
/// The distance over the skin from the nose to the back of the head.
constexpr float kHalfGirth = 0.28f;
constexpr Vec2 kEye{0.037f, 1.598f};
constexpr float kMouthHeight = 1.527f;

/// From -1 to 1 across the texture to the same round the head.
float RoundTheHead(float across) {
    return across * (1.0f - kFaceBias + kFaceBias * across * across);
}

float AcrossTheTexture(float round) {
    float across = round;
    for (int step = 0; step < 12; ++step) {
        across -= (RoundTheHead(across) - round) / (1.0f - kFaceBias + 3.0f * kFaceBias * across * across);
    }
    return across;
}

/// Paints by the distance over the skin from the middle of the face, either way, and the height.
Image PaintHead(int size, const std::function<Color(Vec2)>& shade) {
    return GenerateImage(size, size, [&](Vec2 uv) {
        return shade(
            {std::abs(RoundTheHead(uv.x * 2.0f - 1.0f)) * kHalfGirth, kSkinBottom + (1.0f - uv.y) * kSkinHeight});
    });
}

/// 1 on the positive side of an edge, 0 on the other.
float Edge(float distance, float softness = 0.0006f) {
    return engine::SmoothStep(0.0f, 1.0f, 0.5f + distance / (2.0f * softness));
}

float Oval(Vec2 point, Vec2 center, Vec2 radii, float softness = 0.0006f) {
    return Edge((1.0f - engine::Length((point - center) / radii)) * std::min(radii.x, radii.y), softness);
}

float Brow(Vec2 point) {
    const float out = point.x - 0.042f;
    return Oval({point.x, point.y + out * out * 7.0f - out * 0.1f}, {0.04f, 1.6225f}, {0.025f, 0.0052f});
}

float Scalp(Vec2 point) {
    const float temple = engine::Lerp(1.675f, 1.575f, engine::InverseLerp(0.082f, 0.108f, point.x));
    const float overTheEar = Oval(point, {0.148f, 1.58f}, {0.021f, 0.036f}, 0.002f);
    const float hairline = engine::Lerp(temple, 1.53f, engine::InverseLerp(0.15f, 0.2f, point.x));
    return Edge(point.y - hairline, 0.003f) * (1.0f - overTheEar);
}

Color PaintEye(Color color, Vec2 point, const Face& face) {
    const Vec2 opening(0.0165f, 0.0098f * face.eyes);
    const Color lash = Color::FromRgb(0x2A1812);
    color = engine::Lerp(color, lash, Oval(point, kEye + Vec2(0.0006f, 0.0016f), opening + Vec2(0.0016f, 0.0006f)));
    const Vec2 pupil = kEye + Vec2(-0.001f, 0.0008f);
    Color eye = engine::Lerp(Color::FromRgb(0xF6F2EC), face.iris, Oval(point, pupil, Vec2(0.0088f)));
    eye = engine::Lerp(eye, Color::FromRgb(0x100C0C), Oval(point, pupil, Vec2(0.0048f)));
    eye = engine::Lerp(eye, engine::kWhite, Oval(point, pupil + Vec2(0.0f, 0.0042f), Vec2(0.0018f)));
    return engine::Lerp(color, eye, Oval(point, kEye, opening));
}

/// The mouth turns up a little at its corners.
Vec2 AlongTheMouth(Vec2 point) {
    return {point.x, point.y - kMouthHeight - point.x * point.x * 4.5f};
}

float FacialHair(Vec2 point, game::eFacialHairType style) {
    using enum game::eFacialHairType;
    constexpr float kSoft = 0.002f;
    const bool isThick =
        style == ThickMoustache || style == Thicker || style == ThickGoateee || style == NoMoustacheThickGoatee;
    const float moustache = Oval({point.x, point.y + point.x * point.x * 7.0f}, {0.0f, 1.5415f},
                                 {0.033f, isThick ? 0.0068f : 0.004f}, 0.001f);
    const float offTheLips = 1.0f - Oval(AlongTheMouth(point), {0.0f, -0.001f}, {0.027f, 0.0095f}, 0.001f);
    const float chin =
        Oval(point, {0.0f, 1.485f}, isThick ? Vec2(0.04f, 0.034f) : Vec2(0.028f, 0.026f), kSoft) * offTheLips;
    const float cheekLine = 1.535f + 0.05f * std::pow(engine::InverseLerp(0.04f, 0.112f, point.x), 2.0f);
    const float jaw = Edge(0.128f - point.x, kSoft) * Edge(point.y - 1.455f, kSoft);
    const float beard = jaw * Edge(cheekLine - point.y, 0.003f) * offTheLips;
    const float ring = Oval(point, {0.0f, 1.508f}, {0.039f, 0.039f}, kSoft) * offTheLips;
    switch (style) {
        case ThinMoustache:
        case ThickMoustache:
            return moustache;
        case Thin:
            return std::max(beard, moustache) * 0.45f;
        case Thicker:
            return std::max(beard, moustache);
        case Chinstrap:
            return jaw * Edge(1.492f + 0.09f * std::pow(point.x / 0.115f, 2.5f) - point.y, kSoft);
        case ThinGoatee:
            return std::max(chin, moustache) * 0.8f;
        case ThickGoateee:
            return std::max({chin, moustache, ring});
        case SoulPatch:
            return Oval(point, {0.0f, 1.508f}, {0.008f, 0.008f}, 0.001f);
        case NoMoustacheThickGoatee:
        case NoMoustacheThinGoatee:
            return chin;
        default:
            return 0.0f;
    }
}

MeshData Skull(const Sculptor& sculptor, const Face& face) {
    const Profile skull = {{1.467f, 0.0f, 0.06f, 0.05f},
                           {1.473f, 0.036f * face.jaw, 0.092f, 0.0f},
                           {1.493f, 0.06f * face.jaw, 0.102f, -0.035f},
                           {1.522f, 0.076f * face.jaw, 0.104f, -0.064f},
                           {1.558f, 0.086f, 0.104f, -0.086f},
                           {1.595f, 0.089f, 0.099f, -0.099f},
                           {1.627f, 0.09f, 0.103f, -0.103f},
                           {1.662f, 0.087f, 0.096f, -0.099f},
                           {1.697f, 0.068f, 0.073f, -0.079f},
                           {1.722f, 0.0f, 0.0f, 0.0f}};
    return WithUv(sculptor.Shell(skull, {.columns = 28, .squareness = 2.25f, .rows = 14}), [](Vec3 point, Vec2 uv) {
        return Vec2(0.5f + 0.499f * AcrossTheTexture(uv.x * 2.0f - 1.0f), (point.y - kSkinBottom) / kSkinHeight);
    });
}

MeshData NoseAndEars(const Sculptor& sculptor, const Face& face) {
    const float wide = face.nose;
    const Profile nose = {{1.547f, 0.004f, 0.108f, 0.095f},        {1.552f, 0.017f * wide, 0.12f, 0.088f},
                          {1.562f, 0.017f * wide, 0.126f, 0.085f}, {1.578f, 0.011f * wide, 0.117f, 0.085f},
                          {1.6f, 0.008f, 0.105f, 0.085f},          {1.616f, 0.005f, 0.1f, 0.085f}};
    const MeshData ear = sculptor.Blob({0.091f, 1.583f, -0.006f}, {0.009f, 0.027f, 0.018f}, {-12.0f, -24.0f, -8.0f}, 8);
    return WithUv(Joined({sculptor.Shell(nose, {.columns = 10}), sculptor.Pair(ear)}), kPlainSkin);
}

/// Hair that falls from under the cap, round the back of the head.
MeshData Mane(const Sculptor& sculptor, float bottom, float flare, float waves) {
    const Profile fall = {{bottom + 0.004f, 0.055f, 0.05f, -0.06f},
                          {bottom, 0.084f + flare, 0.08f, -0.098f - flare},
                          {(bottom + 1.6f) / 2.0f, 0.096f, 0.09f, -0.11f},
                          {1.6f, 0.097f, 0.1f, -0.111f},
                          {1.645f, 0.09f, 0.1f, -0.102f}};
    // The sides curl in to the head and neck, so that from the side the hair has no flat edge; the inner sheet lies a
    // little inside the outer one, so that the fall has a thickness.
    const auto shape = [&](float thickness) {
        return [&, thickness](Vec3 point, Vec2 uv) {
            const float lock = std::cos(uv.x * engine::kPi * 10.0f) * (1.0f - uv.y);
            const float side = std::abs(uv.x * 2.0f - 1.0f);
            const float curl = 1.0f - 0.3f * side * side * side;
            const float puff =
                (1.0f + 0.04f * lock + waves * std::sin(point.y * 70.0f) * (1.0f - uv.y)) * curl - thickness;
            return Vec3(point.x * puff, point.y - 0.008f * lock, point.z * puff);
        };
    };
    const MeshData sheet = sculptor.Shell(fall, {.columns = 20, .arc = {-0.24f, 0.24f}, .rows = 7});
    // Each lock is lit along its crown and shaded in the furrows between locks, darker at the roots under the cap,
    // and the inner sheet lies in shade, so that the fall reads as locks of hair rather than one smooth slab.
    const auto shaded = [](MeshData mesh, float depth) {
        mesh.colors.resize(mesh.positions.size());
        for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
            const Vec2 uv = index < mesh.uvs.size() ? mesh.uvs[index] : Vec2(0.5f);
            const float lock = std::cos(uv.x * engine::kPi * 10.0f);
            const float light = depth * (0.8f + 0.2f * lock) * (0.8f + 0.2f * (1.0f - uv.y));
            mesh.colors[index] = Color{light, light, light, 1.0f};
        }
        return mesh;
    };
    MeshData inside = shaded(Deformed(sheet, shape(0.08f)), 0.62f);
    inside.Flip();
    return Joined({shaded(Deformed(sheet, shape(0.0f)), 1.0f), inside});
}

/// Locks that hang from under the cap. Plaited ones are knots of strands, one over the other down the lock, rather than
/// a plain tube.
MeshData Locks(const Sculptor& sculptor, int count, float radius, float bottom, bool plaited) {
    constexpr int kKnots = 6;
    MeshData locks = Mane(sculptor, 1.55f, 0.0f, 0.0f);
    for (int lock = 0; lock < count && sculptor.IsDetailed(); ++lock) {
        const float angle = engine::Lerp(-1.25f, 1.25f, static_cast<float>(lock) / (count - 1));
        const Vec3 out(std::sin(angle) * 0.9f, 0.0f, -std::cos(angle));
        const Vec3 top = out * 0.116f + engine::kUp * 1.56f;
        const Vec3 end = out * 0.122f + engine::kUp * (bottom + 0.02f * (lock % 2));
        locks.Append(sculptor.Cord({out * 0.098f + engine::kUp * 1.615f, top, end}, radius, radius * 0.75f, 6));
        for (int knot = 0; plaited && knot < kKnots; ++knot) {
            const float along = (static_cast<float>(knot) + 0.5f) / kKnots;
            const float thick = radius * engine::Lerp(1.55f, 1.2f, along);
            const float lean = knot % 2 == 0 ? 28.0f : -28.0f;
            locks.Append(sculptor.Blob(engine::Lerp(top, end, along), {thick, (top.y - end.y) / kKnots * 0.62f, thick},
                                       {0.0f, engine::kRadToDeg * -angle, lean}, 6));
        }
    }
    return locks;
}

/// Keeps a mesh's shading and gives it a colour of its own.
MeshData Tinted(MeshData mesh, Color color) {
    for (Color& shade : mesh.colors) {
        shade = shade * color;
    }
    return mesh;
}

MeshData HairShape(const Sculptor& sculptor, game::ePlayerMeshType style) {
    using enum game::ePlayerMeshType;
    switch (style) {
        case Hair_LongStraight:
            return Mane(sculptor, 1.475f, 0.008f, 0.0f);
        case Hair_LongWavy:
            return Mane(sculptor, 1.48f, 0.02f, 0.06f);
        case Hair_LongBraids:
            return Locks(sculptor, 9, 0.009f, 1.46f, true);
        case Hair_LongDreads:
            return Locks(sculptor, 9, 0.014f, 1.475f, false);
        case Hair_PonytailBraids:
            return Joined(
                {Mane(sculptor, 1.56f, 0.0f, 0.0f),
                 sculptor.Cord(
                     {{0.0f, 1.595f, -0.095f}, {0.0f, 1.575f, -0.138f}, {0.0f, 1.52f, -0.15f}, {0.0f, 1.465f, -0.145f}},
                     0.024f, 0.012f)});
        case Hair_Special:
            return Tinted(Mane(sculptor, 1.49f, 0.028f, 0.08f), Color::FromRgb(0xE9D9A6));
        default:
            return Mane(sculptor, 1.535f, 0.008f, 0.0f);
    }
}

}  // namespace

MeshData Head(const Sculptor& sculptor, const Face& face) {
    const Profile throat = {{1.41f, 0.06f, 0.046f, -0.068f},
                            {1.455f, 0.054f, 0.043f, -0.062f},
                            {1.5f, 0.054f, 0.048f, -0.06f},
                            {1.56f, 0.058f, 0.05f, -0.07f}};
    const MeshData neck = sculptor.Skinned(WithUv(sculptor.Shell(throat, {.columns = 12}), kPlainSkin),
                                           [](Vec3 point) { return point.y; },
                                           {{1.43f, "joint_TorsoB"}, {1.48f, "joint_Neck2"}, {1.54f, "joint_Head"}});
    // Even the farthest figure keeps its neck: the skull is open under the jaw, and without it the collar stands apart
    // from the chin with the field showing between them.
    return Joined({sculptor.OnHead(Joined(
                       {Skull(sculptor, face), sculptor.IsDetailed() ? NoseAndEars(sculptor, face) : MeshData()})),
                   neck});
}

MeshData Hair(const Sculptor& sculptor, game::ePlayerMeshType style) {
    return sculptor.OnHead(HairShape(sculptor, style));
}

Image PaintSkin(const Face& face) {
    const Color shade = face.skin * Color{0.74f, 0.6f, 0.56f, 1.0f};
    const Color blush = face.skin * Color{1.0f, 0.78f, 0.74f, 1.0f};
    return PaintHead(kSkinSize, [&](Vec2 point) {
        Color color = engine::Lerp(face.skin, blush, 0.35f * Oval(point, {0.052f, 1.563f}, {0.024f, 0.018f}, 0.016f));
        color = engine::Lerp(color, shade, 0.4f * Oval(point, kEye + Vec2(-0.002f, 0.006f), {0.024f, 0.014f}, 0.007f));
        color = engine::Lerp(color, shade, 0.55f * Oval(point, {0.0f, 1.549f}, {0.019f * face.nose, 0.006f}, 0.003f));
        color = engine::Lerp(color, shade, 0.3f * Oval(point, {0.0f, 1.512f}, {0.014f, 0.004f}, 0.003f));
        color = engine::Lerp(color, engine::Lerp(blush, shade, 0.4f),
                             Oval(AlongTheMouth(point), {0.0f, -0.001f}, {0.023f, 0.0062f * face.lips}, 0.0012f));
        color = engine::Lerp(color, shade * Color{0.5f, 0.4f, 0.4f, 1.0f},
                             Oval(AlongTheMouth(point), Vec2(0.0f), {0.027f, 0.0015f}));
        if (face.eyeBlack) {
            color = engine::Lerp(color, Color::FromRgb(0x18161A), Oval(point, {0.042f, 1.577f}, {0.019f, 0.005f}));
        }
        return PaintEye(color, point, face);
    });
}

Image PaintSkinMasks() {
    return PaintHead(kSkinSize, [](Vec2 point) {
        return Color{std::max(Brow(point), 0.92f * Scalp(point)), 0.3f + 0.3f * Oval(point, kEye, {0.016f, 0.008f}),
                     0.0f, 1.0f};
    });
}

Image PaintFacialHair(game::eFacialHairType style) {
    // Red is the lightness of the strands, which run down the face and curl a little; the cover thins with them.
    return PaintHead(kSkinSize / 2, [&](Vec2 point) {
        const float strands = 0.5f + 0.5f * std::sin(point.x * 1400.0f + 38.0f * std::sin(point.y * 240.0f) +
                                                     7.0f * std::sin(point.x * 330.0f));
        const float fine = 0.5f + 0.5f * std::sin(point.y * 1900.0f + point.x * 2600.0f);
        const float light = 0.55f + 0.3f * strands + 0.15f * fine;
        return Color{light, light, light, 0.92f * FacialHair(point, style) * (0.8f + 0.2f * strands)};
    });
}

}  // namespace bake
