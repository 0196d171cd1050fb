#include "bake/common/canvas.h"
#include "bake/generator.h"

namespace bake {

BAKE_GENERATOR(ui_fonts) {
    constexpr const char* kJapaneseBoldFont = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";
    for (const char* file : {kHeadingFont, kBodyFont, kBoldFont, kJapaneseFont, kJapaneseBoldFont}) {
        context.WriteResource("UI/Fonts/" + engine::Path(file).filename().string(), context.Read(file));
    }
}

}  // namespace bake
