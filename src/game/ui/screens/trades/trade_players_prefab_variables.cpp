/*
 * Shows the user's club beside another one, lets players be marked on both sides and puts the
 * marked ones to a trade. Each side keeps its rows, pending players and panels in a SideVariables,
 * and the highlighted side and row say where input acts. PopulateList fills a side through a
 * routine that spreads the rows over several frames, while OnUpdate polls held inputs and follows
 * the selection. ChoosePlayer edits the pending lists, ConfirmExecuteTrade asks in a popup, and
 * TryExecuteTrade weighs the offer, executes it and rebuilds the lists. Input is off under a
 * popup, and ResetNav restores the selection afterwards.
 */
#include "game/ui/screens/trades/trade_players_prefab_variables.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/trade_ranking_calculator.h"
#include "game/season/franchise/trade_rule.h"
#include "game/season/season.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/input_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

// Makes these fields and methods reachable by name. The strings are what others refer to, so
// changing one breaks whatever uses it.
ENGINE_TYPE(TradePlayersPrefabVariables, MenuUIView) {
    using Script = TradePlayersPrefabVariables;
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_leftPlayerPanelAnchor);
    ENGINE_FIELD(_rightPlayerPanelAnchor);
    ENGINE_FIELD(_leftAttributesAndStatsPanelAnchor);
    ENGINE_FIELD(_rightAttributesAndStatsPanelAnchor);
    ENGINE_FIELD(_userTeamLabel);
    ENGINE_FIELD(_otherTeamLabel);
    ENGINE_FIELD(_leftRowTemplate);
    ENGINE_FIELD(_rightRowTemplate);
    ENGINE_FIELD(_leftPendingRowTemplate);
    ENGINE_FIELD(_rightPendingRowTemplate);
    ENGINE_FIELD(_leftHeader);
    ENGINE_FIELD(_rightHeader);
    ENGINE_FIELD(_rowSpacing);
    ENGINE_FIELD(_pendingRowSpacing);
    type.Method("ChangeTeamRight", &Script::ChangeTeamRight);
    type.Method("ChangeTeamLeft", &Script::ChangeTeamLeft);
    type.Method("OpenAttributesPanelLeft", &Script::OpenAttributesPanelLeft);
    type.Method("OpenAttributesPanelRight", &Script::OpenAttributesPanelRight);
    type.Method("ToggleHighlightedPanel", &Script::ToggleHighlightedPanel);
    type.Method("OnLeftPlayerClicked", &Script::OnLeftPlayerClicked);
    type.Method("OnRightPlayerClicked", &Script::OnRightPlayerClicked);
    type.Method("ResetNav", &Script::ResetNav);
    type.Method("Populate", &Script::Populate);
    // The name EnableInput leads to ResumeInput, which takes no argument, because the C++
    // EnableInput needs a bool.
    type.Method("EnableInput", &Script::ResumeInput);
    type.Method("EnableInputInternal", &Script::EnableInputInternal);
    type.Method("DisableInput", &Script::DisableInput);
    type.Method("SetUIFocus", &Script::SetUIFocus);
    type.Method("ConfirmExecuteTrade", &Script::ConfirmExecuteTrade);
}

namespace {

// Compares node addresses, so a row is found only in the list it belongs to. Empty entries are
// passed over, and -1 tells that the node is no row of this list.
int TradeRowIndex(const TradePlayersPrefabVariables::Rows& rows, const engine::Node* node) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index] && &rows[index]->GetNode() == node) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::vector<int> TradeIdsOf(const TradePlayersPrefabVariables::Records& records) {
    std::vector<int> ids;
    for (const auto& record : records) {
        ids.push_back(record->PlayerId);
    }
    return ids;
}

}  // namespace

