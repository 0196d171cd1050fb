/*
 * Draws the pictures that the stadiums share and writes them as PNG resources. The drawing
 * functions return an Image and keep no state; where a pattern varies, the variation comes from a
 * Noise built on the seed passed in, so a picture can be baked again unchanged. Walls, seats and
 * facades hold grey levels without a park's colour, so one set serves parks of different colours.
 * The names given to write matter beyond this code: FillIn in parks.cpp builds some of them from
 * the styles in a park's plan.
 */
#include <algorithm>

#include "bake/common/canvas.h"
#include "bake/common/noise.h"
#include "bake/generator.h"
#include "bake/parks/park_builder.h"
#include "engine/core/data/value_type.h"

namespace bake {
namespace {

using engine::kBlack;
using engine::kWhite;

Color Grey(float level) {
    return {level, level, level, 1.0f};
}

/// Four layers of noise about one half: blades, clay grain, broad patches and scuffs.
Image DrawGroundDetail(uint32_t seed) {
    const Noise noise(seed);
    return GenerateImage(512, 512, [&](Vec2 uv) {
        // In these noise calls the factor on uv and the whole-number period are the same, so the
        // pattern meets itself at the image's edges. Change one and the other has to follow, or
        // the ground shows seams.
        const float blades = 0.6f * noise.Fractal(uv * 128.0f, 2, 128, 0.8f) + 0.4f * noise.Fractal(uv * 24.0f, 2, 24);
        // The edges run backwards, so the result falls as the cell value rises: 0 gives 1, and
        // from 0.06 on (0.06 * 5 = 0.3) it is 0. That leaves small round dots with nothing between
        // them.
        const float pebbles = engine::SmoothStep(0.3f, 0.0f, noise.Cells(uv * 56.0f, 56) * 5.0f);
        const float grain = 0.7f * noise.Fractal(uv * 64.0f + 64.0f, 3, 64, 0.8f) + pebbles;
        const float patches = noise.Fractal(uv * 6.0f, 4, 6, 0.6f);
        const float scuffs = noise.Fractal(uv * 16.0f + 32.0f, 3, 16, 0.6f);
        // Alpha carries the scuffs here, so it is a fourth layer of data and not opacity. Noise of
        // 0 leaves a channel at its neutral 0.5.
        return Color{0.5f + 0.6f * blades, 0.5f + 0.5f * grain, 0.5f + 0.6f * patches, 0.5f + 0.6f * scuffs};
    });
}

Image DrawWallPad() {
    Canvas canvas(128, 128, Grey(0.55f));
    // The pad starts 8 above the canvas and ends at 124, so its upper round corners are cut off
    // and the lower ones show. The 2 pixels left bare on either side become a dark seam of 4
    // between neighbouring pads.
    canvas.RoundedRect({2, -8}, {124, 132}, 5)
        .Fill(Paint::Linear({0, 0}, {0, 128}, {{0, Grey(1.0f)}, {0.8f, Grey(0.92f)}, {1, Grey(0.75f)}}));
    return canvas.ToImage();
}

/// Courses of brick in a pale mortar; each brick a shade of its own. Tiles both ways.
Image DrawBrickWall(uint32_t seed) {
    const Noise noise(seed);
    Canvas canvas(128, 128, Grey(0.62f));
    for (int row = 0; row < 8; ++row) {
        const float offset = row % 2 == 0 ? 0.0f : -16.0f;
        // Four bricks of 32 fill a row, but odd rows are shifted by half a brick and need a fifth
        // to reach the right edge.
        for (int brick = -1; brick < 5; ++brick) {
            // Bricks 0 and 4 take the same shade. In an odd row they lie at -16 and 112, so the
            // tile's edges cut them into two halves that must match. Adding 4 keeps the index from
            // going negative for brick -1.
            const float shade = 0.84f + 0.16f * noise.White((brick + 4) % 4, row);
            // With 1.2 of mortar on both sides a brick fills its cell exactly: 1.2 + 29.6 + 1.2 =
            // 32 across and 1.2 + 13.6 + 1.2 = 16 down.
            canvas.Rect({offset + brick * 32.0f + 1.2f, row * 16.0f + 1.2f}, {29.6f, 13.6f}).Fill(Grey(shade));
        }
    }
    return canvas.ToImage();
}

/// Upright painted boards with dark joints and a rail across, as a wooden fence has.
Image DrawBoardWall(uint32_t seed) {
    const Noise noise(seed);
    Canvas canvas(128, 128, Grey(0.4f));
    for (int board = 0; board < 8; ++board) {
        const float shade = 0.88f + 0.12f * noise.White(board);
        // A board leaves 1 pixel bare on either side, so joints are 2 wide, including the one that
        // falls on the tile's edge.
        canvas.Rect({board * 16.0f + 1.0f, 0}, {14.0f, 128}).Fill(Grey(shade));
        canvas.Rect({board * 16.0f + 3.0f, 0}, {1.5f, 128}).Fill(Grey(shade * 0.93f));
    }
    // The rail is painted after the boards so that it crosses them, with a darker strip of 2 below
    // it as its shadow.
    canvas.Rect({0, 58}, {128, 12}).Fill(Grey(0.8f));
    canvas.Rect({0, 70}, {128, 2}).Fill(Grey(0.5f));
    return canvas.ToImage();
}

/// Dressed stone in courses of blocks of different lengths, each bevelled to the light above.
Image DrawStoneWall(uint32_t seed) {
    const Noise noise(seed);
    Canvas canvas(128, 128, Grey(0.5f));
    for (int row = 0; row < 4; ++row) {
        const float top = row * 32.0f;
        // Joints at whole eighths so that the row wraps round the tile.
        int at = static_cast<int>(noise.White(row, 7) * 4);
        const int first = at;
        // Positions count in steps of 8 pixels, so 16 of them make the tile's 128. The last block
        // may run past that mark; its wrapped copy is then painted over the start of the row.
        while (at < first + 16) {
            // Blocks are 2 to 4 steps long for noise below 1: a value of 0.5 gives 2 + 1 = 3
            // steps, or 24 pixels, of which 21 are stone and 3 are joint.
            const int length = 2 + static_cast<int>(noise.White(at, row) * 3);
            const float shade = 0.8f + 0.2f * noise.White(at, row, 3);
            // The copy moved by -128 brings back at the left what the right edge cuts off. A block
            // of 3 steps at position 15 starts at 121.5, and its copy covers -6.5 to 14.5.
            for (const float wrap : {-128.0f, 0.0f}) {
                const float left = at * 8.0f + wrap + 1.5f;
                const float width = length * 8.0f - 3.0f;
                canvas.Rect({left, top + 1.5f}, {width, 29.0f}).Fill(Grey(shade));
                // The face may already be as bright as 1.0, so the lighter edge is capped there.
                canvas.Rect({left, top + 1.5f}, {width, 3.0f}).Fill(Grey(std::min(1.0f, shade + 0.12f)));
                // The shaded edge ends at 30.5 below the top of the course, just where the face
                // ends, so it does not eat into the joint.
                canvas.Rect({left, top + 27.5f}, {width, 3.0f}).Fill(Grey(shade * 0.82f));
            }
            at += length;
        }
    }
    return canvas.ToImage();
}

/// Ivy: overlapping leaves of many shades over dark stems. Tiles both ways.
Image DrawIvyWall(uint32_t seed) {
    const Noise noise(seed);
    Canvas canvas(128, 128, Grey(0.32f));
    for (int leaf = 0; leaf < 260; ++leaf) {
        // The second argument to White picks a separate value for the same leaf, so place, size
        // and shade vary independently.
        const Vec2 centre(noise.White(leaf, 1) * 128.0f, noise.White(leaf, 2) * 128.0f);
        const Vec2 radii(4.0f + 3.0f * noise.White(leaf, 3), 3.5f + 2.5f * noise.White(leaf, 4));
        const Color shade = Grey(0.62f + 0.38f * noise.White(leaf, 5));
        // A leaf is drawn with its eight shifted copies before the next leaf begins, so leaves
        // overlap in the same order on both sides of a seam. A leaf at x = 2 with a radius of 5
        // reaches -3, and its copy at 130 fills 125 to 128.
        for (const float x : {-128.0f, 0.0f, 128.0f}) {
            for (const float y : {-128.0f, 0.0f, 128.0f}) {
                canvas.Ellipse(centre + Vec2(x, y), radii).Fill(shade);
            }
        }
    }
    return canvas.ToImage();
}

// One place to a tile, with the back above the cushion. The dark margins at the sides part it from
// its neighbours when the tile repeats.
Image DrawSeat() {
    Canvas canvas(64, 64, Grey(0.36f));
    canvas.RoundedRect({6, 3}, {52, 30}, 8).Fill(Grey(1.0f));
    canvas.RoundedRect({8, 33}, {48, 15}, 5).Fill(Grey(0.75f));
    return canvas.ToImage();
}

/// Long benches of two slats, with a bolt at each end of a place.
Image DrawBenchSeat() {
    Canvas canvas(64, 64, Grey(0.34f));
    // The slats span the whole tile, so repeated places join into one unbroken bench.
    canvas.Rect({0, 22}, {64, 12}).Fill(Grey(1.0f));
    canvas.Rect({0, 36}, {64, 10}).Fill(Grey(0.84f));
    canvas.Rect({0, 46}, {64, 3}).Fill(Grey(0.22f));
    for (const float x : {3.0f, 59.0f}) {
        canvas.RoundedRect({x, 26}, {3, 3}, 1.5f).Fill(Grey(0.5f));
        canvas.RoundedRect({x, 39}, {3, 3}, 1.5f).Fill(Grey(0.45f));
    }
    return canvas.ToImage();
}

/// High moulded buckets with a ridge down the back, close together.
Image DrawBucketSeat() {
    Canvas canvas(64, 64, Grey(0.3f));
    canvas.RoundedRect({9, 1}, {46, 40}, 15).Fill(Grey(1.0f));
    canvas.Rect({30, 6}, {4, 30}).Fill(Grey(0.86f));
    // The cushion starts at 39, above the back's lower end at 41, and has to be painted second to
    // cover it.
    canvas.RoundedRect({7, 39}, {50, 13}, 6).Fill(Grey(0.72f));
    return canvas.ToImage();
}

/// Padded club seats: a stitched back and a deep cushion between dark armrests.
Image DrawClubSeat() {
    Canvas canvas(64, 64, Grey(0.4f));
    canvas.RoundedRect({7, 4}, {50, 32}, 7).Fill(Grey(1.0f));
    canvas.Rect({11, 19}, {42, 2}).Fill(Grey(0.84f));
    canvas.RoundedRect({7, 35}, {50, 15}, 5).Fill(Grey(0.82f));
    // Both armrests are cut by the tile's edge and show 5 pixels, so two neighbouring seats share
    // one of 10. The cut also hides the rounded corners on that side, which would otherwise notch
    // the joined armrest.
    for (const float x : {-3.0f, 59.0f}) {
        canvas.RoundedRect({x, 16}, {8, 36}, 3).Fill(Grey(0.12f));
    }
    return canvas.ToImage();
}

/// One bay of the outer wall, with an arch.
Image DrawFacade() {
    Canvas canvas(128, 128, Grey(0.95f));
    canvas.Rect({0, 0}, {128, 12}).Fill(kWhite);
    canvas.Rect({0, 12}, {128, 3}).Fill(Grey(0.7f));
    // The radius is half the width, which turns the top into a half circle. The opening runs on to
    // 172, so its lower round corners fall below the canvas and the sides reach the ground
    // straight.
    canvas.RoundedRect({28, 32}, {72, 140}, 36).FillOutlined(Grey(0.3f), kWhite, 5);
    return canvas.ToImage();
}

/// A bay of a glass wall: tall panes between white mullions, lighter where they catch the sky.
Image DrawGlassFacade() {
    Canvas canvas(128, 128, kWhite);
    canvas.Rect({0, 0}, {128, 10}).Fill(Grey(0.85f));
    // Panes cover 6 to 61 and 67 to 122. The 6 pixels left at each edge join with the next bay's
    // to a mullion of 12, twice as wide as the one between the panes.
    for (const float x : {6.0f, 67.0f}) {
        canvas.Rect({x, 16}, {55, 106})
            .Fill(Paint::Linear({x, 16}, {x + 55, 122}, {{0, Grey(0.62f)}, {0.45f, Grey(0.4f)}, {1, Grey(0.3f)}}));
    }
    canvas.Rect({0, 66}, {128, 4}).Fill(kWhite);
    return canvas.ToImage();
}

/// A bay of a classical front: a fluted column on each side of a tall opening under a frieze.
Image DrawColumnFacade() {
    Canvas canvas(128, 128, Grey(0.9f));
    canvas.Rect({0, 0}, {128, 18}).Fill(kWhite);
    canvas.Rect({0, 18}, {128, 4}).Fill(Grey(0.65f));
    canvas.Rect({30, 34}, {68, 94}).Fill(Grey(0.28f));
    for (const float x : {4.0f, 104.0f}) {
        canvas.Rect({x, 22}, {20, 106}).Fill(kWhite);
        for (int flute = 1; flute < 4; ++flute) {
            // The flutes are centred at 5, 10 and 15 across a column of 20; taking off 0.8 centres
            // the stroke of 1.6.
            canvas.Rect({x + 5.0f * flute - 0.8f, 28}, {1.6f, 100}).Fill(Grey(0.78f));
        }
    }
    return canvas.ToImage();
}

/// A bay of brick: courses of bricks round two square windows with stone sills.
Image DrawBrickFacade() {
    Canvas canvas(128, 128, Grey(0.7f));
    for (int row = 0; row < 16; ++row) {
        const float y = 8.0f * row;
        const float offset = row % 2 == 0 ? 0.0f : -8.0f;
        // Odd rows begin half a brick to the left and end with a brick at 120 that the edge cuts
        // in half. The shade depends on the row alone, so the halves match when bays repeat.
        for (float x = offset; x < 128; x += 16) {
            canvas.Rect({x + 0.8f, y + 0.8f}, {14.4f, 6.4f}).Fill(Grey(row % 3 == 0 ? 0.93f : 1.0f));
        }
    }
    for (const float x : {16.0f, 72.0f}) {
        canvas.Rect({x, 30}, {40, 48}).FillOutlined(Grey(0.3f), Grey(0.95f), 3);
        canvas.Rect({x - 4, 78}, {48, 5}).Fill(kWhite);
    }
    // Painted last, this band covers the first course of bricks.
    canvas.Rect({0, 0}, {128, 8}).Fill(kWhite);
    return canvas.ToImage();
}

// The same pane serves two pictures: the plain one shows glass in a pale wall, the glow one is
// black wherever no light comes out. Sharing the rectangle keeps the light inside the glass.
Image DrawSuite(bool isGlow) {
    Canvas canvas(64, 64, isGlow ? kBlack : Grey(0.82f));
    const Color top = Color::FromRgb(isGlow ? 0xFFE2A8 : 0x24405E);
    const Color bottom = Color::FromRgb(isGlow ? 0xB9793A : 0x6C97BC);
    canvas.Rect({3, 10}, {58, 36}).Fill(Paint::Linear({0, 10}, {0, 46}, {{0, top}, {1, bottom}}));
    return canvas.ToImage();
}

/// Three tall panes to a bay between white mullions, the middle one a shade lighter.
Image DrawMullionSuite(bool isGlow) {
    Canvas canvas(64, 64, isGlow ? kBlack : Grey(0.93f));
    for (int pane = 0; pane < 3; ++pane) {
        const float shade = pane == 1 ? 1.0f : 0.85f;
        const Color top = Shaded(Color::FromRgb(isGlow ? 0xFFE6B0 : 0x2A4968), shade);
        const Color bottom = Shaded(Color::FromRgb(isGlow ? 0xC2843F : 0x7FA8CB), shade);
        // Panes start at 3, 23 and 43 and are 18 wide, which leaves 2 between them and 3 at each
        // edge.
        const float x = 3.0f + pane * 20.0f;
        canvas.Rect({x, 6}, {18, 46}).Fill(Paint::Linear({0, 6}, {0, 52}, {{0, top}, {1, bottom}}));
    }
    canvas.Rect({0, 52}, {64, 5}).Fill(isGlow ? kBlack : Grey(0.7f));
    return canvas.ToImage();
}

/// Glass behind a balcony rail, under a canopy; lit from within, the rail stands dark against it.
Image DrawBalconySuite(bool isGlow) {
    Canvas canvas(64, 64, isGlow ? kBlack : Grey(0.78f));
    canvas.Rect({0, 0}, {64, 8}).Fill(isGlow ? kBlack : Grey(1.0f));
    const Color top = Color::FromRgb(isGlow ? 0xFFDDA0 : 0x203A58);
    const Color bottom = Color::FromRgb(isGlow ? 0xA86A30 : 0x5F8AB2);
    canvas.Rect({2, 10}, {60, 38}).Fill(Paint::Linear({0, 10}, {0, 48}, {{0, top}, {1, bottom}}));
    const Color rail = isGlow ? kBlack : Grey(1.0f);
    // The rail and its posts must follow the glass, since in the glow picture they are black and
    // blot out the light behind them.
    canvas.Rect({0, 32}, {64, 3}).Fill(rail);
    for (const float x : {3.0f, 31.0f, 59.0f}) {
        canvas.Rect({x, 32}, {2, 16}).Fill(rail);
    }
    canvas.Rect({0, 48}, {64, 6}).Fill(isGlow ? kBlack : Grey(0.62f));
    return canvas.ToImage();
}

Image DrawWindows(uint32_t seed, bool isGlow) {
    const Noise noise(seed);
    Canvas canvas(256, 256, isGlow ? kBlack : kWhite);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // One value decides both pictures, so the plain and the glow version agree only when
            // given the same seed. A chance of 0.8 gives a light at 0.8 of its colour; 0.4 leaves
            // the window black. By day a higher chance means paler glass.
            const float chance = noise.White(column, row);
            const Color lit = chance > 0.5f ? Shaded(Color::FromRgb(0xFFDC9A), chance) : kBlack;
            const Color glass = engine::Lerp(Color::FromRgb(0x4C6A8C), Color::FromRgb(0x8FB0CE), chance);
            // The window sits in the middle of its cell of 32: 4 + 24 + 4 across and 7 + 18 + 7
            // down.
            canvas.Rect(Vec2(column, row) * 32.0f + Vec2(4, 7), {24, 18}).Fill(isGlow ? lit : glass);
        }
    }
    return canvas.ToImage();
}

