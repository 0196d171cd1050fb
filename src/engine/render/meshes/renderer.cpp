#include "engine/render/meshes/renderer.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/render/active_set.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/material.h"

namespace engine {
namespace {

/// The latest picture that showed any renderer; -1 before the first.
struct LatestPictureOfAnyRenderer {
    std::int64_t number = -1;
};

}  // namespace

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
    // Slots past the list's length, should a write of the field have shortened it, come back holding shared materials.
    ForgetSlotsFrom(MaterialCount());
    _materials.at(slot) = std::move(material);
    MarkOwn(slot, false);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownSlots = 0;
    _furtherOwnSlots.clear();
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    // The list may have been written as a field, and shortened: a slot that comes back holds a shared material.
    ForgetSlotsFrom(MaterialCount());
    if (SharedMaterial(slot) && !IsOwn(slot)) {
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
    MarkOwn(slot, true);
}

bool Renderer::IsOwn(int slot) const {
    if (slot < kOwnSlotBits) {
        return (_ownSlots >> slot & 1U) != 0;
    }
    const auto further = static_cast<std::size_t>(slot - kOwnSlotBits);
    return further < _furtherOwnSlots.size() && _furtherOwnSlots[further];
}

void Renderer::ForgetSlotsFrom(int count) {
    if (count < kOwnSlotBits) {
        _ownSlots &= (std::uint64_t{1} << count) - 1;
    }
    _furtherOwnSlots.resize(
        std::min(_furtherOwnSlots.size(), static_cast<std::size_t>(std::max(0, count - kOwnSlotBits))));
}

void Renderer::MarkOwn(int slot, bool own) {
    if (slot < kOwnSlotBits) {
        const std::uint64_t bit = std::uint64_t{1} << slot;
        _ownSlots = own ? _ownSlots | bit : _ownSlots & ~bit;
        return;
    }
    const auto further = static_cast<std::size_t>(slot - kOwnSlotBits);
    if (further >= _furtherOwnSlots.size()) {
        _furtherOwnSlots.resize(further + 1);
    }
    _furtherOwnSlots[further] = own;
}

bool Renderer::IsVisible() const {
    // The count of pictures never falls below 0, so one never shown is not visible, whatever was drawn: figures ask
    // this of each of their parts every frame, and in a match that is not drawn none has ever been shown.
    return _shownInPicture >= 0 && _shownInPicture >= Global<Graphics>().PictureNumber();
}

bool Renderer::AnyIsVisible() {
    const std::int64_t latest = Global<LatestPictureOfAnyRenderer>().number;
    return latest >= 0 && latest >= Global<Graphics>().PictureNumber();
}

void Renderer::NoteShown(std::int64_t pictureNumber) {
    _shownInPicture = pictureNumber;
    // The latest of all, should the numbers of pictures ever start again.
    std::int64_t& latest = Global<LatestPictureOfAnyRenderer>().number;
    latest = std::max(latest, pictureNumber);
}

void Renderer::OnEnable() {
    _ticket = Global<ActiveSet<Renderer>>().Add(this);
}

void Renderer::OnDisable() {
    Global<ActiveSet<Renderer>>().Remove(_ticket);
    _shownInPicture = -1;
}

}  // namespace engine
