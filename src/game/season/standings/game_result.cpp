#include "game/season/standings/game_result.h"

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
    return side == TeamSide::Away ? _awayTeamRuns : 0;
}

GameResult::GameResult(const LWGameScore& score)
    : GameResult(score.WinningSide() == TeamSide::Home, score.GetTeamRuns(TeamSide::Home),
                 score.GetTeamRuns(TeamSide::Away), score.WasGameSimmed()) {}

GameResult::GameResult(IBufferDeserializer& reader)
    : _homeTeamWon(reader.ReadBool("a"_id)),
      _homeTeamScore(reader.ReadInt32("c"_id)),
      _awayTeamScore(reader.ReadInt32("b"_id)),
      _wasSimmed(reader.ReadBool("d"_id)) {}

void GameResult::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _homeTeamWon);
    writer.Write("b"_id, _awayTeamScore);
    writer.Write("c"_id, _homeTeamScore);
    writer.Write("d"_id, _wasSimmed);
}

}  // namespace game
