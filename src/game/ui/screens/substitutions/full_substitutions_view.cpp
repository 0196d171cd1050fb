/*
 * Runs the screen on which a user looks through both teams' players during a match and rearranges
 * his own. The shown side's lineup card is turned into four record lists, which PopulateScreen
 * hands to the variables component to be made into rows; from then on the rows carry the current
 * arrangement. A look at the other team copies the user's rows into backups and rebuilds from them
 * on return. Input counts only from the device that opened the screen, and only once the intro
 * clip has ended. Back either undoes the pick under way or, with none, calls MakeSwaps and closes
 * the screen.
 */
#include "game/ui/screens/substitutions/full_substitutions_view.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "game/audio/ui_sound.h"
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/full_substitutions_variables.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

ENGINE_TYPE(FullSubstitutionsView, SubstitutionsBaseView) {}

namespace {

/// The figures that the player data manager holds for him (in a season, the season's, whatever its stage or his
/// club), with what he has done in this match added.
std::shared_ptr<PlayerStats> StoredFiguresWithToday(int playerId, TeamSide side) {
    const std::shared_ptr<PlayerStats> stored = PlayerDataManager::Instance()->GetPlayerStats(playerId);
    if (!stored) {
        return nullptr;
    }
    // Today's figures go onto a copy, not onto the stored record. With 10 hits stored and 2 today,
    // each rebuild of the list gives 12; adding to the stored record would give 14 the second
    // time.
    const std::shared_ptr<PlayerStats> sum = stored->CopyCounters();
    if (const std::shared_ptr<PlayerStats> today = Setup().GetTeamPlayerStats(side)->GetPlayerStatsRecord(playerId)) {
        sum->UpdatePlayerStats(*today, eStatUpdateMode::eBoth);
    }
    return sum;
}

bool IsPitcherPosition(eZarvoTeamPosition position) {
    return ZarvoTeamPositionExt::IsPitcher(position);
}

/// Keeps the order within each group.
void EnabledFirst(SubstitutionBaseVariables::Records& records) {
    // Enabled A, disabled B and enabled C become A, C, B.
    std::ranges::stable_partition(records, [](const auto& record) { return record->Enabled; });
}

}  // namespace

// Input stays shut until the intro clip ends, because the handlers test _isIntroAnimFinished.
// ResolveAssets has to run first, or there is no component to subscribe to.
void FullSubstitutionsView::Init() {
    SubstitutionsBaseView::Init();
    _firstRun = false;
    _isPlayerSwapAnimPlaying = false;
    _isIntroAnimFinished = false;
    if (_menuVariables) {
        // Removing before adding leaves one handler however often Init runs. With two, the end of
        // the intro would send eScreenEntered twice.
        _menuVariables->OnAnimationFinished.RemoveAll(this);
        _menuVariables->OnAnimationFinished.Add(this, [this](FullSubstitutionsVariables::eAnimationList clip) {
            OnAnimationFinished(engine::ToInt(clip));
        });
    }
}

void FullSubstitutionsView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<FullSubstitutionsVariables>();
    if (_menuVariables) {
        _menuVariables->HideRightAttributeCard();
    }
}

void FullSubstitutionsView::Show() {
    UIScreenView::Show();
    // Paired with LetGoOfPrompts in Hide.
    HoldPromptsOf(*this, _fromDevice);
    AnalyticsEvents::EnterFullSubMenu();
    OnEntered();
}

void FullSubstitutionsView::Hide() {
    LetGoOfPrompts(*this);
    UIScreenView::Hide();
    OnLeft();
}

void FullSubstitutionsView::Destroy() {
    Reset();
    // The row getters, Selected and Highlighted dereference this pointer without a test, so none
    // of them may be called after this.
    _menuVariables = nullptr;
    UIScreenView::Destroy();
}

