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
    struct SideCounts {
        int pitches = 0;
        int doublePlays = 0;
    };

    void FollowPitches();
    void FollowFielders();
    void FollowRunners();
    void Write(const std::string& line);
    SideCounts& Fielding() { return _counts.at(static_cast<std::size_t>(_model.GetDefenseSide())); }

    game::BallGameModel& _model;
    std::array<SideCounts, 2> _counts{};
    int _outsInPlay = 0;
    std::string _text;
};

}  // namespace probe
