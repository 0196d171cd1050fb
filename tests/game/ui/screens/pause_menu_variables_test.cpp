#include "game/ui/screens/pause/pause_menu_variables.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/scene/call.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Clip = PauseMenuVariables::eAnimationList;

class PauseMenuClips : public EngineTest {};

// A touch pause panel's clips report their ends by name, as animation events do, and its script tells each one on.
TEST_F(PauseMenuClips, TellTheirEndsOnAsTheyCome) {
    engine::Node& node = *engine::CreateNode("PauseMenuMobile");
    auto& script = *node.AddComponent<PauseMenuVariables>();
    std::vector<Clip> heard;
    script.OnAnimationFinished.Add(&script, [&heard](Clip clip) { heard.push_back(clip); });
    RunFrames(1);
    for (const Clip clip : {Clip::Initial, Clip::Intro, Clip::Outro}) {
        const std::any id = static_cast<int>(clip);
        ASSERT_EQ(engine::CallByName(node, "OnAnimationCallback", {&id, 1}), 1);
    }
    EXPECT_EQ(heard, (std::vector{Clip::Initial, Clip::Intro, Clip::Outro}));
}

}  // namespace
}  // namespace game
