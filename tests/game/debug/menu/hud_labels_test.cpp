/*
 * Checks which debug labels show on screen and how the right stick toggles debug objects. The
 * fixture starts the engine with or without the debug argument, puts GlobalData in the scene and
 * sets the phase to the menus. The label tests then add a label with a marker component, run
 * frames and read the state of the label and its node. The configuration test needs no scene: it
 * calls a static rule on plain records. The stick test reports pad axis values to the engine's
 * devices and watches two nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_button_press.h"
#include "game/debug/menu/hud_debug_menu.h"
#include "support/engine_test.h"

namespace game::debug {
namespace {

/// The global data object, with or without the debug switch on the command line.
class HudLabels : public EngineTest {
protected:
    // The argument list goes to the base constructor, so the switch is settled before GlobalData
    // is created. The phase is written after the first frame, so nothing done during that frame
    // can overwrite it.
    explicit HudLabels(bool debugFlag = true)
        : EngineTest({.arguments = debugFlag ? std::vector<std::string>{GlobalData::kDebugArgument}
                                             : std::vector<std::string>{}}) {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        RunFrame();
        GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    }

    /// A label on an object of its own, with the component that decides whether it shows.
    template <class Marker>
    Marker& AddMarker(engine::Label*& label) {
        // The label is added before the marker, so it is already on the node when the marker
        // arrives. It goes out through the reference parameter because the return value is the
        // marker.
        engine::Node* node = engine::CreateNode("Marker");
        label = node->AddComponent<engine::Label>();
        return *node->AddComponent<Marker>();
    }
};

class HudLabelsWithoutFlag : public HudLabels {
protected:
    HudLabelsWithoutFlag() : HudLabels(false) {}
};

TEST_F(HudLabels, TheDebugLabelShowsOutsideMatchesAndHidesDuringOne) {
    engine::Label* label = nullptr;
    AddMarker<HUDDebugMenu>(label);
    RunFrames(2);
    EXPECT_TRUE(label->IsEnabled());
    EXPECT_TRUE(label->GetNode().IsActive());

    // The same label has to vanish and come back, so the phase must be followed while running and
    // not just read once at the start.
    GlobalData::Instance()->GamePhase = eGamePhase::IN_GAME;
    RunFrame();
    EXPECT_FALSE(label->IsEnabled());
    GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
    RunFrame();
    EXPECT_TRUE(label->IsEnabled());
}

TEST_F(HudLabelsWithoutFlag, TheDebugLabelGoesAwayUnlessItsSceneAsksForIt) {
    engine::Label* hidden = nullptr;
    AddMarker<HUDDebugMenu>(hidden);
    engine::Label* asked = nullptr;
    // Set before the first frame runs, so the component has the request when it first decides.
    AddMarker<HUDDebugMenu>(asked).debug = true;
    // Without the flag the configuration marker has nothing to mark in a player's default file.
    engine::Label* embed = nullptr;
    AddMarker<HUDEmbedMenu>(embed);
    RunFrames(2);
    // Here the whole node goes inactive, while during a match the label component is what gets
    // disabled.
    EXPECT_FALSE(hidden->GetNode().IsActive());
    EXPECT_TRUE(asked->IsEnabled());
    EXPECT_TRUE(asked->GetNode().IsActive());
    EXPECT_FALSE(embed->GetNode().IsActive());
}

TEST(HudEmbedMenu, MarksAConfigurationThatSwitchesADebugOptionOnOrLeavesTheLiveRosterServer) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to a plain function pointer, which lets the cases stand
        // in a constant table.
        void (*change)(ConfigurationFile&);
        bool marked;
    };
    const Case cases[] = {
        {"a player's file", [](ConfigurationFile&) {}, false},
        {"only the error channel", [](ConfigurationFile& config) { config.errorChannel = true; }, false},
        {"the warning channel", [](ConfigurationFile& config) { config.warningChannel = true; }, true},
        {"the debug menu", [](ConfigurationFile& config) { config.useDebug = true; }, true},
        {"the internal roster server", [](ConfigurationFile& config) { config.RosterServer = eServer::Internal; },
         true},
        {"a test roster", [](ConfigurationFile& config) { config.RosterServerType = eRosterServerType::QA; }, true},
    };
    for (const Case& test : cases) {
        // A fresh configuration for each case keeps one case's change out of the next.
        ConfigurationFile config;
        test.change(config);
        EXPECT_EQ(HUDEmbedMenu::MarksConfiguration(config), test.marked) << test.what;
    }
}

TEST_F(HudLabels, EachPushOfTheRightStickTogglesOneObjectAndTheStickMustComeBackToRest) {
    engine::Node* node = engine::CreateNode("Switches");
    auto& press = *node->AddComponent<DebugButtonPress>();
    engine::Node* right = engine::CreateNode("Right", node);
    engine::Node* left = engine::CreateNode("Left", node);
    press.rStickRight = right;
    press.rStickLeft = left;
    engine::Devices& devices = engine::Global<engine::Devices>();
    const int pad = devices.ReportPadConnected("pad");

    devices.ReportPadAxis(pad, engine::PadAxis::RightX, 0.8f);
    // The count of ten matters: a toggle in every frame would flip an even number of times and
    // leave the node active again, so the check below tells one toggle from many.
    RunFrames(10);
    EXPECT_FALSE(right->IsActive()) << "held, it toggles once";
    devices.ReportPadAxis(pad, engine::PadAxis::RightX, 0.0f);
    RunFrames(3);
    devices.ReportPadAxis(pad, engine::PadAxis::RightX, 0.8f);
    RunFrames(3);
    EXPECT_TRUE(right->IsActive()) << "back to rest and pushed again, it toggles back";

    // From right straight to left, without passing the rest, toggles nothing.
    devices.ReportPadAxis(pad, engine::PadAxis::RightX, -0.8f);
    // The axis jumps from 0.8 to -0.8 with no report of 0 between them, so the switch is still
    // waiting for rest and both nodes keep their state.
    RunFrames(3);
    EXPECT_TRUE(left->IsActive());
    EXPECT_TRUE(right->IsActive());
}

}  // namespace
}  // namespace game::debug