// Collects the ids of a whole organisation, turns them into players sorted by name and makes one
// record for each. A club that cannot be found gives an empty list, which PopulateList accepts.
TradePlayersPrefabVariables::Records TradePlayersPrefabVariables::GenerateTeamPlayerList(eTeam team,
                                                                                         eRosterType rosterType,
                                                                                         int rosterSize) {
    Records records;
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(team, rosterType);
    if (!club) {
        return records;
    }
    const std::shared_ptr<CompleteRosterData> roster = club->GetCompleteRosterData(rosterSize);
    std::vector<int> ids;
    // A man can stand in several lineups and lists, and his first appearance counts: 7, 9, 7
    // leaves 7, 9. The special entry kPitcherBatterEntryId is left out too.
    const auto add = [&ids](int id) {
        if (id != ZarvoTeam::kPitcherBatterEntryId && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const auto& pitcher : roster->Pitchers()) {
        add(pitcher.PlayerId);
    }
    for (const auto& lineup : roster->Lineups()) {
        for (const auto& entry : lineup) {
            add(entry.PlayerId);
        }
    }
    const CompleteRosterData& lists = *roster;
    for (const std::vector<int>* list :
         {&lists.ReserveIds(), &lists.DL_7Day(), &lists.DL_10Day(), &lists.DL_60Day(), &lists.Minors()}) {
        std::ranges::for_each(*list, add);
    }
    const PlayerDataManager& database = *PlayerDataManager::Instance();
    std::vector<std::shared_ptr<PlayerData>> players;
    // Ids without a player or without stats are dropped here, so each record made below refers to
    // someone the database knows.
    for (const int id : ids) {
        if (auto player = database.GetPlayerData(id); player && database.GetPlayerStats(id)) {
            players.push_back(std::move(player));
        }
    }
    // Sorts by last name, then first name. The sort is stable, so two men with the same name keep
    // the order in which they were collected.
    std::ranges::stable_sort(players, {},
                             [](const auto& player) { return player->LastName() + ", " + player->FirstName(); });
    for (const auto& player : players) {
        auto record = RosterEditorRows::FillPlayerData(player->Id(), player->NaturalPosition());
        record->PitcherRotation = -1;
        record->ShowPForPitcher = true;
        // The rows are ordered by name and span the whole organisation, so a lineup number would
        // say nothing here.
        record->DisplayLineupNumber = false;
        records.push_back(std::move(record));
    }
    return records;
}

// The panels are made before the lists, because PopulateList shows its first player in them. The
// roster type and size are read before the lists too, since the records are generated from them.
void TradePlayersPrefabVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    // An anchor may be unset; its segment is then not made, and the code that uses the panels
    // later checks for that.
    if (_titleBarAnchor) {
        if (auto* title = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)) {
            title->Init("TradePlayersTitle", true);
        }
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    if (_leftPlayerPanelAnchor) {
        _left._playerPanel = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(eElementID::HeaderSelectedLeft,
                                                                                     _leftPlayerPanelAnchor);
    }
    if (_rightPlayerPanelAnchor) {
        _right._playerPanel = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(eElementID::HeaderSelectedRight,
                                                                                      _rightPlayerPanelAnchor);
    }
    // Both sides get the same treatment. The third value is a pointer to a method, so that each
    // panel's close button acts on its own side.
    for (auto [side, anchor, open] : {std::tuple{&_left, _leftAttributesAndStatsPanelAnchor.Get(),
                                                 &TradePlayersPrefabVariables::OpenAttributesPanelLeft},
                                      std::tuple{&_right, _rightAttributesAndStatsPanelAnchor.Get(),
                                                 &TradePlayersPrefabVariables::OpenAttributesPanelRight}}) {
        side->_attributesAnchor = anchor;
        if (anchor == nullptr) {
            continue;
        }
        side->_attributesPanel = segments.Instantiate<AttributesAndStatsPanelSegmentView>(
            eElementID::SegmentAttributesAndStatsPanel, anchor);
        if (side->_attributesPanel) {
            side->_attributesPanel->EnableCloseButton(true);
            if (engine::Button* close = side->_attributesPanel->CloseButton()) {
                close->OnClicked.Add(this, [this, open] { (this->*open)(); });
            }
        }
        // The panel starts hidden; ToggleHighlightedPanel and TogglePanelVisibility bring it up.
        anchor->SetActive(false);
    }
    // Handing the templates and headers to the two sides lets the rest of the code work on a
    // SideVariables without asking which one it is.
    _left._rowTemplate = _leftRowTemplate;
    _right._rowTemplate = _rightRowTemplate;
    _left._pendingRowTemplate = _leftPendingRowTemplate;
    _right._pendingRowTemplate = _rightPendingRowTemplate;
    _left._header = _leftHeader;
    _right._header = _rightHeader;

    const std::shared_ptr<Franchise> franchise = Franchise::OfMainUser();
    _teamList = eTeamExtension::GetAllNormalTeamsOrdered();
    // Without a franchise the user's club falls back to HRB, and the roster type and size keep the
    // values they had.
    _userTeam = franchise ? franchise->UserTeam() : eTeam::HRB;
    if (franchise && franchise->CurrentSeason()) {
        _rosterType = franchise->CurrentSeason()->RosterType();
        _rosterSize = franchise->CurrentSeason()->RosterSize();
    }
    // Once this is true, players can still be looked at, but ChoosePlayer and ConfirmExecuteTrade
    // return at once.
    _allSeasonsCompleted = franchise && franchise->AllSeasonsCompleted();
    // The user's own club must not face itself. The remainder wraps the index: with 30 clubs and
    // the user's at 29, the next is 0.
    if (!_teamList.empty() && _teamList.at(_selectedTeamIndex) == _userTeam) {
        _selectedTeamIndex = (_selectedTeamIndex + 1) % static_cast<int>(_teamList.size());
    }
    _selectedTeam = _teamList.empty() ? eTeam::None : _teamList.at(_selectedTeamIndex);
    _primaryDevice = App::M().Device().Primary();
    SetLabel(_userTeamLabel, engine::ToUpper(eTeamExtension::GetTeamName(_userTeam)));
    SetLabel(_otherTeamLabel, engine::ToUpper(eTeamExtension::GetTeamName(_selectedTeam)));
    for (SideVariables* side : {&_left, &_right}) {
        for (RosterRowInfo* rowTemplate : {side->_rowTemplate.Get(), side->_pendingRowTemplate.Get()}) {
            if (rowTemplate != nullptr) {
                rowTemplate->GetNode().SetActive(false);
                // The device is set on the template's navigation before any row is copied from it,
                // so the copies start with it.
                if (auto* navigation = rowTemplate->GetComponent<engine::KeyNavigation>()) {
                    navigation->SetController(engine::ToInt(_primaryDevice));
                }
            }
        }
    }
    PopulateLeftList();
    PopulateRightList(false);
    // The first rows of a list are made before its routine waits for a frame, so there is already
    // something to select here.
    ResetNav();
    if (MenuUIController* controller = MenuController()) {
        controller->Init(this, nullptr, nullptr);
    }
    // A press of select clicks the highlighted row, whose button chooses him: one way for keys, pads and the mouse.
    for (const UIInputType input : {BACK, START, TRIGGER_LEFT, TRIGGER_RIGHT, ACTION_ONE}) {
        Input().AddEventReceiver(input, this, &TradePlayersPrefabVariables::HandleButton);
    }
    // Any change of popup turns the input off or on again through EnableInput. OnDestroy ends the
    // subscription.
    _subscriptions.Add(App::M().Popup().Data().View().OnValueChanged, this,
                       [this](const engine::Ref<PopupUIView>&) { OnPopupViewChanged(); });
}

