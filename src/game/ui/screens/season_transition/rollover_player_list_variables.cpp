/*
 * Runs two list pages shown between seasons: one of new free agents and one, derived from it, of a
 * club's retired players. Any change of team, view or sort column ends in FillScrollList(), which
 * asks Source() for entries, filters and sorts them, rebuilds the row nodes and selects the first.
 * The retirees' page mostly replaces the small hooks that method calls, such as SortText(),
 * RowTemplate() and Rows(), and keeps a row list for each view. _showPitchingStats picks the view
 * throughout, so it must be flipped before a refill. Leaving goes through Close() and an Outro
 * callback, which tells the season hub and destroys the page.
 */
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/data/game_utils.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/touch/ui_swipe_monitor.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Names of the animator states that highlight a column, in column order. The size of this array is
// also the column count, so an entry added here adds a column to step to and sort by.
constexpr std::array<std::string_view, 15> kRolloverBatterColumns = {"G",  "AB", "R",  "H",  "2B",  "3B",  "HR", "RBI",
                                                                     "BB", "SO", "SB", "CS", "AVG", "OBP", "OPS"};
constexpr int kRolloverBatterColumnCount = static_cast<int>(kRolloverBatterColumns.size());
// State names for the retirees' header: two for age and years, then eight for the totals, in the
// order SortText() uses.
constexpr std::array<std::string_view, 10> kRolloverRetireeColumns = {
    "Stat_1", "Stat_2", "Stat_3", "Stat_4", "Stat_5", "Stat_6", "Stat_7", "Stat_8", "Stat_9", "Stat_10"};
// Distance between rows in local units; row 3 sits 162 below the template row.
constexpr float kRolloverRowPitch = 54.0f;
// Nearly invisible rather than switched off: the scroll view's node stays active while its list is
// empty.
constexpr float kRolloverEmptyAlpha = 0.01f;
// Header ids are taken to run on from this one, so a column's index is its id minus this value.
constexpr int kRolloverFirstColumnHeader = static_cast<int>(eElementID::PlayerStatsMenu_column01);
constexpr std::string_view kRolloverLeagueAbbreviation = "VEXA";
constexpr engine::Color kRolloverFocusColour = engine::Color::FromRgb(0xFFC629);
constexpr engine::Color kRolloverMutedColour = engine::Color::FromRgb(0x9FB0C8);
/// The retirees' age is the one they would have on the first of April of the coming season.
constexpr int kRolloverOpeningMonth = 4;

// Gives null when there is no user, no progress or no franchise, so callers need just one test.
std::shared_ptr<Franchise> RolloverFranchise() {
    const User* user = UISession::MainUser();
    return user != nullptr && user->GameProgress() ? user->GameProgress()->Franchise() : nullptr;
}

// Starters and relievers alone pass; a player with any other natural position is left out of the
// pitching view.
bool IsRolloverPitcher(eZarvoTeamPosition position) {
    return position == eZarvoTeamPosition::StartingPitcher || position == eZarvoTeamPosition::ReliefPitcher;
}

// The player record is dereferenced without a test and must be present. The stats may be null,
// which the sorting and the side panel allow for.
PlayerStatData RolloverEntryOf(const Franchise::DataAndStats& player) {
    PlayerStatData entry;
    entry.Position = player.PlayerData->NaturalPosition();
    entry.PlayerFirstName = player.PlayerData->FirstName();
    entry.PlayerLastName = player.PlayerData->LastName();
    entry.StatsObj = player.Stats;
    entry.PlayerDataObj = player.PlayerData;
    entry.ShowPForPitcher = true;
    entry.PitcherRotation = -1;
    return entry;
}

SeasonHubComponent* RolloverHub(const SeasonHubView* view) {
    return view != nullptr ? view->Component.Get() : nullptr;
}

}  // namespace

// The names given to Method() are strings apart from the members themselves, so renaming a member
// must leave its string as it is for whatever binds to it.
ENGINE_TYPE(FranchiseRolloverPlayerListVariables, MenuUIView) {
    using V = FranchiseRolloverPlayerListVariables;
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_playerPanelAnchor);
    ENGINE_FIELD(_attributesAndStatsPanelAnchor);
    ENGINE_FIELD(promptBar);
    ENGINE_FIELD(TeamTitle);
    ENGINE_FIELD(RowTemplateBatting);
    ENGINE_FIELD(ColumnAnimator);
    ENGINE_FIELD(TeamToggleGroup);
    ENGINE_FIELD(TeamSwipeMonitor);
    ENGINE_FIELD(YearSwipeMonitor);
    ENGINE_FIELD(YearToggleGroup);
    ENGINE_FIELD(MessageNoRetirees);
    ENGINE_FIELD(_injuryPanel);
    ENGINE_FIELD(_pageAnimator);
    ENGINE_FIELD(StatColumnHdrVariables);
    type.Method("HandleStatsColumnClick", &V::HandleStatsColumnClick);
    type.Method("SetColumnFocus", &V::SetColumnFocus);
    type.Method("OpenAttributesPanel", &V::OpenAttributesPanel);
    type.Method("GotoPreviousTeam", &V::GotoPreviousTeam);
    type.Method("GotoNextTeam", &V::GotoNextTeam);
    type.Method("DestroyThisObject", &V::DestroyThisObject);
    type.Method("OnLocalize", &V::OnLocalize);
}

ENGINE_TYPE(FranchiseRetireePlayerListVariables, FranchiseRolloverPlayerListVariables) {
    ENGINE_FIELD(RowTemplatePitching);
    ENGINE_FIELD(ScrollViewBatting);
    ENGINE_FIELD(ScrollViewPitching);
    ENGINE_FIELD(HeadersBatting);
    ENGINE_FIELD(HeadersPitching);
}

