#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

namespace engine {
class Shader;
}  // namespace engine

namespace game {

// Each of these adjusts its part of a scene for phones, once, as it is created.

class MobileActivator : public engine::Component {
    ENGINE_DESCRIBED(MobileActivator);

public:
    void OnCreate() override { GetNode().SetActive(ActivateOnMobile); }

private:
    /// Whether the node stays on: the game runs as on a phone.
    bool ActivateOnMobile = false;
};

class MobileLabelAnchor : public engine::Component {
    ENGINE_DESCRIBED(MobileLabelAnchor);

public:
    void OnCreate() override;

private:
    /// The pivot that the label takes when it is made.
    engine::Pivot WantedPivot = engine::Pivot::Center;
};

/// Gives the renderer's shared materials cheaper shaders, and turns its shadows off.
class MobileRendererOptimizer : public engine::Component {
    ENGINE_DESCRIBED(MobileRendererOptimizer);

public:
    void OnCreate() override;

private:
    /// By material; null leaves one as it is.
    std::vector<std::shared_ptr<engine::Shader>> ShaderToUse;
};

class MobileResnapObject : public engine::Component {
    ENGINE_DESCRIBED(MobileResnapObject);

public:
    void OnCreate() override;

private:
    engine::Ref<engine::Node> SnapTo;
    engine::Ref<engine::Node> SnapToOverrideIfPhoneA;
};

class MobileSceneRenderSettingsOptimizer : public engine::Component {
    ENGINE_DESCRIBED(MobileSceneRenderSettingsOptimizer);

public:
    void OnCreate() override;

private:
    engine::Color AmbiantColor;
};

class MobileScriptRemover : public engine::Component {
    ENGINE_DESCRIBED(MobileScriptRemover);

public:
    void OnCreate() override;

private:
    engine::Ref<engine::Component> ToRemoveOnMobile;
};

}  // namespace game