// The end of the outro is what hides the screen, and the end of the intro is what opens it to
// input.
void FullSubstitutionsView::OnAnimationFinished(int clip) {
    using enum FullSubstitutionsVariables::eAnimationList;
    if (clip == engine::ToInt(Outro)) {
        Hide();
    } else if (clip == engine::ToInt(Intro)) {
        // Sent before the flag is set, so a listener that runs during the dispatch still finds the
        // input handlers shut.
        DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(this));
        _isIntroAnimFinished = true;
    }
}

FullSubstitutionsView::Rows& FullSubstitutionsView::LineupRows() const {
    return _menuVariables->LineupRows();
}

FullSubstitutionsView::Rows& FullSubstitutionsView::BenchRows() const {
    return _menuVariables->BenchRows();
}

FullSubstitutionsView::Rows& FullSubstitutionsView::BullpenRows() const {
    return _menuVariables->BullpenRows();
}

FullSubstitutionsView::Rows& FullSubstitutionsView::OnTheMoundRows() const {
    return _menuVariables->OnTheMoundRows();
}

RosterRowInfo* FullSubstitutionsView::Selected() const {
    return _menuVariables->SelectedRow();
}

// Null when the cursor is on no row; DisplayPlayerData tests for that.
RosterRowInfo* FullSubstitutionsView::Highlighted() const {
    return _menuVariables->CurrentHighlightedRow;
}

namespace {

// Compares the rows themselves, not their players, because a pitcher who bats stands in two rows
// and only one of them is meant. A null row is in no list.
bool HoldsRow(const FullSubstitutionsView::Rows& rows, const RosterRowInfo* row) {
    return row != nullptr && std::ranges::any_of(rows, [row](const auto& each) { return each.Get() == row; });
}

}  // namespace

bool FullSubstitutionsView::InLineup(const RosterRowInfo* row) const {
    return HoldsRow(LineupRows(), row);
}

bool FullSubstitutionsView::InBench(const RosterRowInfo* row) const {
    return HoldsRow(BenchRows(), row);
}

bool FullSubstitutionsView::InBullpen(const RosterRowInfo* row) const {
    return HoldsRow(BullpenRows(), row);
}

bool FullSubstitutionsView::InMound(const RosterRowInfo* row) const {
    return HoldsRow(OnTheMoundRows(), row);
}

// Null while nobody is on the mound, since the list is then empty.
RosterRowInfo* FullSubstitutionsView::MoundRow() const {
    return OnTheMoundRows().empty() ? nullptr : OnTheMoundRows().front().Get();
}

// Follows the team on display, so it changes with ChangeActiveTeam. FieldingCard follows the match
// instead, and the two can be different cards.
const LineupCard& FullSubstitutionsView::ShownCard() const {
    return *Setup().GetLineupCard(_activeTeamSide);
}

LineupCard& FullSubstitutionsView::FieldingCard() const {
    return *Match().GetDefenseLineup();
}

void FullSubstitutionsView::Raise(UIEventID eventId) {
    DispatchEvent(eventId, _fromDevice);
}

// Outside a season, or with no main user or no active season, rosterType keeps the value it had.
void FullSubstitutionsView::SetScreenMode() {
    _screenMode = Setup().IsSeasonMode() ? eScreenMode::Franchise : eScreenMode::Regular;
    if (_screenMode != eScreenMode::Franchise) {
        return;
    }
    if (const User* user = Session::Current().MainUser()) {
        if (const std::shared_ptr<ISeason> season = user->GameProgress()->ActiveSeason()) {
            rosterType = season->RosterType();
        }
    }
}

void FullSubstitutionsView::SetUserTeam() {
    const std::shared_ptr<User>& homeUser = Setup().GetUser(TeamSide::Home);
    // Home needs a user there whose device opened the screen. Any other case gives Away, including
    // a home side with no user at all.
    _userTeamSide = homeUser && homeUser->Device() == _fromDevice ? TeamSide::Home : TeamSide::Away;
    _activeTeamSide = _userTeamSide;
    _curSwitchState = eSwitchStates::None;
    // Must follow the choice of side, which it reads through _activeTeamSide, and come before
    // UpdateScreen, whose records depend on the team id set here.
    SetActiveTeamData();
    UpdateScreen();
    _menuVariables->ActiveTeamChanged(_activeTeamSide);
}