ENGINE_TYPE(RetireeStatColumnHdrVariables, engine::Component) {
    ENGINE_FIELD(_title);
    ENGINE_FIELD(_age);
    ENGINE_FIELD(_years);
    ENGINE_FIELD(_batting);
    ENGINE_FIELD(_pitching);
    type.Method("OnLocalize", &RetireeStatColumnHdrVariables::SetLabels);
}

// The free-agent page, whose ways the retirees' page shares.

void FranchiseRolloverPlayerListVariables::OnCreate() {
    MenuUIView::OnCreate();
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    if (_titleBarAnchor) {
        _titleBar = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor);
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    _playerPanel =
        segments.Instantiate<PlayerInfoPanelSidePanelVariables>(eElementID::HeaderSelectedLeft, _playerPanelAnchor);
    if (_playerPanel) {
        _playerPanel->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
    }
    _details = segments.Instantiate<AttributesAndStatsPanelSegmentView>(eElementID::SegmentAttributesAndStatsPanel,
                                                                        _attributesAndStatsPanelAnchor);
    if (_details) {
        _details->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
    }
    // The page opens with the details hidden; HandleActionOne() or OpenAttributesPanel() brings
    // them up.
    if (_attributesAndStatsPanelAnchor) {
        _attributesAndStatsPanelAnchor->SetActive(false);
    }
    _showPitchingStats = false;
    _statData.clear();
    // The order of this list is the order in which the triggers and swipes step through the clubs.
    for (const eTeam team : eTeamExtension::GetAllNormalTeamsOrdered()) {
        TeamInfoList.push_back(team);
    }
}

void FranchiseRolloverPlayerListVariables::OnViewInitialize() {
    View = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
    if (SeasonHubComponent* hub = RolloverHub(View.Get())) {
        // Any hub state but RetirementsShowing counts as free agents here. Without a hub the flag
        // keeps the value it had.
        _freeAgentsShowing = hub->GetRolloverScreenState() != SeasonHubComponent::eRollover::RetirementsShowing;
    }
    SetTitle();
    EnableInput(true);
}

void FranchiseRolloverPlayerListVariables::SetTitle() {
    if (_titleBar) {
        _titleBar->Init(_freeAgentsShowing ? "FreeAgents" : "Retired", true);
    }
}

void FranchiseRolloverPlayerListVariables::OnLocalize() {
    SetTitle();
}

void FranchiseRolloverPlayerListVariables::EnableInput(bool enable) {
    // Returning when nothing changes keeps the swipe handlers from being added twice, and lets
    // OnDestroy() switch input off again after Close() already has.
    if (enable == IsInputEnabled) {
        return;
    }
    framework::Log::Warning("FranchiseRolloverPlayerListVariables.EnableInput {0} -> {1}", IsInputEnabled, enable);
    IsInputEnabled = enable;
    for (UISwipeMonitor* monitor : {TeamSwipeMonitor.Get(), YearSwipeMonitor.Get()}) {
        if (monitor == nullptr) {
            continue;
        }
        if (enable) {
            monitor->OnSwipeStarted.Add(this, &FranchiseRolloverPlayerListVariables::OnSwipeStarted);
            monitor->OnSwipeEnded.Add(this, &FranchiseRolloverPlayerListVariables::OnSwipeEnded);
        } else {
            monitor->OnSwipeStarted.RemoveAll(this);
            monitor->OnSwipeEnded.RemoveAll(this);
        }
    }
}

// Both monitors report here, but only the team monitor's start is kept, so a swipe on the other
// cannot disturb it.
void FranchiseRolloverPlayerListVariables::OnSwipeStarted(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    if (monitor == TeamSwipeMonitor.Get()) {
        TeamSwipeCache = position.x;
    }
}

void FranchiseRolloverPlayerListVariables::OnSwipeEnded(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    if (monitor != TeamSwipeMonitor.Get()) {
        return;
    }
    // The start is read and reset before any test can return, so a swipe refused here leaves
    // nothing behind for the next one.
    const float start = TeamSwipeCache;
    TeamSwipeCache = 0.0f;
    if (!_started || !TakesInput() || position.x == start) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect,
                  position.x > start ? UISound::SoundEvent::eIncrease : UISound::SoundEvent::eDecrease);
    // A swipe towards larger x goes to the next club, the other way to the previous; SelectTeam()
    // wraps an index that runs off either end.
    SelectTeam(TeamIndex + (position.x > start ? 1 : -1));
}

eTeam FranchiseRolloverPlayerListVariables::CurTeam() const {
    // An empty list or an index outside it gives eTeam::None instead of reading past the end.
    return TeamIndex >= 0 && TeamIndex < std::ssize(TeamInfoList) ? TeamInfoList[TeamIndex] : eTeam::None;
}

int FranchiseRolloverPlayerListVariables::RowCount() const {
    return static_cast<int>(_statData.size());
}

int FranchiseRolloverPlayerListVariables::ColumnCount() const {
    return kRolloverBatterColumnCount;
}

int FranchiseRolloverPlayerListVariables::DefaultSortColumn(bool pitching) const {
    return pitching ? kDefaultPitcherSortCol : kDefaultBatterSortCol;
}

std::string_view FranchiseRolloverPlayerListVariables::ColumnStateName(int column) const {
    // at() throws for a column outside the table, so HighlightColumn() checks the range before it
    // asks for a name.
    return kRolloverBatterColumns.at(static_cast<std::size_t>(column));
}

engine::Node* FranchiseRolloverPlayerListVariables::ColumnHeader() const {
    return ColumnAnimator.Get();
}