Image DrawLamp() {
    Canvas canvas(64, 64, Grey(0.14f));
    canvas.Circle({32, 32}, 27).Fill(Paint::Radial({32, 32}, 27, {{0, kWhite}, {0.75f, Grey(0.92f)}, {1, Grey(0.6f)}}));
    return canvas.ToImage();
}

Image DrawFlare() {
    return GenerateImage(128, 128, [](Vec2 uv) {
        // Closeness is 1 in the middle and 0 from half the image's width outwards; without the
        // clamp the corners would turn negative. Cubing makes the glow drop quickly: halfway out,
        // 0.5 becomes 0.125.
        const float closeness = engine::Clamp01(1.0f - 2.0f * engine::Distance(uv, Vec2(0.5f)));
        return kWhite.WithAlpha(closeness * closeness * closeness);
    });
}

Image DrawDigits() {
    Canvas canvas(640, 128, kWhite.WithAlpha(0));
    // Digits stand in equal cells of 64, so a digit's cell follows from its value: 3 is centred at
    // 32 + 192 = 224.
    for (int digit = 0; digit < 10; ++digit) {
        canvas.Text(std::to_string(digit), {32 + 64 * digit, 64}, {.size = 140}).Fill(kWhite);
    }
    Image image = canvas.ToImage();
    BleedEdges(image);
    return image;
}

