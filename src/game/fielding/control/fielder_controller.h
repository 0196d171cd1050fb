/*
 * Holds a fielder's possible drivers and forwards each frame, and questions about focus and
 * control, to the one that is active. The three drivers are owned here, while the active one is a
 * plain pointer to one of them, so switching drivers creates and destroys nothing. State such as
 * focus or assistance lives in the driver, so the answers are those of whichever is active now.
 */
#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/device.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/match/camera_mode.h"
#include "game/match/controller.h"
#include "game/save/options.h"

namespace game {

class BallGameModel;

class AiFielderController;
class Fielder;
class NetworkFielderController;
// Only the name is known here, which is why the destructor is defined in the source file.
class UserFielderController;
class ZarvoAgent;

/// Decides who drives a fielder, the computer, a person or the online peer, and passes each frame on to that driver.
class FielderController : public Controller {
public:
    FielderController(BallGameModel& match, game::Fielder& fielder, framework::Device device);
    ~FielderController() override;

    void Update(float deltaTime);
    void Reset() override;
    void Dispose() override;

    BaseFielderController& ActiveController() const { return *_activeController; }
    const engine::Ref<game::Fielder>& Fielder() const { return _fielder; }
    framework::Device DeviceId() const { return _deviceId; }
    // Tells who the fielder was given to, not who drives him now: it stays false when automatic
    // fielding puts the computer's driver in a person's place.
    bool UserIsAI() const { return _deviceId == framework::Device::Ai; }
    /// Whether the computer's driver is the active one.
    bool AiMode() const { return _activeController == _aiController.get(); }
    bool FielderIsFocused() const { return _activeController->FielderIsFocused(); }
    bool ForceAIControll() const { return _activeController->ForceAIControll(); }
    bool AssistedFielding() const { return _activeController->AssistedFielding(); }
    float InputSpeed() const { return _activeController->InputSpeed(); }
    bool IsNetworkObserver() const;
    void ForceUnfocusFielder();
    void ResetControlScheme();
    void OnUserControlDelayEnded();
    /// The defending user's.
    static eFielderControlType GetControlType();

    // Set once the halo has been refreshed after the reaction delay, so that Update does it only
    // once until the next Reset.
    bool UserTimeDelayHaloUpdated = false;

private:
    void OnFocusedFielderChanged(game::Fielder* bestCatcher);
    void OnForceAIControll(ZarvoAgent* agent);
    void OnReleaseAIControll(ZarvoAgent* agent);
    void OnSetAssistedFielding(bool assistedFielding);
    void OnSetAutomaticFielding(bool automaticFielding);
    void OnCameraModeChanged(CameraMode /*mode*/) { UpdateHalo(); }
    void OnControlChanged();
    void UpdateHalo();

    engine::Ref<game::Fielder> _fielder;
    framework::Device _deviceId;
    // Null on an observing device and for a fielder given to the computer, so it is tested before
    // use.
    std::unique_ptr<UserFielderController> _userController;
    std::unique_ptr<AiFielderController> _aiController;
    std::unique_ptr<NetworkFielderController> _networkController;
    // Not owned. The constructor points it at one of the drivers above on every path, so it can be
    // used without a null test.
    BaseFielderController* _activeController = nullptr;
    /// The match's and the shots' handlers, until Dispose.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
