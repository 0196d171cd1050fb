/*
 * Drives the camera of a home-run derby from the intro flight through batting to the views of a
 * hit ball. Derby events set flags and the state, and OnLateUpdate acts on the current state each
 * frame once gameStarted is set. The intro is a chain of splines that report their end to
 * OnSplineEnded, which closes it by entering Batting. For a hit,
 * SetCameraPositionForBallTrajectory stores the ball and chooses a state, and SetState announces
 * the change. The main camera is switched off when this one takes over and comes back on exit.
 */
#include "game/camera/derby/derby_camera_manager.h"

#include "engine/assets/template.h"
#include "engine/camera/post_effects.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/scene/scene.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/camera/scenery.h"
#include "game/camera/spline/camera_spline.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "game/characters/figures/player.h"
#include "game/characters/parts/player_references.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_audio.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

using Kind = CameraSplineManager::eCameraSplineType;

const engine::Vec3 kCentreField = engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f));
constexpr float kFollowFadeSeconds = 0.5f;
constexpr float kSwitchOffDelay = 1.0f;

/// The angle off straightaway centre field at which a hit first comes down.
float LandingAngle(const DerbyHitInfoData& hit) {
    // The landing point is taken as a direction from the origin: (60, 0, 60) gives 0 degrees and
    // (100, 0, 0) gives 45. Without a path the answer is 180, the widest angle there is, so that
    // the tests for a small angle fail.
    const auto& path = hit.VozazeziTrajectory();
    if (!path) {
        return 180.0f;
    }
    return engine::Angle(engine::Normalized(path->GetPosition(path->FirstBounceTime())), kCentreField);
}

// A hit that is not a home run qualifies only when it comes down near enough to centre and the
// ball's distanceFromWall is below the given distance. A ball without a DerbyVozazezi does not
// qualify.
bool IsPossibleHomeRun(const DerbyHitInfoData& hit, float distance, const DerbyConstants& constants) {
    if (hit.hitResult == HitResult::HomeRun) {
        return true;
    }
    const DerbyVozazezi* ball = hit.vozazeziObject ? hit.vozazeziObject->GetComponent<DerbyVozazezi>() : nullptr;
    return LandingAngle(hit) < constants.noCutFoulAngle && ball != nullptr && ball->distanceFromWall < distance;
}

}  // namespace

ENGINE_TYPE(DerbyCameraManager, engine::Component) {
    ENGINE_FIELD(derbyConstants);
    type.Field("DerbyCamera", &DerbyCameraManager::_derbyCamera);
    ENGINE_FIELD(statePositions);
    ENGINE_FIELD(volumeTemplate);
    ENGINE_FIELD(postProcessProfileIntro1);
    ENGINE_FIELD(postProcessProfileIntro2);
    ENGINE_FIELD(postProcessProfileIntro3);
    ENGINE_FIELD(postProcessProfileBatting);
    ENGINE_FIELD(postProcessProfileHomeRun);
}

// Looks in three places in turn: this component's own constants, those of the running derby, then
// defaults that live as long as the program. Callers thus get a reference even when no derby
// exists.
const DerbyConstants& DerbyCameraManager::Constants() const {
    if (derbyConstants) {
        return *derbyConstants;
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        return derby->derbyConstants();
    }
    static const DerbyConstants kDefaults;
    return kDefaults;
}

