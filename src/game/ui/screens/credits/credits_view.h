#pragma once

#include <array>

#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/credits/credits_data.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

/// How one type of line looks.
struct CreditsLineStyle {
    ENGINE_DESCRIBED(CreditsLineStyle);

    std::string font = "Body";
    /// The size of the line's text, in interface units.
    float fontSize = 32.0f;
    engine::Color topGradient = engine::kWhite;
    engine::Color bottomGradient = engine::kWhite;
    /// Frames from such a line of the roll until the next.
    int frameGap = 1;
};

/// The script of the credits' template. Opened from the settings it is a list to scroll; as a screen it lends its
/// lines to the roll.
class CreditsVariables : public MenuUIView {
public:
    std::shared_ptr<CreditsData> credits;
    engine::Ref<engine::Label> _screenTitle;
    /// The pool of the roll.
    std::vector<engine::Ref<engine::Label>> _labelArray;
    /// Units a frame.
    float _scrollSpeed = 2.0f;

    const CreditsLineStyle& StyleOf(CreditsLabel::LabelType type) const { return _styles.at(static_cast<int>(type)); }
    void Write(engine::Label& label, const CreditsLabel& line) const;

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void PlayCloseViewAnim() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(CreditsVariables);

    void FillList() const;
    void ScrollStep(UIInputState direction) const;
    engine::Routine ScrollWhileHeld();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::ProgressBar> verticalScrollBar;
    /// Copied for each line of the list.
    engine::Ref<engine::Label> _listLine;
    /// In the order of `LabelType`.
    std::array<CreditsLineStyle, 4> _styles;
    /// Seconds between the steps of a held direction.
    float _creditsScrollSpeed = 0.025f;
    /// How far one press scrolls the credits, as a share of the whole roll.
    float _creditsScrollInc = 0.005f;
    /// The stick's direction as last reported; the held direction repeats while it is not `NONE`.
    UIInputState _repeatState = UIInputState::NONE;
    engine::RoutineHandle _repeat;
};

/// Rolls the credits up the screen, reports `eNavContinue` when the last line has left, and starts again.
class CreditsView : public UIScreenView {
public:
    /// How far beyond the edges of the screen lines begin and end.
    static constexpr float kScreenOffset = 250.0f;

    CreditsVariables* Menu() const { return _menuVariables; }
    void SetData(std::vector<CreditsLabel> labels) { _labelList = std::move(labels); }
    /// One frame of the roll.
    void Update();

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Reset() override;

private:
    ENGINE_DESCRIBED(CreditsView);

    void StartNextLine();

    std::vector<CreditsLabel> _labelList;
    std::size_t _nextInList = 0;
    engine::Ref<CreditsVariables> _menuVariables;
    int frameIterator = 0;
    int frameGap = 1;
};

}  // namespace game
