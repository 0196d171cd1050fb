/*
 * Fills the lineup editor with a club's batting order or pitching staff and applies the player's
 * swaps to the cached roster. A change of team or page sets _curLineupType and then runs
 * UpdateScreen, which builds the records again from the roster, hands them to the template and
 * refreshes the player panels and list headers. The record lists are therefore only a picture of
 * the roster. Swaps edit the roster itself and raise the dirty flags, and the next rebuild shows
 * the result. Rosters must be cached before any rebuild, or UpdateScreen returns without touching
 * the lists.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/lineup_swaps.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/theming/team_follower.h"

namespace game {

namespace {

/// Rows below the batting order.
constexpr int kBattingOrderSize = ZarvoTeam::kRequiredFielders;

// An id that resolves to no player data counts as not a pitcher, so callers need no null check of
// their own.
bool IsNaturalPitcherId(int playerId) {
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    return player && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition());
}

// Closers and relievers are marked by two reserved rotation positions; an entry with any other
// value is treated as a starter.
bool IsRotationStarterEntry(const ZarvoTeam::PitcherInfo& entry) {
    return entry.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition &&
           entry.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition;
}

// The comparers are three-way, so the "< 0" turns them into the strict ordering the sort requires;
// "<= 0" would break it. Being stable, the sort leaves equal players in the order they were
// gathered. Records must not be null, since both sides are dereferenced.
void SortRecords(SubstitutionBaseVariables::Records& records, bool byPitching) {
    std::ranges::stable_sort(records, [byPitching](const auto& first, const auto& second) {
        return (byPitching ? RostersPlayerDataExtension::PitchingCompareTo(*first, second.get())
                           : RostersPlayerDataExtension::FieldingCompareTo(*first, second.get())) < 0;
    });
}

// A disabled row that divides two groups of one list. Append it only after the groups are sorted,
// because the sort would treat it like a player and move it.
std::shared_ptr<RostersPlayerData> SeparatorRow() {
    auto separator = RostersPlayerData::Separator();
    separator->Enabled = false;
    return separator;
}

}  // namespace

ENGINE_TYPE(ManageRostersHubLineupsView, RosterEditorView) {}

// The rotation has no batting order, so it falls to Count, which is no usable lineup index.
// Callers here branch on IsRotationPage() before they use the result to reach a lineup.
eDatabaseLineupOrder ManageRostersHubLineupsView::GetLineupOrderFromLineupType(eLineupType type) {
    switch (type) {
        case eLineupType::LHnoDH:
            return eDatabaseLineupOrder::NL_LeftHanded;
        case eLineupType::LHwDH:
            return eDatabaseLineupOrder::AL_LeftHanded;
        case eLineupType::RHnoDH:
            return eDatabaseLineupOrder::NL_RightHanded;
        case eLineupType::RHwDH:
            return eDatabaseLineupOrder::AL_RightHanded;
        default:
            return eDatabaseLineupOrder::Count;
    }
}

// Gives -1 when the type is not among the pages for that rule. GetLineupTypeFromStepperIndex
// clamps, so passing that -1 back yields the first page, not an error.
int ManageRostersHubLineupsView::GetStepperIndexFromLineupType(eLineupType type, bool usesDH) {
    const PageOrder& order = usesDH ? kAlLineupTypes : kNlLineupTypes;
    const auto found = std::ranges::find(order, type);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::string ManageRostersHubLineupsView::GetLocalizationForLineupType(eLineupType type) {
    switch (type) {
        case eLineupType::LHnoDH:
            return UILocalization::kLineupFilterType1();
        case eLineupType::LHwDH:
            return UILocalization::kLineupFilterType2();
        case eLineupType::RHnoDH:
            return UILocalization::kLineupFilterType3();
        case eLineupType::RHwDH:
            return UILocalization::kLineupFilterType4();
        case eLineupType::Rotation:
            return UILocalization::kLineupFilterType5();
        default:
            return {};
    }
}

SubstitutionBaseVariables* ManageRostersHubLineupsView::Template() const {
    return _uiView;
}

// Null when there is no component or it is of another type. The methods that can run that early
// check for it; CurrentRoster and the team setters need it to be there.
ManageRostersHubLineupsComponent* ManageRostersHubLineupsView::LineupsComponent() const {
    return dynamic_cast<ManageRostersHubLineupsComponent*>(Component());
}

// The base resolves its assets first. The template may lack the script, which is why later methods
// test _uiView before using it. SetView gives the script its way back to this view.
void ManageRostersHubLineupsView::ResolveAssets() {
    RosterEditorView::ResolveAssets();
    _uiView = uiObject->GetComponent<ManageRostersHubLineupsUIView>();
    if (_uiView) {
        _uiView->SetView(this);
    }
}

// The reference is mutable although the method is const: swaps write through it, and UpdateScreen
// reads the same club's entry afterwards.
CompleteRosterData& ManageRostersHubLineupsView::CurrentRoster() const {
    return Clubs().Of(LineupsComponent()->CurrentTeam());
}

// Without a component or team information the designated hitter is assumed, so the page order
// falls back to kAlLineupTypes.
bool ManageRostersHubLineupsView::UsesDH() const {
    const ManageRostersHubLineupsComponent* component = LineupsComponent();
    if (component == nullptr) {
        return true;
    }
    const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(component->CurrentTeam());
    return info == nullptr || info->UsesDH();
}

// The loaded mark is dropped first and raised last, so it is set again only when the rosters are
// cached and a default city is chosen. Nothing is drawn here; RefreshScreen does that.
void ManageRostersHubLineupsView::PrepareScreen() {
    MarkDataLoaded(false);
    CacheTeamRosters();
    LineupsComponent()->SetDefaultCity();
    MarkDataLoaded(true);
}

// Caches the rosters again before the team is set, because SetCurrentTeam ends in a rebuild that
// reads them.
void ManageRostersHubLineupsView::RefreshScreen() {
    CacheTeamRosters();
    SetCurrentTeam(LineupsComponent()->CurrentTeam());
}

void ManageRostersHubLineupsView::EnableInput(bool enable) {
    // The page may come up after the tutorial's first popup: its rows stay off until the tutorial gives them back, or
    // the press that closes the popup would pick the man under the cursor.
    if (const auto tutorial = UIOnboardingManager::Instance(); enable && tutorial && tutorial->IsShowingPopup()) {
        // Only a request to enable is dropped here, and it is not remembered; a request to disable
        // still goes through while the popup is open.
        return;
    }
    if (_uiView) {
        _uiView->EnableButtonColliders(enable, true);
    }
}

bool ManageRostersHubLineupsView::IsControllerDisconnected() const {
    return App::M().Popup().IsControllerDisconnectPopupOpen();
}

// Clears only CurrentTeamDirty, so ValidateCurrTeamRoster answers false until the next change,
// while _lineupDirty keeps its value. The stepper's index lives in the shared model and so carries
// over from one team to the next.
void ManageRostersHubLineupsView::SetCurrentTeam(eTeam team) {
    CurrentTeamDirty = false;
    TeamFollower::SetManagedRosterTeam(team);
    UpdateTeamColorAndTitle();
    // The same place of the stepper shows the lineup with or without the designated hitter, as the club plays.
    SetLineupFilterTypeInternal(GetLineupTypeFromStepperIndex(ModelMgr::Instance().Lineup().GetValueIndex()));
}

void ManageRostersHubLineupsView::UpdateTeamColorAndTitle() const {
    if (!_uiView) {
        framework::Log::Warning("UIView is null");
        return;
    }
    const eTeam team = LineupsComponent()->CurrentTeam();
    _uiView->SetToTeamColor(team, eTeam::None);
    // The title stays blank until the clubs are cached, since the name is looked up there.
    SetLabel(_uiView->_teamTitle, Clubs().IsCached() ? engine::ToUpper(Clubs().NameOf(team)) : std::string());
}

// True means there is a problem to deal with: the current team was changed and a lineup slot is
// empty. An untouched team gives false without its roster being looked at.
bool ManageRostersHubLineupsView::ValidateCurrTeamRoster() const {
    return CurrentTeamDirty && HasEmptyLineupSlot(CurrentRoster());
}

// The index is clamped to the page list, so with four pages -1 gives the first and 7 gives the
// last.
eLineupType ManageRostersHubLineupsView::GetLineupTypeFromStepperIndex(int index) const {
    const PageOrder& order = UsesDH() ? kAlLineupTypes : kNlLineupTypes;
    return order[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(order.size()) - 1))];
}

// A negative direction steps back; zero counts as a step forward. The model must move before its
// index is read, or the page being left would be shown again.
void ManageRostersHubLineupsView::HandlePageStep(int direction) {
    if (IsControllerDisconnected()) {
        return;
    }
    LineupModel& model = ModelMgr::Instance().Lineup();
    model.HandleStepperEvent(direction < 0 ? StepperEvent::PREV : StepperEvent::NEXT);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
    SetLineupFilterTypeInternal(GetLineupTypeFromStepperIndex(model.GetValueIndex()));
}

void ManageRostersHubLineupsView::SetLineupFilterTypeInternal(eLineupType type) {
    // Set before the rebuild, because BuildBattingPage chooses the lineup by this field.
    _curLineupType = type;
    if (_uiView) {
        const bool isRotation = IsRotationPage();
        _uiView->ShowPage(GetLocalizationForLineupType(type), isRotation);
        SetLabel(_uiView->_benchListTitle, isRotation ? UILocalization::kManageRostersBullpenListTitle()
                                                      : UILocalization::kManageRostersBenchListTitle());
    }
    UpdateScreen();
}

// Gathers natural pitchers outside the rotation, and counts rotation places not held by a natural
// pitcher, each of which raises the number of relievers kept back.
std::vector<int> ManageRostersHubLineupsView::BullpenPitchersForBench(const CompleteRosterData& roster) {
    int fieldersInRotation = 0;
    std::vector<int> pitchers;
    for (const auto& entry : roster.Pitchers()) {
        const bool isPitcher = IsNaturalPitcherId(entry.PlayerId);
        if (IsRotationStarterEntry(entry)) {
            fieldersInRotation += isPitcher ? 0 : 1;
        } else if (isPitcher) {
            pitchers.push_back(entry.PlayerId);
        }
    }
    // Relievers are offered as batters only when the club has more of them than it needs on the mound.
    if (fieldersInRotation + 2 >= std::ssize(pitchers)) {
        pitchers.clear();
    }
    return pitchers;
}

// Splits the lineup at kBattingOrderSize into the order and the bench, then adds fielders found in
// the bullpen and, below a separator, the pitchers. It appends to _lineup and _bench, so both must
// be empty on entry; UpdateScreen clears them.
void ManageRostersHubLineupsView::BuildBattingPage(const CompleteRosterData& roster) {
    const auto& lineup = roster[GetLineupOrderFromLineupType(_curLineupType)];
    for (int index = 0; index < std::ssize(lineup); ++index) {
        const ZarvoTeam::LineupEntry& entry = lineup[index];
        const bool isPlayer = entry.PlayerId >= 0;
        // Natural pitchers past the batting order are left out here so that they do not mix with
        // the fielders; the pitchers' group is gathered separately below.
        if (index >= kBattingOrderSize && isPlayer && IsNaturalPitcherId(entry.PlayerId)) {
            continue;
        }
        auto record = RosterEditorRows::FillPlayerData(entry.PlayerId, entry.ZarvoPosition);
        record->PitcherRotation = ZarvoTeam::kReliefPitcherRotationPosition;
        // A plain bench place names no position: his own is shown.
        if (isPlayer && entry.ZarvoPosition == eZarvoTeamPosition::BenchPlayer) {
            record->Position = record->NaturalPosition;
        }
        // For this special entry the natural position comes from the lineup slot, replacing
        // whatever FillPlayerData put there.
        if (entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId) {
            record->NaturalPosition = entry.ZarvoPosition;
            record->ShowPForPitcher = true;
        }
        // Places count from 1, so index 0 bats as number 1. Bench rows carry 0, meaning no place
        // in the order.
        if (index < kBattingOrderSize) {
            record->LineupNumber = index + 1;
            _lineup.push_back(std::move(record));
        } else {
            record->LineupNumber = 0;
            _bench.push_back(std::move(record));
        }
    }
    for (const PlayerPtr& fielder : roster.Query.FindFieldersInBullpen()) {
        auto record = RosterEditorRows::FillPlayerData(fielder->Id(), fielder->NaturalPosition());
        record->LineupNumber = 0;
        _bench.push_back(std::move(record));
    }
    Records pitchers;
    std::vector<int> pitcherIds = BullpenPitchersForBench(roster);
    for (const PlayerPtr& onBench : roster.Query.FindPitchersOnBench(GetLineupOrderFromLineupType(_curLineupType))) {
        pitcherIds.push_back(onBench->Id());
    }
    for (const int id : pitcherIds) {
        // Each id was already resolved to a player, either by IsNaturalPitcherId or by the bench
        // query, which is why the result is used without a check. Keep that true when adding
        // another source of ids.
        const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(id);
        auto record = RosterEditorRows::FillPlayerData(id, player->NaturalPosition());
        record->LineupNumber = 0;
        pitchers.push_back(std::move(record));
    }
    // The two groups are sorted apart and joined afterwards, so pitchers stay below the fielders
    // however they compare.
    SortRecords(_bench, false);
    SortRecords(pitchers, false);
    if (!pitchers.empty()) {
        _bench.push_back(SeparatorRow());
        _bench.insert(_bench.end(), pitchers.begin(), pitchers.end());
    }
}

// Starters go to the upper list in roster order, unsorted. The lower list holds relievers and
// pitchers from the bench, then a separator and the fielders. Both lists must be empty on entry.
void ManageRostersHubLineupsView::BuildRotationPage(const CompleteRosterData& roster) {
    // Everyone shown through this helper gets the pitching position, including a fielder who holds
    // a rotation place, so the row reads as a pitcher's.
    const auto pitcherRow = [](int id, int rotation) {
        auto record = RosterEditorRows::FillPlayerData(id, eZarvoTeamPosition::StartingPitcher);
        record->NaturalPosition = eZarvoTeamPosition::StartingPitcher;
        record->PitcherRotation = rotation;
        return record;
    };
    for (const auto& entry : roster.Pitchers()) {
        const bool isStarter = IsRotationStarterEntry(entry);
        // A fielder outside the rotation is skipped here because the bullpen query below supplies
        // the fielders, who belong under the separator.
        if (!isStarter && !IsNaturalPitcherId(entry.PlayerId)) {
            continue;
        }
        auto record = pitcherRow(entry.PlayerId, entry.RotationPosition);
        if (isStarter) {
            record->LineupNumber = entry.RotationPosition;
            _lineup.push_back(std::move(record));
        } else {
            _bullpen.push_back(std::move(record));
        }
    }
    Records fielders;
    for (const PlayerPtr& benchPlayer : roster.Query.GetPureBenchPlayerList()) {
        if (ZarvoTeamPositionExt::IsPitcher(benchPlayer->NaturalPosition())) {
            // A pitcher on the bench has no entry on the staff to take a rotation position from,
            // so he is given the reliever's.
            _bullpen.push_back(pitcherRow(benchPlayer->Id(), ZarvoTeam::kReliefPitcherRotationPosition));
        } else {
            auto record = RosterEditorRows::FillPlayerData(benchPlayer->Id(), benchPlayer->NaturalPosition());
            record->NaturalPosition = benchPlayer->NaturalPosition();
            fielders.push_back(std::move(record));
        }
    }
    for (const PlayerPtr& fielder : roster.Query.FindFieldersInBullpen()) {
        auto record = RosterEditorRows::FillPlayerData(fielder->Id(), fielder->NaturalPosition());
        record->NaturalPosition = fielder->NaturalPosition();
        fielders.push_back(std::move(record));
    }
    SortRecords(_bullpen, true);
    SortRecords(fielders, true);
    if (!fielders.empty()) {
        _bullpen.push_back(SeparatorRow());
        _bullpen.insert(_bullpen.end(), fielders.begin(), fielders.end());
    }
    // Numbers are plain list positions and the separator uses one too: with three relievers it
    // takes 4 and the first fielder gets 5. This must follow the sorting and joining, which settle
    // the positions.
    for (int index = 0; index < std::ssize(_bullpen); ++index) {
        _bullpen[index]->LineupNumber = index + 1;
    }
}

// Returns early with the old lists intact when there is no component or no cached clubs. Otherwise
// the template receives its new rows before the panels and headers are refreshed, since those read
// the highlighted and picked rows from it.
void ManageRostersHubLineupsView::UpdateScreen() {
    if (LineupsComponent() == nullptr || !Clubs().IsCached()) {
        return;
    }
    _lineup.clear();
    _bench.clear();
    _bullpen.clear();
    const CompleteRosterData& roster = CurrentRoster();
    if (IsRotationPage()) {
        BuildRotationPage(roster);
    } else {
        BuildBattingPage(roster);
    }
    if (_uiView) {
        _uiView->Init(_lineup, LowerRecords());
        _uiView->UpdateScreen();
    }
    DisplayPlayerData();
    SetCurrentListHeader();
}

// Appends without sorting, so the player stands at the end, even below the pitchers, until the
// next rebuild. Only the displayed lists change, not the roster. An id without player data does
// nothing.
void ManageRostersHubLineupsView::AddPlayerToBench(int playerId) {
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (!player) {
        return;
    }
    auto record = RosterEditorRows::FillPlayerData(playerId, player->NaturalPosition());
    _bench.push_back(record);
    if (_uiView) {
        _uiView->AddToBench(record);
    }
}

void ManageRostersHubLineupsView::RemovePlayerFromBench(int playerId) {
    const auto found =
        std::ranges::find_if(_bench, [playerId](const auto& record) { return record->PlayerId == playerId; });
    if (found == _bench.end()) {
        return;
    }
    // The template goes first, while the iterator still points at the record; erasing it from the
    // list beforehand would leave nothing valid to pass.
    if (_uiView) {
        _uiView->RemoveFromBench(**found);
    }
    _bench.erase(found);
}

// Neither argument matters: a swap is held back only while the swap animation plays or a popup is
// open, whichever player is asked about.
bool ManageRostersHubLineupsView::CanSwap(const RostersPlayerData& /*data*/, bool /*silently*/) const {
    return !_isPlayerSwapAnimPlaying && UIScreenFactory::GenericPopupViewInstance<UIScreenView>() == nullptr;
}