void DerbyCameraManager::OnStart() {
    if (_derbyCamera) {
        contactShadows = _derbyCamera->GetComponent<engine::ContactShadowsEffect>();
        occlusionEffect = _derbyCamera->GetComponent<engine::AmbientOcclusionEffect>();
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        derby->SetCameraManager(this);
    }
    const auto anchor = [this](std::size_t index) {
        return index < statePositions.size() ? statePositions[index] : engine::Ref<engine::Node>();
    };
    using enum DerbyCameraState;
    // Batting and FollowBall share the first anchor, so statePositions needs six entries for the
    // five field views to have theirs. HRDIntro is left out because the splines move the camera
    // then.
    statePositionDictionary = {{Batting, anchor(0)},     {FollowBall, anchor(0)},    {PositionOne, anchor(1)},
                               {PositionTwo, anchor(2)}, {PositionThree, anchor(3)}, {PositionFour, anchor(4)},
                               {PositionFive, anchor(5)}};
    DerbyEvents& events = DerbyGame::Events();
    _subscriptions.Add(events.DerbyExit, this, &DerbyCameraManager::OnDerbyExit);
    _subscriptions.Add(events.DerbyGameEnd, this, &DerbyCameraManager::OnDerbyGameEnd);
    _subscriptions.Add(events.DerbyGameStart, this, &DerbyCameraManager::OnDerbyGameStart);
    _subscriptions.Add(events.DerbyGameReplay, this, &DerbyCameraManager::OnDerbyGameReplay);
    _subscriptions.Add(events.DerbyCameraSpline, this, &DerbyCameraManager::OnDerbyCameraSpline);
    // Stays off until OnLateUpdate has dealt with the main camera, so that the two are not active
    // together.
    if (_derbyCamera) {
        _derbyCamera->GetNode().SetActive(false);
    }
}

void DerbyCameraManager::OnDestroy() {
    _subscriptions.Clear();
    _splineEvents.Clear();
}

engine::Node* DerbyCameraManager::Anchor(DerbyCameraState state) const {
    const auto found = statePositionDictionary.find(state);
    return found == statePositionDictionary.end() ? nullptr : found->second.Get();
}

// The derby's events ----------------------------------------------------------------------------------------------

void DerbyCameraManager::OnDerbyGameStart() {
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance(); derby && derby->derbyAudioManager() != nullptr) {
        derby->derbyAudioManager()->StartRound(derby->settings());
    }
    gameStarted = true;
    SetupPostProcessing();
}

void DerbyCameraManager::OnDerbyGameEnd(bool /*earlyExit*/, std::shared_ptr<DerbyData> /*settings*/) {
    gameStarted = false;
    startSplineIntro = false;
}

// Clearing cameraInitted makes OnLateUpdate go through the camera switch again, and clearing
// startSplineIntro lets the intro be flown again.
void DerbyCameraManager::OnDerbyGameReplay() {
    cameraInitted = false;
    startSplineIntro = false;
}

void DerbyCameraManager::OnDerbyExit() {
    cameraInitted = false;
    gameStarted = false;
    startSplineIntro = false;
    playThirdSpline = false;
    DestroyPostProcessing();
    if (_mainCamera) {
        _mainCamera->SetActive(true);
    }
}

// Prepares the intro without starting it: the HRDIntro state makes OnLateUpdate call
// StartIntroSpline. The field of view is stored here, before the flights, and OnSplineEnded
// restores it.
void DerbyCameraManager::OnDerbyCameraSpline() {
    if (startSplineIntro) {
        return;
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        derby->cameraSplineInProgress = true;
    }
    if (_derbyCamera) {
        startCameraFoV = _derbyCamera->fieldOfView;
    }
    SetState(DerbyCameraState::HRDIntro);
    SetFlareBlockColliders(true);
}

// Post-processing and effects ---------------------------------------------------------------------------------------

void DerbyCameraManager::SetPostProcessingProfile(const std::shared_ptr<engine::PostProfile>& profile) {
    if (postProcessVolume && profile) {
        if (engine::PostVolume* volume = postProcessVolume->GetComponent<engine::PostVolume>()) {
            volume->sharedProfile = profile;
        }
    }
}

void DerbyCameraManager::SetupPostProcessing() {
    // The volume is made once and kept over replays. DestroyPostProcessing clears the reference,
    // after which the next start makes a new one.
    if (!postProcessVolume && volumeTemplate) {
        postProcessVolume = volumeTemplate->Instantiate(&GetNode());
        SetPostProcessingProfile(postProcessProfileIntro1);
    }
    const std::optional<Scenery::LightRigs> rigs = Scenery::Lights();
    if (!rigs || !contactShadows) {
        return;
    }
    const User* user = Session::Current().MainUser();
    const bool day = user == nullptr || !user->Options() || user->Options()->IsDay;
    const engine::Node* lights = day ? rigs->day : rigs->night;
    if (lights == nullptr) {
        return;
    }
    engine::Light* light = lights->GetComponentInChildren<engine::Light>();
    if (light != nullptr && light->kind == engine::LightKind::Directional) {
        contactShadows->mainDirectionalLight = light;
    }
}

