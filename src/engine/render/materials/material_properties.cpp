/*
 * Stores shader values in two short lists of pairs, one for vectors and one for texture slots,
 * both searched from the front by hashed name. Floats and colors share the vector list, so setting
 * either under one name replaces the other. Setters add a missing entry, while getters return a
 * fallback and add nothing.
 */
#include "engine/render/materials/material_properties.h"

namespace engine {
namespace {

// The pointer returned leads into the list, so adding an entry or clearing the list can invalidate
// it.
template <typename List>
auto* FindPropertyIn(List& list, PropertyId id) {
    for (auto& entry : list) {
        if (entry.first == id) {
            return &entry.second;
        }
    }
    // Both returns must deduce the same pointer type, hence the cast. decltype does not evaluate
    // front(), so an empty list is fine.
    return static_cast<decltype(&list.front().second)>(nullptr);
}

}  // namespace

void MaterialProperties::SetVector(PropertyId id, Vec4 value) {
    if (Vec4* stored = FindPropertyIn(_vectors, id)) {
        *stored = value;
    } else {
        _vectors.emplace_back(id, value);
    }
}

Color MaterialProperties::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 MaterialProperties::GetVector(PropertyId id) const {
    const Vec4* value = FindVector(id);
    return value != nullptr ? *value : Vec4(0.0f);
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(PropertyId id) const {
    const TextureSlot* slot = FindTexture(id);
    return slot != nullptr ? slot->texture : nullptr;
}

Vec2 MaterialProperties::GetTextureScale(PropertyId id) const {
    const TextureSlot* slot = FindTexture(id);
    return slot != nullptr ? slot->scale : Vec2(1.0f);
}

const Vec4* MaterialProperties::FindVector(PropertyId id) const {
    return FindPropertyIn(_vectors, id);
}

const TextureSlot* MaterialProperties::FindTexture(PropertyId id) const {
    return FindPropertyIn(_textures, id);
}

void MaterialProperties::Clear() {
    _vectors.clear();
    _textures.clear();
}

// Creates the slot on first use, so a scale or offset can be set before its texture.
TextureSlot& MaterialProperties::Slot(PropertyId id) {
    TextureSlot* slot = FindPropertyIn(_textures, id);
    return slot != nullptr ? *slot : _textures.emplace_back(id, TextureSlot{}).second;
}

}  // namespace engine
