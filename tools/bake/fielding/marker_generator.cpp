/*
 * Bakes a model file with two unit quads, one lying and one standing, and four square pictures for
 * marking fielders. Each painting function starts from a clear canvas of the same size and draws
 * about the same middle, so that the pictures line up when one is laid over another.
 */
#include <vector>

#include "bake/common/canvas.h"
#include "bake/common/mesh_builder.h"
#include "bake/generator.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

constexpr int kSize = 256;
constexpr Vec2 kCentre{kSize / 2.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// White even where it is clear, so that smoothing between an edge and its surroundings brings in
// no dark fringe.
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kRed{0.85f, 0.14f, 0.12f, 1.0f};

/// White, so that the game can tint it.
Canvas PaintHalo() {
    Canvas halo(kSize, kSize, kClear);
    halo.Circle(kCentre, 112.0f).FillOutlined(Color(1.0f, 1.0f, 1.0f, 0.18f), kWhite, 18.0f);
    return halo;
}

/// An arrowhead outside the halo. It points down the picture, which is towards the camera.
Canvas PaintWedge() {
    Canvas wedge(kSize, kSize, kClear);
    // The tip at y 252 is 124 below the centre, past the halo's radius of 112 and 4 short of the
    // picture's edge.
    wedge.Polygon({{88.0f, 200.0f}, {128.0f, 210.0f}, {168.0f, 200.0f}, {128.0f, 252.0f}}).Fill(kWhite);
    return wedge;
}

Canvas PaintError() {
    Canvas icon(kSize, kSize, kClear);
    icon.Circle(kCentre, 112.0f).FillOutlined(kRed, kWhite, 14.0f);
    // An exclamation mark: the bar runs from y 52 to 156 and the dot from 170 to 210, both centred
    // on x 128.
    icon.RoundedRect({110.0f, 52.0f}, {36.0f, 104.0f}, 16.0f).Fill(kWhite);
    icon.Circle({128.0f, 190.0f}, 20.0f).Fill(kWhite);
    return icon;
}

/// A sticking plaster.
Canvas PaintInjury() {
    Canvas icon(kSize, kSize, kClear);
    icon.Circle(kCentre, 112.0f).FillOutlined(kRed, kWhite, 14.0f);
    // Moving the origin before turning makes the plaster turn about the picture's centre, and lets
    // the shapes below be given symmetrically about zero.
    icon.Translate(kCentre);
    icon.Rotate(-45.0f);
    icon.RoundedRect({-88.0f, -32.0f}, {176.0f, 64.0f}, 28.0f).Fill(kWhite);
    icon.Rect({-28.0f, -22.0f}, {56.0f, 44.0f}).Fill(Color(0.95f, 0.72f, 0.55f, 1.0f));
    return icon;
}

}  // namespace

BAKE_GENERATOR(fielder_markers) {
    // The top of a picture points towards positive z on the first quad and upwards on the second.
    std::vector<MeshData> meshes{Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}),
                                 Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0})};
    meshes[0].name = "Ground";
    meshes[1].name = "Upright";
    context.WriteResource("fielding/markers.glb", engine::EncodeGlb(meshes));
    context.WriteResource("fielding/halo.png", PaintHalo().EncodePng());
    context.WriteResource("fielding/halo_wedge.png", PaintWedge().EncodePng());
    context.WriteResource("fielding/error.png", PaintError().EncodePng());
    context.WriteResource("fielding/injury.png", PaintInjury().EncodePng());
}

}  // namespace bake