void TradePlayersPrefabVariables::OnDestroy() {
    // Ended first, so that a popup that changes during the teardown no longer reaches this view.
    _subscriptions.Clear();
    // A trade may have mended or broken the club's roster: the hub's roster tile says which.
    if (const auto* hub = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
        hub != nullptr && hub->MenuVariables() != nullptr) {
        hub->MenuVariables()->UpdateRosterTile();
    }
    MenuUIView::OnDestroy();
}

// The clip's number is cast as it is, so the numbers in the clips must match eAnimationList.
void TradePlayersPrefabVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// No closing clip is waited for; the view goes at once.
void TradePlayersPrefabVariables::PlayCloseViewAnim() {
    engine::Destroy(&GetNode());
}

void TradePlayersPrefabVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    MenuUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
}

// Replaces a list in one go, without spreading the work over frames. It serves the short pending
// lists and, given no records, clears any list.
void TradePlayersPrefabVariables::BuildRows(RosterRowInfo& rowTemplate, Rows& rows, const Records& records,
                                            float spacing) {
    // The exchange empties the caller's list before the old nodes are destroyed, so the list does
    // not hold rows on their way out.
    for (RosterRowInfo* row : std::exchange(rows, {})) {
        if (row != nullptr) {
            engine::Destroy(&row->GetNode());
        }
    }
    rowTemplate.GetNode().SetActive(false);
    for (std::size_t index = 0; index < records.size(); ++index) {
        RosterRowInfo* row = engine::Instantiate(rowTemplate, rowTemplate.GetNode().Parent());
        // Rows hang down from the template's own place: with a spacing of 40, the row at index 2
        // sits 80 below it.
        row->GetNode().SetLocalPosition(rowTemplate.GetNode().LocalPosition() -
                                        engine::kUp * (spacing * static_cast<float>(index)));
        row->GetNode().SetActive(true);
        // The flag alternates down the list and is true for indexes 0, 2, 4 and so on.
        row->SetData(records[index], index % 2 == 0);
        rows.emplace_back(row);
    }
}

// Gathers the rows of both sides again, left first, and gives them the primary device. It has to
// follow a change of rows, or the buttons would still refer to old ones. Pending rows are not
// among them.
void TradePlayersPrefabVariables::ResetButtons() {
    buttons.clear();
    for (const SideVariables* side : {&_left, &_right}) {
        for (const RosterRowInfo* row : side->_rowList) {
            if (row != nullptr) {
                buttons.emplace_back(&row->GetNode());
            }
        }
    }
    SetControllerIndexForButtons(_primaryDevice);
}

