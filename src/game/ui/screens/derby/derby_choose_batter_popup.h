#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/teams/team.h"
#include "game/ui/models/model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

class MatchTeamColor;
class PlayerData;
class HRD_BracketChooseBatterPopupUIView;

/// Where a derby batter can come from: one of the thirty clubs, the free agents or the former players.
ENGINE_ENUM(HRDBatterPool, None = -1, Free_Agents = 30, Legends = 31, Count = 32);

class HRDBracketChooseBatterModelData : public ModelData {
public:
    int playerID = -1;
    int playerSlotIndex = -1;
    int numberOfBatters = -1;
    std::shared_ptr<PlayerData> curPlayerData;
    std::vector<std::shared_ptr<PlayerData>> playersOnTeam;
    HRDBatterPool playerTeam = HRDBatterPool::None;
};

/// The choice of a batter for one slot of the bracket. It lives for the whole run, so its record carries over.
class HRDBracketChooseBatterPopupModel : public Model {
public:
    HRDBracketChooseBatterModelData& Data() { return _data; }

    void InitBatterModelData(int playerID, int playerSlotIndex, int numberOfBatters);
    /// Also chooses the pool's strongest pull hitter; a pool without batters changes nothing.
    void ChangeBatterModelTeam(HRDBatterPool pool);
    /// By pull power, strongest first unless `ascending`; empty for no pool.
    static std::vector<std::shared_ptr<PlayerData>> GetTeamPlayerListSorted(HRDBatterPool pool, bool ascending);
    /// The pool a batter is offered from: his club, else the free agents or the former players.
    static HRDBatterPool PoolOf(const PlayerData& player);

private:
    HRDBracketChooseBatterModelData _data;
};

/// One row of the popup's list of batters.
class HRDBatterRowInfo : public engine::Component {
public:
    static constexpr float maxPossibleStat = 99.0f;

    void SetData(const std::shared_ptr<PlayerData>& player, int homeRuns, bool lightBackground);
    int PlayerId() const { return _playerId; }

private:
    ENGINE_DESCRIBED(HRDBatterRowInfo);

    engine::Ref<engine::Label> _handedness;
    engine::Ref<engine::Label> _playerName;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Sprite> _powerBarSprite;
    engine::Ref<engine::Sprite> _contactBarSprite;
    engine::Ref<engine::Node> _lightBackground;
    int _playerId = -1;
};

/// The panel of the popup: the batter under the cursor, and the list of the pool's batters.
class PlayerInfoPlanelHRDBatterSelect : public SegmentUIView {
public:
    ENGINE_NESTED_ENUM(BracketLayouts, round1Left, round1Right, round2Left, round2Right, round3Left, round3Right);

    const std::vector<engine::Ref<HRDBatterRowInfo>>& DataItems() const { return dataItems; }
    engine::Node* scrollViewContainer() const { return _scrollViewContainer; }

    void UpdateViewBaseOnModel(const HRDBracketChooseBatterModelData& data);
    static BracketLayouts CalculateBracketLayout(int numberOfBatters, int slotIndex);
    void SetBracketLayout(BracketLayouts layout);
    void UpdateAndRedraw(int playerID);
    void UpdateAndRedraw(const PlayerData& player);
    static std::string UpdateWithPlayerData(const PlayerData& player);
    static std::string GetSecondaryPositions(const PlayerData& player);
    void ResetPopuplatePlayerListCR() { PopulatePlayerList.Stop(); }
    void HandleReturningToStartMenu(bool returning);

    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<HRD_BracketChooseBatterPopupUIView> uiView;

private:
    ENGINE_DESCRIBED(PlayerInfoPlanelHRDBatterSelect);

    engine::Routine FillList(std::vector<std::shared_ptr<PlayerData>> players, HRDBatterPool pool);
    void Tint(HRDBatterPool pool);

    engine::Ref<engine::Label> _teamName;
    engine::Ref<engine::Label> _fullName;
    engine::Ref<engine::Label> _playerNumber;
    engine::Ref<engine::Label> _vitalStats;
    engine::Ref<engine::Picture> _playerPicture;
    engine::Ref<engine::Node> popupRoot;
    std::vector<engine::Ref<engine::Node>> anchors;
    engine::Ref<MatchTeamColor> RefColor;
    engine::Ref<HRDBatterRowInfo> templateDataLine;
    engine::Ref<engine::Node> _scrollViewContainer;
    std::string _spacer = " [444444]/[-] ";
    std::vector<engine::Ref<HRDBatterRowInfo>> dataItems;
    engine::RoutineHandle PopulatePlayerList;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The popup beside a slot, in which a batter is chosen for it.
class HRD_BracketChooseBatterPopupUIView : public PopupUIView {
public:
    PlayerInfoPlanelHRDBatterSelect* segmentView() const { return _segmentView; }
    void AddButtons(const std::vector<engine::Node*>& rows);
    void InitButtons();

    void OnStart() override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

private:
    ENGINE_DESCRIBED(HRD_BracketChooseBatterPopupUIView);

    engine::Ref<PlayerInfoPlanelHRDBatterSelect> _segmentView;
};

/// Cycles the pools on the triggers, shows the batter under the cursor, and closes with the one chosen.
class HRDBracketChooseBatterPopupUIController : public PopupUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleChangeTeamInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void ChangeSelectedTeam(bool increase);
    void ShowCurTeam();
    void UpdateView();
    void CustomHoverListener(engine::Node* object);
    int GetDataLineIndex(const engine::Node* row) const;
    HRDBatterPool CurTeam() const { return curTeam; }

    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(HRDBracketChooseBatterPopupUIController);

    engine::Ref<HRD_BracketChooseBatterPopupUIView> view;
    HRDBatterPool curTeam = HRDBatterPool::None;
    int originalPlayerID = -1;
    std::vector<eTeam> sortedTeamIDs;
};

}  // namespace game
