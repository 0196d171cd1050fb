/*
 * Checks the text of trace lines and the two trackers for subscriptions and disposables.
 * Trace::Line is handed a node, a class and a method and joins the parts that are present. The
 * trackers keep shared lists and counts that outlast a test, so their checks compare with the
 * state found at the start.
 */
#include "game/debug/console/trace.h"

#include <gtest/gtest.h>

#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/control/fielder_controller.h"
#include "support/engine_test.h"

namespace game::debug {
namespace {

using TraceLine = EngineTest;

TEST_F(TraceLine, NamesTheFrameTheObjectTheClassAndTheMethodAndColoursOnlyTheListedClasses) {
    // No frame runs in this test, so one prefix holds for all of its lines.
    const std::string frame = "[" + std::to_string(engine::Time::Frame()) + "] ";
    // A null node, a null class and an empty method each leave out their brackets altogether.
    EXPECT_EQ(Trace::Line(nullptr, nullptr, {}, "kick-off"), frame + "kick-off");

    engine::Node* managers = engine::CreateNode("Managers");
    const GlobalData* global = managers->AddComponent<GlobalData>();
    EXPECT_EQ(Trace::Line(managers, global, "OnStart", "ready"),
              "<color=yellow>" + frame + "[Managers] [GlobalData] [OnStart] ready</color>");

    // Only the exact class is coloured.
    struct Assistant : FielderController {};
    // A derived class has a type_info of its own, so it does not inherit the base's colour.
    EXPECT_EQ(Trace::Line(nullptr, &typeid(Assistant), {}, "x").find("<color"), std::string::npos);
    EXPECT_NE(Trace::Line(nullptr, &typeid(FielderController), {}, "x").find("<color=orange>"), std::string::npos);

    engine::DestroyNow(managers);
    const engine::Ref<engine::Node> gone = managers;
    EXPECT_EQ(Trace::Line(gone, nullptr, "Run", "late"), frame + "[Run] late");
}

TEST(Trackers, EachSubscriptionIsItsOwnEntryAndOwnersAreNotKeptAlive) {
    // Other tests may have recorded entries already, so the growth is checked and not the total:
    // two equal records must add two.
    const size_t before = DelegateTracker::Delegates().size();
    {
        engine::Trackable owner;
        DelegateTracker::Record({&owner, "OnPitch"});
        DelegateTracker::Record({&owner, "OnPitch"});
        EXPECT_TRUE(DelegateTracker::Delegates().back().Owner);
    }
    ASSERT_EQ(DelegateTracker::Delegates().size(), before + 2);
    EXPECT_FALSE(DelegateTracker::Delegates().back().Owner) << "the entry stays, with an empty reference";

    DisposableTracker::Counter& counter = DisposableTracker::Get(typeid(DelegateTracker));
    // Taken as a baseline, since the counter for this type may not stand at zero.
    const int start = static_cast<int>(counter);
    counter.Increment();
    counter.Decrement();
    EXPECT_EQ(static_cast<int>(counter), start);
    EXPECT_EQ(counter.ToString(), std::to_string(start));
}

}  // namespace
}  // namespace game::debug
