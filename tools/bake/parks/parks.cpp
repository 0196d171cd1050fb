/*
 * Bakes one bundle for each park plan: the model, the name sign, a day and a night scene, and the
 * shared bundle files. ReadParkPlans supplies the plans, and the scene's text and the list of
 * files are read once before the parks are worked on in parallel. Text files pass through FillIn,
 * which swaps placeholders for the park's values and so ties a plan to the textures, sky and
 * colours its scene uses.
 */
#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "bake/parks/park_builder.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

/// The sign over the screen in centre field, and under it what the screen shows until the match fills its panels:
/// the club's emblem and a welcome to the park.
std::vector<uint8_t> DrawNameSign(Context& context, const ParkPlan& plan) {
    // Sign and screen share one picture, the screen directly below the sign. The fixed numbers
    // suit a width of 1024: the border takes 8 + 1008 + 8 and the name is centred on 512.
    const Vec2 size(kNameSignPicture.x, kNameSignPicture.y + kScreenPicture.y);
    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y), Shaded(plan.primary, 0.7f));
    canvas.RoundedRect({8, 8}, {1008, 112}, 12).Stroke(plan.accent, 4);
    canvas.Text(engine::ToUpper(plan.name), {512, 64}, {.size = 112, .spacing = 10, .maxWidth = 940})
        .Fill(engine::kWhite);

    const float top = kNameSignPicture.y;
    const Vec2 screen = kScreenPicture;
    canvas.Rect({0, top}, screen)
        .Fill(Paint::Linear({0, top}, {0, top + screen.y},
                            {{0.0f, Shaded(plan.primary, 1.1f)}, {1.0f, Shaded(plan.primary, 0.45f)}}));
    // A broad band of the second colour behind the emblem, edged with the third.
    canvas.Polygon({{0, top + 300}, {430, top}, {560, top}, {130, top + screen.y}, {0, top + screen.y}})
        .Fill(Shaded(plan.secondary, 0.9f));
    // This strip starts on the band's slanting edge, from 560 at the top to 130 at the bottom;
    // move both together or a gap opens.
    canvas.Polygon({{560, top}, {590, top}, {160, top + screen.y}, {130, top + screen.y}}).Fill(plan.accent);
    canvas.Circle({220, top + 216}, 170).Fill(Color(0, 0, 0, 0.25f));
    // The emblem's box of 300 is centred on the dark disc: 70 + 150 = 220 across and 66 + 150 =
    // 216 down. Each park needs an emblem file named after its code.
    canvas.DrawSvg(context.ReadText("emblems/" + plan.code + ".svg"), {70, top + 66}, {300, 300});

    const float text = 712;
    const TextStyle small{.font = kBodyFont, .size = 34, .spacing = 6, .maxWidth = 560};
    canvas.Text("WELCOME TO", {text, top + 96}, small).Fill(Shaded(plan.accent, 1.0f));
    canvas.Text(engine::ToUpper(plan.name), {text, top + 180}, {.size = 96, .spacing = 4, .maxWidth = 580})
        .Fill(engine::kWhite);
    canvas.Rect({text - 200, top + 244}, {400, 6}).Fill(plan.accent);
    canvas.Text("HOME OF THE", {text, top + 296}, small).Fill(Color::FromRgb(0xDCE3EE));
    canvas
        .Text(engine::ToUpper(plan.place + " " + plan.nickname), {text, top + 356},
              {.size = 64, .spacing = 3, .maxWidth = 580})
        .Fill(engine::kWhite);
    canvas.Rect({0, top + screen.y - 14}, {screen.x, 14}).Fill(plan.accent);
    return canvas.EncodePng();
}

/// The day sky over each setting: its zenith, its horizon (which the haze takes too) and how much of it is cloud.
struct Sky {
    Color zenith;
    Color horizon;
    float cloudCover;
};

Sky SkyOf(ParkSetting setting) {
    const auto rgb = Color::FromRgb;
    switch (setting) {
        case ParkSetting::City:
            return {rgb(0x2F66C4), rgb(0xC6D6E6), 0.5f};
        case ParkSetting::Harbor:
            return {rgb(0x3A78CF), rgb(0xD0E6F6), 0.42f};
        case ParkSetting::Coast:
            return {rgb(0x1F70DA), rgb(0xBDE4F8), 0.28f};
        case ParkSetting::Plains:
            return {rgb(0x3C7CD6), rgb(0xE4ECEE), 0.58f};
        case ParkSetting::Forest:
            return {rgb(0x3470C0), rgb(0xC3DAE8), 0.5f};
        case ParkSetting::Mountains:
            return {rgb(0x1858C6), rgb(0xB3D2F2), 0.34f};
        case ParkSetting::Desert:
            return {rgb(0x2C72D2), rgb(0xEFDFC4), 0.12f};
    }
    // All the settings return above, so this serves only a value outside the enum.
    return {rgb(0x3375E0), rgb(0xC2E0FA), 0.42f};
}