void DerbyCameraManager::DestroyPostProcessing() {
    if (postProcessVolume) {
        engine::Destroy(postProcessVolume.Get());
    }
    postProcessVolume = nullptr;
}

void DerbyCameraManager::SetEffects(bool on) {
    effectsOn = on;
    if (contactShadows) {
        contactShadows->SetEnabled(on);
    }
    if (occlusionEffect) {
        occlusionEffect->SetEnabled(on);
    }
}

// The strike zone gets the opposite setting, so it is off while the figures' colliders are on. The
// intro turns the colliders on and OnSplineEnded turns them off, which gives batting its strike
// zone back.
void DerbyCameraManager::SetFlareBlockColliders(bool enableRunnerColliders) {
    if (const BallGameModel* match = BallGameModel::Instance(); match != nullptr && match->StrikeZoneCollider()) {
        match->StrikeZoneCollider()->GetNode().SetActive(!enableRunnerColliders);
    }
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (!derby) {
        return;
    }
    for (const engine::Ref<engine::Node>& figure : derby->currentTeam) {
        const Player* player = figure ? figure->GetComponent<Player>() : nullptr;
        if (player != nullptr && player->PlayerReferences() != nullptr) {
            player->PlayerReferences()->ToggleFlareBlockingCollider(enableRunnerColliders);
        }
    }
}

void DerbyCameraManager::SwitchOff() {
    StartRoutine(SwitchOffRoutine());
}

engine::Routine DerbyCameraManager::SwitchOffRoutine() {
    co_await engine::Seconds(kSwitchOffDelay);
    if (_derbyCamera) {
        _derbyCamera->GetNode().SetActive(false);
    }
}

// The state ---------------------------------------------------------------------------------------------------------

void DerbyCameraManager::SetState(DerbyCameraState state) {
    previousState = currentState;
    currentState = state;
    if (_derbyCamera) {
        if (state == DerbyCameraState::Batting) {
            SetPostProcessingProfile(postProcessProfileBatting);
        } else if (state != DerbyCameraState::HRDIntro) {
            SetPostProcessingProfile(postProcessProfileHomeRun);
        }
        engine::Node& camera = _derbyCamera->GetNode();
        cameraMoveStartTime = engine::Time::Now();
        cameraStartPosition = camera.Position();
        cameraStartRotation = camera.Rotation();
        // True for PositionOne to PositionFive. These jump to their anchor at once, while Batting
        // is placed by OnLateUpdate and the intro by its splines. SetVozazezi has to run before,
        // or the camera turns to an earlier ball or to none.
        const bool fieldView = state != DerbyCameraState::Batting && state != DerbyCameraState::HRDIntro &&
                               state != DerbyCameraState::FollowBall;
        if (fieldView) {
            if (derbyVozazezi) {
                camera.LookAt(derbyVozazezi->Position());
            }
            if (const engine::Node* anchor = Anchor(state)) {
                camera.SetPosition(anchor->Position());
            }
        }
    }
    // Raised even when the state stays the same, in which case both arguments are equal.
    DerbyGame::Events().OnCameraChange.Raise(previousState, currentState);
}

void DerbyCameraManager::SetVozazezi(const DerbyHitInfoData* hit) {
    // The hit is copied, so the caller's need not live on. A null hit clears only the copy:
    // derbyVozazezi keeps the last ball, and the empty hitResult is what stops FollowBall from
    // turning after it.
    hitResult = hit != nullptr ? std::optional<DerbyHitInfoData>(*hit) : std::nullopt;
    if (hit != nullptr) {
        derbyVozazezi = hit->vozazeziObject;
    }
    DerbyGame::Events().OnSetVozazezi.Raise(derbyVozazezi);
}