void TradePlayersPrefabVariables::PopulateList(eActiveSide sideId, eTeam team) {
    SideVariables& side = SideOf(sideId);
    engine::RoutineHandle& population = sideId == eActiveSide::Left ? _leftPopulation : _rightPopulation;
    // A build still under way would go on adding the former club's rows to the list that is
    // cleared below.
    population.Stop();
    if (!side._rowTemplate) {
        return;
    }
    Records records = GenerateTeamPlayerList(team, _rosterType, _rosterSize);
    // With no records this only removes the old rows. It comes before the test for an empty club,
    // so a club without players shows an empty list and not the previous one.
    BuildRows(*side._rowTemplate, side._rowList, {}, _rowSpacing);
    ResetButtons();
    if (records.empty()) {
        return;
    }
    // Held separately because the records are moved into the routine before ShowPlayer needs the
    // first of them.
    const std::shared_ptr<RostersPlayerData> first = records.front();
    population = StartRoutine(BuildRosterRows(sideId, std::move(records)));
    ShowPlayer(sideId, *first);
}

// The records are taken by value so that they live in the routine across its waits; a reference
// would outlast PopulateList's local list.
engine::Routine TradePlayersPrefabVariables::BuildRosterRows(eActiveSide sideId, Records records) {
    // A whole organisation is many rows: two are made a frame, the first two at once.
    ResetButtons();
    for (std::size_t index = 0; index < records.size(); ++index) {
        // The side and its template are looked up again for each row, since a frame may have
        // passed since the last one.
        SideVariables& side = SideOf(sideId);
        if (!side._rowTemplate) {
            co_return;
        }
        RosterRowInfo& rowTemplate = *side._rowTemplate;
        RosterRowInfo* row = engine::Instantiate(rowTemplate, rowTemplate.GetNode().Parent());
        row->GetNode().SetLocalPosition(rowTemplate.GetNode().LocalPosition() -
                                        engine::kUp * (_rowSpacing * static_cast<float>(index)));
        row->GetNode().SetActive(true);
        row->SetData(records[index], index % 2 == 0);
        // The pending marks follow the players, whose rows are new.
        const int playerId = records[index]->PlayerId;
        row->SetSwapping(std::ranges::any_of(
            side._pendingPlayerDataList, [playerId](const auto& pending) { return pending->PlayerId == playerId; }));
        // SetRowCollidersEnabled reaches only the rows that exist when it is called. A row made
        // while a popup is open takes the current state here, or it could be clicked under the
        // popup.
        if (auto* hitArea = row->GetComponent<engine::HitArea>()) {
            hitArea->SetEnabled(_menuInputEnabled);
        }
        side._rowList.emplace_back(row);
        // Added at once, so that the row counts as a button before the list is complete. The
        // ResetButtons at the end puts both sides in order and sets the device on them.
        buttons.emplace_back(&row->GetNode());
        // Waits after indexes 1, 3, 5 and so on, but not after the last row. Five rows take three
        // frames: 0 and 1, then 2 and 3, then 4.
        if (index % 2 == 1 && index + 1 < records.size()) {
            co_await engine::NextFrame();
        }
    }
    ResetButtons();
}

void TradePlayersPrefabVariables::PopulateLeftList() {
    PopulateList(eActiveSide::Left, _userTeam);
}

// The pending players belong to the club shown, so they are dropped before its successor's list is
// built. The user's own pending players stay.
void TradePlayersPrefabVariables::PopulateRightList(bool resetSelection) {
    _right._pendingPlayerDataList.clear();
    if (_right._pendingRowTemplate) {
        BuildRows(*_right._pendingRowTemplate, _right._selectedRows, {}, _pendingRowSpacing);
    }
    PopulateList(eActiveSide::Right, _selectedTeam);
    // The selection moves only if it was on this side; a user on the left keeps his place while
    // the other club changes.
    if (resetSelection && _highlightedSide == eActiveSide::Right && !_right._rowList.empty()) {
        UIKitExtensions::SetSelectedObject(&_right._rowList.front()->GetNode(), _primaryDevice);
    }
}

// Rebuilds both sides. The right side loses its pending players on the way, the left side keeps
// them.
void TradePlayersPrefabVariables::Populate() {
    PopulateLeftList();
    PopulateRightList(false);
}

// Shows one man in the side's panels. If the database does not know him, the panels and
// _shownPlayerId stay as they were.
void TradePlayersPrefabVariables::ShowPlayer(eActiveSide sideId, const RostersPlayerData& data) {
    SideVariables& side = SideOf(sideId);
    const auto player = PlayerDataManager::Instance()->GetPlayerData(data.PlayerId);
    if (!player) {
        return;
    }
    // TrackHighlight compares this id to notice that the same row number now holds another man.
    side._shownPlayerId = data.PlayerId;
    const bool isLeft = sideId == eActiveSide::Left;
    const eTeam team = isLeft ? _userTeam : _selectedTeam;
    if (side._playerPanel) {
        side._playerPanel->UpdateAndRedraw(player.get(), isLeft ? eListSide::Left : eListSide::Right,
                                           eStatType::Natural, team, eZarvoTeamPosition::None, false, -1);
    }
    if (side._attributesPanel) {
        side._attributesPanel->ChangeColorTheme(team);
        side._attributesPanel->ShowPlayer(player.get(), team, -1);
    }
    if (side._header) {
        // The header follows the man shown, as pitchers and batters are set out differently within
        // one list.
        side._header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()));
    }
}

