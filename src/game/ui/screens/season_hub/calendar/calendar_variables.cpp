/*
 * Runs the season calendar: it draws one month of the user's schedule on a grid of day cells,
 * moves focus among the days and simulates the season up to a picked day. A pick passes a roster
 * check, then either prompts about returning players or one plain question, and ends in
 * StartSimulation, which leaves the booking to the hub's season routine and waits for it. OnUpdate
 * raises the follow-up popups once no popup is open and no simulation runs. The injury prompt
 * reports back through OnAnswered with a date, or with none when cancelled. The suspended state of
 * the input and the remembered cell name tie these steps together.
 */
#include "game/ui/screens/season_hub/calendar/calendar_variables.h"
#include "engine/core/data/named_field.h"
#include "game/ui/screens/season_hub/hub_progress.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/complete_roster_queries.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_game_injury_utilities.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/calendar/calendar_day.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Showing and hiding the icon have to use this same id, as three places do: StartSimulation,
// FinishWhenSimulated and OnDestroy.
constexpr const char* kCalendarLoadingIconTaskId = "CALENDAR_VARIABLES_LOADING_ICON_TASK_ID";
// Sunday comes first because OnStart walks this table and the label array with one index, and
// Populate uses DayOfWeek of the first of the month as a column number. Reordering one of the
// three puts days under the wrong heading.
constexpr const char* kCalendarWeekdayKeys[] = {"CalendarDaySunday",    "CalendarDayMonday",   "CalendarDayTuesday",
                                                "CalendarDayWednesday", "CalendarDayThursday", "CalendarDayFriday",
                                                "CalendarDaySaturday"};
constexpr int kCalendarMonthsInYear = 12;
constexpr float kInjuryPromptFocusDelaySeconds = 0.1f;

// Looks at the month number alone; the year of a game plays no part.
bool ScheduleHasGameInMonth(const ScheduledGames& schedule, int month) {
    return std::ranges::any_of(schedule, [month](const auto& game) { return game->Date().Month() == month; });
}

}  // namespace

ENGINE_TYPE(CalendarVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_dayTemplate);
    ENGINE_FIELD(_daySection);
    ENGINE_FIELD(_monthLabel);
    ENGINE_FIELD(_sundayLabel);
    ENGINE_FIELD(_mondayLabel);
    ENGINE_FIELD(_tuesdayLabel);
    ENGINE_FIELD(_wednesdayLabel);
    ENGINE_FIELD(_thursdayLabel);
    ENGINE_FIELD(_fridayLabel);
    ENGINE_FIELD(_saturdayLabel);
    ENGINE_FIELD(_promptManager);
    type.Method("ChangeMonthNext", &CalendarVariables::ChangeMonthNext);
    type.Method("ChangeMonthPrevious", &CalendarVariables::ChangeMonthPrevious);
}

ENGINE_TYPE(InjurySimulationPopupUIView, PopupUIView) {
    ENGINE_FIELD(title);
    ENGINE_FIELD(insteadPrompt);
    ENGINE_FIELD(defaultButton);
    ENGINE_FIELD(injuredPortrait);
    ENGINE_FIELD(injuredPortraitShadow);
    ENGINE_FIELD(injuredTeamLogo);
    ENGINE_FIELD(injuredName);
    ENGINE_FIELD(injuredDescription);
    ENGINE_FIELD(injuredDuration);
    type.Method("ExecutePopupClose", &InjurySimulationPopupUIView::ExecutePopupClose);
}

ENGINE_TYPE(InjurySimulationPopupUIController, PopupUIController) {}

// Dereferences the current season without a test, so it may be called only while the franchise has
// one.
const Season& CalendarVariables::TheSeason() const {
    return *HubFranchise().CurrentSeason();
}

// True only in franchise mode, when the user's team still has an injured player among the active
// ones at the season's roster size. In other modes, or without a user team, there is nothing to
// fix and a day can be simulated at once.
bool CalendarVariables::MustFixRoster() {
    if (GameSetup::Current().GameMode() != eGameMode::Franchise) {
        return false;
    }
    const Franchise& franchise = HubFranchise();
    const auto team = FranchiseUserTeam(franchise);
    return team && team->GetCompleteRosterData(franchise.CurrentSeason()->RosterSize())->Query.HasActiveInjured();
}

// InjuryUtils exists from construction, while _simUtils is made in OnStart. That is why OnDestroy
// tests the second but not the first: a view can be destroyed before it has started.
CalendarVariables::CalendarVariables() : InjuryUtils(std::make_unique<SimGameInjuryUtilities>()) {}

CalendarVariables::~CalendarVariables() = default;

void CalendarVariables::OnCreate() {
    SegmentUIViewManager& segments = App::V().Segment();
    if (_titleBarAnchor) {
        if (auto* title = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)) {
            title->Init("CalendarTitle", true);
        }
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    Input().FullManualSuspension = true;
}