void DerbyCameraManager::EnterRandomFieldView(const DerbyHitInfoData& hit) {
    using enum DerbyCameraState;
    // A velocity of (30, 10, 20) has x above z and gives PositionOne; (20, 10, 30) draws one of
    // the three views below. Equal values go to the draw as well, and PositionTwo is not chosen
    // here.
    if (hit.hitVelocity.x > hit.hitVelocity.z) {
        SetState(PositionOne);
        return;
    }
    static constexpr DerbyCameraState kViews[] = {PositionThree, PositionFour, PositionFive};
    SetState(engine::CosmeticRandom().Pick(kViews));
}

void DerbyCameraManager::SetCameraPositionForBallTrajectory(const DerbyHitInfoData* hit) {
    if (hit == nullptr) {
        SetVozazezi(nullptr);
        SetState(DerbyCameraState::Batting);
        return;
    }
    // Has to come before SetState, which turns the camera to the stored ball.
    SetVozazezi(hit);
    const DerbyConstants& constants = Constants();
    switch (hit->hitResult) {
        case HitResult::Strike:
            SetState(DerbyCameraState::Batting);
            return;
        case HitResult::HomeRun: {
            EnterRandomFieldView(*hit);
            // The negative value marks hit types without a distance limit, for which the particles
            // are not switched on. The others must land near centre and exceed the limit of their
            // own type.
            float threshold = -1.0f;
            if (hit->hitType == eHitType::LineDrive) {
                threshold = constants.HomeRunNoDoubterDistanceLineDrive;
            } else if (hit->hitType == eHitType::FlyBall || hit->hitType == eHitType::PopUp) {
                threshold = constants.HomeRunNoDoubterDistanceFlyBall;
            }
            const DerbyVozazezi* ball =
                hit->vozazeziObject ? hit->vozazeziObject->GetComponent<DerbyVozazezi>() : nullptr;
            if (threshold >= 0.0f && LandingAngle(*hit) < constants.NoDoubterAngleMax && hit->distance > threshold &&
                ball != nullptr && ball->particles() != nullptr) {
                ball->particles()->SetActive(true);
            }
            return;
        }
        case HitResult::Hit:
            if (LandingAngle(*hit) < constants.noCutFoulAngle &&
                IsPossibleHomeRun(*hit, constants.noCutBounceDistance, constants)) {
                EnterRandomFieldView(*hit);
            } else {
                SetState(DerbyCameraState::Batting);
            }
            return;
        default:
            return;
    }
}

// The intro flight --------------------------------------------------------------------------------------------------

void DerbyCameraManager::StartIntroSpline() {
    // OnLateUpdate calls this each frame during HRDIntro. Until the manager and its spline are
    // there it returns and is tried again on the next frame; once the flight has begun,
    // startSplineIntro makes it return at once.
    if (startSplineIntro || !CameraSplineManager::IsValid()) {
        return;
    }
    SetPostProcessingProfile(postProcessProfileIntro2);
    introSpline = CameraSplineManager::Get(Kind::HRDIntro);
    if (!introSpline) {
        return;
    }
    introSpline->m_Camera = _derbyCamera;
    // Subscribing comes before RunBezier, so that the end is heard however short the flight is.
    _splineEvents.Add(introSpline->OnSplineEnd, this, &DerbyCameraManager::OnSplineEnded);
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance(); derby && derby->derbyAudioManager() != nullptr) {
        derby->derbyAudioManager()->GameStart();
    }
    introSpline->RunBezier();
    startSplineIntro = true;
}

