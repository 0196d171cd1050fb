#pragma once

#include <array>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/time/date_time.h"
#include "engine/scene/component.h"
#include "game/data/stats/player_stat_data.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

/// One row of a list of players' statistics: rank, club, position, name, age, years and fifteen batting or pitching
/// figures.
class PlayerStatsRowInfo : public engine::Component {
public:
    static constexpr int kColumnCount = 15;

    /// The age is the player's on `currentDate`. The labels of the kind not shown keep their texts.
    void SetData(PlayerStatData dataToSet, engine::DateTime currentDate, bool showPitching, bool isEvenRow);
    const PlayerStatData& Data() const { return _data; }
    std::string ToString() const { return _data.ToString(); }

private:
    ENGINE_DESCRIBED(PlayerStatsRowInfo);

    std::array<engine::Label*, kColumnCount> BattingLabels() const;
    std::array<engine::Label*, kColumnCount> PitchingLabels() const;
    void ShowLogo() const;

    engine::Ref<engine::Label> _rank;
    engine::Ref<engine::Sprite> _teamLogo;
    engine::Ref<engine::Label> _position;
    engine::Ref<engine::Label> _playerName;
    engine::Ref<engine::Label> _age;
    engine::Ref<engine::Label> _years;
    engine::Ref<engine::Node> _lightBackground;
    engine::Ref<engine::Label> _gamesPlayed;
    engine::Ref<engine::Label> _atBats;
    engine::Ref<engine::Label> _runs;
    engine::Ref<engine::Label> _hits;
    engine::Ref<engine::Label> _2B;
    engine::Ref<engine::Label> _3B;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Label> _runsBattedIn;
    engine::Ref<engine::Label> _bb;
    engine::Ref<engine::Label> _strikeOuts;
    engine::Ref<engine::Label> _stolenBases;
    engine::Ref<engine::Label> _cs;
    engine::Ref<engine::Label> _battingAverage;
    engine::Ref<engine::Label> _obp;
    engine::Ref<engine::Label> _ops;
    engine::Ref<engine::Label> _gamesStart;
    engine::Ref<engine::Label> _wins;
    engine::Ref<engine::Label> _losses;
    engine::Ref<engine::Label> _saves;
    engine::Ref<engine::Label> _inningsPitched;
    engine::Ref<engine::Label> _strikeOutsAgainst;
    engine::Ref<engine::Label> _walkedBatter;
    engine::Ref<engine::Label> _earnedRunAverage;
    engine::Ref<engine::Label> _walksHitsInningsPitched;
    engine::Ref<engine::Label> _hitsAgainst;
    engine::Ref<engine::Label> _hrsAgainst;
    engine::Ref<engine::Label> _runsAgainst;
    engine::Ref<engine::Label> _earnedRuns;
    engine::Ref<engine::Label> _battingAvgAgainst;
    PlayerStatData _data;
};

/// The titles of the fifteen columns of a statistics list, for batting or for pitching.
class PlayerStatColumnHdrVariables : public engine::Component {
public:
    /// The same fifteen labels serve both kinds.
    void SetLabels(bool pitching);
    /// Also when the language changes.
    void OnLocalize() { SetLabels(showPitching); }

    void OnCreate() override { SetLabels(showPitching); }

    /// The headers name the pitching figures rather than the batting ones.
    bool showPitching = false;

private:
    ENGINE_DESCRIBED(PlayerStatColumnHdrVariables);

    engine::Ref<engine::Label> _title;
    std::array<engine::Ref<engine::Label>, PlayerStatsRowInfo::kColumnCount> Columns() const;

    engine::Ref<engine::Label> _g;
    engine::Ref<engine::Label> _ab;
    engine::Ref<engine::Label> _r;
    engine::Ref<engine::Label> _h;
    engine::Ref<engine::Label> _2B;
    engine::Ref<engine::Label> _3B;
    engine::Ref<engine::Label> _homeRuns;
    engine::Ref<engine::Label> _runsBattedIn;
    engine::Ref<engine::Label> _bb;
    engine::Ref<engine::Label> _strikeOuts;
    engine::Ref<engine::Label> _stolenBases;
    engine::Ref<engine::Label> _cs;
    engine::Ref<engine::Label> _battingAverage;
    engine::Ref<engine::Label> _obp;
    engine::Ref<engine::Label> _ops;
};

}  // namespace game
