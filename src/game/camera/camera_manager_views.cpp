/*
 * Debug and utility views on top of the main camera: a screen copy, a free camera, a walk around
 * the fielders and a pause toggle. The fielder views share `_currentPlayer` and `_isShowingBack`;
 * both entry points change one of them and leave the move itself to PlaceCameraOnPlayer. The free
 * camera is a stripped clone of the main one, kept in its own slot of `cameraList` while the main
 * camera is disabled.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_helpers.h"
#include "game/camera/camera_manager.h"
#include "game/camera/free_camera.h"
#include "game/camera/main_camera.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {
namespace {

/// Where a debug view stands relative to its fielder.
struct FielderView {
    float ahead;
    float height;
    engine::Vec3 turn;
};

constexpr FielderView kViewFromBehind{-4.0f, 4.0f, {35.0f, 0.0f, 0.0f}};
constexpr FielderView kViewFromFront{2.0f, 1.5f, {5.0f, 180.0f, 0.0f}};
constexpr float kFrontViewHeightOfPitcher = 2.0f;
constexpr float kFreeCameraDepth = -1.0f;

}  // namespace

void CameraManager::ScreenShot() {
    StartRoutine(WaitForScreenShot());
}

engine::Routine CameraManager::WaitForScreenShot() {
    DestroyTex();
    // Waits for the frame to be drawn, so that the copy below reads a finished picture.
    co_await engine::EndOfFrame();

    const engine::Rect pixels = GetCamera(CameraInstance::Main)->PixelRect();
    screenshot =
        std::make_shared<engine::RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    engine::Global<engine::Graphics>().CopyScreen({0.0f, 0.0f, pixels.width, pixels.height}, *screenshot);
}

void CameraManager::SwitchFreeCam() {
    _isFreeCam = !_isFreeCam;
    const engine::Ref<engine::Camera> main = GetCamera(CameraInstance::Main);
    if (_isFreeCam) {
        // The clone stays inactive until its copies of the main camera's control components are
        // gone, so none of them gets to run beside the originals. Hence DestroyNow, which takes
        // effect before SetActive.
        engine::Node* clone = engine::InstantiateInactive(main->GetNode());
        clone->SetName("FreeCamera");
        clone->AddComponent<game::FreeCamera>();
        engine::DestroyNow(clone->GetComponent<MainCamera>());
        engine::DestroyNow(clone->GetComponent<engine::CameraBrain>());
        engine::DestroyNow(clone->GetComponent<SnapCamera>());
        clone->SetActive(true);
        cameraList.at(freeCameraIndex) = clone->GetComponent<engine::Camera>();
        cameraList[freeCameraIndex]->depth = kFreeCameraDepth;
    } else if (const engine::Ref<engine::Camera> clone = std::exchange(cameraList.at(freeCameraIndex), nullptr)) {
        engine::Destroy(&clone->GetNode());
    }
    main->SetEnabled(!_isFreeCam);
}

// Steps by enum number, so the order of eDefensePosition is the order of the tour. The step past
// ke_RightField makes PlaceCameraOnPlayer end the tour and go back to the batting view.
void CameraManager::SetCameraOnNextPlayer() {
    _currentPlayer = static_cast<eDefensePosition>(static_cast<int>(_currentPlayer) + 1);
    PlaceCameraOnPlayer();
}

void CameraManager::switchPlayerSide() {
    _isShowingBack = !_isShowingBack;
    PlaceCameraOnPlayer();
}

void CameraManager::PlaceCameraOnPlayer() {
    if (_currentPlayer < eDefensePosition::ke_Pitcher || _currentPlayer > eDefensePosition::ke_RightField) {
        _currentPlayer = eDefensePosition::ke_None;
        ChangeMode(CameraMode::Bat, 0.0f, true);
        return;
    }
    FielderView view = _isShowingBack ? kViewFromBehind : kViewFromFront;
    if (!_isShowingBack && _currentPlayer == eDefensePosition::ke_Pitcher) {
        view.height = kFrontViewHeightOfPitcher;
    }
    const engine::Node& fielder = Match().GetFielder(_currentPlayer)->GetNode();
    // Flattened to the ground plane, so that a leaning fielder doesn't raise or sink the camera.
    // For a fielder at (10, 0, 20) who faces +z, the view from behind stands at (10, 4, 16) and
    // the one from the front at (10, 1.5, 22).
    const engine::Vec3 facing = engine::ProjectOnPlane(fielder.Forward(), engine::kUp);
    engine::Node& camera = mainCamera->GetNode();
    camera.SetPosition(fielder.Position() + facing * view.ahead + engine::kUp * view.height);
    camera.SetEulerAngles(fielder.EulerAngles() + view.turn);
}

void CameraManager::PauseGameForCamera() {
    SimulationManager& simulation = *SimulationManager::Instance();
    simulation.SetPauseMenu(!simulation.IsPaused());
}

}  // namespace game
