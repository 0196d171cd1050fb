// Designs every team's uniforms from its colours, name and emblem, and the umpires', and the font of names and numbers.

#include <cmath>

#include "bake/common/canvas.h"
#include "bake/figures/body.h"
#include "bake/generator.h"
#include "engine/core/data/json.h"
#include "engine/core/text/unicode.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace bake {
namespace {

using engine::Json;

// In pixels. The collar and the swatch's crop are set in pixels of this size too, so they have to
// change with it.
constexpr Vec2 kJerseySize{1024.0f, 512.0f};
constexpr float kPantsSize = 256.0f;
constexpr Color kHomeWhite = Color::FromRgb(0xF4F4F0);
constexpr Color kRoadGrey = Color::FromRgb(0xB4B9C0);
constexpr Color kFlannelCream = Color::FromRgb(0xF0E6CC);
constexpr Color kLeatherBlack = Color::FromRgb(0x1C1D22);

// Design and WriteUmpireUniform name the fields in this order when they fill one in, as the
// language demands, so a field cannot simply be moved.
struct UniformDesign {
    Color cloth;
    Color sleeves;
    Color pants;
    /// Letters, and their outline.
    Color ink;
    Color trim;
    // Also the socks' colour in PaintPants, and the helmet's.
    Color cap;
    Color brim;
    /// Also the socks and the belt.
    Color undershirt;
    /// Without one, the emblem goes on the chest.
    std::string chestWord;
    bool hasPinstripes = false;
    // Leaves off the placket and buttons, and moves the chest number to the other side.
    bool isPullover = false;
    bool isClassic = false;
};

float Lightness(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

/// The first colour that can be read on the ground.
Color ReadableOn(Color ground, std::initializer_list<Color> choices) {
    // The order of the choices is their rank. On a ground of 0.95 a choice has to be darker than
    // 0.65 to be taken.
    constexpr float kLeastContrast = 0.3f;
    for (const Color choice : choices) {
        if (std::abs(Lightness(choice) - Lightness(ground)) > kLeastContrast) {
            return choice;
        }
    }
    return Lightness(ground) > 0.5f ? kLeatherBlack : kHomeWhite;
}

Color TeamColor(const Json& team, std::string_view which) {
    return Color::Parse(team[which].AsString()).value();
}

UniformDesign Design(const Json& team, const std::string& kind) {
    const Color primary = TeamColor(team, "primary");
    const Color secondary = TeamColor(team, "secondary");
    // The team's number decides the extras: team 6 gets a secondary brim (6 % 2 = 0) and
    // pinstripes at home (6 % 5 = 1), team 8 primary sleeves at home (8 % 5 = 3).
    const int variety = team["value"].AsInt();
    // Starts as the home uniform; the other kinds overwrite what differs. Sleeves, ink and trim
    // wait until the end because they follow from the final cloth.
    UniformDesign design{.cloth = kHomeWhite,
                         .pants = kHomeWhite,
                         .cap = primary,
                         .brim = variety % 2 == 0 ? secondary : primary,
                         .undershirt = primary,
                         .chestWord = team["nickname"].AsString()};
    if (kind == "home") {
        design.hasPinstripes = variety % 5 == 1;
    } else if (kind == "away") {
        // In the club's colour, so that the sides can be told apart from the outfield.
        design.cloth = primary;
        design.pants = kRoadGrey;
        design.undershirt = secondary;
        design.chestWord = team["place"].AsString();
    } else if (kind == "alternate") {
        design.cloth = secondary;
        design.isPullover = true;
        design.chestWord.clear();
    } else {
        // Every kind not named above lands here, and all but classicHome are dressed for the road.
        const bool isAtHome = kind == "classicHome";
        design.cloth = design.pants = isAtHome ? kFlannelCream : kRoadGrey;
        design.hasPinstripes = isAtHome;
        design.isClassic = true;
        design.chestWord = team[isAtHome ? "nickname" : "place"].AsString();
    }
    design.sleeves = (kind == "home" && variety % 5 == 3) || design.isPullover ? primary : design.cloth;
    // Away, the cloth is the primary colour itself, whose contrast is 0, so the choice moves on to
    // white, then secondary.
    design.ink = ReadableOn(design.cloth, {primary, kHomeWhite, secondary});
    // Steps aside for the accent where the secondary is already the cloth or the ink, since an
    // outline would vanish against it. The alternate always ends up with the accent, its cloth
    // being the secondary.
    design.trim = design.cloth == secondary || design.ink == secondary ? TeamColor(team, "accent") : secondary;
    return design;
}

Vec2 OnJersey(Vec2 uv) {
    // UVs count upwards and pixels downwards: (0.5, 1) is the middle of the top edge, (512, 0).
    return Vec2(uv.x, 1.0f - uv.y) * kJerseySize;
}

/// A place on the front of the trunk, by the distance to the viewer's right and the height.
Vec2 OnChest(float right, float height) {
    constexpr float kGirth = 1.16f;
    using namespace jersey_map;
    // The whole texture width goes once round the trunk, 1.16 of it, so 0.095 to the right is 84
    // pixels from the middle at 512.
    return OnJersey({0.5f + right / kGirth,
                     engine::Lerp(kTrunkBottomV, 1.0f, engine::InverseLerp(kTrunkBottom, kTrunkTop, height))});
}

void DrawPinstripes(Canvas& canvas, Vec2 size, float step, float width, Color color) {
    // Half a step in from the edge, so that the spacing carries on across the seam: on the jersey
    // 40 stripes run from 12.8 to 1011.2, with 25.6 between the last and the first.
    for (float x = step / 2.0f; x < size.x; x += step) {
        canvas.Line({x, 0.0f}, {x, size.y}).Stroke(color.WithAlpha(0.5f), width);
    }
}

void DrawArchedWord(Canvas& canvas, const UniformDesign& design) {
    // The flat of the chest between the arm holes; a word any wider wraps round the sides and is lost there.
    constexpr float kWidest = 208.0f;
    // The letters stand on a circle of this radius whose centre lies below the chest, so a larger
    // one flattens the arch.
    constexpr float kRadius = 520.0f;
    // A long word is first made smaller and only then narrower, so that it stays legible.
    constexpr float kSmallestLetters = 0.7f;
    const TextStyle style{.font = design.isClassic ? kBoldItalicFont : kBoldFont, .size = 74.0f};
    const std::u32string word = engine::ToUtf32(engine::ToUpper(design.chestWord));
    float width = 0.0f;
    for (const char32_t letter : word) {
        width += canvas.TextWidth(engine::ToUtf8(letter), style) + 2.0f;
    }
    const float fit = std::min(1.0f, kWidest / width);
    // The width shrinks by `fit` in full but the height only by its root: a word of 260 pixels
    // gets 0.8 and 0.89, one of 520 gets 0.4 and the least, 0.7.
    const float height = std::max(kSmallestLetters, std::sqrt(fit));
    float pen = -width / 2.0f;
    for (const char32_t letter : word) {
        // Has to match the sum above, spacing included, or the word would sit off centre.
        const float advance = canvas.TextWidth(engine::ToUtf8(letter), style) + 2.0f;
        canvas.Save();
        // From the circle's centre each letter is turned to its place and scaled in its own
        // upright frame. A letter 100 along at a fit of 0.8 turns by 80 / 520 radians, about 9
        // degrees.
        canvas.Translate(OnChest(0.0f, 1.29f) + Vec2(0.0f, kRadius));
        canvas.Rotate((pen + advance / 2.0f) * fit / kRadius * engine::kRadToDeg);
        canvas.Scale({fit, height});
        // Divided by the height because the scale multiplies it back: at 0.7, -743 becomes -520,
        // on the circle.
        canvas.Text(engine::ToUtf8(letter), {0.0f, -kRadius / height}, style)
            .FillOutlined(design.ink, design.trim, 2.5f);
        canvas.Restore();
        pen += advance;
    }
}

void DrawCollarAndPlacket(Canvas& canvas, const UniformDesign& design) {
    const Vec2 notch = OnChest(0.0f, 1.385f);
    // Symmetric about the middle at 512, and begun above the edge so that no outline crosses the
    // top.
    const std::vector<Vec2> collar = {{448.0f, -20.0f}, {470.0f, 22.0f}, notch, {554.0f, 22.0f}, {576.0f, -20.0f}};
    canvas.Polygon(collar).Fill(design.undershirt);
    canvas.Polygon(collar).Stroke(design.trim, 5.0f);
    if (design.isPullover) {
        return;
    }
    for (const float side : {-1.0f, 1.0f}) {
        canvas.Line(notch + Vec2(side * 14.0f, -8.0f), OnChest(side * 0.018f, 0.98f)).Stroke(design.trim, 3.5f);
    }
    // The wide gap between the first two leaves the word at 1.29 clear of buttons.
    for (const float height : {1.355f, 1.215f, 1.14f, 1.065f}) {
        canvas.Circle(OnChest(0.0f, height), 4.0f).Fill(design.ink);
    }
}

Image PaintJersey(const UniformDesign& design, const Image& emblem) {
    using namespace jersey_map;
    Canvas canvas(static_cast<int>(kJerseySize.x), static_cast<int>(kJerseySize.y), design.cloth);
    // The strip below the trunk holds the plain-coloured parts side by side: sleeves up to 0.4 of
    // the width, cap to 0.64, brim to 0.78 and undershirt for the rest.
    const float shelf = OnJersey({0.0f, kTrunkBottomV}).y;
    const auto fillShelf = [&](float fromU, float toU, Color color) {
        canvas.Rect({fromU * kJerseySize.x, shelf}, {(toU - fromU) * kJerseySize.x, kJerseySize.y}).Fill(color);
    };
    // Sleeves come before the pinstripes, which run over them; cap, brim and undershirt come after
    // and cover the stripes.
    fillShelf(0.0f, 0.4f, design.sleeves);
    if (design.hasPinstripes) {
        DrawPinstripes(canvas, kJerseySize, 25.6f, 2.0f, design.ink);
    }
    canvas.Line(OnJersey({0.0f, 0.03f}), OnJersey({0.4f, 0.03f})).Stroke(design.trim, 8.0f);
    canvas.Line(OnJersey({0.0f, 0.048f}), OnJersey({0.4f, 0.048f})).Stroke(design.ink, 4.0f);
    fillShelf(0.4f, 0.64f, design.cap);
    fillShelf(0.64f, 0.78f, design.brim);
    fillShelf(0.78f, 1.0f, design.undershirt);
    DrawCollarAndPlacket(canvas, design);
    // An umpire has no emblem, and so gets neither badge nor chest word.
    if (emblem.IsEmpty()) {
        return canvas.ToImage();
    }
    canvas.DrawImage(emblem, OnJersey(kCapFront.Center()) - Vec2(52.0f, 38.0f), {104.0f, 96.0f});
    if (design.chestWord.empty()) {
        canvas.DrawImage(emblem, OnChest(0.095f, 1.285f) - Vec2(56.0f, 48.0f), {112.0f, 96.0f});
    } else {
        DrawArchedWord(canvas, design);
    }
    return canvas.ToImage();
}

Image PaintPants(const UniformDesign& design, Color shoes) {
    constexpr float kColumn = kPantsSize / 8.0f;
    const float clothWidth = pants_map::kClothWidth * kPantsSize;
    const Color socks = design.cap;
    Canvas canvas(static_cast<int>(kPantsSize), static_cast<int>(kPantsSize), design.pants);
    if (design.hasPinstripes) {
        DrawPinstripes(canvas, {clothWidth, kPantsSize}, 10.0f, 0.8f, design.ink);
    } else {
        canvas.Line({clothWidth / 4.0f, 0.0f}, {clothWidth / 4.0f, kPantsSize}).Stroke(socks, 3.5f);
    }
    // The tall rectangles run past the bottom edge and are cut there, so only their top has to be
    // right.
    canvas.Rect({clothWidth, 0.0f}, {2.0f * kColumn, kPantsSize}).Fill(socks);
    for (const float y : {52.0f, 76.0f}) {
        canvas.Rect({clothWidth, y}, {2.0f * kColumn, 11.0f}).Fill(design.trim);
    }
    canvas.Rect({clothWidth + kColumn, 150.0f}, {kColumn, kPantsSize}).Fill(kHomeWhite);
    float top = 0.0f;
    for (const Color swatch : {socks, Color::FromRgb(0xC8CCD2), shoes, kHomeWhite}) {
        // Each swatch runs to the bottom and the next covers it from 64 pixels further down, which
        // leaves four patches of equal height.
        canvas.Rect({kPantsSize - kColumn, top}, {kColumn, kPantsSize}).Fill(swatch);
        top += kPantsSize / 4.0f;
    }
    return canvas.ToImage();
}

/// A shirt laid flat, for the menus.
Image PaintSwatch(const UniformDesign& design, const Image& jersey) {
    const std::vector<Vec2> shirt = {{48, 14},  {64, 22},  {80, 14}, {104, 22}, {122, 54}, {102, 64}, {96, 54},
                                     {96, 116}, {32, 116}, {32, 54}, {26, 64},  {6, 54},   {24, 22}};
    Canvas canvas(128, 128);
    canvas.Polygon(shirt).FillOutlined(design.sleeves, design.trim, 2.0f);
    canvas.Polygon(shirt).Clip();
    // The crop is 300 pixels wide and centred on 512, the front of the trunk. The clip above cuts
    // it to the shirt's outline.
    canvas.DrawImage(jersey.Cropped(362, 0, 300, 356).Resized(128, 204), {32.0f, 14.0f}, {64.0f, 102.0f});
    return canvas.ToImage();
}

std::string Hex(Color color) {
    return "#" + color.ToHex();
}

// Writes one uniform's textures and returns the look that refers to them by name, so the names in
// both places must agree. Paths under characters/ are shared by every team and written once, by
// WriteClothMaps and WriteLetteringFont; cap.png comes from WriteUniforms.
Json WriteLook(Context& context, const std::string& bundle, const std::string& name, const Json& team,
               const UniformDesign& design, const Image& jersey) {
    // The lettering's two colours, side by side.
    Image inks(2, 1, design.ink);
    inks.SetPixel(1, 0, design.trim);
    context.WriteToBundle(bundle, name + "_jersey.png", jersey.EncodePng());
    // Shoes are the cap's colour taken 45% of the way to black, or plain black on a classic
    // uniform.
    context.WriteToBundle(
        bundle, name + "_pants.png",
        PaintPants(design, design.isClassic ? kLeatherBlack : engine::Lerp(design.cap, kLeatherBlack, 0.45f))
            .EncodePng());
    context.WriteToBundle(bundle, name + "_inks.png", inks.EncodePng());
    return Json::Object({{"FullBodyTexture", name + "_jersey.png"},
                         {"FullBodyBumpMap", "characters/cloth_normal.png"},
                         {"FullBodyPacked", "characters/jersey_shade.png"},
                         {"PantTexture", name + "_pants.png"},
                         {"PantBumpMap", "characters/cloth_normal.png"},
                         {"Color0", team["primary"]},
                         {"Color1", team["secondary"]},
                         {"Color2", team["accent"]},
                         {"JerseyCut", design.isPullover ? 2 : 1},
                         // A number on the chest only: the numbers are inked for the shirt's cloth, and the trousers
                         // carry none.
                         {"NumTopLeft", !design.isPullover},
                         {"NumTopRight", design.isPullover},
                         {"IsGlossy", !design.isPullover},
                         {"HelmetBaseColor", Hex(design.cap)},
                         {"HelmetFrontColor", Hex(design.cap)},
                         {"HelmetBillColor", Hex(design.brim)},
                         {"ForceSocks", design.isClassic ? 2 : 0},
                         {"Belt", true},
                         {"Font", "characters/lettering_font.json"},
                         {"FontDiffuseMap", name + "_inks.png"},
                         {"CapTexture", "cap.png"},
                         {"FontNameSize", 1.0f},
                         {"FontNameSpacing", -0.008f},
                         {"FontNumberSize", 1.0f},
                         {"FontNumberSpacing", -0.004f},
                         {"FontAutoAdjustLongNames", 1.0f}});
}

/// Returns the team's entry among the swatches.
Json WriteUniforms(Context& context, const Json& team) {
    const std::string code = team["code"].AsString();
    const std::string bundle = "uniform/uniform_" + engine::ToLower(code);
    const std::string teamName = engine::EnumName(static_cast<game::eTeam>(team["value"].AsInt()));
    Image emblem = RenderSvg(context.ReadText("emblems/" + code + ".svg"), 128, 128);
    BleedEdges(emblem);
    context.WriteToBundle(bundle, "cap.png", emblem.EncodePng());

    Json swatches = Json::Object({{"team", teamName}});
    Json timesWorn = Json::Object({{"type", "TeamUniformTimesWornData"}, {"Team", teamName}});
    for (const Json& kind : team["uniforms"].Items()) {
        const std::string name = code + "_" + kind.AsString();
        const game::eUniformType type = engine::ParseEnum<game::eUniformType>(kind.AsString(), true).value();
        const UniformDesign design = Design(team, kind.AsString());
        const Image jersey = PaintJersey(design, emblem);
        const Json look = WriteLook(context, bundle, name, team, design, jersey);
        context.WriteToBundle(bundle, name + ".json",
                              Json::Object({{"type", "TeamUniformAsset"},
                                            {"Uniform", name},
                                            {"Team", teamName},
                                            {"UniformType", engine::EnumName(type)},
                                            {"Look", look}})
                                  .Dump());

        const std::string swatch = "characters/swatches/" + name + ".png";
        context.WriteResource(swatch, PaintSwatch(design, jersey).EncodePng());
        swatches["Types"].Add(Json::Object({{"type", engine::EnumName(type)}, {"texture", swatch}, {"index", name}}));
        // The counts go by the design: a team with home, away, alternate and both classics comes
        // to 68 + 68 + 18 + 4 + 4 = 162.
        timesWorn["UniformTimesWorn"].Add(
            Json::Object({{"UniformType", engine::EnumName(type)},
                          {"TimesWorn", design.isClassic ? 4 : (design.isPullover ? 18 : 68)}}));
    }
    context.WriteToBundle(bundle, code + "_TimesWorn.json", timesWorn.Dump());
    return swatches;
}

void WriteUmpireUniform(Context& context, const std::string& name, Color shirt, Color trim) {
    const UniformDesign design{.cloth = shirt,
                               .sleeves = shirt,
                               .pants = Color::FromRgb(0x666B75),
                               .ink = kHomeWhite,
                               .trim = trim,
                               .cap = kLeatherBlack,
                               .brim = kLeatherBlack,
                               .undershirt = kLeatherBlack,
                               .isPullover = true};
    Image sheet(512, 512, design.pants);
    sheet.Paste(PaintJersey(design, {}).Resized(512, 256), 0, 0);
    // The jersey fills rows 0 to 255 and the trousers 261 to 511; the five rows between keep the
    // trousers' colour.
    sheet.Paste(PaintPants(design, kLeatherBlack).Resized(512, 251), 0, 261);
    context.WriteResource("characters/" + name + ".png", sheet.EncodePng());
}

/// White letters in a black outline, which the lettering's shader turns into a uniform's two colours.
void WriteLetteringFont(Context& context) {
    constexpr float kAtlasSize = 1024.0f;
    constexpr float kRowHeight = 168.0f;
    constexpr float kMargin = 7.0f;
    Canvas canvas(static_cast<int>(kAtlasSize), static_cast<int>(kAtlasSize));
    Json glyphs;
    Vec2 pen(0.0f);
    for (const char32_t letter : std::u32string_view(U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-'.ÁÀÂÄÃÅÇÉÈÊËÍÏÑÓÔÖØÚÜ")) {
        const bool isDigit = letter >= U'0' && letter <= U'9';
        const TextStyle style{.font = isDigit ? kBoldFont : kHeadingFont, .size = isDigit ? 190.0f : 150.0f};
        // The margin on both sides leaves room for the outline, and rounding up starts each cell
        // on a whole pixel.
        const float width = std::ceil(canvas.TextWidth(engine::ToUtf8(letter), style) + 2.0f * kMargin);
        // A glyph that would cross the right edge opens a new row. Six rows of 168 fit into 1024.
        if (pen.x + width > kAtlasSize) {
            pen = {0.0f, pen.y + kRowHeight};
        }
        canvas.Text(engine::ToUtf8(letter), pen + Vec2(width, kRowHeight) / 2.0f, style)
            .FillOutlined(engine::kWhite, engine::kBlack, isDigit ? 5.0f : 3.0f);
        // Keyed by code point in decimal, with x, y, width and height in pixels: A is found under
        // 65.
        glyphs[std::to_string(static_cast<int>(letter))] = Json::Array({pen.x, pen.y, width, kRowHeight});
        pen.x += width;
    }
    context.WriteResource("characters/lettering_glyphs.png", canvas.EncodePng());
    const Json material =
        Json::Object({{"type", "Material"}, {"shader", "lettering"}, {"_Glyphs", "characters/lettering_glyphs.png"}});
    context.WriteResource("characters/lettering_font.json",
                          Json::Object({{"type", "LetteringFont"},
                                        {"material", material},
                                        {"atlasSize", Json::Array({kAtlasSize, kAtlasSize})},
                                        {"glyphs", glyphs}})
                              .Dump());
}

/// Soft slanting folds, and the shade under the arms and above the belt.
void WriteClothMaps(Context& context) {
    constexpr float kTurn = 2.0f * engine::kPi;
    context.WriteResource("characters/cloth_normal.png",
                          GenerateImage(256, 256, [](Vec2 uv) {
                              // Tiles without a seam: 9, 3 and 2 waves are whole, and the 1.5
                              // comes out the same because squaring makes the sine repeat every
                              // half turn.
                              const float fold =
                                  std::sin(kTurn * (uv.y * 9.0f + 0.9f * std::sin(kTurn * uv.x * 3.0f))) *
                                  std::pow(std::sin(kTurn * (uv.x * 2.0f + uv.y * 1.5f)), 2.0f);
                              // 0.5 in red and green is a flat surface; folds tip it by at most
                              // 0.03 and 0.07.
                              return Color{0.5f + 0.03f * fold, 0.5f + 0.07f * fold, 1.0f, 1.0f};
                          }).EncodePng());
    context.WriteResource(
        "characters/jersey_shade.png",
        GenerateImage(128, 128, [](Vec2 uv) {
            // 0 at the trunk's hem and 1 at its top; below 0 lies the strip of plain-coloured
            // parts, which stays unshaded.
            const float height = (1.0f - uv.y - jersey_map::kTrunkBottomV) / (1.0f - jersey_map::kTrunkBottomV);
            // Peaks at u of 0.25 and 0.75, the two sides, and the eighth power keeps it narrow:
            // halfway to the front it is down to 0.06.
            const float flank = std::pow(std::sin(kTurn * uv.x), 8.0f) * engine::InverseLerp(0.85f, 0.6f, height);
            const float tuck =
                engine::InverseLerp(0.28f, 0.0f, height) * (0.6f + 0.4f * std::sin(kTurn * uv.x * 14.0f));
            const float light = height < 0.0f ? 1.0f : 1.0f - 0.14f * flank - 0.16f * tuck;
            return Color{light, light, light, 1.0f};
        }).EncodePng());
}

}  // namespace

BAKE_GENERATOR(uniforms) {
    Json teams = context.ReadJson("clubs/clubs.json")["teams"];
    // Clubs without uniforms are dropped before the work is shared out, so that every slot below
    // gets an entry.
    std::erase_if(teams.Items(),
                  [](const Json& team) { return !team.Has("uniforms") || team["uniforms"].Size() == 0; });
    // Copied only for its length: each task writes its own slot, so the order of the teams holds
    // and no two tasks touch the same entry.
    Json swatches = teams;
    ParallelFor(teams.Size(), [&](size_t index) { swatches.Items()[index] = WriteUniforms(context, teams.At(index)); });
    context.WriteResource("characters/uniform_swatches.json",
                          Json::Object({{"type", "UIUniformTextures"}, {"Teams", swatches}}).Dump());
    WriteUmpireUniform(context, "umpire_plate", Color::FromRgb(0x23262E), kHomeWhite);
    WriteUmpireUniform(context, "umpire_field", Color::FromRgb(0x2A2E38), Color::FromRgb(0x8DBBE8));
    WriteLetteringFont(context);
    WriteClothMaps(context);
}

}  // namespace bake
