/*
 * Flies a camera along Bezier splines and checks where it stands, what it shows and which
 * listeners hear the end. Flight tests build splines through the fixture, start them with
 * RunBezier, advance the engine with RunFrames and then read the fixture's camera. Frame counts
 * stand for time at sixty frames a second, often with a few to spare so that an expectation does
 * not hang on the exact frame of a change. Time scale and debug lines are global state, so the
 * tests that alter them set them back at their end. Further tests cover the manager that finds
 * flights by kind, the reset fade, the editing gizmos and the infield clamp.
 */
#include "game/camera/spline/camera_spline.h"

#include <map>
#include <string>

#include "engine/assets/template.h"
#include "engine/camera/post_effects.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/materials/texture.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_helpers.h"
#include "game/camera/effects/camera_transitions.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec3;
using SplineKind = CameraSplineManager::eCameraSplineType;

class CameraSplineTest : public EngineTest {
protected:
    CameraSplineTest() : _camera(engine::CreateNode("Camera")->AddComponent<engine::Camera>()) {}

    // Each point becomes a child node of the spline and is listed in m_Points in the order given,
    // which is the order of the curve's control points. The spline lives on its scene node, so the
    // returned reference holds only as long as that node does.
    CameraSpline& MakeSpline(float duration, std::initializer_list<Vec3> points) const {
        CameraSpline* spline = engine::CreateNode("Spline")->AddComponent<CameraSpline>();
        for (const Vec3& point : points) {
            spline->m_Points.push_back(engine::CreateNode("Point", &spline->GetNode()));
            spline->m_Points.back()->SetPosition(point);
        }
        spline->m_Duration = duration;
        spline->m_Camera = _camera;
        return *spline;
    }

    engine::Ref<engine::Camera> _camera;
};

TEST_F(CameraSplineTest, MarkersShapeAFlightAndItsSuccessorTakesTheCameraOver) {
    CameraSpline& first = MakeSpline(4.0f, {{0, 0, 0}, {8, 0, 0}, {8, 0, 8}});
    CameraSpline& second = MakeSpline(1.0f, {{-3, 2, 1}});
    // Two of four seconds is halfway, where a quadratic curve weighs its points 0.25, 0.5 and
    // 0.25: x = 0.5 * 8 + 0.25 * 8 = 6 and z = 0.25 * 8 = 2.
    EXPECT_EQ(first.BezierCurve(2.0f, false), Vec3(6, 0, 2));
    // Without a camera of its own, the successor can only move the one handed on by the first
    // flight.
    second.m_Camera = nullptr;
    first.m_NextImmediateSpline = &second;
    // The first marker gives no percentage and fires as the flight starts. The second cuts the
    // duration from 4 to 2 seconds at the halfway mark, when 2 seconds have already gone by, so
    // the flight is over at once.
    first.m_Events = {{.m_ChangeFOV = true, .m_FOV = 33.0f},
                      {.m_Percentage = 0.5f, .m_ChangeDuration = true, .m_Duration = 2.0f}};
    std::vector<CameraSpline*> successors;
    for (CameraSpline* spline : {&first, &second}) {
        spline->OnSplineEnd.Add(spline, [&](CameraSpline* next) { successors.push_back(next); });
    }

    first.RunBezier();
    RunFrames(1);
    EXPECT_EQ(_camera->fieldOfView, 33.0f);
    // 126 frames are 2.1 seconds: enough for the shortened flight and the start of its successor,
    // but far from the 4 seconds first set.
    RunFrames(125);
    EXPECT_EQ(successors, std::vector{&second});
    // A curve of a single point stays on that point, so the camera is here from the successor's
    // start to its end.
    EXPECT_EQ(_camera->GetNode().Position(), Vec3(-3, 2, 1));
    RunFrames(65);
    // The second flight lasts one second, or 60 frames, and reports null because nothing follows
    // it.
    EXPECT_EQ(successors, (std::vector<CameraSpline*>{&second, nullptr}));
}