// Called after the roster has really changed. Switching teams clears CurrentTeamDirty but not
// _lineupDirty, so the latter still tells that some team was edited.
void ManageRostersHubLineupsView::MarkChanged(bool closerLost) {
    _lineupDirty = true;
    CurrentTeamDirty = true;
    if (closerLost) {
        Clubs().NoteNewCloserNeeded(LineupsComponent()->CurrentTeam());
    }
}

// More than a question: on success the roster has already been swapped and marked as changed, so
// call it once per attempt and never just to test a row. The picked row is the first player and
// the given data the second.
bool ManageRostersHubLineupsView::CanFinishSwap(const RostersPlayerData& data, bool silently) {
    if (!CanSwap(data, silently) || !_uiView || _uiView->SelectedRow() == nullptr || !_uiView->SelectedRow()->data) {
        return false;
    }
    const int first = _uiView->SelectedRow()->data->PlayerId;
    const int second = data.PlayerId;
    const LineupSwapResult result =
        IsRotationPage() ? SwapOnStaff(CurrentRoster(), first, second)
                         : SwapInLineup(CurrentRoster(), GetLineupOrderFromLineupType(_curLineupType), first, second);
    // Stored before the success check, so a refused swap also replaces the answer left by the
    // previous one.
    _hasPitcherComeIn = result.pitcherCameIn;
    if (!result.isDone) {
        UISound::Play(UISound::SoundType::eError);
        return false;
    }
    MarkChanged(result.closerLost);
    // The lists are built again from the roster when the swap ends.
    return true;
}

