/*
 * Shows the best players of the chosen league and position, ranked by one batting or pitching
 * column. The context creates the component, the view handles showing and hiding, and the
 * variables object holds the filters and builds the rows. Changes of league, position or
 * statistics kind end in FillScrollList, which gathers the players again, then filters, sorts,
 * cuts and numbers them. Position choices from the stepper travel through the shared position
 * model and come back as a change event, while swipes call the variables directly. Setup must
 * finish before OnUpdate does its work, which the initialized flag ensures.
 */
#include "game/ui/screens/season_hub/leaders/league_leaders.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/hub_progress.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/touch/ui_swipe_monitor.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

const auto kLeagueLeadersEntry = GameFlowContextEntry::Of<LeagueLeadersContext>(
    eGameFlowContext::eFranchiseLeagueLeadersContext, UIScreenID::eLeagueLeaders, eGameFlowContext::eSeasonHubContext);

// Club ids run from 0 to this one inclusive, so the unfiltered regular season list covers 30
// clubs.
constexpr int kLastRegularClub = 29;
constexpr float kMinInningsPerGame = 1.0f;
constexpr int kOutsInAnInning = 3;
/// The value of the animator's "Transition" that plays the outro.
constexpr int kOutroTransition = 2;

bool IsPitcherPosition(eZarvoTeamPosition position) {
    return position == eZarvoTeamPosition::StartingPitcher || position == eZarvoTeamPosition::ReliefPitcher;
}

}  // namespace

// The toggle for both leagues has no single league behind it and maps to None, so callers test for
// it before they filter by league.
eLeague LeagueToggleExt::ToLeague(eLeagueToggle toggle) {
    switch (toggle) {
        case eLeagueToggle::American:
            return eLeague::American;
        case eLeagueToggle::National:
            return eLeague::National;
        default:
            return eLeague::None;
    }
}

ENGINE_TYPE(LeagueLeadersVariables, StatsListVariables) {
    ENGINE_FIELD(LeagueTitle);
    ENGINE_FIELD(PositionTitle);
    ENGINE_FIELD(PositionStepper);
    ENGINE_FIELD(LeagueSwipeMonitor);
    ENGINE_FIELD(PositionSwipeMonitor);
    type.Method("ChangeLeagueNext", &LeagueLeadersVariables::ChangeLeagueNext);
    type.Method("ChangeLeaguePrevious", &LeagueLeadersVariables::ChangeLeaguePrevious);
    type.Method("GotoNextPosition", &LeagueLeadersVariables::GotoNextPosition);
    type.Method("GotoPreviousPosition", &LeagueLeadersVariables::GotoPreviousPosition);
}

ENGINE_TYPE(LeagueLeadersView, StatsListView) {}

ENGINE_TYPE(LeagueLeadersButton, engine::Component) {
    ENGINE_FIELD(buttonId);
}

LeagueLeadersContext::LeagueLeadersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                           UIScreenID uiScreenId, eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<LeagueLeadersComponent>(prevContext);
}

void LeagueLeadersView::Init() {
    framework::Log::Info("LeagueLeadersView.Init ");
    StatsListView::Init();
}

// The prompts are switched off here and come back when OnAnimationFinished receives Intro, one
// frame after PlayIntroAnim is called from OnStart. The handler added here is removed again on
// Outro, so a screen shown a second time does not answer each event twice.
void LeagueLeadersView::Show() {
    framework::Log::Info("LeagueLeadersView.Show ");
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    if (LeagueLeadersVariables* variables = Variables()) {
        variables->OnAnimationFinished.Add(this, &LeagueLeadersView::OnAnimationFinished);
        variables->EnablePrompts(false);
        variables->OnViewShow();
    }
    OnEntered();
}

void LeagueLeadersView::Hide() {
    framework::Log::Info("LeagueLeadersView.Hide ");
    LeagueLeadersVariables* variables = Variables();
    if (variables) {
        variables->OnViewHide();
        if (engine::Animator* animator = variables->Animation()) {
            animator->SetInt("Transition", kOutroTransition);
        }
    }
    // The outro has no length of its own: the screen is gone at once.
    OnAnimationFinished(LeagueLeadersVariables::eAnimationList::Outro);
}