std::string FranchiseRolloverPlayerListVariables::ColumnHeaderName(int column) const {
    return "Column" + std::to_string(column);
}

// Each view has a header of its own, so the node returned changes as soon as _showPitchingStats
// does.
engine::Node* FranchiseRetireePlayerListVariables::ColumnHeader() const {
    const auto& header = _showPitchingStats ? HeadersPitching : HeadersBatting;
    return header ? &header->GetNode() : nullptr;
}

std::string FranchiseRetireePlayerListVariables::ColumnHeaderName(int column) const {
    if (column == 0) {
        return "Age";
    }
    // The totals are numbered from zero after the first two columns: column 2 is "Stat0" and
    // column 9 is "Stat7".
    return column == 1 ? "Years" : "Stat" + std::to_string(column - 2);
}

// The column number is cast straight to the stat enum, so the columns of this page must stand in
// the enum's order. The retirees' page maps its columns through tables instead.
std::string FranchiseRolloverPlayerListVariables::SortText(const PlayerStatData& row, int column) const {
    return _showPitchingStats ? row.GetPitchingStats(static_cast<ePitchingStat>(column))
                              : row.GetBattingStats(static_cast<eBattingStat>(column));
}

std::vector<PlayerStatData> FranchiseRolloverPlayerListVariables::Source() {
    std::vector<PlayerStatData> entries;
    const auto franchise = RolloverFranchise();
    if (franchise == nullptr) {
        return entries;
    }
    // Free agents are asked for by year alone, retirees by year and club, which is why a change of
    // club needs a new fill.
    const auto players = _freeAgentsShowing ? franchise->GetGeneratedFreeAgents(CurYear)
                                            : franchise->GetRetiredPlayers(CurYear, CurTeam());
    for (const Franchise::DataAndStats& player : players) {
        entries.push_back(RolloverEntryOf(player));
    }
    return entries;
}

engine::DateTime FranchiseRolloverPlayerListVariables::AgeDate() const {
    const User* user = UISession::MainUser();
    const auto season = user != nullptr ? user->GameProgress()->ActiveSeason() : nullptr;
    return season ? season->GetLastPlayedGameTime() : engine::DateTime{};
}

PlayerStatsRowInfo* FranchiseRolloverPlayerListVariables::RowTemplate() const {
    return RowTemplateBatting.Get();
}

// Free agents belong to no club, so on their page the triggers have nothing to step through.
bool FranchiseRolloverPlayerListVariables::TriggersChangeTeam() const {
    return !_freeAgentsShowing;
}

// The order matters: the year, the sort columns and the default order must be set before
// SelectTeam(), which writes the title and fills the list from them.
void FranchiseRolloverPlayerListVariables::OnStart() {
    MenuUIView::OnStart();
    const auto franchise = RolloverFranchise();
    // The season just played, not the coming one: after 3 seasons this is kCurrentYear + 2.
    // Without a franchise one season is assumed, which gives kCurrentYear.
    CurYear = Franchise::kCurrentYear + (franchise ? franchise->SeasonsPlayed() : 1) - 1;
    if (YearToggleGroup) {
        YearToggleGroup->SetActive(false);
    }
    if (TeamToggleGroup) {
        TeamToggleGroup->SetActive(!_freeAgentsShowing);
    }
    // Slot 0 remembers the batting view's sort column and slot 1 the pitching view's, so each view
    // comes back sorted as it was left.
    CachedSortingColumns = {DefaultSortColumn(false), DefaultSortColumn(true)};
    _sortColumn = DefaultSortColumn(false);
    _useDefaultSortOrder = true;
    const eTeam chosen = franchise ? franchise->CurrentSeason()->ChosenUserTeam() : eTeam::None;
    const auto found = std::ranges::find(TeamInfoList, chosen);
    // Opens on the user's own club, or on the first in the list when that club is not found there.
    SelectTeam(found == TeamInfoList.end() ? 0 : static_cast<int>(found - TeamInfoList.begin()));
    HighlightedColumn = _sortColumn;
    HighlightColumn(true);

    Input().AddEventReceiver(UIInputType::SELECT, this, &FranchiseRolloverPlayerListVariables::HandleSelect);
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &FranchiseRolloverPlayerListVariables::HandleActionOne);
    Input().AddEventReceiver(UIInputType::ACTION_TWO, this, &FranchiseRolloverPlayerListVariables::HandleActionTwo);
    Input().AddEventReceiver(UIInputType::TRIGGER_LEFT, this, &FranchiseRolloverPlayerListVariables::HandleTriggerLeft);
    Input().AddEventReceiver(UIInputType::TRIGGER_RIGHT, this,
                             &FranchiseRolloverPlayerListVariables::HandleTriggerRight);
    Input().AddEventReceiver(UIInputType::BUMPER_RIGHT, this, &FranchiseRolloverPlayerListVariables::HandleBumperRight);
    AddRepeatingDirectionalInputEventReceiver(UIInputType::ANALOG_HORIZONTAL, this,
                                              &FranchiseRolloverPlayerListVariables::HandleColumnStep);
    AddRepeatingDirectionalInputEventReceiver(UIInputType::DPAD_HORIZONTAL, this,
                                              &FranchiseRolloverPlayerListVariables::HandleColumnStep);
    // Added after the first fill, which has already set the highlighted row and the panel itself,
    // so nothing is lost by not hearing that selection.
    if (UICameraController* selection = UIKitExtensions::GetController(App::M().Device().Primary())) {
        selection->OnCurrentSelectionChanged.Add(this,
                                                 &FranchiseRolloverPlayerListVariables::OnCurrentSelectionChanged);
    }
    SetFocused(true);
    // Until this is set, swipes and GotoPreviousTeam() or GotoNextTeam() do nothing, so the club
    // cannot change before the first fill.
    _started = true;
    // A page whose template has no opening clip is open as soon as it starts.
    if (_pageAnimator == nullptr || _pageAnimator->GetComponent<engine::Animator>() == nullptr) {
        OnAnimationCallback(static_cast<int>(eAnimationList::Intro));
    }
}