// Exchanges the fielding positions of the picked and highlighted players in the current batting
// lineup; the rotation page has none to exchange. The lists are not rebuilt here, so the caller
// must see to that after a true result.
bool ManageRostersHubLineupsView::DoPositionSwap() {
    if (!_uiView || _uiView->SelectedRow() == nullptr || !_uiView->CurrentHighlightedRow || IsRotationPage()) {
        return false;
    }
    const int first = _uiView->SelectedRow()->data->PlayerId;
    const int second = _uiView->CurrentHighlightedRow->data->PlayerId;
    if (!SwapFieldingPositions(CurrentRoster(), GetLineupOrderFromLineupType(_curLineupType), first, second)) {
        return false;
    }
    MarkChanged(false);
    return true;
}

// Either target may be null and is then skipped. A missing row, a row without data or a negative
// player id hides the panel and leaves the details as they were.
void ManageRostersHubLineupsView::ShowInPanel(PlayerInfoPanelSidePanelVariables* panel,
                                              AttributesAndStatsPanelSegmentView* details, const RosterRowInfo* row,
                                              eListSide side) const {
    const bool hasPlayer = row != nullptr && row->data && row->data->PlayerId >= 0;
    if (panel != nullptr) {
        panel->GetNode().SetActive(hasPlayer);
    }
    if (!hasPlayer || LineupsComponent() == nullptr) {
        return;
    }
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(row->data->PlayerId);
    if (!player) {
        return;
    }
    const eTeam team = LineupsComponent()->CurrentTeam();
    // While a bundle is loading the panel is not redrawn, but the details below are still filled.
    if (panel != nullptr && !LineupsComponent()->IsBundleLoadInProgress()) {
        panel->UpdateAndRedraw(player.get(), side, eStatType::Natural, team, row->data->Position, false, -1);
    }
    if (details != nullptr) {
        details->ShowPlayer(player.get(), team, -1, nullptr);
    }
}

