/*
 * Turns the list of clubs into their logo pictures and the templates that point to them. For each
 * club an emblem is rendered from its SVG at two sizes, from which the watermark, the normal map
 * and the small icons are made, and the nickname is drawn as a picture of its own. The templates
 * are built from the same list, and share `LogoPath` with the pictures so that both agree on where
 * a logo lies.
 */
#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "game/data/players/portrait_paths.h"

namespace bake {
namespace {

constexpr int kLogoSize = 512;
constexpr int kSmallLogoSize = 128;
constexpr engine::Vec2 kNameLogoSize{384.0f, 112.0f};

float Brightness(engine::Color color) {
    // Multiplying by alpha makes a clear pixel count as dark whatever colour it holds, so hidden
    // colour adds nothing to the watermark.
    return color.a * (0.299f * color.r + 0.587f * color.g + 0.114f * color.b);
}

/// White, and as opaque as the emblem is bright, for a screen to tint.
Image Watermark(const Image& logo) {
    Image mark(logo.width, logo.height);
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            mark.SetPixel(x, y, {1.0f, 1.0f, 1.0f, Brightness(logo.Pixel(x, y))});
        }
    }
    return mark;
}

/// Bright parts stand proud of the dark outlines, like an enamel badge.
Image NormalMap(const Image& logo) {
    constexpr float kRelief = 1.5f;
    const Image soft = Blurred(logo, 1.0f);
    const auto height = [&](int x, int y) { return kRelief * Brightness(soft.Pixel(x, y)); };
    Image normals(logo.width, logo.height);
    for (int y = 0; y < logo.height; ++y) {
        for (int x = 0; x < logo.width; ++x) {
            // The differences give a normal that leans away from the brighter side, with y
            // positive towards smaller rows. Flat parts pack to (0.5, 0.5, 1). Where brightness
            // goes from 0 on the left to 1 on the right, the slope is (-1.5, 0, 1), which packs to
            // about (0.08, 0.5, 0.78).
            const engine::Vec3 slope(height(x - 1, y) - height(x + 1, y), height(x, y + 1) - height(x, y - 1), 1.0f);
            const engine::Vec3 packed = engine::Normalized(slope) * 0.5f + 0.5f;
            normals.SetPixel(x, y, {packed.x, packed.y, packed.z, 1.0f});
        }
    }
    return normals;
}

std::string LogoPath(const std::string& name) {
    return std::string(game::PortraitPaths::kTeamLogoDirectory) + name + ".png";
}

void WriteLogos(Context& context, const std::string& code) {
    const std::string svg = context.ReadText("emblems/" + code + ".svg");
    // Both sizes are rendered from the vector source, rather than the small one being scaled down
    // from the large.
    Image logo = RenderSvg(svg, kLogoSize, kLogoSize);
    Image small = RenderSvg(svg, kSmallLogoSize, kSmallLogoSize);
    BleedEdges(logo);
    BleedEdges(small);
    context.WriteResource(LogoPath(code), logo.EncodePng());
    context.WriteResource(LogoPath(code + "_WM"), Watermark(logo).EncodePng());
    // Made from the small logo, so this map is 128 pixels across while the watermark is 512.
    context.WriteResource(LogoPath(code + "_NRM"), NormalMap(small).EncodePng());
    context.WriteResource("TeamSpecific/SmallLogos/Logo_" + code + "_small.png", small.EncodePng());
    context.WriteResource("TeamSpecific/HighResTeamIcons/" + code + ".png", small.EncodePng());
}

/// The nickname in the club's colours, for the dark screen in centre field.
void WriteNameLogo(Context& context, const engine::Json& team) {
    constexpr float kOutline = 6.0f;
    const auto colorOf = [&](const char* key) { return engine::Color::Parse(team[key].AsString()).value(); };
    Canvas canvas(static_cast<int>(kNameLogoSize.x), static_cast<int>(kNameLogoSize.y));
    // Keeps 24 of the 384 units free, 12 on either side of centred text, so that the outline of 6
    // has room.
    const TextStyle style{.font = kBoldItalicFont, .size = 80.0f, .maxWidth = kNameLogoSize.x - 4.0f * kOutline};
    canvas.Text(team["nickname"].AsString(), kNameLogoSize * engine::Vec2(0.5f, 0.45f), style)
        .FillOutlined(colorOf("accent"), colorOf("primary"), kOutline);
    Image logo = canvas.ToImage();
    BleedEdges(logo);
    context.WriteResource("TeamNameLogos/" + team["code"].AsString() + ".png", logo.EncodePng());
}

std::string TeamAssetsTemplate(const std::vector<engine::Json>& teams) {
    using engine::Json;
    Json entries = Json::Array();
    for (const Json& team : teams) {
        entries.Add(Json::Object({{"Team", engine::EnumName(static_cast<game::eTeam>(team["value"].AsInt()))},
                                  {"BigLogo2d", LogoPath(team["code"].AsString())}}));
    }
    const Json component = Json::Object({{"type", "TeamAssets"}, {"_teams", entries}});
    return Json::Object({{"type", "Template"}, {"name", "TeamAssets"}, {"components", Json::Array({component})}})
        .Dump(true);
}

}  // namespace

BAKE_GENERATOR(emblems) {
    const std::vector<engine::Json> teams = context.ReadJson("clubs/clubs.json").At("teams").Items();
    // Clubs are handled independently: the jobs only read the shared list, and each writes to
    // paths that hold its club's code. Codes must therefore be unique, or two jobs would write the
    // same file.
    ParallelFor(teams.size(), [&](std::size_t team) {
        WriteLogos(context, teams[team]["code"].AsString());
        WriteNameLogo(context, teams[team]);
    });
    context.WriteResource(LogoPath("blank"), Image(4, 4).EncodePng());
    context.WriteResource("TeamSpecific/Console/FrontEnd/TeamAssets.json", TeamAssetsTemplate(teams));
    context.WriteResource("TeamSpecific/Console/BackEnd/TeamAssets.json", TeamAssetsTemplate(teams));
}

}  // namespace bake
