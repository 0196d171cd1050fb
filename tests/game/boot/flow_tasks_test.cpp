#include "game/boot/flow_tasks.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/render/materials/texture.h"
#include "support/engine_test.h"

namespace game {
namespace {

using FlowTasks = EngineTest;
using Status = framework::Task::Status;

constexpr float kFrame = 1.0f / 60.0f;

// The collection runs as often as it was asked to, all in the first step; asked for none, it frees nothing.
TEST_F(FlowTasks, TheCollectionFreesWhatNobodyHoldsOnlyWhenAskedToRunAtLeastOnce) {
    for (const int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        std::weak_ptr<engine::Texture> unused = engine::LoadAsset<engine::Texture>("PlayerHeads/ImageNotFound.png");
        ASSERT_FALSE(unused.expired()) << "the asset cache holds what it loaded";
        InvokeGCTask task(count);
        EXPECT_EQ(task.Execute(kFrame), Status::Succeeded);
        RunFrame();
        EXPECT_EQ(unused.expired(), count > 0);
    }
}

}  // namespace
}  // namespace game