void TradePlayersPrefabVariables::OnLeftPlayerClicked() {
    ChoosePlayer(eActiveSide::Left);
}

void TradePlayersPrefabVariables::OnRightPlayerClicked() {
    ChoosePlayer(eActiveSide::Right);
}

// Puts the highlighted man into the side's pending list, or takes him out if he is there already.
void TradePlayersPrefabVariables::ChoosePlayer(eActiveSide sideId) {
    // A click can arrive before this frame's update, so the highlight is first brought in line
    // with the selection.
    TrackHighlight();
    SideVariables& side = SideOf(sideId);
    // A click on one side counts only while the highlight is on that side, and the index is
    // checked because the list may have become shorter.
    if (_allSeasonsCompleted || _highlightedSide != sideId || _highlightedRowIndex < 0 ||
        _highlightedRowIndex >= std::ssize(side._rowList)) {
        return;
    }
    RosterRowInfo& row = *side._rowList[_highlightedRowIndex];
    auto& pending = side._pendingPlayerDataList;
    // Compared by player id and not by record, because a rebuilt list holds new records for the
    // same men.
    const auto found =
        std::ranges::find_if(pending, [&row](const auto& data) { return data->PlayerId == row.data->PlayerId; });
    if (found != pending.end()) {
        pending.erase(found);
        row.SetSwapping(false);
    } else if (pending.size() < kMostPendingPlayers) {
        pending.push_back(row.data);
        row.SetSwapping(true);
    } else {
        // At the limit of kMostPendingPlayers the choice is refused with a sound and the list
        // stays as it is. Another man must be taken out first.
        UISound::Play(UISound::SoundType::eError);
        return;
    }
    if (side._pendingRowTemplate) {
        BuildRows(*side._pendingRowTemplate, side._selectedRows, pending, _pendingRowSpacing);
        // The pending rows only display the offer. With their hit areas off, a click cannot land
        // on them.
        for (RosterRowInfo* pendingRow : side._selectedRows) {
            if (auto* hitArea = pendingRow->GetComponent<engine::HitArea>()) {
                hitArea->SetEnabled(false);
            }
        }
    }
    UISound::Play(UISound::SoundType::eSelect);
}

// Moves to the next or previous club and passes over the user's own.
void TradePlayersPrefabVariables::StepTeam(int direction) {
    const int count = static_cast<int>(_teamList.size());
    // With fewer than two clubs there is no other one to go to.
    if (count < 2) {
        return;
    }
    // Adding count before the remainder keeps the index from going negative. With 30 clubs, index
    // 0 and direction -1 give 29; if that is the user's club, the second step gives 28.
    _selectedTeamIndex = (_selectedTeamIndex + direction + count) % count;
    if (_teamList.at(_selectedTeamIndex) == _userTeam) {
        _selectedTeamIndex = (_selectedTeamIndex + direction + count) % count;
    }
    _selectedTeam = _teamList.at(_selectedTeamIndex);
    SetLabel(_otherTeamLabel, engine::ToUpper(eTeamExtension::GetTeamName(_selectedTeam)));
    UISound::Play(UISound::SoundType::eSelect,
                  direction < 0 ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    // This also empties the right side's pending players, so an offer never mixes men of two other
    // clubs.
    PopulateRightList(true);
    // The new club's organisation is read from its top: the highlight on its side starts on its first man, and the
    // list is scrolled back up whichever side the highlight is on.
    if (_highlightedSide == eActiveSide::Right) {
        _highlightedRowIndex = 0;
    }
    ResetNav();
    if (_right._rowTemplate) {
        StartRoutine(ScrollToTheTop(_right._rowTemplate));
    }
}

engine::Routine TradePlayersPrefabVariables::ScrollToTheTop(engine::Ref<RosterRowInfo> rowTemplate) {
    // The old rows leave at the end of the frame; only then does the list measure the new ones alone.
    co_await engine::EndOfFrame();
    // The view may have gone during the wait, so the template and its parent are checked before
    // use.
    if (rowTemplate && rowTemplate->GetNode().Parent() != nullptr) {
        if (auto* scroll = rowTemplate->GetNode().Parent()->GetComponent<engine::ScrollView>()) {
            scroll->ResetPosition();
        }
    }
}

void TradePlayersPrefabVariables::ChangeTeamRight() {
    StepTeam(1);
}

void TradePlayersPrefabVariables::ChangeTeamLeft() {
    StepTeam(-1);
}

void TradePlayersPrefabVariables::OpenAttributesPanelLeft() {
    TogglePanelVisibility(_left);
}

void TradePlayersPrefabVariables::OpenAttributesPanelRight() {
    TogglePanelVisibility(_right);
}

// Leaves _attributesActive alone, so the panel comes back on the page it had when it was hidden.
void TradePlayersPrefabVariables::TogglePanelVisibility(SideVariables& side) {
    if (side._attributesAnchor) {
        side._attributesAnchor->SetActive(!side._attributesAnchor->IsActive());
    }
}

// Cycles through three states. From hidden, the first press opens the attributes, the second
// switches to the panel's other page, and the third hides it and sets the flag back to attributes
// for next time.
void TradePlayersPrefabVariables::ToggleHighlightedPanel() {
    SideVariables& side = SideOf(_highlightedSide);
    if (!side._attributesAnchor || side._rowList.empty()) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen, true);
    if (!side._attributesAnchor->IsActive()) {
        side._attributesActive = true;
        side._attributesAnchor->SetActive(true);
    } else if (side._attributesActive) {
        side._attributesActive = false;
    } else {
        side._attributesActive = true;
        side._attributesAnchor->SetActive(false);
    }
    if (side._attributesPanel) {
        side._attributesPanel->SetAttributesActive(side._attributesActive);
    }
}

