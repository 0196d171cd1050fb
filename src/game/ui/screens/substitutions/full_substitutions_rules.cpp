/*
 * Judges pairs of picked rows, changes the screen's lineup records to suit, and finally turns them
 * into match calls. CanStartSwap judges the first pick and CanFinishSwap the second, which either
 * approves a plain swap or sets _curSwitchState and starts a switch of several steps. Those steps
 * move shared records between lineup, bench, bullpen and mound until EndSwitch sets the state back
 * to None. Trades of field positions reach the match at once, while replaced players wait for
 * MakeSwaps, which compares the rows with the match's lineup card.
 */
#include <algorithm>

#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/full_substitutions_variables.h"
#include "game/ui/screens/substitutions/full_substitutions_view.h"

// The substitution rules of the full substitution screen: which picks may pair up, what each switch does to the
// screen's copy of the lineup, and what reaches the match at once or when the user leaves.

namespace game {

namespace {

bool IsPitcherAt(eZarvoTeamPosition position) {
    return ZarvoTeamPositionExt::IsPitcher(position);
}

/// A pinch hitter in the pitcher's slot counts as a batter.
bool CountsAsPitcher(const RostersPlayerData& record) {
    return IsPitcherAt(record.Position) && !record.IsPinchHitter;
}

/// A pitcher who takes a slot of the batting order, shown with his batting figures.
std::shared_ptr<RostersPlayerData> PitcherAsBatter(const RostersPlayerData& pitcher, int slot) {
    // A copy, because a pitcher who bats is shown twice, in the order and on the mound, with
    // different display flags. The two records are matched by PlayerId elsewhere in these rules.
    auto batting = std::make_shared<RostersPlayerData>(pitcher);
    batting->LineupNumber = slot;
    batting->DisplayLineupNumber = true;
    batting->DisplayPitcherStats = false;
    batting->ForceBatterDisplay = true;
    batting->Enabled = true;
    return batting;
}

/// The same pitcher's record for the mound, with his pitching figures.
std::shared_ptr<RostersPlayerData> PitcherOnTheMound(const RostersPlayerData& pitcher) {
    auto pitching = std::make_shared<RostersPlayerData>(pitcher);
    // The copied LineupNumber stays in the record and is merely not shown.
    pitching->DisplayLineupNumber = false;
    pitching->DisplayPitcherStats = true;
    pitching->ForceBatterDisplay = false;
    pitching->Enabled = true;
    return pitching;
}

}  // namespace

// Counts the men who can still be picked. Someone filed by Leaves is disabled, so three active
// bullpen rows of which one has left the game count as 2.
int FullSubstitutionsView::GetNumEnabledPlayersInNavBlock(const Rows& rows) {
    return static_cast<int>(std::ranges::count_if(
        rows, [](const RosterRowInfo* row) { return row->GetNode().IsActive() && row->data && row->data->Enabled; }));
}

bool FullSubstitutionsView::IsUserOnOffense() const {
    // Tests the side on view. CanSwap has by then refused picks made while the other team is
    // shown.
    return Match().GetOffenseSide() == _activeTeamSide;
}

int FullSubstitutionsView::GetDesignatedHitterIndexFromLineup() const {
    const Rows& rows = LineupRows();
    const auto found = std::ranges::find_if(
        rows, [](const RosterRowInfo* row) { return row->data->Position == eZarvoTeamPosition::DesignatedHitter; });
    // The distance from the first row is the index in the order, so a designated hitter in the
    // fourth row gives 3. Callers must test for -1.
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Matches runners by player id and reports the base they started from. ke_None covers a missing
// runner collection, a man who is not running and a runner without a start base; MakeSwaps reads
// it as not on base.
eBaseType FullSubstitutionsView::GetCurrentBaseForPlayer(int playerId) const {
    if (!Match().RunnerCollection()) {
        return eBaseType::ke_None;
    }
    for (const Runner* runner : Match().RunnerCollection()->ActiveRunners()) {
        const auto entry = runner->LineupEntry();
        if (entry && entry->PlayerData() && entry->PlayerData()->Id() == playerId && runner->StartBase()) {
            return runner->StartBase()->BaseType();
        }
    }
    return eBaseType::ke_None;
}

bool FullSubstitutionsView::MustChoosePitcher() const {
    const LineupCard& fielders = FieldingCard();
    // Both halves are needed: once a new pitcher is on the card, the earlier removal no longer
    // holds the user back.
    return fielders.LastPitcherRemoved() && !fielders.GetCurrentPitcherData();
}

std::shared_ptr<RostersPlayerData> FullSubstitutionsView::Copy(const RostersPlayerData& record) {
    return std::make_shared<RostersPlayerData>(record);
}

// Drops the pick and puts the marks, numbers and formats back. It does not touch _curSwitchState,
// so CancelDoubleSwitch and CancelDesignatedHitterSwitch reset that themselves. Records already
// moved between lists stay where they are.
void FullSubstitutionsView::CancelPick() {
    if (Selected() != nullptr) {
        _menuVariables->CancelSwap();
    }
    if (_menuVariables->IsSwitchingPosition()) {
        _menuVariables->FinishPositionSwap();
    }
    // The picks of a switch can sit in any of the four lists, so the swapping mark is cleared in
    // all of them.
    for (const Rows* rows : {&LineupRows(), &BenchRows(), &BullpenRows(), &OnTheMoundRows()}) {
        for (const RosterRowInfo* row : *rows) {
            row->SetSwapping(false);
        }
    }
    SetLineupNumbers();
    SetDisplayFormats();
}

void FullSubstitutionsView::EndSwitch() {
    // A finished switch also ends the player swap, so that position swaps are open again.
    if (Selected() != nullptr) {
        _menuVariables->ClearSelection(false);
    }
    if (_menuVariables->IsSwitchingPlayer()) {
        _menuVariables->OnFinishLineupSwap(nullptr, nullptr);
    }
    _curSwitchState = eSwitchStates::None;
    // Undoes the narrowing done by the start methods, which leave a single list open for the next
    // pick.
    _menuVariables->SetListsSelectable(true, true, true, true);
    _menuVariables->EnableButtonColliders(true);
    SetLineupNumbers();
    SetDisplayFormats();
}

// Files a man who leaves the game under the bullpen or the bench, by his natural position.
// Disabled, he is still listed but no longer counts as available. His Position is overwritten, so
// callers read it beforehand: a natural shortstop who was playing second base is filed as a
// shortstop, and second base would be lost.
void FullSubstitutionsView::Leaves(const std::shared_ptr<RostersPlayerData>& record) {
    record->Enabled = false;
    record->IsPinchHitter = false;
    record->DisplayLineupNumber = false;
    if (IsPitcherAt(record->NaturalPosition)) {
        record->Position = record->NaturalPosition;
        record->ForceBatterDisplay = false;
        record->DisplayPitcherStats = true;
        _menuVariables->AddToBullpen(record);
    } else {
        record->Position = record->NaturalPosition;
        _menuVariables->AddToBench(record);
    }
}

void FullSubstitutionsView::PlaySwapSound(bool isOutOfPosition) const {
    UISound::Play(UISound::SoundType::eSelect,
                  isOutOfPosition ? UISound::SoundEvent::eWarning : UISound::SoundEvent::eGeneric, true);
}

bool FullSubstitutionsView::CanSwap(const RostersPlayerData& playerData, bool silently) {
    // These refusals raise no message: the other team is on view, the intro is still playing, or a
    // popup is waiting for its answer.
    if (!ViewingOwnTeam() || !_isIntroAnimFinished || App::M().Popup().open()) {
        return false;
    }
    // The refusal below needs four things together: a pick in a pitcher's position, a current
    // pitcher who has not faced a batter, the user's team in the field, and that pitcher not yet
    // removed. If one is missing the pick passes, so a shortstop can be picked although the
    // pitcher has faced nobody.
    if (!IsPitcherAt(playerData.Position) || Match().CurrentPitcherHasFacedOneBatter() ||
        Match().GetDefenseSide() != _userTeamSide || FieldingCard().LastPitcherRemoved()) {
        return true;
    }
    CancelPick();
    if (!silently) {
        Raise(UIEventID::eInvalidPitcherSubMustFaceBatter);
    }
    return false;
}

bool FullSubstitutionsView::CanStartSwap(const RostersPlayerData& playerData, bool silently) {
    if (!CanSwap(playerData, false)) {
        return false;
    }
    RosterRowInfo* highlighted = Highlighted();
    // The tests below apply when the record is the highlighted row's own, compared by address and
    // not by player id.
    if (highlighted == nullptr || highlighted->data.get() != &playerData) {
        return true;
    }
    // With nobody on the mound a bullpen pick is the whole move. It is carried out here, and false
    // tells the caller that no second pick is to follow.
    if (InBullpen(highlighted) && (OnTheMoundRows().empty() || !MoundRow()->GetNode().IsActive())) {
        StartMoveBullpenPitcherToPitcher(*highlighted);
        return false;
    }
    if (_curSwitchState == eSwitchStates::ThreePhaseSwitchPhase2) {
        // The new pitcher comes from the bullpen.
        return InBullpen(highlighted);
    }
    // A first pick needs a possible partner. For a lineup row that is an enabled man in the
    // bullpen or on the bench, for the mound one in the bullpen; other rows pass.
    if (InLineup(highlighted)) {
        return GetNumEnabledPlayersInNavBlock(BullpenRows()) > 0 || GetNumEnabledPlayersInNavBlock(BenchRows()) > 0;
    }
    if (InMound(highlighted)) {
        return GetNumEnabledPlayersInNavBlock(BullpenRows()) > 0;
    }
    return true;
}

// True lets the caller carry out a plain swap of the two rows, whose positions are already
// exchanged here. False means that the pair was refused or that a switch has taken it over.
bool FullSubstitutionsView::CanFinishSwap(const RostersPlayerData& target, bool silently) {
    if (!CanSwap(target, false)) {
        return false;
    }
    RosterRowInfo* sourceRow = Selected();
    if (sourceRow == nullptr) {
        return false;
    }
    const RostersPlayerData& source = *sourceRow->data;
    // With a switch under way this pick belongs to its next step. CheckDoubleSwitch finds that
    // step from the state, and no plain swap follows.
    if (_curSwitchState != eSwitchStates::None) {
        CheckDoubleSwitch(IsPitcherAt(source.Position), IsPitcherAt(target.Position));
        DisplayPlayerData();
        return false;
    }
    const bool isSourcePitcher = CountsAsPitcher(source);
    const bool isTargetPitcher = CountsAsPitcher(target);
    // While a designated hitter is in use, a pitcher paired with a batter changes that
    // arrangement, so the user is asked first. A bullpen pitcher and then the designated hitter
    // gives DesignatedHitterToPitcher; the same pitcher and then a shortstop gives
    // AddPitcherToDesignatedHitterTeam. The picks may come in either order.
    if (_useDesignatedHitter && isSourcePitcher != isTargetPitcher) {
        const eZarvoTeamPosition batterPosition = isTargetPitcher ? source.Position : target.Position;
        if (batterPosition == eZarvoTeamPosition::DesignatedHitter || ZarvoTeamPositionExt::IsFielder(batterPosition)) {
            _curSwitchState = batterPosition == eZarvoTeamPosition::DesignatedHitter
                                  ? eSwitchStates::DesignatedHitterToPitcher
                                  : eSwitchStates::AddPitcherToDesignatedHitterTeam;
            Raise(UIEventID::eFullSubstitutionsShowDesignatedHitterSwitch);
            return false;
        }
    }
    if (isSourcePitcher == isTargetPitcher) {
        const int enabledBullpen = GetNumEnabledPlayersInNavBlock(BullpenRows());
        // Tells which of the two picks is already in the game. The man in the lineup or on the
        // mound goes out and the other comes in, whichever was picked first.
        const bool sourceStays = InLineup(sourceRow) || InMound(sourceRow);
        RosterRowInfo* highlighted = Highlighted();
        RostersPlayerData& incoming = sourceStays ? *highlighted->data : *sourceRow->data;
        RostersPlayerData& outgoing = sourceStays ? *sourceRow->data : *highlighted->data;
        // The order matters: the newcomer takes the position before the leaving man falls back to
        // his natural one. If a bench second baseman comes in for the shortstop, his Position
        // becomes shortstop. The pinch hitter mark is handed over in the same way.
        incoming.Position = outgoing.Position;
        outgoing.Position = outgoing.NaturalPosition;
        incoming.IsPinchHitter = outgoing.IsPinchHitter;
        outgoing.IsPinchHitter = false;
        // Whoever replaces a pinch hitter is a pinch hitter too, so he keeps his natural position
        // and not the one just copied.
        if (incoming.IsPinchHitter) {
            incoming.Position = incoming.NaturalPosition;
        }
        if (isSourcePitcher && isTargetPitcher) {
            incoming.ShowPForPitcher = true;
            // The count was taken before the exchange, when the newcomer was still in the bullpen.
            // At 1 he was the last one available, so nobody could relieve him and his row is
            // disabled.
            if (enabledBullpen <= 1) {
                incoming.Enabled = false;
            }
            // Must run before the caller exchanges the rows, because it recognises the leaving
            // pitcher by the record still in his row.
            KeepThePitcherWhoBatsOnTheMound(sourceStays ? *sourceRow : *highlighted, incoming);
        }
        return true;
    }
    // One pitcher and one batter with no designated hitter question to ask: the pair can only be
    // some form of double switch or pinch hit.
    CheckDoubleSwitch(isSourcePitcher, isTargetPitcher);
    return false;
}

void FullSubstitutionsView::KeepThePitcherWhoBatsOnTheMound(const RosterRowInfo& leavingRow,
                                                            const RostersPlayerData& incoming) {
    // Without a designated hitter the pitcher bats: a new one takes both his place in the order and the mound.
    RosterRowInfo* mound = MoundRow();
    if (mound == nullptr || !mound->data || !mound->GetNode().IsActive()) {
        return;
    }
    const int leaving = mound->data->PlayerId;
    // He was replaced in the batting order, so the mound has to follow. The new mound record takes
    // over whether the old one was enabled.
    if (InLineup(&leavingRow) && leavingRow.data->PlayerId == leaving) {
        const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(incoming);
        pitching->Enabled = mound->data->Enabled;
        _menuVariables->SetMoundPitcher(pitching);
        return;
    }
    if (!InMound(&leavingRow)) {
        return;
    }
    // He was replaced on the mound, so his row in the order has to follow. With player 7 pitching
    // and batting ninth, the row that holds id 7 is redrawn with the new pitcher under
    // LineupNumber 9.
    for (RosterRowInfo* row : LineupRows()) {
        if (row->data->PlayerId == leaving) {
            row->Redraw(PitcherAsBatter(incoming, row->data->LineupNumber));
        }
    }
}

// Finishes the pending step of a switch or, with none pending, works out which switch the pair
// calls for. False means that the pair was refused or that a question was raised. CanFinishSwap
// ignores the result and returns false in both cases.
bool FullSubstitutionsView::CheckDoubleSwitch(bool isSourcePitcher, bool isTargetPitcher) {
    switch (_curSwitchState) {
        case eSwitchStates::FielderToPitcher:
        case eSwitchStates::BullpenPitcherToFielder:
            FinishTwoPhaseDoubleSwitch();
            return true;
        case eSwitchStates::ThreePhaseSwitchPhase2:
            FinishThreePhaseDoubleSwitch();
            return true;
        case eSwitchStates::None:
            break;
        // The remaining states have no step to finish here, so the pick changes nothing.
        default:
            return true;
    }
    const auto refuse = [this](UIEventID message) {
        CancelPick();
        Raise(message);
        return false;
    };
    // A double switch uses up a bullpen pitcher and a bench man, so both lists need someone
    // enabled. The bullpen is tested first, and so its message wins when both are empty.
    if (GetNumEnabledPlayersInNavBlock(BullpenRows()) == 0) {
        return refuse(UIEventID::eInvalidPitcherSubEmptyBullpen);
    }
    if (GetNumEnabledPlayersInNavBlock(BenchRows()) == 0) {
        return refuse(UIEventID::eInvalidPitcherSubEmptyBench);
    }
    const RosterRowInfo* mound = MoundRow();
    const bool moundIsEmpty = mound == nullptr || !mound->GetNode().IsActive() || !mound->data;
    // A disabled man on the mound counts as nobody, unless the last pitcher has been removed from
    // the card.
    if (moundIsEmpty || (!mound->data->Enabled && !FieldingCard().LastPitcherRemoved())) {
        return refuse(UIEventID::eInvalidPitcherSubEmptyMound);
    }

    RosterRowInfo* source = Selected();
    RosterRowInfo* target = Highlighted();
    if (source == nullptr || target == nullptr) {
        return true;
    }
    eSwitchStates next = eSwitchStates::None;
    // Pairs a batter in the lineup with a bullpen pitcher, in either order below. One more pick is
    // then needed, a bench man for the old pitcher's slot. A bench man paired with a pitcher needs
    // two more: the new pitcher, and the fielder he bats for.
    if (!isSourcePitcher && InLineup(source) && isTargetPitcher && InBullpen(target)) {
        // A pinch hitter gives his slot straight to the pitcher. No fielder is displaced, so there
        // is no question and no further step.
        if (source->data->IsPinchHitter) {
            DoPinchHitterPitcherSwap(*source, *target);
            return true;
        }
        next = eSwitchStates::FielderToPitcher;
    } else if (isSourcePitcher && InBullpen(source) && !isTargetPitcher && InLineup(target)) {
        if (target->data->IsPinchHitter) {
            DoPinchHitterPitcherSwap(*target, *source);
            return true;
        }
        next = eSwitchStates::BullpenPitcherToFielder;
    } else if (!isSourcePitcher && InBench(source) && isTargetPitcher) {
        next = eSwitchStates::BenchFielderToPitcherPhase1;
    } else if (isSourcePitcher && !isTargetPitcher && InBench(target)) {
        next = eSwitchStates::PitcherToFielderPhase1;
    } else if (!isSourcePitcher && isTargetPitcher && (InLineup(target) || InMound(target))) {
        next = eSwitchStates::BenchFielderToPitcherPhase1;
    } else {
        return true;
    }
    const bool isPinchHit =
        next == eSwitchStates::BenchFielderToPitcherPhase1 || next == eSwitchStates::PitcherToFielderPhase1;
    // While the team bats, a bench man for the pitcher is a pinch hitter, and the choice of a new
    // pitcher can wait.
    if (isPinchHit && IsUserOnOffense()) {
        DoPinchHitterSwap();
        return true;
    }
    // Set before the event is raised, because DoDoubleSwitch chooses its branch by this state when
    // the answer comes.
    _curSwitchState = next;
    Raise(UIEventID::eFullSubstitutionsShowDoubleSwitch);
    return false;
}

void FullSubstitutionsView::DoDoubleSwitch() {
    switch (_curSwitchState) {
        case eSwitchStates::FielderToPitcher:
        case eSwitchStates::BullpenPitcherToFielder:
            AnalyticsEvents::DoubleSwitch();
            StartDoubleSwitchBullpenPitcherToFielder();
            break;
        case eSwitchStates::PitcherToFielderPhase1:
        case eSwitchStates::BenchFielderToPitcherPhase1:
            AnalyticsEvents::DoubleSwitch();
            StartThreePhaseDoubleSwitch();
            break;
        default:
            break;
    }
}

void FullSubstitutionsView::CancelDoubleSwitch() {
    // The pick was made but no record has moved yet when the question is declined, so dropping the
    // pick and the state is enough.
    CancelPick();
    _curSwitchState = eSwitchStates::None;
}

// First step of the switch with two phases. If the shortstop bats second and the old pitcher
// ninth, the shortstop leaves and the new pitcher bats second and takes the mound. The old
// pitcher's row is then selected for the user, who still has to choose a bench man for it.
void FullSubstitutionsView::StartDoubleSwitchBullpenPitcherToFielder() {
    BackupLists();
    RosterRowInfo* fielderRow = Highlighted();
    RosterRowInfo* pitcherRow = Selected();
    if (fielderRow == nullptr || pitcherRow == nullptr) {
        return;
    }
    // The picks may come in either order; after this fielderRow holds the man who is not a
    // pitcher.
    if (IsPitcherAt(fielderRow->data->Position)) {
        std::swap(fielderRow, pitcherRow);
    }
    const std::shared_ptr<RostersPlayerData> fielder = fielderRow->data;
    const std::shared_ptr<RostersPlayerData> newPitcher = pitcherRow->data;
    _menuVariables->ClearSelection(true);

    // Saved before Leaves overwrites it, and in a member because the bench man gets this position
    // in a later call.
    DoubleSwitchFielderPosition = fielder->Position;
    const int slot = fielder->LineupNumber;
    Leaves(fielder);

    // Both copies are made from the bullpen record before it is removed from its list below.
    const std::shared_ptr<RostersPlayerData> batting = PitcherAsBatter(*newPitcher, slot);
    fielderRow->Redraw(batting);

    const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(*newPitcher);
    _menuVariables->SetMoundPitcher(pitching);
    _menuVariables->RemoveFromBullpen(*newPitcher);

    for (RosterRowInfo* row : LineupRows()) {
        // Finds the old pitcher's place in the order. The row just filled is excluded, since the
        // new pitcher may carry the same position. Made unselectable, the row stays the fixed
        // first half of the next pick.
        if (row != fielderRow && row->data->Position == eZarvoTeamPosition::StartingPitcher) {
            MenuUtils::PlayUnlessCurrent(&row->GetNode(), "HighlightOn");
            _menuVariables->SetSelectedRow(row);
            row->SetSelectable(false);
        }
    }
    // Leaves just the bench open, which is where the missing man comes from.
    _menuVariables->SetListsSelectable(false, false, true, false);
    if (!BenchRows().empty()) {
        _menuVariables->SelectRow(*BenchRows().front());
    }
}

// Second step: the bench man takes the old pitcher's place in the order and the position of the
// fielder who left. In the example above he bats ninth and plays shortstop.
void FullSubstitutionsView::FinishTwoPhaseDoubleSwitch() {
    RosterRowInfo* pitcherSlot = Selected();
    RosterRowInfo* benchRow = Highlighted();
    // A pick outside the bench changes nothing, and the switch goes on waiting.
    if (pitcherSlot == nullptr || benchRow == nullptr || !InBench(benchRow)) {
        return;
    }
    const std::shared_ptr<RostersPlayerData> outgoing = pitcherSlot->data;
    const std::shared_ptr<RostersPlayerData> bench = benchRow->data;
    const int slot = outgoing->LineupNumber;
    Leaves(outgoing);
    bench->LineupNumber = slot;
    bench->DisplayLineupNumber = true;
    bench->Position = DoubleSwitchFielderPosition;
    pitcherSlot->Redraw(bench);
    _menuVariables->RemoveFromBench(*bench);
    EndSwitch();
    // The match trades just the two positions here. The new players follow in MakeSwaps, slot by
    // slot, and find the positions already in their new places.
    Match().SwitchPlayerFieldPositions(_activeTeamSide, DoubleSwitchFielderPosition,
                                       eZarvoTeamPosition::StartingPitcher, _useDesignatedHitter);
}

// First step of the switch with three phases. The bench man takes the pitcher's place in the order
// at once, but which position he plays stays open until the user has picked a new pitcher and the
// fielder who leaves.
void FullSubstitutionsView::StartThreePhaseDoubleSwitch() {
    BackupLists();
    RosterRowInfo* pitcherRow = Highlighted();
    RosterRowInfo* benchRow = Selected();
    if (pitcherRow == nullptr || benchRow == nullptr) {
        return;
    }
    if (!IsPitcherAt(pitcherRow->data->Position)) {
        std::swap(pitcherRow, benchRow);
    }
    if (InMound(pitcherRow)) {
        // Picked on the mound, the pitcher who bats gives up his place in the order.
        const int pitcher = pitcherRow->data->PlayerId;
        const auto batting = std::ranges::find_if(
            LineupRows(), [pitcher](const RosterRowInfo* row) { return row->data->PlayerId == pitcher; });
        pitcherRow = batting == LineupRows().end() ? nullptr : *batting;
    }
    // The man on the mound need not have a row in the order. Then there is no slot to give away,
    // and the switch is cancelled before any record moves.
    if (pitcherRow == nullptr || !InLineup(pitcherRow)) {
        CancelDoubleSwitch();
        return;
    }
    _menuVariables->ClearSelection(true);
    _menuVariables->OnFinishLineupSwap(nullptr, nullptr);
    // Kept because the selection is gone by the last step, which must still give the man in this
    // row a position.
    ThreePhaseLineupRowInfo = pitcherRow;
    const std::shared_ptr<RostersPlayerData> outgoing = pitcherRow->data;
    const std::shared_ptr<RostersPlayerData> bench = benchRow->data;
    const int slot = outgoing->LineupNumber;
    Leaves(outgoing);
    bench->DisplayLineupNumber = true;
    bench->LineupNumber = slot;
    bench->ForceBatterDisplay = true;
    pitcherRow->Redraw(bench);
    _menuVariables->RemoveFromBench(*bench);

    // Leaves just the bullpen open. Together with the new state below, which makes CanStartSwap
    // turn down other rows, this forces the next pick to be a pitcher.
    _menuVariables->SetListsSelectable(false, false, false, true);
    if (!BullpenRows().empty()) {
        _menuVariables->SelectRow(*BullpenRows().front());
    }
    _curSwitchState = eSwitchStates::ThreePhaseSwitchPhase2;
}

// Last step: if the shortstop batting second is picked to leave, the new pitcher bats second and
// takes the mound, and the bench man placed earlier becomes the shortstop.
void FullSubstitutionsView::FinishThreePhaseDoubleSwitch() {
    RosterRowInfo* pitcherRow = Selected();
    RosterRowInfo* fielderRow = Highlighted();
    // The fielder must be another man than the one just brought in and must not be a pitcher. A
    // pair that fails leaves the switch pending with nothing changed.
    if (pitcherRow == nullptr || fielderRow == nullptr || !InBullpen(pitcherRow) || !InLineup(fielderRow) ||
        fielderRow == ThreePhaseLineupRowInfo.Get() || IsPitcherAt(fielderRow->data->Position) ||
        !ThreePhaseLineupRowInfo) {
        return;
    }
    const std::shared_ptr<RostersPlayerData> fielder = fielderRow->data;
    const std::shared_ptr<RostersPlayerData> newPitcher = pitcherRow->data;
    // Position and slot are read before Leaves, which resets the position.
    const eZarvoTeamPosition position = fielder->Position;
    const int slot = fielder->LineupNumber;
    _menuVariables->ClearSelection(false);
    Leaves(fielder);
    ThreePhaseLineupRowInfo->data->Position = position;
    ThreePhaseLineupRowInfo->Redraw(ThreePhaseLineupRowInfo->data);

    const std::shared_ptr<RostersPlayerData> batting = PitcherAsBatter(*newPitcher, slot);
    fielderRow->Redraw(batting);
    const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(*newPitcher);
    _menuVariables->SetMoundPitcher(pitching);
    Match().SwitchPlayerFieldPositions(_activeTeamSide, position, eZarvoTeamPosition::StartingPitcher,
                                       _useDesignatedHitter);
    _menuVariables->RemoveFromBullpen(*newPitcher);
    // Cleared so that the test at the top fails if this step is reached again without a new first
    // phase.
    ThreePhaseLineupRowInfo = nullptr;
    EndSwitch();
}

void FullSubstitutionsView::DoPinchHitterSwap() {
    // With a bench man selected and the mound highlighted neither row is in the lineup. The bench
    // row then lands in lineupRow for the moment, and the next block puts it right.
    RosterRowInfo* lineupRow = InLineup(Highlighted()) ? Highlighted() : Selected();
    RosterRowInfo* otherRow = lineupRow == Highlighted() ? Selected() : Highlighted();
    if (InMound(otherRow)) {
        // Picked on the mound, the pitcher who bats gives up his place in the order.
        const int pitcher = otherRow->data->PlayerId;
        otherRow = lineupRow;
        const auto batting = std::ranges::find_if(
            LineupRows(), [pitcher](const RosterRowInfo* row) { return row->data->PlayerId == pitcher; });
        lineupRow = batting == LineupRows().end() ? nullptr : *batting;
    }
    // Without a slot in the order and a bench man to fill it there is nothing to swap, so the pick
    // is dropped.
    if (lineupRow == nullptr || otherRow == nullptr || !InLineup(lineupRow) || !InBench(otherRow)) {
        CancelPick();
        return;
    }
    const std::shared_ptr<RostersPlayerData> outgoing = lineupRow->data;
    const std::shared_ptr<RostersPlayerData> hitter = otherRow->data;
    const int slot = outgoing->LineupNumber;
    _menuVariables->ClearSelection(false);
    if (lineupRow == Highlighted()) {
        outgoing->ForceBatterDisplay = false;
    }
    Leaves(outgoing);
    _menuVariables->RemoveFromBench(*hitter);
    // The mark makes CountsAsPitcher treat him as a batter even in a pitcher's position, so a
    // later bullpen pick takes the direct way through DoPinchHitterPitcherSwap.
    hitter->IsPinchHitter = true;
    hitter->DisplayLineupNumber = true;
    hitter->LineupNumber = slot;
    lineupRow->Redraw(hitter);
    // Read before the mound is emptied, since the cursor may stand on the very row that goes. It
    // is then moved to the hitter's row.
    const bool cursorOnTheMound = InMound(Highlighted());
    // The old pitcher has left the game, so nobody is on the mound until the user picks a
    // successor from the bullpen.
    _menuVariables->RemoveMoundPitcher();
    EndSwitch();
    if (cursorOnTheMound) {
        _menuVariables->SelectRow(*lineupRow);
    }
}

// Puts a bullpen pitcher in the slot of a pinch hitter in one step: if the hitter stood seventh,
// the pitcher now bats seventh and is on the mound too. Callers pass the hitter's row first,
// whichever row was picked first.
void FullSubstitutionsView::DoPinchHitterPitcherSwap(RosterRowInfo& hitterRow, RosterRowInfo& pitcherRow) {
    const std::shared_ptr<RostersPlayerData> hitter = hitterRow.data;
    const std::shared_ptr<RostersPlayerData> newPitcher = pitcherRow.data;
    const int slot = hitter->LineupNumber;
    _menuVariables->ClearSelection(false);
    Leaves(hitter);
    const std::shared_ptr<RostersPlayerData> batting = PitcherAsBatter(*newPitcher, slot);
    hitterRow.Redraw(batting);
    const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(*newPitcher);
    _menuVariables->SetMoundPitcher(pitching);
    _menuVariables->RemoveFromBullpen(*newPitcher);
    EndSwitch();
}

// Fills an empty mound without touching the batting order, which is why no slot is passed and the
// lineup number is hidden.
void FullSubstitutionsView::StartMoveBullpenPitcherToPitcher(RosterRowInfo& bullpenRow) {
    BackupLists();
    const std::shared_ptr<RostersPlayerData> pitcher = bullpenRow.data;
    _menuVariables->RemoveFromBullpen(*pitcher);
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(pitcher->PlayerId);
    // A fresh record is built from the player's data. If the player is not found, a copy of the
    // bullpen record stands in.
    std::shared_ptr<RostersPlayerData> record =
        player ? MakeRecord(*player, player->NaturalPosition(), true, true, 1) : Copy(*pitcher);
    record->ShowPForPitcher = true;
    record->DisplayLineupNumber = false;
    _menuVariables->SetMoundPitcher(record);
    EndSwitch();
}

// Serves both picks of a position swap. With nothing selected the highlighted man becomes the
// first pick; otherwise he is the second, and the two trade places or a designated hitter switch
// takes over.
void FullSubstitutionsView::SwitchPosition() {
    RosterRowInfo* highlighted = Highlighted();
    if (!ViewingOwnTeam() || highlighted == nullptr || !InLineup(highlighted) || !highlighted->data->Enabled) {
        return;
    }
    RosterRowInfo* first = Selected();
    if (first == nullptr) {
        // The pitcher's slot never trades places, even with a pinch hitter in it: the other man would pitch.
        if (IsPitcherAt(highlighted->data->Position)) {
            return;
        }
        _menuVariables->StartPositionSwap();
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome, true);
        // Moving the designated hitter into the field gives him up, so the question comes right
        // after the first pick. The state stays set, and the second pick continues from it.
        if (highlighted->data->Position == eZarvoTeamPosition::DesignatedHitter) {
            _curSwitchState = eSwitchStates::DesignatedHitterToFielder;
            Raise(UIEventID::eFullSubstitutionsShowDesignatedHitterSwitch);
        }
        return;
    }
    // Picking the same man twice takes the pick back.
    if (first == highlighted) {
        CancelPick();
        _curSwitchState = eSwitchStates::None;
        return;
    }
    if (_curSwitchState == eSwitchStates::DesignatedHitterToFielder) {
        DoDesignatedHitterToFielderSwitch();
        return;
    }
    // Here the designated hitter is the second pick, so both men are known and the answer to the
    // question can finish the switch at once.
    if (highlighted->data->Position == eZarvoTeamPosition::DesignatedHitter) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
        _curSwitchState = eSwitchStates::FielderToDesignatedHitter;
        Raise(UIEventID::eFullSubstitutionsShowDesignatedHitterSwitch);
        return;
    }
    if (IsPitcherAt(highlighted->data->Position)) {
        return;
    }
    FinishSwitchPosition();
}

