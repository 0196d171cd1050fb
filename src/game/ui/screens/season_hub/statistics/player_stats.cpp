/*
 * Lists the batting or pitching records of one club for one year, sorted by a chosen column.
 * OnCreate builds the club list and OnStart the years, picks the user's club and draws the first
 * list. Buttons and swipes end in ChangeSet or StepYear, which move an index round its list, set
 * the title and refill. A refill gathers the year's records, turns them into rows, sorts them and
 * passes them to the inherited list code. The view handles showing and hiding, and connects the
 * swipes while the screen is up.
 */
#include "game/ui/screens/season_hub/statistics/player_stats.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/unicode.h"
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
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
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
#include "game/ui/touch/ui_swipe_monitor.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

const auto kPlayerStatsEntry = GameFlowContextEntry::Of<PlayerStatsContext>(
    eGameFlowContext::eFranchisePlayerStatsContext, UIScreenID::ePlayerStats, eGameFlowContext::eSeasonHubContext);

// April, for the date BuildStatData falls back on when no game has been played.
constexpr int kSeasonOpeningMonth = 4;

/// The postseason whose records the screen shows: the stand-alone one, or the franchise's once it is set up.
std::shared_ptr<Postseason> ShownPostseason() {
    GameProgress& progress = *HubProgress();
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        return progress.StandalonePostseason();
    }
    const auto franchise = progress.Franchise();
    // The order matters: the season is asked for only once the franchise reports itself
    // initialized.
    if (franchise->Initialized() && franchise->CurrentSeason()->Postseason()->Initialized()) {
        return franchise->CurrentSeason()->Postseason();
    }
    // With no postseason RecordsOfYear collects null records, which BuildStatData skips, so the
    // list comes out empty.
    return nullptr;
}

}  // namespace

ENGINE_TYPE(PlayerStatsVariables, StatsListVariables) {
    ENGINE_FIELD(TeamTitle);
    ENGINE_FIELD(YearTitle);
    ENGINE_FIELD(YearToggleGroup);
    ENGINE_FIELD(TransitionElements);
    ENGINE_FIELD(TeamSwipeMonitor);
    ENGINE_FIELD(YearSwipeMonitor);
    type.Method("GotoNextTeam", &PlayerStatsVariables::GotoNextTeam);
    type.Method("GotoPreviousTeam", &PlayerStatsVariables::GotoPreviousTeam);
    type.Method("GotoNextYear", &PlayerStatsVariables::GotoNextYear);
    type.Method("GotoPreviousYear", &PlayerStatsVariables::GotoPreviousYear);
}

ENGINE_TYPE(PlayerStatsButton, engine::Component) {
    ENGINE_FIELD(buttonId);
    type.Method("OnClick", &PlayerStatsButton::OnClick);
}

ENGINE_TYPE(PlayerStatsView, StatsListView) {}

PlayerStatsContext::PlayerStatsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId, eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<PlayerStatsComponent>(prevContext);
}

PlayerStatsComponent::PlayerStatsComponent(eGameFlowContext prevContext)
    : StatsScreenComponent(prevContext, UIScreenID::ePlayerStats) {}

// Gives None for an empty club list, so callers can test for that instead of checking the index.
eTeam PlayerStatsVariables::CurTeam() const {
    return _teamIndex < _teams.size() ? _teams[_teamIndex] : eTeam::None;
}

void PlayerStatsVariables::OnCreate() {
    CreateSegments("SeasonHubTeamStats", MatchTeamColor::UIColorSource::franchise);
    _showPitchingStats = false;
    _holdsToRunTheList = true;
    _statData.clear();
    // Has to come before OnStart, which looks up the user's club in this list.
    BuildTeamList();
    Input().FullManualSuspension = true;
}

void PlayerStatsVariables::BuildTeamList() {
    const std::shared_ptr<ISeason> active = HubProgress()->ActiveSeason();
    std::vector<eTeam> teams;
    // In a postseason the player steps through the clubs that take part in it, otherwise through
    // all the normal ones.
    if (active && SeasonKindExt::IsEitherPostSeason(active->SeasonKind())) {
        teams = HubProgress()->ActivePostseason()->GetPlayoffTeams();
    } else {
        teams.assign(eTeamExtension::GetAllNormalTeams().begin(), eTeamExtension::GetAllNormalTeams().end());
    }
    const SimulationDataManager& database = *SimulationDataManager::Instance();
    // Sorted by name, so stepping goes through the clubs alphabetically. The chosen club must
    // therefore be found by search, not by its enum value.
    std::ranges::stable_sort(teams, {}, [&database](eTeam team) { return database.GetVexaTeamInfo(team)->Name(); });
    _teams = std::move(teams);
}

