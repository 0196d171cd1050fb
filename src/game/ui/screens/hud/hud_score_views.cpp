#include "game/ui/screens/hud/hud_score_views.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/data/registry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/models/model.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_trackers.h"
#include "game/ui/screens/post_game/post_game_pitcher_panel.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

void PointInningArrow(const engine::Sprite& arrow, bool isUp) {
    arrow.GetNode().SetLocalEulerAngles({0.0f, 0.0f, isUp ? 0.0f : 180.0f});
}

/// At the end, a half inning that the other side played and this one did not shows "C"; innings that the match never
/// reached, as in a short match, stay empty.
std::string InningCell(const HUDScoreboardTeamDataInformation& team, const HUDScoreboardTeamDataInformation& other,
                       int inning, bool isEndOfGame) {
    if (inning <= std::ssize(team.inningRuns)) {
        return std::to_string(team.inningRuns[inning - 1]);
    }
    return isEndOfGame && inning <= std::ssize(other.inningRuns) ? "C" : "";
}

void ShowNextBatter(const BatterUpNext& card, const HUDScoreboardBatterDataInformation& batter) {
    SetLabel(card.Name, batter.lastName);
    SetLabel(card.HitsAtBatRatio, fmt::format("{}-{}", batter.hits, batter.atBats));
    SetPicture(card.Photo, batter.portrait);
}

}  // namespace

ENGINE_TYPE(HUDScorePanelView, SegmentUIView) {
    type.Field("awayTeamName", &HUDScorePanelView::awayTeamName);
    type.Field("awayTeamScore", &HUDScorePanelView::awayTeamScore);
    type.Field("homeTeamName", &HUDScorePanelView::homeTeamName);
    type.Field("homeTeamScore", &HUDScorePanelView::homeTeamScore);
    type.Field("pitchSpeed", &HUDScorePanelView::pitchSpeed);
    type.Field("inningNumber", &HUDScorePanelView::inningNumber);
    type.Field("inningOrdinalSuffix", &HUDScorePanelView::inningOrdinalSuffix);
    type.Field("count", &HUDScorePanelView::count);
    type.Field("runner1st", &HUDScorePanelView::runner1st);
    type.Field("runner2nd", &HUDScorePanelView::runner2nd);
    type.Field("runner3rd", &HUDScorePanelView::runner3rd);
    type.Field("runnerBG", &HUDScorePanelView::runnerBG);
    type.Field("VexaLogo", &HUDScorePanelView::VexaLogo);
    type.Field("strikeOutGraphic", &HUDScorePanelView::strikeOutGraphic);
    type.Field("inningArrow", &HUDScorePanelView::inningArrow);
    type.Field("out1st", &HUDScorePanelView::out1st);
    type.Field("out2nd", &HUDScorePanelView::out2nd);
    type.Field("out3rd", &HUDScorePanelView::out3rd);
    type.Field("panelAnimator", &HUDScorePanelView::panelAnimator);
    type.Field("offScreenUITracker", &HUDScorePanelView::offScreenUITracker);
}

ENGINE_TYPE(BatterUpNext) {
    type.Field("Name", &BatterUpNext::Name);
    type.Field("HitsAtBatRatio", &BatterUpNext::HitsAtBatRatio);
    type.Field("Photo", &BatterUpNext::Photo);
}

ENGINE_TYPE(HUDScoreboardView, SegmentUIView) {
    type.Field("awayTeamName", &HUDScoreboardView::awayTeamName);
    type.Field("awayTeamScore", &HUDScoreboardView::awayTeamScore);
    type.Field("awayTeamRuns", &HUDScoreboardView::awayTeamRuns);
    type.Field("awayTeamHits", &HUDScoreboardView::awayTeamHits);
    type.Field("awayTeamErrors", &HUDScoreboardView::awayTeamErrors);
    type.Field("awayTeamRecord", &HUDScoreboardView::awayTeamRecord);
    type.Field("homeTeamName", &HUDScoreboardView::homeTeamName);
    type.Field("homeTeamScore", &HUDScoreboardView::homeTeamScore);
    type.Field("homeTeamRuns", &HUDScoreboardView::homeTeamRuns);
    type.Field("homeTeamHits", &HUDScoreboardView::homeTeamHits);
    type.Field("homeTeamErrors", &HUDScoreboardView::homeTeamErrors);
    type.Field("homeTeamRecord", &HUDScoreboardView::homeTeamRecord);
    type.Field("awayTeamInnings", &HUDScoreboardView::awayTeamInnings);
    type.Field("homeTeamInnings", &HUDScoreboardView::homeTeamInnings);
    type.Field("inningHeaders", &HUDScoreboardView::inningHeaders);
    type.Field("versusCenterVisual", &HUDScoreboardView::versusCenterVisual);
    type.Field("finalCenterVisual", &HUDScoreboardView::finalCenterVisual);
    type.Field("nextBatterPanel", &HUDScoreboardView::nextBatterPanel);
    type.Field("endingPitcherPanel", &HUDScoreboardView::endingPitcherPanel);
    type.Field("nextBatter1", &HUDScoreboardView::nextBatter1);
    type.Field("nextBatter2", &HUDScoreboardView::nextBatter2);
    type.Field("nextBatter3", &HUDScoreboardView::nextBatter3);
    type.Field("nextInning", &HUDScoreboardView::nextInning);
    type.Field("nextInningOrdinal", &HUDScoreboardView::nextInningOrdinal);
    type.Field("nextInningArrow", &HUDScoreboardView::nextInningArrow);
    type.Field("awayPitcher", &HUDScoreboardView::awayPitcher);
    type.Field("awaySavePitcher", &HUDScoreboardView::awaySavePitcher);
    type.Field("homeSavePitcher", &HUDScoreboardView::homeSavePitcher);
    type.Field("homePitcher", &HUDScoreboardView::homePitcher);
    type.Field("scoreboardAnimator", &HUDScoreboardView::scoreboardAnimator);
    type.Field("continuePrompt", &HUDScoreboardView::continuePrompt);
}

