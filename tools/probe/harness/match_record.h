#pragma once

#include <array>
#include <string>

#include "engine/core/data/json.h"
#include "game/match/ball_game_model.h"

namespace probe {

/// Follows a match and keeps a line for each pitch and play, and the counts that the scorer does not keep.
class MatchRecord : public engine::Trackable {
public:
    explicit MatchRecord(game::BallGameModel& model);

    const std::string& Text() const { return _text; }
    engine::Json SideReport(game::TeamSide side) const;
    /// Where the line score and the box score disagree, one line for each difference; empty when the books balance.
    std::string BooksDisagreement() const;

private:
    /// Counted for the club in the field, whose pitchers threw them.
    struct SideCounts {
        int pitches = 0;
        int balls = 0;
        int calledStrikes = 0;
        int swingingStrikes = 0;
        int fouls = 0;
        int inPlay = 0;
        int hitBatsmen = 0;
        int doublePlays = 0;
    };

    void FollowPitches();
    void FollowPitchKinds();
    void FollowFielders();
    void FollowRunners();
    void Write(const std::string& line);
    SideCounts& Fielding() { return _counts.at(static_cast<std::size_t>(_model.GetDefenseSide())); }

    game::BallGameModel& _model;
    std::array<SideCounts, 2> _counts{};
    /// The club that threw the pitch under way, the man at bat, and whether the pitch was hit.
    game::TeamSide _pitchingSide = game::TeamSide::Home;
    engine::Ref<game::Runner> _pitchBatter;
    bool _isPitchHit = false;
    int _outsInPlay = 0;
    std::string _text;
};

}  // namespace probe