// Trades the positions of two men who both stay in the game. SwitchPosition has by then ruled out
// an empty pick, the pitcher's place and the designated hitter.
void FullSubstitutionsView::FinishSwitchPosition() {
    RosterRowInfo* first = Selected();
    RosterRowInfo* second = Highlighted();
    _menuVariables->SwapPositions();
    const eZarvoTeamPosition firstPosition = first->data->Position;
    const eZarvoTeamPosition secondPosition = second->data->Position;
    // Both positions were read above, so clearing the selection here does not lose the first man.
    _menuVariables->ClearSelection(false);
    _menuVariables->FinishPositionSwap();
    Match().SwitchPlayerFieldPositions(_activeTeamSide, firstPosition, secondPosition, _useDesignatedHitter);
}

void FullSubstitutionsView::DoDesignatedHitterSwitch() {
    switch (_curSwitchState) {
        case eSwitchStates::DesignatedHitterToFielder:
            // The fielder who makes way is not picked yet. Returning early keeps the state, and
            // SwitchPosition finishes the switch on the second pick.
            _menuVariables->EnableButtonCollidersLineupSwap(true);
            return;
        case eSwitchStates::FielderToDesignatedHitter:
            DoFielderToDesignatedHitterSwitch();
            break;
        case eSwitchStates::DesignatedHitterToPitcher:
            DoDesignatedHitterToPitcherSubstitution();
            break;
        case eSwitchStates::AddPitcherToDesignatedHitterTeam:
            DoAddPitcherToDesignatedHitterTeam();
            break;
        default:
            return;
    }
    // Both calls are needed: CancelPick ends a position swap and clears the marks, EndSwitch
    // resets the state and opens the lists again.
    CancelPick();
    EndSwitch();
}