// The order matters here. The primary device and the shown month must be set before Populate,
// which hands the device to each cell and filters games by month, and the cells must exist before
// ApplyDefaultFocus searches them.
void CalendarVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    _simUtils = std::make_unique<SimulationUtilities>([this] { RedrawAfterDebugSimulation(); });
    _simUtils->CreateDebugMenu();
    InjuryUtils->CreateDebugMenu();
    _primaryDevice = App::M().Device().Primary();
    const Season& season = TheSeason();
    const ScheduledGames& schedule = season.UserSchedule();
    if (!schedule.empty()) {
        // Opens on the month of the next game, or of the last one once the season is over. With 10
        // games played the index is 10, the eleventh game; with all 162 played it is 161, the
        // last. The clamp keeps the index inside the schedule whatever the count of games played
        // says.
        const int index = season.AllGamesPlayed() ? season.GamesPlayed() - 1 : season.GamesPlayed();
        _currentShownMonth = schedule.at(std::clamp(index, 0, static_cast<int>(schedule.size()) - 1))->Date().Month();
    } else {
        _currentShownMonth = 1;
    }
    Populate();

    Input().AddEventReceiver(ACTION_ONE, this, &CalendarVariables::HandleActionOne);
    Input().AddEventReceiver(TRIGGER_LEFT, this, &CalendarVariables::HandleTriggers);
    Input().AddEventReceiver(TRIGGER_RIGHT, this, &CalendarVariables::HandleTriggers);
    Input().AddEventReceiver(BACK, this, &CalendarVariables::HandleBack);
    Input().AddEventReceiver(ANALOG_HORIZONTAL, this, &CalendarVariables::HandleDirection);
    Input().AddEventReceiver(ANALOG_VERTICAL, this, &CalendarVariables::HandleDirection);
    if (MenuUIController* controller = MenuController()) {
        controller->Init(this, nullptr, nullptr);
    }
    // The calendar moves its own focus between the days.
    engine::UiInput::Get().SetIgnoresControllerInput(true);
    if (UICameraController* camera = UIKitExtensions::GetController(_primaryDevice)) {
        _subscriptions.Add(camera->OnCurrentSelectionChanged, this, &CalendarVariables::HandleCurrentSelectionChanged);
    }
    ApplyDefaultFocus();
    engine::Label* const weekdayLabels[] = {_sundayLabel.Get(),    _mondayLabel.Get(),   _tuesdayLabel.Get(),
                                            _wednesdayLabel.Get(), _thursdayLabel.Get(), _fridayLabel.Get(),
                                            _saturdayLabel.Get()};
    for (std::size_t day = 0; day < std::size(kCalendarWeekdayKeys); ++day) {
        SetLabel(weekdayLabels[day], engine::Localize(kCalendarWeekdayKeys[day]));
    }
    _subscriptions.Add(App::M().Popup().Data().View().OnValueChanged, this,
                       [this](const engine::Ref<PopupUIView>&) { OnPopupViewChanged(); });
    _subscriptions.Add(App::M().Menu().OnReturningToStart, this, [this](bool returning) {
        if (returning) {
            Close();
        }
    });
    // An invitation taken up leaves the calendar as its back button does, whatever device took it up.
    _subscriptions.Add(MultiplayerManager::Shared().onNewInviteAccepted, this, [this] {
        if (MenuController() != nullptr) {
            App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, "");
            Close();
        }
    });
}

// Gives back what OnStart took. The setting to ignore controller input belongs to the shared
// UiInput object, so leaving it on would outlast this screen and affect other menus.
void CalendarVariables::OnDestroy() {
    if (_simUtils) {
        _simUtils->DestroyDebugMenu();
    }
    InjuryUtils->DestroyDebugMenu();
    _subscriptions.Clear();
    // A calendar closed while its days are simulated leaves no loading icon behind; the days go on being booked.
    if (IndependantMenuView* overlay = _simming ? App::V().IndependentMV() : nullptr) {
        overlay->HideLoadingIcon(kCalendarLoadingIconTaskId);
    }
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    MenuUIView::OnDestroy();
}

// Closing has no animation to wait for: the node is destroyed straight away.
void CalendarVariables::PlayCloseViewAnim() {
    engine::Destroy(&GetNode());
}

// Several paths can ask to close, such as the back button, an accepted invitation and the move to
// the roster screen, so only the first call counts. The flag also tells OnPopupViewChanged to
// leave the input suspended while the screen goes away.
void CalendarVariables::Close() {
    if (_closing) {
        return;
    }
    _closing = true;
    Input().Suspend();
    if (MenuUIController* controller = MenuController()) {
        controller->Close(false);
    } else {
        engine::Destroy(&GetNode());
    }
}

