/*
 * Builds one side's lineup and bench cards, lets its user exchange players or fielding positions,
 * and writes the outcome back into the roster. BuildLists has to run first, since it makes the
 * rows that the other methods work on. A press comes in through HandlePress or OnButtonPressed,
 * moves the current row to the cursor and begins or ends a swap whose first row is kept in
 * _selectedRow; RefreshRows then narrows what may be chosen next. The left panel reports its steps
 * through TellPeer, and the Network methods replay the peer's steps by the same paths. While
 * _teamReadyToAdvance is set, the rows are frozen.
 */
#include "game/ui/screens/preparation/lineup/modify_lineup_side_variables.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"

namespace game {

namespace {

/// Any slot beyond the ninth is the bench.
constexpr int kBenchLineupNumber = 87;

// The slot also decides whether its number is shown: slot 4 is displayed, while kBenchLineupNumber
// lies beyond the required fielders and stays hidden.
std::shared_ptr<RostersPlayerData> BatterRecord(int playerId, eZarvoTeamPosition position, int lineupNumber) {
    auto record = RostersPlayerData::ForPlayer(playerId, position);
    record->ForceBatterDisplay = true;
    record->LineupNumber = lineupNumber;
    record->DisplayLineupNumber = lineupNumber <= ZarvoTeam::kRequiredFielders;
    return record;
}

std::shared_ptr<RostersPlayerData> StarterRecord(int playerId, int lineupNumber) {
    auto record = BatterRecord(playerId, eZarvoTeamPosition::StartingPitcher, lineupNumber);
    record->ShowPForPitcher = true;
    return record;
}

// The record is made without a position and then takes the natural one that it carries itself.
// Reserves from the fielders' list keep the default rotation slot; BuildLists passes the real slot
// for men of the staff.
std::shared_ptr<RostersPlayerData> ReserveRecord(int playerId,
                                                 int rotationSlot = ZarvoTeam::kReliefPitcherRotationPosition) {
    auto record = BatterRecord(playerId, eZarvoTeamPosition::None, kBenchLineupNumber);
    record->Position = record->NaturalPosition;
    record->PitcherRotation = rotationSlot;
    return record;
}

}  // namespace

ENGINE_TYPE(ModifyLineupSideVariables, PlayerSwapBehavior) {
    ENGINE_FIELD(_parts);
    type.Method("TogglePagesMobile", &ModifyLineupSideVariables::TogglePagesMobile);
    type.Method("OpenAttributesPanel", &ModifyLineupSideVariables::OpenAttributesPanel);
}

// Only the left panel sends. The right one runs the same swap code when it replays the peer's
// steps, and without this test it would send them straight back.
template <class... Args>
void ModifyLineupSideVariables::TellPeer(std::string_view call, const Args&... args) const {
    if (_parts.IsLeft()) {
        MultiplayerManager::SendRPC(call, args...);
    }
}

int ModifyLineupSideVariables::StarterId() const {
    const GameSetup& setup = GameSetup::Current();
    return TeamSide() == game::TeamSide::Home ? setup.HomeTeamPitcherId() : setup.AwayTeamPitcherId();
}

// Sorts the roster into two sections. The first takes the batting slots; the second takes the
// fielding reserves, the separator, the starter when a designated hitter is used, the rest of the
// staff, and last the reserves whose natural position is pitcher.
void ModifyLineupSideVariables::BuildLists() {
    const GameSetup& setup = GameSetup::Current();
    const TeamRoster& roster = *setup.GetTeamRosterData(TeamSide());
    // The home team's rule holds for both sides, so the visitors' panel asks about the home team
    // too.
    UseDH = SimulationDataManager::Instance()->GetVexaTeamInfo(setup.GetTeam(game::TeamSide::Home))->UsesDH();

    RosterSection::Records lineup;
    RosterSection::Records bench;
    RosterSection::Records benchPitchers;
    for (const ZarvoTeam::LineupEntry& entry : roster.Fielders()) {
        // This id stands for whoever pitches, so the row is made for the current starter, in the
        // slot of the entry.
        if (entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId) {
            lineup.push_back(StarterRecord(StarterId(), entry.LineupPosition));
        } else if (entry.PlayerId == StarterId()) {
            // The starter gets his row from the pitcher's batting entry or below the separator, so
            // an entry under his own id would list him twice.
            continue;
        } else if (entry.LineupPosition <= ZarvoTeam::kRequiredFielders) {
            lineup.push_back(BatterRecord(entry.PlayerId, entry.ZarvoPosition, entry.LineupPosition));
        } else {
            const auto reserve = ReserveRecord(entry.PlayerId);
            (ZarvoTeamPositionExt::IsPitcher(reserve->NaturalPosition) ? benchPitchers : bench).push_back(reserve);
        }
    }
    bench.push_back(RostersPlayerData::Separator());
    if (UseDH) {
        bench.push_back(StarterRecord(StarterId(), kBenchLineupNumber));
    }
    for (const ZarvoTeam::PitcherInfo& pitcher : roster.Pitchers()) {
        if (pitcher.PlayerId != StarterId()) {
            bench.push_back(ReserveRecord(pitcher.PlayerId, pitcher.RotationPosition));
        }
    }
    bench.insert(bench.end(), benchPitchers.begin(), benchPitchers.end());

    _parts.CreateCards();
    _parts.first.Build(lineup, "ML_Lineup_", SideDevice());
    _parts.second.Build(bench, "ML_Bench_", SideDevice());
    _parts.Connect(*this, [this](RosterRowInfo& row) { OnButtonPressed(row); });
    _parts.playerPanel->UpdateWithStartingPitcherData(*PlayerDataManager::Instance()->GetPlayerData(StarterId()));
    CurrentHighlightedRow = _parts.first.rows.at(0);
    _parts.ShowPlayer(*CurrentHighlightedRow, eStatType::Batting);
    // Nobody confirms for the computer, so its side is ready at once and the screen waits only for
    // the other one. The cards must exist by now, because SetSideReady goes through the rows.
    if (SideDevice() == Device::Ai) {
        SetSideReady();
    }
    ResetButtonSelection(SideDevice());
}

// Puts the cursor back on the current row when it has none, then shows the player under it. It
// rests while the side is ready, input is suspended or a popup is open, so the cursor is not
// pulled back behind a popup.
void ModifyLineupSideVariables::OnUpdate() {
    if (!CurrentHighlightedRow || _teamReadyToAdvance || Input().Suspended() || App::M().Popup().open()) {
        return;
    }
    if (_parts.SelectedRow() == nullptr) {
        ResetButtonSelection(SideDevice());
    }
    FollowSelection();
}

// With nothing under the cursor, the last current row stays in force and its player remains on
// show.
void ModifyLineupSideVariables::FollowSelection() {
    if (RosterRowInfo* row = _parts.SelectedRow()) {
        CurrentHighlightedRow = row;
    }
    if (CurrentHighlightedRow) {
        _parts.ShowPlayer(*CurrentHighlightedRow, eStatType::Batting);
    }
}

void ModifyLineupSideVariables::ResetButtonSelection(Device device) {
    if (CurrentHighlightedRow && SideDevice() != Device::Ai) {
        _parts.Select(*CurrentHighlightedRow);
    }
}

bool ModifyLineupSideVariables::HandlePress(UIInputType type) {
    if (_teamReadyToAdvance || App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    // The cursor may have moved since the last update, so the current row is brought up to date
    // before the press acts on it.
    FollowSelection();
    switch (type) {
        case UIInputType::SELECT:
            RequestSwap(CurrentHighlightedRow);
            return true;
        case UIInputType::START:
            ForceSideReady();
            return true;
        case UIInputType::ACTION_ONE:
            TellPeer("RPC_ModifyLineupSetAttributesPanel", _parts.details->TogglePanel());
            return true;
        case UIInputType::ACTION_TWO:
            // The peer does not follow this side's cursor: he is told which row the step is on.
            TellPeer("RPC_ModifyLineup_FieldingSwap",
                     CurrentHighlightedRow ? CurrentHighlightedRow->GetNode().Name() : std::string());
            // The peer is told whether or not the step is allowed here; his copy of the panel runs
            // DoFieldingSwap too, with the same checks.
            DoFieldingSwap();
            return true;
        default:
            return false;
    }
}

void ModifyLineupSideVariables::OnButtonPressed(RosterRowInfo& row) {
    // The row is selected first because HandlePress takes its row from the selection. A press then
    // continues an exchange of positions if one is under way, and otherwise counts as a player
    // swap.
    _parts.Select(row);
    HandlePress(IsSwitchingPosition() ? UIInputType::ACTION_TWO : UIInputType::SELECT);
}

// One press takes back one thing: readiness if it is set, otherwise the swap under way. With
// neither, the press goes on to the screen.
bool ModifyLineupSideVariables::OnBackInput() {
    if (!_teamReadyToAdvance && !_selectedRow) {
        return true;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    if (_teamReadyToAdvance) {
        RestoreDefaultState();
        TellPeer("RPC_ModifyLineup_BackPressed");
    } else {
        CancelSwap();
    }
    return false;
}

bool ModifyLineupSideVariables::IsStartersLineupRow(const RosterRowInfo* row) const {
    return IsInLineup(row) && row->data->PlayerId == StarterId();
}

// Decides whether a swap may begin or end on a row. With nothing picked every row will do, and the
// picked row itself remains open so that the swap can be called off on it.
bool ModifyLineupSideVariables::MayBeChosen(const RosterRowInfo& row) const {
    if (!_selectedRow || &row == _selectedRow.Get()) {
        return true;
    }
    // A starter who bats can change only his slot, and reserves are not exchanged among themselves.
    if (IsSwitchingPosition() || !IsInLineup(_selectedRow)) {
        return IsInLineup(&row) && !IsStartersLineupRow(&row);
    }
    // The picked row is in the lineup here. Another lineup row is always allowed, and a bench row
    // only if the picked man is not the starter: a starter batting ninth may trade with the third
    // slot, but not with a reserve.
    return IsInLineup(&row) || !IsStartersLineupRow(_selectedRow);
}

void ModifyLineupSideVariables::RefreshRows() const {
    for (const RosterRowInfo* row : _parts.PlayerRows()) {
        row->SetSelectable(!_teamReadyToAdvance && MayBeChosen(*row));
    }
}

bool ModifyLineupSideVariables::CanFinishSwap(RosterRowInfo* row) {
    return MayBeChosen(*row);
}

void ModifyLineupSideVariables::OnStartLineupSwap() {
    PlayerSwapBehavior::OnStartLineupSwap();
    // This follows the base call because the choice of rows depends on the swap that has just
    // begun.
    RefreshRows();
    TellPeer("RPC_ModifyLineup_StartLineupSwap", _selectedRow->GetNode().Name());
}

void ModifyLineupSideVariables::OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) {
    PlayerSwapBehavior::OnFinishLineupSwap(first, second);
    // Only an exchange between lineup and bench alters who plays. The lineup row already holds the
    // man who comes in, which is why it is passed as the entering one, whichever row was picked
    // first.
    if (first != nullptr && IsInLineup(first) != IsInLineup(second)) {
        BringIntoLineup(IsInLineup(first) ? *first : *second, IsInLineup(first) ? *second : *first);
    }
    RefreshRows();
    if (second != nullptr) {
        TellPeer("RPC_ModifyLineup_FinishLineupSwap", second->GetNode().Name());
    } else {
        TellPeer("RPC_ModifyLineup_CancelLineupSwap");
    }
}

void ModifyLineupSideVariables::BringIntoLineup(RosterRowInfo& entering, RosterRowInfo& leaving) {
    // Reads the position that falls free and, in the same step, gives the man who leaves his
    // natural one. If a shortstop by nature leaves second base, second base is vacated and he is
    // listed as a shortstop again.
    const eZarvoTeamPosition vacated = std::exchange(leaving.data->Position, leaving.data->NaturalPosition);
    if (UseDH && entering.data->PlayerId == StarterId()) {
        // A starter who bats ends the designated hitter, who takes the field in place of the man who has left.
        UseDH = false;
        // If the starter replaces the first baseman, the designated hitter moves to first base. If
        // he replaces the designated hitter himself, no lineup row has that position any more and
        // the loop changes nothing. The starter keeps the pitcher's position in both cases.
        for (RosterRowInfo* row : _parts.first.rows) {
            if (row->data->Position == eZarvoTeamPosition::DesignatedHitter) {
                row->data->Position = vacated;
                row->Redraw(row->data);
            }
        }
    } else {
        entering.data->Position = vacated;
    }
    entering.Redraw(entering.data);
    leaving.Redraw(leaving.data);
}

void ModifyLineupSideVariables::CancelSwap() {
    if (_selectedRow) {
        PlayerSwapBehavior::CancelSwap();
    }
}

// The first call picks a row, a second one on another row exchanges the two positions, and a
// second one on the same row calls it off.
void ModifyLineupSideVariables::DoFieldingSwap() {
    FollowSelection();
    RosterRowInfo* row = CurrentHighlightedRow;
    // The starter must go on pitching, and a bench row has no position in the field to trade. A
    // player swap under way has to end first, since both kinds of swap share _selectedRow.
    if (!IsInLineup(row) || IsStartersLineupRow(row) || IsSwitchingPlayer() || _teamReadyToAdvance) {
        return;
    }
    if (!_selectedRow) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome);
        SetSelectedRow(row);
        OnStartFieldingSwap();
    } else if (row != _selectedRow.Get()) {
        SwapPositions();
        ClearSelection(false);
        OnFinishFieldingSwap();
    } else {
        CancelSwap();
    }
    RefreshRows();
}

