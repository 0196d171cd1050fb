/*
 * Shows two clubs side by side and exchanges one player of each. PrepareScreen caches the rosters
 * and sets the default clubs; UpdateLeftTeam and UpdateRightTeam then turn a cached roster into a
 * sorted list, pass it to the template and show its first player in the panel.
 * UpdatePlayerSelection makes the panel and the list titles follow the highlighted row.
 * CanFinishSwap takes the two picked rows, exchanges the players in the cached rosters and
 * rebuilds both sides from them. Most methods return early while the template or the component is
 * absent.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_view.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/club_exchange.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_ui_view.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/theming/team_follower.h"

namespace game {

namespace {

// A missing row or a row without data counts as no pitcher, so the titles fall back to those for
// batters.
bool IsPitcherRow(const RosterRowInfo* row) {
    return row != nullptr && row->data && ZarvoTeamPositionExt::IsPitcher(row->data->Position);
}

}  // namespace

ENGINE_TYPE(ManageRostersHubSwapPlayersView, RosterEditorView) {}

SubstitutionBaseVariables* ManageRostersHubSwapPlayersView::Template() const {
    return _uiView;
}

// Gives null when the component is absent or of another type. PrepareScreen uses the result at
// once, so the component must be in place before that runs.
ManageRostersHubSwapPlayersComponent* ManageRostersHubSwapPlayersView::SwapComponent() const {
    return dynamic_cast<ManageRostersHubSwapPlayersComponent*>(Component());
}

void ManageRostersHubSwapPlayersView::ResolveAssets() {
    RosterEditorView::ResolveAssets();
    _uiView = uiObject->GetComponent<ManageRostersHubSwapPlayersUIView>();
    if (_uiView) {
        // The template gets its way back to this view here; without it, View() on the template
        // stays null.
        _uiView->SetView(this);
    }
}

void ManageRostersHubSwapPlayersView::Destroy() {
    // Both panel refreshes end before the template is let go, so that neither outlives it.
    _leftPanelRefresh.Stop();
    _rightPanelRefresh.Stop();
    _uiView = nullptr;
    RosterEditorView::Destroy();
}

void ManageRostersHubSwapPlayersView::PrepareScreen() {
    // The loaded mark stays down until the rosters are cached and the default clubs are set, so
    // nobody who checks it sees a half-prepared screen.
    MarkDataLoaded(false);
    CacheTeamRosters();
    SwapComponent()->SetDefaultCities();
    MarkDataLoaded(true);
}

void ManageRostersHubSwapPlayersView::EnableInput(bool enable) {
    if (_uiView) {
        _uiView->EnableButtonColliders(enable, true);
    }
}

// True means that something is wrong: rosters were changed and this club now has an empty lineup
// slot. Unchanged rosters give false without a look at the slots, and IsCached is tested before Of
// reads the club.
bool ManageRostersHubSwapPlayersView::ValidateTeamRoster(eTeam team) const {
    return CurrentTeamDirty && Clubs().IsCached() && HasEmptyLineupSlot(Clubs().Of(team));
}

// One shown club with an empty slot is enough for true; the right club is looked at when the left
// one has none.
bool ManageRostersHubSwapPlayersView::ValidateTeamRosters() const {
    const ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    return component != nullptr &&
           (ValidateTeamRoster(component->LeftTeam()) || ValidateTeamRoster(component->RightTeam()));
}

bool ManageRostersHubSwapPlayersView::IsControllerDisconnected() const {
    return App::M().Popup().IsControllerDisconnectPopupOpen();
}

// Joins the active side and the reserves into one list without duplicates. With 7 and 9 active and
// 9 and 12 in reserve, the ids are 7, 9, 12. The order of ids does not last, as the records are
// sorted by last name at the end.
ManageRostersHubSwapPlayersView::Records ManageRostersHubSwapPlayersView::UpdateTeamList(eTeam team) const {
    const CompleteRosterData& roster = Clubs().Of(team);
    Records records;
    std::vector<int> ids = RosterEditorRows::ActiveSide(roster);
    for (const int id : roster.ReserveIds()) {
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
    for (const int id : ids) {
        // An id without player data is left out, so the list can be shorter than the ids, or even
        // empty.
        if (const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(id)) {
            records.push_back(RosterEditorRows::RosterRecord(roster, player));
        }
    }
    RosterEditorRows::SortByLastName(records);
    return records;
}

// Both clubs are coloured together because SetToTeamColor takes the pair. The managed roster team
// follows the left club, also when it was the right one that changed.
void ManageRostersHubSwapPlayersView::ColourBothSides() const {
    const ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    if (!_uiView || component == nullptr) {
        return;
    }
    _uiView->SetToTeamColor(component->LeftTeam(), component->RightTeam());
    _uiView->SetClubLogos(component->LeftTeam(), component->RightTeam());
    TeamFollower::SetManagedRosterTeam(component->LeftTeam());
}

void ManageRostersHubSwapPlayersView::UpdateLeftTeam() {
    const ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    if (!_uiView || component == nullptr || !Clubs().IsCached()) {
        return;
    }
    SetLabel(_uiView->LeftTeamTitle(), engine::ToUpper(Clubs().NameOf(component->LeftTeam())));
    _leftPlayerList = UpdateTeamList(component->LeftTeam());
    _uiView->InitLeftTeam(_leftPlayerList);
    // The rows are new at this point, so the highlight is looked up among them again. If it lies
    // in the other list, this header goes to batter titles.
    SetListHeaders(_uiView->LeftHeader(), IsLeftTeamHighlighted() && IsPitcherRow(_uiView->CurrentHighlightedRow));
    // The refresh for the former player is stopped and his id forgotten before the first player of
    // the new list is shown. With an empty list the id stays 0 and no player is sent to the panel.
    _leftPanelRefresh.Stop();
    _leftHighlightedPlayerId = 0;
    if (!_leftPlayerList.empty()) {
        DisplayPlayerDataInPanel(*_leftPlayerList.front(), eListSide::Left);
    }
    ColourBothSides();
}

// The mirror of UpdateLeftTeam; a change to the steps of one belongs in the other too.
void ManageRostersHubSwapPlayersView::UpdateRightTeam() {
    const ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    if (!_uiView || component == nullptr || !Clubs().IsCached()) {
        return;
    }
    SetLabel(_uiView->RightTeamTitle(), engine::ToUpper(Clubs().NameOf(component->RightTeam())));
    _rightPlayerList = UpdateTeamList(component->RightTeam());
    _uiView->InitRightTeam(_rightPlayerList);
    SetListHeaders(_uiView->RightHeader(), IsRightTeamHighlighted() && IsPitcherRow(_uiView->CurrentHighlightedRow));
    _rightPanelRefresh.Stop();
    _rightHighlightedPlayerId = 0;
    if (!_rightPlayerList.empty()) {
        DisplayPlayerDataInPanel(*_rightPlayerList.front(), eListSide::Right);
    }
    ColourBothSides();
}

// Neither argument counts: a swap is refused while the swap animation plays or a generic popup is
// open.
bool ManageRostersHubSwapPlayersView::CanSwap(const RostersPlayerData& /*data*/, bool /*silently*/) const {
    return !_isPlayerSwapAnimPlaying && UIScreenFactory::GenericPopupViewInstance<UIScreenView>() == nullptr;
}

