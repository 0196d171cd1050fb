/*
 * Drives the overlay that reports one batted ball. SetHitResult works out the figures from the
 * ball's path in one go, starts the foul and home-run routines where they apply, and keeps the
 * distance and flight time with which OnUpdate counts the distance up. It has to run before the
 * first update, because with a flight time of zero OnUpdate ends the count at once and nothing
 * restarts it. Closing goes either through an animation, whose length OnUpdate reports, or
 * straight to the callback with a fixed length.
 */
#include "game/ui/screens/derby/hrd_hit_overlay.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/localization/ui_localization.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

/// How long the overlay's close takes when it has no animation of its own.
constexpr float kPlainCloseSeconds = 0.2f;
constexpr float kExitVelocityJitter = 3.0f;
// Points halfway between the x and z axes. FoulRoutine takes a ball with positive x and z as fair,
// so the axes are the foul lines, each 45 degrees from this direction.
const engine::Vec3 kCentreField = engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f));

// Works byte by byte, so a letter of several UTF-8 bytes is not converted as one letter. The cast
// to unsigned char is needed because toupper is undefined for most negative values.
std::string Upper(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return text;
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

ENGINE_TYPE(HRD_Overlay_HitVariables, engine::Component) {
    ENGINE_FIELD(launchAngleLabel);
    ENGINE_FIELD(exitVelocityLabel);
    ENGINE_FIELD(distanceLabel);
    ENGINE_FIELD(launchAngleValue);
    ENGINE_FIELD(exitVelocityValue);
    ENGINE_FIELD(distanceValue);
    ENGINE_FIELD(foulTextObject);
    ENGINE_FIELD(HRTextObject);
    ENGINE_FIELD(newRecordLabel);
    ENGINE_FIELD(newRecordObject);
}

void HRD_Overlay_HitVariables::SetHitResult(const DerbyHitInfoData& hit, std::function<void(float)> closeStarted) {
    const std::shared_ptr<const VozazeziTrajectory>& path = hit.VozazeziTrajectory();
    if (!path) {
        engine::LogWarning("Hit has an invalid duration!");
        engine::Destroy(&GetNode());
        return;
    }
    if (hit.FoulTrigger != eFoulTrigger::None) {
        fadeInFoul.Stop();
        fadeInFoul = StartRoutine(FoulRoutine(hit.vozazeziObject, path));
    }
    if (hit.hitResult == HitResult::HomeRun) {
        HRTextRoutine.Stop();
        // A home run off the foul pole passes no fence: its caption shows at once.
        const FenceEvent* fence = path->LastFenceEvent();
        HRTextRoutine = StartRoutine(HomeRunRoutine(fence != nullptr ? fence->LocalTime : 0.0f));
    }
    const float firstBounce = path->FirstBounceTime();
    finalDistance = engine::Length(path->GetPosition(firstBounce) - path->GetStartPosition()) *
                    utils::ConversionUtils::kMeterToFoot;
    durationOfHit = firstBounce - path->StartTime();
    // A ball that meets the fence and comes down inside is credited with no more than the way to
    // the fence. With the bounce at 390 feet and the fence at 370 the overlay shows 370; a bounce
    // at 350 stays 350.
    if (const FenceEvent* fence = path->FirstFenceEvent();
        fence != nullptr && hit.hitResult != HitResult::HomeRun && path->BounceInside()) {
        engine::Vec3 atFence = fence->BallPosition;
        atFence.y = 0.0f;
        finalDistance = std::min(
            finalDistance, engine::Length(atFence - path->GetStartPosition()) * utils::ConversionUtils::kMeterToFoot);
    }
    if (durationOfHit == 0.0f) {
        HRTextRoutine.Stop();
        engine::LogWarning("Hit has an invalid duration!");
        engine::Destroy(&GetNode());
        return;
    }
    SetText(launchAngleValue, fmt::format("{:.2f}°", hit.verticalLaunchAngle));
    // Metres per second divided by the factor give miles per hour, and a random 0 to 3 is added: a
    // ball hit at 100 reads between 100.0 and 103.0.
    const float mph = engine::CosmeticRandom().Range(0.0f, kExitVelocityJitter) +
                      engine::Length(hit.hitVelocity) / utils::ConversionUtils::kMilesPerHourToMetersPerSecond;
    SetText(exitVelocityValue, fmt::format("{:.1f} {}", mph, UILocalization::kMilesPerHour()));
    onCloseStarted = std::move(closeStarted);
    ShowDistance(0.0f);
}

void HRD_Overlay_HitVariables::OnStart() {
    SetText(launchAngleLabel, Upper(UILocalization::kHRDLaunchAngle()));
    SetText(exitVelocityLabel, Upper(UILocalization::kHRDExitVelocity()));
    SetText(distanceLabel, Upper(UILocalization::kDistance()));
    SetText(newRecordLabel, Upper(UILocalization::kHRDNewRecord()));
    if (HRTextObject) {
        HRTextObject->SetActive(false);
    }
    if (newRecordObject) {
        newRecordObject->SetActive(false);
    }
}

void HRD_Overlay_HitVariables::ShowDistance(float feet) {
    SetText(distanceValue, fmt::format("{:.1f} {}", feet, UILocalization::kFeetAbbreviation()));
}

void HRD_Overlay_HitVariables::Close() {
    if (closing) {
        return;
    }
    closing = true;
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator != nullptr && animator->HasState(0, "close")) {
        animator->Play("close", 0, 0.0f);
        return;
    }
    if (const auto callback = std::exchange(onCloseStarted, nullptr)) {
        callback(kPlainCloseSeconds);
    }
}

