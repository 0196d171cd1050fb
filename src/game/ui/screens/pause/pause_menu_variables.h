#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
class Node;
class Picture;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

/// The widgets of a pause panel laid out for touch screens, with buttons that fade when they may not be used, and
/// the ends of its clips.
class PauseMenuVariables : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro, Initial);

    engine::Event<eAnimationList> OnAnimationFinished;

    engine::Ref<engine::Label> ScreenTitle;
    engine::Ref<engine::Label> NotPaused;
    engine::Ref<engine::Label> OtherPlayerPaused;
    engine::Ref<engine::Label> GamerTag;
    engine::Ref<engine::Picture> TeamLogo;
    engine::Ref<engine::Sprite> TeamLogoBackground;
    engine::Ref<engine::Node> MenuContainer;
    engine::Ref<engine::Node> PauseMenuRenderer;
    engine::Ref<engine::Widget> MobileSubstitutionButton;
    engine::Ref<engine::Widget> MobileResumeButton;
    engine::Ref<engine::Widget> MobileSettingsButton;
    engine::Ref<engine::Widget> MobileQuitButton;
    engine::Ref<engine::Animator> AnimationController;

    /// Called by the end of a clip with its place in `eAnimationList`.
    void OnAnimationCallback(int id) { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }

private:
    ENGINE_DESCRIBED(PauseMenuVariables);
};

}  // namespace game
