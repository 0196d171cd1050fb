#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/net/remote_argument.h"
#include "framework/core/singleton.h"
#include "game/camera/camera_constants.h"
#include "game/data/players/positions.h"
#include "game/match/camera_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/online/i_state_synced_object.h"

namespace engine {
class Camera;
class CameraBrain;
class PostVolume;
class RenderTexture;
class VirtualCamera;
}  // namespace engine

namespace framework {
class Task;
}

namespace game {

class BallGameModel;
class InputController;
class MainCamera;
class VirtualCameraSelector;

/// Owns the camera rig of a match, and is the one place where the camera's mode changes. Online, the device whose user
/// bats drives the cameras; its changes, and the state of its HUD, reach the other on this object's channel.
class CameraManager : public framework::ManagerSingleton<CameraManager>, public IStateSyncedObject {
    ENGINE_DESCRIBED(CameraManager);

public:
    enum class CameraInstance { Main, FirstBase, ThirdBase, Cutscene, HomeRunSequence, FreeCam };

    /// As a `forceDelay`, it asks for the delay of the camera constants.
    static constexpr float kConfiguredDelay = kConfiguredCameraDelay;

    engine::Event<CameraMode> OnCameraModeChanged;
    /// Whether the first-base and the third-base camera are on.
    engine::Event<bool, bool> OnSideCameraChange;
    engine::Event<engine::CameraBrain&> OnVirtualCameraCut;
    engine::Event<engine::VirtualCamera&> OnVirtualCameraActivatedEvent;

    /// The match of the park that the camera is made in, after the match and gone with it; throws if there was none.
    BallGameModel& Match() const { return *_match; }
    const std::shared_ptr<game::CameraConstants>& CameraConstants() const { return _cameraConstants; }
    engine::Ref<engine::Camera> GetCamera(CameraInstance instance) const;
    const engine::Ref<MainCamera>& GetMainCamera() const { return mainCamera; }
    const std::vector<engine::Ref<engine::Camera>>& GetAllCameras() const { return cameraList; }

    CameraMode CurrentMode() const;
    bool CameraIsFielding() const;
    bool CameraIsBatting() const;

    /// Only the changes between `Bat` and `Fielding` wait for `forceDelay`. A delayed change replaces the one that is
    /// pending; an immediate one leaves it be.
    void ChangeMode(CameraMode mode, float forceDelay, bool sendRPC);
    static bool CanChangeMode(CameraMode currentMode, CameraMode nextMode);

    /// The small pictures of first and third base. While both are on they render in turns.
    void SetSideCameraActive(eThrowLocation aBase, bool isActive);
    bool IsSideCameraActive(eThrowLocation aBase) const;

    /// Switches off the level's picture effects if the configuration says so.
    void SetupPostProcessingVolume();

    /// Leaves the match.
    void Dispose();

    // The screen capture that a movie fades in over.

    void ScreenShot();
    engine::Routine WaitForScreenShot();
    const std::shared_ptr<engine::RenderTexture>& GetTexture() const { return screenshot; }
    void DestroyTex() { screenshot.reset(); }

    // For the debug controls.

    void togglePipRender() { _PiPrenderToggle = !_PiPrenderToggle; }
    void SwitchFreeCam();
    void FreeCamera() { SwitchFreeCam(); }
    void SetCameraOnNextPlayer();
    void switchPlayerSide();
    void PlaceCameraOnPlayer();
    void PauseGameForCamera();

    // Online play.

    bool IsNetworkObserver() const;

    /// Calls a method of the peer's camera manager, if this device drives a connected match.
    template <class... Args>
    void SendServerToClientRPC(std::string_view name, const Args&... args) {
        SendPackedRPC(name, engine::MakeRemoteArguments(args...));
    }

    void SetNetworkViewID(engine::NetworkViewId viewID);
    void UnsetNetworkViewID();
    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    static void FlushStreamData(BinaryReader& reader);
    bool StateSyncRequired() const override { return true; }
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Camera; }
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

    void RPC_ChangeMode(int mode, float delay);
    void RPC_ChangeMode_With_CurrentFielder(int mode, float delay, int currentFielderId);
    void RPC_ChangeMode_With_Vozazezi_Velocity(int mode, float delay, engine::Vec3 vozazeziVelocity);
    void RPC_CameraManager_SetSideCameraActive(int location, bool isActive);

