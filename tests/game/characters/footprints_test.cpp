#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/footprint_cleanup.h"
#include "game/characters/parts/footprint_spawn_manager.h"
#include "support/engine_test.h"
#include "support/uninstalled.h"

namespace game {
namespace {

using FootprintSpawner = EngineTest;

/// A figure with a spawner, under an object of its own.
void AddFigure(const char* holder) {
    engine::Node* figure = engine::CreateNode("Figure");
    figure->SetParent(engine::CreateNode(holder));
    figure->AddComponent<FootprintSpawnManager>();
}

// A spawner asks the running whether its figure is a base runner's. One that starts while the running has not said
// who is fails loudly, rather than leave every figure, the runners' too, standing still without a word.
TEST_F(FootprintSpawner, StartingFailsLoudlyWhileTheRunningHasNotSaidWhoIsARunner) {
    ASSERT_NE(FootprintSpawnManager::Installed(), nullptr) << "the running installs its answer as the program starts";
    AddFigure("Fielder");
    RunFrames(2);

    const support::Uninstalled<FootprintSpawnManager> uninstalled;
    ExpectError("the running has not installed who is a runner");
    AddFigure("Runner");
    RunFrames(2);
}

// The field keeps at most 200 marks: the next one takes the oldest away, and only that one.
TEST_F(FootprintSpawner, TheFieldsMarksMakeRoomForANewOneByTheOldest) {
    FootprintCleanup& cleanup = *engine::CreateNode("Footprints")->AddComponent<FootprintCleanup>();
    std::vector<engine::Ref<engine::Node>> marks;
    const auto addMark = [&] {
        marks.emplace_back(engine::CreateNode("Mark"));
        cleanup.AddFootprint(marks.back());
        RunFrames(1);
    };
    for (int mark = 1; mark <= 200; ++mark) {
        addMark();
        ASSERT_TRUE(marks.front()) << "the first mark went as mark " << mark << " came";
    }
    addMark();
    EXPECT_FALSE(marks.front()) << "the 201st mark";
    EXPECT_TRUE(marks[1]);
    EXPECT_TRUE(marks.back());
}

}  // namespace
}  // namespace game
