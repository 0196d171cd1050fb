/*
 * Checks the debug tools in two ways: through what they return or log, and through the line
 * segments they leave in the global DebugLines. For the second, a test makes the lines visible,
 * calls a drawing function and lets DrawnSegments turn the quads made for a camera back into pairs
 * of end points. DrawnSegments also ages the lines, so each call sees only what was drawn since
 * the one before. The segments are compared in the order in which they were drawn.
 */
#include "game/debug/debug_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/node.h"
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
    // Only the two directions passed to the call, eBottom and eTop, matter. eTop alone gives the
    // half from (1, 2, 3) to (1, 2.5, 3). In the third case eLeft is ignored beside eBottom, and a
    // mask of eLeft and eRight shares nothing with this axis, so nothing is drawn.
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

using Warnings = EngineTest;

TEST_F(Warnings, AFailedCheckLogsItsTextFilledFromItsArgumentsAndAHeldOneNothing) {
    std::vector<std::string> warnings;
    // The sink writes into the vector above it. Locals are destroyed in reverse order, so the
    // vector has to be declared first to outlive the sink.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    DebugTools::Warning(true, "DoFielderSub() sub not found for {0}", std::string("Kestrel"));
    DebugTools::Warning(false, "Attempted to throw the ball a distance of {0}, but no time could be determined", 84.5f);
    // With no arguments given, the braces are plain text. The message must come through unchanged
    // and not be parsed as a format.
    DebugTools::Warning(false, "no holes {here}");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Attempted to throw the ball a distance of 84.5, but no time could be determined",
                            "no holes {here}"}));
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, IsThePathFromTheRootInQuotes) {
    engine::Node* stadium = engine::CreateNode("Stadium");
    engine::Node* mound = engine::CreateNode("Mound", stadium);
    // The quotes belong to the returned string. A root has no parent to name, so its path is its
    // own name.
    EXPECT_EQ(DebugTools::GetHierarchy(*stadium), "\"Stadium\"");
    EXPECT_EQ(DebugTools::GetHierarchy(*mound), "\"Stadium/Mound\"");
}

using DebugDrawing = EngineTest;

TEST_F(DebugDrawing, ACircleOfNoSegmentsDividesNothingByNought) {
    // A resolution that reached an integer division as 0 would end the whole test program, so
    // returning from the call is the result being tested here.
    for (const int resolution : {0, -3}) {
        DebugTools::DrawCircle(engine::Vec3(0.0f), 2.0f, resolution, engine::Color(1.0f));
    }
}

/// The segments drawn since the lines were last aged, each as its two ends, read back from the quads that show them.
std::vector<std::pair<engine::Vec3, engine::Vec3>> DrawnSegments() {
    // The quads are built for a viewer, so a camera is needed. It stands above and behind the
    // origin, away from the points that the tests draw.
    engine::Camera& camera = *engine::CreateNode("Camera")->AddComponent<engine::Camera>();
    camera.GetNode().SetPosition({0.0f, 10.0f, -10.0f});
    engine::BatchList batches;
    engine::Global<engine::DebugLines>().AddBatches(camera, batches);
    std::vector<std::pair<engine::Vec3, engine::Vec3>> segments;
    for (const engine::Batch& batch : batches) {
        // A line is shown as a quad of four corners: the first two lie at one end and the last two
        // at the other. The middle of each pair cancels the width of the line and gives back the
        // end point. The bound quad + 3 skips a remainder of fewer than four vertices.
        for (std::size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
            const auto middle = [&](std::size_t a, std::size_t b) {
                return (batch.vertices[quad + a].position + batch.vertices[quad + b].position) * 0.5f;
            };
            segments.emplace_back(middle(0, 1), middle(2, 3));
        }
    }
    // Ageing by a second removes the lines just read; without it the next call would return them
    // again.
    engine::Global<engine::DebugLines>().Age(1.0f);
    return segments;
}