ENGINE_TYPE(HUD_Scoreboard, engine::Component) {
    type.Field("awayTeamName", &HUD_Scoreboard::awayTeamName);
    type.Field("awayTeamScore", &HUD_Scoreboard::awayTeamScore);
    type.Field("awayTeamRuns", &HUD_Scoreboard::awayTeamRuns);
    type.Field("awayTeamHits", &HUD_Scoreboard::awayTeamHits);
    type.Field("awayTeamErrors", &HUD_Scoreboard::awayTeamErrors);
    type.Field("homeTeamName", &HUD_Scoreboard::homeTeamName);
    type.Field("homeTeamScore", &HUD_Scoreboard::homeTeamScore);
    type.Field("homeTeamRuns", &HUD_Scoreboard::homeTeamRuns);
    type.Field("homeTeamHits", &HUD_Scoreboard::homeTeamHits);
    type.Field("homeTeamErrors", &HUD_Scoreboard::homeTeamErrors);
    type.Field("nextInning", &HUD_Scoreboard::nextInning);
    type.Field("nextInningOrdinal", &HUD_Scoreboard::nextInningOrdinal);
    type.Field("final", &HUD_Scoreboard::final);
    type.Field("awayTeamInnings", &HUD_Scoreboard::awayTeamInnings);
    type.Field("homeTeamInnings", &HUD_Scoreboard::homeTeamInnings);
    type.Field("inningHeaders", &HUD_Scoreboard::inningHeaders);
    type.Field("nextInningArrow", &HUD_Scoreboard::nextInningArrow);
    type.Field("nextBatterPanel", &HUD_Scoreboard::nextBatterPanel);
    type.Field("endingPitcherPanel", &HUD_Scoreboard::endingPitcherPanel);
    type.Field("pitcherPanels", &HUD_Scoreboard::pitcherPanels);
}

void HUDScorePanelView::UpdateViewBaseOnModel(std::shared_ptr<HUDScorePanelDataInformation> data) {
    if (!data) {
        return;
    }
    SetLabel(awayTeamName, data->awayTeam.teamName);
    SetLabel(awayTeamScore, data->awayTeam.score);
    SetLabel(homeTeamName, data->homeTeam.teamName);
    SetLabel(homeTeamScore, data->homeTeam.score);
    SetLabel(pitchSpeed, data->pitchSpeedDisplayText);
    ShowBases(*data);
    PointInningArrow(*inningArrow, data->homeTeamAtBat == ModelData::TrueFalseEmpty::True);
    SetLabel(inningOrdinalSuffix, HUDScoreBoardModel::GetOrdinalText(data->inning));
    SetLabel(inningNumber, data->inning);
    SetLabel(count, fmt::format("{} - {}", data->ballCounts, data->strikeCounts));
    ShowOuts(data->outs);
}

void HUDScorePanelView::ShowBases(const HUDScorePanelDataInformation& data) const {
    const bool isStrikeOut = data.currentState == eScorePanelState::StrikeOut;
    const bool hasRunners = data.runnerOnFirstBase || data.runnerOnSecondBase || data.runnerOnThirdBase;
    SetShown(runner1st, !isStrikeOut && data.runnerOnFirstBase);
    SetShown(runner2nd, !isStrikeOut && data.runnerOnSecondBase);
    SetShown(runner3rd, !isStrikeOut && data.runnerOnThirdBase);
    SetShown(runnerBG, !isStrikeOut && hasRunners);
    SetShown(VexaLogo, !isStrikeOut && !hasRunners);
    SetShown(strikeOutGraphic, isStrikeOut);
}

void HUDScorePanelView::ShowOuts(int outs) const {
    SetShown(out1st, outs >= 1);
    SetShown(out2nd, outs >= 2);
    SetShown(out3rd, outs >= 3);
}