void FullSubstitutionsView::SetActiveTeamData() {
    _curTeamId = Setup().GetTeam(_activeTeamSide);
    _useDesignatedHitter = ShownCard().UseDesignatedHitter();
}

std::vector<eZarvoTeamPosition> FullSubstitutionsView::GetFieldPositions() const {
    return ShownCard().FieldPositions();
}

// Rebuilds the lists from the card, so an arrangement that exists only in the rows is lost.
// ChangeActiveTeam therefore restores the user's own side from the backups instead.
void FullSubstitutionsView::UpdateScreen() {
    const LineupCard& card = ShownCard();
    // UpdateList appends to its target, so without clearing, a second call would list each player
    // twice.
    _lineup.clear();
    _bench.clear();
    _bullpen.clear();
    _onTheMound.clear();

    // Entry i is the position of the batter in slot i; UpdateList pairs the two by index.
    std::vector<eZarvoTeamPosition> slotPositions;
    for (int slot = 0; slot < LineupCard::kBatterCount; ++slot) {
        slotPositions.push_back(card.GetZarvoPosForBattingPos(slot));
    }
    UpdateList(card.GetCurrentBattersInBattingOrder(), _lineup, false, false, true, slotPositions);
    // Available batters go in before those already taken out, so the disabled rows come last. With
    // four available and two out, the latter get numbers 5 and 6.
    UpdateList(card.GetAvailableBatters(), _bench, false, true, true);
    UpdateList(card.GetSubbedBatters(), _bench, false, true, false);

    const PlayerDataManager& players = *PlayerDataManager::Instance();
    LineupCard::Players available;
    // The card gives pitchers as ids here, while UpdateList needs player data. A pitcher whose
    // data is not found is left out.
    for (const ZarvoTeam::PitcherInfo& pitcher : card.GetAvailablePitchers()) {
        if (std::shared_ptr<PlayerData> player = players.GetPlayerData(pitcher.PlayerId)) {
            available.push_back(std::move(player));
        }
    }
    UpdateList(available, _bullpen, true, true, true);
    UpdateList(card.GetSubbedPitchers(), _bullpen, true, true, false);
    if (const std::shared_ptr<PlayerData> current = card.GetCurrentPitcherData()) {
        // The pitcher on the mound can be picked only while somebody is available to replace him,
        // hence the test for an empty list of available pitchers.
        UpdateList({current}, _onTheMound, true, true, !card.GetAvailablePitchers().empty());
        // The front is there because the list was cleared above and the call just made adds
        // exactly one record.
        _onTheMound.front()->ShowPForPitcher = true;
    }
    PopulateScreen(true);
}

