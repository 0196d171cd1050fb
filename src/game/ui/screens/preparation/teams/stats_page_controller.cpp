/*
 * Draws a club's ratings as gauges, stretched against the spread of the league. SetTeam draws the
 * first club at the end of the frame and later ones through OnTeamValueChanged, which the page
 * listens to only while enabled. UpdateTeam blanks the gauges and then hands each a stretched
 * rating, which the gauge draws in its own OnUpdate. Each page measures the league once, when it
 * first has ratings to show, and keeps the ranges.
 */
#include "game/ui/screens/preparation/teams/stats_page_controller.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/game_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/screens/preparation/screen_parts.h"

namespace game {

ENGINE_TYPE(UpdateRadialGraph, engine::Component) {
    ENGINE_FIELD(graphData);
    ENGINE_FIELD(graphCircle);
    ENGINE_FIELD(maxValue);
    ENGINE_FIELD(rateOfChange);
}

ENGINE_TYPE(StatsPageController::Stat) {
    ENGINE_FIELD(id);
    ENGINE_FIELD(displayMax);
    ENGINE_FIELD(label);
    ENGINE_FIELD(graph);
}

ENGINE_TYPE(StatsPageController, engine::Component) {
    ENGINE_FIELD(stats);
}

void UpdateRadialGraph::Initialize(float maxVal, float curVal, bool displayAsPct) {
    maxValue = maxVal;
    _currentValue = curVal;
    _displayAsPct = displayAsPct;
}

void UpdateRadialGraph::SetCurrentValue(float value) {
    _currentValue = value;
    _invalid = false;
}

void UpdateRadialGraph::Invalidate() {
    _currentValue = -std::numeric_limits<float>::infinity();
    _invalid = true;
}

void UpdateRadialGraph::OnStart() {
    graphCircle->SetFillAmount(0.0f);
    graphData->SetText("0");
}

void UpdateRadialGraph::OnUpdate() {
    // Grows to 1 and is not reset, so later values show at once. At the default rate it runs 0.3,
    // 0.6, 0.9, 1.
    _change = engine::Clamp01(_change + rateOfChange);
    if (_invalid) {
        graphCircle->SetFillAmount(0.0f);
        UIView::SafeAssignUILabelText(graphData, "--");
        return;
    }
    const float shown = _change * _currentValue;
    // The ring stops at full, while the number is not capped. With a maximum of 99 and a value of
    // 49.5, a _change of 0.3 fills 0.15 and writes 15.
    graphCircle->SetFillAmount(_change * std::min(_currentValue / maxValue, 1.0f));
    UIView::SafeAssignUILabelText(graphData,
                                  _displayAsPct ? Utils::GetPercentageFormat(shown) : fmt::format("{:.0f}", shown));
}

float StatsPageController::StretchRating(float rating, float min, float max, float displayMax) {
    // A rating of 70 in a league of 60 to 80 with a displayMax of 99 gives 60 + 39 * 10 / 20 =
    // 79.5. Testing max > min also avoids a division by zero.
    const float stretched = max > min ? min + (displayMax - min) * (rating - min) / (max - min) : rating;
    return std::min(stretched, kTopRating);
}

void StatsPageController::OnCreate() {
    for (const Stat& stat : stats) {
        stat.label->SetKey("Attribute" + engine::EnumName(stat.id));
        stat.graph->Initialize(kTopRating, 0.0f, false);
    }
}

void StatsPageController::OnEnable() {
    _subscriptions.Add(OnTeamValueChanged, this, &StatsPageController::UpdateTeam);
    // Catches up with a club that was set while the page was disabled and not listening.
    if (_team != eTeam::None) {
        UpdateTeam(_team);
    }
}

void StatsPageController::OnDisable() {
    _subscriptions.Clear();
}

void StatsPageController::MeasureLeague() {
    for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
        for (const auto& [id, rating] : TeamModelData::GetTeamStats(club)) {
            // A new Range starts inverted, at 99 and 0, so the first rating between those becomes
            // both ends.
            Range& range = _ranges[id];
            range = {std::min(range.min, rating), std::max(range.max, rating)};
        }
    }
}

void StatsPageController::SetTeam(eTeam team) {
    const eTeam previous = std::exchange(_team, team);
    if (previous == eTeam::None) {
        // The routine is started on the data manager, not on this page. It reads _team when it
        // resumes, so a club set later in the same frame is the one drawn.
        SimulationDataManager::Instance()->StartRoutine(DrawAtEndOfFrame());
    } else if (previous != team) {
        OnTeamValueChanged.Raise(team);
    }
}

engine::Routine StatsPageController::DrawAtEndOfFrame() {
    co_await engine::EndOfFrame();
    UpdateTeam(_team);
}

void StatsPageController::UpdateTeam(eTeam team) {
    const engine::Color accent = SimulationDataManager::Instance()->TeamColors()->Of(team).UITeamselectAccent();
    for (const Stat& stat : stats) {
        if (stat.graph->graphCircle) {
            stat.graph->graphCircle->SetColor(accent);
        }
        stat.graph->Invalidate();
    }
    // Zarvo leaves with its gauges still invalidated, so they show "--".
    if (team == eTeam::Zarvo) {
        return;
    }
    if (_ranges.empty()) {
        MeasureLeague();
    }
    const TeamModelData::Ratings ratings = TeamModelData::GetTeamStats(team);
    for (const Stat& stat : stats) {
        const auto [min, max] = _ranges[stat.id];
        stat.label->SetColor(ScreenParts::AccentOnPanel(accent));
        stat.graph->SetCurrentValue(StretchRating(ratings.at(stat.id), min, max, stat.displayMax));
    }
}

}  // namespace game
