/*
 * Renders folders of SVG files into square atlas pages and writes each page as a PNG with a JSON
 * that maps sprite names to pixel rectangles. The generator packs three folders this way; each
 * emblem is listed under two names that share one rectangle.
 */
#include <cmath>

#include "bake/common/canvas.h"
#include "bake/generator.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kAtlasSpriteSide = 128;
// Wide enough that neighbours do not show in the smaller mipmaps.
constexpr int kAtlasMargin = 8;
constexpr int kAtlasCellSide = kAtlasSpriteSide + 2 * kAtlasMargin;

/// Packs every SVG file of a folder, under each name that `namesOf` gives for the file's own name.
void PackAtlas(Context& context, const std::string& folder, const std::string& atlasName,
               std::vector<std::string> (*namesOf)(const std::string&)) {
    const std::vector<std::string> files = context.List(folder, ".svg");
    // The smallest square grid that holds all files: 10 files give 4 columns and a page 4 * 144 =
    // 576 pixels wide. An empty folder still gets one cell, so the page has a size.
    const int columns = std::max(static_cast<int>(std::ceil(std::sqrt(files.size()))), 1);
    Image page(columns * kAtlasCellSide, columns * kAtlasCellSide);
    Json sprites = Json::Object();
    int index = 0;
    for (const std::string& file : files) {
        // Cells fill row by row with the sprite set in by the margin: in 4 columns, index 5 is
        // column 1, row 1, so x and y are both 152.
        const int x = index % columns * kAtlasCellSide + kAtlasMargin;
        const int y = index / columns * kAtlasCellSide + kAtlasMargin;
        page.Paste(RenderSvg(context.ReadText(file), kAtlasSpriteSide, kAtlasSpriteSide), x, y);
        for (const std::string& name : namesOf(engine::Path(file).stem().string())) {
            sprites[name] = Json::Array({x, y, kAtlasSpriteSide, kAtlasSpriteSide});
        }
        ++index;
    }
    BleedEdges(page, kAtlasMargin);

    const std::string path = "UI/Atlases/" + atlasName;
    context.WriteResource(path + ".png", page.EncodePng());
    context.WriteResource(
        path + ".json", Json::Object({{"type", "Atlas"}, {"texture", path + ".png"}, {"sprites", sprites}}).Dump(true));
}

}  // namespace

BAKE_GENERATOR(ui_atlases) {
    PackAtlas(context, "atlases/Icons", "Icons", [](const std::string& name) { return std::vector{name}; });
    PackAtlas(context, "atlases/Prompts", "Prompts", [](const std::string& name) { return std::vector{name}; });
    PackAtlas(context, "emblems", "Logos",
              [](const std::string& code) { return std::vector{code, "Logo_" + code + "_small"}; });
}

}  // namespace bake