// The pointer to the list variables is dropped before the base class tears the view down, so
// nothing reaches the old object through it afterwards.
void LeagueLeadersView::Destroy() {
    Reset();
    _listVariables = nullptr;
    StatsListView::Destroy();
}

// The view is passed as a parameter and not captured, because a coroutine keeps its parameters in
// its own frame, while captures would vanish with the temporary lambda. The reference is tested
// after the wait, as the view may be gone by then.
void LeagueLeadersView::PlayIntroAnim() {
    // Hosted by the database object, which outlives the screen.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<LeagueLeadersView> view) -> engine::Routine {
        co_await engine::NextFrame();
        if (view) {
            view->OnAnimationFinished(LeagueLeadersVariables::eAnimationList::Intro);
        }
    }(this));
}

void LeagueLeadersView::OnAnimationFinished(LeagueLeadersVariables::eAnimationList clip) {
    using enum LeagueLeadersVariables::eAnimationList;
    framework::Log::Info("LeagueLeadersView.OnAnimationFinished clip: {0}", clip);
    LeagueLeadersVariables* variables = Variables();
    if (clip == Intro) {
        if (variables) {
            variables->EnablePrompts(true);
        }
    } else if (clip == Outro) {
        // The variables may already be missing here; hiding the screen and reporting that it was
        // left must happen all the same.
        if (variables) {
            variables->OnAnimationFinished.RemoveAll(this);
        }
        UIScreenView::Hide();
        OnLeft();
    }
}

LeagueLeadersComponent::LeagueLeadersComponent(eGameFlowContext prevContext)
    : StatsScreenComponent(prevContext, UIScreenID::eLeagueLeaders) {}

// Gives the number of games that the qualifying minimum is measured against. A standalone
// postseason has its own count; in a franchise the regular season's count applies until that
// season is completed, and the postseason's count from then on.
int LeagueLeadersVariables::GamesOfClub(eTeam team) {
    GameProgress& progress = *HubProgress();
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        return progress.StandalonePostseason()->GetTotalGamesPlayed(team);
    }
    const Season& season = *progress.Franchise()->CurrentSeason();
    return season.Completed() ? season.Postseason()->GetTotalGamesPlayed(team) : season.GetGamesPlayed(team);
}

// The same column number stands for different figures in the batting and pitching lists, so the
// answer depends on the kind now shown. Rate columns are the ones where a player with little
// playing time could otherwise lead, which is why FillScrollList applies the minimum to them.
bool LeagueLeadersVariables::IsRateColumn(int column) const {
    if (_showPitchingStats) {
        return column == static_cast<int>(ePitchingStat::EarnedRunAverage) ||
               column == static_cast<int>(ePitchingStat::WHIP) ||
               column == static_cast<int>(ePitchingStat::BattingAverageAgainst);
    }
    return column == static_cast<int>(eBattingStat::BattingAverage) ||
           column == static_cast<int>(eBattingStat::OnBasePercentage) ||
           column == static_cast<int>(eBattingStat::OnBasePlusSlugging);
}

// Playing time is averaged over the club's games, not the player's own. With 25 club games, a
// pitcher with 75 outs has 75 / 3 / 25 = 1.0 innings a game and qualifies, while one with 60 outs
// has 0.8 and does not. Batters are held to an average of at bats in the same way.
bool LeagueLeadersVariables::Qualifies(const PlayerStatData& data) const {
    const int games = GamesOfClub(data.PlayerTeam);
    // Before a club's first game nobody qualifies, which also keeps the divisions below away from
    // zero.
    if (games <= 0) {
        return false;
    }
    if (_showPitchingStats) {
        // Innings are turned into outs first, so that thirds of an inning count exactly.
        const int outs = OutsOfInnings(data.GetPitchingStats(ePitchingStat::InningsPitched));
        return static_cast<float>(outs) / kOutsInAnInning / static_cast<float>(games) >= kMinInningsPerGame;
    }
    const double atBats = SortValue(data.GetBattingStats(eBattingStat::AtBats));
    return atBats / games >= kMinAtBatsAverage;
}

