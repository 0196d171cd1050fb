#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Slides a board's adverts past one at a time, with a pause on each.
class AnimatedAd : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ScrollDirection, x, y, xy);

    /// Follows a change in the number of the renderer's materials.
    void UpdateMaterialList();
    void Reset();

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(AnimatedAd);

    /// The progress of one material.
    struct Slot {
        float pauseInterval = 0.0f;
        bool pause = false;
        float lastPause = 0.0f;
        float offset = 0.0f;
        float offsetLimit = 0.0f;
    };

    void Slide(Slot& slot, engine::Material& material);
    void PauseOrResume(Slot& slot) const;

    /// Texture widths a second that the adverts slide; Reset puts back the default.
    float scrollSpeed = 0.15f;
    /// Which materials slide.
    std::vector<bool> checkboxes = {false};
    /// How long an advert rests before it slides on; Reset puts back the default.
    float pauseIntervalBase = 3.0f;
    /// The most added at random to each rest.
    float randomFactor = 1.0f;
    /// Texture widths between two adverts; taken from the limit of the direction.
    float adLength = 1.0f;
    std::string textureParameter = "_MainTex";
    /// The texture offset at which the strip starts again.
    float uvLimit = 1.0f;
    /// Texture widths of one advert when they slide along x.
    float horizontalLimit = 1.0f;
    /// Texture heights of one advert when they slide along y.
    float verticalLimit = 0.25f;
    /// The slide speed that Reset restores.
    float defaultScrollSpeed = 0.15f;
    /// The rest that Reset restores.
    float defaultPauseInterval = 3.0f;
    /// The texture axis along which the adverts slide.
    ScrollDirection direction = ScrollDirection::x;
    engine::Ref<engine::Renderer> _renderer;
    std::vector<Slot> _slots;
};

/// Scrolls a material's picture without end.
class ScrollingAd : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ScrollingAd);

    /// Texture widths a second that the texture scrolls.
    float _scrollSpeed = 0.5f;
    /// It scrolls across.
    bool _scrollU = false;
    /// It scrolls up.
    bool _scrollV = false;
    std::shared_ptr<engine::Material> _matToScroll;
    bool _isOddFrame = false;
};

/// Gives the "AnimatedAds" shaders below its node a time that stands still in a pause.
class ScrollingEngineTime : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ScrollingEngineTime);

    std::vector<std::shared_ptr<engine::Material>> animatedAdMaterials;
    float currentTime = 0.0f;
};

}  // namespace game
