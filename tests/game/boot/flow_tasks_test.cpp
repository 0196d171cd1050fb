/*
 * Checks two pieces of the flow in a running engine: InvokeGCTask, which frees assets that nobody
 * holds, and DelayComponent, which holds up the entry of a context. The delay is measured on the
 * engine's clock, with a real context system running WaitingFlow, whose one context contains
 * nothing but the delay.
 */
#include "game/boot/flow_tasks.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/texture.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_system.h"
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
        // The shared pointer returned by the load is gone once this statement ends; the weak one
        // watches the asset without keeping it alive.
        std::weak_ptr<engine::Texture> unused = engine::LoadAsset<engine::Texture>("PlayerHeads/ImageNotFound.png");
        ASSERT_FALSE(unused.expired()) << "the asset cache holds what it loaded";
        InvokeGCTask task(count);
        EXPECT_EQ(task.Execute(kFrame), Status::Succeeded);
        // The asset is looked at only after a further frame, although the task has already
        // reported success.
        RunFrame();
        EXPECT_EQ(unused.expired(), count > 0);
    }
}

/// A flow of one context, which waits as it is entered.
class WaitingFlow : public framework::GFContextMgr {
public:
    static constexpr std::uint32_t kOnlyContext = 1;

    // The number registered here is the one that the test names as the entry point.
    explicit WaitingFlow(framework::GFAsyncTaskMgr& tasks) : GFContextMgr(tasks) { RegisterContextUid(kOnlyContext); }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId /*contextUid*/) override {
        auto context = std::make_unique<framework::GFContext>(AsyncTaskMgr());
        context->AddContextComponent<DelayComponent>();
        return context;
    }
};

TEST_F(FlowTasks, AContextWithADelayIsEnteredHalfASecondAfterItsEntryBegins) {
    framework::GFContextSystem system;
    auto& flow = system.AddContextMgr<WaitingFlow>();
    system.SetEntryPoint<WaitingFlow>(framework::GFId(WaitingFlow::kOnlyContext));
    system.StartSession();
    const float began = engine::Time::Now();
    const auto entered = [&] {
        const framework::GFContext* context = flow.CurrentContext();
        return context != nullptr && context->EnterStatus() == framework::GFContextEnterStatus::eEntered;
    };
    // Gives up after two seconds of engine time, so an entry that never completes fails below
    // instead of looping forever.
    while (!entered() && engine::Time::Now() - began < 2.0f) {
        RunFrame();
        // Both calls are needed in each round: RunFrame moves the clock that is being read,
        // UpdateSession moves the flow.
        system.UpdateSession(kFrame);
    }
    ASSERT_TRUE(entered());
    const float waited = engine::Time::Now() - began;
    EXPECT_GE(waited, DelayComponent::TIME_BEFORE_START_TO_LOAD);
    // Four frames of slack, about 0.067 seconds, cover the steps around the delay: a delay of 0.5
    // has to end before roughly 0.567.
    EXPECT_LT(waited, DelayComponent::TIME_BEFORE_START_TO_LOAD + 4 * kFrame);
}

}  // namespace
}  // namespace game
