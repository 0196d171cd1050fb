#pragma once

#include <any>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"

namespace game {

class FullSubstitutionsView;

/// Runs the full substitution screen for the device that opened it: the answers to its questions, and where the
/// pause flow goes once the user leaves it. Its enter task lasts as long as the screen is in use.
class FullSubstitutionsComponent : public framework::GFContextComponent {
public:
    explicit FullSubstitutionsComponent(framework::GFId prevContext);

    FullSubstitutionsView* View() const { return _view; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void InitScreen();
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void OnForceContextEnd() { _sessionEnded = true; }
    void OnOpponentClosePauseMenu();
    void Finish();
    bool IsOnline() const;

    framework::GFId _prevContext;
    bool _sessionEnded = false;
    framework::GFMasterAsyncTaskPtr _substitutionTask;
    engine::Ref<FullSubstitutionsView> _view;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

/// The full substitution screen in the pause flow, entered from the pause menu or from a quick substitution.
class FullSubstitutionsContext : public ScreenContext {
public:
    FullSubstitutionsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId, framework::GFId prevContext);
};

}  // namespace game