/// The files of content/parks/bundle/ go into every park's bundle, with each "$(name)" filled in.
std::string FillIn(std::string text, const ParkPlan& plan) {
    const Sky sky = SkyOf(plan.setting);
    // The first style of each kind uses the bare texture name and the others add their own: Glass
    // gives "facade_glass". Names that include the quotes stand for numbers: the template holds a
    // string there, and replacing its quotes too leaves a bare number such as 0.500000. The
    // track's colour lies 60 percent of the way from the park's clay to a fixed brown.
    const std::pair<const char*, std::string> values[] = {
        {"$(facade)",
         plan.facade == Facade::Arches ? "facade" : "facade_" + engine::ToLower(engine::EnumName(plan.facade))},
        {"$(seat)",
         plan.seatStyle == SeatStyle::Chairs ? "seat" : "seat_" + engine::ToLower(engine::EnumName(plan.seatStyle))},
        {"$(suite)", plan.suiteStyle == SuiteStyle::Panes
                         ? "suite"
                         : "suite_" + engine::ToLower(engine::EnumName(plan.suiteStyle))},
        {"$(wallFacing)", plan.wallFacing == WallFacing::Pads
                              ? "wall_pad"
                              : "wall_" + engine::ToLower(engine::EnumName(plan.wallFacing))},
        {"$(zenith)", sky.zenith.ToHex()},
        {"$(horizon)", sky.horizon.ToHex()},
        {"\"$(cloudCover)\"", std::to_string(sky.cloudCover)},
        {"$(code)", plan.code},
        {"$(grass)", plan.grass.ToHex()},
        {"$(clay)", plan.clay.ToHex()},
        {"$(track)", engine::Lerp(plan.clay, Color::FromRgb(0x8A4430), 0.6f).ToHex()},
        {"$(seats)", plan.seats.ToHex()},
        {"$(mowing)", "MOW_" + engine::ToUpper(engine::EnumName(plan.mowing))},
        {"$(infield)", plan.moundPath ? "MOUND_PATH" : "MOUND_LAWN"},
        {"\"$(mowingWidth)\"", std::to_string(plan.mowingWidth)},
        {"\"$(mowingStrength)\"", std::to_string(plan.mowingStrength)},
        {"\"$(leftPole)\"", std::to_string(plan.fence[0])},
        {"\"$(rightPole)\"", std::to_string(plan.fence[4])},
    };
    // Each pass works on the result of the one before, so a value must not itself contain a later
    // placeholder. The closing bracket keeps "$(mowing)" from matching inside "$(mowingWidth)".
    for (const auto& [name, value] : values) {
        text = engine::Replace(text, name, value);
    }
    return text;
}

}  // namespace

BAKE_GENERATOR(parks) {
    const std::vector<ParkPlan> plans = ReadParkPlans(context);
    const std::string scene = context.ReadText("parks/stadium.json");
    const std::vector<std::string> files = context.List("parks/bundle");
    // Parks may be baked at the same time, so the body only reads what it captures and writes to
    // the bundle of its own park. Codes must therefore differ even in lower case.
    ParallelFor(plans.size(), [&](size_t index) {
        const ParkPlan& plan = plans[index];
        const std::string bundle = "stadiums/stadium_" + engine::ToLower(plan.code);
        // The seed comes from the park's code and not its index, so reordering the plans leaves a
        // park's model as it was.
        context.WriteToBundle(bundle, "park.glb",
                              engine::EncodeGlb(ParkBuilder(plan, context.Seed(plan.code)).Build()));
        context.WriteToBundle(bundle, "name_sign.png", DrawNameSign(context, plan));
        // Day and night share everything: ChangeTimeOfDay lights the park as the match asks.
        for (const char* time : {"_D", "_N"}) {
            // The bundle's name has the code in lower case, while the scene's name keeps it as
            // written.
            context.WriteToBundle(bundle, "Stadium_" + plan.code + time + ".json", FillIn(scene, plan));
        }
        for (const std::string& file : files) {
            // The folder is dropped from the path, so files of the same name in different folders
            // would collide. Without a slash, rfind gives npos, and adding 1 wraps to 0, which
            // keeps the whole name.
            context.WriteToBundle(bundle, file.substr(file.rfind('/') + 1), FillIn(context.ReadText(file), plan));
        }
    });
}

}  // namespace bake
