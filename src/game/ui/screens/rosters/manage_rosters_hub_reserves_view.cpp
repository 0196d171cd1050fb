/*
 * Drives the reserves editor for one club: it turns the club's roster into two sorted record
 * lists, hands them to the UI view and carries out exchanges between them. SetCurrentTeam leads to
 * UpdateScreen, which rebuilds the lists, and on to PopulateScreen, which passes them on and fills
 * the side panels. As the highlight moves, UpdatePlayerSelection refreshes the panel and header of
 * the list that holds it. The component holds the club shown, so it must know the new club before
 * the screen is rebuilt.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/reserve_swap.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_ui_view.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/theming/team_follower.h"

namespace game {

namespace {}  // namespace

ENGINE_TYPE(ManageRostersHubReservesView, RosterEditorView) {}

SubstitutionBaseVariables* ManageRostersHubReservesView::Template() const {
    return _uiView;
}

// Null when the attached component is missing or of another type, which is why the panel and
// header methods test it first.
ManageRostersHubReservesComponent* ManageRostersHubReservesView::ReservesComponent() const {
    return dynamic_cast<ManageRostersHubReservesComponent*>(Component());
}

void ManageRostersHubReservesView::ResolveAssets() {
    RosterEditorView::ResolveAssets();
    _uiView = uiObject->GetComponent<ManageRostersHubReservesUIView>();
    if (_uiView) {
        _uiView->SetView(this);
    }
}

void ManageRostersHubReservesView::Destroy() {
    // The refresh routines are stopped before the base class tears down, so neither goes on
    // filling a panel of a screen that is going away.
    _leftPanelRefresh.Stop();
    _rightPanelRefresh.Stop();
    _uiView = nullptr;
    RosterEditorView::Destroy();
}

CompleteRosterData& ManageRostersHubReservesView::CurrentRoster() const {
    return Clubs().Of(ReservesComponent()->CurrentTeam());
}

// The rosters are cached before the default city is set, because showing a club reads its roster
// from Clubs(). The loaded mark is dropped first and set again last, so it is down while the
// rosters are being replaced.
void ManageRostersHubReservesView::PrepareScreen() {
    MarkDataLoaded(false);
    CacheTeamRosters();
    ReservesComponent()->SetDefaultCity();
    MarkDataLoaded(true);
}

void ManageRostersHubReservesView::EnableInput(bool enable) {
    if (_uiView) {
        _uiView->EnableButtonColliders(enable, true);
    }
}

// The component's CurrentTeam() must already be this team: the rows come from the argument, but
// the title, the colours and the pitcher count read the club from the component.
void ManageRostersHubReservesView::SetCurrentTeam(eTeam team) {
    CurrentTeamDirty = false;
    TeamFollower::SetManagedRosterTeam(team);
    UpdateScreen(Clubs().Of(team));
    UpdateTeamColorAndTitle();
}

void ManageRostersHubReservesView::UpdateTeamColorAndTitle() const {
    if (!_uiView) {
        return;
    }
    const eTeam team = ReservesComponent()->CurrentTeam();
    _uiView->SetToTeamColor(team, eTeam::None);
    SetLabel(_uiView->TeamTitle(), engine::ToUpper(Clubs().NameOf(team)));
}

// True reports a problem: the shown club was edited and has an empty lineup slot. An unedited club
// gives false without its slots being looked at.
bool ManageRostersHubReservesView::ValidateCurrTeamRoster() const {
    return CurrentTeamDirty && HasEmptyLineupSlot(CurrentRoster());
}

bool ManageRostersHubReservesView::IsControllerDisconnected() const {
    return App::M().Popup().IsControllerDisconnectPopupOpen();
}

void ManageRostersHubReservesView::UpdateScreen(CompleteRosterData& roster) {
    _roster.clear();
    _reserves.clear();
    for (const int id : RosterEditorRows::ActiveSide(roster)) {
        auto record = RosterEditorRows::RosterRecord(roster, PlayerDataManager::Instance()->GetPlayerData(id));
        // He is not on the active roster, so he cannot be exchanged for a reserve.
        record->Enabled = !roster.Query.OnDL(id);
        _roster.push_back(std::move(record));
    }
    RosterEditorRows::SortByLastName(_roster);
    for (const int id : roster.ReserveIds()) {
        const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(id);
        // An id without player data gets no row, so the list can be shorter than ReserveIds(): ids
        // 4, 9 and 12 with no data for 9 give two rows.
        if (!player) {
            continue;
        }
        auto record = RosterEditorRows::FillPlayerData(id, player->NaturalPosition());
        record->ShowPForPitcher = true;
        record->LineupNumber = 0;
        _reserves.push_back(std::move(record));
    }
    RosterEditorRows::SortByLastName(_reserves);
    PopulateScreen();
    SetCurrentListHeader();
    // SetCurrentListHeader sets just the header of the list with the highlight, which may be the
    // roster. The reserves header therefore takes its mode from the first sorted reserve here.
    if (_uiView && _uiView->ReservesHeader() != nullptr && !_reserves.empty()) {
        _uiView->ReservesHeader()->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(_reserves.front()->Position));
    }
}

void ManageRostersHubReservesView::PopulateScreen() {
    if (_uiView) {
        _uiView->Init(_roster, _reserves);
    }
    // Running refreshes belong to the players shown before, so they stop before the panels are
    // filled anew. For an empty list the highlighted id stays 0.
    _leftPanelRefresh.Stop();
    _rightPanelRefresh.Stop();
    _leftHighlightedPlayer = 0;
    _rightHighlightedPlayer = 0;
    if (!_roster.empty()) {
        DisplayPlayerDataInPanel(*_roster.front(), eListSide::Left);
    }
    if (!_reserves.empty()) {
        DisplayPlayerDataInPanel(*_reserves.front(), eListSide::Right);
    }
}

// The arguments have no say: an exchange is barred for the whole screen while the swap animation
// runs or a generic popup is open.
bool ManageRostersHubReservesView::CanSwap(const RostersPlayerData& /*data*/, bool /*silently*/) const {
    return !_isPlayerSwapAnimPlaying && UIScreenFactory::GenericPopupViewInstance<UIScreenView>() == nullptr;
}

