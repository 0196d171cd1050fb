/*
 * Carries out what the player chooses in the roster file list: loading, saving over, creating or
 * deleting a file, or picking the roster for a new franchise or postseason. SetupListIndexes has
 * to run before the list is built, because the entries are placed by its table.
 * ReloadUserRosterList then reads the files, and LoadRosterListData turns them into entries and
 * hands them to the menu. A choice enters through HandleSelectInput, is kept in _selectedRoster
 * and branches by screen mode in ChooseEntry; user files finish later, in a callback. The
 * component supplies the popups and the move to the next context, and listens only while input is
 * enabled.
 */
#include "game/ui/screens/roster_files/manage_roster_list_view.h"

#include <fmt/format.h>

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/roster_files/manage_roster_list_component.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

ENGINE_TYPE(ManageRosterListView, UIScreenView) {}

namespace {

using LoadingIconOperationIDs::MANAGER_ROSTER_LIST_VIEW_LOADING_ICON_TASK_ID;

// Needs a signed-in main user: the pointer is dereferenced as it comes, so the list must not be
// used before there is one.
User& RosterListUser() {
    return *Session::Current().MainUser();
}

// The texts are looked up on each call and not kept. Their order must match the members of
// RosterListTexts, as they are assigned by position.
RosterListTexts RosterListTextsInUse() {
    return {engine::Localize("OriginalRosterName"), engine::Localize("DownloadedRosterName"),
            engine::Localize("RosterCreateNewName"), engine::Localize("RosterDefaultName")};
}

/// The files as the collection lists them, with the day each was saved when the file is in memory.
std::vector<SavedRosterFile> SavedRosterFiles(User& user) {
    std::vector<SavedRosterFile> files;
    for (const std::string& name : user.RosterNames()) {
        SavedRosterFile file{name, std::nullopt};
        for (const auto& roster : user.Rosters()->UserRosters()) {
            if (roster != nullptr && RosterUtils::IsSameRosterName(roster->Name(), name)) {
                file.saveDate = roster->SaveDate();
            }
        }
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

// A mode of None is only logged: the screen still opens, but ChooseEntry has no action for it.
void ManageRosterListView::Init() {
    UIScreenView::Init();
    if (_screenMode == eScreenMode::None) {
        framework::Log::Warning("CurrentScreenMode is None!");
    }
}

// Has to run before Show, which uses the menu without testing it.
void ManageRosterListView::ResolveAssets() {
    _menu = uiObject->GetComponent<ManageRosterListMenuUIView>();
}

// The mode can be set before the menu exists; the menu then picks it up by itself when it starts.
void ManageRosterListView::SetCurrentScreenMode(eScreenMode mode) {
    _screenMode = mode;
    if (_menu) {
        _menu->ApplyScreenMode();
    }
}

void ManageRosterListView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    // Removed before it is added, so that showing the screen twice does not leave two handlers and
    // run the end of an animation twice.
    _menu->OnAnimationFinished.Remove(this, &ManageRosterListView::OnAnimationFinished);
    _menu->OnAnimationFinished.Add(this, &ManageRosterListView::OnAnimationFinished);
    PlayAnimation(_menu->AnimatorController(), engine::ToInt(eManageRostersListTransitions::Intro));
    OnEntered();
}

void ManageRosterListView::OnAnimationFinished(eManageRostersListTransitions clip) {
    // The end of the intro is what first opens the list to input.
    if (clip == eManageRostersListTransitions::Intro) {
        EnableInput(true);
        return;
    }
    _menu->OnAnimationFinished.Remove(this, &ManageRosterListView::OnAnimationFinished);
    // The initial check does not hide the screen here; it asks the component to go on to the next
    // context. In the other modes the screen is hidden and left at once.
    if (_screenMode == eScreenMode::InitialRosterCheck) {
        if (Component) {
            Component->TransitionToNextContext();
        }
        return;
    }
    UIScreenView::Hide();
    OnLeft();
}

// The animation handler goes as well, since an intro that ended after hiding would otherwise turn
// the input on again.
void ManageRosterListView::Hide() {
    EnableInput(false);
    _menu->OnAnimationFinished.Remove(this, &ManageRosterListView::OnAnimationFinished);
    UIScreenView::Hide();
    OnLeft();
}

void ManageRosterListView::Destroy() {
    Reset();
    // Cleared so that a load or delete callback that still arrives finds no menu and skips it.
    _menu = nullptr;
    UIScreenView::Destroy();
}

// Ends any earlier listening first, so that calling it again cannot leave the component listening
// twice.
void ManageRosterListView::Subscribe() {
    Unsubscribe();
    if (Component) {
        Component->Listen();
    }
}

void ManageRosterListView::Unsubscribe() {
    if (Component) {
        Component->StopListening();
    }
}

// Resuming the menu happens on every enabling call, even when input already counts as enabled,
// because choices and popups suspend the menu without changing IsInputEnabled. The component's
// listening changes only when the flag does. Disabling ends that listening but does not suspend
// the menu's input.
void ManageRosterListView::EnableInput(bool enable) {
    framework::Log::Info(fmt::format("ManageRosterListView.EnableInput {} -> {}", IsInputEnabled, enable));
    if (enable) {
        if (_menu) {
            _menu->Input().Resume();
        }
        if (!IsInputEnabled) {
            IsInputEnabled = true;
            Subscribe();
        }
        return;
    }
    if (IsInputEnabled) {
        IsInputEnabled = false;
        Unsubscribe();
    }
}

// Waits a fixed half second and does not depend on whether the deletion that started it has
// finished.
engine::Routine ManageRosterListView::DelayEnableInput() {
    co_await engine::Seconds(0.5f);
    EnableInput(true);
}

// The table depends on the mode and on whether a downloaded roster is there, so it must be made
// again when either changes, before the names are listed.
void ManageRosterListView::SetupListIndexes() {
    _rosterTypeIndexPosition = RosterGroupPositionsFor(_screenMode, RosterUtils::HasDownloadableRoster());
}

int ManageRosterListView::GetIndexPosForType(eRosterGroupType type) const {
    return _rosterTypeIndexPosition.at(engine::ToInt(type));
}

// The wait icon shown here stays until LoadRosterListData, the callback, takes it down.
void ManageRosterListView::ReloadUserRosterList() {
    ActivateWaitIcon(eWaitIconType::Load);
    RosterListUser().ReloadRosters(engine::Bind(this, &ManageRosterListView::LoadRosterListData));
}

void ManageRosterListView::CreateRosterNameList() {
    User& user = RosterListUser();
    // The namespace has to be spelled out: without it the name would find this member and not the
    // free function that builds the entries.
    _rosterData = game::CreateRosterNameList(_screenMode, _rosterTypeIndexPosition, SavedRosterFiles(user),
                                             user.GameProgress()->ActiveRosterName(), RosterListTextsInUse());
}

// Shared ending of a reload and of a deletion. The entries are built before the menu gets them,
// and the icon is hidden last, whether it was shown for loading or for saving.
void ManageRosterListView::LoadRosterListData() {
    CreateRosterNameList();
    GameSetup::Current().SetDefaultToDownloadRoster(false);
    if (_menu) {
        _menu->Init(_rosterData, _kNumberOfVisibleItems);
    }
    DeactivateWaitIcon();
}

std::string ManageRosterListView::ConvertRosterFileNameToDisplayName(const std::string& fileName) {
    return game::ConvertRosterFileNameToDisplayName(fileName, engine::Localize("RosterDefaultName"));
}

// The downloaded roster is stored under a reserved name, which is replaced by its localized title;
// other names go through the usual conversion.
std::string ManageRosterListView::GetSelectedRosterDisplayName() const {
    if (RosterUtils::IsDownloadedRosterName(_selectedRoster)) {
        return engine::Localize("DownloadedRosterName");
    }
    return ConvertRosterFileNameToDisplayName(_selectedRoster);
}

// Loading and saving use the same task id, so one call of DeactivateWaitIcon ends either, and a
// second activation takes over the first.
void ManageRosterListView::ActivateWaitIcon(eWaitIconType iconType) {
    App::V().IndependentMV()->ShowLoadingIcon(MANAGER_ROSTER_LIST_VIEW_LOADING_ICON_TASK_ID,
                                              iconType == eWaitIconType::Load
                                                  ? IndependantMenuView::LoadingIconStatus::LOADING
                                                  : IndependantMenuView::LoadingIconStatus::SAVING);
}

void ManageRosterListView::DeactivateWaitIcon() {
    App::V().IndependentMV()->HideLoadingIcon(MANAGER_ROSTER_LIST_VIEW_LOADING_ICON_TASK_ID);
}

// Gives null when there is no menu, no touched row or no data in it. The pointer leads into the
// row's own data and should not be kept once the rows are filled again.
const RosterData* ManageRosterListView::TouchedEntry() const {
    if (!_menu || !_menu->mobileSelectedRoster || !_menu->mobileSelectedRoster->Data()) {
        return nullptr;
    }
    return &*_menu->mobileSelectedRoster->Data();
}

bool ManageRosterListView::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // A click and the press that made it both arrive here; the first one suspends the list.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !_menu ||
        _menu->Input().Suspended()) {
        return false;
    }
    const RosterData* touched = TouchedEntry();
    if (touched == nullptr) {
        return false;
    }
    // A copy, so that the entry stays the same whatever the choice does to the rows.
    const RosterData entry = *touched;
    _selectedRoster = entry.RosterFileName();
    _menu->Input().Suspend();
    ChooseEntry(entry);
    UISound::Play(UISound::SoundType::eSelect);
    return true;
}

