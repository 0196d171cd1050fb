/*
 * Runs each touch through a state machine built on three tables of member functions: entry,
 * per-update and exit actions. In an update the current state samples the position into a short
 * buffer, weighs speed and distance against limits scaled to the screen, and may ask for a change,
 * which is carried out before the update ends. Speed comes from the buffer, while distance counts
 * from where the touch last rested. The subclasses supply the finger or the mouse through
 * Released, Disappeared and Position.
 */
#include "game/input/zones/touch_info.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"

namespace game {
namespace {

/// Compared as squares, without a root.
bool IsFartherThan(engine::Vec2 offset, float distance) {
    return engine::Dot(offset, offset) > distance * distance;
}

// On a screen 1000 pixels high, 0.03 becomes 30 pixels and 0.25 a second becomes 250 pixels a
// second.
float ScreenHeightsToPixels(float heights) {
    return heights * engine::Global<engine::Screen>().Size().y;
}

}  // namespace

// The tables are indexed by the state's number, so their order must follow eState. The start
// position is passed in because a subclass's Position() cannot be reached from this constructor.
TouchInfo::TouchInfo(engine::Vec2 startPosition)
    : mtc_stateEnterCallback{&TouchInfo::State_Pressed_Enter,  &TouchInfo::State_Idle_Enter,
                             &TouchInfo::State_Move_Enter,     &TouchInfo::State_Swipe_Enter,
                             &TouchInfo::State_Held_Enter,     &TouchInfo::State_Tapped_Enter,
                             &TouchInfo::State_Released_Enter, &TouchInfo::State_Invalid_Enter},
      mtc_stateCallback{&TouchInfo::State_Pressed,  &TouchInfo::State_Idle,   &TouchInfo::State_Move,
                        &TouchInfo::State_Swipe,    &TouchInfo::State_Held,   &TouchInfo::State_Tapped,
                        &TouchInfo::State_Released, &TouchInfo::State_Invalid},
      mtc_stateExitCallback{&TouchInfo::State_Pressed_Exit,  &TouchInfo::State_Idle_Exit,
                            &TouchInfo::State_Move_Exit,     &TouchInfo::State_Swipe_Exit,
                            &TouchInfo::State_Held_Exit,     &TouchInfo::State_Tapped_Exit,
                            &TouchInfo::State_Released_Exit, &TouchInfo::State_Invalid_Exit},
      mv2_StartPosition(startPosition),
      mv2_StoppedPosition(startPosition),
      mv2_Position(startPosition) {
    // Until ten samples have come in, the oldest frame is the landing itself, so a young touch's
    // speed is measured from there.
    ResetBufferedFrames(startPosition, 0.0f);
}

void TouchInfo::Update() {
    mb_Move = false;
    mb_Swipe = false;
    mb_Stop = false;
    if (!Exists()) {
        return;
    }
    (this->*mtc_stateCallback[IndexOf(mi_State)])();
    // The change is over within this update: the state that is left, then the one that is entered.
    if (me_SMState == eSMState::ke_ExitState) {
        (this->*mtc_stateExitCallback[IndexOf(mi_State)])();
        // Set before the entry action runs, because State_Released_Enter asks which state came
        // before.
        mi_PreviousState = mi_State;
        mi_State = mi_NextState;
        (this->*mtc_stateEnterCallback[IndexOf(mi_State)])();
    }
    // A change asked for by an entry action would be lost here, so entries only record things. A
    // new touch also skips the entry of its first state this way.
    me_SMState = eSMState::ke_Idle;
}

void TouchInfo::ChangeState(eState state) {
    mi_NextState = state;
    me_SMState = eSMState::ke_ExitState;
}

void TouchInfo::SM_ChangeState(int state) {
    // Accepts 0 to 7; ke_Count itself is no state.
    if (state < 0 || state >= static_cast<int>(eState::ke_Count)) {
        throw std::out_of_range(fmt::format("a touch has no state {}", state));
    }
    ChangeState(static_cast<eState>(state));
}

bool TouchInfo::SampleUnlessVanished() {
    // A finger that has gone has no position to read.
    if (Disappeared()) {
        return true;
    }
    // Runs in the frame of the lift too, before the callers ask Released, so the last position
    // counts in the swipe test that follows.
    UpdateTouchInfo();
    return false;
}

// The swipe limits lie above the move limits, so testing for a move first loses no swipe. At 300
// pixels a second on a screen 1000 pixels high, 20 pixels from rest make a move and 40 a swipe.
bool TouchInfo::StartMotion() {
    if (!DetectMove()) {
        return false;
    }
    ChangeState(DetectSwipe() ? eState::ke_Swiping : eState::ke_Move);
    return true;
}

// Lasts a single update: each path asks for another state.
void TouchInfo::State_Pressed() {
    if (SampleUnlessVanished() || Released()) {
        ChangeState(eState::ke_Tapped);
    } else if (!StartMotion()) {
        ChangeState(eState::ke_Idle);
    }
}

void TouchInfo::State_Idle_Enter() {
    // The next move or swipe has to cover its distance from here.
    mv2_StoppedPosition = GetNewestBufferedFrame().mv2_Position;
}

void TouchInfo::State_Idle() {
    if (SampleUnlessVanished() || Released()) {
        ChangeState(eState::ke_Tapped);
        return;
    }
    if (StartMotion()) {
        return;
    }
    // Rests add up over the touch's life: a move pauses the count, it does not start it again.
    mf_holdTimer -= engine::Time::Delta();
    // At 60 updates a second the 0.1 seconds run out after about six updates at rest.
    if (mf_holdTimer <= 0.0f) {
        ChangeState(eState::ke_Held);
    }
}

void TouchInfo::State_Move() {
    if (SampleUnlessVanished() || Released()) {
        ChangeState(eState::ke_Released);
        OnStop();
    } else if (DetectSwipe()) {
        // A move leaves the resting point alone, so a slow drag that speeds up is still measured
        // from where it set out.
        ChangeState(eState::ke_Swiping);
    } else if (GetAverageSpeed() <= GetMoveStopDetectSpeed()) {
        ChangeState(eState::ke_Idle);
        OnStop();
    }
}

// Starts above 0.25 screen heights a second but ends only at 0.05, so a slowing finger does not
// flicker between states.
void TouchInfo::State_Swipe() {
    // A swipe whose finger vanished is not said to stop: only a lift is.
    if (SampleUnlessVanished()) {
        ChangeState(eState::ke_Released);
    } else if (Released()) {
        ChangeState(eState::ke_Released);
        OnStop();
    } else if (GetAverageSpeed() <= GetSwipeStopDetectSpeed() || DetectSwipeDirectionChange()) {
        // Idle takes the present position as the new resting point, so a stroke back must cover
        // the full distance before it counts as another swipe.
        ChangeState(eState::ke_Idle);
        OnStop();
    }
}

// A touch that was held ends as released, not as tapped.
void TouchInfo::State_Held() {
    if (SampleUnlessVanished() || Released()) {
        ChangeState(eState::ke_Released);
    } else {
        StartMotion();
    }
}

// Catches a flick lifted before it could enter the swiping state. The touch then reads as both
// tapped and swiped.
void TouchInfo::State_Tapped_Enter() {
    if (DetectSwipe()) {
        ReportSwipe();
        OnStop();
    }
}

void TouchInfo::State_Released_Enter() {
    // A swipe has been reported as it began.
    if (mi_PreviousState != eState::ke_Swiping && DetectSwipe()) {
        ReportSwipe();
        OnStop();
    }
}

// The states come here after DetectSwipe has passed, so the two ends of the buffer differ and the
// direction has a length to normalize.
void TouchInfo::ReportSwipe() {
    mb_WasSwiped = true;
    mb_Swipe = true;
    mv2_SwipeDirection =
        engine::Normalized(GetNewestBufferedFrame().mv2_Position - GetOldestBufferedFrame().mv2_Position);
    // A swipe counts as a move as well.
    OnStartMove();
}

void TouchInfo::OnStartMove() {
    mb_WasMoved = true;
    mb_Move = true;
    mv2_StartMovePosition = GetNewestBufferedFrame().mv2_Position;
    mf_StartMoveTime = GetNewestBufferedFrame().f_Time;
}

void TouchInfo::UpdateTouchInfo() {
    mv2_Position = Position();
    mf_TimeAlive += engine::Time::Delta();
    BufferFrame(mv2_Position, mf_TimeAlive);
}

void TouchInfo::BufferFrame(engine::Vec2 position, float time) {
    // Drops the oldest frame and frees the front for the newest.
    std::shift_right(mto_BufferedPositions.begin(), mto_BufferedPositions.end(), 1);
    mto_BufferedPositions.front() = {position, time};
}

// Straight line between the buffer's ends: (100, 100) at 0.0 and (130, 140) at 0.1 seconds are 50
// pixels apart, 500 a second. A path that doubles back therefore reads slower.
float TouchInfo::GetAverageSpeed() const {
    const sBufferedFrame& oldest = GetOldestBufferedFrame();
    const sBufferedFrame& newest = GetNewestBufferedFrame();
    return engine::Distance(newest.mv2_Position, oldest.mv2_Position) / (newest.f_Time - oldest.f_Time);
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

// For a swipe along (1, 0), a last step of (3, 4) is about 53 degrees off and goes on; (-3, 4) is
// about 127 degrees off and ends it.
bool TouchInfo::DetectSwipeDirectionChange() const {
    const engine::Vec2 lastStep = GetNewestBufferedFrame().mv2_Position - GetPreviousBufferedFrame().mv2_Position;
    return engine::Angle(lastStep, mv2_SwipeDirection) > kf_SwipeAngleChangeTolerance;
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

// GetTouch is static, so it can be called before the base is built; it must find the finger here.
TouchscreenTouch::TouchscreenTouch(int fingerId) : TouchInfo(GetTouch(fingerId)->position), mi_FingerId(fingerId) {}

const engine::Touch* TouchscreenTouch::GetTouch(int fingerId) {
    const auto touches = engine::Global<engine::Devices>().Touches();
    const auto found = std::ranges::find(touches, fingerId, &engine::Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

// A finger missing from the list is not released but vanished, a difference that State_Swipe
// relies on.
bool TouchscreenTouch::Released() const {
    const engine::Touch* touch = GetTouch(mi_FingerId);
    return touch != nullptr && touch->phase == engine::TouchPhase::Ended;
}

// Falls back on the last sample when the finger is gone.
engine::Vec2 TouchscreenTouch::Position() const {
    const engine::Touch* touch = GetTouch(mi_FingerId);
    return touch != nullptr ? touch->position : GetPosition();
}

MouseTouch::MouseTouch(engine::MouseButton button)
    : TouchInfo(engine::Global<engine::Devices>().MousePosition()), mi_ButtonId(button) {}

// Counts the frame of the release as well; otherwise the touch would vanish before Released could
// be seen.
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
