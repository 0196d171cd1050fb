#pragma once

#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "framework/core/singleton.h"

namespace game {

class PromptSegmentView;

/// A screen's bar of button hints, a row centred on its node. It builds its segments from `prompts` each time it is
/// enabled, and they are its only children. An operation that names a button acts on all segments that show it.
class PromptManager : public engine::Component {
public:
    /// "[name]" is the symbol that a label draws for each.
    ENGINE_NESTED_ENUM(ButtonHint, button_1, button_2, button_3, button_4, button_Start, DPad, Dpad_Down, Dpad_Up,
                       Dpad_Left, Dpad_Right, Dpad_LR, b_L1, b_L2, b_R1, b_R2, None);

    struct Prompt {
        ENGINE_DESCRIBED(Prompt);

        std::string key;
        ButtonHint buttonHint = ButtonHint::button_1;
        /// The prompt is made but not shown.
        bool startDisabled = false;
        float promptWidth = 0.0f;
    };

    static constexpr float distanceBetweenPrompts = 40.0f;
    static constexpr float standardPositionX = -700.0f;
    static constexpr float standardPositionY = -450.0f;

    /// From left to right.
    std::vector<Prompt> prompts;
    /// Otherwise the bar stays where its template has it.
    bool useStandardPosition = true;
    /// Empty while the bar is disabled.
    std::vector<engine::Ref<PromptSegmentView>> currentPrompts;

    void ShowPrompt(ButtonHint hint, bool show);
    void RevealPrompt(ButtonHint hint);
    void RemovePrompt(ButtonHint hint, bool fastHide = false);

    // Locking changes only the look.
    void LockPrompt(ButtonHint hint, bool locked);
    void LockPromptButtonHint(ButtonHint hint) { LockPrompt(hint, true); }
    void UnlockPrompt(ButtonHint hint) { LockPrompt(hint, false); }

    /// Takes a text, not a key.
    void RenamePrompt(ButtonHint hint, const std::string& newString);

    // These two move nothing, and leave what counts as shown.
    void ShowAllPrompts(bool show, bool quickly = false);
    void ClearAllPrompts() { PlayOnAll("Close"); }

    /// Shows the bumpers that one half of a split controller has, a frame later.
    engine::Routine ConvertOnDelay();
    void ConvertPromptForSplitControllers() {}

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(PromptManager);

    void ChangeVisibility(ButtonHint hint, bool isVisible, std::string_view state);
    void PlayOnAll(std::string_view state);
    /// Lays the row out again after a hint is shown, hidden, renamed or measured anew.
    void Arrange() const;

    int _themeVersion = 0;
};

/// Shows or hides a hint whenever the pointer or the selection comes to its node or leaves it.
class PromptToggle : public engine::Component {
public:
    PromptManager::ButtonHint ButtonHint = PromptManager::ButtonHint::button_1;
    /// Whether the prompt is shown while the node is enabled.
    bool showButton = true;

    void OnHover();

private:
    ENGINE_DESCRIBED(PromptToggle);

    engine::Ref<PromptManager> _promptManager;
};

/// Swaps two bars at the same moments.
class PromptBarToggle : public engine::Component {
public:
    void OnHover();

private:
    ENGINE_DESCRIBED(PromptBarToggle);

    engine::Ref<engine::Node> _promptManagerHide;
    engine::Ref<engine::Node> _promptManagerShow;
};

/// Holds the background that the bars share.
class PromptBackgroundSingleton : public framework::ManagerSingleton<PromptBackgroundSingleton> {
public:
    engine::Node* PromptBackground() const { return _promptBackground; }

private:
    ENGINE_DESCRIBED(PromptBackgroundSingleton);

    engine::Ref<engine::Node> _promptBackground;
};

}  // namespace game
