/*
 * Writes a log line for each traced event of context managers, contexts and components. The hooks
 * keep no state: they pass their arguments to a few helpers that build the shared parts of the
 * text, so a change of format in a helper reaches the lines that use it.
 */
#include "framework/context/gf_context_debug_traces.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/core/class_name.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

std::string ActionTraceText(GFContextAction action, bool isDone) {
    return fmt::format("{0} {1}", engine::EnumName(action), isDone ? "done" : "started");
}

// ContextMgr() throws until the manager's factory has recorded the context, so an action on a
// context made in another way cannot be traced here.
void TraceContextAction(const GFContext& context, GFContextAction action, bool isDone) {
    engine::LogInfo("Event {0}.{1} -> {2}", context.ContextMgr().Name(), context.Name(),
                    ActionTraceText(action, isDone));
}

// The serial number tells instances of one class apart. Padding to 26 characters lines up the
// columns: "Foo#7" gets 21 spaces, while a longer label is kept whole and shifts the rest.
std::string ComponentLabel(const GFContextComponent& component) {
    return fmt::format("{0:<26}",
                       ClassName(typeid(component)) + "#" + std::to_string(component.InstanceSerialNumber()));
}

}  // namespace

void GFContextMgrDebugTraces::OnRequestContextTransition(GFContextMgr& aContextMgr, GFId aContextUid,
                                                         GFId aTransitionId, bool /*aShouldSaveToHistory*/) {
    engine::LogInfo("Event {0}.{1} -> {2}", aContextMgr.Name(), GameHooks::Get().popupTransitionName(aTransitionId),
                    aContextMgr.GetOrCreate(aContextUid).Name());
}

void GFContextMgrDebugTraces::OnRequestContextBackTransition(GFContextMgr& aContextMgr, GFId aContextUid,
                                                             GFId /*aTransitionId*/) {
    // Uid 0 names no particular context, so it gets its own text and is not passed to GetOrCreate.
    if (aContextUid == 0) {
        engine::LogInfo("Requested {0} -> Back transition requested to aContextUid(0)", aContextMgr.Name());
    } else {
        engine::LogInfo("Requested {0} -> Back transition to {1}", aContextMgr.Name(),
                        aContextMgr.GetOrCreate(aContextUid).Name());
    }
}

void GFContextMgrDebugTraces::OnRequestContextEnd(GFContextMgr& aContextMgr) {
    engine::LogInfo("Requested {0} -> End of context requested", aContextMgr.Name());
}

void GFContextDebugTraces::OnActionStart(GFContext& aContext, GFContextAction aAction) {
    TraceContextAction(aContext, aAction, false);
}

void GFContextDebugTraces::OnActionDone(GFContext& aContext, GFContextAction aAction) {
    TraceContextAction(aContext, aAction, true);
}

void GFContextComponentDebugTraces::OnActionStart(GFContextComponent& component, GFContextAction action) {
    engine::LogInfo("Event.OnActionStart    {0} {1} {2}", ComponentLabel(component), engine::EnumName(action),
                    component.GetContextDescription());
}

// Logged before the operation is called, so one that throws still leaves its line. Skipped tasks
// have none: such a component shows a start and a done only.
void GFContextComponentDebugTraces::OnActionTask(GFContextComponent& component, GFContextAction action,
                                                 std::uint32_t aActionTaskUid) {
    engine::LogInfo("Event.OnActionTask    {0} {1} task: {2} {3}", ComponentLabel(component), engine::EnumName(action),
                    aActionTaskUid, component.GetContextDescription());
}

// Comes after the status has moved and Run has been switched, so a start or stop of running caused
// by the same step is logged before this line.
void GFContextComponentDebugTraces::OnActionDone(GFContextComponent& component, GFContextAction action) {
    engine::LogInfo("Event.OnActionDone    {0} {1} {2}", ComponentLabel(component), engine::EnumName(action),
                    component.GetContextDescription());
}

// Logged just before the runnable starts, whereas the stop below is logged once it has stopped. A
// direct call of StartRunning does not pass through here.
void GFContextComponentDebugTraces::OnStartRunning(GFContextComponent& component) {
    engine::LogInfo("Event.OnStartRunning  {0} {1}", ComponentLabel(component), component.GetContextDescription());
}

void GFContextComponentDebugTraces::OnStopRunning(GFContextComponent& component) {
    engine::LogInfo("Event.OnStopRunning   {0} {1}", ComponentLabel(component), component.GetContextDescription());
}

// The component must be attached, since Context() and ContextMgr() throw otherwise.
void GFContextComponentDebugTraces::ShowActionDebugInfo(const GFContextComponent& component, GFContextAction action,
                                                        bool isDone) {
    engine::LogInfo("Event {0}.{1}.{2} -> {3}", component.ContextMgr().Name(), component.Context().Name(),
                    component.Name(), ActionTraceText(action, isDone));
}

}  // namespace framework
