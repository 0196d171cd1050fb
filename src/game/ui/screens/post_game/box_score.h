#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/team_side.h"

namespace engine {
class Label;
class Node;
class Picture;
class ScrollView;
}  // namespace engine

namespace game {

class GameStatistic;
class LineupCard;
class MatchTeamColor;
class PlayerStats;

/// Whether a table shows the match being played or the one that has just ended.
ENGINE_ENUM(GameStatus, CurrentGame, PostGame);

/// One club's table of a box score: a header, a row for each man, and the totals. A row's labels are its columns.
class BoxScoreTable : public engine::Component {
public:
    using Cells = std::vector<std::string>;

    /// Harmless when repeated.
    void Init();

    int NumDataRows() const { return static_cast<int>(_rows.size()); }

    void FillInWithBlankRows(int count);

    GameStatus gameStatus = GameStatus::PostGame;

protected:
    virtual void Fill() = 0;
    const LineupCard& Card() const;
    /// In a season the averages are the season's; all else is the match's own.
    bool UsesSeasonFigures() const;
    std::shared_ptr<PlayerStats> MatchStats(int playerId) const;
    std::shared_ptr<PlayerStats> StatsForAverage(int playerId) const;
    void ShowHeader(std::span<const UILocalization::Text> titles) const;
    void AddRow(const Cells& cells);
    void ShowTotals(const Cells& cells) const;

private:
    ENGINE_DESCRIBED(BoxScoreTable);

    TeamSide _teamSide = TeamSide::Home;
    engine::Ref<engine::Node> _titleRow;
    engine::Ref<engine::Node> _rowTemplate;
    engine::Ref<engine::Node> _totalsRow;
    std::vector<engine::Ref<engine::Node>> _rows;
};

class PostGameBattingStatsList : public BoxScoreTable {
    ENGINE_DESCRIBED(PostGameBattingStatsList);

    void Fill() override;
};

class PostGamePitchingStatsList : public BoxScoreTable {
    ENGINE_DESCRIBED(PostGamePitchingStatsList);

    void Fill() override;
};

/// The line score of the finished match, with its pitchers of record.
class PostGameScoreboardPanel : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(PostGameScoreboardPanel);

    void ShowPitchers(const GameStatistic& game) const;

    /// Nine innings, then runs, hits and errors.
    std::vector<engine::Ref<engine::Label>> _headers;
    std::vector<engine::Ref<engine::Label>> _homeValues;
    std::vector<engine::Ref<engine::Label>> _awayValues;
    /// By side.
    std::vector<engine::Ref<engine::Label>> _teamNames;
    engine::Ref<engine::Label> _scoreHomeLabel;
    engine::Ref<engine::Label> _scoreAwayLabel;
    engine::Ref<engine::Label> _winPitcherData;
    engine::Ref<engine::Label> _losePitcherData;
    engine::Ref<engine::Label> _savePitcherData;
};

/// A club's logo, and after the game its colour and record.
class PostGameTeamLogoPanel : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(PostGameTeamLogoPanel);

    TeamSide _teamSide = TeamSide::Home;
    GameStatus gameStatus = GameStatus::PostGame;
    engine::Ref<MatchTeamColor> _teamColourBacking;
    engine::Ref<engine::Picture> _teamLogo;
    engine::Ref<engine::Label> _teamRecordLabel;
};

/// The tables of both clubs, and the lines about the venue, the time and the date, over the league's footer.
class BoxScoreSheet : public engine::Component {
public:
    void Fill() const;
    void Scroll(float distance) const;

private:
    ENGINE_DESCRIBED(BoxScoreSheet);

    std::vector<engine::Ref<BoxScoreTable>> _battingStatsLists;
    std::vector<engine::Ref<BoxScoreTable>> _pitchingStatsLists;
    engine::Ref<engine::Label> _venueData;
    engine::Ref<engine::Label> _durationData;
    engine::Ref<engine::Label> _dateData;
    engine::Ref<engine::Label> _footerLabel;
    engine::Ref<engine::ScrollView> _scrollView;
};

}  // namespace game