std::shared_ptr<RostersPlayerData> FullSubstitutionsView::MakeRecord(const PlayerData& player,
                                                                     eZarvoTeamPosition position, bool isPitcherList,
                                                                     bool enabled, int lineupNumber) const {
    auto record = RostersPlayerData::ForPlayer(player.Id(), position);
    record->PlayerName = InitialAndLastName(player);
    if (const std::shared_ptr<PlayerInjury> injury = PlayerDataManager::Instance()->GetPlayerInjury(player.Id())) {
        record->HasInjury = true;
        record->InjuryDesc = injury->GetDetailedName();
    }
    // The side comes from the team id and not from _activeTeamSide, so SetActiveTeamData must have
    // run before records are made. It picks the match figures that are added to the season's.
    const TeamSide side = Setup().GetTeam(TeamSide::Home) != _curTeamId ? TeamSide::Away : TeamSide::Home;
    if (_screenMode == eScreenMode::Franchise) {
        if (const std::shared_ptr<PlayerStats> season = StoredFiguresWithToday(player.Id(), side)) {
            // Stamina stays as the match or his record has it.
            const float staminaLeft = record->StaminaMin;
            const float staminaMost = record->StaminaMax;
            record->TakeStatistics(*season);
            record->StaminaMin = staminaLeft;
            record->StaminaMax = staminaMost;
        }
    }
    const LineupCard& card = ShownCard();
    // A pitcher with an entry on the card shows his stamina in this match; without one he keeps
    // what the record came with. Players of other positions get zero for both bounds.
    if (IsPitcherPosition(player.NaturalPosition())) {
        if (const std::shared_ptr<PitcherEntry> entry = card.GetPitcherEntryByPlayerId(player.Id())) {
            record->StaminaMin = entry->GameData()->Stamina();
            record->StaminaMax = entry->GameData()->MaxStamina();
        }
    } else {
        record->StaminaMin = 0.0f;
        record->StaminaMax = 0.0f;
    }
    // The closer is a relief pitcher by trade, and his slot is what puts him at the head of the bullpen.
    record->PitcherRotation = -1;
    if (IsPitcherPosition(player.NaturalPosition()) && card.TeamRosterData()) {
        for (const ZarvoTeam::PitcherInfo& pitcher : card.TeamRosterData()->Pitchers()) {
            if (pitcher.PlayerId == player.Id()) {
                record->PitcherRotation = pitcher.RotationPosition;
            }
        }
    }
    record->LineupNumber = lineupNumber;
    record->Enabled = enabled;
    // The list decides which figures are shown, not the player's trade: a pitcher listed in the
    // lineup appears with his batting figures.
    record->DisplayPitcherStats = isPitcherList;
    record->ForceBatterDisplay = !isPitcherList;
    return record;
}

// Appends one record for each source player, so calls for the same target add up. Batters keep the
// order given, while pitchers are sorted or grouped first.
void FullSubstitutionsView::UpdateList(const std::vector<std::shared_ptr<PlayerData>>& srcPlayers, Records& tgtDataList,
                                       bool isPitcherList, bool useNaturalPosition, bool enableListItems,
                                       const std::vector<eZarvoTeamPosition>& slotPositions) {
    Records made;
    for (std::size_t index = 0; index < srcPlayers.size(); ++index) {
        const PlayerData& player = *srcPlayers[index];
        // A batter takes the position of his slot: index 3 gets slotPositions[3]. An index past
        // the end of the slots falls back on the player's natural position.
        const eZarvoTeamPosition position =
            useNaturalPosition || index >= slotPositions.size() ? player.NaturalPosition() : slotPositions[index];
        // Numbers run on from what the target already holds: with four records there and one made
        // in this call, the next gets 4 + 1 + 1 = 6. They are given before the pitchers are
        // sorted, so they need not match the final order; SetLineupNumbers hides them outside the
        // lineup.
        auto record = MakeRecord(player, position, isPitcherList, enableListItems,
                                 static_cast<int>(tgtDataList.size() + made.size()) + 1);
        // True only for a player who is no pitcher by trade but stands in a pitcher's slot. Lists
        // built on natural positions never set it.
        record->IsPinchHitter =
            !useNaturalPosition && IsPitcherPosition(position) && !IsPitcherPosition(player.NaturalPosition());
        made.push_back(std::move(record));
    }
    if (!isPitcherList) {
        tgtDataList.insert(tgtDataList.end(), made.begin(), made.end());
        return;
    }
    const auto byOrder = [](const auto& first, const auto& second) { return first->CompareTo(second.get()) < 0; };
    // Pitchers who are already out get no grouping by rotation, just the order of CompareTo.
    if (!enableListItems) {
        std::ranges::stable_sort(made, byOrder);
        tgtDataList.insert(tgtDataList.end(), made.begin(), made.end());
        return;
    }
    Records closers;
    Records others;
    Records starters;
    for (auto& record : made) {
        // The closer is tested before the rotation range, so his slot decides even if the two
        // should overlap.
        if (record->PitcherRotation == ZarvoTeam::kCloserPitcherRotationPosition) {
            closers.push_back(record);
        } else if (record->PitcherRotation >= 1 && record->PitcherRotation <= ZarvoTeam::kPitchersInRotation) {
            starters.push_back(record);
        } else {
            others.push_back(record);
        }
    }
    // Only the middle group is sorted; closers and starters keep the order in which they came.
    // Starters with rotation 2 then 1 therefore stay 2, 1, at the end of the list.
    std::ranges::stable_sort(others, byOrder);
    for (const Records* group : {&closers, &others, &starters}) {
        tgtDataList.insert(tgtDataList.end(), group->begin(), group->end());
    }
}

