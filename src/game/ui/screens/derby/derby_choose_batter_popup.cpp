/*
 * Runs the popup in which a batter is picked for a bracket slot: the model builds a pool's player
 * list, the panel draws it as rows, and the controller turns input into changes of pool or batter.
 * InitBatterModelData has to fill the model before the controller's Init, which reads the starting
 * pool and batter from it. Changing pool goes through ChangeBatterModelTeam and then
 * UpdateViewBaseOnModel, whose routine fills the rows over several frames. A row is tied to its
 * player by position: row i carries the element id base plus i, and that id is turned back into an
 * index into playersOnTeam. The choice is left in the model's playerID, which backing out
 * restores.
 */
#include "game/ui/screens/derby/derby_choose_batter_popup.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/data/game_utils.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_color.h"

namespace game {

namespace {

// Rows filled before the list routine waits for the next frame, so that a long pool does not have
// to be built within one frame. It is also the size of the button batches.
constexpr int kRowsPerFrame = 3;

// A batter without batting attributes counts as 0 and so lands at the weak end of the sorted list.
float PullPower(int playerId) {
    const auto attributes = PlayerDataManager::Instance()->GetPlayerBattingAttributes(playerId);
    return attributes != nullptr ? attributes->GetAttribute(eAttributes::Pwr_Pull) : 0.0f;
}

// The walk begins at the parent, so a node is not under itself: the scroll container does not pass
// as one of its own rows.
bool IsUnder(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* at = node.Parent(); at != nullptr; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

bool IsFormerPlayer(const PlayerData& player) {
    return player.PlayerType() == ePlayerDataType::AlumniLegend || player.PlayerType() == ePlayerDataType::AlumniModern;
}

}  // namespace

ENGINE_TYPE(HRDBatterRowInfo, engine::Component) {
    ENGINE_FIELD(_handedness);
    ENGINE_FIELD(_playerName);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_powerBarSprite);
    ENGINE_FIELD(_contactBarSprite);
    ENGINE_FIELD(_lightBackground);
}

ENGINE_TYPE(PlayerInfoPlanelHRDBatterSelect, SegmentUIView) {
    ENGINE_FIELD(_teamName);
    ENGINE_FIELD(_fullName);
    ENGINE_FIELD(_playerNumber);
    ENGINE_FIELD(_vitalStats);
    ENGINE_FIELD(_playerPicture);
    ENGINE_FIELD(popupRoot);
    ENGINE_FIELD(anchors);
    ENGINE_FIELD(RefColor);
    ENGINE_FIELD(templateDataLine);
    // Registered under a name without the member's leading underscore, unlike the fields around
    // it, so data refers to it as scrollViewContainer.
    type.Field("scrollViewContainer", &PlayerInfoPlanelHRDBatterSelect::_scrollViewContainer);
    ENGINE_FIELD(uiView);
}

ENGINE_TYPE(HRD_BracketChooseBatterPopupUIView, PopupUIView) {
    type.Field("segmentView", &HRD_BracketChooseBatterPopupUIView::_segmentView);
}

ENGINE_TYPE(HRDBracketChooseBatterPopupUIController, PopupUIController) {}

// ---- the model ------------------------------------------------------------------------------------------------------

HRDBatterPool HRDBracketChooseBatterPopupModel::PoolOf(const PlayerData& player) {
    const eTeam team = player.Team();
    if (team != eTeam::None) {
        return engine::ToInt(team) < engine::ToInt(HRDBatterPool::Free_Agents) ? static_cast<HRDBatterPool>(team)
                                                                               : HRDBatterPool::None;
    }
    if (player.PlayerType() == ePlayerDataType::FreeAgent) {
        return HRDBatterPool::Free_Agents;
    }
    if (IsFormerPlayer(player)) {
        return HRDBatterPool::Legends;
    }
    return HRDBatterPool::None;
}

// An unknown player leaves the model as it was, so the data of the previous opening would still be
// in it.
void HRDBracketChooseBatterPopupModel::InitBatterModelData(int playerID, int playerSlotIndex, int numberOfBatters) {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(playerID);
    if (player == nullptr) {
        return;
    }
    _data.curPlayerData = player;
    _data.playerID = playerID;
    _data.playerSlotIndex = playerSlotIndex;
    _data.numberOfBatters = numberOfBatters;
    _data.playerTeam = PoolOf(*player);
    _data.playersOnTeam = GetTeamPlayerListSorted(_data.playerTeam, false);
    // A batter of no pool (one of no club who is neither a free agent nor a former player) is shown among the free
    // agents, so that the popup always has a list to choose from.
    if (_data.playersOnTeam.empty()) {
        _data.playerTeam = HRDBatterPool::Free_Agents;
        _data.playersOnTeam = GetTeamPlayerListSorted(_data.playerTeam, false);
    }
}

// An empty pool is refused and the current list stays. Otherwise the pool's first player, the one
// with the most pull power, becomes the chosen batter at once, before any row is selected.
void HRDBracketChooseBatterPopupModel::ChangeBatterModelTeam(HRDBatterPool pool) {
    auto players = GetTeamPlayerListSorted(pool, false);
    if (players.empty()) {
        return;
    }
    // The front player is read before the list is moved into the model, as the move empties the
    // local vector.
    _data.playerID = players.front()->Id();
    _data.playerTeam = pool;
    _data.curPlayerData = players.front();
    _data.playersOnTeam = std::move(players);
}

// Gives an empty list for a negative pool, for a missing player manager, and for a pool past
// Free_Agents other than Legends. Callers take an empty list as "nothing to show here".
std::vector<std::shared_ptr<PlayerData>> HRDBracketChooseBatterPopupModel::GetTeamPlayerListSorted(HRDBatterPool pool,
                                                                                                   bool ascending) {
    std::vector<std::shared_ptr<PlayerData>> players;
    if (engine::ToInt(pool) < 0 || !PlayerDataManager::IsValid()) {
        return players;
    }
    if (pool == HRDBatterPool::Free_Agents) {
        players = Utils::GetFreeAgentPlayersData();
    } else if (pool == HRDBatterPool::Legends) {
        players = Utils::GetLegendPlayersData();
    } else if (engine::ToInt(pool) < engine::ToInt(HRDBatterPool::Free_Agents)) {
        for (const int id : PlayerDataManager::Instance()->GetPlayerIdsByTeam(static_cast<eTeam>(pool))) {
            if (auto player = PlayerDataManager::Instance()->GetPlayerData(id)) {
                players.push_back(std::move(player));
            }
        }
    }
    // The sort reads the id of every entry, so null players have to be gone first.
    std::erase(players, nullptr);
    // A stable sort leaves batters of equal power in the order in which the source listed them, so
    // the rows do not change places between two openings with the same source order.
    std::ranges::stable_sort(players, [ascending](const auto& a, const auto& b) {
        const float pa = PullPower(a->Id());
        const float pb = PullPower(b->Id());
        return ascending ? pa < pb : pa > pb;
    });
    return players;
}

// ---- a row ----------------------------------------------------------------------------------------------------------

void HRDBatterRowInfo::SetData(const std::shared_ptr<PlayerData>& player, int homeRuns, bool lightBackground) {
    if (player == nullptr) {
        return;
    }
    _playerId = player->Id();
    if (_handedness != nullptr) {
        _handedness->SetText(HandednessExt::GetHandednessString(player->ThrowSide()));
    }
    if (_playerName != nullptr) {
        _playerName->SetText(InitialAndLastName(*player));
    }
    if (_homeRuns != nullptr) {
        _homeRuns->SetText(std::to_string(homeRuns));
    }
    const auto attributes = PlayerDataManager::Instance()->GetPlayerBattingAttributes(player->Id());
    if (_powerBarSprite != nullptr && attributes != nullptr) {
        // The bar takes a fraction: the attribute is divided by the highest possible stat, so half
        // of that maximum fills half of the bar.
        _powerBarSprite->SetFillAmount(attributes->GetAttribute(eAttributes::Pwr_Pull) / maxPossibleStat);
    }
    if (_contactBarSprite != nullptr && attributes != nullptr) {
        _contactBarSprite->SetFillAmount(attributes->GetAttribute(eAttributes::Contact) / maxPossibleStat);
    }
    if (_lightBackground != nullptr) {
        _lightBackground->SetActive(lightBackground);
    }
}

// ---- the panel ------------------------------------------------------------------------------------------------------

void PlayerInfoPlanelHRDBatterSelect::OnCreate() {
    // The template serves only as the source for copies. It is hidden here, and FillList switches
    // each copy on when it has a player for it.
    if (templateDataLine != nullptr) {
        templateDataLine->GetNode().SetActive(false);
    }
    _subscriptions.Add(App::M().Menu().OnReturningToStart, this,
                       &PlayerInfoPlanelHRDBatterSelect::HandleReturningToStartMenu);
}

// The fill routine can still be waiting for a frame when the panel goes, and it would then touch
// rows that no longer exist; hence the reset before the base class tears down.
void PlayerInfoPlanelHRDBatterSelect::OnDestroy() {
    _subscriptions.Clear();
    ResetPopuplatePlayerListCR();
    SegmentUIView::OnDestroy();
}

void PlayerInfoPlanelHRDBatterSelect::HandleReturningToStartMenu(bool returning) {
    if (returning) {
        engine::Destroy(&GetNode());
    }
}

// The first half of the slots opens on the left and the second half on the right, with the round
// taken from the bracket size. Slot 5 of 8 gives round1Right, slot 1 of 4 gives round2Left. Any
// other size falls back to round1Left.
PlayerInfoPlanelHRDBatterSelect::BracketLayouts PlayerInfoPlanelHRDBatterSelect::CalculateBracketLayout(
    int numberOfBatters, int slotIndex) {
    switch (numberOfBatters) {
        case 8:
            return slotIndex <= 3 ? BracketLayouts::round1Left : BracketLayouts::round1Right;
        case 4:
            return slotIndex <= 1 ? BracketLayouts::round2Left : BracketLayouts::round2Right;
        case 2:
            return slotIndex <= 0 ? BracketLayouts::round3Left : BracketLayouts::round3Right;
        default:
            return BracketLayouts::round1Left;
    }
}

// The layout's number is used as the index into anchors, so the anchors must be listed in the
// order of the BracketLayouts values. Where the anchor is absent the popup stays where it is.
void PlayerInfoPlanelHRDBatterSelect::SetBracketLayout(BracketLayouts layout) {
    const int index = engine::ToInt(layout);
    if (popupRoot == nullptr || index < 0 || index >= static_cast<int>(anchors.size()) || anchors[index] == nullptr) {
        return;
    }
    popupRoot->SetPosition(anchors[static_cast<size_t>(index)]->Position());
}

void PlayerInfoPlanelHRDBatterSelect::Tint(HRDBatterPool pool) {
    if (RefColor == nullptr) {
        return;
    }
    const int value = engine::ToInt(pool);
    // Free agents and legends have no club to take a colour from, so they get the fixed colour of
    // eTeam::Zarvo.
    RefColor->SetToTeam(value >= 0 && value < engine::ToInt(HRDBatterPool::Free_Agents) ? static_cast<eTeam>(value)
                                                                                        : eTeam::Zarvo);
}

void PlayerInfoPlanelHRDBatterSelect::UpdateViewBaseOnModel(const HRDBracketChooseBatterModelData& data) {
    // An earlier fill may be only partly done, for example when the pool is changed quickly. It is
    // reset before the new one starts, since two fills would write to the same rows and buttons.
    ResetPopuplatePlayerListCR();
    SetBracketLayout(CalculateBracketLayout(data.numberOfBatters, data.playerSlotIndex));
    PopulatePlayerList = StartRoutine(FillList(data.playersOnTeam, data.playerTeam));
    Tint(data.playerTeam);
}

// The players come by value because the routine outlives the call: a reference to the model's list
// would be left behind as soon as ChangeBatterModelTeam replaces that list.
engine::Routine PlayerInfoPlanelHRDBatterSelect::FillList(std::vector<std::shared_ptr<PlayerData>> players,
                                                          HRDBatterPool pool) {
    // Rows are kept and reused, so all are hidden first; a shorter list then leaves the surplus
    // rows hidden. The buttons are cleared with them, so that a hidden row cannot be selected.
    for (const auto& row : dataItems) {
        row->GetNode().SetActive(false);
    }
    if (uiView != nullptr) {
        uiView->buttons.clear();
    }
    // The details show the first player of the list until the cursor reaches a row.
    if (!players.empty()) {
        UpdateAndRedraw(*players.front());
    }
    Tint(pool);
    std::vector<engine::Node*> batch;
    for (size_t i = 0; i < players.size(); ++i) {
        // A row is made only when the list is longer than any before it. Row i holds player i in
        // every pool, so the element id given at creation never needs to change.
        if (dataItems.size() < i + 1 && templateDataLine != nullptr) {
            auto* row = engine::Instantiate(*templateDataLine, _scrollViewContainer);
            if (auto* id = row->GetComponent<UIElementID>()) {
                id->id =
                    static_cast<eElementID>(engine::ToInt(eElementID::DerbyBracketPopupDataItem) + static_cast<int>(i));
            }
            dataItems.emplace_back(row);
        }
        HRDBatterRowInfo& row = *dataItems[i];
        row.GetNode().SetActive(true);
        const auto stats = PlayerDataManager::Instance()->GetPlayerStats(players[i]->Id());
        row.SetData(players[i], stats != nullptr ? stats->GetTotalStat(eStats::HomeRuns) : 0, (i + 1) % 2 == 0);
        batch.push_back(&row.GetNode());
        // With 8 players, batches go out after rows 3 and 6, each followed by a wait, and the last
        // 2 rows are added after the loop.
        if ((i + 1) % kRowsPerFrame == 0) {
            if (uiView != nullptr) {
                uiView->AddButtons(batch);
                // The selection is reset once, when the first batch has become selectable. Doing
                // so for later batches would pull the cursor back while the player is already
                // moving through the list.
                if (i + 1 == kRowsPerFrame) {
                    uiView->ResetButtonSelection();
                }
            }
            batch.clear();
            co_await engine::NextFrame();
        }
    }
    if (uiView != nullptr) {
        if (!batch.empty()) {
            uiView->AddButtons(batch);
        }
        // Rebuilds the button list from the visible rows, replacing what the batches put together;
        // it also serves lists too short to fill a single batch.
        uiView->InitButtons();
    }
}

// An id without player data leaves the details as they are.
void PlayerInfoPlanelHRDBatterSelect::UpdateAndRedraw(int playerID) {
    if (const auto player = PlayerDataManager::Instance()->GetPlayerData(playerID)) {
        UpdateAndRedraw(*player);
    }
}

void PlayerInfoPlanelHRDBatterSelect::UpdateAndRedraw(const PlayerData& player) {
    if (_playerPicture != nullptr) {
        std::shared_ptr<engine::Texture> picture;
        // Former players of either type share one stock head per type; the other players have a
        // portrait of their own.
        if (player.PlayerType() == ePlayerDataType::AlumniModern) {
            picture = engine::FindResource<engine::Texture>("PlayerHeads/HeadAlumniModern");
        } else if (player.PlayerType() == ePlayerDataType::AlumniLegend) {
            picture = engine::FindResource<engine::Texture>("PlayerHeads/HeadAlumniLegend");
        } else {
            picture = TeamAssets::GetPlayerPicture(player.Id(), eListSide::Left);
            // Moving down the list asks for one portrait after another, so those no longer used
            // are let go at each redraw. The new one is held by the local pointer meanwhile.
            TeamAssets::UnloadUnusedPortraits();
        }
        if (picture != nullptr) {
            _playerPicture->SetTexture(picture);
        }
    }
    std::string team;
    if (player.PlayerType() == ePlayerDataType::FreeAgent) {
        team = engine::Localize("FreeAgents");
    } else if (IsFormerPlayer(player)) {
        team = engine::Localize("Legends");
    } else if (SimulationDataManager::IsValid()) {
        // The name stays empty when the simulation data is not there or knows no such team.
        if (const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(player.Team())) {
            team = info->Name();
        }
    }
    SafeAssignUILabelText(_teamName, team);
    SafeAssignUILabelText(_fullName, engine::ToUpper(player.FirstName()) + " " + engine::ToUpper(player.LastName()));
    SafeAssignUILabelText(_playerNumber, std::to_string(player.Number()));
    SafeAssignUILabelText(_vitalStats, UpdateWithPlayerData(player));
}

// The height is in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, so the text begins 6' 2"/. The
// square brackets around the second slash are label markup, not text to be shown.
std::string PlayerInfoPlanelHRDBatterSelect::UpdateWithPlayerData(const PlayerData& player) {
    const int height = player.Height();
    return std::to_string(height / 12) + "' " + std::to_string(height % 12) + "\"/" + std::to_string(player.Weight()) +
           " lb [444444]/[-] " + engine::Localize("SecondPosition") + ": " + GetSecondaryPositions(player);
}

// A player with all three outfield positions gets the one outfield abbreviation, placed first, in
// place of three entries. With only left and centre field, both are named singly. No history, or
// no secondary position, gives "--".
std::string PlayerInfoPlanelHRDBatterSelect::GetSecondaryPositions(const PlayerData& player) {
    const auto& history = player.PositionHistoryData();
    if (history == nullptr) {
        return "--";
    }
    using enum eDefensePosition;
    std::string text;
    const bool outfield = history->IsSecondaryPosition(ke_LeftField) && history->IsSecondaryPosition(ke_CenterField) &&
                          history->IsSecondaryPosition(ke_RightField);
    if (outfield) {
        text = engine::Localize("OutFieldAbbreviation");
    }
    for (const eDefensePosition position : {ke_Catcher, ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_Shortstop,
                                            ke_LeftField, ke_CenterField, ke_RightField}) {
        const bool skipped =
            outfield && (position == ke_LeftField || position == ke_CenterField || position == ke_RightField);
        if (skipped || !history->IsSecondaryPosition(position)) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        // The fielding and batting-order positions share their numbers from the catcher on.
        text +=
            eOffensePositionExt::GetPositionShortName(static_cast<eOffensePosition>(engine::ToInt(position)), false);
    }
    return text.empty() ? "--" : text;
}

// ---- the popup ------------------------------------------------------------------------------------------------------

void HRD_BracketChooseBatterPopupUIView::OnStart() {
    using enum UIInputType;
    PopupUIView::OnStart();
    auto* controller = dynamic_cast<HRDBracketChooseBatterPopupUIController*>(PopupController());
    if (controller != nullptr) {
        // Both triggers share one handler, which tells the direction from the input type it is
        // given.
        Input().AddEventReceiver(TRIGGER_RIGHT, controller,
                                 &HRDBracketChooseBatterPopupUIController::HandleChangeTeamInput);
        Input().AddEventReceiver(TRIGGER_LEFT, controller,
                                 &HRDBracketChooseBatterPopupUIController::HandleChangeTeamInput);
    }
}

// Adds to the buttons already there, so that rows can be selected while the rest of the list is
// still being filled. The controller index is then set again, as the new buttons do not have it
// yet.
void HRD_BracketChooseBatterPopupUIView::AddButtons(const std::vector<engine::Node*>& rows) {
    for (engine::Node* row : rows) {
        buttons.emplace_back(row);
    }
    SetControllerIndexForButtons(ControllingDevice().Value());
}

void HRD_BracketChooseBatterPopupUIView::InitButtons() {
    buttons.clear();
    if (_segmentView != nullptr) {
        for (const auto& row : _segmentView->DataItems()) {
            // Rows left over from a longer pool are still among the data items but hidden, and
            // must not become buttons.
            if (row->GetNode().IsActiveInHierarchy()) {
                buttons.emplace_back(&row->GetNode());
            }
        }
    }
    SetControllerIndexForButtons(ControllingDevice().Value());
    if (UICameraController* camera = UIKitExtensions::GetController(App::M().Device().Primary())) {
        camera->Reset();
    }
}

void HRD_BracketChooseBatterPopupUIView::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    PopupUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    // While the dialog asks for the lost pad, the kit's own navigation must not move the list's cursor.
    if (lostDevice != Device::Invalid) {
        engine::UiInput::Get().SetIgnoresControllerInput(isShown);
    }
}