/// A rosette of so many points, or a ring for none.
void DrawBrandMark(Canvas& canvas, Vec2 centre, int points, Color color, Color background) {
    std::vector<Vec2> corners;
    // Corners alternate between an outer radius of 46 and an inner one of 26. Five points give ten
    // corners, 36 degrees apart. With no points the loop never runs, so the division by points is
    // not reached.
    for (int i = 0; i < 2 * points; ++i) {
        const float bearing = 135.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(centre + AtBearing(bearing, i % 2 == 0 ? 46.0f : 26.0f));
    }
    (points > 0 ? canvas.Polygon(corners) : canvas.Circle(centre, 40)).Fill(color);
    // The middle is painted over in the background colour, not cut out, so the mark needs a plain
    // ground of that same colour.
    canvas.Circle(centre, points > 0 ? 12.0f : 24.0f).Fill(background);
}

Image DrawAdverts(const engine::Json& brands) {
    constexpr Vec2 kSize{512, 128};
    engine::ReadContext file("parks/adverts.json");
    Canvas canvas(kAdvertGrid * static_cast<int>(kSize.x), kAdvertGrid * static_cast<int>(kSize.y));
    // The list must hold at least one brand for each cell of the grid; further ones are not drawn.
    for (int i = 0; i < kAdvertGrid * kAdvertGrid; ++i) {
        const engine::Json& brand = brands.At(i);
        std::array<Color, 3> colors;
        engine::ReadMember(colors, brand, "colors", file);
        const auto [background, ink, accent] = colors;
        // Cells fill row by row: in a grid four wide, brand 6 would land in column 2 of row 1.
        const Vec2 corner = Vec2(i % kAdvertGrid, i / kAdvertGrid) * kSize;
        const char* fonts[] = {kHeadingFont, kBoldItalicFont, kBlackFont};
        canvas.Rect(corner, kSize).Fill(background);
        DrawBrandMark(canvas, corner + Vec2(68, 64), brand.Get("points", 0), accent, background);
        // The lettering follows from the brand's place in the list, so reordering the file changes
        // fonts and sizes as well as cells.
        canvas
            .Text(brand.At("name").AsString(), corner + Vec2(310, 50),
                  {.font = fonts[i % 3], .size = i % 3 == 0 ? 88.0f : 68.0f, .maxWidth = 360})
            .Fill(ink);
        canvas.Text(brand.At("line").AsString(), corner + Vec2(310, 106), {.font = kBoldFont, .size = 24, .spacing = 3})
            .Fill(accent);
    }
    return canvas.ToImage();
}

