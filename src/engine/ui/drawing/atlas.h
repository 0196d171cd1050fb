#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Texture;

struct AtlasSprite {
    const std::shared_ptr<Texture>* texture = nullptr;
    /// From the sprite's bottom-left corner to its top-right one.
    UiRect uv;
    /// In pixels.
    Vec2 size{0.0f};
};

/// Named pictures that share one texture. Its file gives each one's rectangle in pixels from the top-left corner.
class Atlas : public Asset {
public:
    const AtlasSprite* Find(std::string_view name) const;
    /// From now on this atlas answers with the sprites of another; null undoes it.
    void SetReplacement(std::shared_ptr<Atlas> replacement);

    void OnLoaded() override;

private:
    ENGINE_DESCRIBED(Atlas);

    std::shared_ptr<Texture> _texture;
    std::map<std::string, Rect> _rectangles;
    std::map<std::string, AtlasSprite, std::less<>> _sprites;
    std::shared_ptr<Atlas> _replacement;
};

}  // namespace engine