// Relies on _curYear still being the franchise's latest year. ShowYear later overwrites it with
// the year on show, so this has to run first.
void PlayerStatsVariables::BuildYears() {
    _years.clear();
    if (_isStandalonePS) {
        _years.push_back(kPostseasonYear);
    } else {
        // If kCurrentYear were 2020 and _curYear 2022 during the playoffs, the list would be 2020,
        // 2021, 2022 and then kPostseasonYear, a marker that ShowYear titles by name instead of by
        // number.
        for (int year = Franchise::kCurrentYear; year <= _curYear; ++year) {
            _years.push_back(year);
        }
        if (_isPlayoffs) {
            _years.push_back(kPostseasonYear);
        }
    }
    // Opens on the last entry: the postseason if there is one, else the latest year.
    _yearIndex = _years.empty() ? 0 : _years.size() - 1;
    SetShown(YearToggleGroup.Get(), _years.size() > 1);
    // The left bumper steps the years; with one year there is nothing to step to.
    if (const auto* prompts = GetNode().GetComponentInChildren<NavbarManager>()) {
        if (_years.size() > 1) {
            prompts->RevealNavbar(InputUtils::eInput::UI_LeftBumper);
        } else {
            prompts->RemoveNavbar(InputUtils::eInput::UI_LeftBumper);
        }
    }
}

void PlayerStatsVariables::OnStart() {
    MenuUIView::OnStart();
    const Franchise& franchise = HubFranchise();
    // One season played gives kCurrentYear itself, and three give the year two later.
    _curYear = Franchise::kCurrentYear + franchise.SeasonsPlayed() - 1;
    const std::shared_ptr<ISeason> active = HubProgress()->ActiveSeason();
    // Without an active season the screen behaves as in a regular season.
    const eSeasonKind kind = active ? active->SeasonKind() : eSeasonKind::RegularSeason;
    _isPlayoffs = kind == eSeasonKind::RegularPostSeason || kind == eSeasonKind::StandAlonePostSeason;
    _isStandalonePS = kind == eSeasonKind::StandAlonePostSeason;
    BuildYears();

    const eTeam chosen = active ? active->ChosenUserTeam() : eTeam::None;
    const auto at = std::ranges::find(_teams, chosen);
    // The user's club may be missing, for instance from the playoff clubs; the first club by name
    // is then shown.
    _teamIndex = at == _teams.end() ? 0 : static_cast<std::size_t>(at - _teams.begin());
    // One remembered column for batting and one for pitching, so switching between them brings
    // back the column last used for each.
    _cachedSortingColumns = {kDefaultBatterSortCol, kDefaultPitcherSortCol};
    _sortColumn = kDefaultBatterSortCol;
    _useDefaultSortOrder = true;
    if (const eTeam team = CurTeam(); team != eTeam::None) {
        SetLabel(TeamTitle.Get(), engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(team)->Name()));
    }
    if (StatColumnHdrVariables) {
        // False asks for the batting titles, to match the list that is shown first.
        StatColumnHdrVariables->SetLabels(false);
    }
    _highlightedColumn = _sortColumn;
    // Draws the first list, so the years, the club and the sort column all have to be settled
    // above.
    ShowYear();
    SetShown(_attributesAndStatsPanelAnchor.Get(), false);
    // Until this is set OnUpdate does nothing and finished swipes are ignored, so neither can act
    // on a half-built screen.
    _initialized = true;
    RegisterListInputs();
    if (auto* view = dynamic_cast<PlayerStatsView*>(OwnView())) {
        view->PlayIntroAnim();
    }
}

