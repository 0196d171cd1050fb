/*
 * Keeps the count of one plate appearance and turns each pitch into a result. ApplyPlayResult
 * changes the count or sets the result directly, then TestAtBatResult looks for a third strike or
 * fourth ball. The batter's side is worked out again whenever either player changes.
 */
#include "game/match/scoring/at_bat.h"

#include <memory>
#include <utility>

#include "game/boot/records/global_data.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/match/presentation.h"
#include "game/match/setup/batting_practice_settings.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

bool IsPracticeOutMode(eBattingPracticeOutMode mode) {
    // The global data is tested first, so that the setup is not read without it.
    return GlobalData::IsValid() && GameSetup::Current().BattingPractice() &&
           GameSetup::Current().BattingPracticeOutMode() == mode;
}

}  // namespace

AtBat::AtBat(std::shared_ptr<PlayerData> batter, std::shared_ptr<PlayerData> pitcher)
    : _batter(std::move(batter)), _pitcher(std::move(pitcher)) {
    UpdateBatterSide();
}

void AtBat::SetBatter(std::shared_ptr<PlayerData> batter) {
    _batter = std::move(batter);
    UpdateBatterSide();
}

void AtBat::SetPitcher(std::shared_ptr<PlayerData> pitcher) {
    _pitcher = std::move(pitcher);
    UpdateBatterSide();
}

// Needs a batter, but not a pitcher: without one, a switch hitter is set to bat left-handed.
void AtBat::UpdateBatterSide() {
    // There is no pitcher while the one who was hit for waits to be replaced.
    const bool facesLeftHander = _pitcher && _pitcher->ThrowSide() == eHandedness::Left;
    _battingRightHanded =
        _batter->BatSide() == eHandedness::Right || (_batter->BatSide() == eHandedness::Switch && facesLeftHander);
}

void AtBat::ApplyPlayResult(PlayResult playResult) {
    // Pitches in the tutorial leave the count and the pitch count alone, so an appearance never
    // ends there.
    if (Presentation::IsInGameplayTutorial()) {
        ClearResult();
        return;
    }
    switch (playResult) {
        case PlayResult::Strike:
            AddStrike();
            ClearResult();
            break;
        case PlayResult::Foul:
            ++_fouls;
            // A foul is a strike only while it cannot be the third: with 1 strike, 1 + 1 < 3 adds
            // one, with 2 the count stays.
            _foulResult = _strikes + 1 < kMaxStrikeCount ? FoulResult::FoulStrike : FoulResult::Foul;
            if (_foulResult == FoulResult::FoulStrike) {
                AddStrike();
            }
            ClearResult();
            break;
        case PlayResult::Ball:
            if (!IsPracticeOutMode(eBattingPracticeOutMode::NoOutsNoBalls)) {
                ++_balls;
            }
            break;
        case PlayResult::BallInPlay:
            _result = AtBatResult::BallInPlay;
            break;
        case PlayResult::HitByPitch:
            _result = AtBatResult::HitByPitch;
            break;
    }
    ++_pitchCount;
    // Has to follow the switch, where a strike clears the result; tested earlier, a strikeout
    // would be wiped out again.
    TestAtBatResult();
}

void AtBat::AddStrike() {
    if (!IsPracticeOutMode(eBattingPracticeOutMode::UnlimitedStrikes) &&
        !IsPracticeOutMode(eBattingPracticeOutMode::NoOutsNoBalls)) {
        ++_strikes;
    }
}

void AtBat::TestAtBatResult() {
    if (_strikes == kMaxStrikeCount) {
        _result = AtBatResult::StrikeOut;
    } else if (_balls == kMaxBallCount) {
        _result = AtBatResult::Walk;
    }
}

}  // namespace game