/// Blends run beside the flight, each a frame at a time, and a stop cuts them off where they are: nothing is restored.
TEST_F(CameraSplineTest, BlendingMarkersRunBesideTheFlightAndAStopLeavesThemWhereTheyAre) {
    engine::CreateNode("Managers")->AddComponent<GlobalData>();
    CameraSpline& spline = MakeSpline(4.0f, {{0, 0, 0}, {8, 0, 0}});
    spline.m_Events = {{.m_ChangeFOV = true,
                        .m_InterpolateFOV = true,
                        .m_FOVInterp = {engine::eEase::Linear, 1.0f},
                        .m_FOV = 90.0f,
                        .m_ChangeRotation = true,
                        .m_InterpolateRotation = true,
                        .m_RotInterp = {engine::eEase::EaseInQuad, 1.0f},
                        .m_Rotation = {0, 90, 0}},
                       {.m_Percentage = 0.5f, .m_ChangeTimeScale = true, .m_TimeScale = 0.5f}};
    _camera->fieldOfView = 60.0f;

    spline.RunBezier();
    RunFrames(31);
    // Half a second in: the view is halfway there, and the turn too, since a turn blends evenly whatever its easing.
    EXPECT_NEAR(_camera->fieldOfView, 75.0f, 0.01f);
    // EaseInQuad would have turned only a quarter of the way by now, 22.5 degrees, so 45 shows
    // that the easing is not applied to a turn.
    EXPECT_NEAR(engine::ToEuler(_camera->GetNode().LocalRotation()).y, 45.0f, 0.1f);
    // The time scale marker sits at 50% of 4 seconds, and only half a second has passed.
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    spline.Stop();
    RunFrames(60);
    EXPECT_NEAR(_camera->fieldOfView, 75.0f, 0.01f);
    EXPECT_NEAR(engine::ToEuler(_camera->GetNode().LocalRotation()).y, 45.0f, 0.1f);

    // Unstopped, a blend comes to its target, at most a step short; the cut to half speed outlives the flight.
    std::vector<CameraSpline*> ends;
    spline.OnSplineEnd.Add(&spline, [&](CameraSpline* next) { ends.push_back(next); });
    // The stopped blend left 75 behind, so the start value is set again to give the second run the
    // full 30 degrees to cover.
    _camera->fieldOfView = 60.0f;
    spline.RunBezier();
    RunFrames(125);
    // A blend of 30 degrees over 60 frames moves 0.5 a frame, which makes the tolerance exactly
    // one step.
    EXPECT_NEAR(_camera->fieldOfView, 90.0f, 0.5f);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    EXPECT_TRUE(ends.empty());
    // Two seconds at full speed, two more at half.
    RunFrames(240);
    EXPECT_EQ(ends, std::vector<CameraSpline*>{nullptr});
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    engine::Time::SetScale(1.0f);
}

/// A looping flight never ends by itself, and its markers fire again on every lap.
TEST_F(CameraSplineTest, ALoopingFlightFiresItsMarkersOnEveryLapUntilStopped) {
    CameraSpline& spline = MakeSpline(0.5f, {{0, 0, 0}, {4, 0, 0}});
    spline.m_Loop = true;
    spline.m_Events = {{.m_Percentage = 0.5f, .m_ChangeFOV = true, .m_FOV = 20.0f}};
    bool ended = false;
    spline.OnSplineEnd.Add(&spline, [&](CameraSpline*) { ended = true; });
    spline.RunBezier();
    for (int lap = 0; lap < 3; ++lap) {
        // A lap is 30 frames with its marker in the middle. Setting the view back to 60 before
        // each lap makes a marker that fires only once show up as a failure on the next lap.
        _camera->fieldOfView = 60.0f;
        RunFrames(30);
        EXPECT_EQ(_camera->fieldOfView, 20.0f) << lap;
    }
    spline.Stop();
    const Vec3 stoppedAt = _camera->GetNode().Position();
    RunFrames(60);
    EXPECT_EQ(_camera->GetNode().Position(), stoppedAt);
    // Stop is silent: OnSplineEnd is raised neither by the laps nor by the stop itself.
    EXPECT_FALSE(ended);
}