void LeagueLeadersVariables::OnCreate() {
    CreateSegments("SeasonHubLeagueLeaders", MatchTeamColor::UIColorSource::currentMode);
    // The leaders' card shows ratings and figures only: its injury face stays empty.
    _injuryPanel = nullptr;
    // GetLeagueString uses the toggle's value as an index into this list, so the order here must
    // follow that of eLeagueToggle.
    _sortingHeaders = {engine::Localize("Vexa"), engine::Localize("SeasonStandingAmerican"),
                       engine::Localize("SeasonStandingNational")};
    _curLeague = eLeagueToggle::Vexa;
    _showPitchingStats = true;
    _sortColumn = kDefaultPitcherSortCol;
    if (StatColumnHdrVariables) {
        StatColumnHdrVariables->SetLabels(_showPitchingStats);
    }
    SetLabel(LeagueTitle.Get(), GetLeagueString(_curLeague));
    Input().FullManualSuspension = true;
}

void LeagueLeadersVariables::OnStart() {
    MenuUIView::OnStart();
    const Franchise& franchise = HubFranchise();
    // The first season is shown as kCurrentYear itself: with SeasonsPlayed at 1 nothing is added,
    // with 3 it is two years later.
    _curYear = Franchise::kCurrentYear + franchise.SeasonsPlayed() - 1;
    SetShown(_attributesAndStatsPanelAnchor.Get(), false);
    // This must come before FillScrollList, because it sets the starting position that the list is
    // filtered by.
    FollowPositionModel();
    UISound::Play(UISound::SoundType::eHighlight);
    HighlightColumn(_sortColumn);
    FollowSwipes(true);
    FillScrollList();
    // From here on OnUpdate works on the panels and the selection; it returns early until the list
    // has been filled once.
    _initialized = true;
    if (auto* view = dynamic_cast<LeagueLeadersView*>(OwnView())) {
        view->PlayIntroAnim();
    }
    // The header lays its titles out in its own first frame, after which the lit column is lit again.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<LeagueLeadersVariables> self) -> engine::Routine {
        co_await engine::NextFrame();
        if (self) {
            self->HighlightColumn(self->_highlightedColumn);
        }
    }(this));
    RegisterListInputs();
}

void LeagueLeadersVariables::FollowPositionModel() {
    TeamPositionModel& positions = App::M().TeamPosition();
    if (PositionStepper) {
        PositionStepper->SetData(positions.GetCommonDataArray());
        PositionStepper->SetIsLooping(true);
        PositionStepper->handleAnyInput = true;
        PositionStepper->updateAfterInit = true;
        PositionStepper->Init(OwnView());
        PositionStepper->SetValue(0, false);
        // The stepper changes only the model. The title and list follow through the model's change
        // event, subscribed to at the end of this method.
        _subscriptions.Add(PositionStepper->OnStepperEvent, this,
                           [](StepperEvent event) { App::M().TeamPosition().HandleStepperEvent(event); });
    }
    _curPosition = eZarvoTeamPosition::StartingPitcher;
    // The starting value is set before the change handler is added, so it does not cause a fill of
    // its own; OnStart does the first one.
    positions.SetValue(eTeamPosition::StartingPitcher);
    ShowPositionTitle();
    _subscriptions.Add(positions.Data().Value().OnValueChanged, this,
                       [this](const eTeamPosition&) { OnPositionModelChanged(); });
}

void LeagueLeadersVariables::OnViewShow() {
    framework::Log::Info("LeagueLeadersVariables.OnViewShow");
}

void LeagueLeadersVariables::OnDestroy() {
    _subscriptions.Clear();
    FollowSwipes(false);
    StatsListVariables::OnDestroy();
}

