#pragma once

#include <span>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/players/positions.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class Fielder;
class PlayerData;
struct RunInfo;
class Runner;

/// Takes down what the players do as a play goes on. The developers' log of plays is one while it is kept; the play
/// writes to the one that is active, and to none when there is none.
class PlayRecorder {
public:
    using PlayerActionType = PlayReplay::PlayerActionType;
    using PositionType = PlayReplay::PositionType;

    virtual ~PlayRecorder() = default;

    /// Null while none is kept, and once the object that keeps it has gone.
    static PlayRecorder* Active();

    static PositionType PositionOf(eDefensePosition position) { return static_cast<PositionType>(position); }
    static PositionType PositionOf(eBaseType baseType);

    virtual void AddBatterRecord(PlayerActionType actionType, int result) = 0;
    virtual void AddFielderRecord(const Fielder& fielder, PlayerActionType actionType, int result,
                                  PlayReplay::Extras extraInfo) = 0;
    void AddFielderRecord(const Fielder& fielder, PlayerActionType actionType, int result) {
        AddFielderRecord(fielder, actionType, result, {});
    }
    virtual void AddRunnerRecord(const Runner* runner, PlayerActionType actionType, int result) = 0;
    virtual void AddScoringRecords(std::span<const RunInfo> runs) = 0;
    virtual void AddInjuryRecord(const PlayerData& player, PositionType position) = 0;
    virtual void AddSubRecord(const PlayerData* player, const PlayerData& sub, PositionType position) = 0;
    /// A new play begins.
    virtual void OnNewPlay() = 0;

protected:
    /// `keeper` is the object whose end ends the recorder; null with a null recorder.
    static void SetActive(PlayRecorder* recorder, engine::Ref<engine::Trackable> keeper);
};

}  // namespace game