void FranchiseRolloverPlayerListVariables::SelectTeam(int index) {
    const int count = static_cast<int>(TeamInfoList.size());
    // Wraps at both ends. The remainder of a negative index is negative in C++, hence the added
    // count: with 30 clubs, -1 becomes 29 and 30 becomes 0. An empty list gives 0 and avoids
    // dividing by zero.
    TeamIndex = count > 0 ? (index % count + count) % count : 0;
    if (TeamTitle) {
        // The new free agents belong to no club: the banner names the season they are free for.
        TeamTitle->SetText(_freeAgentsShowing ? fmt::format("{0} {1}", engine::Localize("FreeAgents"), CurYear)
                                              : eTeamExtension::GetTeamName(CurTeam()));
    }
    CachedSortingColumns[_showPitchingStats ? 1 : 0] = _sortColumn;
    FillScrollList();
}

// Rebuilds everything from the source each time: entries, order, ranks, row nodes, selection and
// panel. It reads the view, team, year and sort members, so callers set those first.
void FranchiseRolloverPlayerListVariables::FillScrollList() {
    _statData.clear();
    for (PlayerStatData& entry : Source()) {
        entry.PlayerTeam = _freeAgentsShowing ? eTeam::None : CurTeam();
        // The batting view keeps everyone, pitchers included; the pitching view keeps pitchers
        // only. Five entries with two pitchers give five rows in one and two in the other.
        if (!_showPitchingStats || IsRolloverPitcher(entry.Position)) {
            _statData.push_back(std::move(entry));
        }
    }
    const bool pitching = _showPitchingStats;
    const int column = _sortColumn;
    const bool defaultOrder = _useDefaultSortOrder;
    // Builds the sort key once for each entry, so the comparisons need not format the same stat
    // text again and again.
    const auto rowOf = [&](const PlayerStatData& entry) {
        RolloverSort::Row row{.text = SortText(entry, column)};
        // Innings and games are extra figures for comparing pitchers; they are left at their
        // defaults in the batting view and for an entry without stats.
        if (pitching && entry.StatsObj) {
            row.inningsPitched = entry.GetPitchingStats(ePitchingStat::InningsPitched);
            row.gamesPlayed =
                static_cast<int>(RolloverSort::ParseFigure(entry.GetPitchingStats(ePitchingStat::GamesPlayed)));
        }
        return row;
    };
    std::vector<std::pair<RolloverSort::Row, PlayerStatData>> keyed;
    for (PlayerStatData& entry : _statData) {
        // The key is complete before the entry is moved: std::move is only a cast here, and the
        // move itself happens when the pair is built.
        keyed.emplace_back(rowOf(entry), std::move(entry));
    }
    // A stable sort leaves entries that compare equal in the order Source() gave them, so a refill
    // does not shuffle ties.
    std::ranges::stable_sort(keyed, [&](const auto& x, const auto& y) {
        return RolloverSort::Before(x.first, y.first, pitching, column, defaultOrder);
    });
    _statData.clear();
    for (auto& [row, entry] : keyed) {
        // Ranks follow the sorted order and start at 1, so they change with the sort column and
        // its direction.
        entry.RankNumber = static_cast<int>(_statData.size()) + 1;
        _statData.push_back(std::move(entry));
    }

    HighlightColumn(false);
    std::vector<engine::Ref<PlayerStatsRowInfo>>& rows = Rows();
    // Row 0 is the template itself, which the next fill needs again, so only the copies from index
    // 1 on are destroyed.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i]) {
            engine::Destroy(&rows[i]->GetNode());
        }
    }
    rows.clear();
    // Cleared before any early return, so that no highlighted row is left pointing at a destroyed
    // copy when the new list is empty.
    HighlightedRow = nullptr;
    const engine::DateTime ageDate = AgeDate();
    PlayerStatsRowInfo* rowTemplate = RowTemplate();
    if (rowTemplate == nullptr) {
        return;
    }
    PromptManager* prompts = promptBar ? promptBar->GetComponent<PromptManager>() : nullptr;
    const bool empty = _statData.empty();
    // Called for full lists too, since it also has to bring back what an earlier empty list hid.
    OnEmptyList(empty);
    if (empty) {
        rowTemplate->GetNode().SetActive(false);
        if (MessageNoRetirees) {
            MessageNoRetirees->SetActive(true);
        }
        // With no rows there is nothing to sort, so the hint goes; the fill of a list with rows
        // reveals it again.
        if (prompts != nullptr) {
            prompts->RemovePrompt(PromptManager::ButtonHint::b_R1);
        }
        if (_playerPanelAnchor) {
            _playerPanelAnchor->SetActive(false);
        }
        buttons.clear();
        return;
    }
    if (MessageNoRetirees) {
        MessageNoRetirees->SetActive(false);
    }
    if (prompts != nullptr) {
        prompts->RevealPrompt(PromptManager::ButtonHint::b_R1);
    }
    if (_playerPanelAnchor) {
        _playerPanelAnchor->SetActive(true);
    }
    rowTemplate->GetNode().SetActive(true);
    rowTemplate->SetData(_statData[0], ageDate, _showPitchingStats, true);
    rows.emplace_back(rowTemplate);
    // Copies are placed from the template's own position, which stays where it is as row 0.
    const engine::Vec3 origin = rowTemplate->GetNode().LocalPosition();
    for (std::size_t i = 1; i < _statData.size(); ++i) {
        PlayerStatsRowInfo* row = engine::Instantiate(*rowTemplate, rowTemplate->GetNode().Parent());
        row->GetNode().SetLocalPosition(origin - engine::Vec3(0.0f, kRolloverRowPitch * static_cast<float>(i), 0.0f));
        // The last argument alternates by row: true for 0, 2 and 4, false for 1 and 3. The
        // template passes true above to fit in with this.
        row->SetData(_statData[i], ageDate, _showPitchingStats, i % 2 == 0);
        row->GetNode().SetActive(true);
        rows.emplace_back(row);
    }
    buttons.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->GetNode().SetName("row" + std::to_string(i));
        buttons.emplace_back(&rows[i]->GetNode());
    }
    if (UICameraController* selection = UIKitExtensions::GetController(App::M().Device().Primary())) {
        selection->SetCurrentSelection(&rows[0]->GetNode());
    }
    // Set here directly, because the selection handler may not be attached yet: on the first fill
    // OnStart() adds it only afterwards.
    HighlightedRow = rows[0];
    UpdatePlayerPanel();
}