void LeagueLeadersVariables::OnViewHide() {
    FollowSwipes(false);
    _playerPanel = nullptr;
}

void LeagueLeadersVariables::FollowSwipes(bool follow) {
    // Old handlers are always dropped first, so repeated calls neither double a swipe nor fail
    // when nothing is followed.
    _swipes.Clear();
    if (!follow) {
        return;
    }
    for (UISwipeMonitor* monitor : {LeagueSwipeMonitor.Get(), PositionSwipeMonitor.Get()}) {
        if (monitor != nullptr) {
            _swipes.Add(monitor->OnSwipeStarted, this, &LeagueLeadersVariables::OnSwipeStarted);
            _swipes.Add(monitor->OnSwipeEnded, this, &LeagueLeadersVariables::OnSwipeEnded);
        }
    }
}

void LeagueLeadersVariables::OnSwipeStarted(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    (monitor == LeagueSwipeMonitor.Get() ? LeagueSwipeCache : PositionSwipeCache) = position.x;
}

// Only the horizontal distance from the stored start counts. A swipe from x 300 to 420 moves
// forward by one, from 420 to 300 back by one, and a touch that ends at its starting x changes
// nothing.
void LeagueLeadersVariables::OnSwipeEnded(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    const bool isLeague = monitor == LeagueSwipeMonitor.Get();
    float& cache = isLeague ? LeagueSwipeCache : PositionSwipeCache;
    const float start = cache;
    cache = 0.0f;
    if (position.x == start) {
        return;
    }
    const bool forward = position.x > start;
    if (isLeague) {
        ChangeLeague(forward ? 1 : -1);
    } else if (forward) {
        GotoNextPosition();
    } else {
        GotoPreviousPosition();
    }
}

void LeagueLeadersVariables::OnUpdate() {
    if (!_initialized) {
        return;
    }
    RetakeNavigationFromPopup();
    FollowSelection();
    UpdatePanels(eTeam::None, _curYear, true);
}

std::string LeagueLeadersVariables::GetLeagueString(eLeagueToggle toggle) const {
    return LeagueToggleExt::IsValid(static_cast<int>(toggle)) ? _sortingHeaders[static_cast<std::size_t>(toggle)]
                                                              : std::string();
}

// Changes only the filter and its title; the caller has to refill the list, as ChangeLeague does.
void LeagueLeadersVariables::SetStatsFilterType(eLeagueToggle filterLeague) {
    _curLeague = filterLeague;
    SetLabel(LeagueTitle.Get(), GetLeagueString(filterLeague));
}

void LeagueLeadersVariables::ChangeLeague(int delta) {
    int next = static_cast<int>(_curLeague) + delta;
    // Past either end the choice wraps round: a step of 1 from National leads to the combined
    // list, and a step of -1 from the combined list leads to National.
    if (!LeagueToggleExt::IsValid(next)) {
        next = delta == -1 ? static_cast<int>(eLeagueToggle::National) : static_cast<int>(eLeagueToggle::Vexa);
    }
    SetStatsFilterType(static_cast<eLeagueToggle>(next));
    FillScrollList();
}

// Sets the filter without going through the position model, so no change event follows and the
// list has to be filled here.
void LeagueLeadersVariables::SetPosition(eZarvoTeamPosition position) {
    _curPosition = position;
    ShowPositionTitle();
    FillScrollList();
}

void LeagueLeadersVariables::ShowPositionTitle() {
    SetLabel(PositionTitle.Get(), _curPosition == eZarvoTeamPosition::Count
                                      ? engine::Localize("Vexa")
                                      : ZarvoTeamPositionExt::GetPositionShortName(_curPosition));
}

