/*
 * Builds the camera rig of a match, tells its cameras apart by node name and turns match events
 * into mode changes of the main camera. Init instantiates the rig and sorts its cameras into
 * indexed roles; OnSetupCompleted then connects the simulation and the match's events. A mode
 * request goes through ChangeMode, which tells the peer if asked to, and then either reaches
 * DoChangeMode at once or waits in `task`, which Execute advances on the simulation's camera tick.
 * The side cameras have switches of their own, apart from the mode.
 */
#include "game/camera/camera_manager.h"

#include <algorithm>
#include <array>

#include "engine/camera/camera_brain.h"
#include "engine/camera/post_effects.h"
#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/async/task.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/camera/cutscene/intro_cutscene_camera.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/main_camera.h"
#include "game/camera/scenery.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "game/camera/virtual_camera_selector.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/input/zones/input_controller.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {
namespace {

constexpr std::array kFieldingModes{CameraMode::Fielding, CameraMode::CurrentFielder, CameraMode::OnGoingStealAttempt,
                                    CameraMode::Vozazezi, CameraMode::Overthrow,      CameraMode::PopFoul};

}  // namespace

// The RPC names are what the peer's calls arrive under, so each string has to equal the one given
// to SendServerToClientRPC.
ENGINE_TYPE(CameraManager, engine::Component) {
    ENGINE_FIELD(_PiPrenderToggle);
    ENGINE_FIELD(_cameraContainerTemplate);
    type.Field("CameraConstants", &CameraManager::_cameraConstants);
    type.Method("RPC_ChangeMode", &CameraManager::RPC_ChangeMode);
    type.Method("RPC_ChangeMode_With_CurrentFielder", &CameraManager::RPC_ChangeMode_With_CurrentFielder);
    type.Method("RPC_ChangeMode_With_Vozazezi_Velocity", &CameraManager::RPC_ChangeMode_With_Vozazezi_Velocity);
    type.Method("RPC_CameraManager_SetSideCameraActive", &CameraManager::RPC_CameraManager_SetSideCameraActive);
    DescribeHudRelays(type);
    // The page "Camera".
    type.Method("SetCameraOnNextPlayer", &CameraManager::SetCameraOnNextPlayer).Invoke("Move camera On players");
    type.Method("switchPlayerSide", &CameraManager::switchPlayerSide).Invoke("Switch view side of players");
    type.Method("FreeCamera", &CameraManager::FreeCamera).Invoke("FreeCam Mode");
    type.Method("PauseGameForCamera", &CameraManager::PauseGameForCamera).Invoke("Pause/Resume");
    ENGINE_DEBUG_FIELD(_isFreeCam).Inspect("Free cam");
    ENGINE_DEBUG_FIELD(_isShowingBack).Inspect("Showing back");
    ENGINE_DEBUG_FIELD(_currentPlayer).Inspect("Current player");
}

void CameraManager::OnCreate() {
    // The level of the cameras is added to a park once its match is there, and goes with it.
    _match = BallGameModel::Instance();
    // Init and the handlers it adds read Match(), so the reference is taken before the base class
    // starts up.
    ManagerSingleton::OnCreate();
    JoinNetwork();
}

void CameraManager::Init() {
    _inputEvents.Add(InputController::OnMadeWithoutCamera(), this, &CameraManager::LendMainCamera);
    _matchEvents.Add(Match().OnSetupCompleted, this, &CameraManager::OnSetupCompleted);
    const engine::Node& rig = *engine::Instantiate(*_cameraContainerTemplate);
    for (TimelineCutsceneManager* cutscenes : rig.GetComponentsInChildren<TimelineCutsceneManager>(true)) {
        cutscenes->SetMatch(Match());
    }
    for (engine::Camera* camera : rig.GetComponentsInChildren<engine::Camera>()) {
        cameraList.push_back(camera);
        AdoptCamera(cameraList.size() - 1);
    }
}