// Right counts as positive and left as negative, so two triggers pulled equally far cancel out:
// 0.8 and 0.8 give 0.
float TradePlayersPrefabVariables::TriggerAxis() const {
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    const auto axis = [&input, this](InputUtils::eInput trigger) {
        return input.GetAxis(InputUtils::GetInputName(trigger, _primaryDevice));
    };
    return axis(InputUtils::eInput::RightTrigger) - axis(InputUtils::eInput::LeftTrigger);
}

bool TradePlayersPrefabVariables::IsPanelButtonHeld() const {
    return InputManagerAbstractionLayer::Instance()->GetButton(
        InputUtils::GetInputName(InputUtils::eInput::UI_Action1, _primaryDevice));
}

void TradePlayersPrefabVariables::ReadHeldInputs() {
    // Returning here leaves both debounce flags as they are, so a trigger or button held while a
    // popup comes and goes does not act a second time.
    if (!_menuInputEnabled || _closing || App::M().Popup().open()) {
        return;
    }
    const float axis = TriggerAxis();
    const float deadZone = App::M().Input().DeadZone();
    // With a dead zone of 0.2, for instance, a pull to 0.6 steps once, holding it does nothing
    // more, and a return to 0.1 arms the next step.
    if (std::abs(axis) < deadZone) {
        _otherTeamStepDebounce = false;
    } else if (!_otherTeamStepDebounce) {
        // One step per pull: the trigger must come back inside the dead zone before the next.
        _otherTeamStepDebounce = true;
        StepTeam(axis > 0.0f ? 1 : -1);
        ResetButtons();
    }
    const bool held = IsPanelButtonHeld();
    if (held && !_sidePanelToggleDebounce) {
        ToggleHighlightedPanel();
    }
    // Stored in each polled frame, so the panel toggles only when the button goes from up to down.
    _sidePanelToggleDebounce = held;
}

// The order matters within a frame: the inputs may replace a list, the selection is then moved off
// an empty one, and TrackHighlight reads where it ended up.
void TradePlayersPrefabVariables::OnUpdate() {
    if (!_closing) {
        ReadHeldInputs();
        LeaveAnEmptyList();
        TrackHighlight();
    }
}

void TradePlayersPrefabVariables::LeaveAnEmptyList() {
    // A popup keeps the selection for its own buttons.
    if (App::M().Popup().open()) {
        return;
    }
    const SideVariables& highlighted = SideOf(_highlightedSide);
    const SideVariables& other = _highlightedSide == eActiveSide::Left ? _right : _left;
    // With both lists empty there is nowhere to go, and the selection stays where it is.
    if (highlighted._rowList.empty() && !other._rowList.empty()) {
        UIKitExtensions::SetSelectedObject(&other._rowList.front()->GetNode(), _primaryDevice);
    }
}

// Follows the selection and does not set it. A selection that is no row, such as a popup's button,
// leaves the highlight alone, so ResetNav can return to the same row later.
void TradePlayersPrefabVariables::TrackHighlight() {
    engine::Node* selection = UIKitExtensions::GetSelectedObject(_primaryDevice);
    if (selection == nullptr) {
        return;
    }
    int index = TradeRowIndex(_left._rowList, selection);
    eActiveSide side = eActiveSide::Left;
    if (index < 0) {
        index = TradeRowIndex(_right._rowList, selection);
        side = eActiveSide::Right;
    }
    if (index < 0) {
        return;
    }
    const RostersPlayerData& data = *SideOf(side)._rowList[index]->data;
    // The id is compared as well as the place: after a change of club, the same side and index can
    // hold another man, who still has to be shown.
    if (side == _highlightedSide && index == _highlightedRowIndex && data.PlayerId == SideOf(side)._shownPlayerId) {
        return;
    }
    _highlightedSide = side;
    _highlightedRowIndex = index;
    ShowPlayer(side, data);
}