/// The last flight of a chain may switch the camera's ambient occlusion off; one of several successors is drawn.
TEST_F(CameraSplineTest, AFlightEndsInOneOfItsRandomSuccessorsOrSwitchesTheOcclusionOff) {
    auto* occlusion = _camera->GetNode().AddComponent<engine::AmbientOcclusionEffect>();
    CameraSpline& first = MakeSpline(0.25f, {{0, 0, 0}});
    // The delay comes before the flight and adds to it, so the first spline ends after 0.5 + 0.25
    // seconds, about frame 45.
    first.m_Delay = 0.5f;
    CameraSpline& left = MakeSpline(0.25f, {{-5, 1, 0}});
    CameraSpline& right = MakeSpline(0.25f, {{5, 1, 0}});
    first.m_NextRandomSplines = {&left, &right};
    for (CameraSpline* successor : {&left, &right}) {
        successor->m_Camera = nullptr;
        // With this flag set, a flight disables the camera's occlusion effect when it ends. The
        // first flight leaves it unset, so the effect must last until the successor is done.
        successor->m_TurnOnAO = true;
    }
    CameraSpline* drawn = nullptr;
    first.OnSplineEnd.Add(&first, [&](CameraSpline* next) { drawn = next; });

    _camera->GetNode().SetPosition({0, 9, 0});
    first.RunBezier();
    RunFrames(29);
    // After 29 frames the half second of delay is not quite over, and the camera has not yet been
    // moved to the first point.
    EXPECT_EQ(_camera->GetNode().Position(), Vec3(0, 9, 0));
    RunFrames(20);
    // The draw is random, so either successor is right. This has to be an ASSERT, because drawn is
    // dereferenced below and would be null if the first flight had not ended.
    ASSERT_TRUE(drawn == &left || drawn == &right);
    // At frame 49 the successor is under way, with its own 15 frames not yet used up.
    EXPECT_TRUE(occlusion->IsEnabled());
    RunFrames(20);
    EXPECT_EQ(_camera->GetNode().Position(), drawn->m_Points.front()->Position());
    EXPECT_FALSE(occlusion->IsEnabled());
}

TEST_F(CameraSplineTest, EveryKindOfFlightShipsAndStopsWhenTold) {
    // No spline exists before the template is instantiated, and Play reports that by returning
    // false.
    EXPECT_FALSE(CameraSplineManager::Play(SplineKind::Intro, _camera));
    engine::InstantiateTemplate("camera/splines.json");
    for (const SplineKind kind : engine::EnumValues<SplineKind>()) {
        const CameraSpline* spline = CameraSplineManager::Get(kind);
        // Every kind must have a spline whose node bears the kind's name. The one kind allowed to
        // have no spline is None, since the fallback text matches its name alone.
        EXPECT_EQ(spline != nullptr ? spline->GetNode().Name() : "None", engine::EnumName(kind));
    }
    // A listener of one kind hears that kind's flight end, and only that one's.
    std::vector<CameraSpline*> ends;
    const auto heard = [&](CameraSpline* next) { ends.push_back(next); };
    EXPECT_TRUE(CameraSplineManager::RegisterSplineEvent(SplineKind::ClosePlayFirstBase, _camera.Get(), heard));
    EXPECT_FALSE(CameraSplineManager::RegisterSplineEvent(SplineKind::None, _camera.Get(), heard));
    // This flight has no listener, so the single null in ends comes from the first base flight,
    // which has no successor.
    CameraSplineManager::Play(SplineKind::ClosePlaySecondBase, _camera);
    CameraSplineManager::Play(SplineKind::ClosePlayFirstBase, _camera);
    RunFrames(95);
    EXPECT_EQ(ends, std::vector<CameraSpline*>{nullptr});

    CameraSplineManager::Play(SplineKind::HRDIntro, _camera);
    RunFrames(30);
    CameraSplineManager::StopAllSplines();
    const Vec3 stoppedAt = _camera->GetNode().Position();
    RunFrames(30);
    EXPECT_NE(stoppedAt, engine::kZero);
    EXPECT_EQ(_camera->GetNode().Position(), stoppedAt);

    // A flight that is gone leaves its kind empty, and the stop still reaches the flights after it.
    engine::Destroy(&CameraSplineManager::Get(SplineKind::Intro)->GetNode());
    RunFrames(1);
    EXPECT_EQ(CameraSplineManager::Get(SplineKind::Intro), nullptr);
    EXPECT_FALSE(CameraSplineManager::Play(SplineKind::Intro, _camera));
    CameraSplineManager::Play(SplineKind::HRDIntro, _camera);
    RunFrames(10);
    CameraSplineManager::StopAllSplines();
    const Vec3 stoppedAgainAt = _camera->GetNode().Position();
    RunFrames(10);
    EXPECT_EQ(_camera->GetNode().Position(), stoppedAgainAt);
}

