#pragma once

#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class ViewerInput;
class ViewerPopupList;
class ViewerSlider;
class ViewerToggle;
class ViewerWidget;

/// Runs the character viewer's two panels: the appearance panel (team, uniform, parts, pose, animation, detail,
/// ruler, camera, park) and the player panel (a roster player by team, initial, name or id). Up and down move a
/// highlight through a panel's controls, left and right across its columns, Select operates a control and Back lets
/// it go; Start hides the panels, Action 2 shows them again and a click of the left stick switches them. A click of
/// the mouse on a control highlights and operates it; the wheel steps an operated one.
class CharacterViewerUIController : public engine::Component {
    ENGINE_DESCRIBED(CharacterViewerUIController);

public:
    /// One control of a panel, filled in the scene: a row with a widget of one kind, bound by name to a handler.
    struct NavigationButton {
        ENGINE_DESCRIBED(NavigationButton);

        ENGINE_NESTED_ENUM(eUIType, Toggle, PopupList, Slider, Input, Button, ScrollablePopupList, TypeableInput);
        ENGINE_NESTED_ENUM(eUIEventTargetType, None, ViewerNavigation, SceneChanger, CharacterViewerPlayer,
                           PlayerViewer);

        engine::Ref<engine::Node> m_Button;
        /// The kind of control on the row.
        eUIType m_UIType = eUIType::Button;
        /// The object whose method handles the control's event.
        eUIEventTargetType m_UiEventTargetType = eUIEventTargetType::None;
        std::string m_MethodName;
        /// Index of the control that left reaches; outside the panel for none.
        int m_LeftNavButton = -1;
        /// Index of the control that right reaches; outside the panel for none.
        int m_RightNavButton = -1;

        /// Finds the widget of its kind on its row, and binds its event to the handler.
        void Initialize(engine::Trackable& owner);
        ViewerToggle* Toggle() const { return _toggle; }
        ViewerPopupList* PopupList() const { return _popupList; }
        ViewerSlider* Slider() const { return _slider; }
        ViewerInput* Input() const { return _input; }
        ViewerPopupList* ScrollablePopupList() const { return _scrollableList; }
        ViewerWidget* Widget() const;

    private:
        engine::Ref<ViewerToggle> _toggle;
        engine::Ref<ViewerPopupList> _popupList;
        engine::Ref<ViewerSlider> _slider;
        engine::Ref<ViewerInput> _input;
        engine::Ref<ViewerPopupList> _scrollableList;
    };

    /// How far a numeric input steps for each press, and a slider for each frame at full deflection.
    static constexpr float kInputIncrement = 0.1f;
    static constexpr float kSliderIncrement = 0.01f;
    /// The repeat of a held direction, in seconds.
    static constexpr float DELAY_SCROLL_TIME = 0.075f;

    /// Whether the appearance panel is now shown. The figure listens.
    engine::Event<bool> OnToggleViewer;

    /// The row of a control of either panel by its name, shown or not; null when there is none.
    static engine::Node* FindRow(std::string_view name);
    /// The slider of the first control of the appearance panel that calls this handler, or null.
    ViewerSlider* FindModelViewerSlider(std::string_view methodName) const;

    int CurrentButton() const { return currentButton; }
    bool IsOperating() const { return static_cast<bool>(currentWidget); }
    bool IsHidden() const { return disabledUI; }
    bool IsModelViewerShown() const { return currentViewer == m_ModelViewer; }
    const std::vector<NavigationButton>& CurrentButtons() const { return *currentNavigationButtons; }

    /// A click on a control's row: it is highlighted and operated as by Select.
    void ClickRow(engine::Node* row);
    /// The on-screen number pad is done.
    void UpdateUIInput(const std::string& strText);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    enum class Look { Normal, Highlighted, Pressed };

    NavigationButton& Current() { return currentNavigationButtons->at(static_cast<std::size_t>(currentButton)); }
    void SwitchViewer();
    void SetLook(const NavigationButton& control, Look look) const;
    /// Acts once for a direction, then again each time it has been held for the repeat delay.
    bool Repeats(float axis, bool& hasActed);
    void Navigate(float vertical, float horizontal);
    void MoveHighlight(int index);
    void Operate();
    void UpdateOperated(float vertical);
    void StepList(ViewerPopupList& list, int step);
    void BackToNavigation();
    void Release();
    /// Back to the main menu, once however often Back is pressed while the menu loads.
    void LeaveViewer();
    void ReadMouse(float& vertical);

    std::vector<NavigationButton> m_NavigationButtons;
    std::vector<NavigationButton> m_PlayerViewerButtons;
    std::vector<NavigationButton>* currentNavigationButtons = &m_NavigationButtons;
    engine::Ref<engine::Node> m_ModelViewer;
    engine::Ref<engine::Node> m_PlayerViewer;
    engine::Ref<engine::Node> currentViewer;
    /// The step by which up and down change a number typed in.
    float inputIncrement = kInputIncrement;
    /// The step by which up and down move a slider.
    float sliderIncrement = kSliderIncrement;
    int currentButton = 0;
    bool dpadDownVertical = false;
    bool dpadDownHorizontal = false;
    bool inputDownVertical = false;
    engine::Ref<engine::Node> currentWidget;
    bool disabledUI = false;
    float time = 0.0f;
};

}  // namespace game