// In LoadDelete and InitialRosterCheck the default and downloaded rosters are applied at once,
// while a user file is only started here and completed in SelectedRosterIsLoaded. Entry types that
// do not belong to the mode fall through without an action.
void ManageRosterListView::ChooseEntry(const RosterData& entry) {
    User& user = RosterListUser();
    switch (_screenMode) {
        case eScreenMode::LoadDelete:
        case eScreenMode::InitialRosterCheck:
            if (entry.Type() == eRosterGroupType::DefaultRoster) {
                ResetRosterToDefault();
                OnItemSelected(this, PrimaryDevice(), false, true, false);
            } else if (entry.Type() == eRosterGroupType::DownloadedRoster) {
                SetRostersToDownloadedRoster();
                OnItemSelected(this, PrimaryDevice(), false, true, false);
            } else if (entry.Type() == eRosterGroupType::UserRosters) {
                ActivateWaitIcon(eWaitIconType::Load);
                user.SetActiveRosterName(entry.RosterFileName());
                user.LoadRoster(entry.RosterFileName(),
                                engine::Bind(this, &ManageRosterListView::SelectedRosterIsLoaded));
            }
            // The roster type goes into the options beside the name, so that both agree after a restart.
            user.SaveGameProgressData();
            user.SaveOptionsData();
            return;
        case eScreenMode::Save:
            if (entry.Type() == eRosterGroupType::CreateNewRoster) {
                // Replaces the name taken from the "new" entry with an unused one before the popup
                // opens. Nothing is written yet in Save mode; SaveSelectedRosterWithCurrentList
                // later writes under whatever _selectedRoster holds.
                _selectedRoster = user.GetUniqueRosterName();
                if (Component) {
                    Component->DisplayPopup(ePopupTransition::ManageRosterCreateNew);
                }
            } else if (entry.Type() == eRosterGroupType::UserRosters && Component) {
                Component->DisplayPopup(ePopupTransition::ManageRosterOverwriteWarning);
            }
            return;
        case eScreenMode::Select: {
            // Read before the branches, since all of them overwrite the active name. If A is
            // active and file B is chosen, the name becomes B for the start of the load and is A
            // again when this case ends.
            const std::string activeName = user.GameProgress()->ActiveRosterName();
            if (entry.Type() == eRosterGroupType::DefaultRoster) {
                ActivateWaitIcon(eWaitIconType::Load);
                ResetRosterToDefault();
                // The default roster has no load callback, so its completion step is called
                // directly. Unlike in LoadDelete, the choice thereby passes through
                // PostRosterLoaded, which makes the loaded roster the team list.
                DefaultRosterIsLoaded();
            } else if (entry.Type() == eRosterGroupType::DownloadedRoster && RosterUtils::HasDownloadableRoster()) {
                SetRostersToDownloadedRoster();
                OnItemSelected(this, PrimaryDevice(), false, true, false);
            } else if (entry.Type() == eRosterGroupType::UserRosters) {
                ActivateWaitIcon(eWaitIconType::Load);
                user.SetActiveRosterName(entry.RosterFileName());
                user.LoadRoster(entry.RosterFileName(),
                                engine::Bind(this, &ManageRosterListView::SelectedRosterIsLoaded));
            }
            // The new franchise or postseason keeps its own copy; the rest of the game stays on its roster.
            user.GameProgress()->SetActiveRosterName(activeName);
            return;
        }
        default:
            return;
    }
}

