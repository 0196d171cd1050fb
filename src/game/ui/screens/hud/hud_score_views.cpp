/*
 * Fills the score panel and the line-score board from data records that the caller hands in. Each
 * view has one update method, which returns at once on a null record and otherwise splits the work
 * among Show helpers that write labels and switch widgets on or off. The score panel chooses
 * between strike-out graphic, base runners and logo; the board chooses between the coming batters
 * and the pitchers of a finished game. Neither view keeps the record, so a change in the data
 * appears only with the next update call.
 */
#include "game/ui/screens/hud/hud_score_views.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/data/named_field.h"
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

// Sets an absolute turn about z, so repeated calls do not add up. The picture is used as drawn for
// isUp and given a half turn otherwise.
void PointInningArrow(engine::Sprite* arrow, bool isUp) {
    if (arrow != nullptr) {
        arrow->GetNode().SetLocalEulerAngles({0.0f, 0.0f, isUp ? 0.0f : 180.0f});
    }
}

/// A template may give fewer columns than the board counts; those it lacks are left out.
void SetColumn(const std::vector<engine::Ref<engine::Label>>& labels, int column, const auto& value) {
    // std::ssize is signed, so the int column is compared without mixing signed and unsigned. With
    // seven labels, columns 0 to 6 are written and 7 and 8 are dropped.
    if (column < std::ssize(labels)) {
        SetLabel(labels[column], value);
    }
}

// A null panel is passed over, so a board may lack any of its pitcher panels.
void ShowPitcher(PostGamePitcherPanel* panel, const HUDScoreboardPitcherDataInformation& pitcher, bool isWinner,
                 bool isSave, bool showWinLossRecord) {
    if (panel != nullptr) {
        panel->PopulateData(pitcher, isWinner, isSave, showWinLossRecord);
    }
}

/// At the end, a half inning that the other side played and this one did not shows "C"; innings that the match never
/// reached, as in a short match, stay empty.
std::string InningCell(const HUDScoreboardTeamDataInformation& team, const HUDScoreboardTeamDataInformation& other,
                       int inning, bool isEndOfGame) {
    // Innings count from 1 and the list from 0, so inning must be at least 1. With eight entries,
    // inning 8 reads index 7 and inning 9 falls through to the case below.
    if (inning <= std::ssize(team.inningRuns)) {
        return std::to_string(team.inningRuns[inning - 1]);
    }
    // With nine entries for the away team and eight for the home team, the home cell of inning 9
    // is "C" once the game is over and empty before that. Inning 10 is empty for both.
    return isEndOfGame && inning <= std::ssize(other.inningRuns) ? "C" : "";
}

void ShowNextBatter(const BatterUpNext& card, const HUDScoreboardBatterDataInformation& batter) {
    SetLabel(card.Name, batter.lastName);
    // Hits come first: two hits in four at-bats read "2-4".
    SetLabel(card.HitsAtBatRatio, fmt::format("{}-{}", batter.hits, batter.atBats));
    SetPicture(card.Photo, batter.portrait);
}

}  // namespace

ENGINE_TYPE(HUDScorePanelView, SegmentUIView) {
    ENGINE_FIELD(awayTeamName);
    ENGINE_FIELD(awayTeamScore);
    ENGINE_FIELD(homeTeamName);
    ENGINE_FIELD(homeTeamScore);
    ENGINE_FIELD(pitchSpeed);
    ENGINE_FIELD(inningNumber);
    ENGINE_FIELD(inningOrdinalSuffix);
    ENGINE_FIELD(count);
    ENGINE_FIELD(runner1st);
    ENGINE_FIELD(runner2nd);
    ENGINE_FIELD(runner3rd);
    ENGINE_FIELD(runnerBG);
    ENGINE_FIELD(VexaLogo);
    ENGINE_FIELD(strikeOutGraphic);
    ENGINE_FIELD(inningArrow);
    ENGINE_FIELD(out1st);
    ENGINE_FIELD(out2nd);
    ENGINE_FIELD(out3rd);
    ENGINE_FIELD(panelAnimator);
    ENGINE_FIELD(offScreenUITracker);
}

ENGINE_TYPE(BatterUpNext) {
    ENGINE_FIELD(Name);
    ENGINE_FIELD(HitsAtBatRatio);
    ENGINE_FIELD(Photo);
}

