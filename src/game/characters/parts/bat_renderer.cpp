/*
 * Writes a bat's look into its renderer's own material. Textures and named colours are first
 * looked up in PlayerAssetManager, which also turns the property type into the shader's id, while
 * tape and pine tar go straight to fixed shader names.
 */
#include "game/characters/parts/bat_renderer.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "game/characters/parts/player_asset_manager.h"

namespace game {

ENGINE_TYPE(BatRenderer, engine::Component) {
    ENGINE_FIELD(_renderer);
}

// A texture type with no entry for this property leaves the material as it was.
void BatRenderer::SetTextureForMaterial(eBatTextureType textureType, eMaterialPropertyType property) {
    if (const BatTexture* entry = PlayerAssetManager::Instance()->GetBatTexture(textureType, property)) {
        _renderer->OwnMaterial()->SetTexture(PlayerAssetManager::GetShaderPropertyId(property), entry->texture);
    }
}

void BatRenderer::SetColorForMaterial(eBatColor color, eMaterialPropertyType property) {
    SetColorForMaterial(PlayerAssetManager::Instance()->GetBatColor(color), property);
}

void BatRenderer::SetColorForMaterial(engine::Color color, eMaterialPropertyType property) {
    _renderer->OwnMaterial()->SetColor(PlayerAssetManager::GetShaderPropertyId(property), color);
}

void BatRenderer::EnableBatTape(bool enable) {
    _renderer->OwnMaterial()->SetFloat("_BatTapeOn", enable ? 1.0f : 0.0f);
    _renderer->OwnMaterial()->SetKeyword("_BATTAPEON_ON", enable);
}

// None only turns the keyword off and leaves the last strength in place. Otherwise the strength
// counts from the first real amount: Light gives 0 and Heavy gives 1.
void BatRenderer::SetPineTar(ePineTarAmount amount) {
    _renderer->OwnMaterial()->SetKeyword("_PINETARON_ON", amount != ePineTarAmount::None);
    if (amount != ePineTarAmount::None) {
        _renderer->OwnMaterial()->SetFloat("_PineTarStrength", static_cast<float>(engine::ToInt(amount) - 1));
    }
}

}  // namespace game
