#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "game/ui/widgets/display_widgets.h"
#include "support/engine_test.h"

namespace game {
namespace {

class RadarChart : public ContentTest {
protected:
    RadarChart() {
        WriteResource("radar.json", R"({
          "type": "Template", "name": "Radar",
          "components": [{"type": "Spidergraph", "graphCenter": "Middle", "graphPoints": [
            {"node": "Corner0", "line": "Edge0"}, {"node": "Corner1", "line": "Edge1"}]}],
          "children": [
            {"name": "Middle"},
            {"name": "Corner0", "position": [100, 0, 0]},
            {"name": "Corner1", "position": [0, 100, 0]},
            {"name": "Edge0", "components": [{"type": "Widget", "height": 4}]},
            {"name": "Edge1", "components": [{"type": "Widget", "height": 4}]}
          ]
        })");
        root = engine::InstantiateTemplate("radar.json");
        chart = root->GetComponent<Spidergraph>();
    }

    engine::Vec2 Corner(int index) const {
        return engine::Vec2(root->Find(index == 0 ? "Corner0" : "Corner1")->LocalPosition());
    }

    engine::Node* root = nullptr;
    Spidergraph* chart = nullptr;
};

TEST_F(RadarChart, EachCornerGrowsFromTheMiddleToItsShareOfTheRangeAndTheEdgesJoinThem) {
    EXPECT_EQ(Corner(0), engine::Vec2(0.0f));
    EXPECT_EQ(Corner(1), engine::Vec2(0.0f));

    struct Case {
        float value;
        float share;
    };
    for (const Case one : {Case{55.0f, 0.5f}, Case{150.0f, 1.0f}, Case{10.0f, 0.0f}, Case{4.0f, 0.0f}}) {
        SCOPED_TRACE(one.value);
        chart->ChangePointValue(0, one.value);
        chart->ChangePointValue(1, 100.0f);
        RunSeconds(1.0f);
        EXPECT_NEAR(Corner(0).x, 100.0f * one.share, 0.5f);
        EXPECT_NEAR(Corner(0).y, 0.0f, 0.5f);
        EXPECT_NEAR(Corner(1).y, 100.0f, 0.5f);
        const float edge = root->Find("Edge0")->GetComponent<engine::Widget>()->Width();
        EXPECT_NEAR(edge, engine::Distance(Corner(0), Corner(1)), 0.5f);
    }
}

}  // namespace
}  // namespace game
