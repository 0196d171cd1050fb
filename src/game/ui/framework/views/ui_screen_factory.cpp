/*
 * Turns a screen id into a live view by way of a static table that names a view class and a
 * template for the id. CreateScreenFromID finds the row and the prefab, makes the view by class
 * name, lets it set itself up and files it in a shared map, where Find reaches it until
 * DestroyScreenFromID drops it. Prefabs are sought in PrefabCollection first and among the
 * resources second. The two classes call each other: for an id that it does not list,
 * PrefabCollection comes back to LoadPrefab here.
 */
#include "game/ui/framework/views/ui_screen_factory.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/ui/framework/views/prefab_collection.h"
#include "game/ui/records/ui_config.h"

namespace game {
namespace {

struct ScreenInfo {
    UIScreenID id;
    // The name goes to engine::CreateByName, so renaming a view class means changing its row too.
    // It is empty for a screen that has a template but no view, such as eMobileControlsChoice.
    std::string_view viewClass;
    /// Empty for a screen whose template is known by the id alone.
    std::string_view templateName;
    // When set, RetrievePrefab looks for a prefab with the template's tag before it loads the
    // resource: for eCredits it asks for the tag UICreditsPrefab.
    bool isTagged = false;
};

constexpr bool kTagged = true;

// A search stops at the first row with the id, so an id should appear once. Classes and templates
// may repeat: eInitialLoading, eLoading and eLoadingMenus share both, yet give separate views
// because views are filed by id. An id without a row, such as eMainMenu, has no view.
constexpr ScreenInfo kScreenInfos[] = {
    {UIScreenID::eInitialLoading, "LoadingView", "M_LoadingPrefab"},
    {UIScreenID::eStartMenu, "StartMenuView", "StartMenuPrefab"},
    {UIScreenID::eLoading, "LoadingView", "M_LoadingPrefab"},
    {UIScreenID::eTeamSelection, "TeamSelectionView", "TeamSelectionPrefab"},
    {UIScreenID::eSingleTeamSelection, "SingleTeamSelectionView", "SingleTeamSelectionPrefab", kTagged},
    {UIScreenID::eHUD, "HUDView", "HUDPrefab"},
    {UIScreenID::eHomeRunSequence, "HomeRunSequenceView", "M_HomeRunSequencePrefab"},
    {UIScreenID::eLoadingMenus, "LoadingView", "M_LoadingPrefab"},
    {UIScreenID::ePauseMenu, "PauseMenuView", "PauseMenuPrefab"},
    {UIScreenID::ePlayerSubstitution, "PlayerSubstitutionView", "PlayerSubstitutionPrefab"},
    {UIScreenID::eSeasonStanding, "SeasonStandingView", "SeasonStandingPrefab"},
    {UIScreenID::eSeasonHub, "SeasonHubView", "SeasonHubPrefab"},
    {UIScreenID::eLeaderboard, "LeaderboardView", "LeaderboardPrefab", kTagged},
    {UIScreenID::eControls, "ControlsView", "ControlsPrefab"},
    {UIScreenID::eMobileControlsChoice, "", "MobileControlsChoicePrefab"},
    {UIScreenID::eMobileControlsDetails, "", "MobileControlsDetailsPrefab"},
    {UIScreenID::eMobileChooseControls, "MobileChooseControlsView", "MobileChooseControlsPrefab"},
    {UIScreenID::eCredits, "CreditsView", "CreditsPrefab", kTagged},
    {UIScreenID::eGenericPopup, "GenericPopupView", "GenericPopupPrefab", kTagged},
    {UIScreenID::eTrc, "GenericPopupView", "TrcPrefab", kTagged},
    {UIScreenID::ePostSeason, "PostSeasonView", ""},
    {UIScreenID::eTile, "TileMainMenuView", "TileMainMenuPrefab"},
    {UIScreenID::eLegalScreen, "LegalScreenView", "M_LegalScreenPrefab"},
    {UIScreenID::eModifyLineup, "ModifyLineupView", "ModifyLineupPrefab"},
    {UIScreenID::ePlayerStats, "PlayerStatsView", "FranchiseTeamStats2018Prefab"},
    {UIScreenID::eLeagueLeaders, "LeagueLeadersView", ""},
    {UIScreenID::eChoosePitcher, "ChoosePitcherView", "ChoosePitcherPrefab"},
    {UIScreenID::eManageRosters, "ManageRostersView", "ManageRostersPrefab"},
    {UIScreenID::eGameOptions, "GameOptionsView", "GameOptionsPrefab"},
    {UIScreenID::eFullSubstitutions, "FullSubstitutionsView", "FullSubstitutions"},
    {UIScreenID::eManageRosterList, "ManageRosterListView", "ManageRosterListPrefab", kTagged},
    {UIScreenID::eGameReady, "GameReadyView", "GameReadyPrefab", kTagged},
    {UIScreenID::ePostGameStats, "PostGameStatsView", "PostGameStatsPrefab"},
    {UIScreenID::eCurrentGameStats, "CurrentGameStatsView", "CurrentGameStatsPrefab"},
    {UIScreenID::eOptionsScreenSize, "OptionsScreenSizeView", "OptionsScreenSizePrefab", kTagged},
    {UIScreenID::eRosterCheck, "RosterCheckView", "RosterCheckPrefab", kTagged},
    {UIScreenID::eDerbyMode, "DerbyModeView", "DerbyModePrefab"},
    {UIScreenID::eInGameInjuryNotification, "InGameInjuryNotificationView", "Popup_InjuryReplacement", kTagged},
    {UIScreenID::eSettings, "SettingsView", "Settings2018Prefab", kTagged},
    {UIScreenID::eReplacePlayers, "ReplacePlayersView", "ReplacePlayersPrefab", kTagged},
    {UIScreenID::eSetFavoriteTeam, "SetFavoriteTeamView", ""},
    {UIScreenID::ePostSeasonGameSetup, "PostSeasonGameSetupView", ""},
    {UIScreenID::eFranchiseManageRosters, "FranchiseManageRostersView", ""},
    {UIScreenID::eFranchiseGameSetup, "FranchiseGameSetupView", ""},
    {UIScreenID::eDerbyLeaderboard, "DerbyLeaderboardView", ""},
    {UIScreenID::eDerbySelectBatter, "DerbySelectBatterView", ""},
    {UIScreenID::eDerbySettings, "DerbySettingsMenuView", ""},
    {UIScreenID::eCharacterViewer, "CharacterViewerView", "CharacterViewerPrefab"},
    {UIScreenID::eManageRostersHub, "ManageRostersHubView", ""},
    {UIScreenID::eManageRostersHubLineups, "ManageRostersHubLineupsView", ""},
    {UIScreenID::eManageRostersHubReserves, "ManageRostersHubReservesView", ""},
    {UIScreenID::eManageRostersHubFreeAgents, "ManageRostersHubFreeAgentsView", ""},
    {UIScreenID::eManageRostersHubSwapPlayers, "ManageRostersHubSwapPlayersView", ""},
    {UIScreenID::eManageRostersFranchiseLineups, "ManageRostersHubLineupsView", ""},
    {UIScreenID::eManageRostersFranchiseReserves, "ManageRostersHubReservesView", ""},
};

// The map shares ownership of the views, so a screen stays alive here even if the caller of
// CreateScreenFromID drops the returned pointer.
struct CreatedViews {
    std::map<UIScreenID, std::shared_ptr<UIScreenView>> viewLookup;
};

const ScreenInfo* FindScreenInfo(UIScreenID id) {
    const ScreenInfo* found = std::ranges::find(kScreenInfos, id, &ScreenInfo::id);
    // A failed search yields the end of the array, which must not be read; callers get null
    // instead.
    return found == std::end(kScreenInfos) ? nullptr : found;
}

}  // namespace

std::shared_ptr<UIScreenView> UIScreenFactory::CreateScreenFromID(UIScreenID screenId, engine::Node* destObj) {
    const ScreenInfo* info = FindScreenInfo(screenId);
    // An id without a row or without a view class is an ordinary case and gives null without an
    // entry in the log.
    if (info == nullptr || info->viewClass.empty()) {
        return nullptr;
    }
    const engine::Node* prototype = RetrievePrefab(screenId);
    // Both parts are fetched before either is checked, so the message can tell which is missing.
    // If both are, it names the class.
    const std::shared_ptr<UIScreenView> view = engine::CreateByName<UIScreenView>(info->viewClass);
    if (prototype == nullptr || view == nullptr) {
        framework::Log::Error("The screen {0} has no {1}", screenId, view ? "template" : info->viewClass);
        return nullptr;
    }
    // The setup has to come first, since the one-argument Create files the view under the ScreenId
    // that it reports at that point.
    view->Create(screenId, *prototype, destObj);
    return Create(view);
}

bool UIScreenFactory::HasView(UIScreenID screenId) {
    const ScreenInfo* info = FindScreenInfo(screenId);
    return info != nullptr && !info->viewClass.empty();
}

void UIScreenFactory::DestroyScreenFromID(UIScreenID screenId) {
    // Gives up the map's share only. The view lives on while someone else still holds a shared
    // pointer to it, but Find no longer returns it; an id that is not filed is ignored.
    engine::Global<CreatedViews>().viewLookup.erase(screenId);
}

std::shared_ptr<UIScreenView> UIScreenFactory::Create(std::shared_ptr<UIScreenView> instance) {
    // A view already filed under the id is replaced, and the map lets go of it. The instance must
    // not be null, as its id is read here.
    engine::Global<CreatedViews>().viewLookup[instance->ScreenId()] = instance;
    return instance;
}

UIScreenView* UIScreenFactory::Find(UIScreenID screenId) {
    const auto& views = engine::Global<CreatedViews>().viewLookup;
    const auto found = views.find(screenId);
    return found == views.end() ? nullptr : found->second.get();
}

// For eCredits the order is: the prefab listed for the id or the resource named after the id, then
// a prefab tagged UICreditsPrefab, then the resource CreditsPrefab. ePostSeason has no template
// name and so ends after the first step.
engine::Node* UIScreenFactory::RetrievePrefab(UIScreenID screenId) {
    if (engine::Node* listed = FindPrefab(screenId)) {
        return listed;
    }
    const ScreenInfo* info = FindScreenInfo(screenId);
    if (info == nullptr || info->templateName.empty()) {
        return nullptr;
    }
    engine::Node* tagged = info->isTagged ? FindPrefab(info->templateName) : nullptr;
    return tagged != nullptr ? tagged : LoadPrefab(info->templateName);
}

engine::Node* UIScreenFactory::LoadPrefab(std::string_view name) {
    const auto found = engine::FindResource<engine::Template>(fmt::format("{}{}", UIConfig::uiPrefabPath, name));
    return found ? &found->Root() : nullptr;
}

// The tag is the template name with UI in front, so a prefab has to carry that prefix to be found.
// Without a collection the result is null and RetrievePrefab moves on to the resource.
engine::Node* UIScreenFactory::FindPrefab(std::string_view name) {
    return PrefabCollection::IsValid() ? PrefabCollection::Instance()->FindWithTag(fmt::format("UI{}", name)) : nullptr;
}

// This does more than search the list, because the collection tries to load a resource for an id
// that it lacks. While there is no collection, neither is tried, and the template name in the
// table is the one way left.
engine::Node* UIScreenFactory::FindPrefab(UIScreenID screenId) {
    return PrefabCollection::IsValid() ? PrefabCollection::Instance()->FindWithUIScreenID(screenId) : nullptr;
}

}  // namespace game
