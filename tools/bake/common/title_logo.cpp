/*
 * Paints the logo from back to front, each layer over the last: the ribbon and its text, a dark
 * copy of the name, the name itself, and then a dark disc under the stitched ball. One rotation
 * tilts all of it, and is undone at the end so that the caller's canvas keeps its own transform.
 */
#include "bake/common/title_logo.h"

namespace bake {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kTitleInk = Color::FromRgb(0x060F1F);
constexpr Color kTitleWhite = Color::FromRgb(0xF8FAFC);
constexpr Color kTitleGold = Color::FromRgb(0xFFC629);
constexpr Color kTitleRed = Color::FromRgb(0xD7332F);

void PaintStitchedBall(Canvas& canvas, Vec2 centre, float radius) {
    constexpr int kStitchesEachSide = 3;
    constexpr float kStitchDegrees = 12.0f;
    const Vec2 light = centre - Vec2(radius * 0.35f);
    canvas.Circle(centre, radius)
        .FillOutlined(Paint::Radial(light, radius * 1.5f, {{0.45f, kTitleWhite}, {1.0f, Color::FromRgb(0xA9BAD6)}}),
                      kTitleInk, 16.0f);
    canvas.Save();
    canvas.Circle(centre, radius).Clip();
    for (const float side : {-1.0f, 1.0f}) {
        // A circle as large as the ball but 1.42 radii to the side, so the seam bows in to 0.42
        // radii from the ball's centre. The clip drops the part outside the ball.
        const Vec2 seamCentre = centre + Vec2(side * radius * 1.42f, 0.0f);
        canvas.Circle(seamCentre, radius).Stroke(kTitleRed, 6.0f);
        for (int stitch = -kStitchesEachSide; stitch <= kStitchesEachSide; ++stitch) {
            const float angle = glm::radians(static_cast<float>(stitch) * kStitchDegrees);
            // Points from the seam's centre back towards the ball, so each stitch crosses the seam
            // by 12 units either way.
            const Vec2 outwards(-side * std::cos(angle), std::sin(angle));
            canvas.Line(seamCentre + outwards * (radius - 12.0f), seamCentre + outwards * (radius + 12.0f));
        }
        canvas.Stroke(kTitleRed, 7.0f);
    }
    canvas.Restore();
}

}  // namespace

void DrawTitleLogo(Canvas& canvas) {
    canvas.Save();
    canvas.Rotate(-5.0f);

    canvas.Polygon({{-560.0f, 130.0f}, {640.0f, 130.0f}, {590.0f, 280.0f}, {-610.0f, 280.0f}})
        .FillOutlined(
            Paint::Linear({0.0f, 130.0f}, {0.0f, 280.0f}, {{0.0f, kTitleGold}, {1.0f, Color::FromRgb(0xF59B12)}}),
            kTitleInk, 14.0f);
    canvas.Text("BASEBALL", {15.0f, 212.0f}, {.font = kBoldItalicFont, .size = 140.0f, .spacing = 52.0f})
        .Fill(kTitleInk);

    const TextStyle heavy{
        .font = kBlackFont, .size = 330.0f, .anchor = TextAnchor::Right, .spacing = -8.0f, .maxWidth = 940.0f};
    // The name is anchored at its right end, just where the ball's left edge lies: 455 - 134 =
    // 321.
    const Vec2 nameEnd(320.0f, -30.0f);
    // The dark disc below is shifted from the ball by the same (10, 18), so that name and ball
    // seem to cast one shadow.
    canvas.Text("ZARV", nameEnd + Vec2(10.0f, 18.0f), heavy).FillOutlined(kTitleInk, kTitleInk, 18.0f);
    canvas.Text("ZARV", nameEnd, heavy)
        .FillOutlined(
            Paint::Linear({0.0f, -150.0f}, {0.0f, 90.0f}, {{0.4f, kTitleWhite}, {1.0f, Color::FromRgb(0x9DC1FA)}}),
            kTitleInk, 16.0f);
    canvas.Circle({465.0f, -14.0f}, 152.0f).Fill(kTitleInk);
    PaintStitchedBall(canvas, {455.0f, -32.0f}, 134.0f);
    canvas.Restore();
}

}  // namespace bake