// An animator gets its "show" flag and decides for itself how the columns appear; a node without
// one is simply switched on or off.
void FranchiseRolloverPlayerListVariables::OnEmptyList(bool empty) {
    engine::Node* columns = ColumnAnimatorNode();
    if (auto* animator = columns != nullptr ? columns->GetComponent<engine::Animator>() : nullptr) {
        animator->SetBool("show", !empty);
    } else if (columns != nullptr) {
        columns->SetActive(!empty);
    }
}

// Marks HighlightedColumn in one of two ways: by playing the column's state on the animator, or by
// colouring the titles where the header has none. Callers pass false when they have played a sound
// already or are only refilling.
void FranchiseRolloverPlayerListVariables::HighlightColumn(bool withSound) {
    if (withSound) {
        UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric);
    }
    engine::Node* columns = ColumnAnimatorNode();
    // Nothing is played on a node that is not active in the hierarchy, so a view has to be
    // switched on before its column is marked.
    if (columns != nullptr && columns->IsActiveInHierarchy() && HighlightedColumn >= 0 &&
        HighlightedColumn < ColumnCount()) {
        if (auto* animator = columns->GetComponent<engine::Animator>()) {
            animator->Play(std::string(ColumnStateName(HighlightedColumn)), 0);
        }
    }
    // A header without clips shows the highlighted column in the focus colour.
    if (engine::Node* header = ColumnHeader();
        header != nullptr && header->GetComponent<engine::Animator>() == nullptr) {
        for (int column = 0; column < ColumnCount(); ++column) {
            // A title missing from the header is skipped, so a template may show fewer columns
            // than ColumnCount() gives.
            if (engine::Node* title = header->FindDescendant(ColumnHeaderName(column))) {
                if (auto* label = title->GetComponent<engine::Label>()) {
                    label->SetColor(column == HighlightedColumn ? kRolloverFocusColour : kRolloverMutedColour);
                }
            }
        }
    }
}

void FranchiseRolloverPlayerListVariables::SetColumnFocus(int index) {
    HighlightedColumn = index;
    HighlightColumn(true);
}

// Choosing a new column sorts by it and keeps the direction flag; choosing the current one again
// flips the flag. From column 6, choosing 7 sorts by 7, and 7 once more reverses it.
void FranchiseRolloverPlayerListVariables::UpdateSortColumn(int column, bool didPitchingToggle) {
    if (didPitchingToggle || column != _sortColumn) {
        _sortColumn = column;
    } else {
        _useDefaultSortOrder = !_useDefaultSortOrder;
    }
    CachedSortingColumns[_showPitchingStats ? 1 : 0] = _sortColumn;
    FillScrollList();
}

void FranchiseRolloverPlayerListVariables::HandleStatsColumnClick(eElementID id) {
    const int column = static_cast<int>(id) - kRolloverFirstColumnHeader;
    // An id from before the first header comes out negative; that and anything past the last
    // column are dropped.
    if (column < 0 || column >= ColumnCount()) {
        return;
    }
    UpdateSortColumn(column, _showPitchingStats);
    SetColumnFocus(column);
}

// The view is flipped first, because the cached column, the filter and the row list all depend on
// it.
void FranchiseRolloverPlayerListVariables::ToggleView() {
    _showPitchingStats = !_showPitchingStats;
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric);
    _sortColumn = CachedSortingColumns[_showPitchingStats ? 1 : 0];
    FillScrollList();
    if (StatColumnHdrVariables) {
        StatColumnHdrVariables->SetLabels(_showPitchingStats);
    }
    // Moves the highlight to the column this view is sorted by; the one left highlighted belonged
    // to the other view.
    HighlightedColumn = _sortColumn;
    HighlightColumn(true);
}

void FranchiseRolloverPlayerListVariables::OnCurrentSelectionChanged(engine::Node* selected) {
    PlayerStatsRowInfo* row = selected != nullptr ? selected->GetComponent<PlayerStatsRowInfo>() : nullptr;
    const auto& rows = Rows();
    // The selection can land on a node that is not a row, or on a row outside the current list;
    // neither may replace the highlighted row.
    if (row == nullptr || std::ranges::find(rows, engine::Ref<PlayerStatsRowInfo>(row)) == rows.end()) {
        return;
    }
    HighlightedRow = row;
    UpdatePlayerPanel();
}

