#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/materials/draw_state.h"
#include "engine/render/materials/material_properties.h"

namespace engine {

class GpuShader;

enum class PropertyKind { Float, Vector, Texture, TextureArray };

/// What a shader samples where its material has no texture.
ENGINE_ENUM(BlankTexture, white, black, grey, clear, normal, noise);

struct ShaderProperty {
    std::string name;
    PropertyId id;
    PropertyKind kind = PropertyKind::Float;
    Vec4 defaultValue{0.0f};
    BlankTexture blank = BlankTexture::white;
};

/// A ".shader" file: GLSL with lines that declare its properties and draw state. See docs/rendering.md.
class Shader : public Asset {
public:
    using IncludeReader = std::function<std::string(const std::string& file)>;

    /// The built-in resource "shaders/<name>.shader", or null.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Throws std::runtime_error for a declaration that it cannot read.
    Shader(std::string shaderName, const std::string& text, const IncludeReader& readInclude);
    ~Shader() override;

    /// The name that `Find` takes.
    const std::string& ShaderName() const { return _shaderName; }
    const std::vector<ShaderProperty>& Properties() const { return _properties; }
    /// The keywords that the source reads as uniform bools rather than as macros: a material with such a keyword and
    /// one without share a program.
    const std::vector<std::string>& Switches() const { return _switches; }
    /// Whether a mesh without bones is drawn by the program of those with bones, following its model matrix, so that
    /// the rigid parts of a figure share the program of its skinned ones.
    bool IsAlwaysSkinned() const { return _isAlwaysSkinned; }
    const ShaderProperty* FindProperty(PropertyId id) const;
    const DrawState& DefaultState() const { return _state; }
    /// Plain GLSL, with includes in place and properties turned into uniforms.
    const std::string& Source() const { return _source; }

private:
    friend class GpuShader;

    void Parse(const std::string& text, const IncludeReader& readInclude, int depth);
    void Declare(const std::string& line);
    void DeclareProperty(const std::string& kind, std::istream& words);

    std::string _shaderName;
    std::string _source;
    std::vector<ShaderProperty> _properties;
    std::vector<std::string> _switches;
    /// Whether it includes surface.glsl, whose vertices every such shader places alike.
    bool _drawsSurface = false;
    bool _isAlwaysSkinned = false;
    DrawState _state;
    mutable std::unique_ptr<GpuShader> _gpu;
};

}  // namespace engine
