/*
 * Draws the title pictures for the video clips, builds the flat screen mesh, and writes them as
 * resources. The title painters work on a 1536 by 768 canvas whose origin is moved first, so
 * shapes are placed around zero. Later shapes cover earlier ones, which fixes the order of ball,
 * dark headline, gold headline and banner. Before a title is encoded, colour is bled into its
 * clear pixels.
 */
#include "bake/common/canvas.h"
#include "bake/common/mesh_builder.h"
#include "bake/common/title_logo.h"
#include "bake/generator.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

constexpr Color kTitleNavy = Color::FromRgb(0x0B1B33);
constexpr Color kTitleGold = Color::FromRgb(0xFFC629);

void DrawBall(Canvas& canvas, Vec2 centre, float radius) {
    // The gradient's centre sits up and to the left of the ball's, which puts the highlight there.
    const Paint leather = Paint::Radial(centre - radius * 0.3f, radius * 1.5f,
                                        {{0.3f, engine::kWhite}, {1.0f, Color::FromRgb(0xB9C2D2)}});
    canvas.Circle(centre, radius).FillOutlined(leather, kTitleNavy, 14);
    // The seam circles reach far outside the ball, so they are drawn under a clip. Restore then
    // lifts the clip for the text.
    canvas.Save();
    canvas.Circle(centre, radius).Clip();
    for (const float side : {-1.0f, 1.0f}) {
        // With a radius of 320 the seam centre lies 432 away and its circle is 304 wide in radius,
        // so each seam passes 128 from the ball's middle.
        const Vec2 seamCentre = centre + Vec2(side * radius * 1.35f, 0);
        const Color thread = Color::FromRgb(0xD8321E);
        canvas.Circle(seamCentre, radius * 0.95f).Stroke(thread, 5);
        for (float degrees = 0; degrees < 360; degrees += 10) {
            const Vec2 out(std::cos(degrees * engine::kDegToRad), std::sin(degrees * engine::kDegToRad));
            // Stitches run from 0.89 to 1.01 radii around a seam at 0.95, so they cross the thread
            // evenly on both sides.
            canvas.Line(seamCentre + out * radius * 0.89f, seamCentre + out * radius * 1.01f).Stroke(thread, 6);
        }
    }
    canvas.Restore();
}

std::vector<uint8_t> DrawTitle(const char* headline, const char* banner) {
    Canvas canvas(1536, 768);
    canvas.Translate({768, 384});
    canvas.Rotate(-5);
    DrawBall(canvas, {0, -20}, 320);
    const TextStyle large{.size = 400, .spacing = 8, .maxWidth = 1380};
    // A navy copy, 10 right of and 16 below the gold one, shows behind it as a drop shadow.
    canvas.Text(headline, {10, -4}, large).FillOutlined(kTitleNavy, kTitleNavy, 24);
    const Paint gold = Paint::Linear(
        {0, -160}, {0, 120}, {{0, Color::FromRgb(0xFFF3C4)}, {0.5f, kTitleGold}, {1, Color::FromRgb(0xF08A1C)}});
    canvas.Text(headline, {0, -20}, large).FillOutlined(gold, kTitleNavy, 20);
    canvas.Polygon({{-400, 170}, {430, 170}, {400, 290}, {-430, 290}}).FillOutlined(kTitleNavy, engine::kWhite, 8);
    canvas.Text(banner, {0, 230}, {.size = 112, .spacing = 22, .maxWidth = 740}).Fill(engine::kWhite);
    Image image = canvas.ToImage();
    BleedEdges(image);
    return image.EncodePng();
}

/// The opening clip shows the title screen's own logo.
std::vector<uint8_t> DrawIntroTitle() {
    constexpr float kLogoMiddleBelowOrigin = 60.0f;
    Canvas canvas(1536, 768);
    // The logo's middle lies 60 below its origin, so the origin goes to 324 to bring that middle
    // to 384, half the canvas height.
    canvas.Translate({768, 384 - kLogoMiddleBelowOrigin});
    DrawTitleLogo(canvas);
    Image image = canvas.ToImage();
    BleedEdges(image);
    return image.EncodePng();
}

}  // namespace

BAKE_GENERATOR(clip_titles) {
    context.WriteResource("video/homerun_title.png", DrawTitle("HOME RUN", "OUT OF HERE"));
    context.WriteResource("video/grandslam_title.png", DrawTitle("GRAND SLAM", "ALL FOUR HOME"));
    context.WriteResource("video/intro_title.png", DrawIntroTitle());

    // Wider than any window.
    MeshData screen = Quad({-4, -1, 0}, {-4, 1, 0}, {4, 1, 0}, {4, -1, 0});
    screen.name = "Screen";
    context.WriteResource("video/screen.glb", engine::EncodeGlb({&screen, 1}));
}

}  // namespace bake
