#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/routine.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

class UIElement;

/// The script of both box scores' templates. A held direction scrolls the tables.
class PostGameStatsVariables : public UIView {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(PostGameStatsVariables);

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    /// Units a frame.
    float _scrollInc = 12.0f;
    UIInputState _repeatState = UIInputState::NONE;
};

/// The box score of the match that has just ended.
class PostGameStatsView : public UIScreenView {
public:
    void Show() override;
    void Hide() override;

    /// Closes the wipe, and reports `eGameSavedOnExitPostGame`. Only the first call counts.
    void LeavePostGameStats();
    void SetVisible(bool isVisible);

    bool CanContinue = false;

private:
    ENGINE_DESCRIBED(PostGameStatsView);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void HandleSelection();
    engine::Routine ContinueAutomatically();

    bool _leaving = false;
    /// The continue that the configuration asks for by itself, while it waits.
    engine::RoutineHandle _bypass;
};

/// The box score of the match so far, under the pause menu.
class CurrentGameStatsView : public UIScreenView {
public:
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(CurrentGameStatsView);

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    bool _leaving = false;
};

}  // namespace game
