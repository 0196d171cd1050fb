#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_types.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/models/device_model.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"

namespace game {

class PlayerData;
struct PopupButtonData;
class UIScreenView;

/// Ends a substitution's or a notice's context once its screen is done, unless the screen has chosen where to go.
class PopContextComponent : public framework::GFContextComponent {
public:
    PopContextComponent() : GFContextComponent({0, 0, 1, 0, 0, 0}) {}

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
};

/// What the quick substitution and the injury notice share. Such a screen lives while its context is entering.
class SubstitutionScreenComponent : public MultiplayerGlobalDataListenerComponent {
public:
    explicit SubstitutionScreenComponent(PlayerSubtitutionType kind);

    Device GetDevice() override { return App::M().Device().Primary(); }

    std::string GetContextDescription() const override { return {}; }

    bool IsObserver() const { return Data.device == Device::NetworkDevice; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void GenericConnectedToServer() override;

    virtual void InitScreen() = 0;
    virtual void OnUICallback(UIEventID eventId, const std::any& obj);
    /// Where a user who quits a ranked match from this screen goes.
    virtual eGameFlowContext RankedQuitContext() const { return eGameFlowContext::eTileMainMenuContext; }
    UIScreenView& Screen() const;
    void SubstitutePlayer(const std::shared_ptr<PlayerData>& player) const;
    void Complete();
    /// Takes the screen down, and goes back to the batter's view a moment later.
    void Close();

    PlayerSubtitutionType _substitutionType;
    SubstitutionRequest Data;
    bool _closing = false;

private:
    engine::Routine CloseRoutine();
    /// Online, whether the pause ends with this screen, so that its timer goes down with it.
    bool LeaveStopsRankedTimer();
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    void Abandon();

    framework::GFMasterAsyncTaskPtr _task;
    engine::RoutineHandle _closingRoutine;
    bool _sessionEnded = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

/// Lets a user, the computer or the online opponent replace one player.
class PlayerSubstitutionComponent : public SubstitutionScreenComponent {
public:
    /// Seconds between two steps of the computer's highlight.
    static constexpr float kAutoSelectionSpeed = 0.7f;

    using SubstitutionScreenComponent::SubstitutionScreenComponent;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void InitScreen() override;
    void Run(float deltaTime) override;
    void OnUICallback(UIEventID eventId, const std::any& obj) override;

private:
    float _lastRunTime = 0.0f;
    /// The tutorial panel stays up beside the list.
    bool _keepsTutorialPanel = false;
};

/// Names an injured player and proposes his replacement.
class InGameInjuryNotificationComponent : public SubstitutionScreenComponent {
public:
    /// Seconds before the computer accepts.
    static constexpr float kAiAcceptSpeed = 1.5f;

    using SubstitutionScreenComponent::SubstitutionScreenComponent;

protected:
    void InitScreen() override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void OnUICallback(UIEventID eventId, const std::any& obj) override;
    /// A ranked match quit over the notice leads back to the search for the next one.
    eGameFlowContext RankedQuitContext() const override { return eGameFlowContext::eRankedModeContext; }

private:
    void Accept();
    void Decline();

    float _lastRunTime = 0.0f;
};

template <class Component>
class SubstitutionScreenContext : public ScreenContext {
public:
    SubstitutionScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                              UIScreenID uiScreenId, PlayerSubtitutionType kind)
        : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
        Component& screen = AddScreenComponent<Component>(kind);
        AddContextComponentDependency(framework::GFContextAction::eEnter, screen,
                                      AddContextComponent<PopContextComponent>());
    }
};

using PlayerSubstitutionContext = SubstitutionScreenContext<PlayerSubstitutionComponent>;
using InGameInjuryNotificatonContext = SubstitutionScreenContext<InGameInjuryNotificationComponent>;

}  // namespace game
