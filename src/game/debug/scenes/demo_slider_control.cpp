/*
 * Drives the blur and lightness of three materials from pairs of sliders in a demo scene. Each
 * update maps the slider positions onto the blur or lightness range, then writes the values to the
 * materials and labels. Reset goes the other way and moves only the sliders; the next update
 * carries the new values on.
 */
#include "game/debug/scenes/demo_slider_control.h"

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game::debug {

ENGINE_TYPE(DemoSliderControl, engine::Component) {
    ENGINE_FIELD(ScreenBlurText);
    ENGINE_FIELD(ScreenBlur);
    ENGINE_FIELD(ScreenLightnessText);
    ENGINE_FIELD(ScreenLightness);
    ENGINE_FIELD(PanelBlurText);
    ENGINE_FIELD(PanelBlur);
    ENGINE_FIELD(PanelLightnessText);
    ENGINE_FIELD(PanelLightness);
    ENGINE_FIELD(WSPanelBlurText);
    ENGINE_FIELD(WSPanelBlur);
    ENGINE_FIELD(WSPanelLightnessText);
    ENGINE_FIELD(WSPanelLightness);
    ENGINE_FIELD(ScreenBlurLayer);
    ENGINE_FIELD(PanelBlurLayer);
    ENGINE_FIELD(WSPanelBlurLayer);
    ENGINE_FIELD(blurRange);
    ENGINE_FIELD(lightnessRange);
    // For a button of the scene.
    type.Method("Reset", &DemoSliderControl::Reset);
}

float DemoSliderControl::ValueOf(const engine::Slider* slider, engine::Vec2 range) {
    // Takes the slider to run from 0 to 1: at 0.75 a range of -1 to 1 gives -1 + 0.75 * 2 = 0.5.
    return slider != nullptr ? range.x + slider->Value() * (range.y - range.x) : 0.0f;
}

void DemoSliderControl::SetValue(engine::Slider* slider, engine::Vec2 range, float value) {
    // The inverse of ValueOf; a range with equal ends would divide by zero. In a range of 0 to
    // 100, the value 5 becomes position 0.05.
    if (slider != nullptr && range.y != range.x) {
        slider->SetValue((value - range.x) / (range.y - range.x));
    }
}

void DemoSliderControl::Reset() {
    // These are values within the ranges, not slider positions.
    SetValue(ScreenBlur, blurRange, 0.0f);
    SetValue(ScreenLightness, lightnessRange, 0.0f);
    SetValue(PanelBlur, blurRange, 5.0f);
    SetValue(PanelLightness, lightnessRange, 0.2f);
    SetValue(WSPanelBlur, blurRange, 50.0f);
    SetValue(WSPanelLightness, lightnessRange, -0.25f);
}

void DemoSliderControl::Show(const engine::Slider* slider, engine::Vec2 range, engine::Label* label,
                             const char* caption, engine::Material* material, const char* property) {
    // Without this return, ValueOf's 0 for a missing slider would overwrite the material's value.
    if (slider == nullptr) {
        return;
    }
    const float value = ValueOf(slider, range);
    if (material != nullptr) {
        material->SetFloat(property, value);
    }
    if (label != nullptr) {
        label->SetText(fmt::format("{}{:.3f}", caption, value));
    }
}

void DemoSliderControl::OnUpdate() {
    const struct {
        engine::Slider* blur;
        engine::Label* blurText;
        engine::Slider* lightness;
        engine::Label* lightnessText;
        engine::Material* material;
    } groups[] = {
        {ScreenBlur, ScreenBlurText, ScreenLightness, ScreenLightnessText, ScreenBlurLayer.get()},
        {PanelBlur, PanelBlurText, PanelLightness, PanelLightnessText, PanelBlurLayer.get()},
        {WSPanelBlur, WSPanelBlurText, WSPanelLightness, WSPanelLightnessText, WSPanelBlurLayer.get()},
    };
    // All the groups share the same two ranges, so changing one rescales its sliders in every
    // group.
    for (const auto& group : groups) {
        Show(group.blur, blurRange, group.blurText, "BlurSize: ", group.material, "_BlurSize");
        Show(group.lightness, lightnessRange, group.lightnessText, "Lightness: ", group.material, "_Lightness");
    }
}

}  // namespace game::debug
