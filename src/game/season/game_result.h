/*
 * Holds the runs of both teams and whether the game was simulated, all set by a constructor and
 * then read through const methods.
 */
#pragma once

#include "game/match/team_side.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

/// The final score of one game.
class LWGameScore : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.LWGameScore";

    LWGameScore() = default;
    LWGameScore(int homeTeamRuns, int awayTeamRuns, bool wasSimmed)
        : _homeTeamRuns(homeTeamRuns), _awayTeamRuns(awayTeamRuns), _wasSimmed(wasSimmed) {}
    explicit LWGameScore(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// A tie counts for the visitors.
    TeamSide WinningSide() const { return _homeTeamRuns > _awayTeamRuns ? TeamSide::Home : TeamSide::Away; }
    // A result of 0 can mean a scoreless team or a side that is neither home nor away.
    int GetTeamRuns(TeamSide side) const;
    bool WasGameSimmed() const { return _wasSimmed; }

private:
    // A default-built score is an unsimulated 0-0, which WinningSide gives to the visitors like
    // any other tie.
    int _homeTeamRuns = 0;
    int _awayTeamRuns = 0;
    bool _wasSimmed = false;
};

}  // namespace game