void FullSubstitutionsView::CancelDesignatedHitterSwitch() {
    CancelPick();
    _curSwitchState = eSwitchStates::None;
}

void FullSubstitutionsView::DoFielderToDesignatedHitterSwitch() {
    RosterRowInfo* fielderRow = Selected();
    RosterRowInfo* hitterRow = Highlighted();
    const RosterRowInfo* mound = MoundRow();
    // Without a designated hitter the man on the mound has to bat, so nothing changes when there
    // is no record for him.
    if (fielderRow == nullptr || hitterRow == nullptr || mound == nullptr || !mound->data) {
        return;
    }
    SendDesignatedHitterToTheField(*hitterRow, *fielderRow, *mound, false);
}

// If the hitter bats fourth and the shortstop second, the hitter stays fourth and becomes the
// shortstop, the shortstop leaves, and the pitcher already on the mound bats second. The mound
// itself does not change.
void FullSubstitutionsView::SendDesignatedHitterToTheField(RosterRowInfo& hitterRow, RosterRowInfo& fielderRow,
                                                           const RosterRowInfo& moundRow, bool finishesPositionSwap) {
    const std::shared_ptr<RostersPlayerData> fielder = fielderRow.data;
    const eZarvoTeamPosition position = fielder->Position;
    const int slot = fielder->LineupNumber;
    hitterRow.data->Position = position;
    hitterRow.Redraw(hitterRow.data);
    _menuVariables->ClearSelection(false);
    // When the fielder was picked first, this is left to CancelPick in DoDesignatedHitterSwitch.
    if (finishesPositionSwap) {
        _menuVariables->FinishPositionSwap();
    }
    Leaves(fielder);
    fielderRow.Redraw(PitcherAsBatter(*moundRow.data, slot));
    PlaySwapSound(hitterRow.data->IsOutOfPosition() || fielderRow.data->IsOutOfPosition());
    // From here on CanFinishSwap no longer asks about the designated hitter, and pitcher and
    // batter pairs are treated as double switches.
    _useDesignatedHitter = false;
    Match().SwitchPlayerFieldPositions(_activeTeamSide, position, eZarvoTeamPosition::StartingPitcher, false);
}

