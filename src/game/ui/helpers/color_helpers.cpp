#include "game/ui/helpers/color_helpers.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "game/ui/framework/assets/menu_utils.h"

namespace game {

ENGINE_TYPE(GradientSprite, engine::Sprite) {
    ENGINE_FIELD(mGradientLeftTop);
    ENGINE_FIELD(mGradientRightTop);
    ENGINE_FIELD(mGradientLeftBottom);
    ENGINE_FIELD(mGradientRightBottom);
}

ENGINE_TYPE(WidgetColorFollower, engine::Component) {
    ENGINE_FIELD(source);
}

ENGINE_TYPE(TakeWidgetRGB, WidgetColorFollower) {}
ENGINE_TYPE(TakeWidgetRGBA, WidgetColorFollower) {}
ENGINE_TYPE(TakeWidgetRGBFor3D, WidgetColorFollower) {}

ENGINE_TYPE(BlendWidgetRGB, WidgetColorFollower) {
    ENGINE_FIELD(color);
    ENGINE_FIELD(blend);
}

ENGINE_TYPE(BlendWidgetRGBA, BlendWidgetRGB) {}

ENGINE_TYPE(EchoColor, engine::Component) {
    ENGINE_FIELD(ObjectToEcho);
}

ENGINE_TYPE(EchoSpriteColor, engine::Component) {
    ENGINE_FIELD(ObjectToEcho);
}

ENGINE_TYPE(EchoText, engine::Component) {
    ENGINE_FIELD(TextToEcho);
}

ENGINE_TYPE(EchoTexture, engine::Component) {
    ENGINE_FIELD(ObjectToEcho);
}

ENGINE_TYPE(WidgetColor2018, engine::Component) {
    ENGINE_FIELD(colorSelected);
}

ENGINE_TYPE(AnimatedGradientColor, engine::Component) {
    ENGINE_FIELD(colorTop);
    ENGINE_FIELD(colorBottom);
}

ENGINE_TYPE(VexaButtonFontFixer, engine::Component) {
    ENGINE_FIELD(LabelToForceColor);
    ENGINE_FIELD(BackgroundToTrack);
    ENGINE_FIELD(DefaultFontColor);
    ENGINE_FIELD(SelectedFontColor);
    ENGINE_FIELD(DefaultBackground);
}

ENGINE_TYPE(VexaFontColorFixer, engine::Component) {
    ENGINE_FIELD(HighlightAnimation);
    ENGINE_FIELD(LabelsToChange);
    ENGINE_FIELD(DefaultFontColor);
    ENGINE_FIELD(SelectedFontColor);
}

void TintRenderer(const engine::Node& node, const engine::Color& color, bool keepsAlpha) {
    auto* renderer = node.GetComponent<engine::Renderer>();
    if (const auto material = renderer != nullptr ? renderer->OwnMaterial() : nullptr) {
        material->SetColor("_Color", keepsAlpha ? color.WithAlpha(material->GetColor("_Color").a) : color);
    }
}

void GradientSprite::SetCorners(const engine::Color& leftTop, const engine::Color& rightTop,
                                const engine::Color& leftBottom, const engine::Color& rightBottom) {
    mGradientLeftTop = leftTop;
    mGradientRightTop = rightTop;
    mGradientLeftBottom = leftBottom;
    mGradientRightBottom = rightBottom;
}

engine::UiGradient GradientSprite::CornerShades() const {
    return {mGradientLeftBottom.ToVec4(), mGradientRightBottom.ToVec4(), mGradientLeftTop.ToVec4(),
            mGradientRightTop.ToVec4()};
}

void WidgetColorFollower::OnEnable() {
    m_WidgetThis = GetComponent<engine::Widget>();
    OnLateUpdate();
}

void WidgetColorFollower::OnLateUpdate() {
    if (source && m_WidgetThis) {
        Follow(source->GetColor());
    }
}

void TakeWidgetRGBFor3D::OnLateUpdate() {
    if (source) {
        Follow(source->GetColor());
    }
}

void EchoColor::OnUpdate() {
    if (auto* own = GetComponent<engine::Sprite>(); own != nullptr && ObjectToEcho) {
        own->SetColor(ObjectToEcho->GetColor());
    }
}

void EchoSpriteColor::OnUpdate() {
    if (auto* own = GetComponent<engine::Sprite>(); own != nullptr && ObjectToEcho) {
        own->SetColor(ObjectToEcho->GetColor());
    }
}

void EchoText::OnUpdate() {
    if (auto* own = GetComponent<engine::Label>(); own != nullptr && TextToEcho) {
        own->SetText(TextToEcho->Text());
    }
}

void EchoTexture::OnUpdate() {
    if (auto* own = GetComponent<engine::Picture>(); own != nullptr && ObjectToEcho) {
        own->SetTexture(ObjectToEcho->GetTexture());
    }
}

void WidgetColor2018::OnEnable() {
    using engine::Color;
    constexpr Color kColors[] = {Color::FromBytes(25, 25, 25, 250), Color::FromBytes(19, 19, 19, 130),
                                 Color::FromBytes(19, 19, 19, 47), Color::FromBytes(25, 25, 25, 250),
                                 Color::FromBytes(145, 145, 145)};
    // NONE, and any number that names no colour, keeps the template's colour.
    const int index = engine::ToInt(colorSelected) - 1;
    if (auto* own = GetComponent<engine::Widget>(); own != nullptr && index >= 0 && index < std::ssize(kColors)) {
        own->SetColor(kColors[index]);
    }
}

void AnimatedGradientColor::OnLateUpdate() {
    if (auto* own = GetComponent<engine::Label>()) {
        own->SetGradient(colorTop, colorBottom);
    }
}

void VexaButtonFontFixer::OnUpdate() {
    if (!LabelToForceColor || !BackgroundToTrack) {
        return;
    }
    const engine::Color color =
        BackgroundToTrack->SpriteName() == DefaultBackground ? DefaultFontColor : SelectedFontColor;
    LabelToForceColor->SetGradient(color, color);
}

void VexaFontColorFixer::OnUpdate() {
    const bool isHighlighted = !HighlightAnimation.empty() && MenuUtils::IsInState(&GetNode(), HighlightAnimation);
    for (const engine::Ref<engine::Label>& label : LabelsToChange) {
        if (!label) {
            continue;
        }
        label->SetColor(isHighlighted ? SelectedFontColor : DefaultFontColor);
    }
}

}  // namespace game
