/*
 * Paints the menu pictures for each team in clubs.json and writes them to the team's bundle with a
 * JSON that ties them together. BakeMenuSkin parses the team's three colours and passes them to
 * the stadium and stripe painters, while the watermark is rendered from the team's emblem. The
 * stadium is painted back to front: sky, light towers, stands, field, then a dark veil. Towers,
 * stands and field take their heights from BowlLine, so they bend together. Teams are baked in
 * parallel, each with its own canvases and random generator.
 */
#include <cmath>
#include <random>

#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "engine/core/text/unicode.h"

namespace bake {
namespace {

using engine::Color;
using engine::Json;
using engine::Lerp;
using engine::Vec2;

constexpr Vec2 kSkinSize{1280.0f, 720.0f};
constexpr Vec2 kStripeSize{560.0f, 720.0f};
constexpr int kWatermarkSide = 512;
constexpr Color kSkinNight = Color::FromRgb(0x0B1B33);
constexpr Color kSkinInk = Color::FromRgb(0x060F1F);
constexpr Color kFloodlight = Color::FromRgb(0xDCEBFF);
// The height at the picture's middle where the stands end and the field begins; y grows downwards.
constexpr float kFieldEdge = 520.0f;

struct SkinColors {
    Color primary;
    Color secondary;
    Color accent;
};

/// The height on the picture of a line that runs round the bowl: it climbs towards the sides.
float BowlLine(float x, float middleHeight) {
    // Runs from -1 at the left edge through 0 in the middle to 1 at the right. At the edges a line
    // of 330 has climbed by (550 - 330) * 0.75 = 165, but one of 520 by just 22.5, so the stands
    // grow taller towards the sides.
    const float side = x / kSkinSize.x * 2.0f - 1.0f;
    return middleHeight - side * side * (kFieldEdge + 30.0f - middleHeight) * 0.75f;
}

// Leaves the band as the canvas's path, for the caller to fill or to clip with.
Canvas& TraceBowlBand(Canvas& canvas, float top, float bottom) {
    constexpr float kStep = 20.0f;
    std::vector<Vec2> corners;
    // The width is a multiple of the step, so both runs reach the picture's edges exactly. The
    // lower line is walked backwards to keep the outline from crossing itself.
    for (float x = 0.0f; x <= kSkinSize.x; x += kStep) {
        corners.emplace_back(x, BowlLine(x, top));
    }
    for (float x = kSkinSize.x; x >= 0.0f; x -= kStep) {
        corners.emplace_back(x, BowlLine(x, bottom));
    }
    return canvas.Polygon(corners);
}

void PaintLightTower(Canvas& canvas, float x) {
    constexpr int kLampColumns = 7;
    constexpr int kLampRows = 3;
    const Vec2 head(x, BowlLine(x, 330.0f) - 130.0f);
    canvas.Circle(head, 260.0f)
        .Fill(Paint::Radial(head, 260.0f,
                            {{0.0f, kFloodlight.WithAlpha(0.32f)},
                             {0.3f, kFloodlight.WithAlpha(0.1f)},
                             {1.0f, kFloodlight.WithAlpha(0.0f)}}));
    // The pole ends 70 pixels below the line of 330, where the stands, painted later, cover its
    // foot.
    canvas.Rect(head + Vec2(-3.0f, 0.0f), {6.0f, 200.0f}).Fill(kSkinInk);
    for (int row = 0; row < kLampRows; ++row) {
        for (int column = 0; column < kLampColumns; ++column) {
            // The integer halves centre the grid on the head: columns run from -3 to 3 and rows
            // from -1 to 1, 11 pixels apart. The lamps gather in one path that is filled after the
            // loops.
            canvas.Circle(head + Vec2(column - kLampColumns / 2, row - kLampRows / 2) * 11.0f, 4.0f);
        }
    }
    canvas.Fill(kFloodlight.WithAlpha(0.85f));
}

void PaintStands(Canvas& canvas, const SkinColors& colors, std::mt19937& random) {
    constexpr int kFansPerDeck = 2600;
    constexpr Vec2 kDecks[] = {{330.0f, 392.0f}, {402.0f, 450.0f}, {460.0f, 506.0f}};
    // Gives 0 to 0.9999. The standard fixes the numbers of mt19937 but not those of its
    // distributions, so the plain remainder gives the same crowd for a seed with any library.
    // Adding or reordering draws changes the picture.
    const auto chance = [&random] { return static_cast<float>(random() % 10'000) / 10'000.0f; };
    const Color shirts[] = {colors.primary, colors.secondary, colors.accent, kFloodlight};

    TraceBowlBand(canvas, 320.0f, kFieldEdge).Fill(kSkinInk);
    for (const Vec2& deck : kDecks) {
        TraceBowlBand(canvas, deck.x, deck.y).Fill(Lerp(kSkinNight, colors.primary, 0.22f));
        for (int fan = 0; fan < kFansPerDeck; ++fan) {
            const float x = chance() * kSkinSize.x;
            // Staying 3 pixels inside the deck's lines leaves room for the dots' radius of 1.6.
            const float y = BowlLine(x, Lerp(deck.x + 3.0f, deck.y - 3.0f, chance()));
            const Color shirt = shirts[random() % std::size(shirts)];
            canvas.Circle({x, y}, 1.6f).Fill(shirt.WithAlpha(0.08f + 0.25f * chance()));
        }
        TraceBowlBand(canvas, deck.y + 3.0f, deck.y + 6.0f).Fill(colors.secondary.WithAlpha(0.5f));
    }
}

void PaintField(Canvas& canvas) {
    constexpr Color kGrass = Color::FromRgb(0x17503F);
    constexpr Color kClay = Color::FromRgb(0x6B4A3A);
    constexpr float kMiddle = kSkinSize.x / 2.0f;
    canvas.Save();
    // The clip keeps grass and lines out of the stands until Restore lifts it. The lower line of
    // 900 lies below the picture, so the field reaches its bottom edge.
    TraceBowlBand(canvas, kFieldEdge, 900.0f).Clip();
    canvas.Rect({0.0f, 0.0f}, kSkinSize).Fill(kGrass);
    // Stepping by two leaves a gap beside each wedge. The wedges fan out from one point above the
    // field: stripe 0 spans 640 to 810 at the bottom.
    for (int stripe = -12; stripe < 12; stripe += 2) {
        const auto at = static_cast<float>(stripe);
        canvas.Polygon({{kMiddle, 400.0f}, {kMiddle + at * 170.0f, 720.0f}, {kMiddle + (at + 1.0f) * 170.0f, 720.0f}});
    }
    canvas.Fill(kFloodlight.WithAlpha(0.05f));
    // The order matters from here: the grass diamond covers the middle of the clay, and the small
    // clay ellipse lies on that grass.
    canvas.Ellipse({kMiddle, 660.0f}, {400.0f, 78.0f}).Fill(kClay);
    canvas.Polygon({{kMiddle, 606.0f}, {kMiddle + 300.0f, 655.0f}, {kMiddle, 760.0f}, {kMiddle - 300.0f, 655.0f}})
        .Fill(kGrass);
    canvas.Ellipse({kMiddle, 660.0f}, {38.0f, 9.0f}).Fill(kClay);
    canvas.Line({kMiddle, 780.0f}, {0.0f, 552.0f}).Line({kMiddle, 780.0f}, {kSkinSize.x, 552.0f});
    canvas.Stroke(kFloodlight.WithAlpha(0.5f), 2.5f);
    canvas.Restore();
}

/// A ballpark at night, out of focus and dark enough for text to stand on.
Image PaintSkinStadium(const SkinColors& colors, std::uint32_t seed) {
    std::mt19937 random(seed);
    Canvas canvas(static_cast<int>(kSkinSize.x), static_cast<int>(kSkinSize.y));
    const auto whole = [&canvas]() -> Canvas& { return canvas.Rect({0.0f, 0.0f}, kSkinSize); };
    whole().Fill(Paint::Linear({0.0f, 0.0f}, {0.0f, 380.0f},
                               {{0.0f, kSkinNight}, {1.0f, Lerp(Color::FromRgb(0x1B3F78), colors.primary, 0.6f)}}));
    for (const float x : {150.0f, 450.0f, 830.0f, 1130.0f}) {
        PaintLightTower(canvas, x);
    }
    PaintStands(canvas, colors, random);
    PaintField(canvas);
    // The veil covers the finished scene, densest at the bottom, and the blur follows so that it
    // softens everything at once.
    whole().Fill(Paint::Linear({0.0f, 0.0f}, {0.0f, kSkinSize.y},
                               {{0.0f, kSkinNight.WithAlpha(0.25f)},
                                {0.6f, kSkinNight.WithAlpha(0.3f)},
                                {1.0f, kSkinNight.WithAlpha(0.65f)}}));
    return Blurred(canvas.ToImage(), 1.5f);
}

Image PaintSkinStripe(const SkinColors& colors) {
    constexpr float kLean = 200.0f;
    Canvas canvas(static_cast<int>(kStripeSize.x), static_cast<int>(kStripeSize.y));
    const auto band = [&canvas](float from, float to, const Color& color, float alpha) {
        // The top edge is shifted 200 pixels to the right: the primary band spans 150 to 560 at
        // the bottom and 350 to 760 at the top, where the canvas cuts it at 560. Its opacity rises
        // from 0.36 at the top to 0.8.
        canvas.Polygon({{from + kLean, 0.0f}, {to + kLean, 0.0f}, {to, kStripeSize.y}, {from, kStripeSize.y}});
        canvas.Fill(Paint::Linear({0.0f, 0.0f}, {0.0f, kStripeSize.y},
                                  {{0.0f, color.WithAlpha(alpha * 0.45f)}, {1.0f, color.WithAlpha(alpha)}}));
    };
    band(150.0f, kStripeSize.x, colors.primary, 0.8f);
    band(112.0f, 140.0f, colors.secondary, 0.75f);
    band(96.0f, 102.0f, colors.accent, 0.6f);
    Image image = canvas.ToImage();
    BleedEdges(image);
    return image;
}

void BakeMenuSkin(Context& context, const Json& team) {
    const std::string code = team["code"].AsString();
    const auto color = [&team](const char* name) { return Color::Parse(team[name].AsString()).value(); };
    const SkinColors colors{color("primary"), color("secondary"), color("accent")};
    Image watermark = RenderSvg(context.ReadText("emblems/" + code + ".svg"), kWatermarkSide, kWatermarkSide);
    BleedEdges(watermark);

    // Codes must still differ in lower case, or two teams would write to the same bundle.
    const std::string bundle = "menuskin/menuskin_" + engine::ToLower(code);
    context.WriteToBundle(bundle, "stadium.png", PaintSkinStadium(colors, context.Seed(code)).EncodePng());
    context.WriteToBundle(bundle, "stripe.png", PaintSkinStripe(colors).EncodePng());
    context.WriteToBundle(bundle, "watermark.png", watermark.EncodePng());
    const Json skin = Json::Object(
        {{"type", "MenuSkinData"}, {"Stadium", "stadium.png"}, {"Stripe", "stripe.png"}, {"Stripe2", "watermark.png"}});
    context.WriteToBundle(bundle, "MenuSkin_" + code + ".json", skin.Dump(true));
}

}  // namespace

BAKE_GENERATOR(ui_menu_skins) {
    const Json teams = context.ReadJson("clubs/clubs.json")["teams"];
    ParallelFor(teams.Size(), [&](std::size_t index) { BakeMenuSkin(context, teams.At(index)); });
}

}  // namespace bake
