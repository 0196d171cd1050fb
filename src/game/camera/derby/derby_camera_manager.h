/*
 * Declares a component that holds the derby camera's current and previous state, the nodes that
 * belong to the states, the hit it is given and the profiles and effects of its picture. Callers
 * read the two states through IDerbyCamera's overrides and hand in a new one with SetState.
 * Handlers for the derby's events and for the playing spline sit in two separate sets, so the
 * spline's can be replaced without ending the rest. Both sets are the last members, so C++
 * destroys them before the fields above them.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/ball/hit/hit_records.h"
#include "game/derby/derby_views.h"

namespace engine {
class AmbientOcclusionEffect;
class Camera;
class ContactShadowsEffect;
class PostProfile;
class Node;
class Template;
}  // namespace engine

namespace game {

class CameraSpline;
class DerbyConstants;

/// The derby's own camera: behind the batter, at five spots round the park from which it turns to follow a batted
/// ball, and on its intro flight at the start of a derby game.
class DerbyCameraManager : public engine::Component, public IDerbyCamera {
public:
    static constexpr float CameraMoveTimeLength = 1.0f;

    DerbyCameraState CurrentState() const override { return currentState; }
    DerbyCameraState PreviousState() const override { return previousState; }
    void SetState(DerbyCameraState state);
    void SetVozazezi(const DerbyHitInfoData* hit);
    void SetCameraPositionForBallTrajectory(const DerbyHitInfoData* hit) override;
    void OnSplineEnded(CameraSpline* spline);
    void SetFlareBlockColliders(bool enableRunnerColliders) override;
    void SwitchOff() override;
    void SetupPostProcessing();
    void SetPostProcessingProfile(const std::shared_ptr<engine::PostProfile>& profile);
    void DestroyPostProcessing();

    engine::Camera* DerbyCamera() const { return _derbyCamera; }
    engine::Node* Anchor(DerbyCameraState state) const;
    bool GameStarted() const { return gameStarted; }

private:
    ENGINE_DESCRIBED(DerbyCameraManager);

    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnDerbyGameStart();
    // Naming the class inside the parameter declares it in place; a shared pointer to an
    // incomplete type is enough for this declaration.
    void OnDerbyGameEnd(bool earlyExit, std::shared_ptr<class DerbyData> settings);
    void OnDerbyGameReplay();
    void OnDerbyExit();
    void OnDerbyCameraSpline();
    // Takes a reference where the public methods take a pointer, so a null hit has to be dealt
    // with before this call.
    void EnterRandomFieldView(const DerbyHitInfoData& hit);
    void SetEffects(bool on);
    void FollowBall();
    void StartIntroSpline();
    engine::Routine SwitchOffRoutine();
    const DerbyConstants& Constants() const;

    std::shared_ptr<DerbyConstants> derbyConstants;
    engine::Ref<engine::Camera> _derbyCamera;
    std::vector<engine::Ref<engine::Node>> statePositions;
    std::shared_ptr<engine::Template> volumeTemplate;
    std::shared_ptr<engine::PostProfile> postProcessProfileIntro1;
    std::shared_ptr<engine::PostProfile> postProcessProfileIntro2;
    std::shared_ptr<engine::PostProfile> postProcessProfileIntro3;
    std::shared_ptr<engine::PostProfile> postProcessProfileBatting;
    std::shared_ptr<engine::PostProfile> postProcessProfileHomeRun;
    engine::Ref<engine::ContactShadowsEffect> contactShadows;
    engine::Ref<engine::AmbientOcclusionEffect> occlusionEffect;
    engine::Ref<engine::Node> postProcessVolume;

    // Operator[] on a map inserts an empty reference for a state that has none, and a const method
    // such as Anchor cannot use it; look up with find instead.
    std::map<DerbyCameraState, engine::Ref<engine::Node>> statePositionDictionary;
    engine::Ref<engine::Node> derbyVozazezi;
    // Empty until a hit is stored, so test it before reading. It holds a record of its own, not
    // the pointer that a caller passed.
    std::optional<DerbyHitInfoData> hitResult;
    // Both states start as Batting, so equal values do not show that a change has taken place.
    DerbyCameraState currentState = DerbyCameraState::Batting;
    DerbyCameraState previousState = DerbyCameraState::Batting;
    engine::Vec3 cameraStartPosition{0.0f};
    engine::Quat cameraStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float cameraMoveStartTime = 0.0f;
    bool cameraInitted = false;
    bool gameStarted = false;
    float startCameraFoV = 40.0f;
    engine::Ref<CameraSpline> introSpline;
    bool startSplineIntro = false;
    bool playThirdSpline = false;
    bool effectsOn = false;
    engine::Ref<engine::Node> _mainCamera;
    /// The handlers of the derby's events, which OnDestroy ends.
    engine::Subscriptions _subscriptions;
    /// The handler of the spline that plays, which moves to the next one.
    engine::Subscriptions _splineEvents;
};

}  // namespace game
