#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// The name of a shader property, hashed. Any text converts to one.
struct PropertyId {
    std::uint32_t value = 0;

    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) : value(2166136261u) {
        for (const char letter : name) {
            value = (value ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        }
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr auto operator<=>(const PropertyId&) const = default;
};

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};
    bool clamp = false;
};

/// Named values for a shader. A material is one such set; a renderer can lay another over it. Values that the shader
/// does not know are kept and ignored.
class MaterialProperties {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, Vec4(color.r, color.g, color.b, color.a)); }
    void SetVector(PropertyId id, Vec4 value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) { Slot(id).texture = std::move(texture); }
    void SetTextureScale(PropertyId id, Vec2 scale) { Slot(id).scale = scale; }
    void SetTextureOffset(PropertyId id, Vec2 offset) { Slot(id).offset = offset; }
    void SetTextureClamp(PropertyId id, bool clamp) { Slot(id).clamp = clamp; }

    /// What has not been set reads as zero, or in a material as its shader's default.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    Vec2 GetTextureScale(PropertyId id) const;

    const Vec4* FindVector(PropertyId id) const;
    const TextureSlot* FindTexture(PropertyId id) const;
    bool IsEmpty() const { return _vectors.empty() && _textures.empty(); }
    void Clear();

private:
    TextureSlot& Slot(PropertyId id);

    std::vector<std::pair<PropertyId, Vec4>> _vectors;
    std::vector<std::pair<PropertyId, TextureSlot>> _textures;
};

}  // namespace engine
