#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/scene/call.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/ui/screens/season_transition/replace_players_screen.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Clip = ReplacePlayersVariables::eAnimationList;

class SigningScreenClips : public EngineTest {};

// The signing screen's clips report their ends by name, as animation events do, and the script tells each one on.
TEST_F(SigningScreenClips, TellTheirEndsOnAsTheyCome) {
    engine::CreateNode("Managers")->AddComponent<GlobalData>();
    engine::Node& node = *engine::CreateNode("ReplacePlayers");
    auto& script = *node.AddComponent<ReplacePlayersVariables>();
    std::vector<Clip> heard;
    script.OnAnimationFinished.Add(&script, [&heard](Clip clip) { heard.push_back(clip); });
    RunFrames(1);
    for (const Clip clip : {Clip::Intro, Clip::Outro, Clip::Idle}) {
        const std::any id = static_cast<int>(clip);
        ASSERT_EQ(engine::CallByName(node, "OnAnimationCallback", {&id, 1}), 1);
    }
    EXPECT_EQ(heard, (std::vector{Clip::Intro, Clip::Outro, Clip::Idle}));
}

}  // namespace
}  // namespace game
