/*
 * Sorts a club's possible starters into a rotation list and a bullpen list, shows them as rows and
 * records which one a side has picked. The highlight follows the selection; Choose then writes
 * that row's player into the current GameSetup and marks the side ready. Local picks go through
 * ChooseAndTellPeer, which also sends them to the peer from the left panel, while picks received
 * from the peer go straight to Choose. BuildLists has to run before there are rows to pick. The
 * last methods carry the batting order across and refuse one that does not fit the club.
 */
#include "game/ui/screens/preparation/pitcher/choose_pitcher_side_variables.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"

namespace game {

namespace {

/// Everybody who may start, in the order of the two lists.
struct StarterCandidates {
    RosterSection::Records rotation;
    // Closers come first, then the other pitchers, then, behind a separator record, the players
    // whose natural position is not pitcher.
    RosterSection::Records bullpen;
};

// Each candidate starts out as a starting pitcher, even one from the bench; ListCandidates puts
// the natural position back for fielders.
std::shared_ptr<RostersPlayerData> CandidateRecord(int playerId, int rotationSlot) {
    auto record = RostersPlayerData::ForPlayer(playerId, eZarvoTeamPosition::StartingPitcher);
    record->PitcherRotation = rotationSlot;
    record->DisplayLineupNumber = false;
    return record;
}

void SortInPitchingOrder(RosterSection::Records& records) {
    std::ranges::sort(records,
                      [](const auto& first, const auto& second) { return first->CompareTo(second.get()) < 0; });
}

// The peer is told a pick by its row index, so both devices must arrive at the same order here.
// The rotation keeps the order of roster.Pitchers() and is not sorted.
StarterCandidates ListCandidates(const CompleteRosterData& roster) {
    StarterCandidates lists;
    RosterSection::Records closers;
    RosterSection::Records fielders;
    const auto add = [&](int playerId, int slot) {
        const auto record = CandidateRecord(playerId, slot);
        // The slot is tested before the natural position, so a fielder who holds a rotation slot
        // stays in the rotation list.
        if (slot >= 1 && slot <= ZarvoTeam::kPitchersInRotation) {
            lists.rotation.push_back(record);
        } else if (!ZarvoTeamPositionExt::IsPitcher(record->NaturalPosition)) {
            record->Position = record->NaturalPosition;
            fielders.push_back(record);
        } else {
            (slot == ZarvoTeam::kCloserPitcherRotationPosition ? closers : lists.bullpen).push_back(record);
        }
    };
    for (const ZarvoTeam::PitcherInfo& pitcher : roster.Pitchers()) {
        add(pitcher.PlayerId, pitcher.RotationPosition);
    }
    for (const std::shared_ptr<PlayerData>& player : roster.Query.GetPureBenchPlayerList()) {
        add(player->Id(), ZarvoTeam::kReliefPitcherRotationPosition);
    }

    // Sorting comes before the closers and the separator are put in, so the closers stay on top
    // and the separator is never compared with a player. With 2 closers, 5 relievers and 3
    // fielders, the closers take indices 0 to 1, the relievers 2 to 6, the separator 7 and the
    // fielders 8 to 10.
    SortInPitchingOrder(lists.bullpen);
    SortInPitchingOrder(fielders);
    lists.bullpen.insert(lists.bullpen.begin(), closers.begin(), closers.end());
    if (!fielders.empty()) {
        lists.bullpen.push_back(RostersPlayerData::Separator());
        lists.bullpen.insert(lists.bullpen.end(), fielders.begin(), fielders.end());
    }
    return lists;
}

}  // namespace

ENGINE_TYPE(ChoosePitcherSideVariables, MenuUIView) {
    ENGINE_FIELD(_parts);
    type.Method("TogglePagesMobile", &ChoosePitcherSideVariables::TogglePagesMobile);
    type.Method("OpenAttributesPanel", &ChoosePitcherSideVariables::OpenAttributesPanel);
}

void ChoosePitcherSideVariables::BuildLists() {
    const GameSetup& setup = GameSetup::Current();
    const std::shared_ptr<ZarvoTeam> club =
        SimulationDataManager::Instance()->GetZarvoTeam(_parts.Team(), setup.GetRosterType(_parts.TeamSide()));
    const StarterCandidates lists = ListCandidates(*club->GetCompleteRosterData(kFullRosterSize));
    _parts.CreateCards();
    _parts.first.Build(lists.rotation, "CP_Rotation_", SideDevice(), "rotn");
    _parts.second.Build(lists.bullpen, "CP_Bullpen_", SideDevice(), "bpen");
    _parts.Connect(*this, [this](RosterRowInfo& row) { OnButtonPressed(row); });

    const bool isComputer = SideDevice() == Device::Ai;
    // The index counts from zero within the rotation alone, and at() throws if it names no row
    // there.
    RosterRowInfo& proposed = *_parts.first.rows.at(setup.GetStartingPitcherIndex(_parts.Team(), isComputer));
    Highlight(proposed);
    // A computer's side is ready as soon as its lists are built, and its rows are then locked. A
    // player's side only gets the proposed row selected and stays unready until he confirms.
    if (isComputer) {
        Choose(proposed);
        _parts.SetSelectable(false);
    } else {
        _parts.Select(proposed);
    }
}

// Keeps the highlight on the selected row, or, when nothing is selected, puts the selection back
// on the highlighted row. It does nothing before BuildLists has set a highlight, or while a popup
// is open.
void ChoosePitcherSideVariables::OnUpdate() {
    if (!_highlightedRow || SideDevice() == Device::Ai || App::M().Popup().open()) {
        return;
    }
    if (RosterRowInfo* row = _parts.SelectedRow()) {
        Highlight(*row);
    } else {
        ResetButtonSelection(SideDevice());
    }
}

void ChoosePitcherSideVariables::ResetButtonSelection(Device device) {
    if (_highlightedRow && SideDevice() != Device::Ai) {
        _parts.Select(*_highlightedRow);
    }
}

void ChoosePitcherSideVariables::Highlight(RosterRowInfo& row) {
    _highlightedRow = &row;
    _parts.ShowPlayer(row, eStatType::Pitching);
}

// The event is raised after the choice because its listener checks at once whether both sides are
// ready.
void ChoosePitcherSideVariables::OnButtonPressed(RosterRowInfo& row) {
    ChooseAndTellPeer(row);
    OnChosenByPointer.Raise();
}

void ChoosePitcherSideVariables::SetSideReady() {
    framework::Log::Info("ChoosePitcherSideVariables.SetSideReady");
    // The highlighted row stands in when no row is selected; with neither, the side stays as it
    // was.
    if (RosterRowInfo* row = _parts.SelectedRow() != nullptr ? _parts.SelectedRow() : _highlightedRow.Get()) {
        framework::Log::Info("ChoosePitcherSideVariables.SetSideReady setting {0}", row->data->PlayerName);
        ChooseAndTellPeer(*row);
    }
}

void ChoosePitcherSideVariables::ForceSideReady() {
    // The countdown can end before the side's rows are built, while the club pictures still load.
    if (!_teamReadyToAdvance && !_parts.first.rows.empty()) {
        ChooseAndTellPeer(*_parts.first.rows.front());
    }
}

void ChoosePitcherSideVariables::ChooseAndTellPeer(RosterRowInfo& row) {
    // The rosters that are being exchanged were built around the starter.
    if (_rosterInited) {
        return;
    }
    if (_parts.IsLeft()) {
        const bool useBullpen = _parts.second.Contains(&row);
        // The index runs on from the rotation into the bullpen: with 5 rotation rows, the third
        // bullpen row is sent as 5 + 2 = 7. The separator counts as a row too.
        const int index = useBullpen ? static_cast<int>(_parts.first.rows.size()) + _parts.second.IndexOf(&row)
                                     : _parts.first.IndexOf(&row);
        MultiplayerManager::SendRPC("RPC_ChoosePitcher_ItemSelected", index, useBullpen);
    }
    Choose(row);
}

// The one place where a side becomes ready. It does not test _rosterInited: local picks are
// stopped in ChooseAndTellPeer, and the peer's by the view once it has continued.
void ChoosePitcherSideVariables::Choose(RosterRowInfo& row) {
    GameSetup& setup = GameSetup::Current();
    if (_parts.TeamSide() == TeamSide::Home) {
        setup.SetHomeTeamPitcherId(row.data->PlayerId);
        setup.SetHomeTeamPitcherHandedness(row.data->ThrowSide);
    } else {
        setup.SetAwayTeamPitcherId(row.data->PlayerId);
        setup.SetAwayTeamPitcherHandedness(row.data->ThrowSide);
    }
    _teamReadyToAdvance = true;
    Highlight(row);
    for (const RosterRowInfo* other : _parts.PlayerRows()) {
        other->SetSwapping(other == &row);
    }
    _parts.ShowReady(true);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
}

// Only the ready flag and the marks are taken back; the pitcher's id and throwing hand stay in the
// setup until the next Choose overwrites them.
void ChoosePitcherSideVariables::SetSideUnready() {
    _teamReadyToAdvance = false;
    for (const RosterRowInfo* row : _parts.PlayerRows()) {
        row->SetSelectable(true);
        row->SetSwapping(false);
    }
    _parts.ShowReady(false);
    if (_parts.IsLeft()) {
        MultiplayerManager::SendRPC("RPC_ChoosePitcher_SetUnready");
    }
}

void ChoosePitcherSideVariables::ToggleAttributesPanel() const {
    const bool attributesActive = _parts.details->TogglePanel();
    if (_parts.IsLeft()) {
        // The resulting state is sent, not the fact of a toggle, so the peer's copy ends up the
        // same even if it differed before.
        MultiplayerManager::SendRPC("RPC_ChoosePitcherSetAttributesPanel", attributesActive);
    }
}

void ChoosePitcherSideVariables::EnableButtonColliders(bool isEnabled) const {
    // A computer's rows stay locked, even when the popup closes and the others are enabled again.
    _parts.SetSelectable(isEnabled && SideDevice() != Device::Ai);
    // The rows come back with the head of the rotation under the selection, whatever it was on before the popup.
    if (isEnabled && framework::DeviceExt::IsLocalUser(SideDevice()) && !_parts.first.rows.empty()) {
        _parts.Select(*_parts.first.rows.front());
    }
}

// Undoes the numbering of ChooseAndTellPeer: 7 with useBullpen and 5 rotation rows gives bullpen
// row 2. The arithmetic is signed, so 3 with useBullpen gives -2 and is refused instead of
// wrapping round. Choose is called directly, so the pick is not sent back to the peer.
void ChoosePitcherSideVariables::OnlineOpponentItemSelected(int highlightIndex, bool useBullpen) {
    const auto& rows = useBullpen ? _parts.second.rows : _parts.first.rows;
    const std::ptrdiff_t index = highlightIndex - (useBullpen ? std::ssize(_parts.first.rows) : 0);
    if (index < 0 || index >= std::ssize(rows) || rows[index]->data->IsSeparator()) {
        framework::Log::Warning("The opponent chose row {0}, which holds no pitcher", highlightIndex);
        return;
    }
    Choose(*rows[index]);
}

void ChoosePitcherSideVariables::NetworkSetAttributesPanel(bool peerAttributesActive) const {
    if (_parts.details) {
        _parts.details->SetAttributesActive(peerAttributesActive);
    }
}

// The match's roster for this side must already exist, as it is used without a test. The two texts
// are what UpdateOpponentRosterData reads on the other device.
void ChoosePitcherSideVariables::SendRosterToOpponent() const {
    std::string positions;
    std::string playerIds;
    GameSetup::Current().GetTeamRosterData(_parts.TeamSide())->ConvertLineupToOnlineData(positions, playerIds);
    MultiplayerManager::SendRPC("RPC_ChoosePitcher_UpdateOpponentRosterData", positions, playerIds);
}

bool ChoosePitcherSideVariables::UpdateOpponentRosterData(const std::string& positions,
                                                          const std::string& playerIds) const {
    const std::shared_ptr<TeamRoster>& roster = GameSetup::Current().GetTeamRosterData(_parts.TeamSide());
    if (!roster) {
        return false;
    }
    // The texts are applied to a copy, so a lineup refused at any check below leaves the match's
    // roster untouched. The accepted copy is then moved into the shared object itself, and whoever
    // holds that roster sees the new order.
    TeamRoster received = *roster;
    try {
        received.UpdateLineupFromOnlineData(positions, playerIds);
    } catch (const std::invalid_argument& error) {
        framework::Log::Warning("The opponent's lineup was refused: {0}", error.what());
        return false;
    }
    // Players are looked up in the roster held before the update, so the received lineup cannot
    // vouch for its own names. The pitcher's batting entry is a special id and is let through
    // without a lookup.
    const bool areAllOurs = std::ranges::all_of(received.Fielders(), [&](const ZarvoTeam::LineupEntry& entry) {
        return entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId || roster->HasPlayer(entry.PlayerId);
    });
    // The count is needed as well, since all_of is true for an empty lineup.
    if (!areAllOurs || std::ssize(received.Fielders()) < ZarvoTeam::kRequiredFielders) {
        framework::Log::Warning("The opponent's lineup was refused: it is no batting order of his club");
        return false;
    }
    *roster = std::move(received);
    return true;
}

}  // namespace game