TEST_F(CameraSplineTest, TheResetFadeHoldsUntilToldAndThenTakesHalfASecond) {
    auto* fade = _camera->GetNode().AddComponent<PlayResetTransitionCamera>();
    // Init is a routine that has to be started on the component, and it leaves the fade fully
    // opaque until DoTransition is called.
    fade->StartRoutine(fade->Init());
    RunFrames(60);
    EXPECT_TRUE(fade->IsNeeded());
    EXPECT_EQ(fade->BlendValue(), 1.0f);
    fade->DoTransition();
    RunFrames(15);
    // Fifteen of 30 frames leave half the blend. One frame is worth about 0.033, so the tolerance
    // allows for being one frame early or late.
    EXPECT_NEAR(fade->BlendValue(), 0.5f, 0.04f);
    RunFrames(18);
    EXPECT_FALSE(fade->IsNeeded());
    // The fade disables its own component when it is done, so using it again means enabling it
    // first.
    EXPECT_FALSE(fade->IsEnabled());
}

TEST_F(CameraSplineTest, TheResetFadeKeepsItsPictureWhileTheCameraKeepsItsSize) {
    auto* fade = _camera->GetNode().AddComponent<PlayResetTransitionCamera>();
    const auto freezeAndFade = [&] {
        fade->SetEnabled(true);
        fade->StartRoutine(fade->Init());
        RunFrames(2);
        fade->DoTransition();
        RunFrames(40);
        EXPECT_FALSE(fade->IsEnabled());
        return fade->FrozenPicture();
    };
    // Holding the first picture keeps its texture alive, so a later one cannot reuse its address
    // and be mistaken for it.
    const std::shared_ptr<engine::RenderTexture> first = freezeAndFade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(freezeAndFade(), first);

    // Halving the viewport's width changes the camera's pixel size, and that calls for a new
    // picture.
    _camera->viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    const std::shared_ptr<engine::RenderTexture> narrower = freezeAndFade();
    ASSERT_NE(narrower, nullptr);
    EXPECT_NE(narrower, first);
    EXPECT_EQ(narrower->Width(), _camera->PixelWidth());
    EXPECT_EQ(narrower->Height(), _camera->PixelHeight());
}

/// What the developers' lines show since they were last aged: each segment's ends, by colour.
std::map<std::string, std::vector<std::pair<Vec3, Vec3>>> ShownSegments(const engine::Camera& camera) {
    engine::BatchList batches;
    engine::Global<engine::DebugLines>().AddBatches(camera, batches);
    // Ageing the lines after reading them clears them out, so the next call returns only what was
    // drawn in between.
    engine::Global<engine::DebugLines>().Age(1.0f);
    std::map<std::string, std::vector<std::pair<Vec3, Vec3>>> segments;
    for (const engine::Batch& batch : batches) {
        // Each segment arrives as a quad of four vertices, with 0 and 1 on either side of one end
        // and 2 and 3 on either side of the other. The midpoint of each pair gives back the end
        // itself.
        for (std::size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
            const auto middle = [&](std::size_t a, std::size_t b) {
                return (batch.vertices[quad + a].position + batch.vertices[quad + b].position) * 0.5f;
            };
            const engine::Color color = batch.vertices[quad].color;
            const std::string name = color == engine::kRed ? "red" : color == engine::kGreen ? "green" : "other";
            segments[name].emplace_back(middle(0, 1), middle(2, 3));
        }
    }
    return segments;
}

