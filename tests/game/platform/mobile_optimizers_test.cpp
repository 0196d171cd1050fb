#include "game/platform/mobile_optimizers.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "support/engine_test.h"

namespace game {
namespace {

using MobileOptimizers = ContentTest;

TEST_F(MobileOptimizers, ANodeMissingWhatItAdjustsIsReportedAndTheSceneStillLoads) {
    WriteResource("loose.json", R"({"type": "Template", "name": "Loose", "children": [
        {"name": "Banner", "position": [1, 2, 3], "components": [{"type": "MobileResnapObject"}]},
        {"name": "Caption", "components": [{"type": "MobileLabelAnchor"}]},
        {"name": "After"}
    ]})");
    ExpectError("MobileResnapObject.SnapTo not set on");
    ExpectError("Label");
    engine::Node& loose = *engine::InstantiateTemplate("loose.json");
    RunFrames(1);

    const engine::Node* banner = loose.Find("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->LocalPosition(), engine::Vec3(1, 2, 3));
    EXPECT_NE(loose.Find("After"), nullptr);
}

}  // namespace
}  // namespace game
