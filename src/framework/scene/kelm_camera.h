#pragma once

#include <cmath>

#include "framework/scene/kelm_game_object.h"

namespace engine {
class Camera;
}

namespace framework {

/// A stopwatch that its owner advances.
class Chrono {
public:
    void Start() { mb_IsStarted = true; }
    void Stop() { mb_IsStarted = false; }
    void Reset() { mf_Time = 0.0f; }
    void Update(float elapsedTime) { mf_Time += mb_IsStarted ? elapsedTime : 0.0f; }
    float GetTime() const { return mf_Time; }
    float GetTimeInPeriod(float period) const { return std::fmod(mf_Time, period); }
    float GetTimePercentInPeriod(float period) const { return GetTimeInPeriod(period) / period; }

private:
    float mf_Time = 0.0f;
    bool mb_IsStarted = false;
};

/// Limits for a camera's position, in world coordinates; each holds only while its flag is set.
struct CameraBoundaries {
    bool mb_YMinimum = false;
    float mf_YMinimum = 0.0f;
    bool mb_YMaximum = false;
    float mf_YMaximum = 0.0f;
    bool mb_XMinimum = false;
    float mf_XMinimum = 0.0f;
    bool mb_XMaximum = false;
    float mf_XMaximum = 0.0f;
    bool mb_ZMinimum = false;
    float mf_ZMinimum = 0.0f;
    bool mb_ZMaximum = false;
    float mf_ZMaximum = 0.0f;

    ENGINE_DESCRIBED(CameraBoundaries);
};

/// The values that a Kelm_Camera blends to.
class Zone_Camera : public Kelm_GameObject {
public:
    engine::Vec3 GetOffset() const { return mv3_CameraOffset; }
    float GetFOV() const { return mf_FOV; }
    float GetTransitionTime() const { return mf_TransitionTime; }
    const CameraBoundaries& GetCameraBoundaries() const { return mo_CameraBoundaries; }

private:
    ENGINE_DESCRIBED(Zone_Camera);

    engine::Vec3 mv3_CameraOffset = engine::kZero;
    float mf_FOV = 0.0f;
    float mf_TransitionTime = 1.0f;
    CameraBoundaries mo_CameraBoundaries;
};

/// Blends a camera's field of view, an offset and position limits to those of a zone. It sets the field of view
/// itself; the rest is for whoever moves the camera.
class Kelm_Camera : public Kelm_GameObject {
public:
    engine::Vec3 GetOffset() const { return mv3_Offset; }
    CameraBoundaries& GetCameraBoundaries() { return mo_CameraBoundaries; }
    void StartTransition(const Zone_Camera& zone);

    void OnCreate() override;
    void OnUpdate() override;

    /// The camera on the same node unless content names another.
    engine::Ref<engine::Camera> mo_Camera;

private:
    ENGINE_DESCRIBED(Kelm_Camera);

    struct Setting {
        float fov = 0.0f;
        engine::Vec3 offset = engine::kZero;
        CameraBoundaries boundaries;
    };

    void SetFOV(float fov);
    void UpdateTransition(float deltaTime);

    engine::Vec3 mv3_Offset = engine::kZero;
    float mf_FOV = 110.0f;
    CameraBoundaries mo_CameraBoundaries;
    Chrono mo_TransitionChrono;
    float mf_TransitionTime = 0.0f;
    bool mb_Transitionning = false;
    Setting _start;
    Setting _target;
};

}  // namespace framework