// Turns the four record lists into rows and puts the cursor somewhere sensible. The numbering and
// display steps come last because they walk the rows that Init has just filled.
void FullSubstitutionsView::PopulateScreen(bool setFocus) {
    // UpdateScreen already puts the disabled last, but lists restored from rows can be mixed after
    // swaps.
    EnabledFirst(_bench);
    EnabledFirst(_bullpen);
    _menuVariables->Init(_lineup, _bench, _bullpen, _onTheMound, _fromDevice);
    // A user whose team is in the field starts on his pitcher. While he bats, looks at the other
    // team or has nobody on the mound, the cursor starts on the first batter. The pitcher is
    // selected even when setFocus is false.
    if (Match().GetDefenseSide() == _userTeamSide && !_onTheMound.empty() && ViewingOwnTeam()) {
        _menuVariables->SelectMoundPitcher();
    } else if (!LineupRows().empty()) {
        // Set even without focus, because DisplayPlayerData returns early when no row is
        // highlighted.
        _menuVariables->CurrentHighlightedRow = LineupRows().front();
        if (setFocus) {
            _menuVariables->SelectRow(*LineupRows().front());
        }
        DisplayPlayerData();
    }
    SetLineupNumbers();
    SetDisplayFormats();
}

// Renumbers the lineup from the order of its rows, so after a swap the numbers follow the new
// places. Each lineup row must hold data, while rows of the other lists may be empty and are
// skipped.
void FullSubstitutionsView::SetLineupNumbers() const {
    for (const Rows* rows : {&BenchRows(), &BullpenRows(), &OnTheMoundRows()}) {
        for (const RosterRowInfo* row : *rows) {
            if (row->data) {
                row->data->DisplayLineupNumber = false;
            }
        }
    }
    for (std::size_t index = 0; index < LineupRows().size(); ++index) {
        RosterRowInfo& row = *LineupRows()[index];
        row.data->DisplayLineupNumber = true;
        row.data->LineupNumber = static_cast<int>(index) + 1;
        row.Redraw(row.data);
    }
    // These rows are redrawn although only a flag changed, since a player who has left the lineup
    // would otherwise go on showing his old number.
    for (const Rows* rows : {&BenchRows(), &BullpenRows(), &OnTheMoundRows()}) {
        for (RosterRowInfo* row : *rows) {
            if (row->data) {
                row->Redraw(row->data);
            }
        }
    }
}