// Redraws the shown month from scratch and can be called at any time after the device is set. It
// relies on the schedule being in date order with at most one game a day: the game index moves on
// only when a day matches, so a second game on one day would hold back all later ones.
void CalendarVariables::Populate() {
    const Season& season = TheSeason();
    const ScheduledGames& schedule = season.UserSchedule();
    std::vector<std::shared_ptr<GameSchedule>> games;
    std::vector<LWGameScore> scores;
    for (std::size_t index = 0; index < schedule.size(); ++index) {
        if (schedule[index]->Date().Month() != _currentShownMonth) {
            continue;
        }
        games.push_back(schedule[index]);
        // The first GamesPlayed entries of the schedule are the played ones, so the scores line up
        // with the front of the month's games. If the month holds games 20 to 22 and 21 have been
        // played, scores gets one entry: the first game shows a result and the other two are still
        // to play.
        if (static_cast<int>(index) < season.GamesPlayed()) {
            scores.push_back(season.GetGameScore(static_cast<int>(index)));
        }
    }
    const eTeam userTeam = season.ChosenUserTeam();
    const int year = season.CurrentYear();
    const std::shared_ptr<GameSchedule> next = season.NextGame();
    if (_dayTemplate) {
        _dayTemplate->GetNode().SetActive(false);
    }
    // Cells before this column in the first row stay blank. A month of 30 days that starts on a
    // Wednesday has first column 3, so its days fill cells 3 to 32 of the grid and the rest are
    // blank.
    const int firstColumn = engine::DateTime(year, _currentShownMonth, 1).DayOfWeek();
    const int daysInMonth = engine::DateTime::DaysInMonth(year, _currentShownMonth);
    // Cells are created on the first call only. Later calls refill them by position, so with 7
    // columns the cell in row 2, column 3 is entry 17. The creation order, row by row, must stay
    // the same as this lookup.
    const bool firstBuild = _generatedDays.empty();
    std::vector<engine::Node*> selectable;
    int dayCounter = 0;
    std::size_t gameIndex = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            CalendarDayVariable* cell = nullptr;
            if (firstBuild) {
                engine::Node* copy = engine::Instantiate(_dayTemplate->GetNode(), _daySection.Get());
                // This name is what the menu model remembers as the last selected day and what
                // ApplyDefaultFocus looks up. It stands for a place in the grid and not for a
                // date, so the remembered name has to be cleared whenever another month should
                // start at its own default day.
                copy->SetName("DayEvent_week" + std::to_string(row) + "_day" + std::to_string(column));
                copy->SetLocalPosition(
                    {kDaySpacingHorz * static_cast<float>(column), -kDaySpacingVert * static_cast<float>(row), 0.0f});
                // The template was switched off above, so its copies have to be switched on one by
                // one.
                copy->SetActive(true);
                // Every cell is the main user's to select, also those that this month leaves blank.
                if (auto* navigation = copy->GetComponent<engine::KeyNavigation>();
                    navigation != nullptr && framework::DeviceExt::IsLocalUser(_primaryDevice)) {
                    navigation->SetController(engine::ToInt(_primaryDevice));
                }
                cell = copy->GetComponent<CalendarDayVariable>();
                _generatedDays.emplace_back(cell);
            } else {
                cell = _generatedDays.at(static_cast<std::size_t>(row * kColumns + column)).Get();
            }
            // Blank cells are given this empty data too, which wipes whatever the previous month
            // left in a reused cell.
            CalendarDayData data;
            const bool blank = (row == 0 && column < firstColumn) || dayCounter >= daysInMonth;
            if (!blank) {
                ++dayCounter;
                data.GameDate = engine::DateTime(year, _currentShownMonth, dayCounter);
                data.NextUnplayedGame = next;
                if (gameIndex < games.size() && games[gameIndex]->Date().Day() == dayCounter) {
                    data.ScheduledGame = games[gameIndex];
                    data.UserTeam = userTeam;
                    if (gameIndex < scores.size()) {
                        data.GameScore = scores[gameIndex];
                    }
                    ++gameIndex;
                }
                selectable.push_back(&cell->GetNode());
            }
            cell->SetData(data);
        }
    }
    // Holds only the days of the month, in date order. HandleDirection steps left and right
    // through this list, so its order is the order of the focus.
    buttons.assign(selectable.begin(), selectable.end());
    SetLabel(_monthLabel.Get(),
             engine::FormatText(UILocalization::kLocalizedMonths().at(_currentShownMonth - 1), year));
}

// Steps to a neighbouring month within the year if it has a game, or if the shown month has one on
// its last day. With a last game on 30 September, October opens although it is empty; from there
// November is refused, since October has no game on the 31st. A refused step only plays the error
// sound.
void CalendarVariables::ChangeMonth(int increment) {
    if (increment == 0) {
        return;
    }
    const ScheduledGames& schedule = TheSeason().UserSchedule();
    const int target = _currentShownMonth + increment;
    bool allowed = target >= 1 && target <= kCalendarMonthsInYear && ScheduleHasGameInMonth(schedule, target);
    if (!allowed && target >= 1 && target <= kCalendarMonthsInYear && !schedule.empty()) {
        // A game on the month's last day lets the calendar step once into a month without games.
        const int lastDay = engine::DateTime::DaysInMonth(schedule.front()->Date().Year(), _currentShownMonth);
        allowed = std::ranges::any_of(schedule, [this, lastDay](const auto& game) {
            return game->Date().Month() == _currentShownMonth && game->Date().Day() == lastDay;
        });
    }
    if (!allowed) {
        UISound::Play(UISound::SoundType::eError, UISound::SoundEvent::eGeneric);
        return;
    }
    UISound::Play(UISound::SoundType::eSelect,
                  increment < 1 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease, true);
    _currentShownMonth = target;
    Populate();
    // Must come before ApplyDefaultFocus. With the old name still remembered, the focus would land
    // on the same grid place in the new month instead of on the next game.
    App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, "");
    ApplyDefaultFocus();
}