// Count serves as the choice of all positions and closes the circle: it leads to StartingPitcher,
// values up to RightField move on by one, and anything later leads to Count.
void LeagueLeadersVariables::GotoNextPosition() {
    using enum eZarvoTeamPosition;
    const int value = static_cast<int>(_curPosition);
    if (value < 0 || _curPosition == Count) {
        SetPosition(StartingPitcher);
    } else if (value <= static_cast<int>(RightField)) {
        SetPosition(static_cast<eZarvoTeamPosition>(value + 1));
    } else {
        SetPosition(Count);
    }
}

void LeagueLeadersVariables::GotoPreviousPosition() {
    using enum eZarvoTeamPosition;
    const int value = static_cast<int>(_curPosition);
    if (_curPosition == StartingPitcher) {
        // Stepping back from the first position reaches the choice of all positions. Values from
        // OutFielder upwards then jump to DesignatedHitter, so the group positions are passed
        // over.
        SetPosition(Count);
    } else if (value >= static_cast<int>(OutFielder)) {
        SetPosition(DesignatedHitter);
    } else {
        SetPosition(static_cast<eZarvoTeamPosition>(value - 1));
    }
}

void LeagueLeadersVariables::OnPositionModelChanged() {
    _curPosition = App::M().TeamPosition().CurrentZarvoTeamPosition();
    // Only a batting position is remembered, so that ToggleBattingPitching can return to it after
    // a spell in the pitching list.
    if (!_showPitchingStats) {
        _cachedBatterPositionFilter = _curPosition;
    }
    framework::Log::Info(">>>>>>>>>> CurPosition: {0}", _curPosition);
    ShowPositionTitle();
    if (!_skipListPopulationOnPositionChange) {
        FillScrollList();
    }
}

void LeagueLeadersVariables::ToggleBattingPitching() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome);
    // The sort column is stored under the kind being left, before the flag flips, and read back
    // below under the new kind. Swapping the order would mix up the two columns.
    CachedSortColumn(ShownKind()) = _sortColumn;
    _showPitchingStats = !_showPitchingStats;
    eZarvoTeamPosition position =
        _showPitchingStats ? eZarvoTeamPosition::StartingPitcher : _cachedBatterPositionFilter;
    const int value = static_cast<int>(position);
    // The remembered position may not suit a batting list. A value out of range, ReliefPitcher or
    // BenchPlayer is replaced by FirstBase.
    if (value < 0 || value > static_cast<int>(eZarvoTeamPosition::BenchPlayer) ||
        position == eZarvoTeamPosition::ReliefPitcher || position == eZarvoTeamPosition::BenchPlayer) {
        position = eZarvoTeamPosition::FirstBase;
    }
    _curPosition = position;
    ShowPositionTitle();
    _skipListPopulationOnPositionChange = false;
    _sortColumn = CachedSortColumn(ShownKind());
    FillScrollList();
    if (StatColumnHdrVariables) {
        StatColumnHdrVariables->SetLabels(_showPitchingStats);
    }
    UISound::Play(UISound::SoundType::eHighlight);
    HighlightColumn(_sortColumn);
}