// ---- its controller -------------------------------------------------------------------------------------------------

void HRDBracketChooseBatterPopupUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                                   UIScreenView* screenView) {
    PopupUIController::Init(element, component, screenView);
    view = dynamic_cast<HRD_BracketChooseBatterPopupUIView*>(element);
    // The batter on entry is remembered here because browsing pools overwrites playerID in the
    // model; HandleBackInput needs it to undo the visit.
    auto& data = App::M().HRDBracketChooseBatter().Data();
    curTeam = data.playerTeam;
    originalPlayerID = data.playerID;
    UpdateView();
    sortedTeamIDs = eTeamExtension::GetAllNormalTeamsOrdered();
    if (UICameraController* camera = UIKitExtensions::GetController(App::M().Device().Primary())) {
        // Removing before adding keeps a single registration if Init runs more than once for this
        // controller.
        camera->OnCurrentSelectionChanged.RemoveAll(this);
        camera->OnCurrentSelectionChanged.Add(this, &HRDBracketChooseBatterPopupUIController::CustomHoverListener);
    }
}

void HRDBracketChooseBatterPopupUIController::OnDestroy() {
    // The camera controller belongs to the device and not to this popup, so the listener must be
    // taken off before the controller is gone.
    if (UICameraController* camera = UIKitExtensions::GetController(App::M().Device().Primary())) {
        camera->OnCurrentSelectionChanged.RemoveAll(this);
    }
    // The rows go with the popup: the kit must not keep one of them as the object under the cursor.
    engine::UiInput::Get().SetHovered(nullptr);
    PopupUIController::OnDestroy();
}