// Passes the highlighted player to the side panel, the details and the injury panel. If he has no
// stats or cannot be looked up, it returns early and they keep what they last showed.
void FranchiseRolloverPlayerListVariables::UpdatePlayerPanel() {
    if (!HighlightedRow || !HighlightedRow->Data().StatsObj) {
        return;
    }
    const PlayerStatData& entry = HighlightedRow->Data();
    // The player is found through the id in his stats, so whatever Source() puts in StatsObj must
    // carry the player's own id.
    const auto player = PlayerDataManager::Instance()->GetPlayerData(entry.StatsObj->Id());
    if (player == nullptr) {
        return;
    }
    if (_playerPanel) {
        _playerPanel->UpdateAndRedraw(player.get(), eListSide::Left,
                                      _showPitchingStats ? eStatType::Natural : eStatType::Batting, CurTeam(),
                                      entry.Position, false, CurYear);
        // Has to follow the redraw, which is given CurTeam(): a free agent has no club, so the
        // league's logo is put in its place.
        if (_freeAgentsShowing) {
            _playerPanel->DisplayTeamLogo(std::string(kRolloverLeagueAbbreviation));
        }
    }
    if (_details) {
        _details->ShowPlayer(player.get(), CurTeam(), CurYear);
    }
    if (_injuryPanel) {
        _injuryPanel->SetData(player.get());
    }
}

void FranchiseRolloverPlayerListVariables::OpenAttributesPanel() {
    if (_attributesAndStatsPanelAnchor) {
        // Opens the panel only when there is a row to show, but closes it in any case.
        _attributesAndStatsPanelAnchor->SetActive(!_attributesAndStatsPanelAnchor->IsActive() && RowCount() > 0);
    }
}

// Starts the way out once and stops input at once, so no further press or swipe acts during the
// clip. With a clip, the page stays until an Outro is reported to it.
void FranchiseRolloverPlayerListVariables::Close() {
    if (std::exchange(_closing, true)) {
        return;
    }
    EnableInput(false);
    Input().Suspend();
    if (_pageAnimator) {
        if (auto* animator = _pageAnimator->GetComponent<engine::Animator>()) {
            animator->Play("close", 0);
            return;
        }
    }
    // Without a clip the page is closed at once.
    OnAnimationCallback(static_cast<int>(eAnimationList::Outro));
}

void FranchiseRolloverPlayerListVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
    // The exchange is reached only for Outro, so the end of the opening clip does not mark the
    // page as dismissed.
    if (static_cast<eAnimationList>(animationId) != eAnimationList::Outro || std::exchange(_dismissed, true)) {
        return;
    }
    // However many times the close clip reports its end, the winter moves on once.
    if (SeasonHubComponent* hub = RolloverHub(View.Get())) {
        hub->SeasonRolloverScreenDismissed();
    }
    GetNode().SetActive(false);
    engine::Destroy(&GetNode());
}

// Takes the same way as the end of the close clip, so the hub is told before the page goes, and
// only once between the two.
void FranchiseRolloverPlayerListVariables::DestroyThisObject() {
    OnAnimationCallback(static_cast<int>(eAnimationList::Outro));
}

bool FranchiseRolloverPlayerListVariables::TakesInput() const {
    // A tip or a notice over the page takes the keys meant for it.
    return !_closing && !App::M().Popup().open();
}

bool FranchiseRolloverPlayerListVariables::HandleSelect(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TakesInput()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eUnready);
    Close();
    return true;
}

bool FranchiseRolloverPlayerListVariables::HandleActionOne(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TakesInput()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    // The first press opens the details and fills them for the highlighted row; while they are
    // open, further presses switch between their two sides.
    if (_attributesAndStatsPanelAnchor && !_attributesAndStatsPanelAnchor->IsActive() && RowCount() > 0) {
        _attributesAndStatsPanelAnchor->SetActive(true);
        UpdatePlayerPanel();
    } else if (_details) {
        AttributesActive = !AttributesActive;
        _details->SetAttributesActive(AttributesActive);
    }
    return true;
}

bool FranchiseRolloverPlayerListVariables::HandleActionTwo(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TakesInput()) {
        return false;
    }
    ToggleView();
    return true;
}

// Reacts to the press alone and only on the primary device, as the other handlers do.
bool FranchiseRolloverPlayerListVariables::HandleTriggerLeft(UIElement*, Device device, UIInputType,
                                                             UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TriggersChangeTeam() ||
        !TakesInput()) {
        return false;
    }
    GotoPreviousTeam();
    return true;
}

bool FranchiseRolloverPlayerListVariables::HandleTriggerRight(UIElement*, Device device, UIInputType,
                                                              UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TriggersChangeTeam() ||
        !TakesInput()) {
        return false;
    }
    GotoNextTeam();
    return true;
}

// Repeats the tests the trigger handler has made, because it is also registered by name and can be
// called without that handler.
void FranchiseRolloverPlayerListVariables::GotoPreviousTeam() {
    if (_started && TriggersChangeTeam() && TakesInput()) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eDecrease);
        SelectTeam(TeamIndex - 1);
    }
}

void FranchiseRolloverPlayerListVariables::GotoNextTeam() {
    if (_started && TriggersChangeTeam() && TakesInput()) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
        SelectTeam(TeamIndex + 1);
    }
}

bool FranchiseRolloverPlayerListVariables::HandleBumperRight(UIElement*, Device device, UIInputType,
                                                             UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !TakesInput()) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric);
    // Sorts by the column the highlight stands on, so a second press without moving reverses the
    // order.
    UpdateSortColumn(HighlightedColumn, false);
    return true;
}

