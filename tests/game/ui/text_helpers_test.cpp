#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "game/characters/lettering/curved_ui_label.h"
#include "game/ui/helpers/text_helpers.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CurveCorrection : public ContentTest {};

TEST_F(CurveCorrection, ANameOfAKnownLengthReshapesTheCurveAndOtherLengthsLeaveIt) {
    WriteResource("lettering.json", R"({
      "type": "Template", "name": "Lettering",
      "components": [
        {"type": "CurvedUILabel", "text": "OKONKWO", "b0": "B0", "b1": "B1", "b2": "B2", "b3": "B3"},
        {"type": "CurvedUILabelCorrection", "curveOffsets": [
          {}, {}, {"p0": [-40, 0, 0], "p1": [-20, 16, 0], "p2": [20, 16, 0], "p3": [40, 0, 0], "offset": 0.05}]}
      ],
      "children": [{"name": "B0"}, {"name": "B1", "position": [0, 8, 0]}, {"name": "B2"}, {"name": "B3"}]
    })");
    engine::Node& node = *engine::InstantiateTemplate("lettering.json");
    auto& correction = *node.GetComponent<CurvedUILabelCorrection>();
    const CurvedUILabel& label = *node.GetComponent<CurvedUILabel>();

    for (const int letters : {-1, 3, 40}) {
        correction.CorrectCurve(letters);
        EXPECT_EQ(label.ControlNode(1)->LocalPosition(), engine::Vec3(0.0f, 8.0f, 0.0f)) << letters;
        EXPECT_EQ(label.curveOffset, 0.0f) << letters;
    }
    correction.CorrectCurve(2);
    EXPECT_EQ(label.ControlNode(0)->LocalPosition(), engine::Vec3(-40.0f, 0.0f, 0.0f));
    EXPECT_EQ(label.ControlNode(2)->LocalPosition(), engine::Vec3(20.0f, 16.0f, 0.0f));
    EXPECT_EQ(label.ControlNode(3)->LocalPosition(), engine::Vec3(40.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(label.curveOffset, 0.05f);
}

}  // namespace
}  // namespace game