bool ManageRostersHubReservesView::CanStartSwap(const RostersPlayerData& data, bool silently) const {
    return CanSwap(data, silently) && data.Enabled;
}

bool ManageRostersHubReservesView::IsInRosterList(const RosterRowInfo* row) const {
    return _uiView && SubstitutionBaseVariables::HoldsRow(_uiView->RosterRows(), row);
}

bool ManageRostersHubReservesView::IsInReservesList(const RosterRowInfo* row) const {
    return _uiView && SubstitutionBaseVariables::HoldsRow(_uiView->ReservesRows(), row);
}

// Returns false on every path, even after a successful exchange. The roster is edited here and the
// rows are rebuilt from it, so a caller that also swapped the rows' records would put them out of
// step with the roster.
bool ManageRostersHubReservesView::CanFinishSwap(const RostersPlayerData& data, bool silently) {
    if (!CanSwap(data, silently) || !_uiView) {
        return false;
    }
    RosterRowInfo* picked = _uiView->SelectedRow();
    RosterRowInfo* second = _uiView->CurrentHighlightedRow;
    if (picked == nullptr || second == nullptr || !picked->data || !second->data) {
        return false;
    }
    // Two rows of the roster, or two outside it, make no exchange; the pick is left standing.
    if (IsInRosterList(picked) == IsInRosterList(second)) {
        return false;
    }
    // The order of the picks does not matter. With a reserve picked first and a roster player
    // second, outgoing becomes second and incoming becomes picked.
    const RosterRowInfo* outgoing = IsInRosterList(picked) ? picked : second;
    const RosterRowInfo* incoming = IsInReservesList(second) ? second : picked;
    const eReserveSwapResult result =
        SwapWithReserve(CurrentRoster(), outgoing->data->PlayerId, incoming->data->PlayerId);
    if (IsRosterLimit(result)) {
        // The pick stays, so that another player may be chosen.
        DispatchEvent(UIEventID::eManageRostersMinFieldersReached, PrimaryDevice());
        return false;
    }
    if (result == eReserveSwapResult::Done) {
        _lineupDirty = true;
        CurrentTeamDirty = true;
        UpdateScreen(CurrentRoster());
    } else {
        UISound::Play(UISound::SoundType::eError);
    }
    _uiView->CancelSwap();
    return false;
}

// A negative id leaves the panel untouched. The id shown is remembered for each side, so
// UpdatePlayerSelection can tell when the highlight reaches another player.
void ManageRostersHubReservesView::DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side) {
    if (data.PlayerId < 0 || ReservesComponent() == nullptr) {
        return;
    }
    const bool isLeft = side == eListSide::Left;
    (isLeft ? _leftHighlightedPlayer : _rightHighlightedPlayer) = data.PlayerId;
    ShowPlayerOnSide(data, side, ReservesComponent()->CurrentTeam(), isLeft ? _leftPanelRefresh : _rightPanelRefresh);
}

void ManageRostersHubReservesView::UpdatePlayerSelection() {
    if (!_uiView) {
        return;
    }
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    if (row != nullptr && row->data) {
        if (IsInRosterList(row) && row->data->PlayerId != _leftHighlightedPlayer) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Left);
        } else if (IsInReservesList(row) && row->data->PlayerId != _rightHighlightedPlayer) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Right);
        }
    }
    SetCurrentListHeader();
}

void ManageRostersHubReservesView::SetCurrentListHeader() const {
    if (!_uiView || ReservesComponent() == nullptr) {
        return;
    }
    // The title takes the count of pitchers, not of rows: 12 pitchers among 25 players put 12 into
    // the text.
    const auto staff = static_cast<int>(CurrentRoster().Pitchers().size());
    SetLabel(_uiView->RosterListTitle(), fmt::format(fmt::runtime(UILocalization::kActiveRosterPitchers()), staff));
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    if (row == nullptr || !row->data) {
        return;
    }
    ManageRosterStats* header = IsInRosterList(row)     ? _uiView->RosterHeader()
                                : IsInReservesList(row) ? _uiView->ReservesHeader()
                                                        : nullptr;
    if (header != nullptr) {
        header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(row->data->Position));
    }
}

}  // namespace game