// Finds a camera's role from the exact name of its node. Names in the `dormant` table start
// switched off and have their index recorded; the others start switched on. If the third camera
// found is called "ThirdBaseCamera", it is disabled and `thirdBaseCameraIndex` becomes 2.
void CameraManager::AdoptCamera(std::size_t index) {
    engine::Camera& camera = *cameraList[index];
    const std::string& name = camera.GetNode().Name();
    const std::pair<std::string_view, std::size_t&> dormant[] = {{"FirstBaseCamera", firstBaseCameraIndex},
                                                                 {"ThirdBaseCamera", thirdBaseCameraIndex},
                                                                 {"CutsceneCamera", cutsceneCameraIndex},
                                                                 {"FreeCam", freeCameraIndex}};
    const auto role = std::ranges::find_if(dormant, [&](const auto& entry) { return entry.first == name; });
    camera.SetEnabled(role == std::end(dormant));
    if (role != std::end(dormant)) {
        role->second = index;
    }
    // The node goes but its entry in `cameraList` stays, so the indices already recorded and those
    // still to come keep matching the list.
    if (name == "FreeCam") {
        engine::Destroy(&camera.GetNode());
    } else if (name == "MainCamera") {
        mainCameraIndex = index;
        mainCamera = camera.GetComponent<MainCamera>();
        if (mainCamera) {
            mainCamera->SetMatch(Match());
        }
        if (auto* intro = camera.GetComponent<IntroCutsceneCamera>()) {
            intro->SetMatch(Match());
        }
        virtualCameraBrain = camera.GetComponent<engine::CameraBrain>();
        if (virtualCameraBrain) {
            _matchEvents.Add(virtualCameraBrain->OnCameraCut, this, &CameraManager::VirtualCameraCut);
            _matchEvents.Add(virtualCameraBrain->OnCameraActivated, this, &CameraManager::VirtualCameraActivatedEvent);
        }
    }
}

void CameraManager::OnSetupCompleted() {
    BallGameModel& match = Match();
    _matchEvents.Add(SimulationManager::Instance()->OnCamera, this, &CameraManager::Execute);
    _matchEvents.Add(match.OnFieldingModeEnabled, this, &CameraManager::OnFieldingModeEnabled);
    _matchEvents.Add(match.OnOutroStarted, this, &CameraManager::OnOutroStarted);
    _matchEvents.Add(match.OnPlayReset, this, &CameraManager::OnPlayReset);
    _overthrowEvents.Add(match.OnOverthrow, this, &CameraManager::OnOverthrow);
    if (match.Vozazezi()) {
        match.Vozazezi()->SetFieldingViewScale(_cameraConstants->FieldingViewScale());
    }
    Scenery::FollowCameraModes(_qualityEvents, OnCameraModeChanged);
}

void CameraManager::LeaveMatchEvents() {
    _matchEvents.Clear();
}

// Ends the match's handlers, and with them the ticks of Execute, so a change still waiting in
// `task` no longer counts down. The overthrow and input handlers stay until DoDestroy.
void CameraManager::Dispose() {
    LeaveMatchEvents();
    _qualityEvents.Clear();
    virtualCameraBrain = nullptr;
    if (mainCamera) {
        mainCamera->SetEnabled(false);
    }
}

void CameraManager::DoDestroy() {
    LeaveMatchEvents();
    LeaveOverthrows();
    LeaveNetwork();
    _inputEvents.Clear();
}

// Gives a new input controller the main camera, unless it already has a default one. The instance
// test keeps a manager that is not the current singleton from handing out its camera.
void CameraManager::LendMainCamera(InputController& controller) {
    if (Instance().Get() == this && !controller.mo_DefaultCamera) {
        controller.mo_DefaultCamera = GetCamera(CameraInstance::Main);
    }
}

/// Overthrows are still followed between the teardown and the end of the scene.
void CameraManager::LeaveOverthrows() {
    _overthrowEvents.Clear();
}

// Resolves a role through its stored index. The indices start at 0, so a role whose camera the rig
// lacks yields the first camera, as does `HomeRunSequence`, which has no case of its own. With an
// empty list, at() throws std::out_of_range.
engine::Ref<engine::Camera> CameraManager::GetCamera(CameraInstance instance) const {
    switch (instance) {
        case CameraInstance::Main:
            return cameraList.at(mainCameraIndex);
        case CameraInstance::FirstBase:
            return cameraList.at(firstBaseCameraIndex);
        case CameraInstance::ThirdBase:
            return cameraList.at(thirdBaseCameraIndex);
        case CameraInstance::Cutscene:
            return cameraList.at(cutsceneCameraIndex);
        case CameraInstance::FreeCam:
            return cameraList.at(freeCameraIndex);
        default:
            return cameraList.at(0);
    }
}