ENGINE_TYPE(HUDScoreboardView, SegmentUIView) {
    ENGINE_FIELD(awayTeamName);
    ENGINE_FIELD(awayTeamScore);
    ENGINE_FIELD(awayTeamRuns);
    ENGINE_FIELD(awayTeamHits);
    ENGINE_FIELD(awayTeamErrors);
    ENGINE_FIELD(awayTeamRecord);
    ENGINE_FIELD(homeTeamName);
    ENGINE_FIELD(homeTeamScore);
    ENGINE_FIELD(homeTeamRuns);
    ENGINE_FIELD(homeTeamHits);
    ENGINE_FIELD(homeTeamErrors);
    ENGINE_FIELD(homeTeamRecord);
    ENGINE_FIELD(awayTeamInnings);
    ENGINE_FIELD(homeTeamInnings);
    ENGINE_FIELD(inningHeaders);
    ENGINE_FIELD(versusCenterVisual);
    ENGINE_FIELD(finalCenterVisual);
    ENGINE_FIELD(nextBatterPanel);
    ENGINE_FIELD(endingPitcherPanel);
    ENGINE_FIELD(nextBatter1);
    ENGINE_FIELD(nextBatter2);
    ENGINE_FIELD(nextBatter3);
    ENGINE_FIELD(nextInning);
    ENGINE_FIELD(nextInningOrdinal);
    ENGINE_FIELD(nextInningArrow);
    ENGINE_FIELD(awayPitcher);
    ENGINE_FIELD(awaySavePitcher);
    ENGINE_FIELD(homeSavePitcher);
    ENGINE_FIELD(homePitcher);
    ENGINE_FIELD(scoreboardAnimator);
    ENGINE_FIELD(continuePrompt);
}

// This component has references only and no update method, unlike HUDScoreboardView, whose methods
// write to its own members.
ENGINE_TYPE(HUD_Scoreboard, engine::Component) {
    ENGINE_FIELD(awayTeamName);
    ENGINE_FIELD(awayTeamScore);
    ENGINE_FIELD(awayTeamRuns);
    ENGINE_FIELD(awayTeamHits);
    ENGINE_FIELD(awayTeamErrors);
    ENGINE_FIELD(homeTeamName);
    ENGINE_FIELD(homeTeamScore);
    ENGINE_FIELD(homeTeamRuns);
    ENGINE_FIELD(homeTeamHits);
    ENGINE_FIELD(homeTeamErrors);
    ENGINE_FIELD(nextInning);
    ENGINE_FIELD(nextInningOrdinal);
    ENGINE_FIELD(final);
    ENGINE_FIELD(awayTeamInnings);
    ENGINE_FIELD(homeTeamInnings);
    ENGINE_FIELD(inningHeaders);
    ENGINE_FIELD(nextInningArrow);
    ENGINE_FIELD(nextBatterPanel);
    ENGINE_FIELD(endingPitcherPanel);
}

// A null record leaves the panel as it was rather than clearing it.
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
    // Only True gives the unturned arrow; every other value of this three-way flag gives the half
    // turn.
    PointInningArrow(inningArrow, data->homeTeamAtBat == ModelData::TrueFalseEmpty::True);
    SetLabel(inningOrdinalSuffix, HUDScoreBoardModel::GetOrdinalText(data->inning));
    SetLabel(inningNumber, data->inning);
    // Switched on with each update, so these three come back if something else has hidden them.
    SetShown(inningArrow, true);
    SetShown(inningOrdinalSuffix, true);
    SetShown(inningNumber, true);
    // Balls stand before strikes: three balls and two strikes read "3 - 2".
    SetLabel(count, fmt::format("{} - {}", data->ballCounts, data->strikeCounts));
    ShowOuts(data->outs);
}

// Shows exactly one of three pictures: the strike-out graphic, the occupied bases on their
// background, or the logo. Each widget is set on every call, so nothing is left over from the
// picture before. With a runner on second only and no strike-out, runner2nd and runnerBG are on
// and the other four are off.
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

// The marks add up: two outs light the first and second. Zero darkens all three, and a count above
// three looks like three.
void HUDScorePanelView::ShowOuts(int outs) const {
    SetShown(out1st, outs >= 1);
    SetShown(out2nd, outs >= 2);
    SetShown(out3rd, outs >= 3);
}