// The new pitcher takes the designated hitter's slot as well as the mound. If the hitter stood
// fourth, the pitcher bats fourth and the fielders keep their positions.
void FullSubstitutionsView::DoDesignatedHitterToPitcherSubstitution() {
    RosterRowInfo* hitterRow = Highlighted();
    RosterRowInfo* pitcherRow = Selected();
    if (hitterRow == nullptr || pitcherRow == nullptr) {
        return;
    }
    if (CountsAsPitcher(*hitterRow->data)) {
        std::swap(hitterRow, pitcherRow);
    }
    const std::shared_ptr<RostersPlayerData> hitter = hitterRow->data;
    const std::shared_ptr<RostersPlayerData> newPitcher = pitcherRow->data;
    const int slot = hitter->LineupNumber;
    _menuVariables->ClearSelection(false);
    Leaves(hitter);
    _menuVariables->RemoveFromBullpen(*newPitcher);
    const std::shared_ptr<RostersPlayerData> batting = PitcherAsBatter(*newPitcher, slot);
    hitterRow->Redraw(batting);
    if (const RosterRowInfo* mound = MoundRow(); mound != nullptr && mound->data && mound->GetNode().IsActive()) {
        // Leaves alters the record it is given and files it in the bullpen. A copy keeps the mound
        // row's own record as it is until the new pitcher replaces it below.
        Leaves(Copy(*mound->data));
    }
    const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(*newPitcher);
    _menuVariables->SetMoundPitcher(pitching);
    LineupCard& card = *Setup().GetLineupCard(_activeTeamSide);
    // No two fielders trade positions in this case, so the card is told directly, and the screen's
    // flag is read back from it.
    card.DisableDHPosition();
    _useDesignatedHitter = card.UseDesignatedHitter();
    PlaySwapSound(batting->IsOutOfPosition());
}