// Leaving in Save mode first puts up a warning, and the list stays open until it is answered. The
// other modes leave directly and stop the component's listening.
bool ManageRosterListView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    if (_screenMode == eScreenMode::Save) {
        if (Component) {
            Component->DisplayPopup(ePopupTransition::ManageRosterLoadWarning);
        }
        return true;
    }
    OnBackSelected();
    EnableInput(false);
    return true;
}

// Deletes only in LoadDelete mode and only the user's own files. The default and downloaded
// entries get the error sound; in other modes the press just records the row and counts as
// handled.
bool ManageRosterListView::HandleActionOneInput(UIElement*, Device device, UIInputType, UIInputState state) {
    const RosterData* touched = TouchedEntry();
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || touched == nullptr) {
        return false;
    }
    _selectedRoster = touched->RosterFileName();
    if (_screenMode != eScreenMode::LoadDelete) {
        return true;
    }
    if (touched->Type() != eRosterGroupType::UserRosters) {
        UISound::Play(UISound::SoundType::eError);
        return true;
    }
    // Keys and touches are blocked separately, so both are switched off while the question is
    // open. ResetInputEvents switches both on again.
    _menu->Input().Suspend();
    _menu->EnableButtonColliders(false);
    // Backing out of the question is its answer No, which gives the list its input back.
    const engine::Ref<ManageRosterListView> self = this;
    ShowQuestion(
        ePopupTransition::ManageRosterDeleteWarning, device,
        [self] {
            if (self) {
                self->DeleteSelectedRoster();
            }
        },
        [self] {
            if (self) {
                self->ResetInputEvents();
            }
        });
    UISound::Play(UISound::SoundType::eSelect);
    return true;
}