void PlayerStatsVariables::ShowTransitionElements(bool show, bool resetColHilight) {
    const int playoffStep = _isPlayoffs ? 1 : 0;
    const bool yearsVisible = !_isStandalonePS && _curYear + playoffStep - Franchise::kCurrentYear + 1 > 1;
    for (const engine::Ref<engine::Node>& element : TransitionElements) {
        // When yearsVisible is false the year toggle is passed over and stays as BuildYears left
        // it, while the other elements still follow the flag.
        if (element && (yearsVisible || element != YearToggleGroup)) {
            SetShown(element.Get(), show);
        }
    }
    if (!show || !resetColHilight) {
        return;
    }
    // The header lays its titles out in its own first frame, after which the lit column is lit again.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<PlayerStatsVariables> self) -> engine::Routine {
        co_await engine::NextFrame();
        // The screen may have gone during the awaited frame. The reference is a parameter of the
        // routine, so it lives across the wait, as a capture of the temporary lambda would not.
        if (self) {
            self->HighlightColumn(self->_highlightedColumn);
        }
    }(this));
}

void PlayerStatsVariables::EnableInput(bool enable) {
    framework::Log::Info("PlayerStatsVariables.EnableInput {0}", enable);
    StatsListVariables::EnableInput(enable);
}

void PlayerStatsVariables::OnClick() const {
    framework::Log::Info("OnClick");
}

void PlayerStatsView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    PlayerStatsVariables* variables = Variables();
    if (variables) {
        // The elements and prompts stay hidden until the intro is reported as finished, which
        // brings both back.
        variables->ShowTransitionElements(false, false);
        variables->EnablePrompts(false);
    }
    OnEntered();
    if (variables) {
        variables->OnViewShow();
        // Taken off again in the outro, so showing the screen again doesn't leave two handlers
        // attached.
        variables->OnAnimationFinished.Add(this, &PlayerStatsView::OnAnimationFinished);
        variables->EnableInput(true);
    }
}

void PlayerStatsView::Hide() {
    if (PlayerStatsVariables* variables = Variables()) {
        // Input and swipes stop first, so no step can refill the list while the screen is leaving.
        variables->EnableInput(false);
        variables->OnViewHide();
        if (engine::Animator* animator = variables->Animation()) {
            PlayAnimation(animator, engine::ToInt(StatsListVariables::eAnimationList::Outro));
        }
    }
    // The outro has no length of its own: the screen is gone at once.
    OnAnimationFinished(StatsListVariables::eAnimationList::Outro);
}

void PlayerStatsView::Destroy() {
    Reset();
    _listVariables = nullptr;
    StatsListView::Destroy();
}

// Reports the intro as finished at once, where DoIntroFinished does the same a frame later.
void PlayerStatsView::PlayIntroAnim() {
    OnAnimationFinished(StatsListVariables::eAnimationList::Intro);
}

void PlayerStatsView::DoIntroFinished() {
    framework::Log::Info("PlayerStatsView.DoIntroFinished()");
    // Hosted by the database object, which outlives the screen.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<PlayerStatsView> view) -> engine::Routine {
        co_await engine::NextFrame();
        if (view) {
            view->OnAnimationFinished(StatsListVariables::eAnimationList::Intro);
        }
    }(this));
}

void PlayerStatsView::SetContextFocusing(bool focusing) {
    if (PlayerStatsVariables* variables = Variables()) {
        variables->SetContextFocusing(focusing);
    }
}

void PlayerStatsView::OnAnimationFinished(StatsListVariables::eAnimationList clip) {
    using enum StatsListVariables::eAnimationList;
    framework::Log::Info("PlayerStatsView OnAnimationFinished {0}", clip);
    PlayerStatsVariables* variables = Variables();
    if (clip == Intro) {
        if (variables) {
            // The second flag also asks for the sorted column to be lit again on the next frame.
            variables->ShowTransitionElements(true, true);
            variables->EnablePrompts(true);
        }
    } else if (clip == Outro) {
        if (variables) {
            // The template's handler goes before the base class hides the screen. Without
            // variables this is skipped, but the screen still leaves.
            variables->OnAnimationFinished.RemoveAll(this);
        }
        UIScreenView::Hide();
        OnLeft();
    }
}

void PlayerStatsVariables::ShowYear() {
    // From here on _curYear is the year on show, or the postseason marker, and no longer the
    // franchise's latest year. RecordsOfYear picks its source by it.
    _curYear = _years.empty() ? _curYear : _years[_yearIndex];
    SetLabel(YearTitle.Get(),
             _curYear == kPostseasonYear ? engine::Localize("PostSeasonTitle") : std::to_string(_curYear));
    FillScrollList();
}

void PlayerStatsVariables::StepYear(int delta) {
    if (_years.empty()) {
        return;
    }
    const auto count = static_cast<int>(_years.size());
    // Steps round the ends. Adding count keeps the sum from going negative: with three years,
    // going back from index 0 gives (0 - 1 + 3) % 3 = 2, the last one.
    _yearIndex = static_cast<std::size_t>((static_cast<int>(_yearIndex) + delta + count) % count);
    ShowYear();
}

