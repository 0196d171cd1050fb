/*
 * Fills the rows of a scroll list with their texts, and moves and animates them. SetData keeps a
 * copy of the data and hands its texts to the labels; PlayAnimation raises IsAnimating, and the
 * state behaviour on the animator lowers it once the state has run. A row without a given label,
 * sprite or animator skips that step.
 */
#include "game/ui/lists/ui_renderer.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "engine/ui/widgets/tween.h"

namespace game {
namespace {

// An empty text leaves the label as it is, so a row given new data keeps its old words there.
void ShowRowText(engine::Label* label, const std::string& text) {
    if (label != nullptr && !text.empty()) {
        label->SetText(text);
    }
}

}  // namespace

ENGINE_TYPE(UIRendererBase, engine::Component) {}

ENGINE_TYPE(UICommonRenderer, UIRendererBase) {
    ENGINE_FIELD(Label);
    ENGINE_FIELD(Description);
    ENGINE_FIELD(Control);
    ENGINE_FIELD(Callout);
    ENGINE_FIELD(buttonAnimator);
}

ENGINE_TYPE(UIPopupRenderer, UIRendererBase) {
    ENGINE_FIELD(Label);
    ENGINE_FIELD(Callout);
}

ENGINE_TYPE(UICommonButtonAnimEvent, engine::StateBehaviour) {}

void UIRendererBase::SetPosition(const engine::Vec3& pos, float animationDuration) {
    if (animationDuration > 0.0f) {
        engine::TweenPosition::Begin(GetNode(), animationDuration, pos);
    } else {
        GetNode().SetLocalPosition(pos);
    }
}

void UICommonRenderer::SetData(const CommonButtonData& data) {
    Data = data;
    ShowRowText(Label, data.Label);
    ShowRowText(Description, data.Description);
    ShowRowText(Control, data.Control);
    if (data.IsVisible) {
        PlayAnimation(eButtonSwipeAnimations::ButtonStatic);
    }
}

void UICommonRenderer::PlayAnimation(eButtonSwipeAnimations anim) {
    if (buttonAnimator) {
        // Set just when there is an animator, since its state behaviour is what clears the flag.
        // The state played bears the enumerator's name, such as ButtonStatic.
        IsAnimating = true;
        buttonAnimator->Play(engine::EnumName(anim));
    }
}

void UIPopupRenderer::SetData(const PopupButtonData& data) {
    Data = data;
    ShowRowText(Label, data.Label);
}

void UIPopupRenderer::SetTextColor(const engine::Color& color) {
    if (Label) {
        Label->SetColor(color);
    }
}

void UIPopupRenderer::SetPlatformAtlas(std::shared_ptr<engine::Atlas> atlas) {
    if (Callout) {
        Callout->SetAtlas(std::move(atlas));
    }
}

void UICommonButtonAnimEvent::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (finishedAnimating || state.normalizedTime < state.length) {
        return;
    }
    // Lets one run of the state clear the flag once, so a PlayAnimation that follows is not undone
    // while this state still updates.
    finishedAnimating = true;
    if (UICommonRenderer* renderer = animator.GetComponent<UICommonRenderer>()) {
        renderer->IsAnimating = false;
    }
}

}  // namespace game