void HRDBracketChooseBatterPopupUIController::UpdateView() {
    if (view != nullptr && view->segmentView() != nullptr) {
        view->segmentView()->UpdateViewBaseOnModel(App::M().HRDBracketChooseBatter().Data());
    }
}

// curTeam has moved on even if the model refuses the pool for being empty. The old list is then
// drawn again, and the next press continues from the refused pool instead of running into it once
// more.
void HRDBracketChooseBatterPopupUIController::ShowCurTeam() {
    App::M().HRDBracketChooseBatter().ChangeBatterModelTeam(curTeam);
    UpdateView();
}

void HRDBracketChooseBatterPopupUIController::ChangeSelectedTeam(bool increase) {
    if (sortedTeamIDs.empty()) {
        return;
    }
    const int clubs = static_cast<int>(sortedTeamIDs.size());
    int position = engine::ToInt(curTeam);
    // A club's position is its place in the ordered club list, while other pools use their own
    // number. The two ranges join without a gap as long as the list holds as many clubs as there
    // are numbers below Free_Agents. A club that is not in the list counts as position 0.
    if (position >= 0 && position < engine::ToInt(HRDBatterPool::Free_Agents)) {
        const auto found = std::ranges::find(sortedTeamIDs, static_cast<eTeam>(position));
        position = found == sortedTeamIDs.end() ? 0 : static_cast<int>(found - sortedTeamIDs.begin());
    }
    const int count = engine::ToInt(HRDBatterPool::Count);
    position += increase ? 1 : -1;
    // The choice wraps at both ends: one step up from count - 1 leads to 0, and one step down from
    // 0 leads to count - 1.
    if (position >= count) {
        position = 0;
    } else if (position < 0) {
        position = count - 1;
    }
    curTeam = position < clubs ? static_cast<HRDBatterPool>(sortedTeamIDs[static_cast<size_t>(position)])
                               : static_cast<HRDBatterPool>(position);
    ShowCurTeam();
}