// Unlike ChangeMonth, this jumps to any month from 1 to 12 without asking whether it has games,
// and makes no sound. Without setFocus the selection stays on the same cell, which by then may
// show another date.
void CalendarVariables::GotoMonth(int month, bool setFocus) {
    if (month == _currentShownMonth || month < 1 || month > kCalendarMonthsInYear) {
        return;
    }
    _currentShownMonth = month;
    Populate();
    if (setFocus) {
        ApplyDefaultFocus();
    }
}

// A remembered cell name wins if there is one. Otherwise the choice falls in turn on the next
// unplayed game, the first day with a game and the first day of the month; each later pass does
// nothing once a day is found. A remembered name that matches no selectable day leaves the target
// null, and the focus does not move.
void CalendarVariables::ApplyDefaultFocus() {
    const std::string remembered = App::M().Menu().GetButtonHitByName(eElementID::FranchiseCalendarMenu);
    engine::Node* target = nullptr;
    if (remembered.empty()) {
        CalendarDayVariable* found = nullptr;
        for (const auto& day : _generatedDays) {
            if (day && day->Data().IsNextUnplayedGame()) {
                found = day.Get();
                break;
            }
        }
        for (const auto& day : _generatedDays) {
            if (found == nullptr && day && day->Data().HasGameScheduled()) {
                found = day.Get();
            }
        }
        for (const auto& day : _generatedDays) {
            if (found == nullptr && day && !day->Data().IsBlankDay()) {
                found = day.Get();
            }
        }
        if (found != nullptr) {
            // Set before SetUIFocus, so that HandleCurrentSelectionChanged sees no change and does
            // not store the name. The default day thus stays a default and is chosen afresh next
            // time. It also gives the action button a day to work on even while the input is
            // suspended.
            _focusDayObject = found;
            target = &found->GetNode();
        }
    } else {
        for (engine::Node* button : Buttons()) {
            if (button->Name() == remembered) {
                target = button;
            }
        }
    }
    SetUIFocus(target);
}

// Does nothing for a null cell. The selection handler is called directly, so that the focused day
// and the prompt are settled when this returns; if the camera's event runs it as well, the second
// pass finds the same day and changes nothing.
void CalendarVariables::SetUIFocus(engine::Node* cell) {
    if (UICameraController* camera = UIKitExtensions::GetController(_primaryDevice);
        camera != nullptr && cell != nullptr) {
        camera->SetCurrentSelection(cell);
        HandleCurrentSelectionChanged(cell);
    }
    if (cell != nullptr) {
        if (engine::Animator* animator = cell->GetComponent<engine::Animator>()) {
            animator->Play("Hover", 0);
        }
    }
}

// Keeps the focused day, the remembered name and the simulate prompt in step with the selection.
// While the input is suspended it returns at once, so whoever resumes the input has to call
// ResetPrompts to catch up. A blank cell locks the prompt but leaves the focused day as it was.
void CalendarVariables::HandleCurrentSelectionChanged(engine::Node* selection) {
    if (Input().Suspended() || selection == nullptr) {
        return;
    }
    auto* day = selection->GetComponent<CalendarDayVariable>();
    if (day == nullptr) {
        return;
    }
    bool canSimulate = false;
    if (!day->Data().IsBlankDay()) {
        if (day != _focusDayObject.Get()) {
            _focusDayObject = day;
            App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, selection->Name());
        }
        const CalendarDayData& data = day->Data();
        // A day can be simulated to from the next unplayed game onwards. If that game is on 10
        // April, day 100 of a common year, then 9 April is day 99 and stays locked.
        // OnCalendarDayClicked makes the same test, so change both together or the prompt will
        // promise something that the click refuses.
        canSimulate =
            data.NextUnplayedGame != nullptr && data.GameDate->DayOfYear() >= data.NextUnplayedGame->Date().DayOfYear();
    }
    if (_promptManager) {
        if (canSimulate) {
            _promptManager->RevealNavbar(InputUtils::eInput::UI_Action1);
        } else {
            _promptManager->LockNavbar(InputUtils::eInput::UI_Action1);
        }
    }
}

// Runs the selection handler again for the focused day, to refresh a prompt that went stale while
// the input was suspended.
void CalendarVariables::ResetPrompts() {
    HandleCurrentSelectionChanged(_focusDayObject ? &_focusDayObject->GetNode() : nullptr);
}

// Searches the shown month only, and compares dates without their time of day. Blank cells carry
// no date and are passed over; a date outside the month gives null.
CalendarDayVariable* CalendarVariables::GetObjectForDay(engine::DateTime date) const {
    for (const auto& day : _generatedDays) {
        if (day && day->Data().GameDate && day->Data().GameDate->Date() == date.Date()) {
            return day.Get();
        }
    }
    return nullptr;
}

// Turns to the month of the date first, since GetObjectForDay knows only the cells on show. With
// simToDate the day goes through the ordinary click, so the same checks and questions apply as for
// a press.
void CalendarVariables::SetFocusedDate(engine::DateTime date, bool simToDate) {
    if (date.Month() != _currentShownMonth) {
        _currentShownMonth = date.Month();
        Populate();
    }
    CalendarDayVariable* day = GetObjectForDay(date);
    if (day == nullptr) {
        framework::Log::Warning("SetFocusedDate failed for {0} - _currentShownMonth: {1}", date, _currentShownMonth);
        ApplyDefaultFocus();
        return;
    }
    // The reset covers the target cell as well, so it has to run before SetUIFocus starts that
    // cell's hover animation.
    for (const auto& cell : _generatedDays) {
        if (auto* button = cell ? cell->GetComponent<engine::Button>() : nullptr) {
            button->SetState(engine::ButtonLook::Normal, true);
        }
    }
    _focusDayObject = day;
    SetUIFocus(&day->GetNode());
    if (simToDate) {
        OnCalendarDayClicked(*day);
    }
}

