/*
 * Paints portraits by filling the `${name}` blanks of an SVG head and drawing the result to an
 * image. `BlanksFor` gathers the blanks from the player's record, the kit and a random stream
 * started from the seed, and `Render` puts them into the text, scales it and lays the emblem on
 * top. The kit never touches the random stream, so the same player and seed give the same face in
 * whatever kit. `PaintKitMask` depends on that, as it compares two renderings pixel by pixel.
 */
#include "bake/portraits/portrait_painter.h"

#include <algorithm>
#include <array>
#include <map>

#include "bake/common/canvas.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"

namespace bake {
namespace {

using engine::Color;
using Blanks = std::map<std::string, std::string>;

constexpr float kEmblemTop = game::PortraitPaths::kCapMarkTop;

// In the order of eSkinTone and of eHairColor.
constexpr std::array kSkinColors{0xF0C09E, 0xDCA478, 0xB67A4F, 0x80523A, 0xE9BE92};
constexpr std::array kHairColors{0xC9A255, 0xA84B22, 0x7E5733, 0x45301F, 0x1E1917, 0x9A9A98};
// Picked from at random for the one skin tone that `BlanksFor` treats as fair; the others get
// `kDarkIris`.
constexpr std::array kFairIrisColors{0x4D7FA8, 0x5C7F52, 0x6B4A2B, 0x6F8794};
constexpr Color kDarkIris = Color::FromRgb(0x3D2616);
constexpr Color kWarmShadow = Color::FromRgb(0x4A1F1A);
constexpr Color kCoolShadow = Color::FromRgb(0x0B1B33);

std::string Hex(Color color) {
    return "#" + color.ToHex();
}

std::string Number(float value) {
    return fmt::format("{:.2f}", value);
}

// The three derived tones start from the skin passed in, so they follow its random darkening.
void FillSkin(Blanks& blanks, Color skin) {
    blanks["skin"] = Hex(skin);
    blanks["shade"] = Hex(engine::Lerp(skin, kWarmShadow, 0.26f));
    blanks["line"] = Hex(engine::Lerp(skin, kWarmShadow, 0.8f));
    blanks["lip"] = Hex(engine::Lerp(skin, Color::FromRgb(0xA2463F), 0.42f));
}

// Each colour here is a straight mix of one kit colour with a constant, which keeps the picture
// linear in the kit, as `PaintKitMask` needs. A clamp or a contrast rule on them would break the
// mask.
void FillKit(Blanks& blanks, const PortraitKit& kit) {
    blanks["cap"] = Hex(kit.cap);
    blanks["bill"] = Hex(kit.bill);
    blanks["billShade"] = Hex(engine::Lerp(kit.bill, kCoolShadow, 0.6f));
    blanks["jersey"] = Hex(kit.jersey);
    blanks["jerseyShade"] = Hex(engine::Lerp(kit.jersey, kCoolShadow, 0.14f));
}

// The order of the draws is part of the result: a new draw between two others changes the features
// after it for existing seeds. Add new ones at the end to keep present faces.
void FillFeatures(Blanks& blanks, const game::PlayerData::Values& player, engine::RandomStream& random) {
    // A body size of 50 gives a bulk of 0.5 and so a width of 0.94 + 0.07 = 1.01.
    const float bulk = static_cast<float>(player.bodySize) / 100.0f;
    const float chin = random.Range(189.0f, 197.0f);
    // Half of the faces have an almost closed mouth of 2. The second draw happens only for an open
    // one, so the two cases read the rest of the stream from different places.
    const float grin = random.Chance(0.5f) ? random.Range(11.0f, 17.0f) : 2.0f;
    blanks["width"] = Number(0.94f + 0.14f * bulk);
    blanks["jaw"] = Number(random.Range(37.0f, 45.0f) + 6.0f * bulk);
    blanks["chin"] = Number(chin);
    // Relative to the chin drawn above, so the tip keeps a distance of 5 to 11 from it.
    blanks["chinTip"] = Number(chin + random.Range(5.0f, 11.0f));
    blanks["eyeX"] = Number(random.Range(19.5f, 23.0f));
    blanks["lid"] = Number(random.Range(7.5f, 11.0f));
    blanks["brow"] = Number(random.Range(20.0f, 25.0f));
    blanks["browTilt"] = Number(random.Range(-9.0f, 3.0f));
    blanks["nose"] = Number(random.Range(0.88f, 1.3f));
    blanks["mouth"] = Number(random.Range(0.88f, 1.12f));
    blanks["smirk"] = Number(random.Range(-3.5f, 3.5f));
    blanks["grin"] = Number(grin);
    // Measured from the grin so that the lip moves with the mouth: 9 to 13 when closed, 18 to 28
    // when open.
    blanks["lowerLip"] = Number(grin + random.Range(7.0f, 11.0f));
}

Blanks BlanksFor(const game::PlayerData::Values& player, const PortraitKit& kit, std::uint64_t seed) {
    engine::RandomStream random(seed);
    const Color skin = Color::FromRgb(kSkinColors.at(engine::ToInt(player.skinTone)));
    const Color hair = Color::FromRgb(kHairColors.at(engine::ToInt(player.hairColor)));
    // Also decides whether the stream is used for the iris, so one seed gives differently shaped
    // faces to a fair player and another.
    const bool isFair = player.skinTone == game::eSkinTone::Caucasian;

    Blanks blanks{{"features", "1"},
                  {"hair", Hex(hair)},
                  {"browColor", Hex(engine::Lerp(hair, Color::FromRgb(0x1E1410), 0.35f))},
                  {"hairType", engine::EnumName(player.hairType)},
                  {"sideburns", player.hairType == game::eHairType::Bald ? "0" : "1"},
                  {"beard", engine::EnumName(player.facialHairType)},
                  {"iris", Hex(isFair ? Color::FromRgb(random.Pick(kFairIrisColors)) : kDarkIris)}};
    // Darkens the skin by up to 8% so that players of one tone differ a little.
    FillSkin(blanks, engine::Lerp(skin, kWarmShadow, random.Range(0.0f, 0.08f)));
    FillKit(blanks, kit);
    FillFeatures(blanks, player, random);
    return blanks;
}

// Takes the text by value because it is filled in place. A blank of the template without an entry
// in `blanks` stays in the text as it is.
Image Render(std::string svg, const Blanks& blanks, const Image& emblem, int size) {
    constexpr int kPortraitSize = PortraitPainter::kPortraitSize;
    constexpr int kEmblemSize = PortraitPainter::kEmblemSize;
    for (const auto& [name, value] : blanks) {
        svg = engine::Replace(svg, "${" + name + "}", value);
    }
    Canvas canvas(size, size);
    // Everything below is laid out in units of `kPortraitSize`, whatever the size of the image.
    canvas.Scale(engine::Vec2(static_cast<float>(size) / kPortraitSize));
    canvas.DrawSvg(svg, {0, 0}, engine::Vec2(kPortraitSize));
    // Drawn after the head so that it lies on the cap.
    if (!emblem.IsEmpty()) {
        canvas.DrawImage(emblem, {(kPortraitSize - kEmblemSize) / 2, kEmblemTop}, engine::Vec2(kEmblemSize));
    }
    Image picture = canvas.ToImage();
    BleedEdges(picture, 1);
    return picture;
}

}  // namespace

Image PortraitPainter::Paint(const game::PlayerData::Values& player, const PortraitKit& kit, std::uint64_t seed) const {
    return Render(_svg, BlanksFor(player, kit, seed), kit.emblem, _size);
}

Image PortraitPainter::PaintKitMask(const game::PlayerData::Values& player, std::uint64_t seed) const {
    // Each colour of the kit reaches a pixel through fixed coverages and blends, so the pixel is linear in it: painted
    // once in black and once in pure red, green and blue, the difference of the two is the share of each.
    const Color black = Color::FromRgb(0x000000);
    // Neither rendering has an emblem, which would hide the cap's share beneath it.
    const Image dark = Render(_svg, BlanksFor(player, {black, black, black}, seed), {}, _size);
    const Image lit = Render(
        _svg, BlanksFor(player, {Color::FromRgb(0xFF0000), Color::FromRgb(0x00FF00), Color::FromRgb(0x0000FF)}, seed),
        {}, _size);
    Image mask(_size, _size);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const Color from = dark.Pixel(x, y);
            const Color to = lit.Pixel(x, y);
            // Multiplying by alpha first makes a clear pixel count as zero whatever colour it
            // holds. A cap edge with alpha 0.5 goes from red 0 to 1 and gives 0.5. In the bill's
            // shade, 60% of which is a constant, the constant cancels out and about 0.4 is left.
            // The clamp takes off what rounding puts outside the range.
            const auto share = [&](float Color::* channel) {
                return std::clamp(to.*channel * to.a - from.*channel * from.a, 0.0f, 1.0f);
            };
            mask.SetPixel(x, y, {share(&Color::r), share(&Color::g), share(&Color::b), 1.0f});
        }
    }
    return mask;
}

Image PortraitPainter::PaintSilhouette(Color tone, const Image& emblem) const {
    const Color dark = engine::Lerp(tone, kCoolShadow, 0.45f);
    // A default player with seed 0, so the figure has the same shape at each call. The overrides
    // must follow, because `BlanksFor` sets `features` to 1 and a real skin colour.
    Blanks blanks = BlanksFor({}, {dark, engine::Lerp(tone, kCoolShadow, 0.2f), tone}, 0);
    blanks["features"] = "0";
    blanks["skin"] = Hex(tone);
    blanks["shade"] = Hex(engine::Lerp(tone, kCoolShadow, 0.25f));
    return Render(_svg, blanks, emblem, _size);
}

}  // namespace bake