void PlayerStatsVariables::GotoNextYear() {
    StepYear(1);
}

void PlayerStatsVariables::GotoPreviousYear() {
    StepYear(-1);
}

void PlayerStatsVariables::ChangeSet(int delta) {
    // Past this check the index points at a real club, so the title lookup below isn't made for
    // None.
    if (_teams.empty()) {
        return;
    }
    const auto count = static_cast<int>(_teams.size());
    // Wraps as the years do: with 30 clubs, going on from index 29 gives (29 + 1 + 30) % 30 = 0.
    // The year and the sort column are kept.
    _teamIndex = static_cast<std::size_t>((static_cast<int>(_teamIndex) + delta + count) % count);
    SetLabel(TeamTitle.Get(), engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(CurTeam())->Name()));
    FillScrollList();
}

void PlayerStatsVariables::GotoNextTeam() {
    ChangeSet(1);
}

void PlayerStatsVariables::GotoPreviousTeam() {
    ChangeSet(-1);
}

void PlayerStatsButton::OnClick() const {
    auto* view = UIScreenFactory::Get<PlayerStatsView>(UIScreenID::ePlayerStats);
    // The button holds no link to the list, so it finds it through the screen's view and does
    // nothing if either is missing.
    PlayerStatsVariables* stats = view != nullptr ? view->Variables() : nullptr;
    if (stats == nullptr) {
        return;
    }
    using enum PlayerStatsButtons;
    using SoundEvent = UISound::SoundEvent;
    switch (buttonId) {
        case NextTeam:
            UISound::Play(UISound::SoundType::eSelect, SoundEvent::eIncrease);
            return stats->GotoNextTeam();
        case PreviousTeam:
            UISound::Play(UISound::SoundType::eSelect, SoundEvent::eDecrease);
            return stats->GotoPreviousTeam();
        case NextYear:
            UISound::Play(UISound::SoundType::eSelect, SoundEvent::eIncrease);
            return stats->GotoNextYear();
        case PreviousYear:
            UISound::Play(UISound::SoundType::eSelect, SoundEvent::eDecrease);
            return stats->GotoPreviousYear();
        default: {
            // Any id without a case of its own is taken as a sort button, numbered from SortGames:
            // SortGames + 3 sorts by column 3. The sort ids must therefore run without gaps in
            // column order.
            const int column = engine::ToInt(buttonId) - engine::ToInt(SortGames);
            UISound::Play(UISound::SoundType::eSelect);
            stats->UpdateSortColumn(column, false);
            stats->SetColumnFocus(column);
        }
    }
}

void PlayerStatsVariables::OnViewShow() {
    FollowSwipes(true);
}

void PlayerStatsVariables::OnViewHide() {
    FollowSwipes(false);
    _playerPanel = nullptr;
}

void PlayerStatsVariables::OnDestroy() {
    // Covers a template destroyed without having been hidden, before the base class tears down the
    // rest.
    FollowSwipes(false);
    StatsListVariables::OnDestroy();
}

void PlayerStatsVariables::FollowSwipes(bool follow) {
    // Cleared on every call, so following twice in a row still leaves one handler for each event.
    _swipes.Clear();
    if (!follow) {
        return;
    }
    // Both monitors share the same two handlers, which tell them apart by the pointer they are
    // passed. Either may be absent from the template.
    for (UISwipeMonitor* monitor : {TeamSwipeMonitor.Get(), YearSwipeMonitor.Get()}) {
        if (monitor != nullptr) {
            _swipes.Add(monitor->OnSwipeStarted, this, &PlayerStatsVariables::OnSwipeStarted);
            _swipes.Add(monitor->OnSwipeEnded, this, &PlayerStatsVariables::OnSwipeEnded);
        }
    }
}

// Each monitor has its own start position, so a swipe over one doesn't overwrite that of the
// other. Any monitor but the team one counts as the year's.
void PlayerStatsVariables::OnSwipeStarted(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    (monitor == TeamSwipeMonitor.Get() ? TeamSwipeCache : YearSwipeCache) = position.x;
}

