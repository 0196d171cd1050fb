/*
 * Checks that the derby goes on by itself when no screen holds it up. One test disables a screen
 * with no derby running and expects no report; the other feeds turn results to a coordinator
 * without screens and expects the turn to start at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "game/derby/derby_data.h"
#include "game/ui/screens/derby/derby_ui.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum DerbyTurnIncrementResult;

using DerbyScreenFlow = EngineTest;

TEST_F(DerbyScreenFlow, AScreenDisabledWhenNoDerbyRunsAnyMoreResumesNothing) {
    std::vector<bool> reports;
    auto& screen = *engine::CreateNode("Screen")->AddComponent<HRD_UIFinishedCallback>();
    screen.SetFinishCallback([&reports](bool disabledOrDestroyed) { reports.push_back(disabledOrDestroyed); });
    screen.GetNode().SetActive(false);
    // Lets a frame pass, so that a report delayed to the next frame would be caught too.
    RunFrame();
    EXPECT_TRUE(reports.empty());
}

TEST_F(DerbyScreenFlow, TurnsThatNeedNoScreenGoOnInTheSameCall) {
    // The coordinator comes without its screens here: a step whose screen is missing is passed over.
    auto& screens = *engine::CreateNode("DerbyUI")->AddComponent<DerbyUI>();
    RunFrame();
    struct Case {
        DerbyTurnIncrementResult result;
        const char* error;
    };
    const Case cases[] = {
        {eNextTurn, nullptr},
        {eNextMatch, nullptr},
        {Count, "Unhandled DerbyTurnIncrementResult in ProcessNextTurnResult!"},
    };
    for (const Case& c : cases) {
        int turnsStarted = 0;
        if (c.error != nullptr) {
            ExpectError(c.error);
        }
        // False goes with a turn already started inside the call. Even the unhandled value, which
        // logs an error, starts it once, so the game does not stall.
        EXPECT_FALSE(screens.ProcessNextTurnResult(c.result, [&turnsStarted] { ++turnsStarted; }))
            << engine::EnumName(c.result);
        EXPECT_EQ(turnsStarted, 1) << engine::EnumName(c.result);
        EXPECT_EQ(screens.CurrentActiveUI(), nullptr);
    }
}

}  // namespace
}  // namespace game
