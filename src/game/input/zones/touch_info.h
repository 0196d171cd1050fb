#pragma once

#include <array>
#include <cstddef>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {
struct Touch;
}

namespace game {

/// Follows one finger from its landing to the frame after its lifting, and tells a tap from a hold, a move and a
/// swipe. Positions are in pixels and times in seconds of game time.
class TouchInfo {
public:
    ENGINE_NESTED_ENUM(eState, ke_Pressed, ke_Idle, ke_Move, ke_Swiping, ke_Held, ke_Tapped, ke_Released, ke_Invalid,
                       ke_Count);
    /// Where the state machine stands between two updates: nothing pending, a change asked for, or the current
    /// state's entry still to come (a new touch).
    ENGINE_NESTED_ENUM(eSMState, ke_Idle, ke_ExitState, ke_EnterState);

    /// An entry, per-frame or exit action of a state.
    using StateCallback = void (TouchInfo::*)();

    struct sBufferedFrame {
        engine::Vec2 mv2_Position{0.0f};
        float f_Time = 0.0f;
    };

    static constexpr int ki_NumBufferFrames = 10;
    static constexpr float kf_HoldDetectTime = 0.1f;
    // In screen heights, and screen heights a second, so that a gesture is the same on every screen.
    static constexpr float kf_MoveDetectMinimumDistance = 0.01f;
    static constexpr float kf_SwipeDetectMinimumDistance = 0.03f;
    static constexpr float kf_MoveStartDetectSpeed = 0.1f;
    static constexpr float kf_MoveStopDetectSpeed = 0.1f;
    static constexpr float kf_SwipeStartDetectSpeed = 0.25f;
    static constexpr float kf_SwipeStopDetectSpeed = 0.05f;
    /// In degrees: a swipe that turns further than this has ended.
    static constexpr float kf_SwipeAngleChangeTolerance = 90.0f;

    virtual ~TouchInfo() = default;

    virtual void Update();
    virtual int GetId() const = 0;
    virtual bool Released() const = 0;
    virtual bool Disappeared() const = 0;
    virtual engine::Vec2 Position() const = 0;

    /// The latest sample, which the buffer keeps too unless it was rewritten since.
    engine::Vec2 GetPosition() const { return mv2_Position; }
    engine::Vec2 GetStartPosition() const { return mv2_StartPosition; }
    engine::Vec2 GetStoppedPosition() const { return mv2_StoppedPosition; }
    void SetStoppedPosition(engine::Vec2 position) { mv2_StoppedPosition = position; }
    engine::Vec2 GetStartMovePosition() const { return mv2_StartMovePosition; }
    void SetStartMovePosition(engine::Vec2 position) { mv2_StartMovePosition = position; }
    float GetTimeSinceMoveStart() const { return GetNewestBufferedFrame().f_Time - mf_StartMoveTime; }
    engine::Vec2 GetMovement() const { return GetNewestBufferedFrame().mv2_Position - mv2_StartMovePosition; }
    engine::Vec2 GetDeltaPos() const { return GetPosition() - GetPreviousBufferedFrame().mv2_Position; }
    engine::Vec2 GetDeltaPosFromStart() const { return GetPosition() - mv2_StartPosition; }
    engine::Vec2 GetDeltaPosFromStopped() const { return GetPosition() - mv2_StoppedPosition; }
    engine::Vec2 GetSwipeDirection() const { return mv2_SwipeDirection; }
    /// How long the touch has lived.
    float GetDeltaTime() const { return mf_TimeAlive; }
    /// Over the buffered samples.
    float GetAverageSpeed() const;
    const sBufferedFrame& GetNewestBufferedFrame() const { return mto_BufferedPositions.front(); }
    const sBufferedFrame& GetPreviousBufferedFrame() const { return mto_BufferedPositions[1]; }
    const sBufferedFrame& GetOldestBufferedFrame() const { return mto_BufferedPositions.back(); }

    // True from then on.
    bool WasHeld() const { return mb_WasHeld; }
    bool WasMoved() const { return mb_WasMoved; }
    bool WasSwiped() const { return mb_WasSwiped; }
    // True for one update.
    bool IsMoved() const { return mb_Move; }
    bool IsSwiped() const { return mb_Swipe; }
    bool IsStopped() const { return mb_Stop; }

    eState GetState() const { return mi_State; }
    bool IsPressed() const { return mi_State == eState::ke_Pressed; }
    bool IsIdle() const { return mi_State == eState::ke_Idle; }
    bool IsMoving() const { return mi_State == eState::ke_Move; }
    bool IsSwipping() const { return mi_State == eState::ke_Swiping; }
    bool IsHeld() const { return mi_State == eState::ke_Held; }
    bool IsTapped() const { return mi_State == eState::ke_Tapped; }
    bool IsReleased() const { return IsTapped() || mi_State == eState::ke_Released; }
    bool Exists() const { return mi_State != eState::ke_Invalid; }

