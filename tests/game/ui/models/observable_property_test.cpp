/*
 * Checks how ModelData::Property tells its subscribers of a change through OnValueChanged. Each
 * test subscribes lambdas together with a Trackable, writes the property and compares what the
 * lambdas recorded with the expected values, order or count. The first three tests use plain
 * values; the last holds a reference to a scene node and so runs on the engine fixture.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/models/model.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(ObservableProperty, OnlyARealChangeIsHeardOnceAfterItIsStoredAndTheSilentSetIsNeverHeard) {
    ModelData::Property<int> innings(7);
    EXPECT_EQ(innings.Value(), 7);
    std::vector<int> heard;
    // Filled by reading the property back during the notice, so it equals the heard list only if a
    // value is stored before its subscribers are called.
    std::vector<int> storedWhenHeard;
    const engine::Trackable ear;
    innings.OnValueChanged.Add(&ear, [&](int value) {
        heard.push_back(value);
        storedWhenHeard.push_back(innings.Value());
    });

    // Starting from 7, writing 7 changes nothing, and neither does writing 3 over the silently
    // stored 3, so only 9 and 4 are heard.
    innings.SetValue(7);
    innings.SetValue(9);
    innings.SetValueSilent(3);
    innings.SetValue(3);
    innings.SetValue(4);
    EXPECT_EQ(heard, (std::vector<int>{9, 4}));
    EXPECT_EQ(storedWhenHeard, heard) << "a subscriber reads the new value";
}

TEST(ObservableProperty, SubscribersAreCalledInTheirOrderAndOneAddedDuringANoticeHearsOnlyTheNext) {
    ModelData::Property<bool> visible;
    std::vector<int> calls;
    const engine::Trackable first;
    const engine::Trackable second;
    const engine::Trackable late;
    bool hasAddedLate = false;
    visible.OnValueChanged.Add(&first, [&](bool) {
        calls.push_back(1);
        // The exchange returns the old flag, so the late subscriber is added in the first notice
        // and not again in the second.
        if (!std::exchange(hasAddedLate, true)) {
            visible.OnValueChanged.Add(&late, [&](bool) { calls.push_back(3); });
        }
    });
    visible.OnValueChanged.Add(&second, [&](bool) { calls.push_back(2); });

    visible.SetValue(true);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    visible.SetValue(false);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

// A subscriber that writes the property again starts a notice of its own, which runs to its end first; the subscribers
// after it then still hear the value that they were being told of, though the property has moved on.
TEST(ObservableProperty, AWriteFromASubscriberIsHeardOutBeforeTheRestHearTheFirstValue) {
    ModelData::Property<int> outs;
    std::vector<int> heardByLater;
    const engine::Trackable corrector;
    const engine::Trackable later;
    outs.OnValueChanged.Add(&corrector, [&outs](int value) {
        // This condition ends the recursion: 3 is corrected to 2, and the nested notice of 2 comes
        // back here and writes nothing.
        if (value > 2) {
            outs.SetValue(2);
        }
    });
    outs.OnValueChanged.Add(&later, [&heardByLater](int value) { heardByLater.push_back(value); });

    outs.SetValue(3);
    EXPECT_EQ(heardByLater, (std::vector<int>{2, 3}));
    EXPECT_EQ(outs.Value(), 2);
}

class ViewProperty : public EngineTest {};

TEST_F(ViewProperty, HearsAChangeToNoneOnlyWhenItHeldOneAndTakesADestroyedViewAway) {
    ModelData::Property<engine::Ref<engine::Node>> view;
    int heard = 0;
    const engine::Trackable ear;
    view.OnValueChanged.Add(&ear, [&heard](const engine::Ref<engine::Node>&) { ++heard; });

    view.SetValue(nullptr);
    EXPECT_EQ(heard, 0) << "none over none";
    engine::Node* menu = engine::CreateNode("Menu");
    view.SetValue(menu);
    view.SetValue(menu);
    EXPECT_EQ(heard, 1);
    view.SetValue(nullptr);
    EXPECT_EQ(heard, 2);

    view.SetValue(menu);
    engine::DestroyNow(menu);
    // Putting the menu back was the third notice and this write is the fourth, so a reference to a
    // destroyed node must not count as equal to none.
    view.SetValue(nullptr);
    EXPECT_EQ(heard, 4) << "a destroyed view is still taken away";
    EXPECT_EQ(view.Value(), nullptr);
}

}  // namespace
}  // namespace game