void FullSubstitutionsView::SetDisplayFormats() const {
    // Whoever stands in the lineup shows his batting figures, and whoever is in the bullpen or on the mound his
    // pitching ones, wherever a swap has brought him from.
    for (RosterRowInfo* row : LineupRows()) {
        row->data->DisplayPitcherStats = false;
        row->data->ForceBatterDisplay = true;
    }
    // The kind of figures is left alone for bench rows: a batter sent there from the lineup keeps
    // showing his batting ones.
    for (const Rows* rows : {&BenchRows(), &BullpenRows()}) {
        for (RosterRowInfo* row : *rows) {
            if (row->data) {
                row->data->DisplayLineupNumber = false;
            }
        }
    }
    for (const Rows* rows : {&BullpenRows(), &OnTheMoundRows()}) {
        for (RosterRowInfo* row : *rows) {
            if (row->data) {
                row->data->DisplayPitcherStats = true;
                row->data->ForceBatterDisplay = false;
            }
        }
    }
    // Redraws only once all flags are set, so each row is drawn with its final format.
    for (const Rows* rows : {&LineupRows(), &BenchRows(), &BullpenRows(), &OnTheMoundRows()}) {
        for (RosterRowInfo* row : *rows) {
            if (row->data) {
                row->Redraw(row->data);
            }
        }
    }
}

void FullSubstitutionsView::ClearSwap() {
    if (Selected() != nullptr) {
        // The selection is read through Selected, so it is cleared here to let later calls see no
        // pick. The two nulls below end the swap without naming rows that changed places.
        _menuVariables->ClearSelection(false);
        _menuVariables->OnFinishLineupSwap(nullptr, nullptr);
    }
    // Runs even when nothing was selected, so a call also refreshes numbers and formats after rows
    // have changed.
    SetLineupNumbers();
    SetDisplayFormats();
}

namespace {

// Makes a new record for each active row with data, so later edits to the rows do not reach the
// result. Hidden and empty rows are left out.
SubstitutionBaseVariables::Records RecordsOf(const SubstitutionBaseVariables::Rows& rows) {
    SubstitutionBaseVariables::Records records;
    for (const RosterRowInfo* row : rows) {
        if (row->data && row->GetNode().IsActive()) {
            records.push_back(std::make_shared<RostersPlayerData>(*row->data));
        }
    }
    return records;
}

}  // namespace

// Replaces the previous backup as a whole; only the latest one can be restored.
void FullSubstitutionsView::BackupLists() {
    _lineupBackup = RecordsOf(LineupRows());
    _benchBackup = RecordsOf(BenchRows());
    _bullpenBackup = RecordsOf(BullpenRows());
    _onTheMoundBackup = RecordsOf(OnTheMoundRows());
    _fieldPositionsBackup.clear();
    for (const RosterRowInfo* row : LineupRows()) {
        _fieldPositionsBackup.push_back(row->data->Position);
    }
}

// Refills the record lists but draws nothing, so callers follow it with PopulateScreen. It needs
// an earlier BackupLists, or the lists come out empty.
void FullSubstitutionsView::RestoreLists() {
    // Copies once more instead of sharing the records, so edits to the restored lists leave the
    // backup fit for another restore.
    const auto copyOf = [](const Records& from) {
        Records copy;
        for (const auto& record : from) {
            copy.push_back(std::make_shared<RostersPlayerData>(*record));
        }
        return copy;
    };
    _lineup = copyOf(_lineupBackup);
    _bench = copyOf(_benchBackup);
    _bullpen = copyOf(_bullpenBackup);
    _onTheMound = copyOf(_onTheMoundBackup);
    if (!_onTheMound.empty()) {
        // Set again because a swap may have put a different record on the mound since UpdateScreen
        // marked the first one.
        _onTheMound.front()->ShowPForPitcher = true;
    }
    // Stops at the shorter of the two lists, so a lineup of nine with eight saved positions leaves
    // the ninth record's position as copied.
    for (std::size_t index = 0; index < _lineup.size() && index < _fieldPositionsBackup.size(); ++index) {
        _lineup[index]->Position = _fieldPositionsBackup[index];
    }
}