void PlayerStatsVariables::OnSwipeEnded(UISwipeMonitor* monitor, int, engine::Vec2 position) {
    const bool isTeam = monitor == TeamSwipeMonitor.Get();
    float& cache = isTeam ? TeamSwipeCache : YearSwipeCache;
    const float start = cache;
    // Reset before the early return, so an ignored swipe leaves no old start behind.
    cache = 0.0f;
    if (!_initialized || position.x == start) {
        return;
    }
    // From x 100, ending at 260 steps to the next entry and ending at 40 to the previous one.
    const int direction = position.x > start ? 1 : -1;
    if (isTeam) {
        ChangeSet(direction);
    } else if (!_isStandalonePS) {
        StepYear(direction);
    }
}

// Picks one of three sources: the postseason for the marker, the live regular-season records for
// the latest year, or the franchise's stored records for an earlier one. The result may hold null
// entries, which the caller has to skip.
std::vector<std::shared_ptr<PlayerStats>> PlayerStatsVariables::RecordsOfYear() const {
    std::vector<std::shared_ptr<PlayerStats>> records;
    const eTeam team = CurTeam();
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    // Worked out afresh because the member _curYear holds the year on show by now.
    const int currentYear = Franchise::kCurrentYear + HubFranchise().SeasonsPlayed() - 1;
    if (_curYear == kPostseasonYear) {
        const std::shared_ptr<Postseason> postseason = ShownPostseason();
        for (const int id : players.GetPlayerIdsByTeam(team)) {
            records.push_back(postseason ? postseason->GetPlayerStatsByPlayerId(id) : nullptr);
        }
    } else if (_curYear == currentYear) {
        // The year's own records: in a franchise's postseason those of its regular season, the postseason being
        // a step of its own.
        for (const int id : players.GetPlayerIdsByTeam(team)) {
            records.push_back(players.GetPlayerStatsRegularSeason(id));
        }
    } else if (const auto stored = HubFranchise().GetYearlyTeamPlayerStatsForTeam(team, _curYear)) {
        // Earlier years use the records stored for the club in that year, while the branches above
        // start from a player lookup that takes no year. If nothing is stored the list stays
        // empty.
        records = stored->PlayerStatRecords();
    }
    return records;
}

void PlayerStatsVariables::FillScrollList() {
    ShowRows(BuildStatData());
}

// Rebuilds _statData in sorted order and returns the date that goes with the rows.
engine::DateTime PlayerStatsVariables::BuildStatData() {
    _statData.clear();
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    int misses = 0;
    for (const std::shared_ptr<PlayerStats>& record : RecordsOfYear()) {
        // Drops players without a record and records that carry the id -1, which belong to no
        // player.
        if (!record || record->Id() == -1) {
            continue;
        }
        const std::shared_ptr<PlayerData> player = players.GetPlayerData(record->Id());
        if (!player) {
            // A record whose player can't be found is left out rather than shown without a name.
            // Each one is logged here, and the total once after the loop.
            ++misses;
            framework::Log::Warning("StatData.Add miss {0}", record->Id());
            continue;
        }
        // The filter works one way: the pitching list leaves out everyone but pitchers, while the
        // batting list keeps pitchers too.
        if (_showPitchingStats && !ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition())) {
            continue;
        }
        if (!_showPitchingStats) {
            framework::Log::Info("StatData.Add batting {0}", player->ToString());
        }
        PlayerStatData data;
        data.StatsObj = record;
        data.Position = player->NaturalPosition();
        data.PlayerFirstName = player->FirstName();
        data.PlayerLastName = player->LastName();
        data.ShowPForPitcher = true;
        data.PitcherRotation = -1;
        _statData.push_back(std::move(data));
    }
    if (misses > 0) {
        framework::Log::Warning(
            "PlayerData for {0} team stat record could not be found in SDM.GetPlayerList() for {1} "
            "entries.",
            CurTeam(), misses);
    }
    // Sorts after filtering, so only the rows that will be shown are compared.
    SortStatData();
    const std::shared_ptr<ISeason> active = HubProgress()->ActiveSeason();
    engine::DateTime date = active ? active->GetLastPlayedGameTime() : engine::DateTime();
    // A year of 1 or less is taken to mean that no game has been played. With CurrentYear() at
    // 2020 the date becomes the first of April 2021.
    if (date.Year() <= 1) {
        date = engine::DateTime(HubFranchise().CurrentSeason()->CurrentYear() + 1, kSeasonOpeningMonth, 1);
    }
    return date;
}

