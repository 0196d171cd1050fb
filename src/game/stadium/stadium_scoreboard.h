#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/scene/kelm_game_object.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"

namespace engine {
class Label;
class Picture;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class PlayerData;
class PlayerStats;

/// The big screen in centre field: count, line score, batting order, batter, fielders and pitcher.
class StadiumScoreboard : public framework::Kelm_GameObject {
public:
    void UpdatePanels();
    void ShowHRVideo(bool on);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(StadiumScoreboard);

    using LabelRef = engine::Ref<engine::Label>;
    using Labels = std::vector<LabelRef>;
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;
    using PictureRef = engine::Ref<engine::Picture>;

    std::array<std::pair<engine::Node*, const char*>, 7> PanelsAndLocators() const;
    void PlacePanels();
    void OnSetupCompleted();
    void FillWhenReady(float deltaTime);
    void Subscribe();
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void UpdateCount();
    void UpdateLineScore();
    void UpdateInning(int inning, TeamSide side);
    void UpdateTotals(TeamSide side);
    void UpdateFielders();
    void UpdateCurrentBatter();
    void UpdatePitcher();
    void UpdateBattingOrder();

    engine::Ref<engine::Node> _countPanel;
    engine::Ref<engine::Node> _inningScorePanel;
    engine::Ref<engine::Node> _battingOrderPanel;
    engine::Ref<engine::Node> _currentBatterPanel;
    engine::Ref<engine::Node> _fieldingPanel;
    engine::Ref<engine::Node> _pitcherPanel;
    engine::Ref<engine::Node> _homerunMoviePanel;

    LabelRef _outCount;
    LabelRef _strikeCount;
    LabelRef _ballCount;
    LabelRef _homeNameInningBoardLabel;
    LabelRef _awayNameInningBoardLabel;
    /// The last cell also takes every later inning.
    Labels _homeScoreLabels;
    Labels _awayScoreLabels;
    LabelRef _homeRuns;
    LabelRef _homeHits;
    LabelRef _homeErrors;
    LabelRef _awayRuns;
    LabelRef _awayHits;
    LabelRef _awayErrors;
    engine::Ref<engine::Sprite> _homeTeamTint;
    engine::Ref<engine::Sprite> _awayTeamTint;
    /// From the catcher to the right fielder.
    Labels _fielderLabels;
    Labels _battingLabels;
    Labels _avgLabels;
    std::vector<engine::Ref<engine::Widget>> _labelLocations;
    engine::Ref<engine::Sprite> _battingPanelTint;
    Sprites _battingTeamTints;
    Sprites _fieldingTeamTints;
    LabelRef _curBatterFirstName;
    LabelRef _curBatterLastName;
    LabelRef _curBatterNumber;
    LabelRef _avgStat;
    LabelRef _hrStat;
    LabelRef _sbStat;
    LabelRef _rbiStat;
    PictureRef _playerPicture;
    PictureRef _teamLogo;
    PictureRef _battingNameLogo;
    LabelRef _pitcherName;
    LabelRef _eraStat;
    LabelRef _soStat;
    LabelRef _whipStat;
    PictureRef _pitcherPicture;
    PictureRef _pitchingNameLogo;
    PictureRef _hrMovie;
    /// The wait in each logic frame for the match to be ready, from its setup until the board is first filled.
    engine::Subscriptions _fillWhenReady;
    /// The match's and its score's handlers, for as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
