#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/device.h"
#include "game/ball/hit/batting_rumble.h"
#include "game/ball/hit/hit_records.h"

namespace game {

class DerbyHitInfoData;

/// Whatever listens to a contestant's controller during a derby: the batter of a player's turn, or the screen that
/// waits for a press to go on.
class IDerbyInputInterpreter {
public:
    virtual ~IDerbyInputInterpreter() = default;

    virtual void UiConfirm(float time) = 0;
    virtual void InterpretMove(engine::Vec2 moveDirection) = 0;
    virtual void InterpretPauseButton(int controllerNumber) = 0;
    virtual void InterpretButton1() = 0;
    virtual void InterpretButton4() = 0;

    /// What the pause buttons of both controllers call until the next listener replaces it. It may outlive this
    /// listener (a pause between two turns reaches the last batter's), so it must not point at it.
    virtual std::function<void(int)> PauseBinding() = 0;
};

/// One local controller's derby input: four named inputs and the direction, read every frame and handed to whichever
/// callbacks are set.
class DerbyBatterInputHandler {
public:
    /// `device` is asked at every use, so a change of controller applies at once.
    explicit DerbyBatterInputHandler(std::function<framework::Device()> device);

    void UpdateInputs();
    bool IsBeingListenedTo() const;

    std::function<void(float)> uiConfirmButton;
    std::function<void(float)> swingButton;
    std::function<void()> buttonOneHandler;
    std::function<void(engine::Vec2)> moveHandler;
    std::function<void(int)> pauseButtonHandler;
    std::function<void(float)> rerollSeedButton;
    std::function<void()> buttonFourHandler;

    bool uiConfirmGetButton = false;
    float uiConfirmPressTime = 0.0f;
    bool swingGetButton = false;
    bool swingGetButtonDown = false;
    float swingPressTime = 0.0f;
    bool rerollSeedGetButton = false;
    bool rerollSeedGetButtonDown = false;
    float rerollSeedPressTime = 0.0f;
    bool pauseGetButton = false;
    bool pauseGetButtonDown = false;
    float pausePressTime = 0.0f;

private:
    std::function<framework::Device()> _device;
};

/// The derby's rumble at every hit result. The derby never vibrates.
class DerbyBattingRumble {
public:
    void InterpretHitResult(const DerbyHitInfoData& hitInfo);

    /// This platform's vibration, which the derby never asks for.
    std::unique_ptr<IRumbleActivator> rumbleActivator = std::make_unique<SilentRumbleActivator>();
};

/// Routes the two local controllers to whoever listens now: the batter, or a screen that waits for a press.
class DerbyInputManager : public engine::Component {
public:
    static constexpr std::string_view kNodeName = "DerbyInputManager";

    void RegisterInputHandler(eDerbyPlayerType player, IDerbyInputInterpreter& inputHandler);
    void UnregisterAll();

    DerbyBatterInputHandler& Controller(int index) { return *controllers[static_cast<std::size_t>(index)]; }

    std::unique_ptr<DerbyBattingRumble> battingRumble;
    std::array<std::unique_ptr<DerbyBatterInputHandler>, 2> controllers;

private:
    ENGINE_DESCRIBED(DerbyInputManager);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// A top-down diagram of a swing in the batter's box. The game never shows it.
class DerbySwingDisplay : public engine::Component {
public:
    engine::Ref<engine::Node> topGO;
    engine::Ref<engine::Node> bottomGO;
    engine::Ref<engine::Node> leftGO;
    engine::Ref<engine::Node> rightGO;
    engine::Ref<engine::Node> batter;
    engine::Ref<engine::Node> ball;
    engine::Ref<engine::Node> bat;
    engine::Ref<engine::Node> explosion;

private:
    ENGINE_DESCRIBED(DerbySwingDisplay);
};

}  // namespace game