void FullSubstitutionsView::DoDesignatedHitterToFielderSwitch() {
    RosterRowInfo* hitterRow = Selected();
    RosterRowInfo* fielderRow = Highlighted();
    const RosterRowInfo* mound = MoundRow();
    // A pitcher cannot be the man who makes way. After such a pick the switch stays open and the
    // user can choose another row.
    if (hitterRow == nullptr || fielderRow == nullptr || mound == nullptr || !mound->data ||
        IsPitcherAt(fielderRow->data->Position)) {
        return;
    }
    SendDesignatedHitterToTheField(*hitterRow, *fielderRow, *mound, true);
    EndSwitch();
}

// Brings in a pitcher for a fielder while the designated hitter takes the field. With the hitter
// fourth and the shortstop second, the hitter stays fourth as the shortstop, the new pitcher bats
// second and takes the mound, and both the shortstop and the old pitcher leave.
void FullSubstitutionsView::DoAddPitcherToDesignatedHitterTeam() {
    RosterRowInfo* fielderRow = Highlighted();
    RosterRowInfo* pitcherRow = Selected();
    if (fielderRow == nullptr || pitcherRow == nullptr) {
        return;
    }
    if (CountsAsPitcher(*fielderRow->data)) {
        std::swap(fielderRow, pitcherRow);
    }
    const int hitterIndex = GetDesignatedHitterIndexFromLineup();
    // Tested before any record is changed, because the hitter has to fill the gap the fielder
    // leaves.
    if (hitterIndex < 0) {
        return;
    }
    const std::shared_ptr<RostersPlayerData> fielder = fielderRow->data;
    const std::shared_ptr<RostersPlayerData> newPitcher = pitcherRow->data;
    const eZarvoTeamPosition position = fielder->Position;
    const int slot = fielder->LineupNumber;
    RosterRowInfo& hitterRow = *LineupRows()[hitterIndex];
    hitterRow.data->Position = position;
    hitterRow.Redraw(hitterRow.data);
    _menuVariables->ClearSelection(false);

    const std::shared_ptr<RostersPlayerData> batting = PitcherAsBatter(*newPitcher, slot);
    fielderRow->Redraw(batting);
    Leaves(fielder);
    _menuVariables->RemoveFromBullpen(*newPitcher);
    if (const RosterRowInfo* mound = MoundRow(); mound != nullptr && mound->data && mound->GetNode().IsActive()) {
        Leaves(Copy(*mound->data));
    }
    const std::shared_ptr<RostersPlayerData> pitching = PitcherOnTheMound(*newPitcher);
    _menuVariables->SetMoundPitcher(pitching);
    PlaySwapSound(hitterRow.data->IsOutOfPosition() || batting->IsOutOfPosition());
    _useDesignatedHitter = false;
    Match().SwitchPlayerFieldPositions(_activeTeamSide, position, eZarvoTeamPosition::StartingPitcher, false);
}

