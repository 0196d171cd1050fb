#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/time/date_time.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class CalendarDayVariable;
class GameSchedule;
class NavbarManager;
class PlayerData;
class Season;
class SimGameInjuryUtilities;
class SimulationUtilities;

/// The franchise calendar: the user's season a month at a time, with scores, win or loss marks and start times, and
/// the simulation of the season up to a chosen day.
class CalendarVariables : public MenuUIView {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr float kDaySpacingHorz = 194.0f;
    static constexpr float kDaySpacingVert = 94.0f;

    /// The club may not play or simulate while an injured man stands in a lineup or on the staff.
    static bool MustFixRoster();

    CalendarVariables();
    ~CalendarVariables() override;

    void ChangeMonthNext() { ChangeMonth(1); }
    void ChangeMonthPrevious() { ChangeMonth(-1); }
    void ChangeMonth(int increment);
    void GotoMonth(int month, bool setFocus);
    void SetFocusedDate(engine::DateTime date, bool simToDate);
    void SimulateClick(engine::DateTime date);
    /// The player chose a day: the season is simulated up to it, after the checks and questions that it calls for.
    void OnCalendarDayClicked(CalendarDayVariable& day);

    int CurrentShownMonth() const { return _currentShownMonth; }
    const std::vector<engine::Ref<CalendarDayVariable>>& Days() const { return _generatedDays; }
    CalendarDayVariable* FocusedDay() const { return _focusDayObject.Get(); }
    bool IsSimulating() const { return _simming; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void PlayCloseViewAnim() override;

private:
    ENGINE_DESCRIBED(CalendarVariables);

    const Season& TheSeason() const;
    void Populate();
    void ApplyDefaultFocus();
    void SetUIFocus(engine::Node* cell);
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void ResetPrompts();
    void RedrawAfterSimulation();
    /// What the developers' simulation page does to the calendar once it has booked games.
    void RedrawAfterDebugSimulation();
    CalendarDayVariable* GetObjectForDay(engine::DateTime date) const;
    std::vector<std::shared_ptr<PlayerData>> GetPlayersWhoWillBeHealed(engine::DateTime gameDay) const;
    void TransitionToManageRoster();
    void Close();

    bool HandleActionOne(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggers(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirection(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBack(UIElement* element, Device device, UIInputType type, UIInputState state);

    void ShowNewlyInjured();
    void ShowNewlyHealed();
    void ShowInjurySimulationPrompt();
    void OnDisplayNewInjuredDone(bool healed);
    void OnInjurySimulationAnswered(eElementID button, std::optional<engine::DateTime> date);
    void StartSimulation(engine::DateTime toDate);
    engine::Routine FinishWhenSimulated();
    void InitNewlyInjured();
    void OnPopupViewChanged();

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<CalendarDayVariable> _dayTemplate;
    engine::Ref<engine::Node> _daySection;
    engine::Ref<engine::Label> _monthLabel;
    engine::Ref<engine::Label> _sundayLabel;
    engine::Ref<engine::Label> _mondayLabel;
    engine::Ref<engine::Label> _tuesdayLabel;
    engine::Ref<engine::Label> _wednesdayLabel;
    engine::Ref<engine::Label> _thursdayLabel;
    engine::Ref<engine::Label> _fridayLabel;
    engine::Ref<engine::Label> _saturdayLabel;
    engine::Ref<NavbarManager> _promptManager;

    int _currentShownMonth = -1;
    Device _primaryDevice = Device::Invalid;
    bool _showNewlyInjured = false;
    bool _showNewlyHealed = false;
    std::optional<std::vector<std::shared_ptr<PlayerData>>> _healedPlayers;
    engine::DateTime _clickedGameDate;
    bool _popupLeftHandled = false;
    bool _simming = false;
    bool _closing = false;
    std::vector<engine::Ref<CalendarDayVariable>> _generatedDays;
    engine::Ref<CalendarDayVariable> _focusDayObject;
    /// The developers' pages while the calendar shows: one simulates and redraws the calendar, one hurts players.
    std::unique_ptr<SimulationUtilities> _simUtils;
    std::unique_ptr<SimGameInjuryUtilities> InjuryUtils;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// Asks whether the simulation should stop shortly after an injured man can return, or go on to the chosen day.
class InjurySimulationPopupUIView : public PopupUIView {
public:
    engine::Event<eElementID, std::optional<engine::DateTime>> OnAnswered;

    using PopupUIView::Init;
    void Init(Device device, const PlayerData& player, engine::DateTime gameDay);
    void ExecutePopupClose(eElementID button);
    engine::DateTime RequestedDate() const { return _requestedDate; }
    engine::DateTime SuggestedDate() const { return _suggestedDate; }
    /// The controller whose selection answers the question: the one it was handed to.
    Device PromptDevice();

    void OnStart() override;

private:
    ENGINE_DESCRIBED(InjurySimulationPopupUIView);

    engine::Routine FocusDefaultButton();

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> insteadPrompt;
    engine::Ref<engine::Node> defaultButton;
    engine::Ref<engine::Picture> injuredPortrait;
    engine::Ref<engine::Picture> injuredPortraitShadow;
    engine::Ref<engine::Picture> injuredTeamLogo;
    engine::Ref<engine::Label> injuredName;
    engine::Ref<engine::Label> injuredDescription;
    engine::Ref<engine::Label> injuredDuration;
    engine::DateTime _requestedDate;
    engine::DateTime _suggestedDate;
    bool _answered = false;
};

/// Answers the return-of-injured question with the button selected.
class InjurySimulationPopupUIController : public PopupUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(InjurySimulationPopupUIController);
};

}  // namespace game
