#pragma once

// Small components that keep skies moving and feed a light's direction to a material.

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {

/// Writes the way back along a node's forward axis to a material's "_L".
class LightDirectionFeeder : public engine::Component {
public:
    void SetVector();

    void OnEnable() override { SetVector(); }
    void OnUpdate() override;

protected:
    virtual const engine::Node* Source() const = 0;

private:
    ENGINE_DESCRIBED(LightDirectionFeeder);

    std::shared_ptr<engine::Material> _Material;
    bool RealtimeUpdate = false;
};

class SunDirection : public LightDirectionFeeder {
    ENGINE_DESCRIBED(SunDirection);

    const engine::Node* Source() const override { return &GetNode(); }
};

class SetLightDirection : public LightDirectionFeeder {
    ENGINE_DESCRIBED(SetLightDirection);

    const engine::Node* Source() const override { return L; }

    engine::Ref<engine::Node> L;
};

/// A mark with no behaviour.
class SubstanceLowerMemory : public engine::Component {
    ENGINE_DESCRIBED(SubstanceLowerMemory);
};

/// Writes the sun's direction to the "L" of the skybox that was in force when it was enabled.
class CheapSkyManager : public engine::Component {
public:
    void FindDirectionalLight();

    void OnEnable() override { FindDirectionalLight(); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CheapSkyManager);

    engine::Ref<engine::Light> Sun;
    std::shared_ptr<engine::Material> SkyMaterial;
};

/// Drives the materials of three layers of cloud.
class CloudsManager : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(CloudsManager);

    void UpdateLayer(const engine::Node* layer, float layerDensity) const;

    engine::Ref<engine::Node> cloudsTop;
    engine::Ref<engine::Node> cloudsMiddle;
    engine::Ref<engine::Node> cloudsBottom;
    /// How fast the clouds drift, handed to their shader.
    float speed = 1.0f;
    /// How thick the middle layer of clouds is.
    float density = 0.2f;
    /// How much thinner the top and bottom layers are.
    float densityOffset = 0.1f;
    float scatterMap1Tiling = 1.0f;
    float scatterMap2Tiling = 1.0f;
    float DensityMapTiling = 1.0f;
    float TextureMapTiling = 1.0f;
};

class SkyboxConstants : public engine::Component {
public:
    int NumDaySkyboxes() const { return _numDaySkyboxes; }
    int NumNightSkyboxes() const { return _numNightSkyboxes; }
    float SkyboxScale() const { return _skyboxScale; }

private:
    ENGINE_DESCRIBED(SkyboxConstants);

    int _numDaySkyboxes = 5;
    int _numNightSkyboxes = 5;
    float _skyboxScale = 550.0f;
};

}  // namespace game