void ManageRosterListView::DeleteSelectedRoster() {
    // Without a name there is nothing to delete, but the input blocked for the question must still
    // be given back.
    if (_selectedRoster.empty()) {
        ResetInputEvents();
        return;
    }
    ActivateWaitIcon(eWaitIconType::Save);
    RosterListUser().DeleteRoster(_selectedRoster, engine::Bind(this, &ManageRosterListView::LoadRosterListData));
    // First undoes the blocking made for the question, then stops the component's listening, which
    // DelayEnableInput starts again half a second later. The wait icon is independent of this and
    // goes when the list has been rebuilt.
    ResetInputEvents();
    EnableInput(false);
    engine::StartRoutine(*this, DelayEnableInput());
}

// The name becomes the active one before the file is written, and the roster type comes from the
// options. The icon is not hidden here: the callback or its caller has to see to that.
void ManageRosterListView::SaveSelectedRosterWithCurrentList(std::function<void()> callback) {
    ActivateWaitIcon(eWaitIconType::Save);
    User& user = RosterListUser();
    user.SetActiveRosterName(_selectedRoster);
    user.SaveCurrentTeamListAsRoster(_selectedRoster, user.Options()->RosterType(), std::move(callback));
}

void ManageRosterListView::ResetInputEvents() const {
    if (_menu) {
        _menu->EnableButtonColliders(true);
        _menu->Input().Resume();
    }
}

// The type is held in the options and in the player data manager; setting both in one place keeps
// them equal.
void ManageRosterListView::SetRosterTypeOption(eRosterType type) {
    RosterListUser().Options()->SetRosterType(type);
    PlayerDataManager::Instance()->SetRosterType(type);
}

// Works without a callback: its callers carry on straight after it.
void ManageRosterListView::ResetRosterToDefault() {
    SetRosterTypeOption(eRosterType::Original);
    User& user = RosterListUser();
    user.SetActiveRosterName("");
    user.LoadDefaultRoster();
    SimulationDataManager::Instance()->SetOriginalTeamList();
}

void ManageRosterListView::SetRostersToDownloadedRoster() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    database.SetUpdatedTeamList();
    database.UpdateUpdatedTeamList();
    User& user = RosterListUser();
    // Downloaded and user rosters both end up with the type Current, so the type alone cannot tell
    // them apart; this reserved active name does.
    user.SetActiveRosterName(std::string(RosterUtils::kDownloadedRosterName));
    user.LoadCurrentRoster();
    SetRosterTypeOption(eRosterType::Current);
}

void ManageRosterListView::DefaultRosterIsLoaded() {
    SetRosterTypeOption(eRosterType::Original);
    PostRosterLoaded();
}

// Completion callback for user files, in LoadDelete, InitialRosterCheck and Select alike.
void ManageRosterListView::SelectedRosterIsLoaded() {
    SetRosterTypeOption(eRosterType::Current);
    PostRosterLoaded();
}

// The team list is switched before the selection is announced, so that whoever reacts to it
// already finds the loaded teams. The icon from ChooseEntry is hidden last.
void ManageRosterListView::PostRosterLoaded() {
    SimulationDataManager::Instance()->SetLoadedRosterAsTeamList();
    OnItemSelected(this, PrimaryDevice(), false, true, false);
    DeactivateWaitIcon();
}

}  // namespace game
