#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/materials/draw_state.h"
#include "engine/render/materials/material_properties.h"

namespace engine {

class Shader;

/// A shader with values for its properties, keywords that switch parts of it on, and a draw state.
class Material : public Asset, public MaterialProperties {
public:
    ENGINE_DESCRIBED(Material);

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);
    /// A new material of a built-in shader, such as "lit". Throws when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// A copy under the same name.
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    /// Keeps the values and keywords, and takes the new shader's draw state.
    void SetShader(std::shared_ptr<Shader> shader);
    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const;

    /// The properties "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// An enabled keyword is a macro in the shader.
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// In alphabetical order.
    const std::vector<std::string>& Keywords() const { return _keywords; }

    DrawState& State() { return _state; }
    const DrawState& State() const { return _state; }

    /// {"shader": "lit", "_Color": "#RRGGBB", "_MainTex": "a.png", "keywords": [...], "blend": "Alpha", ...}
    void Read(const Json& json, ReadContext& context) override;

private:
    void ReadProperty(const std::string& name, const Json& json, ReadContext& context);
    void ReadTexture(PropertyId id, const Json& json, ReadContext& context);
    void ReadOption(const std::string& name, const Json& json, ReadContext& context);

    std::shared_ptr<Shader> _shader;
    std::vector<std::string> _keywords;
    DrawState _state;
};

}  // namespace engine
