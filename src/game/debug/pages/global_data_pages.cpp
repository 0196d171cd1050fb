// The members of the global data that serve the developers' tools: the console, the frame-rate display, the debug
// pages over the global data, and the pages' actions; and the pages over the tutorials and the network, which the
// tools install at start for the global data to put up. They stand with the tools, so that the record itself stays on
// the records floor.

#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/debug/console/console_to_gui.h"
#include "game/debug/console/diagnostics.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/debug/pages/log_manager.h"
#include "game/debug/records/debug_pages.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/downloads/roster_info.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"

namespace game {

namespace {

/// Puts up the pages over the peer and the tutorials, each while its object lives.
class PeerAndTutorialPages final : public GlobalData::DebugPages {
public:
    std::shared_ptr<debug::Page> Network() const override {
        if (!MultiplayerManager::IsValid()) {
            return nullptr;
        }
        return debug::AddPageWhileAlive("Network", *MultiplayerManager::Instance());
    }

    void Onboarding() const override {
        if (OnboardingManager::IsValid()) {
            debug::AddPageWhileAlive("Gameplay Onboarding", *OnboardingManager::Instance());
        }
    }

    void UIOnboarding() const override {
        if (UIOnboardingManager::IsValid()) {
            debug::AddPageWhileAlive("UI Onboarding", *UIOnboardingManager::Instance());
        }
    }
};

constinit PeerAndTutorialPages g_peerAndTutorialPages;
[[maybe_unused]] const bool kPeerAndTutorialPagesInstalled =
    (GlobalData::InstallDebugPages(&g_peerAndTutorialPages), true);

}  // namespace

void GlobalData::StartDebugTools(bool showFPS) {
    if (!debug::ConsoleToGUI::IsValid()) {
        engine::Node* console = engine::CreateNode("ConsoleToGUI");
        console->AddComponent<debug::ConsoleToGUI>();
        if (_useDebug) {
            console->AddComponent<debug::ScreenLog>();
        }
        engine::KeepAcrossLoads(*console);
    }
    AddDebugPages();
    if (showFPS || _useDebug) {
        engine::Node* display = engine::CreateNode("HUDFPS");
        display->AddComponent<debug::HUDFPS>();
        engine::KeepAcrossLoads(*display);
    }
}

void GlobalData::AddDebugPages() {
    if (!_useDebug || !debug::DebugMenu::IsValid() || _debugPagesAdded) {
        return;
    }
    _debugPagesAdded = true;
    debug::DebugMenu& menu = *debug::DebugMenu::Instance();
    menu.Add(std::make_shared<debug::ObjectPage>("Network Disconnection", *this));
    if (!debug::LogManager::IsValid()) {
        engine::Node* logs = engine::CreateNode("LogManager");
        logs->AddComponent<debug::LogManager>();
        engine::KeepAcrossLoads(*logs);
    }
    menu.Add(std::make_shared<debug::ObjectPage>("Log Manager", *debug::LogManager::Instance()));
    menu.Add(std::make_shared<debug::ObjectPage>("Character Viewer", *this));
    CreateConsoleToGUIDebugMenu();
    GameContentAcessibilityManager::Instance().AddDebugPage();
    CreateNetworkDebugMenu();
}

void GlobalData::CreateConsoleToGUIDebugMenu() {
    if (_useDebug && debug::DebugMenu::IsValid() && debug::ConsoleToGUI::IsValid()) {
        debug::DebugMenu::Instance()->Add(
            std::make_shared<debug::ObjectPage>("Console Overlay", *debug::ConsoleToGUI::Instance()));
    }
}

void GlobalData::DebugMenuFriendly() {
    if (MultiplayerManager::IsConnected()) {
        MultiplayerManager::Get().StartDestroyConnection();
    }
}

void GlobalData::DebugMenuRanked() {
    if (MultiplayerManager::IsConnected()) {
        MultiplayerManager::Get().StopRankedMatch();
    }
}

void GlobalData::OpenCharacterViewer() {
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eCharacterViewerContext);
}

}  // namespace game