TEST_F(DebugDrawing, ACircleTurnsFromForwardInWholeDegreeStepsAndIsOpenByWhatTheyLeaveOfAFullTurn) {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    // DebugLines is a global object, so a test that shows the lines hides them again at its end.
    lines.visible = true;
    const engine::Vec3 centre(1.0f, 0.5f, -1.0f);
    constexpr float kRadius = 2.0f;
    // 0 degrees points along +Z and the angle grows towards -X: at 90 degrees the point is centre
    // + (-2, 0, 0), which is (-1, 0.5, -1).
    const auto onCircle = [&](float degrees) {
        const float radians = degrees * engine::kDegToRad;
        return centre + engine::Vec3(-std::sin(radians), 0.0f, std::cos(radians)) * kRadius;
    };
    struct Case {
        int resolution;
        float stepDegrees;
    };
    // Seven steps of 51 degrees stop 3 degrees short of where they began.
    for (const Case test : {Case{4, 90.0f}, Case{7, 51.0f}}) {
        DebugTools::DrawCircle(centre, kRadius, test.resolution, engine::Color(1.0f));
        const auto segments = DrawnSegments();
        // The loop below indexes the segments by i and must not run when their number is wrong.
        ASSERT_EQ(segments.size(), static_cast<std::size_t>(test.resolution));
        for (int i = 0; i < test.resolution; ++i) {
            const auto& [from, to] = segments[static_cast<std::size_t>(i)];
            // Each segment runs from step i to step i + 1, so it begins where the one before it
            // ended.
            EXPECT_TRUE(engine::Approximately(from, onCircle(test.stepDegrees * i))) << test.resolution << " " << i;
            EXPECT_TRUE(engine::Approximately(to, onCircle(test.stepDegrees * (i + 1)))) << test.resolution << " " << i;
        }
        // Four steps of 90 degrees make 360 and close the circle. Seven steps reach only 7 * 51 =
        // 357 degrees, which leaves the last end apart from the first start.
        EXPECT_EQ(engine::Approximately(segments.back().second, segments.front().first), test.resolution == 4);
    }
    for (const int resolution : {0, -3}) {
        DebugTools::DrawCircle(centre, kRadius, resolution, engine::Color(1.0f));
        EXPECT_TRUE(DrawnSegments().empty()) << resolution;
    }
    lines.visible = false;
}

TEST_F(DebugDrawing, AMarkerDrawsOnlyTheEndsItsMaskNames) {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    lines.visible = true;
    const engine::Vec3 centre(1.0f, 2.0f, 3.0f);
    using Segments = std::vector<std::pair<engine::Vec3, engine::Vec3>>;
    struct Case {
        int mask;
        bool drawSecondaryLines;
        Segments expected;
    };
    // Each direction named gives one segment of half the marker, 0.5 along each axis it has.
    // eForwardTop and eBottomRight are diagonals: they do not bring in the plain eTop or eBottom
    // line, and they are drawn only while the secondary lines are asked for, so the last case
    // gives nothing. Where two segments are expected, their order is part of the check.
    const Case cases[] = {
        {engine::ToInt(eNone), true, {}},
        {engine::ToInt(eLeft) | engine::ToInt(eTop),
         true,
         {{centre - engine::Vec3(0.5f, 0, 0), centre}, {centre, centre + engine::Vec3(0, 0.5f, 0)}}},
        {engine::ToInt(eForwardTop) | engine::ToInt(eBottomRight),
         true,
         {{centre, centre + engine::Vec3(0, 0.5f, 0.5f)}, {centre, centre + engine::Vec3(0.5f, -0.5f, 0)}}},
        {engine::ToInt(eForwardTop) | engine::ToInt(eBottomRight), false, {}},
    };
    for (const Case& test : cases) {
        DebugTools::DrawMarkerAtPosition(centre, engine::Color(1.0f), DebugTools::kMarkerSize, test.drawSecondaryLines,
                                         test.mask);
        const Segments drawn = DrawnSegments();
        // A stop rather than a plain failure, since the loop uses an index of drawn to read
        // expected.
        ASSERT_EQ(drawn.size(), test.expected.size()) << test.mask;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_TRUE(engine::Approximately(drawn[i].first, test.expected[i].first)) << test.mask << " " << i;
            EXPECT_TRUE(engine::Approximately(drawn[i].second, test.expected[i].second)) << test.mask << " " << i;
        }
    }
    lines.visible = false;
}

TEST_F(DebugDrawing, AnArrowWhoseEndsMeetDrawsItsLinesOntoThePoint) {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    lines.visible = true;
    const engine::Vec3 point(2.0f, 1.0f, 3.0f);
    // Between equal ends there is no direction to build the arrow from. All three lines must still
    // be drawn, with both ends on the point itself.
    DebugTools::DrawDebugArrow(point, point, engine::Color(1.0f));
    const auto segments = DrawnSegments();
    ASSERT_EQ(segments.size(), 3u);
    for (const auto& [from, to] : segments) {
        EXPECT_TRUE(engine::Approximately(from, point));
        EXPECT_TRUE(engine::Approximately(to, point));
    }
    lines.visible = false;
}

}  // namespace
}  // namespace game