// Does not change the month: a date that is not on show is logged and ignored.
void CalendarVariables::SimulateClick(engine::DateTime date) {
    if (CalendarDayVariable* day = GetObjectForDay(date)) {
        OnCalendarDayClicked(*day);
    } else {
        framework::Log::Warning("SimulateClick did not find day object for {0}", date);
    }
}

bool CalendarVariables::HandleActionOne(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || device != _primaryDevice) {
        return false;
    }
    if (_focusDayObject) {
        OnCalendarDayClicked(*_focusDayObject);
    }
    return true;
}

bool CalendarVariables::HandleTriggers(UIElement*, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN || device != _primaryDevice) {
        return false;
    }
    ChangeMonth(type == UIInputType::TRIGGER_LEFT ? -1 : 1);
    return true;
}

// The state carries the direction here, not a press. Up and down are left to the camera, while
// left and right walk the day list and wrap round: right from day 30 of a 30-day month goes to day
// 1, and left from day 1 to day 30. If the selection is not in the list, left starts at the last
// day and right at the first.
bool CalendarVariables::HandleDirection(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!focused() || device != _primaryDevice || Input().Suspended()) {
        return false;
    }
    UICameraController* camera = UIKitExtensions::GetController(_primaryDevice);
    if (camera == nullptr) {
        return false;
    }
    const std::vector<engine::Node*>& buttons = Buttons();
    engine::Node* current = camera->CurrentSelection();
    const auto at = std::ranges::find(buttons, current);
    engine::Node* target = nullptr;
    switch (state) {
        case UIInputState::UP:
        case UIInputState::DOWN:
            target = camera->GetSelection(state);
            // No move means no new focus and no highlight sound.
            if (target == current) {
                target = nullptr;
            }
            break;
        case UIInputState::LEFT:
            if (!buttons.empty()) {
                target = at == buttons.end() || at == buttons.begin() ? buttons.back() : *(at - 1);
            }
            break;
        case UIInputState::RIGHT:
            if (!buttons.empty()) {
                target = at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1);
            }
            break;
        default:
            return false;
    }
    if (target != nullptr) {
        SetUIFocus(target);
        UISound::Play(UISound::SoundType::eHighlight);
    }
    return true;
}

// Back is refused while days are being simulated. Clearing the remembered name makes the calendar
// open on its default day next time.
bool CalendarVariables::HandleBack(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || device != _primaryDevice || _simming) {
        return false;
    }
    App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, "");
    UISound::Play(UISound::SoundType::eBack);
    Close();
    return true;
}

// Leads a picked day to a simulation. Days before the next game, and clicks during a running
// simulation, are dropped before anything changes. After that the input stays suspended while a
// popup or OnUpdate takes over, and the date is kept in a member because the answers arrive after
// this call has returned.
void CalendarVariables::OnCalendarDayClicked(CalendarDayVariable& day) {
    const CalendarDayData& data = day.Data();
    if (!data.NextUnplayedGame || !data.GameDate || _simming || SeasonHubComponent::IsSeasonRoutineRunning()) {
        return;
    }
    if (data.GameDate->DayOfYear() < data.NextUnplayedGame->Date().DayOfYear()) {
        return;
    }
    _clickedGameDate = *data.GameDate;
    Input().Suspend();
    _popupLeftHandled = false;

    if (MustFixRoster()) {
        // With this setting on, the roster screen opens without asking first.
        if (GlobalData::Instance()->CheckConfigAutoFranchise(false)) {
            TransitionToManageRoster();
            return;
        }
        GenericPopupUIView* popup = App::V().Popup().Instantiate(ePopupTransition::MustFixRoster, [this] {
            Input().Suspend();
            TransitionToManageRoster();
        });
        if (popup != nullptr) {
            popup->GetNode().SetActive(true);
            popup->SetControllerIndex(_primaryDevice);
        }
        return;
    }

    // The optional has three states: unset means that this click has not looked for returning
    // players yet, a filled list waits for OnUpdate to prompt one by one, and an empty list lets
    // the plain question follow.
    if (!_healedPlayers) {
        const engine::DateTime nextGame = data.NextUnplayedGame->Date();
        std::vector<std::shared_ptr<PlayerData>> healed;
        for (const auto& player : GetPlayersWhoWillBeHealed(_clickedGameDate)) {
            const auto injury = PlayerDataManager::Instance()->GetPlayerInjury(player->Id());
            // Only players who are still out at the next game matter. With the next game on 10
            // April and 20 April picked, a return on 15 April is worth a prompt, while one on 10
            // April is dropped, as that player misses nothing by waiting.
            if (injury && injury->DateOfReturn() > nextGame) {
                healed.push_back(player);
            }
        }
        _healedPlayers = std::move(healed);
    }
    if (!_healedPlayers->empty()) {
        return;
    }
    // Unset again, so that the next click works out the list for its own date.
    _healedPlayers.reset();

    const std::string question =
        engine::FormatText(engine::Localize("CalendarSimConfirm_Mobile"), Season::GetMonthDayString(_clickedGameDate));
    const engine::Ref<CalendarVariables> self = this;
    const auto answer = [self](bool yes) {
        // The first answer wins. Choosing yes can be followed by the popup's close event, which
        // answers no; the flag, cleared on each click, swallows that second call.
        if (!self || std::exchange(self->_popupLeftHandled, true)) {
            return;
        }
        if (yes) {
            self->Input().Suspend();
            self->StartSimulation(self->_clickedGameDate);
        }
    };
    GenericPopupUIView* popup = App::V().Popup().Instantiate(
        ePopupTransition::CalendarSim, [answer] { answer(true); }, [answer] { answer(false); });
    if (popup != nullptr) {
        popup->PopupDescription().SetText(question);
        // Closing the popup in any other way counts as a no.
        popup->OnPopupClose.Add(popup, [answer] { answer(false); });
        popup->GetNode().SetActive(true);
        popup->SetControllerIndex(_primaryDevice);
    }
}

