#pragma once

#include <array>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_component.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/prompts/button_prompt.h"

namespace game {

class UITextStepper;

enum class eGameOptionsStepper { GameLength, MercyRule, TimeOfDay, ControlScheme, Count };

/// A strip of button prompts. The flow of its container places them.
class OptionsHeader : public engine::Component {
public:
    struct Entry {
        PromptType type;
        std::string label;
    };

    void Set(const std::vector<Entry>& prompts);
    void Add(PromptType type, std::string text, ButtonPrompt::Position position);
    void Clear();
    void SetPromptUsable(PromptType type, bool usable) const;

    void OnDisable() override { Clear(); }

private:
    ENGINE_DESCRIBED(OptionsHeader);

    engine::Ref<ButtonPrompt> _promptTemplate;
    engine::Ref<engine::Node> _promptsContainer;
    std::vector<engine::Ref<ButtonPrompt>> _activePrompts;
};

/// The script of the popup that changes the options just before a season's game.
class GameOptionsVariables : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    /// In the order of `eGameOptionsStepper`.
    std::array<engine::Ref<UITextStepper>, static_cast<std::size_t>(eGameOptionsStepper::Count)> steppers;
    engine::Ref<OptionsHeader> header;

    void OnAnimationCallback(int animationId) const {
        OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
    }

private:
    ENGINE_DESCRIBED(GameOptionsVariables);
};

/// That popup as a screen. It has left only when its closing clip has ended.
class GameOptionsView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

    UITextStepper& GetStepper(eGameOptionsStepper row) const;
    /// Each label's place in the list is the value that it stands for.
    void FillStepper(eGameOptionsStepper row, std::string_view descriptionKey, const std::vector<std::string>& labels,
                     int value) const;
    int GetStepperValue(eGameOptionsStepper row) const;

private:
    ENGINE_DESCRIBED(GameOptionsView);

    /// Only the rows that the game lets the user change are reached by the keys.
    void ArrangeRows() const;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnAnimationFinished(GameOptionsVariables::eAnimationList clip);

    engine::Ref<GameOptionsVariables> _menuVariables;
};

/// Fills the popup's rows, and applies them when the user backs out. The context's user data is that user's device.
class GameOptionsComponent : public framework::GFContextComponent {
public:
    /// The innings shown for a franchise's game, which is always played in full.
    static constexpr int kSeasonInnings = 9;

    GameOptionsComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    User& Requester() const;
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void Apply() const;

    engine::Ref<GameOptionsView> _view;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class GameOptionsContext : public ScreenContext {
public:
    GameOptionsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