// With nothing picked, the highlighted player uses the left card and the right one is hidden. Once
// a player is picked he takes the left card and the highlighted one moves to the right for
// comparison. Under a popup the cards stay as they are.
void ManageRostersHubLineupsView::DisplayPlayerData() {
    if (!_uiView || UIScreenFactory::GenericPopupViewInstance<UIScreenView>() != nullptr) {
        return;
    }
    const RosterRowInfo* highlighted = _uiView->CurrentHighlightedRow;
    const RosterRowInfo* picked = _uiView->SelectedRow();
    if (picked == nullptr) {
        _uiView->HideRightAttributeCard();
        _showingRightPlayerInfo = false;
        ShowInPanel(_uiView->LeftPlayerInfoPanelVariables(), _uiView->LeftPlayerAttributes(), highlighted,
                    eListSide::Left);
        return;
    }
    _uiView->ShowRightAttributeCard();
    _showingRightPlayerInfo = true;
    ShowInPanel(_uiView->LeftPlayerInfoPanelVariables(), _uiView->LeftPlayerAttributes(), picked, eListSide::Left);
    ShowInPanel(_uiView->RightPlayerInfoPanelVariables(), _uiView->RightPlayerAttributes(), highlighted,
                eListSide::Right);
}

// With no highlighted player both headers follow the page. Otherwise only the header of the list
// holding the row changes: on a batting page, a bench row at a pitcher's position switches the
// bench header to pitching and leaves the lineup header alone.
void ManageRostersHubLineupsView::SetCurrentListHeader() const {
    if (!_uiView) {
        return;
    }
    const RosterRowInfo* row = _uiView->CurrentHighlightedRow;
    const bool isRotation = IsRotationPage();
    if (row == nullptr || !row->data) {
        for (ManageRosterStats* header : {_uiView->_lineupHeader, _uiView->_benchHeader}) {
            if (header != nullptr) {
                header->SetPitcherOrBatterMode(isRotation);
            }
        }
        return;
    }
    ManageRosterStats* header = SubstitutionBaseVariables::HoldsRow(_uiView->LineupRows(), row) ? _uiView->_lineupHeader
                                : SubstitutionBaseVariables::HoldsRow(_uiView->BenchRows(), row) ? _uiView->_benchHeader
                                                                                                 : nullptr;
    if (header != nullptr) {
        header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(row->data->Position) || isRotation);
    }
}

// The same two refreshes that end UpdateScreen, without rebuilding the rows, so the highlight and
// the pick survive. Enough when only the selection has changed; a changed roster needs
// UpdateScreen.
void ManageRostersHubLineupsView::UpdatePlayerSelection() {
    DisplayPlayerData();
    SetCurrentListHeader();
}

}  // namespace game
