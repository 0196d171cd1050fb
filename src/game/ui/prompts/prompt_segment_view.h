#pragma once

#include <string>

#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Animator;
}

namespace game {

/// One hint of a bar: a button's symbol and what the button does. Clicking it presses that button.
class PromptSegmentView : public SegmentUIView {
public:
    engine::Ref<engine::Label> promptText;
    engine::Ref<engine::Label> buttonHintLabel;
    PromptManager::ButtonHint buttonHint = PromptManager::ButtonHint::None;
    bool isVisible = true;
    float promptWidth = 0.0f;
    std::string originalHint;
    engine::Ref<engine::Animator> animator;

    void SetHint(PromptManager::ButtonHint hint);
    /// Takes the width from the labels, and tells how much it grew.
    float Measure();
    /// As wide as the hint is drawn, at most its measure.
    float DrawnWidth() const;
    /// A state that is playing just goes on.
    void Play(std::string_view state);

    void OnClick();
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PromptSegmentView);
};

}  // namespace game
