/*
 * Keeps what a controller was initialised with and works out whom it serves. Everything about the
 * user starts from the device: the user is looked up by it in the session, and the player number
 * and the main-user test then compare devices.
 */
#include "game/ui/framework/controllers/ui_controller.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/context/gf_context_component.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {

ENGINE_TYPE(UIController, engine::Component) {
    ENGINE_FIELD(initalInputDelay);
    ENGINE_FIELD(platformCompatibility);
}

void UIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) {
    _element = element;
    _component = component;
    _screenView = screenView;
    initTime = engine::Time::Real();
}

bool UIController::ReadyForInput() const {
    // The comparison is strict and uses real time: with a delay of 1, a controller initialised at
    // 20 s turns ready just after 21 s.
    return engine::Time::Real() - initTime > initalInputDelay;
}

Device UIController::UserDevice() const {
    // A screen that served the primary user goes on serving him when his controller has gone and his menus have
    // passed to the keyboard.
    DeviceModel& devices = ModelMgr::Instance().Device();
    // The choice is stored, so a later change of the primary device leaves this controller where
    // it is, unless its own device is the one that was lost.
    if (_device == Device::Invalid || _device == devices.LostPrimary()) {
        _device = devices.Primary();
    }
    return _device;
}

User* UIController::User() const {
    return UISession::Current() != nullptr ? UISession::Current()->FindUser(UserDevice()) : nullptr;
}

PlayingUser UIController::PlayingUser() const {
    if (User() == nullptr) {
        return game::PlayingUser::Invalid;
    }
    const game::User* mainUser = UISession::MainUser();
    // Without a main user, or with a user on another device, the answer is `Player2`.
    return mainUser != nullptr && User()->Device() == mainUser->Device() ? game::PlayingUser::Player1
                                                                         : game::PlayingUser::Player2;
}

bool UIController::IsMainUser() const {
    return User() != nullptr && User()->Device() == ModelMgr::Instance().Device().Primary();
}

}  // namespace game