void FullSubstitutionsView::ChangeActiveTeam() {
    if (Selected() != nullptr) {
        // A half-made pick is dropped first, so that it does not end up in the backup.
        _menuVariables->CancelSwap();
    }
    // Must come before the side flips and the rows are refilled, while they still show the user's
    // own arrangement.
    if (ViewingOwnTeam()) {
        BackupLists();
    }
    _activeTeamSide = _activeTeamSide == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
    SetActiveTeamData();
    // The other team is read afresh from its card, as its rows are never backed up here. The
    // user's team comes back from the backup, with any changes that only its rows held.
    if (!ViewingOwnTeam()) {
        UpdateScreen();
    } else {
        RestoreLists();
        // The user's card may have given up its designated hitter while the screen is open.
        _useDesignatedHitter = ShownCard().UseDesignatedHitter();
        PopulateScreen(true);
    }
    _menuVariables->ActiveTeamChanged(_activeTeamSide);
    if (NavbarManager* navBar = _menuVariables->navBar) {
        // Select and the second action are for changing players, so their prompts are locked while
        // the other team is shown and unlocked on return.
        for (const InputUtils::eInput input : {InputUtils::eInput::UI_Select, InputUtils::eInput::UI_Action2}) {
            if (ViewingOwnTeam()) {
                navBar->UnlockNavbar(input);
            } else {
                navBar->LockNavbar(input);
            }
        }
    }
}

void FullSubstitutionsView::ShowInPanel(PlayerInfoPanelSidePanelVariables* panel,
                                        AttributesAndStatsPanelSegmentView* details, const RosterRowInfo* row,
                                        eListSide side) const {
    if (panel == nullptr) {
        return;
    }
    // A row with kPitcherBatterEntryId counts as having no player, like a null or empty row: its
    // panel is hidden and nothing is looked up.
    const bool hasPlayer = row != nullptr && row->data && row->data->PlayerId != ZarvoTeam::kPitcherBatterEntryId;
    panel->GetNode().SetActive(hasPlayer);
    if (!hasPlayer) {
        return;
    }
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(row->data->PlayerId);
    if (!player) {
        return;
    }
    panel->DressForTheClubHePlaysFor();
    panel->UpdateAndRedraw(player.get(), side, eStatType::Natural, _curTeamId, row->data->Position);
    // The mobile path passes null here and gets the panel without the detailed figures.
    if (details != nullptr) {
        details->ShowPlayer(player.get(), _curTeamId, -1, row);
    }
}

// With no pick under way, the left panel follows the cursor and the right card is hidden. Once A
// is selected, A stays on the left while the player under the cursor, say B, shows on the right
// for comparison.
void FullSubstitutionsView::DisplayPlayerData() {
    if (!_menuVariables) {
        return;
    }
    const RosterRowInfo* highlighted = Highlighted();
    if (highlighted == nullptr) {
        return;
    }
    const RosterRowInfo* selected = Selected();
    if (selected == nullptr) {
        _menuVariables->HideRightAttributeCard();
        _showingRightPlayerInfo = false;
        ShowInPanel(_menuVariables->LeftPlayerInfoPanelVariables(), _menuVariables->LeftPlayerAttributes(), highlighted,
                    eListSide::Left);
        return;
    }
    _menuVariables->ShowRightAttributeCard();
    _showingRightPlayerInfo = true;
    ShowInPanel(_menuVariables->LeftPlayerInfoPanelVariables(), _menuVariables->LeftPlayerAttributes(), selected,
                eListSide::Left);
    ShowInPanel(_menuVariables->RightPlayerInfoPanelVariables(), _menuVariables->RightPlayerAttributes(), highlighted,
                eListSide::Right);
}

void FullSubstitutionsView::DisplayPlayerDataInPanelMobile(const RosterRowInfo* row) const {
    if (_menuVariables) {
        ShowInPanel(_menuVariables->LeftPlayerInfoPanelVariables(), nullptr, row, eListSide::Left);
    }
}

