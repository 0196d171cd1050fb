/*
 * Holds the state of a single plate appearance, from its two players to the count and the result.
 * ApplyPlayResult advances it pitch by pitch, and the appearance is complete as soon as the result
 * is no longer None. The setters write values straight in without testing the count.
 */
#pragma once

#include <memory>

#include "game/match/types/match_enums.h"

namespace game {

class PlayerData;

/// One plate appearance: who faces whom, the count, and the result once there is one.
class AtBat {
public:
    static constexpr int kMaxStrikeCount = 3;
    static constexpr int kMaxBallCount = 4;

    // None is -1, which leaves 0 for BallInPlay: a zero does not mean that there is no result.
    enum class AtBatResult { None = -1, BallInPlay, StrikeOut, Walk, HitByPitch };
    enum class FoulResult { None = -1, Foul, FoulStrike };

    AtBat(std::shared_ptr<PlayerData> batter, std::shared_ptr<PlayerData> pitcher);

    const std::shared_ptr<PlayerData>& Batter() const { return _batter; }
    // Changing either player keeps the count and may change the side that the batter hits from.
    void SetBatter(std::shared_ptr<PlayerData> batter);
    const std::shared_ptr<PlayerData>& Pitcher() const { return _pitcher; }
    void SetPitcher(std::shared_ptr<PlayerData> pitcher);
    /// A switch hitter bats from the side opposite the pitcher's arm.
    bool BattingRightHanded() const { return _battingRightHanded; }

    int Strikes() const { return _strikes; }
    void SetStrikes(int value) { _strikes = value; }
    int Balls() const { return _balls; }
    void SetBalls(int value) { _balls = value; }
    int Fouls() const { return _fouls; }
    void SetFouls(int value) { _fouls = value; }
    int PitchCount() const { return _pitchCount; }
    void SetPitchCount(int value) { _pitchCount = value; }
    // Looks at the count alone, so a first pitch put in play does not make it true.
    bool Started() const { return _strikes != 0 || _balls != 0; }

    AtBatResult Result() const { return _result; }
    // Tells of the latest foul, and other pitches do not reset it.
    FoulResult FoulResults() const { return _foulResult; }
    bool IsAtBatComplete() const { return _result != AtBatResult::None; }
    void ClearResult() { _result = AtBatResult::None; }

    bool IsExtremeFoul() const { return _isExtremeFoul; }
    void SetIsExtremeFoul(bool value) { _isExtremeFoul = value; }
    bool IsPinchHitter() const { return _isPinchHitter; }
    void SetIsPinchHitter(bool value) { _isPinchHitter = value; }
    bool WasPinchHitMade() const { return _wasPinchHitMade; }
    void SetWasPinchHitMade(bool value) { _wasPinchHitMade = value; }
    bool WasAIPitcherSubMade() const { return _wasAIPitcherSubMade; }
    void SetWasAIPitcherSubMade(bool value) { _wasAIPitcherSubMade = value; }

    void ApplyPlayResult(PlayResult playResult);
    /// Ends the appearance on the third strike or the fourth ball.
    void TestAtBatResult();

private:
    void UpdateBatterSide();
    void AddStrike();

    std::shared_ptr<PlayerData> _batter;
    std::shared_ptr<PlayerData> _pitcher;
    bool _battingRightHanded = false;
    int _strikes = 0;
    int _balls = 0;
    // Includes the fouls that also counted as strikes.
    int _fouls = 0;
    // Pitches of this appearance, with the one put in play or hitting the batter.
    int _pitchCount = 0;
    AtBatResult _result = AtBatResult::None;
    // Starts as Foul rather than None, so it cannot tell whether there has been a foul yet.
    FoulResult _foulResult = FoulResult::Foul;
    bool _isExtremeFoul = false;
    bool _isPinchHitter = false;
    bool _wasPinchHitMade = false;
    bool _wasAIPitcherSubMade = false;
};

}  // namespace game