void HUDScorePanelView::TriggerAnim(SCORE_PANEL_ANIM_PARAMS anim) const {
    using enum SCORE_PANEL_ANIM_PARAMS;
    switch (anim) {
        case PANEL_IN:
            FireTrigger(panelAnimator, "ScorePanelIn", {"ScorePanelOut"});
            break;
        case PANEL_OUT:
            FireTrigger(panelAnimator, "ScorePanelOut", {"ScorePanelIn"});
            break;
        case PITCH_SPEED_IN:
            FireTrigger(panelAnimator, "ScorePanelPitchSpeedIn");
            break;
        case BOX_ICONS_OUT:
            FireTrigger(panelAnimator, "ScorePanelBoxIconsOut");
            break;
        case NONE:
            break;
    }
}

bool HUDScorePanelView::IsBoxIconsAnimPlaying() const {
    if (!panelAnimator || !panelAnimator->IsActiveAndEnabled()) {
        return false;
    }
    const engine::AnimatorStateInfo state =
        panelAnimator->CurrentState(panelAnimator->LayerIndex(LAYER_BOX_ICONS_NAME));
    return state.length > state.normalizedTime;
}

void HUDScoreboardView::UpdateViewBaseOnModel(std::shared_ptr<HUDScoreboardDataInformation> data) {
    if (!data) {
        return;
    }
    ShowTotals(*data);
    ShowInnings(*data);
    ShowCentre(*data);
    SetShown(nextBatterPanel, !data->isEndOfGame);
    SetShown(endingPitcherPanel, data->isEndOfGame);
    SetShown(continuePrompt, data->isEndOfGame);
    if (data->isEndOfGame) {
        ShowPitchers(*data);
        return;
    }
    ShowNextBatter(nextBatter1, data->nextBatters[0]);
    ShowNextBatter(nextBatter2, data->nextBatters[1]);
    ShowNextBatter(nextBatter3, data->nextBatters[2]);
}

void HUDScoreboardView::ShowTotals(const HUDScoreboardDataInformation& data) const {
    SetLabel(awayTeamName, data.awayTeam.teamName);
    SetLabel(awayTeamScore, data.awayTeam.score);
    SetLabel(awayTeamRuns, data.awayTeam.score);
    SetLabel(awayTeamHits, data.awayTeam.hits);
    SetLabel(awayTeamErrors, data.awayTeam.errors);
    SetLabel(homeTeamName, data.homeTeam.teamName);
    SetLabel(homeTeamScore, data.homeTeam.score);
    SetLabel(homeTeamRuns, data.homeTeam.score);
    SetLabel(homeTeamHits, data.homeTeam.hits);
    SetLabel(homeTeamErrors, data.homeTeam.errors);
}

void HUDScoreboardView::ShowInnings(const HUDScoreboardDataInformation& data) const {
    const int first = std::max(1, data.intoInning - kInningColumns + 1);
    for (int column = 0; column < kInningColumns; ++column) {
        SetLabel(inningHeaders.at(column), first + column);
        SetLabel(awayTeamInnings.at(column),
                 InningCell(data.awayTeam, data.homeTeam, first + column, data.isEndOfGame));
        SetLabel(homeTeamInnings.at(column),
                 InningCell(data.homeTeam, data.awayTeam, first + column, data.isEndOfGame));
    }
}

void HUDScoreboardView::ShowCentre(const HUDScoreboardDataInformation& data) const {
    SetShown(versusCenterVisual, !data.isEndOfGame);
    SetShown(finalCenterVisual, data.isEndOfGame);
    SetLabel(nextInning, data.intoInning);
    SetLabel(nextInningOrdinal, HUDScoreBoardModel::GetOrdinalText(data.intoInning));
    // The arrow is that of the half inning to come.
    PointInningArrow(*nextInningArrow, data.homeTeamAtBat);
    SetLabel(homeTeamRecord, data.homeTeam.teamRecord);
    SetLabel(awayTeamRecord, data.awayTeam.teamRecord);
    SetShown(homeTeamRecord, data.isEndOfGame && data.showWinLossRecord);
    SetShown(awayTeamRecord, data.isEndOfGame && data.showWinLossRecord);
}

void HUDScoreboardView::ShowPitchers(const HUDScoreboardDataInformation& data) const {
    const bool homeWon = data.isHomeTeamWinner;
    const bool showsSave = data.savePitcherUsed && !data.savePitcherIsWinner;
    SetShown(homeSavePitcher, showsSave && homeWon);
    SetShown(awaySavePitcher, showsSave && !homeWon);
    (homeWon ? homePitcher : awayPitcher)->PopulateData(data.winPitcher, true, false, data.showWinLossRecord);
    (homeWon ? awayPitcher : homePitcher)->PopulateData(data.losePitcher, false, false, data.showWinLossRecord);
    if (data.savePitcherUsed) {
        (homeWon ? homeSavePitcher : awaySavePitcher)
            ->PopulateData(data.savePitcher, true, true, data.showWinLossRecord);
    }
}

}  // namespace game