// Returns false on every path, even after a successful exchange, because the work is done here on
// the rosters and the rows are then rebuilt. A caller can't read the outcome from the result.
bool ManageRostersHubSwapPlayersView::CanFinishSwap(const RostersPlayerData& data, bool silently) {
    ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    if (!CanSwap(data, silently) || !_uiView || component == nullptr) {
        return false;
    }
    RosterRowInfo* picked = _uiView->SelectedRow();
    RosterRowInfo* second = _uiView->CurrentHighlightedRow;
    if (picked == nullptr || second == nullptr || !picked->data || !second->data) {
        return false;
    }
    const bool pickedIsLeft = SubstitutionBaseVariables::HoldsRow(_uiView->LeftRows(), picked);
    // Equal answers mean that both rows are in the same list. That is refused, since an exchange
    // needs one player of each club; the pick is kept.
    if (pickedIsLeft == SubstitutionBaseVariables::HoldsRow(_uiView->LeftRows(), second)) {
        return false;
    }
    // Sorts the two players by side, whichever was picked first. If player 40 is picked on the
    // right and then 12 on the left, leftPlayer is 12 and rightPlayer is 40. The ids are copied
    // because the rows are rebuilt further down.
    const int leftPlayer = (pickedIsLeft ? picked : second)->data->PlayerId;
    const int rightPlayer = (pickedIsLeft ? second : picked)->data->PlayerId;
    const eTeam leftTeam = component->LeftTeam();
    const eTeam rightTeam = component->RightTeam();
    const eClubExchangeResult result =
        ExchangePlayers(Clubs().Of(leftTeam), leftPlayer, Clubs().Of(rightTeam), rightPlayer);
    if (result == eClubExchangeResult::TooFewPitchersOrFielders) {
        // The pick stays, so that another player may be chosen.
        DispatchEvent(UIEventID::eManageRostersMinFieldersReached, PrimaryDevice());
        return false;
    }
    // Past this point the pick is dropped for success and for the other refusals alike, and before
    // the lists under it are rebuilt.
    _uiView->CancelSwap();
    if (result != eClubExchangeResult::Done) {
        UISound::Play(UISound::SoundType::eError);
        return false;
    }
    Clubs().NoteExchange({leftTeam, leftPlayer, rightTeam, rightPlayer});
    _lineupDirty = true;
    // ValidateTeamRoster checks for empty slots only once this is set.
    CurrentTeamDirty = true;
    UpdateLeftTeam();
    UpdateRightTeam();
    return false;
}

