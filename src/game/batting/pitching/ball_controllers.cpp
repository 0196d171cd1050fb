/*
 * Supplies the sideways acceleration of a pitch in flight, from the stick for a person and from a
 * timetable for the computer. The computer's timetable is made once, in InitiatePitching at the
 * release, and GetLateralAcceleration then plays it back against the play clock. That call uses up
 * the queue from the front, so the pushes must be in order of time.
 */
#include "game/batting/pitching/ball_controllers.h"

#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/batting/pitching/ai_pitch_data.h"
#include "game/fielding/shortcuts.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

const PitchConstants& PitchTuning() {
    return *PitchCalculator::Instance()->PitchConstants();
}

/// How long a push takes to move the ball so far aside.
float PushDuration(float shift, float acceleration) {
    // Solves shift = acceleration * t * t / 2 for t: a shift of 0.2 at an acceleration of 10 takes
    // 0.2 seconds. The shift must not be negative, so callers pass its absolute value. Without
    // acceleration the push gets no length.
    return acceleration != 0.0f ? std::sqrt(2.0f * shift / std::abs(acceleration)) : 0.0f;
}

}  // namespace

float UserBallController::GetLateralAcceleration(float /*deltaTime*/) {
    // Raised before the stick is read, and also when it turns out to be at rest.
    InputManagerAbstractionLayer::Instance()->OnUserBallControllerReadInput.Raise();
    const bool isNatural = Session::Current().MainUser()->Options()->MobileControlType() == eMobileControlType::Natural;
    const float push = InputUtils::GetInputDirection(GameSetup::Current().GetDefenseDevice(), false, isNatural,
                                                     isNatural, false, !isNatural)
                           .x;
    if (push == 0.0f) {
        return 0.0f;
    }
    const Vozazezi& ball = *Match().Vozazezi();
    // The sign of the push decides which way the ball bends and so which acceleration the pitch
    // gives; its size scales the result, so half a push gives half the effect.
    return push * ball.PitchData()->GetLateralAcceleration(ball.CurvesTowardPitcherGlove(push),
                                                           ball.CurvesTowardOriginalPitchAxis(push), PitchTuning());
}

void AiBallController::InitiatePitching() {
    const Vozazezi& ball = *Match().Vozazezi();
    // The cast is to a reference and throws std::bad_cast for any other kind of pitch, so the ball
    // must carry an AiPitchData by the release.
    const auto& pitch = dynamic_cast<const AiPitchData&>(*ball.PitchData());
    const engine::Vec2 launchedAt = GetTargetForRubberRatio(Match(), ball.PitchRubberRatio());
    const engine::Vec2 velocity = Ground(ball.PitchVelocity());
    // Ground distance over ground speed gives the flight time, and the play clock makes it a
    // moment that the triggers can be compared with.
    const float arrival =
        PlayTime() + engine::Distance(Ground(ball.PitchReleasePoint()), launchedAt) / engine::Length(velocity);
    // How far the target lies to the right of where a straight pitch would end; negative means
    // left.
    const float aside = engine::Dot(pitch.PitchTarget - launchedAt, Ground(ball.PitchRight()));
    const float push = engine::Sign(aside) * pitch.GetLateralAcceleration(aside > 0.0f, false, PitchTuning());
    if (pitch.DoubleCurve) {
        const DoubleCurveConstants& doubleCurve = PitchTuning().DoubleCurveConstants();
        _curveTriggers = PlanDoubleCurve(std::abs(aside), push * doubleCurve.CurveMultiplier(),
                                         doubleCurve.CurveSegments(), PlayTime(), arrival);
    } else {
        // One push in the last part of the flight, timed so that the whole shift is reached just
        // at the arrival.
        _curveTriggers = {{arrival - PushDuration(std::abs(aside), push), arrival, push}};
    }
}

std::deque<AiBallController::CurveTrigger> AiBallController::PlanDoubleCurve(float shift, float acceleration,
                                                                             int segments, float now, float arrival) {
    // With two pushes, the first covers half the shift and the second, opposite one covers the
    // other half while it stops the sideways motion. With three, the first covers it all, the
    // second as much again, and the third brings the ball back by one shift.
    const float duration = PushDuration(segments % 2 == 0 ? shift * 0.5f : shift, acceleration);
    // Counts back from the arrival, but not to before now. With 0.4 seconds left and three pushes
    // of 0.2, they start now and end 0.2 seconds after the arrival.
    float start = std::max(now, arrival - static_cast<float>(segments) * duration);
    std::deque<CurveTrigger> triggers;
    for (int i = 0; i < segments; ++i) {
        // The signs run +, -, -, +, +, -, -...
        const float sign = (i + 1) / 2 % 2 == 0 ? 1.0f : -1.0f;
        const float strength = segments % 4 == 0 && i >= 2 ? 0.5f : 1.0f;
        triggers.push_back({start, start + duration, acceleration * sign * strength});
        start += duration;
    }
    return triggers;
}

float AiBallController::GetLateralAcceleration(float /*deltaTime*/) {
    if (Match().AlwaysPitchStraight()) {
        return 0.0f;
    }
    // A long frame can outlast several pushes, hence a loop. A push that ends exactly now is
    // dropped, so the next one, which starts at the same moment, takes over without overlap.
    while (!_curveTriggers.empty() && _curveTriggers.front().EndTime <= PlayTime()) {
        _curveTriggers.pop_front();
    }
    return !_curveTriggers.empty() && _curveTriggers.front().StartTime <= PlayTime()
               ? _curveTriggers.front().Acceleration
               : 0.0f;
}

}  // namespace game