// Sends nothing and leaves a swap alone, which suits the computer's side and readiness reported by
// the peer. A user's own readiness goes through ForceSideReady.
void ModifyLineupSideVariables::SetSideReady() {
    _teamReadyToAdvance = true;
    RefreshRows();
    _parts.ShowReady(true);
}

// May be called over and over: ModifyLineupVariables::OnUpdate does so for as long as its
// automatic check holds, and only the first call cancels the swap and tells the peer.
void ModifyLineupSideVariables::ForceSideReady() {
    if (!_teamReadyToAdvance) {
        CancelSwap();
        SetSideReady();
        TellPeer("RPC_ModifyLineup_SetSideReady");
    }
}

void ModifyLineupSideVariables::RestoreDefaultState() {
    _teamReadyToAdvance = false;
    RefreshRows();
    _parts.ShowReady(false);
}

void ModifyLineupSideVariables::SaveLineupsForGame() const {
    TeamRoster& roster = *GameSetup::Current().GetTeamRosterData(TeamSide());
    TeamRoster::Lineup fielders;
    for (const RosterRowInfo* row : _parts.PlayerRows()) {
        const RostersPlayerData& player = *row->data;
        // Men of the staff stay in the roster's own list of pitchers, so on the bench they are
        // left out here. The lineup rows are all written, a starter who bats among them, under his
        // own id.
        const bool isOnStaff =
            player.PlayerId == StarterId() ||
            std::ranges::count(roster.Pitchers(), player.PlayerId, &ZarvoTeam::PitcherInfo::PlayerId) > 0;
        // A fielder who has made way for a pitcher is listed among the pitchers, but is still on the bench.
        if (IsInLineup(row) || !isOnStaff) {
            fielders.emplace_back(player.PlayerId, player.LineupNumber, player.Position);
        }
    }
    roster.Fielders() = std::move(fielders);
}