bool FranchiseRolloverPlayerListVariables::HandleColumnStep(UIElement*, Device device, UIInputType,
                                                            UIInputState state) {
    if ((state != UIInputState::LEFT && state != UIInputState::RIGHT) || !framework::DeviceExt::IsPrimary(device) ||
        !TakesInput()) {
        return false;
    }
    const bool right = state == UIInputState::RIGHT;
    UISound::Play(UISound::SoundType::eSelect, right ? UISound::SoundEvent::eIncrease : UISound::SoundEvent::eDecrease);
    const int count = ColumnCount();
    // Moves the highlight without sorting, and wraps: with 15 columns, right from 14 gives 0 and
    // left from 0 gives 14.
    HighlightedColumn = ((HighlightedColumn + (right ? 1 : -1)) % count + count) % count;
    HighlightColumn(false);
    return true;
}

void FranchiseRolloverPlayerListVariables::OnUpdate() {
    MenuUIView::OnUpdate();
}

// The selection controller is not owned by the page, so the handler is taken off here.
// EnableInput(false) does the same for the swipes if the page goes without Close().
void FranchiseRolloverPlayerListVariables::OnDestroy() {
    if (UICameraController* selection = UIKitExtensions::GetController(App::M().Device().Primary())) {
        selection->OnCurrentSelectionChanged.RemoveAll(this);
    }
    EnableInput(false);
    MenuUIView::OnDestroy();
}

// The retirees' page.

void RetireeStatColumnHdrVariables::SetLabels() const {
    const auto set = [](const engine::Ref<engine::Label>& label, std::string_view key) {
        if (label) {
            label->SetKey(std::string(key));
        }
    };
    if (_title) {
        // The pattern has a place for a name; an empty one is put in, which leaves just the
        // heading text.
        _title->SetText(fmt::format(fmt::runtime(engine::Localize("PlayerName")), ""));
    }
    set(_age, "AgeColumnHeader");
    set(_years, "YearsColumnHeader");
    // These keys run in the same order as the stat tables in SortText(). A change to one must be
    // made in the other, or a heading would stand over a column sorted by another stat.
    constexpr std::array<std::string_view, 8> kBatting = {
        "PlayerStatsGamesPlayed",  "PlayerStatsRuns",        "PlayerStatsHits",       "PlayerStatsHomeRuns",
        "PlayerStatsRunsBattedIn", "PlayerStatsStolenBases", "PlayerStatsBattingAvg", "PlayerStatsOnBasePercent"};
    constexpr std::array<std::string_view, 8> kPitching = {
        "PlayerStatsWins",  "PlayerStatsLosses",    "PlayerStatsGamesPlayed",  "PlayerStatsGamesStart",
        "PlayerStatsSaves", "PlayerStatsStrikeOut", "PlayerStatsEarnedRunAvg", "PlayerStatsWalkHitIP"};
    // An empty first slot means this header does not serve that view, and the whole set is passed
    // over.
    if (!_batting.empty() && _batting.front()) {
        // The smaller size bounds the loop, so a header with six labels takes the first six keys.
        for (std::size_t i = 0; i < std::min(_batting.size(), kBatting.size()); ++i) {
            set(_batting[i], kBatting[i]);
        }
    }
    if (!_pitching.empty() && _pitching.front()) {
        for (std::size_t i = 0; i < std::min(_pitching.size(), kPitching.size()); ++i) {
            set(_pitching[i], kPitching[i]);
        }
    }
}

void FranchiseRetireePlayerListVariables::OnCreate() {
    // Must come first, since it creates the title bar and the player panel that are then set up
    // differently here.
    FranchiseRolloverPlayerListVariables::OnCreate();
    if (_titleBar) {
        _titleBar->Init("RetiringPlayersTitle", true);
    }
    // A retired player's record names no club any more; his card shows him in the cap of the club he left.
    if (_playerPanel) {
        _playerPanel->DressForTheClubHePlaysFor();
    }
    _showPitchingStats = false;
    EnablePitchingWidgets();
}

// Does not go through SetTitle() as the free agents' page does, so the title given in OnCreate()
// stays.
void FranchiseRetireePlayerListVariables::OnViewInitialize() {
    View = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
    _freeAgentsShowing = false;
    if (SeasonHubComponent* hub = RolloverHub(View.Get())) {
        // Only FreeAgentsShowing counts as free agents here, and without a hub the page takes
        // itself to be the retirees'.
        _freeAgentsShowing = hub->GetRolloverScreenState() == SeasonHubComponent::eRollover::FreeAgentsShowing;
    }
    EnableInput(true);
}

void FranchiseRetireePlayerListVariables::OnLocalize() {
    for (const auto& header : {HeadersBatting, HeadersPitching}) {
        if (header) {
            header->SetLabels();
        }
    }
}

// Shows the scroll view and header of the current view and hides the other pair. It has to run
// after each change of _showPitchingStats.
void FranchiseRetireePlayerListVariables::EnablePitchingWidgets() const {
    // Each node is paired with the view it belongs to: in the batting view the flag is false, so
    // the batting node is switched on and the pitching node off.
    for (const auto& [node, pitching] : {std::pair{ScrollViewBatting.Get(), false}, {ScrollViewPitching.Get(), true}}) {
        if (node != nullptr) {
            node->SetActive(pitching == _showPitchingStats);
        }
    }
    if (HeadersBatting) {
        HeadersBatting->GetNode().SetActive(!_showPitchingStats);
    }
    if (HeadersPitching) {
        HeadersPitching->GetNode().SetActive(_showPitchingStats);
    }
}

std::string_view FranchiseRetireePlayerListVariables::ColumnStateName(int column) const {
    return kRolloverRetireeColumns.at(static_cast<std::size_t>(column));
}

