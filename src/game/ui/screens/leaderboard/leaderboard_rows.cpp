/*
 * Builds and fills the rows of a leaderboard page. InstantiateRows uses the template as the first
 * row, clones it further down for the others and hands the records to SetData, which formats a
 * season's or a derby's figures. The template and its clones share one list, and building a page
 * appends to it, so DestroyInstantiatedRows has to run between two pages or the old clones stay.
 */
#include "game/ui/screens/leaderboard/leaderboard_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/teams/team_extension.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

namespace {

// Wins and losses are added: ten decided games still give "--", eleven show the rates.
constexpr int kLeastDecidedGamesForRates = 11;
constexpr const char* kNoRate = "--";
constexpr const char* kEndlessRate = "INF";

}  // namespace

ENGINE_TYPE(LeaderboardRenderer, UIRendererBase) {
    ENGINE_FIELD(rank);
    ENGINE_FIELD(icon);
    ENGINE_FIELD(gamerTag);
    ENGINE_FIELD(stat);
    ENGINE_FIELD(isHomeRunDerby);
    ENGINE_FIELD(goldStrip);
    ENGINE_FIELD(goldColor);
    ENGINE_FIELD(regularColor);
}

ENGINE_TYPE(LeaderboardBaseVariables, MenuUIView) {
    ENGINE_FIELD(_screenTitle);
    ENGINE_FIELD(rowOffset);
    ENGINE_FIELD(_columnAnimator);
    ENGINE_FIELD(_rowTemplate);
    ENGINE_FIELD(_animationController);
    ENGINE_FIELD(_currentPlayerRenderer);
    ENGINE_FIELD(promptBars);
    ENGINE_FIELD(_offlineIndicator);
    ENGINE_FIELD(_loadingIndicatorAnchor);
    ENGINE_FIELD(_disableWhenOffline);
}

// Rank 0 leaves the row showing what it had, which is why InstantiateRows clears the template
// itself in that case. A row without an icon gets its rank and name but no figures.
void LeaderboardRenderer::SetData(const LeaderboardData& row) {
    if (row.Rank == 0) {
        return;
    }
    _data = row;
    rank->SetText(std::to_string(row.Rank));
    goldStrip->SetColor(row.Rank == 1 ? goldColor : regularColor);
    gamerTag->SetText(row.GamerTag);
    if (!icon) {
        return;
    }
    ShowClub(row.FavTeam);
    const std::vector<std::string> texts = isHomeRunDerby ? DerbyStats(row) : LimitedStats(row);
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // The figures are placed by position, and at() throws if the row has fewer labels than
        // figures: six for a season, three for a derby.
        stat.at(column)->SetText(texts[column]);
    }
}

void LeaderboardRenderer::ShowClub(std::int64_t favorite) const {
    const auto team = static_cast<eTeam>(static_cast<std::int32_t>(favorite));
    if (team > eTeam::None) {
        icon->GetNode().SetActive(true);
    }
    // A value at or below None takes Zarvo's sprite, and one beyond Zarvo is clamped to it.
    icon->SetSpriteName(eTeamExtension::GetCodeName(team > eTeam::None ? std::min(team, eTeam::Zarvo) : eTeam::Zarvo));
}

void LeaderboardRenderer::SetEmptyStats() {
    // An empty row stands for nobody, so it can't be chosen for the record it showed before.
    _data.reset();
    for (engine::Label* label : stat) {
        label->SetText({});
    }
    goldStrip->SetColor(regularColor);
    rank->SetText({});
    gamerTag->SetText({});
    if (icon) {
        icon->GetNode().SetActive(false);
    }
    GetNode().SetActive(false);
}

// The tolerance catches averages that rounding left just off one: 0.99995 gives "1.00".
std::string LeaderboardRenderer::GetAverageToString(double value) {
    return std::abs(value - 1.0) <= 0.0001 ? "1.00" : engine::FormatNumber(value, ".000");
}

std::vector<std::string> LeaderboardRenderer::LimitedStats(const LeaderboardData& row) {
    const auto rate = [&row](double value, bool isKnown, std::string text) -> std::string {
        // These tests come before the one for infinity, so an infinite ERA reads "--" after five
        // decided games and "INF" after eleven. Slugging also needs at least one at-bat.
        if (row.Wins + row.Losses < kLeastDecidedGamesForRates || !isKnown || value < 0.0) {
            return kNoRate;
        }
        return std::isinf(value) ? kEndlessRate : text;
    };
    return {std::to_string(row.Wins),
            std::to_string(row.HomeRuns),
            std::to_string(row.Strikeouts),
            rate(row.AVG, true, GetAverageToString(row.AVG)),
            rate(row.SluggingPer, row.AtBats != 0, GetAverageToString(row.SluggingPer)),
            rate(row.ERA, true, engine::FormatNumber(row.ERA, "0.00"))};
}