bool HRDBracketChooseBatterPopupUIController::HandleChangeTeamInput(UIElement*, Device device, UIInputType type,
                                                                    UIInputState state) {
    // Acts on the press alone, and only from the primary device. While the lost-controller popup
    // is open or the view's input is suspended, the list must not change underneath.
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || (view != nullptr && view->Input().Suspended()) ||
        state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    ChangeSelectedTeam(type == UIInputType::TRIGGER_RIGHT);
    UISound::Play(UISound::SoundType::eSelect,
                  type == UIInputType::TRIGGER_RIGHT ? UISound::SoundEvent::eIncrease : UISound::SoundEvent::eDecrease);
    return true;
}

// Undoes the numbering done in FillList: the base id plus 4 gives 4. With only 3 players in the
// list it gives -1, as does the id of any element outside the row range, so a result of 0 or more
// can index playersOnTeam directly.
int HRDBracketChooseBatterPopupUIController::GetDataLineIndex(const engine::Node* row) const {
    if (row == nullptr) {
        return -1;
    }
    const eElementID id = UIElementID::Of(row);
    if (id == eElementID::Unknown) {
        return -1;
    }
    const int index = engine::ToInt(id) - engine::ToInt(eElementID::DerbyBracketPopupDataItem);
    const int count = static_cast<int>(App::M().HRDBracketChooseBatter().Data().playersOnTeam.size());
    return index >= 0 && index < count ? index : -1;
}