// The two directions differ. Enabling also takes the focus and resumes Input(), while disabling
// only clears the flag, the hit areas and the row looks; Close suspends Input() itself.
void TradePlayersPrefabVariables::EnableInput(bool enable) {
    _menuInputEnabled = enable;
    if (enable) {
        SetFocused(true);
        Input().Resume();
    }
    SetRowCollidersEnabled(enable);
    if (!enable) {
        // A row pressed or pointed at as a popup opens would keep that look under it.
        ClearAllListButtonStates();
    }
}

void TradePlayersPrefabVariables::ClearAllListButtonStates() const {
    for (const SideVariables* side : {&_left, &_right}) {
        for (const RosterRowInfo* row : side->_rowList) {
            if (row != nullptr) {
                MenuUtils::SetAllButtonsForObject(&row->GetNode(), engine::ButtonLook::Normal);
            }
        }
    }
}

// Covers the rows that exist now. Rows still to be built take their state from _menuInputEnabled
// in BuildRosterRows.
void TradePlayersPrefabVariables::SetRowCollidersEnabled(bool enable) {
    for (const SideVariables* side : {&_left, &_right}) {
        for (const RosterRowInfo* row : side->_rowList) {
            if (auto* hitArea = row != nullptr ? row->GetComponent<engine::HitArea>() : nullptr) {
                hitArea->SetEnabled(enable);
            }
        }
    }
}

void TradePlayersPrefabVariables::ResumeInput() {
    EnableInput(true);
}

// Like ResumeInput, but it neither takes the focus nor resumes Input().
void TradePlayersPrefabVariables::EnableInputInternal() {
    _menuInputEnabled = true;
    SetRowCollidersEnabled(true);
}

void TradePlayersPrefabVariables::DisableInput() {
    EnableInput(false);
}

void TradePlayersPrefabVariables::SetUIFocus(engine::Node* target) {
    if (target != nullptr) {
        UIKitExtensions::SetSelectedObject(target, _primaryDevice);
    }
}

// Puts the selection back after rows or popups have changed. The highlighted row is used if its
// index still fits, then the first row on the left, then the first on the right. An index of 12 in
// a list of 10 rows therefore falls back to the top of the left list.
void TradePlayersPrefabVariables::ResetNav() {
    ClearAllListButtonStates();
    ResetButtons();
    const Rows& rows = SideOf(_highlightedSide)._rowList;
    engine::Node* target = nullptr;
    if (_highlightedRowIndex >= 0 && _highlightedRowIndex < std::ssize(rows)) {
        target = &rows[_highlightedRowIndex]->GetNode();
    } else if (!_left._rowList.empty()) {
        target = &_left._rowList.front()->GetNode();
    } else if (!_right._rowList.empty()) {
        target = &_right._rowList.front()->GetNode();
    }
    if (target != nullptr) {
        UIKitExtensions::SetSelectedObject(target, _primaryDevice);
    }
}

void TradePlayersPrefabVariables::OnPopupViewChanged() {
    // Once the view is closing, its input must stay off even when a popup goes away.
    if (!_closing) {
        EnableInput(!App::M().Popup().open());
    }
}

void TradePlayersPrefabVariables::ConfirmExecuteTrade() {
    // Only an offer that is empty on both sides stops here; players on one side alone are enough
    // to ask.
    if (_allSeasonsCompleted || (_left._pendingPlayerDataList.empty() && _right._pendingPlayerDataList.empty())) {
        return;
    }
    EnableInput(false);
    // The popup's callbacks may run after this view has gone, so they hold a reference that they
    // test and not a bare pointer.
    const engine::Ref<TradePlayersPrefabVariables> self = this;
    GenericPopupUIView* popup = App::V().Popup().Instantiate(
        ePopupTransition::ConfirmTradePlayer,
        [self] {
            if (self) {
                self->TryExecuteTrade();
            }
        },
        [self] {
            if (self) {
                self->EnableInput(true);
                self->ResetNav();
            }
        });
    if (popup != nullptr) {
        popup->GetNode().SetActive(true);
        popup->SetControllerIndex(_primaryDevice);
    }
}