std::string FranchiseRetireePlayerListVariables::SortText(const PlayerStatData& row, int column) const {
    // The columns as the header shows them: age, years, then the eight totals of the view.
    constexpr std::array kBatting = {eBattingStat::GamesPlayed,    eBattingStat::Runs,
                                     eBattingStat::Hits,           eBattingStat::HomeRuns,
                                     eBattingStat::RunsBattedIn,   eBattingStat::StolenBases,
                                     eBattingStat::BattingAverage, eBattingStat::OnBasePercentage};
    constexpr std::array kPitching = {
        ePitchingStat::Wins,  ePitchingStat::Losses,     ePitchingStat::GamesPlayed,      ePitchingStat::GamesStarted,
        ePitchingStat::Saves, ePitchingStat::StrikeOuts, ePitchingStat::EarnedRunAverage, ePitchingStat::WHIP};
    if (column == 0) {
        const auto player = row.PlayerDataObj;
        // Uses the same date that the rows are given, so the age sorted by and the age in the row
        // are worked out for the same day.
        return player ? std::to_string(Utils::CalculateAgeFromDateOfBirth(AgeDate(), player->DateOfBirth()))
                      : std::string{};
    }
    if (column == 1) {
        // A career of 0 years is given as 1, so nobody is sorted as having played none. Without
        // stats the text is empty.
        return row.StatsObj ? std::to_string(std::max(row.StatsObj->Years(), 1)) : std::string{};
    }
    // Skips the age and years columns: column 2 is the first entry of the table and column 9 the
    // last. A higher one makes at() throw.
    const auto index = static_cast<std::size_t>(column - 2);
    return _showPitchingStats ? row.GetPitchingStats(kPitching.at(index)) : row.GetBattingStats(kBatting.at(index));
}

// Lists the retirees of the club with career totals in place of the stats that come with the
// retired list.
std::vector<PlayerStatData> FranchiseRetireePlayerListVariables::Source() {
    std::vector<PlayerStatData> entries;
    const auto franchise = RolloverFranchise();
    if (franchise == nullptr) {
        return entries;
    }
    const std::vector<Franchise::DataAndStats> retirees = franchise->GetRetiredPlayers(CurYear, CurTeam());
    // Career totals are gathered only when the club changes; a new sort or a change of view reuses
    // them. The key is the club alone, which holds because CurYear is not changed after OnStart().
    if (CareerDataCacheTeam != CurTeam()) {
        CareerDataCacheTeam = CurTeam();
        CareerDataCache.clear();
        for (const auto& [playerId, seasons] : franchise->GetPlayersCareerStats(retirees)) {
            CareerDataCache[playerId] = Franchise::GetCareerStats(playerId, seasons);
        }
    }
    for (const Franchise::DataAndStats& player : retirees) {
        PlayerStatData entry = RolloverEntryOf(player);
        // A player without career totals keeps the stats his record came with, so he still gets a
        // row.
        if (const auto career = CareerDataCache.find(player.PlayerData->Id()); career != CareerDataCache.end()) {
            entry.StatsObj = career->second;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

engine::DateTime FranchiseRetireePlayerListVariables::AgeDate() const {
    const auto franchise = RolloverFranchise();
    const int seasons = franchise ? franchise->SeasonsPlayed() : 1;
    // One year past CurYear: after 3 seasons CurYear is kCurrentYear + 2 and this date falls in
    // kCurrentYear + 3.
    return {Franchise::kCurrentYear + seasons, kRolloverOpeningMonth, 1};
}

// Must choose by the same flag as Rows(), because the template returned here becomes row 0 of the
// list returned there.
PlayerStatsRowInfo* FranchiseRetireePlayerListVariables::RowTemplate() const {
    return _showPitchingStats ? RowTemplatePitching.Get() : RowTemplateBatting.Get();
}

// A fill clears only the list of the view being shown; the other view's rows stay in their hidden
// scroll view until that view is filled again.
std::vector<engine::Ref<PlayerStatsRowInfo>>& FranchiseRetireePlayerListVariables::Rows() {
    return _showPitchingStats ? RowsPitching : _rows;
}

void FranchiseRetireePlayerListVariables::OnEmptyList(bool empty) {
    FranchiseRolloverPlayerListVariables::OnEmptyList(empty);
    engine::Node* scroll = _showPitchingStats ? ScrollViewPitching.Get() : ScrollViewBatting.Get();
    if (scroll != nullptr) {
        if (auto* widget = scroll->GetComponent<engine::Widget>()) {
            widget->SetAlpha(empty ? kRolloverEmptyAlpha : 1.0f);
        }
    }
    if (!empty) {
        return;
    }
    // With no row left to stand on, the selection is reset, and the details are closed because
    // they would still show the previous club's player.
    if (UICameraController* selection = UIKitExtensions::GetController(App::M().Device().Primary())) {
        selection->Reset();
    }
    if (_attributesAndStatsPanelAnchor) {
        _attributesAndStatsPanelAnchor->SetActive(false);
    }
}

void FranchiseRetireePlayerListVariables::ToggleView() {
    _showPitchingStats = !_showPitchingStats;
    // Comes before the fill so that the new view's header is already active when its column is
    // marked.
    EnablePitchingWidgets();
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric);
    _sortColumn = CachedSortingColumns[_showPitchingStats ? 1 : 0];
    FillScrollList();
    HighlightedColumn = _sortColumn;
    HighlightColumn(true);
}

void FranchiseRetireePlayerListVariables::OnAnimationCallback(int animationId) {
    // The tutorial is tied to the end of the opening, so it does not come up over a page still
    // moving in. If it opens a popup, TakesInput() holds the page's keys back until that is
    // closed.
    if (static_cast<eAnimationList>(animationId) == eAnimationList::Intro) {
        OnboardingManager::Instance()->ProcessPopupTutorial(ePopupTutorialCondition::RetiredPlayersSelected);
    }
    FranchiseRolloverPlayerListVariables::OnAnimationCallback(animationId);
}

}  // namespace game
