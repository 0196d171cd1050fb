/*
 * Ties a shader to property values, keywords and a draw state, and fills them from JSON. Read
 * works in a fixed order: SetShader first, since it overwrites the draw state and decides which
 * names count as properties, then the blend mode, then the other members. Names that the shader
 * declares go to ReadProperty, which hands textures on to ReadTexture; other names go to
 * ReadOption. Values end up in the inherited MaterialProperties.
 */
#include "engine/render/materials/material.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"

namespace engine {
namespace {

template <typename T>
T ReadMaterialValue(const Json& json, ReadContext& context) {
    T value{};
    ReadValue(value, json, context);
    return value;
}

}  // namespace

ENGINE_TYPE(Material, Asset) {}

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(LoadAsset<Shader>(fmt::format("shaders/{}.shader", shaderName)));
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy has its own values, keywords and draw state, but shares the shader and the textures
    // through their shared_ptrs.
    return std::make_shared<Material>(*this);
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = std::move(shader);
    if (!_shader) {
        return;
    }
    // Replaces the whole draw state, so changes made through State() before this call are lost.
    _state = _shader->DefaultState();
    for (const ShaderProperty& property : _shader->Properties()) {
        const bool isNumber = property.kind == PropertyKind::Float || property.kind == PropertyKind::Vector;
        // Fills in only what has no value yet. A default taken from an earlier shader counts as a
        // value too: if that one gave "_Color" 1 1 1 1, the new shader's default for it is not
        // applied.
        if (isNumber && FindVector(property.id) == nullptr) {
            SetVector(property.id, property.defaultValue);
        }
    }
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->FindProperty(id) != nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // The place found serves both to test for presence and to insert, which keeps the list sorted
    // and free of duplicates: enabling "B" in {"A", "C"} finds "C" and inserts before it. The
    // binary search in IsKeywordEnabled depends on that order.
    const auto place = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    const bool present = place != _keywords.end() && *place == keyword;
    if (enabled && !present) {
        _keywords.emplace(place, keyword);
    } else if (!enabled && present) {
        _keywords.erase(place);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

void Material::Read(const Json& json, ReadContext& context) {
    {
        const ReadContext::Scope scope(context, "shader");
        const std::string name = json.Get("shader", "lit");
        // "lit" becomes "shaders/lit.shader", while a name that already ends in ".shader" is taken
        // as a path unchanged.
        const Json path = name.ends_with(".shader") ? name : fmt::format("shaders/{}.shader", name);
        SetShader(ReadMaterialValue<std::shared_ptr<Shader>>(path, context));
    }
    // The blend mode brings a queue and depth writing with it, which the other options may then change.
    if (const Json* blend = json.Find("blend")) {
        const ReadContext::Scope scope(context, "blend");
        _state.SetBlend(ReadMaterialValue<BlendMode>(*blend, context));
    }
    for (const auto& [key, value] : json.Members()) {
        const ReadContext::Scope scope(context, key);
        // Properties are tried first, so one that shares its name with an option, such as "queue",
        // hides that option.
        if (HasProperty(key)) {
            ReadProperty(key, value, context);
        } else if (key != "type" && key != "shader" && key != "blend") {
            ReadOption(key, value, context);
        }
    }
}

void Material::ReadProperty(const std::string& name, const Json& json, ReadContext& context) {
    // Read calls this only for names that HasProperty has confirmed, so neither the shader nor the
    // property found is null.
    const PropertyKind kind = _shader->FindProperty(name)->kind;
    if (kind == PropertyKind::Float) {
        SetFloat(name, ReadMaterialValue<float>(json, context));
    } else if (kind == PropertyKind::Vector && json.Size() == 2) {
        // Two numbers fill x and y: [2, 3] is stored as (2, 3, 0, 0). A vector of another size is
        // read as a color.
        SetVector(name, Vec4(ReadMaterialValue<Vec2>(json, context), 0.0f, 0.0f));
    } else if (kind == PropertyKind::Vector) {
        SetColor(name, ReadMaterialValue<Color>(json, context));
    } else {
        ReadTexture(name, json, context);
    }
}

void Material::ReadTexture(PropertyId id, const Json& json, ReadContext& context) {
    // An object without "type" wraps a texture together with its tiling; anything else describes
    // the texture itself.
    if (!json.IsObject() || json.Has("type")) {
        SetTexture(id, ReadMaterialValue<std::shared_ptr<Texture>>(json, context));
        return;
    }
    context.AllowOnly(json, {"texture", "scale", "offset", "clamp"});
    if (const Json* texture = json.Find("texture")) {
        SetTexture(id, ReadMaterialValue<std::shared_ptr<Texture>>(*texture, context));
    }
    if (const Json* scale = json.Find("scale")) {
        SetTextureScale(id, ReadMaterialValue<Vec2>(*scale, context));
    }
    if (const Json* offset = json.Find("offset")) {
        SetTextureOffset(id, ReadMaterialValue<Vec2>(*offset, context));
    }
    // Unlike scale and offset, which keep their values when absent, clamp is written each time and
    // falls back to false.
    SetTextureClamp(id, json.Get("clamp", false));
}

void Material::ReadOption(const std::string& name, const Json& json, ReadContext& context) {
    if (name == "name") {
        SetName(ReadMaterialValue<std::string>(json, context));
    } else if (name == "keywords") {
        // Keywords are only added: those enabled before the call stay enabled.
        for (const std::string& keyword : ReadMaterialValue<std::vector<std::string>>(json, context)) {
            EnableKeyword(keyword);
        }
    } else if (name == "cull") {
        _state.cull = ReadMaterialValue<CullMode>(json, context);
    } else if (name == "depthTest") {
        _state.depthTest = ReadMaterialValue<bool>(json, context);
    } else if (name == "depthWrite") {
        _state.depthWrite = ReadMaterialValue<bool>(json, context);
    } else if (name == "depthOffset") {
        _state.depthOffset = ReadMaterialValue<float>(json, context);
    } else if (name == "queue") {
        _state.queue = ReadMaterialValue<int>(json, context);
    } else {
        context.Fail(fmt::format("the shader '{}' has no such property", _shader->ShaderName()));
    }
}

}  // namespace engine
