#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/lists/ui_scroll_list.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

namespace engine {
class Picture;
class Renderer;
class Template;
class Texture;
}  // namespace engine

namespace game {

/// One side's panel for a screen that shows the club with a solid logo and lists its uniforms. The screen drives it.
class TeamPanel : public engine::Component {
public:
    using PlayerState = TeamSelectionView::PlayerState;
    using Logo = std::shared_ptr<engine::Template>;

    /// Both give the uniform's id in the club's whole menu.
    engine::Event<TeamPanel&, int> OnUniformChanged;
    engine::Event<TeamPanel&, int> OnUniformFocused;
    PlayerState State = PlayerState::eInactive;

    engine::Node* ReadyPanel() const { return _readyPanel; }
    void SetPanelState(PlayerState state);
    void SetPanelVisibility(bool visible);

    /// A null entry empties the panel. This logo does not come back after the panel has been hidden.
    void SetDescription(const TeamData* team, const Logo& logo);
    /// With the club's own logo, which does.
    void SetDescription(const TeamData& team);
    void ResetDescription();
    /// Keeps the colour.
    void ResetTeamDescription();
    void Set3DLogo(const Logo& logo);
    void Reset3DLogo();

    void SetUniformText() const;
    void ResetUniformText() const;
    /// An animated flag is left to its animation.
    void SetReadyFlag(bool isReady, bool isAnimated) const;
    void SetPlayerName(const std::string& name, const engine::Color& color) const;
    void SetPlayerNameVisibility(bool visible) const;
    TeamSide GetTeamSide() const { return _teamSideValue; }
    void SetTeamSide(TeamSide side);
    void SetTeamSideVisibility(bool visible) const;
    void SetLockInfoPanelVisibility(bool visible) const { _lockInfoPanel->SetActive(visible); }
    void SetLockInfo(const std::string& text) const;
    void SetRankedDescription(TeamSelectionView::eRankedState state);
    void ResetRankedDescription() const;
    void SetGamerTag(const std::string& tag, std::shared_ptr<engine::Texture> picture) const;

    /// The list takes the focus through the device's own selection, so the focus flag changes nothing.
    void SetUniformMenu(const TeamData& team, Device device, bool isHome, int selectedId, bool withFocus = true);
    void ResetUniformMenu();
    void SetVisualUniformSelection(int index) const;
    /// Null and -1 for a uniform that is not listed.
    engine::Node* GetButtonFromUniform(eUniform uniform) const;
    int GetUniformIdFromUniform(eUniform uniform) const;

    void OnCreate() override;
    /// The logo may stand under a container outside the panel, so it goes with the panel explicitly.
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(TeamPanel);

    void ShowLogo(const Logo& logo);
    void SetPanelColor(const engine::Color& color) const;
    int PositionOf(eUniform uniform) const;
    void OnScrollListEvent(eScrollListEvents event, Device device, int index);

    engine::Ref<engine::Node> _uniformRendererPrefab;
    engine::Ref<engine::Node> _teamDescriptionPanel;
    engine::Ref<engine::Node> _uniformPanel;
    engine::Ref<engine::Node> _readyPanel;
    engine::Ref<engine::Node> _teamLogoContainer;
    engine::Ref<engine::Node> _playerNamePiece;
    engine::Ref<engine::Node> _lockInfoPanel;
    engine::Ref<engine::Node> _gamerTagContainer;
    engine::Ref<engine::Node> _rankedLookingForOpponentIcon;
    engine::Ref<engine::Label> _teamName;
    engine::Ref<engine::Label> _playerTag;
    engine::Ref<engine::Label> _teamCity;
    engine::Ref<engine::Label> _teamSide;
    engine::Ref<engine::Label> _lockInfoTitle;
    engine::Ref<engine::Label> _lockInfoSubtitle;
    engine::Ref<engine::Label> _lockInfo;
    engine::Ref<engine::Label> _gamerTagLabel;
    engine::Ref<engine::Label> _rankedModeTitle;
    engine::Ref<engine::Label> _rankedModeDescription;
    engine::Ref<engine::Label> _rankedLookingForOpponent;
    engine::Ref<engine::Picture> _gamerTagTexture;
    engine::Ref<engine::Renderer> _panelRenderer;

    /// The device that last opened the uniform list.
    Device _currentDevice = Device::Invalid;
    std::unique_ptr<UIScrollList<UniformSelectionData>> _uniformScrollList;
    /// Each entry of the open list as a row of its own, for the selection controllers to move through.
    std::vector<std::vector<engine::Node*>> _uniformNav;
    Logo _logo3DPrefab;
    engine::Ref<engine::Node> _instantiatedLogo;
    TeamSide _teamSideValue = TeamSide::None;
};

/// The panels of a screen, and their spotlights.
class TeamUniformPanels : public engine::Component {
public:
    std::vector<engine::Ref<TeamPanel>> Panels;
    std::vector<engine::Ref<engine::Node>> SpotLights;

    void DisableSpotsLight();

private:
    ENGINE_DESCRIBED(TeamUniformPanels);
};

/// The parts of one side's backdrop.
class TeamPanelVariables : public engine::Component {
public:
    eTeamSelectSide TeamSelectSide = eTeamSelectSide::Left;
    engine::Ref<engine::Picture> BackgroundTexture;
    engine::Ref<engine::Node> AnimatedVerticalBarContainer;
    engine::Ref<engine::Node> RootOfThisTeamPanel;

private:
    ENGINE_DESCRIBED(TeamPanelVariables);
};

}  // namespace game