// A spline as argument is the next one in the chain, which is only listened to here and not
// started. Null means the chain is over: the first null starts the flight to the batter's side,
// and the second, or a missing side spline, begins the turn. Old subscriptions are cleared first,
// so that one spline at a time is listened to.
void DerbyCameraManager::OnSplineEnded(CameraSpline* spline) {
    _splineEvents.Clear();
    if (spline != nullptr) {
        introSpline = spline;
        _splineEvents.Add(introSpline->OnSplineEnd, this, &DerbyCameraManager::OnSplineEnded);
        return;
    }
    if (!playThirdSpline) {
        SetPostProcessingProfile(postProcessProfileIntro3);
        SetEffects(true);
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        const std::shared_ptr<DerbyTeamData> batting =
            derby && derby->settings() ? derby->settings()->GetCurrentTurnParticipant() : nullptr;
        const bool right = batting && batting->batterData && batting->batterData->BatSide() == eHandedness::Right;
        introSpline = CameraSplineManager::Get(right ? Kind::HRDIntroRightSide : Kind::HRDIntroLeftSide);
        playThirdSpline = true;
        if (introSpline) {
            introSpline->m_Camera = _derbyCamera;
            _splineEvents.Add(introSpline->OnSplineEnd, this, &DerbyCameraManager::OnSplineEnded);
            introSpline->RunBezier();
            return;
        }
    }
    // The side flight is over, or there is none: the turn begins.
    SetEffects(false);
    SetFlareBlockColliders(false);
    if (_derbyCamera) {
        _derbyCamera->fieldOfView = startCameraFoV;
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        derby->cameraSplineInProgress = false;
    }
    // Comes last, so that listeners to the change of state find the field of view and
    // cameraSplineInProgress already put back.
    SetState(DerbyCameraState::Batting);
}

// Every frame -------------------------------------------------------------------------------------------------------

void DerbyCameraManager::FollowBall() {
    engine::Node& camera = _derbyCamera->GetNode();
    if (const engine::Node* anchor = Anchor(currentState)) {
        camera.SetPosition(anchor->Position());
    }
    if (!hitResult) {
        return;
    }
    const engine::Vec3 ball = derbyVozazezi->Position();
    const float distance = engine::Distance(ball, camera.Position());
    // This point is as far from the camera as the ball, so blending the two turns the view by
    // degrees. With a frame of 0.02 seconds and a CameraSpeed of 5, share is 0.1, and the camera
    // aims a tenth of the way from here to the ball.
    const engine::Vec3 ahead = camera.Position() + engine::Normalized(camera.Forward()) * distance;
    float share = engine::Time::Delta() * Constants().CameraSpeed;
    const auto& path = hitResult->VozazeziTrajectory();
    if (hitResult->hitResult == HitResult::HomeRun && path && path->LastFenceEvent() != nullptr) {
        const float fence = path->LastFenceEvent()->Time;
        if (engine::Time::Now() >= fence) {
            // A quarter of a second past the fence the factor is 1 - 0.25 / 0.5 = 0.5. From half a
            // second on it is held at 0, and the camera keeps its direction instead of following
            // the ball further.
            share *=
                std::clamp(engine::Lerp(1.0f, 0.0f, (engine::Time::Now() - fence) / kFollowFadeSeconds), 0.0f, 1.0f);
        }
    }
    camera.LookAt(engine::Lerp(ahead, ball, share));
}

void DerbyCameraManager::OnLateUpdate() {
    if (!gameStarted || !_derbyCamera) {
        return;
    }
    if (!cameraInitted) {
        // After a replay the main camera is already off but still remembered in _mainCamera, so
        // the switch can go ahead. With no main camera now or earlier, the whole step is tried
        // again on the next frame.
        const engine::Ref<engine::Camera> main = engine::Camera::Main();
        if (main && main.Get() != _derbyCamera.Get()) {
            _mainCamera = &main->GetNode();
            _mainCamera->SetActive(false);
        } else if (!main && !_mainCamera) {
            return;
        }
        _derbyCamera->GetNode().SetActive(true);
        cameraInitted = true;
    }
    engine::Node& camera = _derbyCamera->GetNode();
    switch (currentState) {
        case DerbyCameraState::Batting:
            if (const engine::Node* anchor = Anchor(DerbyCameraState::Batting)) {
                camera.SetPosition(anchor->Position());
                camera.SetRotation(anchor->Rotation());
            }
            return;
        case DerbyCameraState::HRDIntro:
            StartIntroSpline();
            return;
        // This state leaves the camera as it is. The method of the same name serves the field
        // views, which fall under default.
        case DerbyCameraState::FollowBall:
            return;
        default:
            if (derbyVozazezi) {
                FollowBall();
            }
            return;
    }
}

}  // namespace game
