#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/data/roster_type.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/roster_files/manage_roster_list_menu_ui_view.h"
#include "game/ui/screens/roster_files/roster_file_entries.h"

namespace game {

class ManageRosterListComponent;

/// The list of roster files: the user picks the roster that the game, or a new franchise or postseason, uses, saves
/// the rosters being edited into a file, or deletes a file.
class ManageRosterListView : public UIScreenView {
public:
    using eScreenMode = eRosterListMode;
    using eRosterGroupType = game::eRosterGroupType;
    ENGINE_NESTED_ENUM(eWaitIconType, Load, Save);

    /// The user keeps at most ten files, and the list adds at most two entries of its own.
    static constexpr int _kNumberOfVisibleItems = 12;

    /// The component while its context is entered.
    engine::Ref<ManageRosterListComponent> Component;

    eScreenMode CurrentScreenMode() const { return _screenMode; }
    void SetCurrentScreenMode(eScreenMode mode);
    const std::string& SelectedRoster() const { return _selectedRoster; }
    ManageRosterListMenuUIView* Menu() const { return _menu; }
    bool InputEnabled() const { return IsInputEnabled; }
    const std::vector<RosterData>& Entries() const { return _rosterData; }

    void Init() override;
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void EnableInput(bool enable);
    engine::Routine DelayEnableInput();
    void SetupListIndexes();
    void ReloadUserRosterList();
    void LoadRosterListData();
    int GetIndexPosForType(eRosterGroupType type) const;
    static std::string ConvertRosterFileNameToDisplayName(const std::string& fileName);
    /// What the popups of this screen name.
    std::string GetSelectedRosterDisplayName() const;
    static void ActivateWaitIcon(eWaitIconType iconType);
    static void DeactivateWaitIcon();

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    void DeleteSelectedRoster();
    void SaveSelectedRosterWithCurrentList(std::function<void()> callback);
    void ResetInputEvents() const;

    static void ResetRosterToDefault();
    static void SetRostersToDownloadedRoster();
    void DefaultRosterIsLoaded();
    void SelectedRosterIsLoaded();
    void PostRosterLoaded();

private:
    ENGINE_DESCRIBED(ManageRosterListView);

    void OnAnimationFinished(eManageRostersListTransitions clip);
    void CreateRosterNameList();
    void Subscribe();
    void Unsubscribe();
    void ChooseEntry(const RosterData& entry);
    const RosterData* TouchedEntry() const;
    static void SetRosterTypeOption(eRosterType type);

    RosterGroupPositions _rosterTypeIndexPosition{-1, -1, -1, -1};
    eScreenMode _screenMode = eScreenMode::None;
    std::string _selectedRoster;
    std::vector<RosterData> _rosterData;
    engine::Ref<ManageRosterListMenuUIView> _menu;
    bool IsInputEnabled = false;
};

}  // namespace game