// Joins the two groups that the roster query yields, the returned list and the inLineup list, and
// sorts them by return date so that prompts come in that order. The sort is stable: on equal dates
// the inLineup players come second. Outside franchise mode, or without a user team, the result is
// empty and the click goes straight to its question.
std::vector<std::shared_ptr<PlayerData>> CalendarVariables::GetPlayersWhoWillBeHealed(engine::DateTime gameDay) const {
    if (GameSetup::Current().GameMode() != eGameMode::Franchise) {
        return {};
    }
    const Franchise& franchise = HubFranchise();
    const auto team = FranchiseUserTeam(franchise);
    if (!team) {
        return {};
    }
    const auto roster = team->GetCompleteRosterData(franchise.CurrentSeason()->RosterSize());
    PlayerList inLineup;
    PlayerList players = roster->Query.GetPlayersReadyToReturn(gameDay, inLineup);
    players.insert(players.end(), inLineup.begin(), inLineup.end());
    const PlayerDataManager& database = *PlayerDataManager::Instance();
    const auto returnOf = [&database](const std::shared_ptr<PlayerData>& player) {
        const auto injury = database.GetPlayerInjury(player->Id());
        return injury ? injury->DateOfReturn() : engine::DateTime();
    };
    std::ranges::stable_sort(players, {}, returnOf);
    return {players.begin(), players.end()};
}

void CalendarVariables::TransitionToManageRoster() {
    // The calendar stands over the hub and would otherwise be left half faded behind the reserves.
    Close();
    if (SeasonHubComponent* hub = SeasonHubComponent::Current()) {
        hub->GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, _primaryDevice);
    }
}

// Shows at most one popup per call, with new injuries before healed players and those before the
// simulation prompts. Each flag is cleared before its popup is made, because closing the popup may
// raise it again for the next round.
void CalendarVariables::OnUpdate() {
    if (App::M().Popup().open() || _simming) {
        return;
    }
    if (_showNewlyInjured) {
        _showNewlyInjured = false;
        ShowNewlyInjured();
    } else if (_showNewlyHealed) {
        _showNewlyHealed = false;
        ShowNewlyHealed();
    } else if (_healedPlayers && !_healedPlayers->empty()) {
        ShowInjurySimulationPrompt();
    }
}

void CalendarVariables::ShowNewlyInjured() {
    Input().Suspend();
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
    if (popup == nullptr) {
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(_primaryDevice);
    // OnDisplayNewInjuredDone raises _showNewlyInjured again while injuries are left to show, so
    // this popup and OnUpdate take turns until the display is complete.
    popup->OnPopupClose.Add(this, [this] {
        OnDisplayNewInjuredDone(false);
        ResetPrompts();
    });
}

void CalendarVariables::ShowNewlyHealed() {
    Input().Suspend();
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyHealed);
    if (popup == nullptr) {
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(_primaryDevice);
    popup->OnPopupClose.Add(this, [this] {
        OnDisplayNewInjuredDone(true);
        ResetPrompts();
    });
}

// Progress is saved once the list of injuries has been shown to its end, or at once after the
// healed popup. An unfinished injury list is not saved; it only asks OnUpdate for another popup.
void CalendarVariables::OnDisplayNewInjuredDone(bool healed) {
    User* user = HubMainUser();
    if (user == nullptr) {
        return;
    }
    if (healed || NewlyInjuredPopupUIView::IsDisplayCompleted()) {
        user->SaveGameProgressData();
        if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
            user->SaveFranchiseCoreData();
        } else {
            user->SavePostseasonData();
        }
    }
    if (!healed) {
        _showNewlyInjured = !NewlyInjuredPopupUIView::IsDisplayCompleted();
    }
}

