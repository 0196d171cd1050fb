#include "game/input/zones/touch_info.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"

namespace game {
namespace {

// In screen heights, and screen heights a second.
constexpr float kf_MoveDetectMinimumDistance = 0.01f;
constexpr float kf_SwipeDetectMinimumDistance = 0.03f;
constexpr float kf_MoveStartDetectSpeed = 0.1f;
constexpr float kf_MoveStopDetectSpeed = 0.1f;
constexpr float kf_SwipeStartDetectSpeed = 0.25f;
constexpr float kf_SwipeStopDetectSpeed = 0.05f;

/// Compared as squares, without a root.
bool IsFartherThan(engine::Vec2 offset, float distance) {
    return engine::Dot(offset, offset) > distance * distance;
}

float ScreenHeightsToPixels(float heights) {
    return heights * engine::Global<engine::Screen>().Size().y;
}

}  // namespace

TouchInfo::TouchInfo(engine::Vec2 startPosition)
    : mv2_StartPosition(startPosition), mv2_StoppedPosition(startPosition) {
    ResetBufferedFrames(startPosition, 0.0f);
}

void TouchInfo::Update() {
    mb_Move = false;
    mb_Swipe = false;
    mb_Stop = false;
    if (!Exists()) {
        return;
    }
    StepState();
    if (const std::optional<eState> next = std::exchange(mi_NextState, std::nullopt)) {
        EnterState(std::exchange(mi_State, *next));
    }
}

void TouchInfo::StepState() {
    if (IsReleased()) {
        ChangeState(eState::ke_Invalid);
        return;
    }
    const bool hasVanished = Disappeared();
    if (!hasVanished) {
        UpdateTouchInfo();
    }
    if (hasVanished || Released()) {
        ChangeState(IsPressed() || IsIdle() ? eState::ke_Tapped : eState::ke_Released);
        if (IsMoving() || (IsSwipping() && !hasVanished)) {
            OnStop();
        }
    } else if (IsMoving() || IsSwipping()) {
        StepInMotion();
    } else {
        StepAtRest();
    }
}

void TouchInfo::StepAtRest() {
    if (DetectMove()) {
        ChangeState(DetectSwipe() ? eState::ke_Swiping : eState::ke_Move);
    } else if (IsPressed()) {
        ChangeState(eState::ke_Idle);
    } else if (IsIdle()) {
        mf_holdTimer -= engine::Time::Delta();
        if (mf_holdTimer <= 0.0f) {
            ChangeState(eState::ke_Held);
        }
    }
}

void TouchInfo::StepInMotion() {
    if (IsMoving() && DetectSwipe()) {
        ChangeState(eState::ke_Swiping);
        return;
    }
    const float stopSpeed = IsMoving() ? GetMoveStopDetectSpeed() : GetSwipeStopDetectSpeed();
    if (GetAverageSpeed() <= stopSpeed || (IsSwipping() && DetectSwipeDirectionChange())) {
        ChangeState(eState::ke_Idle);
        OnStop();
    }
}

void TouchInfo::EnterState(eState previous) {
    if (IsIdle()) {
        mv2_StoppedPosition = GetPosition();
    } else if (IsMoving()) {
        OnStartMove();
    } else if (IsSwipping()) {
        ReportSwipe();
    } else if (IsHeld()) {
        mb_WasHeld = true;
    } else if (IsReleased() && previous != eState::ke_Swiping && DetectSwipe()) {
        ReportSwipe();
        OnStop();
    }
}

void TouchInfo::ReportSwipe() {
    mb_WasSwiped = true;
    mb_Swipe = true;
    mv2_SwipeDirection = engine::Normalized(GetPosition() - GetOldestBufferedFrame().mv2_Position);
    OnStartMove();
}

void TouchInfo::OnStartMove() {
    mb_WasMoved = true;
    mb_Move = true;
    mv2_StartMovePosition = GetPosition();
    mf_StartMoveTime = GetNewestBufferedFrame().f_Time;
}

void TouchInfo::UpdateTouchInfo() {
    mf_TimeAlive += engine::Time::Delta();
    BufferFrame(Position(), mf_TimeAlive);
}

void TouchInfo::BufferFrame(engine::Vec2 position, float time) {
    std::shift_right(mto_BufferedPositions.begin(), mto_BufferedPositions.end(), 1);
    mto_BufferedPositions.front() = {position, time};
}

float TouchInfo::GetAverageSpeed() const {
    const sBufferedFrame& oldest = GetOldestBufferedFrame();
    return engine::Distance(GetPosition(), oldest.mv2_Position) / (GetNewestBufferedFrame().f_Time - oldest.f_Time);
}

bool TouchInfo::DetectMove() const {
    return GetAverageSpeed() > GetMoveStartDetectSpeed() && DetectMoveMinimumDistance();
}

bool TouchInfo::DetectMoveMinimumDistance() const {
    return IsFartherThan(GetDeltaPosFromStopped(), GetMoveDetectMinimumDistance());
}

bool TouchInfo::DetectSwipe() const {
    return GetAverageSpeed() > GetSwipeStartDetectSpeed() &&
           IsFartherThan(GetDeltaPosFromStopped(), GetSwipeDetectMinimumDistance());
}

bool TouchInfo::DetectSwipeDirectionChange() const {
    return engine::Angle(GetDeltaPos(), mv2_SwipeDirection) > kf_SwipeAngleChangeTolerance;
}

float TouchInfo::GetMoveDetectMinimumDistance() {
    return ScreenHeightsToPixels(kf_MoveDetectMinimumDistance);
}

float TouchInfo::GetSwipeDetectMinimumDistance() {
    return ScreenHeightsToPixels(kf_SwipeDetectMinimumDistance);
}

float TouchInfo::GetMoveStartDetectSpeed() {
    return ScreenHeightsToPixels(kf_MoveStartDetectSpeed);
}

float TouchInfo::GetMoveStopDetectSpeed() {
    return ScreenHeightsToPixels(kf_MoveStopDetectSpeed);
}

float TouchInfo::GetSwipeStartDetectSpeed() {
    return ScreenHeightsToPixels(kf_SwipeStartDetectSpeed);
}

float TouchInfo::GetSwipeStopDetectSpeed() {
    return ScreenHeightsToPixels(kf_SwipeStopDetectSpeed);
}

void TouchInfo::DebugPrintState() const {
    engine::LogInfo("{}", engine::EnumName(mi_State));
}

void TouchInfo::DebugPrintBufferedFrames() const {
    std::string line;
    for (const auto& [position, time] : mto_BufferedPositions) {
        line += fmt::format("({:.1f}, {:.1f}),{} - ", position.x, position.y, time);
    }
    engine::LogInfo("{}", line);
}

TouchscreenTouch::TouchscreenTouch(int fingerId) : TouchInfo(GetTouch(fingerId)->position), mi_FingerId(fingerId) {}

const engine::Touch* TouchscreenTouch::GetTouch(int fingerId) {
    const auto touches = engine::Global<engine::Devices>().Touches();
    const auto found = std::ranges::find(touches, fingerId, &engine::Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool TouchscreenTouch::Released() const {
    const engine::Touch* touch = GetTouch(mi_FingerId);
    return touch != nullptr && touch->phase == engine::TouchPhase::Ended;
}

engine::Vec2 TouchscreenTouch::Position() const {
    const engine::Touch* touch = GetTouch(mi_FingerId);
    return touch != nullptr ? touch->position : GetPosition();
}

MouseTouch::MouseTouch(engine::MouseButton button)
    : TouchInfo(engine::Global<engine::Devices>().MousePosition()), mi_ButtonId(button) {}

bool MouseTouch::MouseTouchExists(engine::MouseButton button) {
    const engine::ButtonState& state = engine::Global<engine::Devices>().Button(button);
    return state.IsHeld() || state.WasReleased();
}

bool MouseTouch::Released() const {
    return engine::Global<engine::Devices>().Button(mi_ButtonId).WasReleased();
}

engine::Vec2 MouseTouch::Position() const {
    return engine::Global<engine::Devices>().MousePosition();
}

}  // namespace game
