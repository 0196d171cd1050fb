/*
 * Declares the static factory that creates, files and finds screen views by id, with typed
 * shortcuts for many of the screens. The shortcuts go through Get, which looks the id up and casts
 * the result to the wanted view class. They never create a view: CreateScreenFromID or Create must
 * have filed one under the id before. The pointers they return are borrowed from the factory.
 */
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

// A declaration is enough for a default template argument, but the dynamic_cast in Get needs the
// complete class. Code that calls a shortcut must therefore include the header of that view, and a
// shortcut for a new view class needs a declaration here.
class CharacterViewerView;
class ChoosePitcherView;
class ControlsView;
class CreditsView;
class CurrentGameStatsView;
class DerbyLeaderboardView;
class DerbyModeView;
class DerbySelectBatterView;
class DerbySettingsMenuView;
class FranchiseGameSetupView;
class FullSubstitutionsView;
class GameOptionsView;
class GameReadyView;
class GenericPopupView;
class HUDView;
class HomeRunSequenceView;
class LeaderboardView;
class LegalScreenView;
class LoadingView;
class ManageRosterListView;
class ManageRostersView;
class MobileChooseControlsView;
class ModifyLineupView;
class OptionsScreenSizeView;
class PauseMenuView;
class PlayerSubstitutionView;
class PostGameStatsView;
class PostSeasonGameSetupView;
class ReplacePlayersView;
class RosterCheckView;
class SetFavoriteTeamView;
class SettingsView;
class StartMenuView;
class TeamSelectionView;
class TileMainMenuView;

/// Makes the view of a screen id from its template, and is the way to a view that exists. A typed accessor gives null
/// while its screen is not loaded; they are templates so that a caller includes only the view that it uses.
class UIScreenFactory {
public:
    /// Null for an id that has no view, and, with an error, for one whose class or template is missing.
    static std::shared_ptr<UIScreenView> CreateScreenFromID(UIScreenID screenId, engine::Node* destObj);
    /// Whether the screen is drawn by a view, so that yielding none means that its template is missing or bad.
    static bool HasView(UIScreenID screenId);
    // Raw pointers obtained earlier from Get may dangle after this, unless someone else shares
    // ownership of the view.
    static void DestroyScreenFromID(UIScreenID screenId);
    // Files a view that was made elsewhere under its own ScreenId, in place of any earlier one,
    // and returns the same pointer.
    static std::shared_ptr<UIScreenView> Create(std::shared_ptr<UIScreenView> instance);

    // Null also when a view is filed under the id but is not a TView. Without a template argument
    // it gives the view as its base class, which suits code that handles any screen.
    template <class TView = UIScreenView>
    static TView* Get(UIScreenID screenId) {
        return dynamic_cast<TView*>(Find(screenId));
    }

    // Finds the prefab without making a view, so it also serves screens that have a template but
    // no view class.
    static engine::Node* RetrievePrefab(UIScreenID screenId);
    /// The root of the resource UIPrefabs/<name>.json, or null.
    static engine::Node* LoadPrefab(std::string_view name);
    // The two overloads search differently: a name is turned into a tag, while an id is looked up
    // in the list and may lead to a resource being loaded.
    static engine::Node* FindPrefab(std::string_view name);
    static engine::Node* FindPrefab(UIScreenID screenId);

