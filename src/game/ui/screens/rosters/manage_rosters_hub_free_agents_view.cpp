/*
 * Supplies the free agents screen with its data and carries out signings and releases.
 * PrepareScreen caches the clubs and builds the pools; after that UpdateReserves and
 * UpdateFreeAgents turn the chosen club and pool into sorted records, pass them to the template
 * and show the first player of each list. Cursor moves come back through UpdatePlayerSelection,
 * which redraws a card when its player changes. A signing or release works on the cached roster
 * and the pools together, and AfterChange then refills both lists. The club and pool type are held
 * by the component, so most methods need it to be present.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_view.h"

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_areas.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_free_agents_ui_view.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/screens/season_transition/season_settings_models.h"
#include "game/ui/theming/team_follower.h"

namespace game {

namespace {

// Serves both lists. Neither a reserve nor a free agent has a place in the lineup or the rotation,
// so those two fields get fixed values instead of being looked up.
std::shared_ptr<RostersPlayerData> FreeAgentRowRecord(const PlayerData& player) {
    auto record = RosterEditorRows::FillPlayerData(player.Id(), player.NaturalPosition());
    record->NaturalPosition = player.NaturalPosition();
    record->ShowPForPitcher = true;
    record->LineupNumber = 0;
    record->PitcherRotation = -1;
    return record;
}

}  // namespace

ENGINE_TYPE(ManageRostersHubFreeAgentsView, RosterEditorView) {}

SubstitutionBaseVariables* ManageRostersHubFreeAgentsView::Template() const {
    return _uiView;
}

// Gives null when the component is missing or of another type; callers that can run outside a
// prepared screen test for that.
ManageRostersHubFreeAgentsComponent* ManageRostersHubFreeAgentsView::FreeAgentsComponent() const {
    return dynamic_cast<ManageRostersHubFreeAgentsComponent*>(Component());
}

void ManageRostersHubFreeAgentsView::ResolveAssets() {
    RosterEditorView::ResolveAssets();
    _uiView = uiObject->GetComponent<ManageRostersHubFreeAgentsUIView>();
    if (_uiView) {
        // Until this link is set the template refuses steps and swap requests, since both test its
        // view pointer.
        _uiView->SetView(this);
    }
}

void ManageRostersHubFreeAgentsView::Destroy() {
    // The card refreshes are stopped before the template is let go, so that none is left running
    // for a screen that is being taken down.
    _leftPanelRefresh.Stop();
    _rightPanelRefresh.Stop();
    _uiView = nullptr;
    RosterEditorView::Destroy();
}

// Returns a reference, so Sign and Release change the cached roster in place. The component must
// exist and the rosters must be cached before this is called.
CompleteRosterData& ManageRostersHubFreeAgentsView::CurrentRoster() const {
    return Clubs().Of(FreeAgentsComponent()->CurrentTeam());
}

// The order matters: the pools are built from the cached clubs, and the lists are filled from
// both. The component is therefore told which pool and club to show after the two are ready.
void ManageRostersHubFreeAgentsView::PrepareScreen() {
    MarkDataLoaded(false);
    CacheTeamRosters();
    // The pools are gathered here and now, before any list is shown, so that a release can never meet them half
    // built. The copies are still those of the stored clubs.
    std::vector<const CompleteRosterData*> clubs;
    for (int club = 0; club < kClubCount; ++club) {
        clubs.push_back(&Clubs().Of(static_cast<eTeam>(club)));
    }
    PlayerDataManager& players = *PlayerDataManager::Instance();
    const std::vector<int> ids = players.GetAllPlayerIds();
    _pools = FreeAgentPools::Build(ids, clubs, [&players](int id) { return players.GetPlayerData(id); });
    ManageRostersHubFreeAgentsComponent* component = FreeAgentsComponent();
    // The model behind the stepper is the source here, so the list and the stepper open on the
    // same pool.
    component->SetCurrentFreeAgentsType(App::M().FreeAgents().GetValue());
    component->SetDefaultCity();
    // If the template has already started, it left the arrows hidden because the data was not
    // loaded then.
    if (_uiView) {
        _uiView->ShowSteppers();
    }
    _firstRun = false;
    _isPlayerSwapAnimPlaying = false;
    MarkDataLoaded(true);
}

void ManageRostersHubFreeAgentsView::EnableInput(bool enable) {
    if (_uiView) {
        _uiView->EnableButtonColliders(enable, true);
    }
}

void ManageRostersHubFreeAgentsView::SetCurrentTeam(eTeam team) {
    // Another club starts without changes of its own; ValidateCurrTeamRoster looks for gaps only
    // after a change.
    CurrentTeamDirty = false;
    TeamFollower::SetManagedRosterTeam(team);
    // The reserves and the title are read through the component's current club and not from the
    // argument, so the component must have stored the new club before it calls this.
    UpdateReserves();
    UpdateTeamColorAndTitle();
}

void ManageRostersHubFreeAgentsView::SetCurrentFreeAgentsType(eFreeAgentsType type) {
    CurrentTeamDirty = false;
    UpdateFreeAgents(type);
}

// A step or refresh that comes before the rosters are cached does nothing; PrepareScreen fills the
// list later.
void ManageRostersHubFreeAgentsView::RefreshFreeAgents() {
    if (FreeAgentsComponent() != nullptr && Clubs().IsCached()) {
        UpdateFreeAgents(FreeAgentsComponent()->CurrentFreeAgentsType());
    }
}

void ManageRostersHubFreeAgentsView::UpdateTeamColorAndTitle() const {
    if (!_uiView || FreeAgentsComponent() == nullptr) {
        return;
    }
    const eTeam team = FreeAgentsComponent()->CurrentTeam();
    // The pools belong to no club: they wear the colours of the league.
    _uiView->SetToTeamColor(team, eTeam::Zarvo);
    SetLabel(_uiView->_teamTitle, engine::ToUpper(Clubs().NameOf(team)));
}

// True means a problem: the club was changed and its lineup has an empty slot. An unchanged club
// gives false even if a slot is empty.
bool ManageRostersHubFreeAgentsView::ValidateCurrTeamRoster() const {
    return CurrentTeamDirty && FreeAgentsComponent() != nullptr && HasEmptyLineupSlot(CurrentRoster());
}

bool ManageRostersHubFreeAgentsView::IsControllerDisconnected() const {
    return App::M().Popup().IsControllerDisconnectPopupOpen();
}

void ManageRostersHubFreeAgentsView::UpdateReserves() {
    _reserves.clear();
    for (const int id : CurrentRoster().ReserveIds()) {
        // An id without player data is left out, so the count over the list can be lower than the
        // number of ids in the roster.
        if (const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(id)) {
            _reserves.push_back(FreeAgentRowRecord(*player));
        }
    }
    RosterEditorRows::SortByLastName(_reserves);
    if (_uiView) {
        _uiView->InitReserves(_reserves);
    }
    _leftPanelRefresh.Stop();
    // Zero matches no player on a card, because DisplayPlayerDataInPanel refuses ids of 0 and
    // below. The next selection is therefore drawn anew even if it is the same man.
    _leftHighlightedPlayer = 0;
    if (!_reserves.empty()) {
        DisplayPlayerDataInPanel(*_reserves.front(), eListSide::Left);
    }
    SetCurrentListHeader();
}

void ManageRostersHubFreeAgentsView::UpdateFreeAgents(eFreeAgentsType type) {
    _freeAgents.clear();
    // The position is taken from the model at each refill, so a position step needs no argument
    // here.
    const eZarvoTeamPosition position = App::M().TeamPosition().CurrentZarvoTeamPosition();
    for (const auto& player : _pools.Filtered(type, position)) {
        _freeAgents.push_back(FreeAgentRowRecord(*player));
    }
    // Sorted before the template gets the records, since rows are matched to records by index and
    // the first record is the one shown on the card.
    RosterEditorRows::SortByLastName(_freeAgents);
    if (_uiView) {
        _uiView->InitFreeAgents(_freeAgents);
    }
    _rightPanelRefresh.Stop();
    _rightHighlightedPlayer = 0;
    if (_uiView) {
        // With nobody in the filtered pool the card would go on showing a player who is not in the
        // list.
        if (_freeAgents.empty()) {
            _uiView->HideRightAttributeCard();
        } else {
            _uiView->ShowRightAttributeCard();
        }
    }
    if (!_freeAgents.empty()) {
        DisplayPlayerDataInPanel(*_freeAgents.front(), eListSide::Right);
    }
    SetCurrentListHeader();
}

// Zero stands for no row, or a row without a player.
int ManageRostersHubFreeAgentsView::HighlightedPlayerId() const {
    const RosterRowInfo* row = _uiView ? _uiView->CurrentHighlightedRow.Get() : nullptr;
    return row != nullptr && row->data ? row->data->PlayerId : 0;
}

bool ManageRostersHubFreeAgentsView::IsReservesHighlighted() const {
    return _uiView && !_reserves.empty() &&
           SubstitutionBaseVariables::HoldsRow(_uiView->ReservesRows(), _uiView->CurrentHighlightedRow);
}

bool ManageRostersHubFreeAgentsView::IsFreeAgentsHighlighted() const {
    return _uiView && !_freeAgents.empty() &&
           SubstitutionBaseVariables::HoldsRow(_uiView->FreeAgentsRows(), _uiView->CurrentHighlightedRow);
}

bool ManageRostersHubFreeAgentsView::AddPlayerToTeamReserves() {
    // Sign is not tried unless the cursor is in the free agents list, so a reserve's id cannot
    // reach it. If either test fails, both lists stay as they are.
    if (!IsFreeAgentsHighlighted() || !_pools.Sign(CurrentRoster(), HighlightedPlayerId())) {
        UISound::Play(UISound::SoundType::eError);
        return false;
    }
    AfterChange();
    return true;
}

bool ManageRostersHubFreeAgentsView::ReleasePlayerFromTeam() {
    // A cursor outside the reserves ends this silently; the error sound is kept for a release that
    // the pools refuse.
    if (!IsReservesHighlighted()) {
        return false;
    }
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(HighlightedPlayerId());
    if (!_pools.Release(CurrentRoster(), player)) {
        UISound::Play(UISound::SoundType::eError);
        return false;
    }
    AfterChange();
    return true;
}

// Runs after the roster and pools have changed, because both refills read them. The old rows are
// gone afterwards, so the highlighted player's id must be taken before this call.
void ManageRostersHubFreeAgentsView::AfterChange() {
    CurrentTeamDirty = true;
    _lineupDirty = true;
    RefreshFreeAgents();
    UpdateReserves();
}

void ManageRostersHubFreeAgentsView::DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side) {
    if (data.PlayerId <= 0 || FreeAgentsComponent() == nullptr) {
        return;
    }
    const bool isLeft = side == eListSide::Left;
    (isLeft ? _leftHighlightedPlayer : _rightHighlightedPlayer) = data.PlayerId;
    // A free agent has no club: his card shows the league's colours.
    const eTeam team = isLeft ? FreeAgentsComponent()->CurrentTeam() : eTeam::Zarvo;
    ShowPlayerOnSide(data, side, team, isLeft ? _leftPanelRefresh : _rightPanelRefresh);
    // Each list's titles stand over the figures of the man shown above it, batter's or pitcher's, also while the
    // cursor is in the other list.
    if (_uiView) {
        if (ManageRosterStats* header = isLeft ? _uiView->_reservesHeader : _uiView->_freeAgentsHeader) {
            header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(data.Position));
        }
    }
}

// Draws a card again only when its player differs from the one last shown there. With player 41 on
// the left and the cursor going to free agent 87 and back to 41, the right card is drawn for 87
// and the left one is left alone.
void ManageRostersHubFreeAgentsView::UpdatePlayerSelection() {
    if (!_uiView) {
        return;
    }
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    if (row != nullptr && row->data) {
        if (IsReservesHighlighted() && row->data->PlayerId != _leftHighlightedPlayer) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Left);
        } else if (IsFreeAgentsHighlighted() && row->data->PlayerId != _rightHighlightedPlayer) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Right);
        }
    }
    // Called even when no card changed, because moving between the lists still changes which
    // stepper indicators are lit.
    SetCurrentListHeader();
}

// Sets the column titles of the list under the cursor to suit a pitcher or a batter; the other
// list keeps its titles. With no player highlighted the titles stay, but the stepper indicators
// and counts are still updated.
void ManageRostersHubFreeAgentsView::SetCurrentListHeader() const {
    if (!_uiView) {
        return;
    }
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    const bool onReserves = IsReservesHighlighted();
    const bool onFreeAgents = IsFreeAgentsHighlighted();
    if (row != nullptr && row->data && (onReserves || onFreeAgents)) {
        ManageRosterStats* header = onReserves ? _uiView->_reservesHeader : _uiView->_freeAgentsHeader;
        if (header != nullptr) {
            header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(row->data->Position));
        }
    }
    _uiView->FocusTypeStepper(onFreeAgents);
    _uiView->ShowCounts(static_cast<int>(_reserves.size()), static_cast<int>(_freeAgents.size()));
}

}  // namespace game
