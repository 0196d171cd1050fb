/*
 * Ties the debug menu to the context system with two contexts, one for the hidden menu and one for
 * the open menu. While hidden, a key, a pad combination or the opener's event requests the visible
 * context. While open, the controller is updated in each run until the menu raises OnHidden, which
 * requests the way back. Closing therefore starts from the menu itself, whoever calls Hide. A flow
 * object, installed during static initialisation, supplies the manager and requests the hidden
 * context first.
 */
#include "game/debug/menu/debug_menu_context_mgr.h"

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/boot/flow/debug_menu_flow.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/debug_menu_controller.h"
#include "game/debug/menu/debug_menu_opener.h"

namespace game::debug {
namespace {

/// Escape is Back in every menu, so the debug menu has a key of its own.
constexpr engine::Key kMenuKey = engine::Key::F1;

/// How the game's context system brings the debug menu in: its manager in the place that the system keeps for it, then
/// the menu, its pages and the hidden context once the game's entry point is set.
class DebugMenuContextFlow final : public DebugMenuFlow {
public:
    std::unique_ptr<framework::GFContextMgr> MakeContextMgr(framework::GFAsyncTaskMgr& tasks) override {
        return std::make_unique<DebugMenuContextMgr>(tasks);
    }

    void Open(framework::GFContextMgr& contextMgr) override {
        // Without the debug flag Create returns null, and the hidden context is requested all the
        // same; the contexts check for the menu themselves.
        DebugMenu::Create();
        GlobalData::Instance()->AddDebugPages();
        contextMgr.RequestContextTransition(DebugMenuContextMgr::ContextUid::eHiddenContext, {}, {}, true);
    }
};

DebugMenuContextFlow g_debugMenuContextFlow;
// The comma expression makes the call part of a variable's initialisation, so it runs without
// anyone calling it. The flow object is defined above and is therefore initialised before its
// address is handed over.
[[maybe_unused]] const bool kDebugMenuContextFlowInstalled = (DebugMenuFlow::Install(&g_debugMenuContextFlow), true);

// Looks the opener up afresh for each use instead of keeping a pointer, and gives null when the
// node or its component is absent.
DebugMenuOpener* FindOpener() {
    engine::Node* node = engine::FindNode(DebugMenuOpener::kNodeName);
    return node != nullptr ? node->GetComponent<DebugMenuOpener>() : nullptr;
}

}  // namespace

DebugMenuContextMgr::DebugMenuContextMgr(framework::GFAsyncTaskMgr& aAsyncTaskMgr) : GFContextMgr(aAsyncTaskMgr) {
    RegisterContextUid(ContextUid::eHiddenContext, false);
    RegisterContextUid(ContextUid::eVisibleContext, false);
}

std::unique_ptr<framework::GFContext> DebugMenuContextMgr::CreateContext(framework::GFId aContextUid) {
    if (aContextUid == ContextUid::eVisibleContext) {
        return std::make_unique<VisibleContext>(AsyncTaskMgr());
    }
    if (aContextUid == ContextUid::eHiddenContext) {
        return std::make_unique<HiddenContext>(AsyncTaskMgr());
    }
    framework::Log::Error("Invalid context Uid: {0}", aContextUid.Value());
    return nullptr;
}

bool DebugMenuContextMgr::OpenWasPressed() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    // The key counts when it is let go, the pads below when the second button goes down.
    if (devices.WasReleased(kMenuKey)) {
        return true;
    }
    for (int slot = 0; slot < engine::Devices::kPadCount; ++slot) {
        const engine::Pad& pad = devices.PadAt(slot);
        const bool back = pad.Button(engine::PadButton::Back).IsHeld();
        const bool start = pad.Button(engine::PadButton::Start).IsHeld();
        // Either button may come first: with Back held, the press of Start opens the menu, and the
        // other way round.
        if ((back && pad.Button(engine::PadButton::Start).WasPressed()) ||
            (start && pad.Button(engine::PadButton::Back).WasPressed())) {
            return true;
        }
    }
    return false;
}

void DebugMenuContextMgr::HiddenContext::OnEnter() {
    if (DebugMenu::IsValid()) {
        DebugMenu::Instance()->Hide();
    }
    if (DebugMenuOpener* opener = FindOpener()) {
        _openRequests.Add(opener->OnShouldOpen, this, &HiddenContext::RequestOpen);
    }
}

void DebugMenuContextMgr::HiddenContext::OnRun(float /*deltaTime*/) {
    if (OpenWasPressed()) {
        RequestOpen();
    }
}

void DebugMenuContextMgr::HiddenContext::OnLeave() {
    if (DebugMenuOpener* opener = FindOpener()) {
        _openRequests.End(opener->OnShouldOpen);
    }
}

void DebugMenuContextMgr::HiddenContext::RequestOpen() {
    // The key and the tab can both ask before the change has taken place; the later request is
    // dropped.
    if (ContextMgr().NextContextUid() == ContextUid::eVisibleContext) {
        return;
    }
    ContextMgr().RequestContextTransition(ContextUid::eVisibleContext, {}, {}, true);
}

DebugMenuContextMgr::VisibleContext::VisibleContext(framework::GFAsyncTaskMgr& aAsyncTaskMgr)
    : SimpleContext(aAsyncTaskMgr), _controller(std::make_unique<DebugMenuController>()) {}

// Defined here because deleting through the unique_ptr needs the complete DebugMenuController,
// which this file includes.
DebugMenuContextMgr::VisibleContext::~VisibleContext() = default;

void DebugMenuContextMgr::VisibleContext::OnEnter() {
    if (!DebugMenu::IsValid()) {
        return;
    }
    DebugMenu::Instance()->Show();
    // The "X" button and Back at the root page merely hide the menu; this subscription turns that
    // into a change of context.
    _menuHidden.Add(DebugMenu::Instance()->OnHidden, this, &VisibleContext::OnClosed);
}

void DebugMenuContextMgr::VisibleContext::OnRun(float deltaTime) {
    _controller->Update(deltaTime);
}

void DebugMenuContextMgr::VisibleContext::OnLeave() {
    // The menu may have been destroyed while it was open, and then there is no event left to
    // unsubscribe from.
    if (DebugMenu::IsValid()) {
        _menuHidden.End(DebugMenu::Instance()->OnHidden);
    }
}

void DebugMenuContextMgr::VisibleContext::OnClosed() {
    // Hide raises its event on every call, so repeated calls must not queue a second transition.
    if (ContextMgr().NextContextUid() == ContextUid::eHiddenContext) {
        return;
    }
    ContextMgr().RequestContextTransition(ContextUid::eHiddenContext, {}, {}, true);
}

}  // namespace game::debug