void CalendarVariables::ShowInjurySimulationPrompt() {
    Input().Suspend();
    const std::shared_ptr<PlayerData> player = _healedPlayers->front();
    // The player leaves the list before the answer comes, so OnInjurySimulationAnswered can tell
    // from what remains whether this was the last prompt.
    _healedPlayers->erase(_healedPlayers->begin());
    auto* popup = dynamic_cast<InjurySimulationPopupUIView*>(
        App::V().Popup().Instantiate(UIElementID::Popup::eID::InjurySimulation));
    if (popup == nullptr) {
        return;
    }
    popup->Init(_primaryDevice, *player, _clickedGameDate);
    popup->OnAnswered.Add(this, &CalendarVariables::OnInjurySimulationAnswered);
    popup->SetControllerIndexForButtons(_primaryDevice);
    popup->GetNode().SetActive(true);
}

// No date means cancel, which drops the remaining prompts and simulates nothing. With two players
// listed, accepting the first leaves one in the list and waits for OnUpdate to ask about the
// second; accepting that one starts the simulation to the picked day. The instead button ends the
// round at once and simulates to the date suggested for that player.
void CalendarVariables::OnInjurySimulationAnswered(eElementID button, std::optional<engine::DateTime> date) {
    if (!date) {
        _healedPlayers.reset();
        ResetPrompts();
        return;
    }
    if (button != eElementID::FranchiseInjurySimulationPopup_Instead && _healedPlayers && !_healedPlayers->empty()) {
        return;
    }
    _healedPlayers.reset();
    StartSimulation(*date);
}

// Changes the screen only once the season routine has really started. If it is refused, the input
// is resumed and the calendar stays as it was.
void CalendarVariables::StartSimulation(engine::DateTime toDate) {
    const int gameDay = toDate.DayOfYear();
    framework::Log::Info("SimToSeasonDay() gameDay: {0}", gameDay);
    // The days are booked by a routine of the database object, so that leaving this screen never stops it half way.
    if (!SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::SimulateToSeasonDay(gameDay))) {
        Input().Resume();
        return;
    }
    _simming = true;
    if (_promptManager) {
        _promptManager->GetNode().SetActive(false);
    }
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ShowLoadingIcon(kCalendarLoadingIconTaskId, IndependantMenuView::LoadingIconStatus::NONE);
    }
    StartRoutine(FinishWhenSimulated());
}

// Waits for the season routine and then puts the screen back in order. _simming is cleared first,
// since OnUpdate and a day click do nothing while it is set.
engine::Routine CalendarVariables::FinishWhenSimulated() {
    co_await engine::While([] { return SeasonHubComponent::IsSeasonRoutineRunning(); });
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->HideLoadingIcon(kCalendarLoadingIconTaskId);
    }
    _simming = false;
    // A simulated stretch breaks any run of wins that the player was playing out himself.
    AchievementStatsTracker::ResetWinStreaks();
    if (_promptManager) {
        _promptManager->GetNode().SetActive(true);
    }
    RedrawAfterSimulation();
    App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, "");
    ApplyDefaultFocus();
    InitNewlyInjured();
    // ApplyDefaultFocus ran with the input suspended, when the selection handler ignores changes.
    // Only after the input is resumed can ResetPrompts bring the simulate prompt up to date.
    Input().Resume();
    ResetPrompts();
}

// Moves on by a single month when the shown one no longer holds the next game. If the last April
// game has just been simulated and the next is in May, the month goes from 4 to 5. It stays put
// when the season is over or the month is already 12.
void CalendarVariables::RedrawAfterSimulation() {
    Populate();
    const bool onNextGame =
        std::ranges::any_of(_generatedDays, [](const auto& day) { return day && day->Data().IsNextUnplayedGame(); });
    if (!onNextGame && !TheSeason().AllGamesPlayed() && _currentShownMonth < kCalendarMonthsInYear) {
        ++_currentShownMonth;
        Populate();
        App::M().Menu().SetButtonHitByName(eElementID::FranchiseCalendarMenu, "");
    }
}

void CalendarVariables::RedrawAfterDebugSimulation() {
    if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        HubFranchise().FixupMissingSeasonGames();
    }
    RedrawAfterSimulation();
}

// Counts the injuries that the user has not seen, so a list of three with one marked as shown
// gives 2. The count decides whether the popup is needed and also sets up its paging; healed
// players need only one unseen entry.
void CalendarVariables::InitNewlyInjured() {
    const auto season = HubMainUser()->GameProgress()->ActiveSeason();
    int unshown = 0;
    for (const auto& [id, shown] : season->GetNewlyInjuredList()) {
        unshown += shown ? 0 : 1;
    }
    _showNewlyInjured = unshown > 0;
    _showNewlyHealed = std::ranges::any_of(season->GetNewlyHealedList(),
                                           [](const auto& injury) { return injury && !injury->ShownToUser(); });
    NewlyInjuredPopupUIView::ResetDisplayIndex(unshown, _primaryDevice);
}

// An open popup or a running simulation keeps the input suspended. When the last popup goes, the
// focus is restored before the input resumes, unless the calendar is closing, in which case it
// must not come back to life.
void CalendarVariables::OnPopupViewChanged() {
    if (App::M().Popup().open() || _simming) {
        Input().Suspend();
        return;
    }
    if (_closing) {
        return;
    }
    ApplyDefaultFocus();
    Input().Resume();
}