// Returning false leaves the input unclaimed. A claimed press does one of three things: undo a
// pick and rebuild the lists, undo a pick alone, or leave the screen.
bool FullSubstitutionsView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (device != _fromDevice || !_isIntroAnimFinished || state != UIInputState::DOWN) {
        return false;
    }
    switch (_curSwitchState) {
        case eSwitchStates::FielderToPitcher:
        case eSwitchStates::BullpenPitcherToFielder:
        case eSwitchStates::PitcherToFielderPhase1:
        case eSwitchStates::BenchFielderToPitcherPhase1:
        case eSwitchStates::ThreePhaseSwitchPhase2:
        case eSwitchStates::DesignatedHitterToPitcher:
        case eSwitchStates::AddPitcherToDesignatedHitterTeam:
            // The pick is cancelled before the lists are rebuilt, while its rows are still in
            // place. The rebuild then brings back the arrangement of the last backup.
            CancelPick();
            RestoreLists();
            PopulateScreen(true);
            _curSwitchState = eSwitchStates::None;
            return true;
        case eSwitchStates::DesignatedHitterToFielder:
        case eSwitchStates::FielderToDesignatedHitter:
            // In these two states cancelling the pick is enough, so the rows stay and the cursor
            // is not moved by a repopulation.
            CancelPick();
            _curSwitchState = eSwitchStates::None;
            return true;
        case eSwitchStates::None:
            break;
    }
    // Comes before the pitcher check, so the question is asked of the arrangement after the swaps.
    // If a pitcher must still be chosen, the event goes out and the screen stays open.
    MakeSwaps();
    if (MustChoosePitcher()) {
        Raise(UIEventID::eFullSubstitutionsMustChoosePitcher);
        return true;
    }
    // Set ahead of OnBackSelected, so that whatever this call leads to already finds it true.
    PauseComponent::SkipPauseEntryBarrier() = true;
    OnBackSelected(static_cast<UIScreenView*>(this));
    Hide();
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    return true;
}

bool FullSubstitutionsView::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                 UIInputState state) {
    if (device != _fromDevice || !_isIntroAnimFinished || state != UIInputState::DOWN) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    return true;
}

bool FullSubstitutionsView::HandleActionTwoInput(UIElement* element, Device device, UIInputType type,
                                                 UIInputState state) {
    if (device != _fromDevice || !_isIntroAnimFinished || state != UIInputState::DOWN) {
        return false;
    }
    // Does nothing while the other team is shown or a player is being switched, yet the press is
    // still claimed.
    if (ViewingOwnTeam() && !_menuVariables->IsSwitchingPlayer()) {
        SwitchPosition();
        // The panels are refreshed here because the switch may have changed what the highlighted
        // row holds.
        DisplayPlayerData();
    }
    return true;
}

bool FullSubstitutionsView::HandleTriggerPressed() {
    // The team cannot be changed in the middle of a pick or of a switch with several phases. The
    // press is claimed all the same.
    if (Selected() == nullptr && _curSwitchState == eSwitchStates::None) {
        ChangeActiveTeam();
    }
    return true;
}

bool FullSubstitutionsView::HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    if (device != _fromDevice || !_isIntroAnimFinished || state != UIInputState::DOWN) {
        return false;
    }
    return HandleTriggerPressed();
}

bool FullSubstitutionsView::HandleTriggerRightInput(UIElement* element, Device device, UIInputType type,
                                                    UIInputState state) {
    if (device != _fromDevice || !_isIntroAnimFinished) {
        return false;
    }
    // Only the press itself changes the team, so holding or releasing the trigger does not flip it
    // back. Unlike the left trigger, this one claims those other states too.
    if (state == UIInputState::DOWN) {
        HandleTriggerPressed();
    }
    return true;
}

// Claims the press without acting on it; the right bumper does the same.
bool FullSubstitutionsView::HandleBumperLeftInput(UIElement* element, Device device, UIInputType type,
                                                  UIInputState state) {
    return device == _fromDevice && _isIntroAnimFinished && state == UIInputState::DOWN;
}

bool FullSubstitutionsView::HandleBumperRightInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    return device == _fromDevice && _isIntroAnimFinished && state == UIInputState::DOWN;
}

}  // namespace game
