#include "engine/render/gpu/gpu_shader.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/graphics_error.h"
#include "engine/render/materials/shader.h"

namespace engine {
namespace {

constexpr int kDriverLogLength = 4096;
constexpr std::string_view kBareShadowShader = "Hidden/Shadow";

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// Whether the source names the macro anywhere, as a whole word.
bool Names(const std::string& source, std::string_view name) {
    for (std::size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !IsNameCharacter(source[at - 1])) && (end == source.size() || !IsNameCharacter(source[end]))) {
            return true;
        }
    }
    return false;
}

/// The macros of a variant that its shader reads. Those that the source never names cannot change what it compiles
/// to, so variants that differ only by them share one program.
std::string MacrosOf(const Shader& shader, const std::vector<std::string>& keywords, const ShaderVariant& variant) {
    std::string macros;
    const auto define = [&](std::string_view name, int value) {
        if (value != 0 && Names(shader.Source(), name)) {
            macros += fmt::format("#define {} {}\n", name, value);
        }
    };
    define("SKINNED", variant.skinWeights > 0);
    define("MAX_BONES", GpuMesh::kMostBones);
    define("EXTRA_LIGHTS", variant.extraLights);
    define("MORPHED", variant.morphed);
    define("INSTANCED", variant.instanced);
    define("SHADOW_PASS", variant.shadowPass);
    define("BLENDED", variant.blended);
    for (const std::string& keyword : keywords) {
        if (Names(shader.Source(), keyword) &&
            std::ranges::find(shader.Switches(), keyword) == shader.Switches().end()) {
            macros += fmt::format("#define {}\n", keyword);
        }
    }
    return macros;
}

GLuint AttachStage(GLuint program, GLenum stage, const Shader& shader, const std::string& macros) {
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n#define {}\n{}#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", macros, shader.Source());
    const char* text = source.c_str();
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    glAttachShader(program, object);
    // The program keeps it alive until it is detached.
    glDeleteShader(object);

    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[kDriverLogLength] = {};
        glGetShaderInfoLog(object, kDriverLogLength, nullptr, log);
        throw GraphicsError(fmt::format("The shader '{}' does not compile:\n{}", shader.ShaderName(), log));
    }
    return object;
}

void LinkStages(GLuint program, const Shader& shader) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char log[kDriverLogLength] = {};
        glGetProgramInfoLog(program, kDriverLogLength, nullptr, log);
        throw GraphicsError(fmt::format("The shader '{}' does not link:\n{}", shader.ShaderName(), log));
    }
}

void LocateUniforms(GpuProgram& result, const Shader& shader) {
    const GLuint program = result.program.Name();
    glUseProgram(program);
    for (const auto& [name, binding] :
         {std::pair("Frame", GpuProgram::kFrameBlock), {"Skin", GpuProgram::kSkinBlock}}) {
        const GLuint block = glGetUniformBlockIndex(program, name);
        if (block != GL_INVALID_INDEX) {
            glUniformBlockBinding(program, block, binding);
        }
    }
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), GpuProgram::kShadowMapUnit);
    result.model = glGetUniformLocation(program, "uModel");
    result.shapeWeights = glGetUniformLocation(program, "uShapeWeights");
    result.sunMask = glGetUniformLocation(program, "uSunMask");
    result.lightMask = glGetUniformLocation(program, "uLightMask");
    result.skinWeights = glGetUniformLocation(program, "uSkinWeights");
    result.shadowCascades = glGetUniformLocation(program, "uShadowCascades");

    for (const std::string& keyword : shader.Switches()) {
        result.switches.push_back(glGetUniformLocation(program, keyword.c_str()));
    }

    int lastUnit = GpuProgram::kShadowMapUnit;
    for (const ShaderProperty& declared : shader.Properties()) {
        GpuProgram::Property& property = result.properties.emplace_back();
        property.location = glGetUniformLocation(program, declared.name.c_str());
        if (declared.kind == PropertyKind::Texture || declared.kind == PropertyKind::TextureArray) {
            property.tilingLocation = glGetUniformLocation(program, (declared.name + "Tiling").c_str());
            property.isSetLocation = glGetUniformLocation(program, ("HAS" + declared.name).c_str());
            if (property.location >= 0) {
                property.textureUnit = ++lastUnit;
                glUniform1i(property.location, property.textureUnit);
            }
        }
    }
}

