/*
 * Runs the gameplay tutorials of a match and the queue of menu popups, and keeps completed titles
 * in the main user's progress. A play reset either clears the bases, starts the tutorial that the
 * main menu asked for, or leaves an offer in pendingTriggerPrompt, which OnUpdate announces once
 * the screen wipe is open. _currentOnboardingType is the state the rest hangs on: the pitching
 * overrides, the input block and the saving and restoring of match data all read it.
 * ExitOnboarding resets that state, so whatever depends on the old values has to run before the
 * resets at its end.
 */
#include "game/ui/screens/tutorials/onboarding_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"

namespace game {

namespace {

// The pointer refers to the element inside the list, which stays the owner. An empty list gives
// null for every index.
template <class Item>
const Item* InstructionAt(const std::vector<Item>& items, std::size_t index) {
    return index < items.size() ? &items[index] : nullptr;
}

// Does nothing without a simulation, so a menu popup can also be shown outside a match.
void PauseForMenuTutorial(bool pause) {
    if (SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPauseMenu(pause);
    }
}

void ShowTutorialLetterbox(bool show) {
    if (OnboardingLetterboxing::IsValid()) {
        OnboardingLetterboxing::Instance()->ShowLetterboxing(show);
    }
}

// False when the other side is played by a second person, so the tutorials are offered only
// against the computer.
bool MainUserFacesComputer(TeamSide side) {
    return IsMainUserOn(side) && DeviceOfSide(TeamSideExt::OtherSide(side)) == Device::Ai;
}

/// Marks the offer as seen.
eOnboardingType OfferTutorial(eOnboardingType type, bool isForced, bool& hasSeen) {
    const OnboardingModel& model = App::M().Onboarding();
    // A type that is neither completed nor canceled is offered on every call. Otherwise it takes a
    // forced offer that has not been seen: with completed, isForced and hasSeen at true, true,
    // false the type is returned and hasSeen becomes true, so the next call gives None.
    if ((model.GetCompleted(type) || model.GetCanceled(type)) && (!isForced || hasSeen)) {
        return eOnboardingType::None;
    }
    hasSeen = true;
    return type;
}

}  // namespace

ENGINE_TYPE(OnboardingManager, engine::Component) {
    ENGINE_FIELD(OnboardingDataObj);
    ENGINE_FIELD(DebugIntoBattingTutorial);
    ENGINE_FIELD(DebugIntoBaserunningTutorial);
    ENGINE_FIELD(DebugIntoPitchingTutorial);
    type.Method("DebugExitOnboarding", &OnboardingManager::DebugExitOnboarding);
    type.Method("ToggleBattingTutorial", &OnboardingManager::ToggleBattingTutorial)
        .Invoke("Trigger Batting Tutorial", true);
    type.Method("ToggleBaserunningTutorial", &OnboardingManager::ToggleBaserunningTutorial)
        .Invoke("Trigger Baserunning Tutorial", true);
    type.Method("TogglePitchingTutorial", &OnboardingManager::TogglePitchingTutorial)
        .Invoke("Trigger Pitching Tutorial", true);
}

void OnboardingManager::Init() {
    GlobalData::Instance()->CreateOnboardingDebugMenu();
    StartLastingRoutine(AddCongratulations());
}

// Only the first message's key is waited for; the other three are taken to be in the table by
// then.
engine::Routine OnboardingManager::AddCongratulations() {
    // The table keeps the language that is loaded when it is first used.
    co_await engine::Until([] { return engine::TextTable::Get().Exists(UILocalization::kCongratulatoryMessage1.key); });
    auto& events = UILocalization::kLocalizedGameEvents();
    events[UILocalization::LocalizedMessage::CongratulatoryMessage1] = UILocalization::kCongratulatoryMessage1();
    events[UILocalization::LocalizedMessage::CongratulatoryMessage2] = UILocalization::kCongratulatoryMessage2();
    events[UILocalization::LocalizedMessage::CongratulatoryMessage3] = UILocalization::kCongratulatoryMessage3();
    events[UILocalization::LocalizedMessage::CongratulatoryMessage4] = UILocalization::kCongratulatoryMessage4();
}

// The user keeps ownership. Null means either no main user or a user without progress, and callers
// have to test for it.
GameProgress* OnboardingManager::Progress() {
    const User* user = UISession::MainUser();
    return user != nullptr ? user->GameProgress().get() : nullptr;
}

void OnboardingManager::SaveProgress() {
    // A demo match is nobody's: the player's files stay as they were.
    if (Progress() != nullptr && GameSetup::Current().GameMode() != eGameMode::Demo) {
        // Progress() can only be non-null when there is a main user, so this dereference needs no
        // test of its own.
        UISession::MainUser()->SaveGameProgressData();
    }
}

// Without progress every title counts as not completed.
bool OnboardingManager::IsTutorialCompleted(const std::string& title) {
    return Progress() != nullptr && std::ranges::count(Progress()->completedTutorials, title) > 0;
}

void OnboardingManager::SetTutorialStatus(const std::string& title, bool status) {
    // The null test must come first: without progress a title reads as not completed, so a status
    // of true would go on to the push_back below. The second test keeps a title from being listed
    // twice.
    if (Progress() == nullptr || IsTutorialCompleted(title) == status) {
        return;
    }
    if (status) {
        Progress()->completedTutorials.push_back(title);
    } else {
        std::erase(Progress()->completedTutorials, title);
    }
}

// Expects the old type to be still in place, since that decides whether there is anything to
// restore. Going from Batting to None restores the match data, while None to None leaves the match
// alone.
void OnboardingManager::SetCurrentOnboardingType(eOnboardingType type) {
    if (BallGameModel::IsValid()) {
        if (type != eOnboardingType::None) {
            Match().SaveBlackboardData();
        } else if (IsInGameplayTutorial()) {
            Match().RestoreBlackboardData();
        }
    }
    _currentOnboardingType = type;
    // Raised after the field is set, so a listener that reads currentOnboardingType() gets the new
    // value. It is raised even when the type did not change.
    OnboardingTypeChanged.Raise(type);
}

// Sets the type directly, because SetCurrentOnboardingType would write the saved data back into a
// match that is ending.
void OnboardingManager::EndWithMatch() {
    if (!IsInGameplayTutorial()) {
        return;
    }
    _currentOnboardingType = eOnboardingType::None;
    OnboardingTypeChanged.Raise(_currentOnboardingType);
}

// Looks only at the index, not at which tutorial runs, and so do the two getters below. A caller
// that cares about the running type has to check it as well, or use GetCurrentOnboardingItem.
const BattingItem* OnboardingManager::GetCurrentBattingOnboardingItem() const {
    return InstructionAt(OnboardingDataObj->battingInstructions, currentInstructionIndex);
}

const BaserunningItem* OnboardingManager::GetCurrentBaserunningOnboardingItem() const {
    return InstructionAt(OnboardingDataObj->baserunningInstructions, currentInstructionIndex);
}

const PitchingFieldingItem* OnboardingManager::GetCurrentPitchingOnboardingItem() const {
    return InstructionAt(OnboardingDataObj->pitchingFieldingInstructions, currentInstructionIndex);
}

const GameplayOnboardingItem* OnboardingManager::GetCurrentOnboardingItem() const {
    switch (_currentOnboardingType) {
        case eOnboardingType::Batting:
            return GetCurrentBattingOnboardingItem();
        case eOnboardingType::Baserunning:
            return GetCurrentBaserunningOnboardingItem();
        default:
            // Also reached for None and the menu types, for which RunningPitchingItem returns
            // null.
            return RunningPitchingItem();
    }
}

// The check on the type keeps the pitching list from steering the computer's batter in ordinary
// play or in another tutorial.
const PitchingFieldingItem* OnboardingManager::RunningPitchingItem() const {
    return _currentOnboardingType == eOnboardingType::Pitching ? GetCurrentPitchingOnboardingItem() : nullptr;
}

bool OnboardingManager::ForceBatterHitAngles() const {
    return RunningPitchingItem() != nullptr && RunningPitchingItem()->forceBatterHitAngles;
}

// Zero can also be a real forced angle, so ask ForceBatterHitAngles first to tell it from "not
// forced". The same goes for the horizontal angle.
float OnboardingManager::GetBatterVerticalAngle() const {
    return ForceBatterHitAngles() ? RunningPitchingItem()->batterVerticalAngle : 0.0f;
}

float OnboardingManager::GetBatterHorizontalAngle() const {
    return ForceBatterHitAngles() ? RunningPitchingItem()->batterHorizontalAngle : 0.0f;
}

// Invalid means that no pitching instruction is running; ForceBatterSwingTiming treats it like
// Never.
eAiCondition OnboardingManager::GetForceBatterHitTimingCondition() const {
    return RunningPitchingItem() != nullptr ? RunningPitchingItem()->forceBatterHitTiming : eAiCondition::Invalid;
}

bool OnboardingManager::ForceBatterSwingTiming() const {
    const eAiCondition condition = GetForceBatterHitTimingCondition();
    // With OnlyAfterCorrectInstruction the batter swings freely until completedCurrentInstruction
    // is true, and from then on the timing is forced.
    return condition == eAiCondition::Always ||
           (condition == eAiCondition::OnlyAfterCorrectInstruction && completedCurrentInstruction);
}

// A ratio of 0 is also a valid forced timing, the earliest one, so it does not by itself mean that
// nothing is forced.
float OnboardingManager::GetBatterSwingTimingRatio() const {
    return ForceBatterSwingTiming() ? RunningPitchingItem()->batterHitTimingRatio : 0.0f;
}

bool OnboardingManager::NeedsPlayerSubstitutionMenu() const {
    const PitchingFieldingItem* item = GetCurrentPitchingOnboardingItem();
    return item != nullptr && item->instruction == ePitchingInstruction::PitcherSubstitution;
}

// Blocks only the left bumper, and only in the batting tutorial until the pinch hitter popup has
// been closed. The answer is the same for presses, releases and all devices.
bool OnboardingManager::DisableGenericInput(UIInputType input, bool isDown, Device device) const {
    return input == UIInputType::BUMPER_LEFT && _currentOnboardingType == eOnboardingType::Batting &&
           !_pinchHitterPopupClosed;
}

// Judged by what the main menu asked for, not by the running type, so it is already true before
// OnPlayReset starts the tutorial.
bool OnboardingManager::IsTutorialMatch() const {
    using enum eOnboardingType;
    return settingsMenuOnboardingType == Batting || settingsMenuOnboardingType == Baserunning ||
           settingsMenuOnboardingType == Pitching;
}

void OnboardingManager::ExitOnboarding(bool didComplete, bool allowExit) {
    if (didComplete && App::M().Onboarding().HasCompletedGameplayKinds()) {
        AchievementStatsTracker::TutorialFinished(UISession::MainUser(), false);
    }
    // Must come before the resets below, which clear the type that IsTutorialMatch reads.
    // Listeners are called while the tutorial still counts as running. When the match goes on
    // instead, the runners the tutorial left are taken off the bases.
    if (allowExit && IsTutorialMatch()) {
        OnSettingsOnboardingCompleted.Raise();
    } else {
        ClearBases();
    }
    ShowTutorialLetterbox(false);
    // This is what gives the match its saved data back, so it follows the clearing of the bases.
    SetCurrentOnboardingType(eOnboardingType::None);
    settingsMenuOnboardingType = eOnboardingType::None;
    currentInstructionIndex = 0;
    _isExiting = false;
}

engine::Routine OnboardingManager::ExitOnboardingWithDelay(float delay, bool didComplete, bool allowExit) {
    // IsExiting() reports true for the whole wait; ExitOnboarding sets the flag back.
    _isExiting = true;
    co_await engine::Seconds(delay);
    ExitOnboarding(didComplete, allowExit);
}

// Does nothing without a match or a runner collection, so ExitOnboarding can call it at any time.
void OnboardingManager::ClearBases() {
    if (!BallGameModel::IsValid() || !Match().RunnerCollection()) {
        return;
    }
    for (const eBaseType base : {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
        if (Runner* runner =
                Match().IsRunnerAtLocation(base) ? Match().RunnerDispatcher()->GetRunnerAtLocation(base) : nullptr) {
            // The runner is deactivated first and not touched again once it has been removed. The
            // play is forced to end only if a runner was found, so empty bases leave it running.
            runner->SetActiveState(Runner::eActiveState::Inactive);
            Match().RunnerCollection()->RemoveRunner(*runner);
            Match().SetGameInProgressForceEndPlay(true);
        }
    }
}

void OnboardingManager::OnUpdate() {
    if (pendingTriggerPrompt != eOnboardingType::None && BladeScreenWipe::AreBladesOpen()) {
        // The exchange empties the field before any listener runs, so an offer is raised once, and
        // an offer that a listener sets is kept for a later update.
        OnboardingTriggerReached.Raise(std::exchange(pendingTriggerPrompt, eOnboardingType::None));
    }
}

void OnboardingManager::ProcessPopupTutorial(ePopupTutorialCondition trigger) {
    const PopupTutorial* tutorial = OnboardingDataObj->GetTriggeredPopupTutorial(trigger);
    if (tutorial == nullptr) {
        return;
    }
    // The queue holds pointers into popupTutorials, so that list must stay as it is while popups
    // wait. The same tutorial can be queued twice, because it is only filtered out once it is
    // completed.
    _waitingPopups.push_back(tutorial);
    // One routine works through the whole queue. A running one picks up the new entry in its loop,
    // and a second would take entries from the same queue.
    if (!_popupRoutine.IsRunning()) {
        _popupRoutine = StartRoutine(ShowPopupTutorials());
    }
}

engine::Routine OnboardingManager::ShowPopupTutorials() {
    while (!_waitingPopups.empty()) {
        co_await engine::While([] { return App::M().Popup().open(); });
        const PopupTutorial* tutorial = _waitingPopups.front();
        _waitingPopups.pop_front();
        // Checked again because the wait may have been long: the user may be on the way back to
        // the start, or may have completed this tutorial through an earlier entry in the queue.
        if (App::M().Menu().ReturningToStart() || tutorial->IsCompleted()) {
            continue;
        }
        PauseForMenuTutorial(true);
        co_await engine::NextFrame();
        const engine::Ref<PopupOnboardingView> view =
            dynamic_cast<PopupOnboardingView*>(App::V().Popup().Instantiate(UIElementID::Popup::eID::PopupOnboarding));
        // The cast also gives null if the popup is of another class. Nothing was shown in that
        // case, so the pause taken above is undone here before the next entry.
        if (!view) {
            PauseForMenuTutorial(false);
            continue;
        }
        view->ShowGeneric(*tutorial);
        // Holds the queue until the view is gone, which shows as the reference turning null, so
        // popups come one after another.
        co_await engine::While([view] { return view != nullptr; });
    }
}

void OnboardingManager::OnPlayReset() {
    // The running tutorial needs its runners, so a reset must not reach ClearBases while it is
    // active.
    if (_currentOnboardingType == eOnboardingType::Baserunning) {
        return;
    }
    if (IsInGameplayTutorial()) {
        ClearBases();
    } else if (IsTutorialMatch()) {
        // Runs on the first reset of a match that the main menu prepared. From the next one on the
        // tutorial counts as running, and the branch above clears the bases instead.
        SetCurrentOnboardingType(settingsMenuOnboardingType);
    } else {
        // Only stored here, since the blades may still be closed. A later reset replaces an offer
        // that is still waiting, even with None.
        pendingTriggerPrompt = CheckForGameplayTriggerPlayReset();
    }
}

// Although const, this sets the panel's seen flags through references, so a call counts as an
// offer and uses up a forced one. Needs an OnboardingPanel and a match.
eOnboardingType OnboardingManager::CheckForGameplayTriggerPlayReset() const {
    OnboardingPanel& panel = *OnboardingPanel::Instance();
    if (MainUserFacesComputer(Match().GetOffenseSide())) {
        return OfferTutorial(eOnboardingType::Batting, DebugIntoBattingTutorial, panel.debugHasSeenBatting);
    }
    if (MainUserFacesComputer(Match().GetDefenseSide())) {
        return OfferTutorial(eOnboardingType::Pitching, DebugIntoPitchingTutorial, panel.debugHasSeenPitching);
    }
    return eOnboardingType::None;
}

// Returns the offer to the caller and does not go through pendingTriggerPrompt. It sets the
// panel's seen flag just as the play reset check does.
eOnboardingType OnboardingManager::CheckForGameplayTriggerRunnerOnBase() const {
    if (!MainUserFacesComputer(Match().GetOffenseSide())) {
        return eOnboardingType::None;
    }
    return OfferTutorial(eOnboardingType::Baserunning, DebugIntoBaserunningTutorial,
                         OnboardingPanel::Instance()->debugHasSeenBaserunning);
}

void OnboardingManager::PopupConfirmBatting() {
    // The tutorial counts as completed from the moment the user accepts it, so leaving it early
    // does not bring the offer back.
    App::M().Onboarding().SetCompleted(eOnboardingType::Batting, true);
    // Comes before the panel is shown, so that the panel finds batting as the running type.
    SetCurrentOnboardingType(eOnboardingType::Batting);
    OnboardingPanel::Instance()->ShowOnboarding();
    ShowTutorialLetterbox(true);
}

void OnboardingManager::OnInstructionPopupClosed() {
    const BattingItem* batting = GetCurrentBattingOnboardingItem();
    if ((batting != nullptr && batting->instruction == eBattingInstruction::BatterSubstitution) ||
        NeedsPlayerSubstitutionMenu()) {
        // Closing the popup of a substitution instruction ends the tutorial as completed. The
        // batting pointer remains usable below, as it points at the list element and does not
        // depend on the index that is reset here.
        ExitOnboarding(true, true);
    }
    // After an exit above the type is None, so this is skipped. Otherwise closing the pinch hitter
    // popup frees the left bumper that DisableGenericInput holds back.
    if (_currentOnboardingType == eOnboardingType::Batting && batting != nullptr &&
        batting->controllerDiagram == eControllerDiagram::PinchHitter) {
        _pinchHitterPopupClosed = true;
    }
}

// The item is used only after the delay, so it must outlive the wait; an element of the lists in
// OnboardingData does as long as its list is left unchanged.
engine::Routine OnboardingManager::CompleteInstructionInternal(const GameplayOnboardingItem* item) {
    co_await engine::Seconds(DelayBeforeGoodJobText());
    OnInstructionCompleted.Raise(item);
}

}  // namespace game