Image DrawFieldLogo(const std::string& first, const std::string& second) {
    const Color navy = Color::FromRgb(0x14294A);
    Canvas canvas(512, 256, kWhite.WithAlpha(0));
    canvas.RoundedRect({16, 16}, {480, 224}, 60).FillOutlined(navy, kWhite, 8);
    canvas.Text(first, {256, 84}, {.size = 110, .maxWidth = 400}).Fill(kWhite);
    canvas.Text(second, {256, 176}, {.size = 110, .maxWidth = 400}).Fill(kLineYellow);
    Image image = canvas.ToImage();
    BleedEdges(image);
    return image;
}

}  // namespace

BAKE_GENERATOR(park_textures) {
    const auto write = [&context](const std::string& name, const Image& image) {
        context.WriteResource("stadium/textures/" + name + ".png", image.EncodePng());
    };
    write("ground_detail", DrawGroundDetail(context.Seed("ground")));
    write("wall_pad", DrawWallPad());
    write("wall_brick", DrawBrickWall(context.Seed("wall_brick")));
    write("wall_boards", DrawBoardWall(context.Seed("wall_boards")));
    write("wall_stone", DrawStoneWall(context.Seed("wall_stone")));
    write("wall_ivy", DrawIvyWall(context.Seed("wall_ivy")));
    write("seat", DrawSeat());
    write("seat_benches", DrawBenchSeat());
    write("seat_buckets", DrawBucketSeat());
    write("seat_club", DrawClubSeat());
    write("facade", DrawFacade());
    write("facade_glass", DrawGlassFacade());
    write("facade_columns", DrawColumnFacade());
    write("facade_brick", DrawBrickFacade());
    write("suite", DrawSuite(false));
    write("suite_glow", DrawSuite(true));
    write("suite_mullions", DrawMullionSuite(false));
    write("suite_mullions_glow", DrawMullionSuite(true));
    write("suite_balconies", DrawBalconySuite(false));
    write("suite_balconies_glow", DrawBalconySuite(true));
    write("windows", DrawWindows(context.Seed("windows"), false));
    // The seed's name must match that of the plain windows, or lights would fall on other panes.
    write("windows_glow", DrawWindows(context.Seed("windows"), true));
    write("lamp", DrawLamp());
    write("flare", DrawFlare());
    write("digits", DrawDigits());
    write("adverts", DrawAdverts(context.ReadJson("parks/adverts.json")));
    write("logo_0", DrawFieldLogo("OPENING", "DAY"));
    write("logo_1", DrawFieldLogo("ALL-STAR", "GAME"));
    write("logo_2", DrawFieldLogo("VEXA", "POSTSEASON"));
    write("logo_3", DrawFieldLogo("VEXA", "SERIES"));
}

}  // namespace bake
