/*
 * Declares trace handlers for the hook interfaces of the manager, the context and the context
 * component. Each callback is handed the object concerned, so the classes keep no state of their
 * own. The manager handler takes effect once it is passed to GFContextMgr::SetClassEventHandler.
 */
#pragma once

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"

namespace framework {

/// Logs every request made of a context manager.
class GFContextMgrDebugTraces : public GFContextMgr::IClassEventHandler {
public:
    // Called after the shutdown and zero-uid checks but before history and queue change, so the
    // manager still shows its state from before the request.
    void OnRequestContextTransition(GFContextMgr& aContextMgr, GFId aContextUid, GFId aTransitionId,
                                    bool aShouldSaveToHistory) override;
    // The uid is passed as requested: 0 still means one step back.
    void OnRequestContextBackTransition(GFContextMgr& aContextMgr, GFId aContextUid, GFId aTransitionId) override;
    // Also called when there is no context to leave.
    void OnRequestContextEnd(GFContextMgr& aContextMgr) override;
};

/// Logs the start and the end of every action of a context.
class GFContextDebugTraces : public GFContext::IClassEventHandler {
public:
    void OnActionStart(GFContext& aContext, GFContextAction aAction) override;
    void OnActionDone(GFContext& aContext, GFContextAction aAction) override;
};

/// Logs every step of every context component.
class GFContextComponentDebugTraces : public GFContextComponent::IClassEventHandler {
public:
    void OnActionStart(GFContextComponent& component, GFContextAction action) override;
    void OnActionTask(GFContextComponent& component, GFContextAction action, std::uint32_t aActionTaskUid) override;
    void OnActionDone(GFContextComponent& component, GFContextAction action) override;
    void OnStartRunning(GFContextComponent& component) override;
    void OnStopRunning(GFContextComponent& component) override;

    static void ShowActionDebugInfo(const GFContextComponent& component, GFContextAction action, bool isDone);
};

}  // namespace framework