void ModifyLineupSideVariables::EnableButtonColliders(bool enabled) const {
    if (enabled) {
        // Rows are not simply all switched on: those that the current swap cannot end on, or all
        // of a ready side's, stay out of reach.
        RefreshRows();
    } else {
        _parts.SetSelectable(false);
    }
}

// Rows are matched by node name, so both ends have to name them alike; BuildLists gives lineup and
// bench different prefixes. A step that arrives while this side is ready is dropped.
void ModifyLineupSideVariables::NetworkSwapStep(const std::string& networkName) {
    for (RosterRowInfo* row : _parts.PlayerRows()) {
        if (row->GetNode().Name() == networkName && !_teamReadyToAdvance) {
            CurrentHighlightedRow = row;
            RequestSwap(row);
        }
    }
}

void ModifyLineupSideVariables::NetworkFieldingSwap(const std::string& networkName) {
    for (RosterRowInfo* row : _parts.PlayerRows()) {
        if (row->GetNode().Name() == networkName) {
            CurrentHighlightedRow = row;
            DoFieldingSwap();
            return;
        }
    }
}

void ModifyLineupSideVariables::NetworkSetAttributesPanel(bool attributesShown) const {
    if (_parts.details) {
        _parts.details->SetAttributesActive(attributesShown);
    }
}

void ModifyLineupSideVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    if (isShown) {
        Input().Suspend();
        return;
    }
    // Once the dialog closes, a local user has to confirm again, and the peer is told so that his
    // copy is no longer ready either. Sides that are not a local user's keep their state.
    Input().Resume();
    if (framework::DeviceExt::IsLocalUser(SideDevice())) {
        CancelSwap();
        RestoreDefaultState();
        TellPeer("RPC_ModifyLineup_BackPressed");
    }
}

}  // namespace game
