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
    /// Told of each direction that is written.
    virtual void Remember(const engine::Vec3& forward) {}

private:
    ENGINE_DESCRIBED(LightDirectionFeeder);

    std::shared_ptr<engine::Material> _Material;
    /// Writes the light's direction every frame rather than once.
    bool RealtimeUpdate = false;
};

class SunDirection : public LightDirectionFeeder {
public:
    /// The forward axis of the node, as it was last written.
    engine::Vec3 L{0.0f};

private:
    ENGINE_DESCRIBED(SunDirection);

    const engine::Node* Source() const override { return &GetNode(); }
    void Remember(const engine::Vec3& forward) override { L = forward; }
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
    /// The tiling of the clouds' first scatter map.
    float scatterMap1Tiling = 1.0f;
    /// The tiling of the second.
    float scatterMap2Tiling = 1.0f;
    /// The tiling of the density map.
    float DensityMapTiling = 1.0f;
    /// The tiling of the clouds' texture.
    float TextureMapTiling = 1.0f;
};

class SkyboxConstants : public engine::Component {
public:
    int NumDaySkyboxes() const { return _numDaySkyboxes; }
    int NumNightSkyboxes() const { return _numNightSkyboxes; }
    float SkyboxScale() const { return _skyboxScale; }

private:
    ENGINE_DESCRIBED(SkyboxConstants);

    /// How many day skies there are to choose from. Not read.
    int _numDaySkyboxes = 5;
    /// How many night skies there are. Not read.
    int _numNightSkyboxes = 5;
    /// The size of the sky's box. Not read.
    float _skyboxScale = 550.0f;
};

}  // namespace game
