/*
 * Tests SVG rendering, blurring, text layout and noise by sampling pixels and values.
 */
#include "bake/common/canvas.h"

#include <gtest/gtest.h>

#include "bake/common/noise.h"

namespace bake {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

TEST(Canvas, SvgKeepsItsProportionsAndItsStraightAlpha) {
    // The 2 by 2 view box fits 40 by 20 at scale 10, centred on x 10 to 30, with the rectangle on
    // y 0 to 10. So (4, 4) lies in the margin and (20, 15) below the rectangle.
    const Image image = RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
        <rect width="2" height="1" fill="#f00" opacity="0.5"/></svg>)",
                                  40, 20);
    EXPECT_EQ(image.Pixel(20, 4).WithAlpha(1), kRed);
    EXPECT_NEAR(image.Pixel(20, 4).a, 0.5f, 0.01f);
    EXPECT_EQ(image.Pixel(20, 15).a, 0);
    EXPECT_EQ(image.Pixel(4, 4).a, 0);
    // Row 11 is just outside the rectangle, so its colour comes from the blur alone: it must stay
    // full red while only the alpha fades.
    EXPECT_EQ(Blurred(image, 2).Pixel(20, 11).WithAlpha(1), kRed) << "A blur must not darken the edge.";
    EXPECT_THROW(RenderSvg("<svg", 8, 8), std::runtime_error);
}

TEST(Canvas, TextIsCentredAndSqueezedToFit) {
    Canvas canvas(200, 100);
    canvas.Text("HHHHHHHH", {100, 50}, {.size = 60, .maxWidth = 100}).Fill(kRed);
    const Image image = canvas.ToImage();

    // Starts beyond every index, so that a canvas without text fails the checks below.
    glm::ivec2 low(image.width);
    glm::ivec2 high(0);
    for (int index = 0; index < image.width * image.height; ++index) {
        if (const glm::ivec2 at(index % image.width, index / image.width); image.Pixel(at.x, at.y).a > 0.5f) {
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    EXPECT_NEAR(low.x, 50, 2);
    EXPECT_NEAR(high.x, 149, 2);
    // Rows centred on 50 mirror each other around 49.5, so the first and the last add up to 99.
    EXPECT_NEAR(low.y + high.y, 99, 2);
}

TEST(Noise, TilesWithItsPeriod) {
    const Noise noise(3);
    const engine::Vec2 point(0.3f, 1.7f);
    // A shift by the period of 8 on both axes must give the same value.
    EXPECT_NEAR(noise.Fractal(point, 4, 8), noise.Fractal(point + engine::Vec2(8, -8), 4, 8), 1e-4f);
    EXPECT_NEAR(noise.Cells(point, 8), noise.Cells(point + engine::Vec2(-8, 8), 8), 1e-4f);
    EXPECT_NE(noise.Fractal(point, 4, 8), Noise(4).Fractal(point, 4, 8));
}

}  // namespace
}  // namespace bake