// The strings must match the trigger names set up in the animator, so a rename has to be made in
// both places. The in and out moves each pass the other's trigger along, because they are
// opposites.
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
    // The null test has to come first, as the second test already calls into the animator. A
    // missing or disabled animator counts as not playing.
    if (!panelAnimator || !panelAnimator->IsActiveAndEnabled()) {
        return false;
    }
    // The layer is looked up by name, so its place among the animator's layers may change but its
    // name may not.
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
    // The batter panel and the pitcher panel exclude each other; both are set each time so that a
    // board used again after a finished game switches back.
    SetShown(nextBatterPanel, !data->isEndOfGame);
    SetShown(endingPitcherPanel, data->isEndOfGame);
    SetShown(continuePrompt, data->isEndOfGame);
    // The early return means that nextBatters is not read once the game is over. Before that, it
    // must hold at least three entries.
    if (data->isEndOfGame) {
        ShowPitchers(*data);
        return;
    }
    ShowNextBatter(nextBatter1, data->nextBatters[0]);
    ShowNextBatter(nextBatter2, data->nextBatters[1]);
    ShowNextBatter(nextBatter3, data->nextBatters[2]);
}

// The score goes to two labels per team, the large score and the runs column, so both change
// together. The team records are written in ShowCentre instead.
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
    // Slides the window so that intoInning is the last column once it passes the ninth. At inning
    // 5 the maximum gives 1 and the columns show 1 to 9; at inning 11 it gives 3 and they show 3
    // to 11.
    const int first = std::max(1, data.intoInning - kInningColumns + 1);
    for (int column = 0; column < kInningColumns; ++column) {
        SetColumn(inningHeaders, column, first + column);
        // Each team is passed with its opponent, since an empty cell depends on whether the other
        // side played that inning.
        SetColumn(awayTeamInnings, column, InningCell(data.awayTeam, data.homeTeam, first + column, data.isEndOfGame));
        SetColumn(homeTeamInnings, column, InningCell(data.homeTeam, data.awayTeam, first + column, data.isEndOfGame));
    }
}

void HUDScoreboardView::ShowCentre(const HUDScoreboardDataInformation& data) const {
    SetShown(versusCenterVisual, !data.isEndOfGame);
    SetShown(finalCenterVisual, data.isEndOfGame);
    // After the last out there is no inning to come.
    SetShown(nextInningArrow, !data.isEndOfGame);
    SetShown(nextInningOrdinal, !data.isEndOfGame);
    SetShown(nextInning, !data.isEndOfGame);
    // The texts are written even while the labels are hidden, so they need no branch of their own
    // for the end of the game.
    SetLabel(nextInning, data.intoInning);
    SetLabel(nextInningOrdinal, HUDScoreBoardModel::GetOrdinalText(data.intoInning));
    // The arrow is that of the half inning to come.
    PointInningArrow(nextInningArrow, data.homeTeamAtBat);
    SetLabel(homeTeamRecord, data.homeTeam.teamRecord);
    SetLabel(awayTeamRecord, data.awayTeam.teamRecord);
    // Both conditions are needed: a record is hidden during play, and also after a game for which
    // showWinLossRecord is off.
    SetShown(homeTeamRecord, data.isEndOfGame && data.showWinLossRecord);
    SetShown(awayTeamRecord, data.isEndOfGame && data.showWinLossRecord);
}

void HUDScoreboardView::ShowPitchers(const HUDScoreboardDataInformation& data) const {
    const bool homeWon = data.isHomeTeamWinner;
    // A save pitcher who is also the winner gets no panel of his own, since he already appears as
    // the winning pitcher.
    const bool showsSave = data.savePitcherUsed && !data.savePitcherIsWinner;
    // Both save panels are set, so the losing side's is put away even if an earlier game had shown
    // it.
    SetShown(homeSavePitcher, showsSave && homeWon);
    SetShown(awaySavePitcher, showsSave && !homeWon);
    // The winner's panel follows the side that won. After a home win, homePitcher takes winPitcher
    // and awayPitcher takes losePitcher; after an away win they swap.
    ShowPitcher(homeWon ? homePitcher : awayPitcher, data.winPitcher, true, false, data.showWinLossRecord);
    ShowPitcher(homeWon ? awayPitcher : homePitcher, data.losePitcher, false, false, data.showWinLossRecord);
    // The savePitcher record is read only when one was used. He belongs to the winning side, so
    // his panel is chosen by homeWon too.
    if (data.savePitcherUsed) {
        ShowPitcher(homeWon ? homeSavePitcher : awaySavePitcher, data.savePitcher, true, true, data.showWinLossRecord);
    }
}

}  // namespace game
