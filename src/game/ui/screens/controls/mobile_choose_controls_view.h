/*
 * Declares the input choice screen: a script that takes the two actions and raises the end of
 * clips, and a view that opens and closes with animations.
 */
#pragma once

#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// The script of the choice between classic and touch controls: the two actions choose.
class MobileChooseControlsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro, Initial);

    engine::Event<eAnimationList> OnAnimationFinished;

    void OnAnimationCallback(int id) override { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }
    void OnStart() override;

private:
    ENGINE_DESCRIBED(MobileChooseControlsVariables);

    bool HandleActionInput(UIElement* element, Device device, UIInputType type, UIInputState state);
};

class MobileChooseControlsView : public UIScreenView {
public:
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(MobileChooseControlsView);

    // Only the end of Outro matters here: it completes what Hide began.
    void OnAnimationFinished(MobileChooseControlsVariables::eAnimationList clip);
};

}  // namespace game