// Both dates start as the picked day, so without an injury record the accept and instead buttons
// lead to the same date.
void InjurySimulationPopupUIView::Init(Device device, const PlayerData& player, engine::DateTime gameDay) {
    PopupUIView::Init();
    const auto injury = PlayerDataManager::Instance()->GetPlayerInjury(player.Id());
    const std::string fullName = player.FirstName() + " " + player.LastName();
    const auto season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    _requestedDate = gameDay;
    _suggestedDate = gameDay;
    if (injury) {
        SetLabel(injuredDescription.Get(), injury->GetDetailedDescription(fullName, player.NaturalPosition()));
        SetLabel(injuredDuration.Get(), injury->GetDurationString(season->GameTime()));
        int minDays = 0;
        int maxDays = 0;
        injury->GetEstDurationDays(gameDay, minDays, maxDays);
        // Adds half the spread of the estimate to the return date. With a return on 10 May and an
        // estimate of 4 to 10 days, (10 - 4) / 2 gives 3 and the suggestion is 13 May. The
        // division drops fractions, so a spread of 5 adds 2.
        _suggestedDate = injury->DateOfReturn().AddDays((maxDays - minDays) / 2);
    }
    SetPicture(injuredPortrait.Get(), TeamAssets::GetPlayerPicture(player.Id()));
    SetPicture(injuredPortraitShadow.Get(), TeamAssets::GetPlayerPicture(player.Id()));
    SetLabel(injuredName.Get(), fullName);
    SetPicture(injuredTeamLogo.Get(), ClubLogo(season->ChosenUserTeam()));
    const std::string suggested = Season::GetMonthDayString(_suggestedDate);
    SetLabel(title.Get(), engine::FormatText(engine::Localize("CalendarSimConfirmTitle"), fullName, suggested));
    SetLabel(insteadPrompt.Get(), engine::FormatText(engine::Localize("CalendarSimConfirmInjuryInstead"), suggested));
    SetControllerIndex(device);
}

void InjurySimulationPopupUIView::OnStart() {
    PopupUIView::OnStart();
    StartRoutine(FocusDefaultButton());
}

Device InjurySimulationPopupUIView::PromptDevice() {
    // Only a local controller has a selection of its own to answer with; any other falls back to the first pad's.
    const Device device = ControllingDevice().Value();
    return framework::DeviceExt::IsLocalUser(device) ? device : Device::LocalPadDevice1;
}

// The device is looked up after the wait and not before, so a controller assigned to the popup in
// the meantime is the one that gets the selection.
engine::Routine InjurySimulationPopupUIView::FocusDefaultButton() {
    co_await engine::RealSeconds(kInjuryPromptFocusDelaySeconds);
    if (defaultButton) {
        if (UICameraController* camera = UIKitExtensions::GetController(PromptDevice())) {
            camera->SetCurrentSelection(defaultButton.Get());
        }
    }
}

// Turns the pressed button into a date and reports it once; later calls are ignored. Any button
// other than instead and accept gives no date, which the calendar takes as cancel.
void InjurySimulationPopupUIView::ExecutePopupClose(eElementID button) {
    if (std::exchange(_answered, true)) {
        return;
    }
    std::optional<engine::DateTime> date;
    if (button == eElementID::FranchiseInjurySimulationPopup_Instead) {
        date = _suggestedDate;
    } else if (button == eElementID::FranchiseInjurySimulationPopup_Accept) {
        date = _requestedDate;
    }
    Input().Suspend();
    // The answer goes out before the popup closes. An answer that starts a simulation has then
    // already set _simming, so OnPopupViewChanged keeps the calendar's input suspended instead of
    // resuming it.
    OnAnswered.Raise(button, date);
    if (PopupUIController* controller = PopupController()) {
        controller->Close();
    } else {
        App::C().ClosePopup();
    }
}

// Takes a press only from the primary device, and only if the popup answers to that same device. A
// selection outside the three answer buttons is left unhandled, so it cannot close the popup.
bool InjurySimulationPopupUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    auto* popup = dynamic_cast<InjurySimulationPopupUIView*>(_popupView.Get());
    if (state != UIInputState::DOWN || device != App::M().Device().Primary() || popup == nullptr ||
        popup->PromptDevice() != device) {
        return false;
    }
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    const eElementID id = selection != nullptr ? UIElementID::Of(selection) : eElementID::Unknown;
    if (id != eElementID::FranchiseInjurySimulationPopup_Cancel &&
        id != eElementID::FranchiseInjurySimulationPopup_Accept &&
        id != eElementID::FranchiseInjurySimulationPopup_Instead) {
        return false;
    }
    popup->ExecutePopupClose(id);
    return true;
}

// Up and down are not taken. Left or right counts as handled even when there is no button on that
// side to move to.
bool InjurySimulationPopupUIController::HandleDirectionalInput(UIElement*, Device device, UIInputType,
                                                               UIInputState state) {
    if (device != App::M().Device().Primary() || (state != UIInputState::LEFT && state != UIInputState::RIGHT)) {
        return false;
    }
    auto* popup = dynamic_cast<InjurySimulationPopupUIView*>(_popupView.Get());
    if (UICameraController* camera = UIKitExtensions::GetController(popup ? popup->PromptDevice() : device)) {
        if (engine::Node* next = camera->GetSelection(state)) {
            camera->SetCurrentSelection(next);
        }
    }
    return true;
}

}  // namespace game
