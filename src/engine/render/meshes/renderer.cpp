#include "engine/render/meshes/renderer.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/material.h"

namespace engine {

ENGINE_TYPE(Renderer, Component) {
    type.Field("materials", &Renderer::_materials);
    type.Field("castShadows", &Renderer::_castShadows);
    type.Field("receiveShadows", &Renderer::_receiveShadows);
    type.Field("sortingOrder", &Renderer::_sortingOrder);
}

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? _materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    _materials.resize(std::max(MaterialCount(), slot + 1));
    _slotIsOwn.resize(_materials.size());
    _materials.at(slot) = std::move(material);
    _slotIsOwn[slot] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _slotIsOwn.clear();
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    _slotIsOwn.resize(_materials.size());
    if (SharedMaterial(slot) && !_slotIsOwn[slot]) {
        SetOwnMaterial(_materials[slot], slot);
    }
    return SharedMaterial(slot);
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        OwnMaterial(slot);
    }
    return _materials;
}

void Renderer::SetOwnMaterial(const std::shared_ptr<Material>& material, int slot) {
    SetSharedMaterial(material ? material->Clone() : nullptr, slot);
    _slotIsOwn[slot] = true;
}

bool Renderer::IsVisible() const {
    // The count of pictures never falls below 0, so one never shown is not visible, whatever was drawn: figures ask
    // this of each of their parts every frame, and in a match that is not drawn none has ever been shown.
    return _shownInPicture >= 0 && _shownInPicture >= Global<Graphics>().PictureNumber();
}

void Renderer::OnEnable() {
    _ticket = Global<ActiveSet<Renderer>>().Add(this);
}

void Renderer::OnDisable() {
    Global<ActiveSet<Renderer>>().Remove(_ticket);
    _shownInPicture = -1;
}

}  // namespace engine