std::vector<std::string> LeaderboardRenderer::DerbyStats(const LeaderboardData& row) {
    return {std::to_string(row.DerbyWins), engine::FormatNumber(row.DerbyTotalHRDistance),
            std::to_string(row.DerbyHomeRuns)};
}

void LeaderboardBaseVariables::OnStart() {
    MenuUIView::OnStart();
    // With no rows yet, these nodes stay hidden until a page arrives and InstantiateRows calls
    // SetOnlineStatus(true). If a page came before the start, they are left as they are.
    if (leaderboardRows.empty()) {
        for (engine::Node* node : _disableWhenOffline) {
            MenuUtils::SetActive(node, false);
        }
    }
}

void LeaderboardBaseVariables::InstantiateRows(std::span<const LeaderboardData> list, int numVisibleItems,
                                               Device device) {
    // A page can arrive for a screen whose template was never given a row, or whose row has already gone with it.
    if (!_rowTemplate) {
        framework::Log::Error("This thing was null on the callback");
        return;
    }
    _rowTemplate->GetNode().SetActive(!list.empty());
    if (list.empty()) {
        return;
    }
    if (leaderboardRows.empty()) {
        leaderboardRows.push_back(_rowTemplate);
    }
    const int count = std::min(static_cast<int>(list.size()), numVisibleItems);
    for (int index = 0; index < count; ++index) {
        if (list[index].GamerTag.empty()) {
            continue;
        }
        if (index > 0) {
            // The offset follows the index in the page, not the number of rows built, so a skipped
            // entry leaves a gap: at an offset of 80, index 3 sits 240 below the template.
            leaderboardRows.emplace_back(InstantiateRow(*_rowTemplate, static_cast<float>(index) * rowOffset));
        }
        LeaderboardRenderer& row = index > 0 ? *leaderboardRows.back() : *_rowTemplate;
        row.GetComponent<engine::KeyNavigation>()->SetController(engine::ToInt(device));
        row.SetData(list[index]);
    }
    // A page of one entry also gets a second row, cleared and hidden.
    if (count == 1) {
        leaderboardRows.emplace_back(InstantiateRow(*_rowTemplate, rowOffset))->SetEmptyStats();
    }
    // What the template row showed of an earlier page must not pass for this one's.
    if (list.front().Rank == 0 || list.front().GamerTag.empty()) {
        _rowTemplate->SetEmptyStats();
    }
    // A device that already has something selected keeps it.
    if (UIKitExtensions::GetSelectedObject(device) == nullptr) {
        UIKitExtensions::SetSelectedObject(&_rowTemplate->GetNode(), device);
    }
    OnRowsChanged.Raise();
    MenuUtils::SetActive(_loadingIndicatorAnchor, false);
    SetOnlineStatus(true);
}

LeaderboardRenderer* LeaderboardBaseVariables::InstantiateRow(const LeaderboardRenderer& rowTemplate, float yOffset) {
    LeaderboardRenderer* row = engine::Instantiate(rowTemplate, rowTemplate.GetNode().Parent());
    row->GetNode().SetLocalPosition(row->GetNode().LocalPosition() - engine::kUp * yOffset);
    return row;
}

void LeaderboardBaseVariables::DestroyInstantiatedRows() {
    // The list is emptied before a node is destroyed, so it doesn't hold rows on their way out.
    // The template is spared and goes back in first, since the next page is cloned from it.
    for (LeaderboardRenderer* row : std::exchange(leaderboardRows, {})) {
        if (row != nullptr && row != _rowTemplate) {
            engine::Destroy(&row->GetNode());
        }
    }
    if (_rowTemplate) {
        leaderboardRows.emplace_back(_rowTemplate);
    }
}

void LeaderboardBaseVariables::SetOnlineStatus(bool isOnline) const {
    // A screen without an offline indicator keeps these nodes as they are.
    if (_offlineIndicator) {
        for (engine::Node* node : _disableWhenOffline) {
            MenuUtils::SetActive(node, isOnline);
        }
    }
}

void LeaderboardBaseVariables::EnableLeaderboardRows(bool enabled) const {
    for (const LeaderboardRenderer* row : leaderboardRows) {
        // Each row in the list needs a HitArea, the hidden second row included.
        row->GetComponent<engine::HitArea>()->SetEnabled(enabled);
    }
}

}  // namespace game
