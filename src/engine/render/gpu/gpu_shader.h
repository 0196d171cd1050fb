#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu/gl_object.h"

namespace engine {

class Shader;

/// What a draw call needs of a shader besides the material's keywords. The counts of bones and cascades and the set
/// textures reach the program as uniforms; each combination of the rest is compiled on first use.
struct ShaderVariant {
    /// 0 for a mesh without bones.
    int skinWeights = 0;
    /// 0 for a surface that takes no shadows.
    int shadowCascades = 0;
    int extraLights = 0;
    bool morphed = false;
    bool instanced = false;
    bool shadowPass = false;
    bool blended = false;
    /// One bit for each of the shader's properties that has a texture.
    std::uint64_t textures = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// One compiled variant and the places of its uniforms; -1 is the place of one that it does not use.
struct GpuProgram {
    static constexpr unsigned kFrameBlock = 0;
    static constexpr unsigned kSkinBlock = 1;
    static constexpr int kShadowMapUnit = 0;

    struct Property {
        int location = -1;
        int tilingLocation = -1;
        /// Of the bool that tells the shader whether the material has set the texture.
        int isSetLocation = -1;
        int textureUnit = -1;
    };

    GlObject program;
    /// In the order of the shader's properties.
    std::vector<Property> properties;
    /// In the order of the shader's switches.
    std::vector<int> switches;
    int model = -1;
    int shapeWeights = -1;
    int sunMask = -1;
    int lightMask = -1;
    int skinWeights = -1;
    int shadowCascades = -1;
};

/// The compiled variants of a shader.
class GpuShader {
public:
    /// Throws GraphicsError when the driver refuses the shader.
    static const GpuProgram& ProgramOf(const Shader& shader, const std::vector<std::string>& keywords,
                                       const ShaderVariant& variant, const ContextToken& context);

private:
    std::map<std::vector<std::string>, std::map<ShaderVariant, const GpuProgram*>> _programs;
    /// By the macros that the source is compiled with; variants that come to the same macros share a program.
    std::map<std::string, GpuProgram> _compiled;
    bool _shadowNeedsSurface = false;
    /// What a bare shadow of a surface shader is drawn with, once one is.
    std::shared_ptr<Shader> _bareShadow;
};

}  // namespace engine
