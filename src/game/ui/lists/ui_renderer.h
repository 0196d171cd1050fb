#pragma once

#include <functional>
#include <memory>

#include "engine/animation/state_behaviour.h"
#include "engine/core/data/enum.h"
#include "engine/scene/component.h"
#include "game/ui/framework/elements/common_button_data.h"
#include "game/ui/popups/popup_data.h"

namespace engine {
class Animator;
class Atlas;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// What every row of a scroll list can do, whatever it shows. A row's class names this as its base in `ENGINE_TYPE`.
class UIRendererBase : public engine::Component {
public:
    /// A local position, reached at once when the duration is 0.
    virtual void SetPosition(const engine::Vec3& pos, float animationDuration);

protected:
    std::function<void()> _animFinishedCallback;

private:
    ENGINE_DESCRIBED(UIRendererBase);
};

/// A row that shows one item.
template <class T>
class UIRenderer : public UIRendererBase {
public:
    virtual void SetData(const T& data) = 0;
};

/// The row of a menu button.
class UICommonRenderer : public UIRenderer<CommonButtonData> {
public:
    ENGINE_NESTED_ENUM(eButtonSwipeAnimations, ButtonSwipe1, ButtonSwipe2, ButtonStatic);

    CommonButtonData Data;
    engine::Ref<engine::Label> Label;
    engine::Ref<engine::Label> Description;
    engine::Ref<engine::Label> Control;
    engine::Ref<engine::Sprite> Callout;
    bool IsAnimating = false;

    void SetData(const CommonButtonData& data) override;
    void PlayAnimation(eButtonSwipeAnimations anim);

private:
    ENGINE_DESCRIBED(UICommonRenderer);

    engine::Ref<engine::Animator> buttonAnimator;
};

/// The row of a popup's answer.
class UIPopupRenderer : public UIRenderer<PopupButtonData> {
public:
    PopupButtonData Data;
    engine::Ref<engine::Label> Label;
    engine::Ref<engine::Sprite> Callout;

    void SetData(const PopupButtonData& data) override;
    void SetTextColor(const engine::Color& color);
    void SetPlatformAtlas(std::shared_ptr<engine::Atlas> atlas);

private:
    ENGINE_DESCRIBED(UIPopupRenderer);
};

/// Tells the `UICommonRenderer` beside the animator that its state has run.
class UICommonButtonAnimEvent : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { finishedAnimating = false; }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { finishedAnimating = false; }

private:
    ENGINE_DESCRIBED(UICommonButtonAnimEvent);

    bool finishedAnimating = false;
};

}  // namespace game