// Values both sides of the offer, asks the calculator whether the trade is acceptable under the
// current setting, and then executes it. The user sees the declined popup if either step says no.
void TradePlayersPrefabVariables::TryExecuteTrade() {
    const TradeSide user = TradeSide::Of(TradeIdsOf(_left._pendingPlayerDataList));
    const TradeSide other = TradeSide::Of(TradeIdsOf(_right._pendingPlayerDataList));
    const TradeRankingCalculator& calculator = *TradeRankingCalculator::Instance();
    const float userRank = calculator.GetTradeRanking(user.players, user.stats);
    const float otherRank = calculator.GetTradeRanking(other.players, other.stats);
    EnableInput(false);

    const std::shared_ptr<Franchise> franchise = Franchise::OfMainUser();
    // Without a franchise or a current season nothing is weighed, and the offer counts as
    // declined.
    bool accepted = franchise && franchise->CurrentSeason() &&
                    calculator.AcceptsTrade(GlobalData::Instance()->TradesSetting(), userRank, otherRank);
    // Execute has a say of its own: an offer that passed on ranking can still be turned down
    // there.
    if (accepted) {
        accepted =
            FranchiseTrade(*franchise, *franchise->CurrentSeason()).Execute(_userTeam, user, _selectedTeam, other);
    }
    if (accepted) {
        // The pending lists are emptied before the lists are rebuilt, because BuildRosterRows
        // marks a row as swapping when its player is still pending.
        for (SideVariables* side : {&_left, &_right}) {
            side->_pendingPlayerDataList.clear();
            if (side->_pendingRowTemplate) {
                BuildRows(*side->_pendingRowTemplate, side->_selectedRows, {}, _pendingRowSpacing);
            }
        }
        User& mainUser = *Session::Current().MainUser();
        // Reached only after Execute has succeeded, so a declined offer writes nothing.
        mainUser.SaveGameProgressData();
        mainUser.SaveFranchiseCoreData();
        mainUser.SaveFranchiseSeasonalData();
        PopulateLeftList();
        PopulateRightList(false);
        EnableInput(false);
        AchievementStatsTracker::CompletedTrade(&mainUser);
    }
    ShowResult(accepted);
}

// Both answers share one callback, so the input and the selection come back however the popup is
// dismissed. After a refusal the pending players are still in place, and the offer can be changed
// and tried again.
void TradePlayersPrefabVariables::ShowResult(bool accepted) {
    const engine::Ref<TradePlayersPrefabVariables> self = this;
    const auto resume = [self] {
        if (self) {
            self->EnableInput(true);
            self->ResetNav();
        }
    };
    GenericPopupUIView* popup = App::V().Popup().Instantiate(
        accepted ? ePopupTransition::PlayerTradeAccepted : ePopupTransition::PlayerTradeDeclined, resume, resume);
    if (popup != nullptr) {
        popup->GetNode().SetActive(true);
        popup->SetControllerIndex(_primaryDevice);
    }
}

// Runs once, as the exchange lets only the first call through.
void TradePlayersPrefabVariables::Close() {
    if (std::exchange(_closing, true)) {
        return;
    }
    // A build still running would go on adding rows to a view that is being closed.
    _leftPopulation.Stop();
    _rightPopulation.Stop();
    EnableInput(false);
    Input().Suspend();
    // With a controller the closing is left to it; otherwise the view removes its own node.
    if (MenuUIController* controller = MenuController()) {
        controller->Close(false);
    } else {
        engine::Destroy(&GetNode());
    }
}

bool TradePlayersPrefabVariables::HandleButton(UIElement*, Device device, UIInputType type, UIInputState state) {
    // Only the press itself counts, and nothing is taken while the view closes or a popup is up.
    if (state != UIInputState::DOWN || _closing || App::M().Popup().open()) {
        return false;
    }
    switch (type) {
        case UIInputType::BACK:
            if (_menuInputEnabled && framework::DeviceExt::IsPrimary(device)) {
                UISound::Play(UISound::SoundType::eBack);
                Close();
            }
            return false;
        case UIInputType::START:
            ConfirmExecuteTrade();
            return true;
        case UIInputType::TRIGGER_LEFT:
        case UIInputType::TRIGGER_RIGHT:
            // A pull of a trigger or its key is read from the table each frame; what comes here alone is a click
            // of its prompt.
            if (_menuInputEnabled && framework::DeviceExt::IsPrimary(device) &&
                std::abs(TriggerAxis()) < App::M().Input().DeadZone()) {
                StepTeam(type == UIInputType::TRIGGER_LEFT ? -1 : 1);
            }
            return true;
        case UIInputType::ACTION_ONE:
            // A held button is already handled by ReadHeldInputs. Acting on it here as well would
            // toggle the panel twice for one press, so only a click of the prompt gets through.
            if (_menuInputEnabled && framework::DeviceExt::IsPrimary(device) && !IsPanelButtonHeld()) {
                ToggleHighlightedPanel();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace game