VirtualCameraSelector& CameraManager::Selector() const {
    return *mainCamera->_selector;
}

CameraMode CameraManager::CurrentMode() const {
    return mainCamera->CurrentMode();
}

bool CameraManager::CameraIsFielding() const {
    return std::ranges::count(kFieldingModes, CurrentMode()) > 0;
}

bool CameraManager::CameraIsBatting() const {
    return CurrentMode() == CameraMode::Bat || CurrentMode() == CameraMode::NoDoubter;
}

bool CameraManager::CanChangeMode(CameraMode currentMode, CameraMode nextMode) {
    return currentMode != CameraMode::Scoreboard || nextMode == CameraMode::Bat;
}

// The peer is told before the tests below, so the request goes out even when this device is
// already in that mode, or leaves the change undone because the match is a dummy.
void CameraManager::ChangeMode(CameraMode mode, float forceDelay, bool sendRPC) {
    if (sendRPC) {
        SendModeRequest(mode, forceDelay);
    }
    if ((sendRPC && Match().IsDummy()) || CurrentMode() == mode) {
        return;
    }
    // Having a configured delay also decides whether `forceDelay` counts at all. From `Bat` to
    // `Fielding` a value of 0.5 waits 0.5, and `kConfiguredDelay` waits for the constant; from
    // `Fielding` to `PopFoul` the 0.5 is ignored and the change is immediate.
    const std::optional<float> configured = ConfiguredDelay(mode);
    if (configured) {
        ChangeModeAfter(mode, forceDelay == kConfiguredDelay ? *configured : forceDelay);
    } else {
        DoChangeMode(mode);
    }
}

/// Nothing for a change that does not wait.
std::optional<float> CameraManager::ConfiguredDelay(CameraMode mode) const {
    if (CurrentMode() == CameraMode::Fielding && mode == CameraMode::Bat) {
        return _cameraConstants->FieldingToBattingDelay();
    }
    if (CurrentMode() == CameraMode::Bat && mode == CameraMode::Fielding) {
        return _cameraConstants->BattingToFieldingDelay();
    }
    return std::nullopt;
}

void CameraManager::ChangeModeAfter(CameraMode mode, float delay) {
    if (delay == 0.0f) {
        DoChangeMode(mode);
        return;
    }
    task = std::make_shared<framework::TaskSequence>(
        framework::TaskList{std::make_shared<framework::TimerTask>(delay, false),
                            std::make_shared<framework::DelegateTask>([this, mode] { DoChangeMode(mode); })});
}

// The permission is checked here, at the end of a delay, against the mode of that moment. If
// `Scoreboard` came up while a change to `Fielding` was waiting, that change is dropped without an
// event.
void CameraManager::DoChangeMode(CameraMode mode) {
    if (CanChangeMode(CurrentMode(), mode)) {
        mainCamera->ChangeMode(mode);
        OnCameraModeChanged.Raise(mode);
        // The ball sizes itself once the figures have taken their sizes for the shot, since it may be in a hand.
        if (const BallGameModel* match = _match.Get(); match && match->Vozazezi()) {
            match->Vozazezi()->OnShotChanged(mode == CameraMode::Fielding, CameraIsFielding());
        }
    }
}

void CameraManager::Execute(float deltaTime) {
    if (firstBaseCameraEnabled && thirdBaseCameraEnabled && _PiPrenderToggle) {
        // With the toggle starting at false, the first such tick shows third base and the next one
        // first base. The two switches keep their values; only the cameras alternate.
        GetCamera(CameraInstance::FirstBase)->SetEnabled(kAlternateCameraToggle);
        GetCamera(CameraInstance::ThirdBase)->SetEnabled(!kAlternateCameraToggle);
        kAlternateCameraToggle = !kAlternateCameraToggle;
    }
    // The change may itself ask for another.
    const framework::TaskPtr running = task;
    // `running` keeps the sequence alive while its last step calls DoChangeMode. If a listener
    // there asks for a new delayed change, `task` no longer equals `running`, and the new one is
    // kept.
    if (running && running->Execute(deltaTime) == framework::Task::Status::Succeeded && task == running) {
        task.reset();
    }
}