/// While it is edited, a spline takes its new children as points, and shows its curve, a cube at each marker and a
/// sphere round each point; a point that has gone is dropped, and that time nothing is shown.
TEST_F(CameraSplineTest, EditingASplineAdoptsItsChildrenAndShowsCurveMarkersAndPoints) {
    engine::Global<engine::DebugLines>().visible = true;
    _camera->GetNode().SetPosition({0, 30, -30});
    CameraSpline& spline = MakeSpline(1.0f, {{0, 0, 0}, {4, 0, 0}});
    // The node is made a child of the spline but kept out of m_Points, so only DrawGizmos can add
    // it there.
    engine::Node* adopted = engine::CreateNode("Point", &spline.GetNode());
    adopted->SetPosition({4, 0, 4});
    spline.m_Events = {{.m_Percentage = 0.5f}};

    spline.DrawGizmos();
    ASSERT_EQ(spline.m_Points.size(), 3u);
    EXPECT_EQ(spline.m_Points.back(), adopted);
    auto shown = ShownSegments(*_camera);
    constexpr std::size_t kCurveSegments = 100;
    constexpr std::size_t kSphereSegments = 96;
    // Curve and spheres are both green, so the count is 100 + 3 * 96 = 388. The checks below also
    // rely on the order: the curve first, then the spheres in the order of the points.
    ASSERT_EQ(shown["green"].size(), kCurveSegments + 3 * kSphereSegments);
    EXPECT_TRUE(engine::Approximately(shown["green"].front().first, Vec3(0, 0, 0)));
    EXPECT_TRUE(engine::Approximately(shown["green"][kCurveSegments - 1].second, Vec3(4, 0, 4)));
    for (std::size_t i = kCurveSegments; i < shown["green"].size(); ++i) {
        // Segments 100 to 195 belong to the first point, 196 to 291 to the second and 292 to 387
        // to the third.
        const Vec3 point = spline.m_Points[(i - kCurveSegments) / kSphereSegments]->Position();
        EXPECT_NEAR(engine::Distance(shown["green"][i].first, point), 1.0f, 1e-4f) << i;
    }
    // The marker's cube, half a metre wide, stands on the curve halfway along it.
    ASSERT_EQ(shown["red"].size(), 12u);
    for (const auto& [from, to] : shown["red"]) {
        EXPECT_NEAR(engine::Distance(from, to), 0.5f, 1e-5f);
        for (const Vec3& end : {from, to}) {
            // Halfway along, the curve is at x = 0.5 * 4 + 0.25 * 4 = 3 and z = 0.25 * 4 = 1.
            // Taking absolute values folds the cube's eight corners onto one, a quarter metre out
            // on each axis.
            const Vec3 offset = glm::abs(end - Vec3(3, 0, 1));
            EXPECT_TRUE(engine::Approximately(offset, Vec3(0.25f))) << offset.x << " " << offset.y << " " << offset.z;
        }
    }

    engine::Destroy(adopted);
    RunFrames(1);
    spline.DrawGizmos();
    EXPECT_EQ(spline.m_Points.size(), 2u);
    EXPECT_TRUE(ShownSegments(*_camera).empty());
    // The call before this one dropped the dead point, so this one draws again, with two spheres.
    spline.DrawGizmos();
    EXPECT_EQ(ShownSegments(*_camera)["green"].size(), kCurveSegments + 2 * kSphereSegments);
    engine::Global<engine::DebugLines>().visible = false;
}

/// The clamped camera never goes behind either baseline, however high it flies.
TEST_F(CameraSplineTest, AnInfieldCameraStaysInsideTheBaselines) {
    struct Case {
        Vec3 at;
        Vec3 clamped;
    };
    CameraInfieldClamper& clamper = *_camera->GetNode().AddComponent<CameraInfieldClamper>();
    // The default offset lets x and z go down to -6 and leaves height alone. The last case lies
    // exactly on the limit and must not move.
    for (const Case& c : {Case{{-10, 5, 3}, {-6, 5, 3}}, Case{{4, 30, -8}, {4, 30, -6}}, Case{{-7, 1, -7}, {-6, 1, -6}},
                          Case{{-6, 2, 9}, {-6, 2, 9}}}) {
        _camera->GetNode().SetPosition(c.at);
        RunFrames(1);
        EXPECT_EQ(_camera->GetNode().Position(), c.clamped);
    }
    // The camera still stands at (-6, 2, 9) from the last case; with no offset the limit is 0, so
    // x is pulled up to 0.
    clamper.OffsetFromBaseline = 0.0f;
    RunFrames(1);
    EXPECT_EQ(_camera->GetNode().Position(), Vec3(0, 2, 9));
}

}  // namespace
}  // namespace game
