/*
 * Moves a camera along a Bezier curve over time and fires markers on the way. RunBezier starts the
 * Fly routine, which in each frame places the camera, fires the markers that are due and turns the
 * camera to its focus; EndFlight then stops what still runs, starts a successor and tells the
 * listeners. A marker can change the length, easing and focus that Fly reads anew in each frame,
 * or start a blend that runs beside the flight until its time is up or isStopped is set. m_Camera
 * must be set before a flight starts.
 */
#include "game/camera/spline/camera_spline.h"

#include <algorithm>

#include "engine/camera/post_effects.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_manager.h"

namespace game {
namespace {

constexpr int kGizmoSegments = 100;
constexpr float kGizmoMarkerSize = 0.5f;
constexpr float kGizmoPointRadius = 1.0f;

/// The share of a change that is done after `time` of `duration`.
float SplineEase(engine::eEase kind, float time, float duration) {
    // Without a camera manager the spring keeps its default shape, so a curve can still be eased.
    engine::SpringShape spring;
    if (const CameraManager* manager = CameraManager::Instance()) {
        spring = {manager->CameraConstants()->TensionSpring(), manager->CameraConstants()->BounceSpring()};
    }
    return engine::Ease(kind, time, 0.0f, 1.0f, duration, spring);
}

}  // namespace

// Verified is not listed: it is the state of one run, which ForgetFiredEvents clears.
ENGINE_TYPE(CameraSplineEvent) {
    ENGINE_FIELD(m_Percentage);
    ENGINE_FIELD(m_ChangeDuration);
    ENGINE_FIELD(m_Duration);
    ENGINE_FIELD(m_ChangeFOV);
    ENGINE_FIELD(m_InterpolateFOV);
    ENGINE_FIELD(m_FOVInterp);
    ENGINE_FIELD(m_FOV);
    ENGINE_FIELD(m_ChangeRotation);
    ENGINE_FIELD(m_InterpolateRotation);
    ENGINE_FIELD(m_RotInterp);
    ENGINE_FIELD(m_Rotation);
    ENGINE_FIELD(m_ChangeEaseType);
    ENGINE_FIELD(m_EaseType);
    ENGINE_FIELD(m_ChangeFocus);
    ENGINE_FIELD(m_FocusTransform);
    ENGINE_FIELD(m_ChangeTimeScale);
    ENGINE_FIELD(m_InterpolateTimeScale);
    ENGINE_FIELD(m_TimeScaleInterp);
    ENGINE_FIELD(m_TimeScale);
}

ENGINE_TYPE(CameraSpline, engine::Component) {
    ENGINE_FIELD(m_EaseType);
    ENGINE_FIELD(m_Duration);
    ENGINE_FIELD(m_Loop);
    ENGINE_FIELD(m_Points);
    ENGINE_FIELD(m_Camera);
    ENGINE_FIELD(m_SetInitialRotation);
    ENGINE_FIELD(m_InitialRotation);
    ENGINE_FIELD(m_FocusTransform);
    ENGINE_FIELD(m_NextImmediateSpline);
    ENGINE_FIELD(m_NextRandomSplines);
    ENGINE_FIELD(m_TurnOnAO);
    ENGINE_FIELD(m_Events);
    ENGINE_FIELD(m_Delay);
}

// Blends neighbouring points until one is left. Points at 0, 10 and 40 with a share of 0.5 become
// 5 and 25, then 15. Null entries are not skipped, so m_Points must hold none when this is called.
engine::Vec3 CameraSpline::BezierCurve(float elapsedTime, bool drawing) const {
    std::vector<engine::Vec3> points;
    for (const engine::Ref<engine::Node>& point : m_Points) {
        points.push_back(point->Position());
    }
    const float share = drawing ? elapsedTime : SplineEase(m_EaseType, elapsedTime, m_Duration);
    for (; points.size() > 1; points.pop_back()) {
        // The pass may write in place because it goes upwards: points[index + 1] still holds the
        // value of the pass before when it is read.
        for (std::size_t index = 0; index + 1 < points.size(); ++index) {
            points[index] = engine::LerpUnclamped(points[index], points[index + 1], share);
        }
    }
    return points.empty() ? GetNode().Position() : points.front();
}

// Stopping the old routine first keeps two flights from moving the same camera. isStopped must be
// false before a marker starts a blend, or the blend would end without a step.
void CameraSpline::RunBezier() {
    ForgetFiredEvents();
    isStopped = false;
    interpolateInterp.Stop();
    interpolateInterp = StartRoutine(Fly(m_Delay));
}

// Ends the flight and its blends where they stand, and raises no OnSplineEnd. Each handle is
// emptied before its routine is stopped.
void CameraSpline::Stop() {
    for (engine::RoutineHandle* routine : {&interpolateInterp, &fovInterp, &rotationInterp, &timeScaleInterp}) {
        std::exchange(*routine, {}).Stop();
    }
    isStopped = true;
}

void CameraSpline::ForgetFiredEvents() {
    for (CameraSplineEvent& event : m_Events) {
        event.Verified = false;
    }
}

engine::Routine CameraSpline::Fly(float delay) {
    co_await engine::Seconds(delay);

    m_Camera->GetNode().SetPosition(BezierCurve(0.0f, false));
    if (m_SetInitialRotation) {
        m_Camera->GetNode().SetEulerAngles(m_InitialRotation);
    }
    // The focus comes after the initial rotation, so it wins when both are set.
    LookAtFocus();
    // elapsed counts seconds, while markers go by the fraction. If a marker at 2 of 4 seconds sets
    // the length to 8, the next step is near 0.25, not 0.5. A length of 0 skips the loop and ends
    // the flight at once.
    for (float elapsed = 0.0f; elapsed < m_Duration;) {
        m_Camera->GetNode().SetPosition(BezierCurve(elapsed, false));
        CheckAndSendEvent(elapsed / m_Duration);
        elapsed += engine::Time::Delta();
        // A looping flight goes back to exactly 0 and drops the overshoot; CheckAndSendEvent knows
        // the new lap by that 0.
        if (m_Loop && elapsed >= m_Duration) {
            elapsed = 0.0f;
        }
        // The look follows the markers, so a focus that one of them has just changed already
        // counts in this frame.
        LookAtFocus();
        co_await engine::NextFrame();
    }
    EndFlight();
}

void CameraSpline::LookAtFocus() const {
    if (m_FocusTransform) {
        m_Camera->GetNode().LookAt(m_FocusTransform->Position());
    }
}

// A marker fires at the first step at or past its fraction: one at 0.3 fires at 0.33 if the steps
// are 0.28 and 0.33. Markers due in the same step fire in list order, so the later entry wins
// where two change the same thing.
void CameraSpline::CheckAndSendEvent(float fraction) {
    if (fraction == 0.0f && m_Loop) {
        ForgetFiredEvents();
    }
    for (CameraSplineEvent& event : m_Events) {
        if (!event.Verified && event.m_Percentage <= fraction) {
            FireEvent(event);
            event.Verified = true;
        }
    }
}

void CameraSpline::FireEvent(const CameraSplineEvent& event) {
    if (event.m_ChangeDuration) {
        m_Duration = event.m_Duration;
    }
    if (event.m_ChangeEaseType) {
        m_EaseType = event.m_EaseType;
    }
    if (event.m_ChangeFocus) {
        m_FocusTransform = event.m_FocusTransform;
    }
    if (event.m_ChangeFOV && event.m_InterpolateFOV) {
        fovInterp = StartRoutine(InterpolateFOV(event.m_FOVInterp, event.m_FOV));
    } else if (event.m_ChangeFOV) {
        m_Camera->fieldOfView = event.m_FOV;
    }
    if (event.m_ChangeRotation && event.m_InterpolateRotation) {
        rotationInterp = StartRoutine(InterpolateRotation(event.m_RotInterp, event.m_Rotation));
    } else if (event.m_ChangeRotation) {
        m_Camera->GetNode().SetLocalEulerAngles(event.m_Rotation);
    }
    if (event.m_ChangeTimeScale) {
        // The scale is adjusted for auto play before the choice below, so a cut and a blend aim at
        // the same value.
        const float scale = GlobalData::Instance()->AdjustTimeScaleForAutoPlay(event.m_TimeScale);
        if (event.m_InterpolateTimeScale) {
            timeScaleInterp = StartRoutine(InterpolateTimeScale(event.m_TimeScaleInterp, scale));
        } else {
            engine::Time::SetScale(scale);
        }
    }
}

engine::Routine CameraSpline::InterpolateFOV(utils::Interp interp, float target) {
    // The start is read once and each frame is worked out from it, so the steps do not build on
    // one another.
    const float start = m_Camera->fieldOfView;
    for (float time = 0.0f; time < interp.m_Duration && !isStopped; time += engine::Time::Delta()) {
        m_Camera->fieldOfView =
            engine::LerpUnclamped(start, target, SplineEase(interp.m_EaseType, time, interp.m_Duration));
        co_await engine::NextFrame();
    }
}

engine::Routine CameraSpline::InterpolateRotation(utils::Interp interp, engine::Vec3 target) {
    const engine::Quat start = m_Camera->GetNode().LocalRotation();
    for (float time = 0.0f; time < interp.m_Duration && !isStopped; time += engine::Time::Delta()) {
        m_Camera->GetNode().SetLocalRotation(engine::Lerp(start, engine::FromEuler(target), time / interp.m_Duration));
        co_await engine::NextFrame();
    }
}

engine::Routine CameraSpline::InterpolateTimeScale(utils::Interp interp, float target) {
    const float start = engine::Time::Scale();
    for (float time = 0.0f; time < interp.m_Duration && !isStopped; time += engine::Time::Delta()) {
        engine::Time::SetScale(
            engine::LerpUnclamped(start, target, SplineEase(interp.m_EaseType, time, interp.m_Duration)));
        co_await engine::NextFrame();
    }
}

void CameraSpline::EndFlight() {
    // Stop must come before the successor starts. That may be this very spline, and then RunBezier
    // has to have the last word on isStopped.
    Stop();
    CameraSpline* next = m_NextImmediateSpline;
    // The fixed successor goes before the random ones, which are drawn only when it is not set.
    if (next == nullptr && !m_NextRandomSplines.empty()) {
        next = engine::NamedRandom("cutscenes").Pick(m_NextRandomSplines);
    }
    if (next != nullptr) {
        next->m_Camera = m_Camera;
        next->RunBezier();
    } else if (auto* occlusion = m_TurnOnAO ? m_Camera->GetComponent<engine::AmbientOcclusionEffect>() : nullptr) {
        occlusion->SetEnabled(false);
    }
    OnSplineEnd.Raise(next);
}

void CameraSpline::DrawGizmos() {
    for (engine::Node* child : GetNode().Children()) {
        if (std::ranges::find(m_Points, child) == m_Points.end()) {
            m_Points.push_back(child);
        }
    }
    // The erasure runs first, so null points are dropped even when nothing is drawn. A call that
    // removed any draws nothing; the next one draws what remains, if that is at least two points.
    if (std::erase_if(m_Points, [](const auto& point) { return !point; }) > 0 || m_Points.size() < 2) {
        return;
    }
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    const auto pointAt = [this](int segment) {
        return BezierCurve(static_cast<float>(segment) / kGizmoSegments, true);
    };
    for (int segment = 0; segment < kGizmoSegments; ++segment) {
        lines.Line(pointAt(segment), pointAt(segment + 1), engine::kGreen);
    }
    for (const CameraSplineEvent& event : m_Events) {
        lines.Cube(BezierCurve(event.m_Percentage, true), kGizmoMarkerSize, engine::kRed);
    }
    for (const engine::Ref<engine::Node>& point : m_Points) {
        lines.Sphere(point->Position(), kGizmoPointRadius, engine::kGreen);
    }
}

}  // namespace game