GpuProgram CompileProgram(const Shader& shader, const std::string& macros, const ContextToken& context) {
    GpuProgram result;
    result.program = GlObject(GlObject::Kind::Program, context);
    const GLuint program = result.program.Name();
    const GLuint stages[] = {AttachStage(program, GL_VERTEX_SHADER, shader, macros),
                             AttachStage(program, GL_FRAGMENT_SHADER, shader, macros)};
    LinkStages(program, shader);
    // A linked program needs its stages no more: detached, they go, and with them all that the compiler kept of them.
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
    LocateUniforms(result, shader);
    return result;
}

/// Whether the shader's shadows cut holes or move vertices, and so depend on more than the mesh.
bool ShadowNeedsSurface(const Shader& shader) {
    const std::string& source = shader.Source();
    return source.find("#define ALPHA_CUT") != std::string::npos ||
           source.find("#define DISPLACED") != std::string::npos;
}

}  // namespace

const GpuProgram& GpuShader::ProgramOf(const Shader& shader, const std::vector<std::string>& keywords,
                                       const ShaderVariant& variant, const ContextToken& context) {
    if (!shader._gpu) {
        shader._gpu = std::make_unique<GpuShader>();
        shader._gpu->_shadowNeedsSurface = ShadowNeedsSurface(shader);
    }
    // Which textures are set is a uniform, as are the counts of bones and cascades.
    ShaderVariant key = variant;
    key.textures = 0;
    key.skinWeights = std::min(variant.skinWeights, 1);
    // A mesh without bones of such a shader is drawn by the program of those with bones, to which no bone is a
    // uniform too; that program also takes the inputs of shapes.
    if (shader.IsAlwaysSkinned() && !variant.instanced) {
        key.skinWeights = 1;
        key.morphed = true;
    }
    key.shadowCascades = 0;
    // Any other shadow is drawn without its surface, so all materials of the shader share one program for it.
    const bool isBareShadow = variant.shadowPass && !shader._gpu->_shadowNeedsSurface &&
                              std::ranges::find(keywords, "ALPHA_CUT") == keywords.end();
    if (isBareShadow) {
        key.blended = false;
        if (shader._drawsSurface) {
            if (!shader._gpu->_bareShadow) {
                shader._gpu->_bareShadow = Shader::Find(kBareShadowShader);
            }
            if (shader._gpu->_bareShadow) {
                return ProgramOf(*shader._gpu->_bareShadow, {}, key, context);
            }
        }
    }
    // A bare shadow compiles no keyword, and no program compiles the keywords that its shader reads as uniforms.
    static const std::vector<std::string> kNoKeywords;
    std::vector<std::string> macroKeywords;
    if (!isBareShadow && !shader.Switches().empty()) {
        std::ranges::copy_if(keywords, std::back_inserter(macroKeywords), [&](const std::string& keyword) {
            return std::ranges::find(shader.Switches(), keyword) == shader.Switches().end();
        });
    }
    const std::vector<std::string>& macros =
        isBareShadow ? kNoKeywords : (shader.Switches().empty() ? keywords : macroKeywords);
    const GpuProgram*& program = shader._gpu->_programs[macros][key];
    if (program == nullptr) {
        std::string defines = MacrosOf(shader, macros, key);
        GpuProgram& compiled = shader._gpu->_compiled[defines];
        if (!compiled.program.IsValid()) {
            compiled = CompileProgram(shader, defines, context);
        }
        program = &compiled;
    }
    return *program;
}

}  // namespace engine
