/*
 * Stores final scores and game results as records, with one field list per class serving both
 * reading and writing, so the two directions cannot drift apart.
 */
#include "game/season/standings/game_result.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

template <typename Self, typename Fields>
void LWGameScore::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._homeTeamRuns);
    fields.Field("b"_id, self._awayTeamRuns);
    fields.Field("c"_id, self._wasSimmed);
}

LWGameScore::LWGameScore(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void LWGameScore::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

// A side that is neither home nor away gets 0 runs.
int LWGameScore::GetTeamRuns(TeamSide side) const {
    if (side == TeamSide::Home) {
        return _homeTeamRuns;
    }
    return side == TeamSide::Away ? _awayTeamRuns : 0;
}

GameResult::GameResult(const LWGameScore& score)
    : GameResult(score.WinningSide() == TeamSide::Home, score.GetTeamRuns(TeamSide::Home),
                 score.GetTeamRuns(TeamSide::Away), score.WasGameSimmed()) {}

template <typename Self, typename Fields>
void GameResult::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self._homeTeamWon);
    // The away score comes before the home score here, unlike in the constructor and in
    // LWGameScore. Swapping them would exchange the scores of records already saved.
    fields.Field("b"_id, self._awayTeamScore);
    fields.Field("c"_id, self._homeTeamScore);
    fields.Field("d"_id, self._wasSimmed);
}

GameResult::GameResult(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void GameResult::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

// The initializer does the registering of both kinds; the constant only gives it a place to run.
const bool kGameResultSaved = SavedRecordKinds::Add<GameResult, LWGameScore>();

}  // namespace game
