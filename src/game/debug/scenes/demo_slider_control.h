#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/render/materials/material.h"
#include "engine/scene/component.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/slider.h"

namespace game::debug {

/// Tunes blurred backgrounds by hand: six sliders for the blur size and the lightness of the full-screen blur, the
/// panel blur and the world-space panel blur, each value shown beside its slider. A slider runs from 0 to 1; the
/// ranges below map it onto the material's values.
class DemoSliderControl : public engine::Component {
    ENGINE_DESCRIBED(DemoSliderControl);

public:
    engine::Ref<engine::Label> ScreenBlurText;
    engine::Ref<engine::Slider> ScreenBlur;
    engine::Ref<engine::Label> ScreenLightnessText;
    engine::Ref<engine::Slider> ScreenLightness;
    engine::Ref<engine::Label> PanelBlurText;
    engine::Ref<engine::Slider> PanelBlur;
    engine::Ref<engine::Label> PanelLightnessText;
    engine::Ref<engine::Slider> PanelLightness;
    engine::Ref<engine::Label> WSPanelBlurText;
    engine::Ref<engine::Slider> WSPanelBlur;
    engine::Ref<engine::Label> WSPanelLightnessText;
    engine::Ref<engine::Slider> WSPanelLightness;
    std::shared_ptr<engine::Material> ScreenBlurLayer;
    std::shared_ptr<engine::Material> PanelBlurLayer;
    std::shared_ptr<engine::Material> WSPanelBlurLayer;
    /// What the ends of the sliders stand for.
    engine::Vec2 blurRange{0.0f, 100.0f};
    engine::Vec2 lightnessRange{-1.0f, 1.0f};

    /// The sliders' starting values.
    void Reset();

    void OnStart() override { Reset(); }
    void OnUpdate() override;

private:
    static float ValueOf(const engine::Slider* slider, engine::Vec2 range);
    static void SetValue(engine::Slider* slider, engine::Vec2 range, float value);
    static void Show(const engine::Slider* slider, engine::Vec2 range, engine::Label* label, const char* caption,
                     engine::Material* material, const char* property);
};

}  // namespace game::debug