    void OnCreate() override;

protected:
    void Init() override;
    void DoDestroy() override;

private:
    engine::Ref<BallGameModel> _match;
    /// The handlers of the match, the simulation and the camera brain, which LeaveMatchEvents ends.
    engine::Subscriptions _matchEvents;
    /// The handler of overthrows, which LeaveOverthrows ends.
    engine::Subscriptions _overthrowEvents;
    /// The quality settings' handler of the camera's modes, from the match's setup to Dispose.
    engine::Subscriptions _qualityEvents;
    /// The input's controllers made while this is the instance take its main camera for their touches.
    engine::Subscriptions _inputEvents;
    void AdoptCamera(std::size_t index);
    void LendMainCamera(InputController& controller);
    VirtualCameraSelector& Selector() const;
    void OnSetupCompleted();
    void LeaveMatchEvents();
    void LeaveOverthrows();
    void Execute(float deltaTime);

    void SendModeRequest(CameraMode mode, float forceDelay);
    std::optional<float> ConfiguredDelay(CameraMode mode) const;
    void ChangeModeAfter(CameraMode mode, float delay);
    void DoChangeMode(CameraMode mode);
    void SwitchSideCamera(eThrowLocation aBase, bool isActive);

    void OnFieldingModeEnabled(bool enabled, float delay, bool lowBall, bool stealing, bool pickoff);
    void OnOverthrow(eThrowLocation location, engine::Vec3 ballVelocity);
    void OnOutroStarted();
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void VirtualCameraCut(engine::CameraBrain& brain) { OnVirtualCameraCut.Raise(brain); }
    void VirtualCameraActivatedEvent(engine::VirtualCamera& camera) { OnVirtualCameraActivatedEvent.Raise(camera); }

    void JoinNetwork();
    void LeaveNetwork();
    void SendPackedRPC(std::string_view name, engine::RemoteArguments arguments);
    void SetNetworkViewID(engine::NetworkViewId viewID, int barrierId);
    void OnSetNetworkViewIDBarrier();

    // The peer's HUD, passed on to this device's; defined with the HUD (ui/screens/hud/camera_manager_hud_relays.cpp).
    static void DescribeHudRelays(engine::TypeBuilder<CameraManager>& type);
    void RPC_HUDView_UpdateRunnerTrackers(int palyerDataId);
    void RPC_HUDView_SetScorePanelState(int state);
    void RPC_HUDView_ToggleFocusedHudElements(bool leftVisible, bool rightVisible);
    void RPC_HUDView_SetBatterBallScore(int ballScore);
    void RPC_HUDView_SetBatterStrikeScore(int strikeScore);
    void RPC_HUDView_SetTeamRunScore(int teamScore, bool isHomeTeam);
    void RPC_HUDView_SetUpdaterTeamRunScore(int teamScore, bool isHomeTeam, bool justHitHomeRun);
    void RPC_HUDView_SetUpdaterAllTeamRunScore();
    void RPC_HUDView_SetScorePanelVisibility(bool isVisible);
    void RPC_HUDView_SetInningCount(int inning, bool isHomeTeam);
    void RPC_HUDView_SetPitchSpeed(float speed, int speedMessage);
    void RPC_HUDView_SetOutCount(int count);
    void RPC_HUDView_SetScoreUpdaterVisibility(bool isVisible, bool justHitHomeRun);
    void RPC_HUDView_SetGameEventMessage(int panelType, int msg1Index, int msg2Index, int value,
                                         float delayBeforeHiding);
    void RPC_HUDView_SetOnlineGameEventMessage(int gameEventMessage, int teamSideTag);
    void RPC_HUDView_SetOnlineGameEventVisibility(bool isVisible);
    void RPC_HUDView_ResetFocusedFielder();

    /// Which side camera renders on this tick while both are on.
    static inline bool kAlternateCameraToggle = false;
    bool firstBaseCameraEnabled = false;
    bool thirdBaseCameraEnabled = false;
    std::shared_ptr<framework::Task> task;
    engine::Ref<MainCamera> mainCamera;
    /// With both base cameras on, they draw on alternate frames.
    bool _PiPrenderToggle = true;
    engine::Ref<engine::Node> _cameraContainerTemplate;
    std::shared_ptr<game::CameraConstants> _cameraConstants = std::make_shared<game::CameraConstants>();
    std::vector<engine::Ref<engine::Camera>> cameraList;
    std::size_t mainCameraIndex = 0;
    std::size_t firstBaseCameraIndex = 0;
    std::size_t thirdBaseCameraIndex = 0;
    std::size_t cutsceneCameraIndex = 0;
    std::size_t freeCameraIndex = 0;
    engine::Ref<engine::PostVolume> postProcessVolume;
    engine::Ref<engine::CameraBrain> virtualCameraBrain;
    std::shared_ptr<engine::RenderTexture> screenshot;
    bool _isFreeCam = false;
    bool _isShowingBack = true;
    eDefensePosition _currentPlayer = eDefensePosition::ke_None;
};

}  // namespace game
