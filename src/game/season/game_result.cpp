/*
 * Saves and restores a game's two run totals and its simulated flag under the same three keys, and
 * looks up the runs of one side.
 */
#include "game/season/game_result.h"

namespace game {

LWGameScore::LWGameScore(IBufferDeserializer& reader) {
    _homeTeamRuns = reader.ReadInt32("a"_id);
    _awayTeamRuns = reader.ReadInt32("b"_id);
    _wasSimmed = reader.ReadBool("c"_id);
}

void LWGameScore::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _homeTeamRuns);
    writer.Write("b"_id, _awayTeamRuns);
    writer.Write("c"_id, _wasSimmed);
}

int LWGameScore::GetTeamRuns(TeamSide side) const {
    if (side == TeamSide::Home) {
        return _homeTeamRuns;
    }
    // A side that is neither home nor away gets 0 rather than an error.
    return side == TeamSide::Away ? _awayTeamRuns : 0;
}

}  // namespace game