void ManageRostersHubSwapPlayersView::DisplayPlayerDataInPanel(const RostersPlayerData& data, eListSide side) {
    const ManageRostersHubSwapPlayersComponent* component = SwapComponent();
    if (data.PlayerId < 0 || component == nullptr) {
        return;
    }
    // Id, club and refresh handle are all chosen by side, so showing a player on one side leaves
    // the other side's refresh running. The id is stored for UpdatePlayerSelection to compare
    // with.
    const bool isLeft = side == eListSide::Left;
    (isLeft ? _leftHighlightedPlayerId : _rightHighlightedPlayerId) = data.PlayerId;
    ShowPlayerOnSide(data, side, isLeft ? component->LeftTeam() : component->RightTeam(),
                     isLeft ? _leftPanelRefresh : _rightPanelRefresh);
}

bool ManageRostersHubSwapPlayersView::IsLeftTeamHighlighted() const {
    return _uiView && SubstitutionBaseVariables::HoldsRow(_uiView->LeftRows(), _uiView->CurrentHighlightedRow);
}

bool ManageRostersHubSwapPlayersView::IsRightTeamHighlighted() const {
    return _uiView && SubstitutionBaseVariables::HoldsRow(_uiView->RightRows(), _uiView->CurrentHighlightedRow);
}

void ManageRostersHubSwapPlayersView::UpdatePlayerSelection() {
    if (!_uiView) {
        return;
    }
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    if (row != nullptr && row->data) {
        // The panel is redrawn when the highlight reaches another player. With 12 shown, moving to
        // 15 redraws it, and a further call on 15 does nothing.
        if (IsLeftTeamHighlighted() && row->data->PlayerId != _leftHighlightedPlayerId) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Left);
        } else if (IsRightTeamHighlighted() && row->data->PlayerId != _rightHighlightedPlayerId) {
            DisplayPlayerDataInPanel(*row->data, eListSide::Right);
        }
    }
    // Runs even when the panel did not change, since the titles depend on the row and not on the
    // stored id.
    SetCurrentListHeader();
}

void ManageRostersHubSwapPlayersView::SetCurrentListHeader() const {
    // The other list's titles stay those of the row last highlighted in it.
    if (IsLeftTeamHighlighted()) {
        // The template needs no check of its own here: both highlight tests give false without
        // one.
        SetListHeaders(_uiView->LeftHeader(), IsPitcherRow(_uiView->CurrentHighlightedRow));
    } else if (IsRightTeamHighlighted()) {
        SetListHeaders(_uiView->RightHeader(), IsPitcherRow(_uiView->CurrentHighlightedRow));
    }
}

void ManageRostersHubSwapPlayersView::SetListHeaders(const ManageRosterStats* header, bool isPitcherLineup) {
    if (header != nullptr) {
        header->SetPitcherOrBatterMode(isPitcherLineup);
    }
}

// Exactly one side's prompts are shown, so showing the left ones hides the right ones.
void ManageRostersHubSwapPlayersView::ShowTeamStepperPrompts(bool showLeft) const {
    if (!_uiView) {
        return;
    }
    for (engine::Node* prompt : _uiView->LeftTeamStepperPrompts()) {
        SetShown(prompt, showLeft);
    }
    for (engine::Node* prompt : _uiView->RightTeamStepperPrompts()) {
        SetShown(prompt, !showLeft);
    }
}

void ManageRostersHubSwapPlayersView::ShowBothPrompts(bool show) const {
    if (!_uiView) {
        return;
    }
    // The loop goes over pointers to the two lists, so that neither list is copied.
    for (const auto* prompts : {&_uiView->LeftTeamStepperPrompts(), &_uiView->RightTeamStepperPrompts()}) {
        for (engine::Node* prompt : *prompts) {
            SetShown(prompt, show);
        }
    }
}

}  // namespace game
