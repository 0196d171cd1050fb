#pragma once

#include "engine/scene/component.h"
#include "game/match/records/game_mode.h"
#include "game/ui/framework/elements/ui_input.h"

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

class UIElement;
class UIScreenView;
class User;

/// The base of the controllers of screens, popups and options: it knows whom it serves, and offers the handlers that
/// an element's input calls.
class UIController : public engine::Component {
public:
    ENGINE_NESTED_FLAGS(Platform, Unassigned = -1, Unknown = 0, OSX = 1, Windows = 16, Linux = 256, Desktop = 273,
                        PhoneA = 4096, PhoneB = 65536, Mobile = 69632, ConsoleA = 1048576, ConsoleB = 16777216,
                        ConsoleC = 268435456, Console = 286261248, All = 286331153);

    virtual void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView);
    virtual void IgnoreOnReady() {}
    virtual void HandleSessionReady() {}
    virtual void Reset() {}
    virtual void Save() {}
    virtual void Leave() {}
    virtual bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
        return false;
    }
    virtual bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
        return false;
    }
    virtual bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
        return false;
    }

    /// The context component that owns the screen.
    framework::GFContextComponent* OwningComponent() const { return _component; }
    UIElement* Element() const { return _element; }
    UIScreenView* ScreenView() const { return _screenView; }
    bool ReadyForInput() const;

    /// Unless it was set, the device that is primary when it is first asked for; the primary again once the device
    /// it had has lost its controller.
    Device UserDevice() const;
    void SetUserDevice(Device device) { _device = device; }
    game::User* User() const;
    game::PlayingUser PlayingUser() const;
    bool IsMainUser() const;

    static constexpr Platform platform() { return Platform::Linux; }
    bool IsPlatformCompatible() const { return GetPlatformCompatibility(platformCompatibility); }
    static bool GetPlatformCompatibility(Platform compatible) { return (compatible & platform()) != Platform::Unknown; }

    /// Real seconds from `Init` until it is ready for input.
    float initalInputDelay = 1.0f;
    Platform platformCompatibility = Platform::All;

protected:
    engine::Ref<framework::GFContextComponent> _component;
    engine::Ref<UIScreenView> _screenView;
    engine::Ref<UIElement> _element;
    float initTime = 0.0f;

private:
    ENGINE_DESCRIBED(UIController);

    mutable Device _device = Device::Invalid;
};

}  // namespace game
