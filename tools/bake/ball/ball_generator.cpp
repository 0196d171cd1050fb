/*
 * Makes the ball's resources: one file with a sphere and a flat square, and three painted images
 * for the leather, the shadow and the indicator. Everything is computed from constants, so no
 * input is read.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "bake/common/canvas.h"
#include "bake/common/mesh_builder.h"
#include "bake/generator.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

constexpr int kMarkSize = 128;
// The middle of a mark; its x also serves as the largest radius that fits the canvas.
constexpr Vec2 kMarkCentre{kMarkSize / 2.0f};

/// The seam swings twice to either side of the equator.
Canvas PaintLeather() {
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    constexpr int kStitches = 96;
    // Two full sine waves across the width, between 20% and 80% of the height. Stitch 12 lies an
    // eighth along, at y 102.4; stitch 96 has the same height as stitch 0, so the seam closes
    // where the image wraps.
    const auto seamAt = [](int stitch) {
        const float along = static_cast<float>(stitch) / kStitches;
        return Vec2(along * kWidth, kHeight * (0.5f + 0.3f * std::sin(4.0f * std::numbers::pi_v<float> * along)));
    };
    Canvas leather(kWidth, kHeight, {0.98f, 0.97f, 0.93f, 1.0f});
    for (int stitch = 0; stitch < kStitches; ++stitch) {
        const Vec2 along = engine::Normalized(seamAt(stitch + 1) - seamAt(stitch));
        // Square to the seam and 3.5 pixels to either side, so a stitch is 7 long.
        const Vec2 across = Vec2(-along.y, along.x) * 3.5f;
        leather.Line(seamAt(stitch) - across, seamAt(stitch) + across).Stroke(Color(0.78f, 0.13f, 0.15f, 1.0f), 1.8f);
    }
    return leather;
}

Canvas PaintShadow() {
    Canvas shadow(kMarkSize, kMarkSize);
    shadow.Circle(kMarkCentre, kMarkCentre.x)
        .Fill(Paint::Radial(kMarkCentre, kMarkCentre.x, {{0.4f, {0, 0, 0, 0.6f}}, {1.0f, {0, 0, 0, 0}}}));
    return shadow;
}

Canvas PaintIndicator() {
    Canvas indicator(kMarkSize, kMarkSize, {1.0f, 0.9f, 0.3f, 0.0f});
    // Radius 56 leaves 8 pixels to the edge, enough for the outline of 7.
    indicator.Circle(kMarkCentre, kMarkCentre.x - 8.0f)
        .FillOutlined(Color(1.0f, 0.9f, 0.3f, 0.15f), Color(1.0f, 0.9f, 0.3f, 0.9f), 7.0f);
    return indicator;
}

}  // namespace

BAKE_GENERATOR(ball) {
    std::vector<MeshData> meshes{Ellipsoid(Vec3(0.5f), 20, 12),
                                 Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0})};
    meshes[0].name = "Ball";
    meshes[1].name = "Disc";
    context.WriteResource("ball/ball.glb", engine::EncodeGlb(meshes));
    context.WriteResource("ball/leather.png", PaintLeather().EncodePng());
    context.WriteResource("ball/shadow.png", PaintShadow().EncodePng());
    context.WriteResource("ball/indicator.png", PaintIndicator().EncodePng());
}

}  // namespace bake