// Rebuilds the rows from nothing in stages: choose the clubs, collect the players who pass the
// position filter, drop the unqualified on rate columns, sort, cut to the display limit and number
// the rest.
void LeagueLeadersVariables::FillScrollList() {
    _statData.clear();
    GameProgress& progress = *HubProgress();
    const std::shared_ptr<ISeason> active = progress.ActiveSeason();
    std::vector<eTeam> clubs;
    // In a postseason only the playoff teams are listed, narrowed by league if one is chosen.
    // Without an active season the regular clubs are used.
    if (active && SeasonKindExt::IsEitherPostSeason(active->SeasonKind())) {
        for (const eTeam team : progress.ActivePostseason()->GetPlayoffTeams()) {
            if (_curLeague == eLeagueToggle::Vexa ||
                eTeamExtension::GetLeague(team) == LeagueToggleExt::ToLeague(_curLeague)) {
                clubs.push_back(team);
            }
        }
    } else if (_curLeague == eLeagueToggle::Vexa) {
        for (int team = 0; team <= kLastRegularClub; ++team) {
            clubs.push_back(static_cast<eTeam>(team));
        }
    } else {
        clubs = LeagueExt::GetLeagueTeams(LeagueToggleExt::ToLeague(_curLeague));
    }

    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<PlayerStatData> unqualified;
    for (const eTeam team : clubs) {
        for (const int id : players.GetPlayerIdsByTeam(team)) {
            const auto stats = players.GetPlayerStats(id);
            const auto player = players.GetPlayerData(id);
            if (!stats || stats->Id() == -1 || !player) {
                continue;
            }
            PlayerStatData data;
            data.StatsObj = stats;
            data.Position = player->NaturalPosition();
            data.PlayerFirstName = player->FirstName();
            data.PlayerLastName = player->LastName();
            data.PlayerTeam = team;
            data.ShowPForPitcher = true;
            data.PitcherRotation = -1;
            // Starters and relievers form one group here: with either pitcher position chosen,
            // both kinds pass. Other positions must match the player's natural one exactly.
            const bool passes = _curPosition == eZarvoTeamPosition::Count ||
                                (IsPitcherPosition(_curPosition) && IsPitcherPosition(data.Position)) ||
                                data.Position == _curPosition;
            if (!passes) {
                continue;
            }
            (Qualifies(data) ? _statData : unqualified).push_back(std::move(data));
        }
    }
    // Players short of the minimum stay out of a rate column as long as somebody qualifies. If
    // nobody does, as before the first games, they are all listed rather than leaving the screen
    // empty. Columns of totals take everyone.
    if (_statData.empty() || !IsRateColumn(_sortColumn)) {
        std::ranges::move(unqualified, std::back_inserter(_statData));
    }

    // Numbers, with "INF" above all, in a strict weak order: the qualified first on a rate column, then by value.
    const int column = std::clamp(_sortColumn, 0, kColumnCount - 1);
    const bool rate = IsRateColumn(column);
    // For pitchers a low rate is the better one, so an earned run average of 2.10 ranks ahead of
    // 3.40; in all other columns the larger value leads.
    const bool smallerFirst = _showPitchingStats && rate;
    // The sort keys are worked out once per player, so the comparisons need not turn column text
    // into numbers again and again.
    struct Keyed {
        bool qualified;
        double value;
        PlayerStatData data;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(_statData.size());
    for (PlayerStatData& data : _statData) {
        // Both keys are read before the row is moved into its entry, since the moved row can no
        // longer be relied on.
        const bool qualified = rate && Qualifies(data);
        const double value = SortValue(ColumnText(data, column));
        keyed.push_back({qualified, value, std::move(data)});
    }
    const bool forward = _useDefaultSortOrder;
    std::ranges::stable_sort(keyed, [rate, smallerFirst, forward](const Keyed& x, const Keyed& y) {
        if (rate && x.qualified != y.qualified) {
            return forward ? x.qualified : y.qualified;
        }
        // Equal values must give false in both directions. In reversed order the negation below
        // would otherwise claim that each comes before the other, which breaks the ordering the
        // sort requires. The stable sort then leaves ties in the order they were collected.
        if (x.value == y.value) {
            return false;
        }
        const bool xFirst = smallerFirst ? x.value < y.value : x.value > y.value;
        return forward ? xFirst : !xFirst;
    });
    _statData.clear();
    for (Keyed& entry : keyed) {
        _statData.push_back(std::move(entry.data));
    }
    // The cut comes after the sort, so the rows kept are the first ones in the chosen order.
    if (_statData.size() > static_cast<std::size_t>(kMaxDisplayItems)) {
        _statData.resize(kMaxDisplayItems);
    }
    for (std::size_t rank = 0; rank < _statData.size(); ++rank) {
        // Ranks follow the rows, so two tied leaders get 1 and 2, and in reversed order the row
        // now on top gets 1.
        _statData[rank].RankNumber = static_cast<int>(rank) + 1;
    }
    ShowRows(active ? active->GetLastPlayedGameTime() : engine::DateTime());
}

}  // namespace game
