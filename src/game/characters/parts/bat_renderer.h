#pragma once

#include "engine/scene/component.h"
#include "game/characters/parts/part_enums.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

ENGINE_ENUM(ePineTarAmount, None, Light, Heavy);

/// Writes a batter's choice of wood, logo, tape and pine tar into a bat's own material.
class BatRenderer : public engine::Component {
public:
    void SetTextureForMaterial(eBatTextureType textureType, eMaterialPropertyType property);
    void SetColorForMaterial(eBatColor color, eMaterialPropertyType property);
    void SetColorForMaterial(engine::Color color, eMaterialPropertyType property);
    void EnableBatTape(bool enable);
    void SetPineTar(ePineTarAmount amount);

private:
    ENGINE_DESCRIBED(BatRenderer);

    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace game