// Sends the men replaced on the screen to the match. A slot whose player id equals the card's is
// skipped: rows 11, 12, 13 against batters 11, 20, 13 give one change, in slot 1. The pitcher on
// the mound comes after the batting order, because his call depends on what the loop has done.
void FullSubstitutionsView::MakeSwaps() {
    // The rows must show the user's team, as they are compared with that team's card.
    if (!ViewingOwnTeam()) {
        ChangeActiveTeam();
    }
    BallGameModel& match = Match();
    LineupCard& card = *Setup().GetLineupCard(_userTeamSide);
    const LineupCard::Players batters = card.GetCurrentBattersInBattingOrder();
    // Batter and pitcher are noted before the first replacement, so the loop compares with the men
    // who were there when the user left.
    const std::shared_ptr<PlayerData> currentBatter = match.GetCurrentBatter();
    const std::shared_ptr<PlayerData> currentPitcher = card.GetCurrentPitcherData();
    const PlayerDataManager& players = *PlayerDataManager::Instance();

    const RosterRowInfo* mound = MoundRow();
    // An inactive mound or a null player id is no change, while a card without a current pitcher
    // makes any real man on the mound one.
    const bool moundChanged = mound != nullptr && mound->GetNode().IsActive() && mound->data &&
                              mound->data->PlayerId != kNullPlayerId &&
                              (!currentPitcher || currentPitcher->Id() != mound->data->PlayerId);
    const bool isFielding = match.GetDefenseSide() == _userTeamSide;

    for (int slot = 0; slot < LineupCard::kBatterCount && slot < std::ssize(LineupRows()) && slot < std::ssize(batters);
         ++slot) {
        const RostersPlayerData& row = *LineupRows()[slot]->data;
        const std::shared_ptr<PlayerData>& leaving = batters[slot];
        if (leaving && row.PlayerId == leaving->Id()) {
            continue;
        }
        const std::shared_ptr<PlayerData> incoming = players.GetPlayerData(row.PlayerId);
        if (!incoming) {
            continue;
        }
        const bool isPitcher = IsPitcherAt(row.Position);
        // Without a designated hitter the new pitcher's own change puts him in the pitcher's place in the order.
        if (isPitcher && moundChanged && row.PlayerId == mound->data->PlayerId && !card.UseDesignatedHitter()) {
            continue;
        }
        // The kind of call depends on what the leaving man is doing: playing in the field, batting
        // now, standing on a base, or merely waiting in the order. The more special cases are
        // tested before the general one.
        if (isFielding) {
            isPitcher ? match.ReplaceFielderWithPitcher(slot, incoming) : match.ReplaceFielder(slot, incoming);
        } else if (leaving && currentBatter && leaving->Id() == currentBatter->Id()) {
            if (!isPitcher) {
                match.ReplaceBatter(incoming);
            } else if (!moundChanged) {
                match.ReplaceBatterWithPitcher(incoming);
            }
        } else if (const eBaseType base = leaving ? GetCurrentBaseForPlayer(leaving->Id()) : eBaseType::ke_None;
                   base != eBaseType::ke_None) {
            // The base goes along so that the newcomer takes over as the runner there as well as
            // in the batting slot.
            isPitcher ? match.ReplaceRunnerWithPitcher(base, slot, incoming)
                      : match.ReplaceRunner(base, slot, incoming);
        } else {
            isPitcher ? match.ReplaceBattingLineupEntryWithPitcher(slot, incoming)
                      : match.ReplaceBattingLineupEntry(slot, incoming);
        }
    }
    if (!moundChanged) {
        return;
    }
    const std::shared_ptr<PlayerData> newPitcher = players.GetPlayerData(mound->data->PlayerId);
    if (!newPitcher) {
        return;
    }
    if (isFielding) {
        match.ReplacePitcher(newPitcher);
        return;
    }
    // Read again because the loop may have changed the card. If the card's pitcher is the man who
    // was at bat, the new pitcher comes in as the batter; otherwise he is changed while his team
    // bats.
    const std::shared_ptr<PlayerData> pitcherNow = card.GetCurrentPitcherData();
    if (pitcherNow && currentBatter && pitcherNow->Id() == currentBatter->Id()) {
        match.ReplaceBatterWithPitcher(newPitcher);
    } else {
        match.ReplacePitcherWhileOnOffense(newPitcher);
    }
}

}  // namespace game
