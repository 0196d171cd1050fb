/*
 * Draws the title logo on a canvas, rasterises an SVG illustration, and stores both as PNG
 * resources.
 */
#include "bake/common/canvas.h"
#include "bake/common/title_logo.h"
#include "bake/generator.h"

namespace bake {
namespace {

constexpr int kIllustrationSide = 1024;

Image PaintTitleLogo() {
    Canvas canvas(1400, 640);
    // Centres the origin across, 700 of 1400, and sets it above mid-height, 270 of 640.
    canvas.Translate({700.0f, 270.0f});
    DrawTitleLogo(canvas);
    return canvas.ToImage();
}

}  // namespace

BAKE_GENERATOR(menu_art) {
    context.WriteResource("UI/Art/title.png", PaintTitleLogo().EncodePng());
    context.WriteResource(
        "UI/Art/batter.png",
        RenderSvg(context.ReadText("menu_art/batter.svg"), kIllustrationSide, kIllustrationSide).EncodePng());
}

}  // namespace bake
