#include "game/debug/debug_tools.h"

#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum Direction3D;

TEST(MarkerEnds, AMaskDrawsTheWholeLineHalfOfItOrNothing) {
    const engine::Vec3 centre(1.0f, 2.0f, 3.0f);
    const engine::Vec3 offset(0.0f, 0.5f, 0.0f);
    struct Case {
        int mask;
        bool drawn;
        engine::Vec3 start;
        engine::Vec3 end;
    };
    const Case cases[] = {
        {engine::ToInt(eAll), true, centre - offset, centre + offset},
        {engine::ToInt(eTop), true, centre, centre + offset},
        {engine::ToInt(eBottom) | engine::ToInt(eLeft), true, centre - offset, centre},
        {engine::ToInt(eLeft) | engine::ToInt(eRight), false, {}, {}},
        {engine::ToInt(eNone), false, {}, {}},
    };
    for (const Case& test : cases) {
        // What a segment that is not drawn leaves behind is what it held before.
        DebugTools::DrawInfo info{{9.0f, 9.0f, 9.0f}, {9.0f, 9.0f, 9.0f}};
        EXPECT_EQ(DebugTools::GetDrawInfoFromDirectionMask(test.mask, centre, eBottom, eTop, offset, info), test.drawn)
            << test.mask;
        EXPECT_EQ(info.StartPosition, test.drawn ? test.start : engine::Vec3(9.0f)) << test.mask;
        EXPECT_EQ(info.EndPosition, test.drawn ? test.end : engine::Vec3(9.0f)) << test.mask;
    }
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, IsThePathFromTheRootInQuotes) {
    engine::Node* stadium = engine::CreateNode("Stadium");
    engine::Node* mound = engine::CreateNode("Mound", stadium);
    EXPECT_EQ(DebugTools::GetHierarchy(*stadium), "\"Stadium\"");
    EXPECT_EQ(DebugTools::GetHierarchy(*mound), "\"Stadium/Mound\"");
}

using DebugDrawing = EngineTest;

TEST_F(DebugDrawing, ACircleOfNoSegmentsDividesNothingByNought) {
    for (const int resolution : {0, -3}) {
        DebugTools::DrawCircle(engine::Vec3(0.0f), 2.0f, resolution, engine::Color(1.0f));
    }
}

}  // namespace
}  // namespace game
