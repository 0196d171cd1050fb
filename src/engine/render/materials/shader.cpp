/*
 * Turns the text of a shader file into plain GLSL, a list of properties, a list of switches and a
 * default draw state. The constructor does all the parsing: Parse goes through the lines, calls
 * itself for includes and passes lines that start with '@' to Declare, which leaves property kinds
 * to DeclareProperty. Uniforms are written to the source at the place of their declaration, so
 * GLSL further down can use them. Unreadable words set the stream's failbit, which Declare turns
 * into an exception.
 */
#include "engine/render/materials/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/render/gpu/gpu_shader.h"

namespace engine {
namespace {

constexpr std::string_view kShaderFolder = "shaders/";
constexpr std::string_view kShaderExtension = ".shader";
constexpr std::string_view kIncludeDirective = "#include \"";
constexpr int kDeepestInclude = 8;
constexpr std::string_view kSurfaceInclude = "surface.glsl";

std::shared_ptr<Asset> LoadShaderFile(const AssetFile& file) {
    // Cuts "shaders/lit.shader" down to "lit", the form that Find takes. The extension is removed
    // by length alone, so the path must end in it.
    std::string name = file.Path().substr(0, file.Path().size() - kShaderExtension.size());
    if (name.starts_with(kShaderFolder)) {
        name.erase(0, kShaderFolder.size());
    }
    // Capturing the file by reference works because the constructor calls the reader only while it
    // parses and does not store it.
    return std::make_shared<Shader>(name, file.ReadBytes(), [&file](const std::string& include) {
        const AssetFile included = LocateFile(std::string(kShaderFolder) + include, file.Source());
        if (!included) {
            throw std::runtime_error(fmt::format("the included file '{}' is missing", include));
        }
        return included.ReadBytes();
    });
}

// data() yields a terminated string here because the view spans a whole literal.
const AssetLoader kShaderLoader(kShaderExtension.data(), &LoadShaderFile);

template <typename Enum>
Enum ReadShaderWord(std::istream& words) {
    std::string word;
    words >> word;
    const std::optional<Enum> value = ParseEnum<Enum>(word, true);
    if (!value) {
        // The value returned after a failure is not used for long: Declare sees the failbit and
        // throws.
        words.setstate(std::ios::failbit);
    }
    return value.value_or(Enum{});
}

bool ReadShaderSwitch(std::istream& words) {
    std::string word;
    words >> word;
    if (word != "On" && word != "Off") {
        words.setstate(std::ios::failbit);
    }
    return word == "On";
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const std::string path = fmt::format("{}{}{}", kShaderFolder, name, kShaderExtension);
    // Looking for the file first lets a missing shader give null without a call to LoadAsset.
    return LocateFile(path) ? LoadAsset<Shader>(path) : nullptr;
}

Shader::Shader(std::string shaderName, const std::string& text, const IncludeReader& readInclude)
    : _shaderName(std::move(shaderName)) {
    Parse(text, readInclude, 0);
}

// Defined here, where GpuShader is a complete type, as the unique_ptr to it requires; the header
// only declares that class.
Shader::~Shader() = default;

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(_properties, id, &ShaderProperty::id);
    return found == _properties.end() ? nullptr : &*found;
}

void Shader::Parse(const std::string& text, const IncludeReader& readInclude, int depth) {
    // The file itself has depth 0, so eight levels of includes are accepted and a ninth throws.
    // This is what ends a circle, but a plain chain of that length fails in the same way.
    if (depth > kDeepestInclude) {
        throw std::runtime_error("files include each other in a circle");
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The directive must open the line exactly as spelled; an indented one is copied into the
        // source as ordinary GLSL.
        if (line.starts_with(kIncludeDirective)) {
            const std::string rest = line.substr(kIncludeDirective.size());
            const std::string file = rest.substr(0, rest.find('"'));
            // Once set it stays set, also when the include sits inside another included file.
            _drawsSurface = _drawsSurface || file == kSurfaceInclude;
            Parse(readInclude(file), readInclude, depth + 1);
        } else if (line.starts_with('@')) {
            Declare(line);
        } else {
            _source += line + '\n';
        }
    }
}

void Shader::Declare(const std::string& line) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "@blend") {
        // The blend mode brings a queue and depth writing with it, so "@queue" and "@depth_write"
        // must come after "@blend" to have the last word.
        _state.SetBlend(ReadShaderWord<BlendMode>(words));
    } else if (kind == "@cull") {
        _state.cull = ReadShaderWord<CullMode>(words);
    } else if (kind == "@depth_test") {
        _state.depthTest = ReadShaderSwitch(words);
    } else if (kind == "@depth_write") {
        _state.depthWrite = ReadShaderSwitch(words);
    } else if (kind == "@depth_offset") {
        words >> _state.depthOffset;
    } else if (kind == "@queue") {
        words >> _state.queue;
    } else if (kind == "@skinned") {
        _isAlwaysSkinned = true;
    } else if (kind == "@switch") {
        std::string keyword;
        words >> keyword;
        // The uniform is written before the keyword is moved into the list, which leaves the
        // string unspecified.
        _source += fmt::format("uniform bool {};\n", keyword);
        _switches.push_back(std::move(keyword));
    } else {
        DeclareProperty(kind, words);
    }
    // One check covers every branch: an absent word, a malformed number, an unknown enum word and
    // an unknown kind. Extra words at the end of a line go unnoticed.
    if (words.fail()) {
        throw std::runtime_error(fmt::format("cannot read the line '{}'", line));
    }
}

void Shader::DeclareProperty(const std::string& kind, std::istream& words) {
    ShaderProperty property;
    words >> property.name;
    property.id = property.name;
    Vec4& value = property.defaultValue;
    if (kind == "@float") {
        words >> value.x;
        _source += fmt::format("uniform float {};\n", property.name);
    } else if (kind == "@color" || kind == "@vector") {
        property.kind = PropertyKind::Vector;
        // All four numbers are required: "@color _Color 1 1 1" fails at w and makes Declare throw.
        words >> value.x >> value.y >> value.z >> value.w;
        _source += fmt::format("uniform vec4 {};\n", property.name);
    } else if (kind == "@texture") {
        property.kind = PropertyKind::Texture;
        property.blank = ReadShaderWord<BlankTexture>(words);
        // A texture named _MainTex also declares the uniforms _MainTexTiling and HAS_MainTex.
        _source += fmt::format("uniform sampler2D {0}; uniform vec4 {0}Tiling; uniform bool HAS{0};\n", property.name);
    } else if (kind == "@texture_array") {
        property.kind = PropertyKind::TextureArray;
        _source += fmt::format("uniform mediump sampler2DArray {0}; uniform vec4 {0}Tiling; uniform bool HAS{0};\n",
                               property.name);
    } else {
        words.setstate(std::ios::failbit);
    }
    _properties.push_back(std::move(property));
}

}  // namespace engine