void PlayerStatsVariables::SortStatData() {
    // Keeps a column number outside the table, such as one from an unexpected button id, from
    // being used as it is.
    const int column = std::clamp(_sortColumn, 0, kColumnCount - 1);
    // On these three averages a lower figure is the better one, so they sort upwards by default
    // while the other columns sort downwards.
    const bool rate = _showPitchingStats && (column == static_cast<int>(ePitchingStat::EarnedRunAverage) ||
                                             column == static_cast<int>(ePitchingStat::WHIP) ||
                                             column == static_cast<int>(ePitchingStat::BattingAverageAgainst));
    // Each entry gets a group and a value, so that the order is strict and weak whatever the figures: on an
    // average of pitching, those with outs by value, then those reading "INF", then those who never pitched.
    struct Keyed {
        int group;
        double value;
        PlayerStatData data;
    };
    std::vector<Keyed> keyed;
    for (PlayerStatData& data : _statData) {
        // The key comes from the text the column displays, so the order agrees with what the
        // player reads.
        const std::string text = ColumnText(data, column);
        int group = 0;
        double value = SortValue(text);
        if (rate) {
            const bool pitched = SortValue(data.GetPitchingStats(ePitchingStat::GamesPlayed)) >= 1.0;
            const int outs = pitched ? OutsOfInnings(data.GetPitchingStats(ePitchingStat::InningsPitched)) : 0;
            const bool infinite = pitched && text == "INF";
            // A pitcher with outs and an average of 2.50 gets group 0, one who played without an
            // out and reads "INF" gets 1, and one with no games gets 2.
            group = outs > 0 ? 0 : (infinite ? 1 : 2);
            // Outside group 0 the values are levelled, so the stable sort leaves those pitchers in
            // the order they came in.
            value = group == 0 ? value : 0.0;
        } else {
            // Negated so that one ascending comparison serves both cases: 40 and 12 become -40 and
            // -12, which puts 40 first.
            value = -value;
        }
        // The row is moved away here, so everything read from it has to be read above this line.
        keyed.push_back({group, value, std::move(data)});
    }
    const bool forward = _useDefaultSortOrder;
    std::ranges::stable_sort(keyed, [forward](const Keyed& x, const Keyed& y) {
        const auto xKey = std::pair(x.group, x.value);
        const auto yKey = std::pair(y.group, y.value);
        // The other direction swaps the operands instead of reversing the finished list, so equal
        // rows keep their order both ways. It turns the groups round as well, putting those who
        // never pitched first.
        return forward ? xKey < yKey : yKey < xKey;
    });
    _statData.clear();
    for (Keyed& entry : keyed) {
        _statData.push_back(std::move(entry.data));
    }
}

void PlayerStatsVariables::ToggleBattingPitching() {
    // The refill is spread over frames, so a second press could arrive in the middle of it; it is
    // dropped until the routine clears the flag.
    if (_toggling) {
        return;
    }
    _toggling = true;
    // Paired with the Resume at the end of FillAndShowOtherKind, which keeps the list from being
    // used while its rows change.
    Input().Suspend();
    _showPitchingStats = !_showPitchingStats;
    UISound::Play(UISound::SoundType::eSelect);
    // Looked up after the flip, so it is the column remembered for the kind about to be shown. The
    // routine's sort depends on it.
    _sortColumn = CachedSortColumn(ShownKind());
    CachedSortColumn(ShownKind()) = _sortColumn;
    StartRoutine(FillAndShowOtherKind());
}

engine::Routine PlayerStatsVariables::FillAndShowOtherKind() {
    // The titles and the lit column wait for the rows, so the new headings don't stand over the
    // old figures.
    co_await ShowRowsOverFrames(BuildStatData());
    if (StatColumnHdrVariables) {
        StatColumnHdrVariables->SetLabels(_showPitchingStats);
    }
    UISound::Play(UISound::SoundType::eHighlight);
    HighlightColumn(_sortColumn);
    // Input returns only after the rows, the titles and the highlight agree, and the next toggle
    // is let in last.
    Input().Resume();
    _toggling = false;
}

void PlayerStatsVariables::OnUpdate() {
    if (!_initialized) {
        return;
    }
    // Navigation is taken back from a popup before the selection is followed, so the panels
    // updated last go by the selection of this frame.
    RetakeNavigationFromPopup();
    FollowSelection();
    UpdatePanels(CurTeam(), _curYear, false);
}

}  // namespace game
