/*
 * Writes the interface's fonts as resources: three go out as read under their own file names,
 * while the two body faces are renamed to the game's family on the way.
 */
#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "bake/ui/font_family.h"

namespace bake {

/// The family of the interface's body text, as the game calls it.
constexpr const char* kBodyFamily = "Zarvo Sans";

BAKE_GENERATOR(ui_fonts) {
    constexpr const char* kJapaneseBoldFont = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
    for (const char* file : {kHeadingFont, kJapaneseFont, kJapaneseBoldFont}) {
        context.WriteResource("UI/Fonts/" + engine::Path(file).filename().string(), context.Read(file));
    }
    // Both faces share one family name; the style in their name tables tells them apart.
    for (const auto& [file, resource] :
         {std::pair{kBodyFont, "ZarvoSans-Regular.ttf"}, {kBoldFont, "ZarvoSans-Bold.ttf"}}) {
        context.WriteResource(std::string("UI/Fonts/") + resource, WithFamilyName(context.Read(file), kBodyFamily));
    }
}

}  // namespace bake
