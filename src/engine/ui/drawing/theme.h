#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/ui/text/font.h"

namespace engine {

class Atlas;
struct AtlasSprite;

/// The fonts, atlases and inline symbols that all widgets share: the resource UI/Theme.json.
class Theme : public Asset {
public:
    static Theme& Get();

    /// Throws for a name that the theme lacks.
    const Font& FindFont(const std::string& name) const;
    /// Labels that ask for one font get another from now on.
    void RedirectFont(const std::string& name, const std::string& replacement);
    const Font& SymbolFont() const { return FindFont(_symbolFont); }

    const AtlasSprite* FindSprite(std::string_view name) const;

    /// The name is in lower case.
    const TextSymbol* FindSymbol(const std::string& name) const;
    /// Adds or changes what labels draw for "[name]", such as a prompt when the player takes up another device.
    void SetSymbol(std::string_view name, TextSymbol symbol);

    /// Changes whenever texts have to be laid out again.
    int Version() const { return _version; }

    void OnLoaded() override;

private:
    ENGINE_DESCRIBED(Theme);

    void MarkChanged();

    std::map<std::string, Font> _fonts;
    std::map<std::string, std::string> _redirectedFonts;
    std::string _symbolFont;
    std::vector<std::shared_ptr<Atlas>> _atlases;
    std::map<std::string, TextSymbol> _symbols;
    int _version = 0;
};

}  // namespace engine
