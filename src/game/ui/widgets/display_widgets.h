#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Atlas;
class Light;
class ProgressBar;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

/// The two lights of a menu's 3D scene.
class UI3DLights : public engine::Component {
public:
    engine::Light* DirectionalLight() const { return _directionalLight; }
    engine::Light* SpotLight() const { return _spotLight; }

private:
    ENGINE_DESCRIBED(UI3DLights);

    engine::Ref<engine::Light> _directionalLight;
    engine::Ref<engine::Light> _spotLight;
};

/// The bar of one rating.
class ZarvoStatBar : public engine::Component {
public:
    int BaseWidth() const { return _baseWidth; }
    int BaseHeight() const { return _baseHeight; }
    engine::Sprite* StatBG() const { return _statBG; }
    engine::Sprite* StatFill() const { return _statFill; }
    engine::ProgressBar* StatProgressBar() const { return _statProgressBar; }
    void SetWidth(int newWidth) const;
    void SetHeight(int newHeight) const;

private:
    ENGINE_DESCRIBED(ZarvoStatBar);

    /// The bar's width as the template designs it, in interface units.
    int _baseWidth = 0;
    /// The bar's height as the template designs it, in interface units.
    int _baseHeight = 0;
    engine::Ref<engine::Sprite> _statBG;
    engine::Ref<engine::Sprite> _statFill;
    engine::Ref<engine::ProgressBar> _statProgressBar;
};

/// A radar chart whose corners grow out from the centre. In the template each corner stands at its greatest value.
class Spidergraph : public engine::Component {
public:
    struct point {
        ENGINE_DESCRIBED(point);

        engine::Ref<engine::Node> node;
        /// A widget with its pivot on the left, which is laid from this corner to the next.
        engine::Ref<engine::Node> line;
        float value = 100.0f;
        /// The value that puts the corner at the rim of the graph.
        float maxValue = 100.0f;
        /// The value that puts the corner at the graph's centre.
        float minValue = 10.0f;
        engine::Vec2 maxLocation{0.0f};
    };

    void SetPointRange(int index, float minValue, float maxValue) {
        graphPoints.at(index).minValue = minValue;
        graphPoints.at(index).maxValue = maxValue;
    }
    void ChangePointValue(int index, float newValue) { graphPoints.at(index).value = newValue; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(Spidergraph);

    void LayLines() const;

    engine::Ref<engine::Node> graphCenter;
    std::vector<point> graphPoints;
    /// The share of the way to its value that a corner moves each frame.
    float changeSpeed = 0.6f;
};

/// Shows one texture a frame on its node's picture.
class TextureFrameAnimator : public engine::Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(TextureFrameAnimator);

    void ShowFrame() const;

    std::vector<std::shared_ptr<engine::Texture>> frames;
    std::size_t index = 0;
    /// Otherwise the node is deactivated after the last one.
    bool loop = false;
};

/// Fades in the page dots at and below its node, the first one furthest.
class FadeAlpha : public engine::Component {
public:
    void OnStart() override { StartRoutine(FadeUp()); }

private:
    ENGINE_DESCRIBED(FadeAlpha);

    engine::Routine FadeUp();

    /// The wait between two steps of the fade.
    float TransitionSpeed = 0.05f;
    /// The dots' opacity before the fade, from 0 to 1.
    float AlphaLevelStart = 0.0f;
    /// The first dot's opacity once the fade is over, from 0 to 1.
    float AlphaLevelSelectEnd = 1.0f;
    /// The opacity at which the fade of the dots stops, from 0 to 1.
    float AlphaLevelNonSelecEnd = 0.7f;
};

/// A centred row of dots, of which one is lit.
class BreadCrumbs : public engine::Component {
public:
    void Initialize(int crumbCount);
    int CrumbCount() const { return static_cast<int>(_crumbSprites.size()); }
    int ActiveCrumb() const { return _activeCrumbIndex; }
    void SetActiveCrumb(int index);

private:
    ENGINE_DESCRIBED(BreadCrumbs);

    std::string _spriteName;
    std::shared_ptr<engine::Atlas> _atlas;
    engine::Color _inactiveColor = engine::kWhite;
    engine::Color _activeColor = engine::kWhite;
    /// The distance between the centres of neighbouring crumbs, in interface units.
    float _crumbSpacing = 0.0f;
    /// A crumb's width, in interface units.
    int _crumbSpriteWidth = 0;
    /// A crumb's height, in interface units.
    int _crumbSpriteHeight = 0;
    std::vector<engine::Ref<engine::Sprite>> _crumbSprites;
    int _activeCrumbIndex = 0;
};

/// A panel that can be told to read its subject again.
class Observer : public engine::Component {
public:
    virtual void Notify() = 0;

private:
    ENGINE_DESCRIBED(Observer);
};

/// Marks a screen that stands before the blurred field.
class BlurFieldEvent : public engine::Component {
    ENGINE_DESCRIBED(BlurFieldEvent);
};

/// Starts its node's button highlighted.
class DefaultHover : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(DefaultHover);
};

/// Switches its node off and on in every frame.
class ForceRefresh : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ForceRefresh);
};

}  // namespace game
