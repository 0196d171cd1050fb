#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"
#include "utils/math/curves.h"

namespace engine {
class Camera;
}

namespace game {

/// A marker at a fraction of a flight, and what it changes there.
struct CameraSplineEvent {
    ENGINE_DESCRIBED(CameraSplineEvent);

    float m_Percentage = 0.0f;  ///< From 0 to 1.
    /// The marker changes the flight's length.
    bool m_ChangeDuration = false;
    /// The flight's new length, with `m_ChangeDuration`.
    float m_Duration = 0.0f;
    /// The marker changes the field of view.
    bool m_ChangeFOV = false;
    /// It blends to the new field of view rather than cutting.
    bool m_InterpolateFOV = false;
    utils::Interp m_FOVInterp;
    /// The new field of view, in degrees.
    float m_FOV = 0.0f;
    /// The marker changes the camera's rotation.
    bool m_ChangeRotation = false;
    /// It blends to the new rotation rather than cutting.
    bool m_InterpolateRotation = false;
    utils::Interp m_RotInterp;
    engine::Vec3 m_Rotation{0.0f};
    /// The marker changes the flight's easing.
    bool m_ChangeEaseType = false;
    /// The flight's new easing, with `m_ChangeEaseType`.
    engine::eEase m_EaseType = engine::eEase::Linear;
    /// The marker changes what the camera looks at.
    bool m_ChangeFocus = false;
    engine::Ref<engine::Node> m_FocusTransform;
    /// The marker changes the game's time scale.
    bool m_ChangeTimeScale = false;
    /// It blends to the new time scale rather than cutting.
    bool m_InterpolateTimeScale = false;
    utils::Interp m_TimeScaleInterp;
    /// The new time scale, a factor.
    float m_TimeScale = 0.0f;

    bool Verified = false;  ///< It has fired in this run.
};

/// A flight of a camera along a Bezier curve. What its markers change stays changed when it ends.
class CameraSpline : public engine::Component {
    ENGINE_DESCRIBED(CameraSpline);

public:
    /// When a flight ends by itself; with the successor that has just started, or null.
    engine::Event<CameraSpline*> OnSplineEnd;

    /// How the flight eases along the path.
    engine::eEase m_EaseType = engine::eEase::Linear;
    /// How long the flight takes.
    float m_Duration = 1.0f;
    /// The flight starts again at its end.
    bool m_Loop = false;
    std::vector<engine::Ref<engine::Node>> m_Points;
    engine::Ref<engine::Camera> m_Camera;
    /// The camera takes `m_InitialRotation` as the flight starts.
    bool m_SetInitialRotation = false;
    engine::Vec3 m_InitialRotation{0.0f};
    engine::Ref<engine::Node> m_FocusTransform;
    engine::Ref<CameraSpline> m_NextImmediateSpline;
    std::vector<engine::Ref<CameraSpline>> m_NextRandomSplines;
    bool m_TurnOnAO = false;  ///< Switches ambient occlusion off after a flight that has no successor.
    std::vector<CameraSplineEvent> m_Events;
    /// The pause before the flight starts.
    float m_Delay = 0.0f;

    void RunBezier();
    void Stop();

    /// With `drawing`, the time is the curve's plain parameter from 0 to 1. A spline without points is its own node.
    engine::Vec3 BezierCurve(float elapsedTime, bool drawing) const;

    /// An aid to editing: adopts the child nodes as points, and shows curve, markers and points as debug lines.
    void DrawGizmos();

private:
    engine::Routine Fly(float delay);
    void LookAtFocus() const;
    void CheckAndSendEvent(float fraction);
    void FireEvent(const CameraSplineEvent& event);
    void EndFlight();
    void ForgetFiredEvents();

    engine::Routine InterpolateFOV(utils::Interp interp, float target);
    engine::Routine InterpolateRotation(utils::Interp interp, engine::Vec3 target);
    engine::Routine InterpolateTimeScale(utils::Interp interp, float target);

    engine::RoutineHandle interpolateInterp;
    engine::RoutineHandle fovInterp;
    engine::RoutineHandle rotationInterp;
    engine::RoutineHandle timeScaleInterp;
    bool isStopped = true;
};

}  // namespace game