// Hovering redraws the details but leaves the model's playerID alone; the choice is made in
// HandleSelectInput. Objects outside the scroll container are ignored, so the details keep the
// last row that was hovered.
void HRDBracketChooseBatterPopupUIController::CustomHoverListener(engine::Node* object) {
    if (object == nullptr || view == nullptr || view->segmentView() == nullptr ||
        view->segmentView()->scrollViewContainer() == nullptr ||
        !IsUnder(*object, *view->segmentView()->scrollViewContainer())) {
        return;
    }
    const int index = GetDataLineIndex(object);
    if (index >= 0) {
        const auto& players = App::M().HRDBracketChooseBatter().Data().playersOnTeam;
        view->segmentView()->UpdateAndRedraw(players[static_cast<size_t>(index)]->Id());
    }
}

// Press and release are both answered, and the result says whether the device has a selection
// controller to do the moving.
bool HRDBracketChooseBatterPopupUIController::HandleDirectionalInput(UIElement*, Device device, UIInputType,
                                                                     UIInputState state) {
    if ((state != UIInputState::UP && state != UIInputState::DOWN) || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    // The kit's selection moves to the neighbouring row by itself, and the hover listener follows it.
    return UIKitExtensions::GetController(device) != nullptr;
}

bool HRDBracketChooseBatterPopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                                UIInputState state) {
    // IsClosing keeps a second press during the closing from choosing again.
    if (view == nullptr || view->Input().Suspended() || state != UIInputState::DOWN ||
        !framework::DeviceExt::IsPrimary(device) || IsClosing()) {
        return false;
    }
    const engine::Node* hovered = UIKitExtensions::GetSelectedObject(device);
    const int index = GetDataLineIndex(hovered);
    auto& data = App::M().HRDBracketChooseBatter().Data();
    // With no row under the cursor the popup closes all the same, and playerID stays what the
    // model holds: the batter on entry, or the first of the pool if the pool was changed.
    if (index >= 0) {
        data.playerID = data.playersOnTeam[static_cast<size_t>(index)]->Id();
    }
    Close();
    return true;
}

bool HRDBracketChooseBatterPopupUIController::HandleBackInput(UIElement* element, Device device, UIInputType type,
                                                              UIInputState state) {
    if (state == UIInputState::DOWN && !IsClosing()) {
        // Only playerID is put back; the pool and its list stay as last browsed. It happens before
        // the base class handles the press, so whatever that sets off already finds the batter on
        // entry.
        App::M().HRDBracketChooseBatter().Data().playerID = originalPlayerID;
    }
    return PopupUIController::HandleBackInput(element, device, type, state);
}

}  // namespace game
