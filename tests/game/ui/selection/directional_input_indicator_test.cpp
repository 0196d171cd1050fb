/*
 * Sends direction messages to a pair of arrows built from a template and compares the sprite names
 * they show. The fixture's constructor writes and instantiates the template, Push delivers a
 * direction, and Shown reads both arrows back. The pushes go to one indicator in sequence, so its
 * state carries over from step to step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/scene/node.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/widgets/sprite.h"
#include "game/input/input_utils.h"
#include "game/ui/selection/focus_activation.h"
#include "support/engine_test.h"

namespace game {
namespace {

using InputUtils::eInputQuadrant;

/// A stepper's pair of arrows; only the left one has a sprite to show while it is pushed.
class DirectionalIndicator : public ContentTest {
protected:
    // The template has to be written before it can be instantiated. It leaves out the next arrow's
    // select state, which sets up the case of an arrow with no pushed look.
    DirectionalIndicator() {
        WriteResource("arrows.json", R"({"type": "Template", "name": "Arrows",
            "components": [{"type": "UIDirectionalInputIndicator",
                            "_prevIndicator": "#Prev", "_prevNormalState": "prev_off", "_prevSelectState": "prev_on",
                            "_nextIndicator": "#Next", "_nextNormalState": "next_off"}],
            "children": [{"name": "Prev", "components": [{"type": "Sprite"}]},
                         {"name": "Next", "components": [{"type": "Sprite", "sprite": "next_art"}]}]})");
        _arrows = engine::InstantiateTemplate("arrows.json");
        _indicator = _arrows->GetComponent<UIDirectionalInputIndicator>();
    }

    // The message is sent by name to the root node, which holds the indicator, with the direction
    // as its integer value.
    void Push(eInputQuadrant direction) {
        engine::UiInput::Notify(_arrows, "OnDirectionalInput", engine::Json(engine::ToInt(direction)));
    }
    // The previous arrow comes first and the next arrow second, the order used in the expected
    // lists.
    std::vector<std::string> Shown() const {
        return {_indicator->PrevIndicator()->SpriteName(), _indicator->NextIndicator()->SpriteName()};
    }

    engine::Node* _arrows = nullptr;
    UIDirectionalInputIndicator* _indicator = nullptr;
};

TEST_F(DirectionalIndicator, StartsOffAndLightsTheArrowOfItsOwnAxisUntilTheDirectionIsReleased) {
    EXPECT_TRUE(_indicator->IsHorizontal);
    // The template gives the next arrow "next_art" and the previous one no sprite, so both names
    // must come from the indicator's normal states.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"prev_off", "next_off"}));

    struct Step {
        const char* what;
        bool isHorizontal;
        eInputQuadrant direction;
        std::vector<std::string> shown;
    };
    // Order matters here: "prev_on" in the second and third steps is left over from the first, and
    // the release clears it before the axis changes.
    const Step steps[] = {
        {"left lights the previous arrow", true, eInputQuadrant::Left, {"prev_on", "next_off"}},
        {"another direction leaves it lit", true, eInputQuadrant::Up, {"prev_on", "next_off"}},
        // The next arrow has no sprite for its pushed look and keeps what it shows.
        {"right finds no pushed look for the next arrow", true, eInputQuadrant::Right, {"prev_on", "next_off"}},
        {"a release puts both out", true, eInputQuadrant::None, {"prev_off", "next_off"}},
        {"an upright pair ignores left", false, eInputQuadrant::Left, {"prev_off", "next_off"}},
        {"and lights the previous arrow for up", false, eInputQuadrant::Up, {"prev_on", "next_off"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The axis is set before the push because it decides which directions count: Up is ignored
        // by a level pair and lights the previous arrow of an upright one.
        _indicator->IsHorizontal = step.isHorizontal;
        Push(step.direction);
        EXPECT_EQ(Shown(), step.shown);
    }

    // The last step left the pair upright with the previous arrow lit, so Reset has both the axis
    // and the sprite to put back.
    _indicator->Reset();
    EXPECT_TRUE(_indicator->IsHorizontal);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"prev_off", "next_off"}));
}

}  // namespace
}  // namespace game