void HRD_Overlay_HitVariables::OnUpdate() {
    // Stands before the return below, because a close can begin after the count has ended. The
    // callback is emptied as it is called, so it hears of the close once.
    if (onCloseStarted) {
        if (const engine::Animator* animator = GetComponent<engine::Animator>()) {
            const engine::AnimatorStateInfo state = animator->CurrentState(0);
            if (state.IsName("close")) {
                std::exchange(onCloseStarted, nullptr)(state.length);
            }
        }
    }
    if (stopUpdatingText) {
        return;
    }
    currentTime += engine::Time::Delta();
    if (currentTime >= durationOfHit) {
        ShowDistance(finalDistance);
        stopUpdatingText = true;
    } else {
        // Grows evenly with time: one second into a four-second flight of 400 feet shows 100.0.
        ShowDistance(currentTime / durationOfHit * finalDistance);
    }
}

// Watches the ball itself until it leaves the fair quadrant. Ball and path come by value, since
// the routine goes on after SetHitResult has returned.
engine::Routine HRD_Overlay_HitVariables::FoulRoutine(engine::Ref<engine::Node> ball,
                                                      std::shared_ptr<const VozazeziTrajectory> path) {
    const float start = engine::Time::Now();
    // Near the plate x or z may be zero or less on a fair hit too, so the test for foul ground
    // waits until the ball is two units from the origin. Both loops share one time limit.
    while (ball && engine::Length(ball->Position()) < kNearPlate) {
        if (engine::Time::Now() - start > kFoulWatchSeconds) {
            co_return;
        }
        co_await engine::NextFrame();
    }
    while (ball && ball->Position().x > 0.0f && ball->Position().z > 0.0f) {
        if (engine::Time::Now() - start > kFoulWatchSeconds) {
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (!ball) {
        co_return;
    }
    const engine::Vec3 landing = path->GetPosition(path->FirstBounceTime());
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const float maybeFoul = derby ? derby->derbyConstants().maybeFoulAngle : DerbyConstants{}.maybeFoulAngle;
    // A landing close enough to centre field's direction holds the caption back for half the time
    // left to the bounce: 1.5 seconds when the bounce is 3 seconds off.
    if (engine::Angle(engine::Normalized(landing), kCentreField) < maybeFoul) {
        co_await engine::Seconds((path->FirstBounceTime() - engine::Time::Now()) * 0.5f);
    }
    if (foulTextObject) {
        foulTextObject->SetActive(true);
    }
}

engine::Routine HRD_Overlay_HitVariables::HomeRunRoutine(float fenceTime) {
    co_await engine::Seconds(fenceTime);
    if (HRTextObject) {
        HRTextObject->SetActive(true);
    }
}

void HRD_Overlay_HitVariables::OnDestroy() {
    HRTextRoutine.Stop();
    fadeInFoul.Stop();
}

}  // namespace game