    void UpdateTouchInfo();
    void BufferFrame(engine::Vec2 position, float time);
    void ResetBufferedFrames(engine::Vec2 position, float time) { mto_BufferedPositions.fill({position, time}); }
    void ResetHoldTimer() { mf_holdTimer = kf_HoldDetectTime; }
    void OnStartMove();
    void OnStop() { mb_Stop = true; }
    /// Takes effect at the end of an update.
    void ChangeState(eState state);
    /// The same by number; a number that is no state throws.
    void SM_ChangeState(int state);

    bool DetectMove() const;
    bool DetectMoveMinimumDistance() const;
    bool DetectSwipe() const;
    bool DetectSwipeDirectionChange() const;

    // These grow with the height of the screen.
    static float GetMoveDetectMinimumDistance();
    static float GetSwipeDetectMinimumDistance();
    static float GetMoveStartDetectSpeed();
    static float GetMoveStopDetectSpeed();
    static float GetSwipeStartDetectSpeed();
    static float GetSwipeStopDetectSpeed();

    void DebugPrintState() const;
    void DebugPrintBufferedFrames() const;

    // What each state does as it is entered, in every update while it lasts, and as it is left.
    void State_Pressed_Enter() {}
    void State_Pressed();
    void State_Pressed_Exit() {}
    void State_Idle_Enter();
    void State_Idle();
    void State_Idle_Exit() {}
    void State_Move_Enter() { OnStartMove(); }
    void State_Move();
    void State_Move_Exit() {}
    void State_Swipe_Enter() { ReportSwipe(); }
    void State_Swipe();
    void State_Swipe_Exit() {}
    void State_Held_Enter() { mb_WasHeld = true; }
    void State_Held();
    void State_Held_Exit() {}
    void State_Tapped_Enter();
    void State_Tapped() { ChangeState(eState::ke_Invalid); }
    void State_Tapped_Exit() {}
    void State_Released_Enter();
    void State_Released() { ChangeState(eState::ke_Invalid); }
    void State_Released_Exit() {}
    void State_Invalid_Enter() {}
    void State_Invalid() {}
    void State_Invalid_Exit() {}

protected:
    explicit TouchInfo(engine::Vec2 startPosition);

private:
    using StateCallbacks = std::array<StateCallback, static_cast<std::size_t>(eState::ke_Count)>;

    static std::size_t IndexOf(eState state) { return static_cast<std::size_t>(state); }
    /// Samples the touch unless its finger has gone; true when it has gone.
    bool SampleUnlessVanished();
    /// From rest or a hold: a move, or a swipe when the move is fast enough.
    bool StartMotion();
    void ReportSwipe();

    eState mi_State = eState::ke_Pressed;
    eState mi_NextState = eState::ke_Pressed;
    eState mi_PreviousState = eState::ke_Pressed;
    StateCallbacks mtc_stateEnterCallback;
    StateCallbacks mtc_stateCallback;
    StateCallbacks mtc_stateExitCallback;
    engine::Vec2 mv2_StartPosition;
    engine::Vec2 mv2_StoppedPosition;
    engine::Vec2 mv2_StartMovePosition{0.0f};
    float mf_StartMoveTime = 0.0f;
    engine::Vec2 mv2_Position;
    bool mb_WasHeld = false;
    bool mb_WasSwiped = false;
    bool mb_WasMoved = false;
    bool mb_Swipe = false;
    bool mb_Stop = false;
    bool mb_Move = false;
    engine::Vec2 mv2_SwipeDirection{0.0f};
    float mf_TimeAlive = 0.0f;
    float mf_holdTimer = kf_HoldDetectTime;
    /// Newest first.
    std::array<sBufferedFrame, ki_NumBufferFrames> mto_BufferedPositions;
    eSMState me_SMState = eSMState::ke_EnterState;
};

/// A touch that follows one of the devices' fingers.
class TouchscreenTouch : public TouchInfo {
public:
    /// The finger is on the screen in this frame.
    explicit TouchscreenTouch(int fingerId);

    static bool TouchExists(int fingerId) { return GetTouch(fingerId) != nullptr; }

    int GetId() const override { return mi_FingerId; }
    bool Released() const override;
    bool Disappeared() const override { return !TouchExists(mi_FingerId); }
    engine::Vec2 Position() const override;

private:
    static const engine::Touch* GetTouch(int fingerId);

    int mi_FingerId;
};

/// A touch that follows the pointer while a mouse button is down.
class MouseTouch : public TouchInfo {
public:
    explicit MouseTouch(engine::MouseButton button);

    static bool MouseTouchExists(engine::MouseButton button);

    int GetId() const override { return -engine::ToInt(mi_ButtonId); }
    bool Released() const override;
    bool Disappeared() const override { return !MouseTouchExists(mi_ButtonId); }
    engine::Vec2 Position() const override;

private:
    engine::MouseButton mi_ButtonId;
};

}  // namespace game
