// What the developers' tools do for the global data, installed at start: the console, the frame-rate display, the
// debug pages over the global data and their actions, and the pages over the tutorials and the network.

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

/// Starts the tools and puts up the pages over the global data, the peer and the tutorials, each of the last while its
/// object lives.
class ToolsOfTheGlobalData final : public GlobalData::DebugPages {
public:
    // Gives the page back so that the caller can take it out later; null without a manager. The
    // two tutorial pages below are added without handing anything back.
    std::shared_ptr<debug::Page> Network() const override {
        if (!MultiplayerManager::IsValid()) {
            return nullptr;
        }
        // The page is tied to the manager's life, so it need not be removed by hand when the
        // manager goes.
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

    // Makes at most one console. A later call returns before withScreenLog is looked at, so the
    // first call decides whether the screen log is there.
    void StartConsole(bool withScreenLog) const override {
        if (debug::ConsoleToGUI::IsValid()) {
            return;
        }
        engine::Node* console = engine::CreateNode("ConsoleToGUI");
        console->AddComponent<debug::ConsoleToGUI>();
        if (withScreenLog) {
            console->AddComponent<debug::ScreenLog>();
        }
        // The node has to survive scene changes, or the console and its collected output would go
        // with the scene that was loaded at start.
        engine::KeepAcrossLoads(*console);
    }

    // MetricsManager looks this component up in the scene to read its average frame rate.
    void ShowFrameRate() const override {
        engine::Node* display = engine::CreateNode("HUDFPS");
        display->AddComponent<debug::HUDFPS>();
        engine::KeepAcrossLoads(*display);
    }

    bool HasMenu() const override { return debug::DebugMenu::IsValid(); }

    // Needs the menu to be there, since the instance is dereferenced unchecked: ask HasMenu first.
    // These pages go straight into the menu, with no watch on the object behind them.
    void OverGlobalData(GlobalData& data) const override {
        debug::DebugMenu& menu = *debug::DebugMenu::Instance();
        menu.Add(std::make_shared<debug::ObjectPage>("Network Disconnection", data));
        // The log manager must exist before its page is made below, because that page takes a
        // reference to the instance.
        if (!debug::LogManager::IsValid()) {
            engine::Node* logs = engine::CreateNode("LogManager");
            logs->AddComponent<debug::LogManager>();
            engine::KeepAcrossLoads(*logs);
        }
        menu.Add(std::make_shared<debug::ObjectPage>("Log Manager", *debug::LogManager::Instance()));
        // The same object stands behind two pages; here the title alone differs from "Network
        // Disconnection".
        menu.Add(std::make_shared<debug::ObjectPage>("Character Viewer", data));
    }

    // Adds nothing if the console is not running yet, and does not try again, so StartConsole has
    // to come first.
    void ConsoleOverlay() const override {
        if (debug::DebugMenu::IsValid() && debug::ConsoleToGUI::IsValid()) {
            debug::DebugMenu::Instance()->Add(
                std::make_shared<debug::ObjectPage>("Console Overlay", *debug::ConsoleToGUI::Instance()));
        }
    }

    void ContentAccessibility() const override { GameContentAcessibilityManager::Instance().AddDebugPage(); }

    // Get is reached only with a connection, so the action does nothing when pressed offline.
    void DisconnectFriendly() const override {
        if (MultiplayerManager::IsConnected()) {
            MultiplayerManager::Get().StartDestroyConnection();
        }
    }

    void StopRanked() const override {
        if (MultiplayerManager::IsConnected()) {
            MultiplayerManager::Get().StopRankedMatch();
        }
    }

    // Asks the game flow for the change of context; the flow must already be running, as it is
    // used unchecked.
    void OpenCharacterViewer() const override {
        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eCharacterViewerContext);
    }
};

// Constant initialization finishes this object before any dynamic initializer runs, so the pointer
// installed below refers to a complete object.
constinit ToolsOfTheGlobalData g_toolsOfTheGlobalData;
// The comma expression installs the pages and then yields true; the variable exists only to run
// that call during static initialization.
[[maybe_unused]] const bool kToolsOfTheGlobalDataInstalled =
    (GlobalData::InstallDebugPages(&g_toolsOfTheGlobalData), true);

}  // namespace

}  // namespace game