    // The caller may name another class for T, and then gets null if the view is not of that
    // class. A screen with a view but no shortcut, such as eSeasonHub, is reached through Get with
    // its id.
    template <class T = game::LoadingView>
    static T* InitialLoadingViewInstance() {
        return Get<T>(UIScreenID::eInitialLoading);
    }
    template <class T = game::StartMenuView>
    static T* StartMenuViewInstance() {
        return Get<T>(UIScreenID::eStartMenu);
    }
    // Three loading screens use the same class, so the id alone tells them apart. This one does
    // not find a view filed under eInitialLoading or eLoadingMenus.
    template <class T = game::LoadingView>
    static T* LoadingViewInstance() {
        return Get<T>(UIScreenID::eLoading);
    }
    template <class T = game::TeamSelectionView>
    static T* TeamSelectionViewInstance() {
        return Get<T>(UIScreenID::eTeamSelection);
    }
    template <class T = game::HUDView>
    static T* HUDMenuViewInstance() {
        return Get<T>(UIScreenID::eHUD);
    }
    template <class T = game::HomeRunSequenceView>
    static T* HomeRunSequenceViewInstance() {
        return Get<T>(UIScreenID::eHomeRunSequence);
    }
    template <class T = game::LoadingView>
    static T* LoadingMenusViewInstance() {
        return Get<T>(UIScreenID::eLoadingMenus);
    }
    template <class T = game::PauseMenuView>
    static T* PauseMenuViewInstance() {
        return Get<T>(UIScreenID::ePauseMenu);
    }
    template <class T = game::PlayerSubstitutionView>
    static T* PlayerSubstitutionViewInstance() {
        return Get<T>(UIScreenID::ePlayerSubstitution);
    }
    template <class T = game::LeaderboardView>
    static T* LeaderboardViewInstance() {
        return Get<T>(UIScreenID::eLeaderboard);
    }
    template <class T = game::ControlsView>
    static T* ControlsViewInstance() {
        return Get<T>(UIScreenID::eControls);
    }
    // The related ids eMobileControlsChoice and eMobileControlsDetails have no view class in the
    // factory's table, so there is no view to offer a shortcut for.
    template <class T = game::MobileChooseControlsView>
    static T* MobileChooseControlsMenuViewInstance() {
        return Get<T>(UIScreenID::eMobileChooseControls);
    }
    template <class T = game::CreditsView>
    static T* CreditsViewInstance() {
        return Get<T>(UIScreenID::eCredits);
    }
    template <class T = game::GenericPopupView>
    static T* GenericPopupViewInstance() {
        return Get<T>(UIScreenID::eGenericPopup);
    }
    // Shares its class with the generic popup but has its own id and template, so both can exist
    // at once and a cast cannot tell one from the other.
    template <class T = game::GenericPopupView>
    static T* TrcViewInstance() {
        return Get<T>(UIScreenID::eTrc);
    }
    template <class T = game::TileMainMenuView>
    static T* TileMainMenuViewInstance() {
        return Get<T>(UIScreenID::eTile);
    }
    template <class T = game::LegalScreenView>
    static T* LegalScreenViewInstance() {
        return Get<T>(UIScreenID::eLegalScreen);
    }
    template <class T = game::ModifyLineupView>
    static T* ModifyLineupViewInstance() {
        return Get<T>(UIScreenID::eModifyLineup);
    }
    template <class T = game::ChoosePitcherView>
    static T* ChoosePitcherViewInstance() {
        return Get<T>(UIScreenID::eChoosePitcher);
    }
    template <class T = game::ManageRostersView>
    static T* ManageRostersViewInstance() {
        return Get<T>(UIScreenID::eManageRosters);
    }
    template <class T = game::GameOptionsView>
    static T* GameOptionsViewInstance() {
        return Get<T>(UIScreenID::eGameOptions);
    }
    template <class T = game::FullSubstitutionsView>
    static T* FullSubstitutionsViewInstance() {
        return Get<T>(UIScreenID::eFullSubstitutions);
    }
    // Not to be confused with eManageRosters above, which is a separate screen with a class of its
    // own.
    template <class T = game::ManageRosterListView>
    static T* ManageRosterListViewInstance() {
        return Get<T>(UIScreenID::eManageRosterList);
    }
    template <class T = game::GameReadyView>
    static T* GameReadyViewInstance() {
        return Get<T>(UIScreenID::eGameReady);
    }
    template <class T = game::PostGameStatsView>
    static T* PostGameStatsViewInstance() {
        return Get<T>(UIScreenID::ePostGameStats);
    }
    template <class T = game::CurrentGameStatsView>
    static T* CurrentGameStatsViewInstance() {
        return Get<T>(UIScreenID::eCurrentGameStats);
    }
    template <class T = game::OptionsScreenSizeView>
    static T* OptionsScreenSizeViewInstance() {
        return Get<T>(UIScreenID::eOptionsScreenSize);
    }
    template <class T = game::RosterCheckView>
    static T* RosterCheckViewInstance() {
        return Get<T>(UIScreenID::eRosterCheck);
    }
    // The function bears the name of the class, and inside UIScreenFactory the plain name means
    // the function. The game:: in the default argument is what reaches the class, here and in the
    // three Derby shortcuts further down.
    template <class T = game::DerbyModeView>
    static T* DerbyModeView() {
        return Get<T>(UIScreenID::eDerbyMode);
    }
    template <class T = game::SettingsView>
    static T* SettingsViewInstance() {
        return Get<T>(UIScreenID::eSettings);
    }
    template <class T = game::ReplacePlayersView>
    static T* ReplacePlayersViewInstance() {
        return Get<T>(UIScreenID::eReplacePlayers);
    }
    // The table holds no template name for this screen, so CreateScreenFromID can make it only
    // through PrefabCollection. While that collection does not exist, creation fails with an
    // error. The same goes for the shortcuts from here to eDerbySettings.
    template <class T = game::SetFavoriteTeamView>
    static T* SetFavoriteTeamViewInstance() {
        return Get<T>(UIScreenID::eSetFavoriteTeam);
    }
    template <class T = game::PostSeasonGameSetupView>
    static T* PostSeasonGameSetupViewInstance() {
        return Get<T>(UIScreenID::ePostSeasonGameSetup);
    }
    template <class T = game::FranchiseGameSetupView>
    static T* FranchiseGameSetupViewInstance() {
        return Get<T>(UIScreenID::eFranchiseGameSetup);
    }
    template <class T = game::DerbyLeaderboardView>
    static T* DerbyLeaderboardView() {
        return Get<T>(UIScreenID::eDerbyLeaderboard);
    }
    template <class T = game::DerbySelectBatterView>
    static T* DerbySelectBatterView() {
        return Get<T>(UIScreenID::eDerbySelectBatter);
    }
    template <class T = game::DerbySettingsMenuView>
    static T* DerbySettingsMenuView() {
        return Get<T>(UIScreenID::eDerbySettings);
    }
    template <class T = game::CharacterViewerView>
    static T* CharacterViewerViewInstance() {
        return Get<T>(UIScreenID::eCharacterViewer);
    }

private:
    // Returns the filed view without a cast or a share in its ownership; outside code gets at it
    // through Get.
    static UIScreenView* Find(UIScreenID screenId);
};

}  // namespace game
