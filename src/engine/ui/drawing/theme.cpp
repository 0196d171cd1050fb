/*
 * Answers widgets that ask by name for fonts, sprites and inline symbols. Loading checks that each
 * font has a regular face and puts the symbols' names in lower case, which the later searches rely
 * on. The calls that redirect a font or set a symbol end in MarkChanged, which raises the version
 * and invalidates the widget layout.
 */
#include "engine/ui/drawing/theme.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/widget_layout.h"

namespace engine {
namespace {

struct LoadedTheme {
    std::shared_ptr<Theme> theme = LoadAsset<Theme>("UI/Theme.json");
};

}  // namespace

ENGINE_TYPE(Font) {
    ENGINE_FIELD(regular);
    ENGINE_FIELD(bold);
    ENGINE_FIELD(fallbacks);
    ENGINE_FIELD(fallbackScale);
}

ENGINE_TYPE(TextSymbol) {
    ENGINE_FIELD(cap);
    ENGINE_FIELD(caption);
    ENGINE_FIELD(sprite);
    ENGINE_FIELD(capColor);
    ENGINE_FIELD(inkColor);
}

ENGINE_TYPE(Theme, Asset) {
    type.Field("fonts", &Theme::_fonts);
    type.Field("symbolFont", &Theme::_symbolFont);
    type.Field("atlases", &Theme::_atlases);
    type.Field("symbols", &Theme::_symbols);
}

Theme& Theme::Get() {
    return *Global<LoadedTheme>().theme;
}

void Theme::OnLoaded() {
    for (const auto& [name, font] : _fonts) {
        if (!font.regular) {
            throw ContentError("the font " + name + " has no regular face");
        }
    }
    // The old map is moved out first, since the loop fills the member anew. Of names that differ
    // only in case, the last in map order wins: "ok" over "OK".
    for (auto& [name, symbol] : std::exchange(_symbols, {})) {
        _symbols[ToLower(name)] = std::move(symbol);
    }
}

const Font& Theme::FindFont(const std::string& name) const {
    const auto redirected = _redirectedFonts.find(name);
    // One redirection is followed and no more: with A sent to B and B to C, asking for A gives B.
    const auto found = _fonts.find(redirected == _redirectedFonts.end() ? name : redirected->second);
    if (found == _fonts.end()) {
        throw ContentError(Path() + ": no font is named " + name);
    }
    return found->second;
}

void Theme::RedirectFont(const std::string& name, const std::string& replacement) {
    _redirectedFonts[name] = replacement;
    MarkChanged();
}

const AtlasSprite* Theme::FindSprite(std::string_view name) const {
    // When several atlases have the name, the earliest in the list wins.
    for (const std::shared_ptr<Atlas>& atlas : _atlases) {
        if (const AtlasSprite* sprite = atlas->Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

const TextSymbol* Theme::FindSymbol(const std::string& name) const {
    // Does not fold case itself, so a name with capitals finds nothing.
    const auto found = _symbols.find(name);
    return found == _symbols.end() ? nullptr : &found->second;
}

void Theme::SetSymbol(std::string_view name, TextSymbol symbol) {
    _symbols[ToLower(name)] = std::move(symbol);
    MarkChanged();
}

void Theme::MarkChanged() {
    ++_version;
    WidgetLayout::Invalidate();
}

}  // namespace engine
