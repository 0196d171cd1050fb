/*
 * Declares the context that prepares a match, its view and a small component that holds the title
 * label. The context hands the framework a task on entering and finishes it from Run, while the
 * view follows the usual load, show, hide and destroy calls of a screen.
 */
#pragma once

#include <any>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_types.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

struct PopupButtonData;

/// The step before a match at which the starting pitchers go on the cards and the menus' music ends.
class GameReadyComponent : public framework::GFContextComponent {
public:
    // The run scope matters: Run turns a pending request into completion, so it has to be called
    // while the context is still entering.
    GameReadyComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntering) {}

    std::string GetContextDescription() const override { return {}; }

    Device GetMainUserDevice() const;

    // Answers from the device, so a context with user data can differ from what the main user's
    // device alone would say.
    bool IsObserver() const { return GetMainUserDevice() == Device::NetworkDevice; }

    void DisplayPopup(ePopupTransition popupType);
    void ClosePopup();
    void HandleQuitClick(Device device);
    void OnUICallback(UIEventID eventId, const std::any& obj);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void InitScreen();
    void Complete();

    void OnForceContextEnd() { _sessionEnded = true; }

    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);

    // The same task that Enter returns. It is null again after Leave.
    framework::GFMasterAsyncTaskPtr _prepareGameTask;
    // A pending request to finish, not a record of the session: Enter raises it too, and Run
    // clears it as it acts on it.
    bool _sessionEnded = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class GameReadyVariables : public engine::Component {
public:
    engine::Label* ScreenTitle() const { return _screenTitle; }

private:
    ENGINE_DESCRIBED(GameReadyVariables);

    // Described to the engine by ENGINE_FIELD; the class itself only reads it.
    engine::Ref<engine::Label> _screenTitle;
};

class GameReadyView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool IsObserver = false;

private:
    ENGINE_DESCRIBED(GameReadyView);

    engine::Ref<engine::Node> _frontPanel;
};

}  // namespace game
