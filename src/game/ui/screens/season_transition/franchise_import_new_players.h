#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "game/data/roster/roster_enums.h"
#include "game/data/stats/player_stat_data.h"
#include "game/season/franchise/import_rosters_type.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Animator;
class HitArea;
class Label;
class Node;
class Picture;
class Texture;
}  // namespace engine

namespace game {

class AttributesAndStatsPanelSegmentView;
class ManageRostersHubLineupsView;
class MenuManager;
class PlayerInfoPanelSidePanelVariables;
class PlayerStatsRowInfo;

/// The page that a franchise's lineups open in their place when a downloaded roster brings players that the franchise
/// does not know: the new players go to free agency or to their clubs' reserves, and may be looked at first.
class FranchiseImportNewPlayerOptionsVariables : public MenuUIView {
public:
    /// Input waits this long after the page opens, so that the press that opened it does not choose.
    static constexpr float kInputDelaySeconds = 0.5f;

    void ImportToFreeAgency() { Import(eImportRostersType::NewPlayersToFreeAgency); }
    void ImportToReserves() { Import(eImportRostersType::NewPlayersToReserves); }
    void OnPopupFeedback(ePopupTransition transition, const PopupButtonData* button, Device device);
    /// Closes the page and gives the lineups their input back.
    void NavigateBack();
    /// At the end of the close animation.
    void DestroyThisObject();
    void EnableButtonColliders(bool enable);
    void OnLocalize() {}
    /// The list of the new players, over this page.
    void ShowNewPlayers();

    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(FranchiseImportNewPlayerOptionsVariables);

    void Import(eImportRostersType type);
    void SubscribeFeedback(bool subscribe);
    bool HandleBack(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleSelect(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwo(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleHorizontal(UIElement* element, Device device, UIInputType type, UIInputState state);

    std::vector<engine::Ref<engine::HitArea>> ButtonColliders;
    engine::Ref<MenuManager> MenuMgr;
    engine::Ref<ManageRostersHubLineupsView> View;
    Device PrimaryDevice = Device::Invalid;
    bool _leaving = false;
};

/// The new players of a downloaded roster, each with his statistics, ratings and card, before they join the franchise.
class FranchiseImportNewPlayerListPrefabVariables : public MenuUIView {
public:
    static constexpr int kGamerPictureSize = 64;

    /// The list and the panels of the highlighted player.
    struct SideVariables {
        ENGINE_DESCRIBED(SideVariables);

        engine::Ref<PlayerStatsRowInfo> _rowTemplate;
        engine::Ref<PlayerInfoPanelSidePanelVariables> _playerPanel;
        engine::Ref<AttributesAndStatsPanelSegmentView> _details;
        bool _attributesActive = true;
        std::vector<engine::Ref<PlayerStatsRowInfo>> _rowList;
    };

    void OpenAttributesPanel();
    void SetUIFocus(engine::Node* obj);
    void LoadGamerPicture(int index) { _loadedImage = false; }
    /// The platform has put the user's picture into the page's texture.
    void OnLoadedImage(bool result, int userId) { _loadedImage = result; }
    void ResetButtonSelection(Device device) override;
    void EnableInput();
    void DisableInput();
    void NavigateBack();
    /// At the end of the close animation.
    void DestroyThisObject();

    const std::vector<PlayerStatData>& Entries() const { return _entries; }
    int HighlightedRowIndex() const { return _highlightedRowIndex; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    SideVariables _sideVariables;

private:
    ENGINE_DESCRIBED(FranchiseImportNewPlayerListPrefabVariables);

    /// The new players of the downloaded roster, in the franchise's order of them.
    std::vector<PlayerStatData> GeneratePlayerList() const;
    void PopulateList();
    void UpdatePlayerInfoPanel(const PlayerStatData& entry) const;
    bool HandleBack(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOne(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleVertical(UIElement* element, Device device, UIInputType type, UIInputState state);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _playerPanelAnchor;
    engine::Ref<engine::Node> _attributesAndStatsPanelAnchor;
    engine::Ref<engine::Label> _gamerTag;
    engine::Ref<engine::Label> _userTeamLabel;
    engine::Ref<engine::Picture> _gamerPicture;
    engine::Ref<engine::Node> _messageNoPlayers;
    std::shared_ptr<engine::Texture> _tempTexture;
    bool _loadedImage = false;
    engine::Ref<MenuManager> MenuMgr;
    Device _primaryDevice = Device::Invalid;
    int _highlightedRowIndex = 0;
    eRosterType _oldRosterType = eRosterType::Original;
    std::vector<PlayerStatData> _entries;
    bool _leaving = false;
};

}  // namespace game
