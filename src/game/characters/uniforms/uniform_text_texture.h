#pragma once

#include <memory>

#include "engine/core/data/enum.h"

namespace engine {
class TextureArray;
}  // namespace engine

namespace game {

/// Where one player's name and numbers have been drawn.
struct UniformTextTexture {
    ENGINE_NESTED_ENUM(eTextureQuality, Low, High);

    eTextureQuality TextureQuality = eTextureQuality::Low;
    std::shared_ptr<engine::TextureArray> TextureArray;
    int TextureArrayIndex = 0;
};

}  // namespace game