// Switches here and then has the peer do the same; for a dummy match it does neither. The peer's
// handler calls SwitchSideCamera directly, so the call is not sent back.
void CameraManager::SetSideCameraActive(eThrowLocation aBase, bool isActive) {
    if (!Match().IsDummy()) {
        SwitchSideCamera(aBase, isActive);
        SendServerToClientRPC("RPC_CameraManager_SetSideCameraActive", aBase, isActive);
    }
}

void CameraManager::SwitchSideCamera(eThrowLocation aBase, bool isActive) {
    if (aBase != eThrowLocation::ke_FirstBase && aBase != eThrowLocation::ke_ThirdBase) {
        return;
    }
    bool& switchedOn = aBase == eThrowLocation::ke_FirstBase ? firstBaseCameraEnabled : thirdBaseCameraEnabled;
    // std::exchange stores the new state and returns the old one, so repeating a state neither
    // touches the cameras nor raises the event.
    if (std::exchange(switchedOn, isActive) == isActive) {
        return;
    }
    // Both, since the other one may be sitting out its turn.
    GetCamera(CameraInstance::FirstBase)->SetEnabled(firstBaseCameraEnabled);
    GetCamera(CameraInstance::ThirdBase)->SetEnabled(thirdBaseCameraEnabled);
    OnSideCameraChange.Raise(firstBaseCameraEnabled, thirdBaseCameraEnabled);
}

bool CameraManager::IsSideCameraActive(eThrowLocation aBase) const {
    return (aBase == eThrowLocation::ke_FirstBase && GetCamera(CameraInstance::FirstBase)->IsEnabled()) ||
           (aBase == eThrowLocation::ke_ThirdBase && GetCamera(CameraInstance::ThirdBase)->IsEnabled());
}

// Maps the match's fielding switch to a mode. A pickoff leaves the mode alone, as does a dummy
// match, but the scenery is told in every case.
void CameraManager::OnFieldingModeEnabled(bool enabled, float delay, bool /*lowBall*/, bool stealing, bool pickoff) {
    const BallGameModel& match = Match();
    if (!pickoff && !match.IsDummy()) {
        CameraMode mode = enabled ? CameraMode::Fielding : CameraMode::Bat;
        if (enabled && stealing && match.WasBallPitched() && !match.WasBallHit()) {
            // A steal on a pitch that has not been hit follows the catcher, so the selector gets
            // his id before the mode changes. A steal at another time leaves the selector's id as
            // it is.
            Selector().currentFielderId = match.GetFielder(eDefensePosition::ke_Catcher)->PlayerData()->Id();
            mode = CameraMode::OnGoingStealAttempt;
        } else if (enabled && stealing) {
            mode = CameraMode::CurrentFielder;
        }
        ChangeMode(mode, delay, true);
    }
    Scenery::OnFieldingModeEnabled(enabled);
}

void CameraManager::OnOverthrow(eThrowLocation, engine::Vec3) {
    ChangeMode(CameraMode::Overthrow, 0.0f, true);
}

// SetSideCameraActive sends its call even when nothing changes, so testing the switch first spares
// the peer a message for a camera that is off.
void CameraManager::OnOutroStarted() {
    if (firstBaseCameraEnabled) {
        SetSideCameraActive(eThrowLocation::ke_FirstBase, false);
    }
    if (thirdBaseCameraEnabled) {
        SetSideCameraActive(eThrowLocation::ke_ThirdBase, false);
    }
}

void CameraManager::OnPlayReset(bool, bool) {
    CameraSplineManager::StopAllSplines();
    if (auto* occlusion = mainCamera->GetComponent<engine::AmbientOcclusionEffect>()) {
        occlusion->SetEnabled(false);
    }
}

void CameraManager::SetupPostProcessingVolume() {
    constexpr engine::LayerMask kDefaultLayer = 1;
    postProcessVolume = engine::PostVolume::Foremost(kDefaultLayer);
    // Without a volume or a shared profile there is nothing to switch off, and the configuration
    // is not read.
    if (postProcessVolume && postProcessVolume->sharedProfile &&
        GlobalData::Instance()->CheckConfigDisablePostProcessing()) {
        MainCamera::TogglePostEffects(*postProcessVolume->sharedProfile, {});
    }
}

}  // namespace game
