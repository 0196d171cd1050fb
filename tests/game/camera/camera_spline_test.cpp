#include "game/camera/spline/camera_spline.h"

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"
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
    EXPECT_EQ(first.BezierCurve(2.0f, false), Vec3(6, 0, 2));
    second.m_Camera = nullptr;
    first.m_NextImmediateSpline = &second;
    first.m_Events = {{.m_ChangeFOV = true, .m_FOV = 33.0f},
                      {.m_Percentage = 0.5f, .m_ChangeDuration = true, .m_Duration = 2.0f}};
    std::vector<CameraSpline*> successors;
    for (CameraSpline* spline : {&first, &second}) {
        spline->OnSplineEnd.Add(spline, [&](CameraSpline* next) { successors.push_back(next); });
    }

    first.RunBezier();
    RunFrames(1);
    EXPECT_EQ(_camera->fieldOfView, 33.0f);
    RunFrames(125);
    EXPECT_EQ(successors, std::vector{&second});
    EXPECT_EQ(_camera->GetNode().Position(), Vec3(-3, 2, 1));
    RunFrames(65);
    EXPECT_EQ(successors, (std::vector<CameraSpline*>{&second, nullptr}));
}

TEST_F(CameraSplineTest, EveryKindOfFlightShipsAndStopsWhenTold) {
    EXPECT_FALSE(CameraSplineManager::Play(SplineKind::Intro, _camera));
    engine::InstantiateTemplate("camera/splines.json");
    for (const SplineKind kind : engine::EnumValues<SplineKind>()) {
        const CameraSpline* spline = CameraSplineManager::Get(kind);
        EXPECT_EQ(spline != nullptr ? spline->GetNode().Name() : "None", engine::EnumName(kind));
    }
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
    fade->StartRoutine(fade->Init());
    RunFrames(60);
    EXPECT_TRUE(fade->IsNeeded());
    EXPECT_EQ(fade->BlendValue(), 1.0f);
    fade->DoTransition();
    RunFrames(15);
    EXPECT_NEAR(fade->BlendValue(), 0.5f, 0.04f);
    RunFrames(18);
    EXPECT_FALSE(fade->IsNeeded());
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
    const std::shared_ptr<engine::RenderTexture> first = freezeAndFade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(freezeAndFade(), first);

    _camera->viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    const std::shared_ptr<engine::RenderTexture> narrower = freezeAndFade();
    ASSERT_NE(narrower, nullptr);
    EXPECT_NE(narrower, first);
    EXPECT_EQ(narrower->Width(), _camera->PixelWidth());
    EXPECT_EQ(narrower->Height(), _camera->PixelHeight());
}

/// The clamped camera never goes behind either baseline, however high it flies.
TEST_F(CameraSplineTest, AnInfieldCameraStaysInsideTheBaselines) {
    struct Case {
        Vec3 at;
        Vec3 clamped;
    };
    CameraInfieldClamper& clamper = *_camera->GetNode().AddComponent<CameraInfieldClamper>();
    for (const Case& c : {Case{{-10, 5, 3}, {-6, 5, 3}}, Case{{4, 30, -8}, {4, 30, -6}}, Case{{-7, 1, -7}, {-6, 1, -6}},
                          Case{{-6, 2, 9}, {-6, 2, 9}}}) {
        _camera->GetNode().SetPosition(c.at);
        RunFrames(1);
        EXPECT_EQ(_camera->GetNode().Position(), c.clamped);
    }
    clamper.OffsetFromBaseline = 0.0f;
    RunFrames(1);
    EXPECT_EQ(_camera->GetNode().Position(), Vec3(0, 2, 9));
}

}  // namespace
}  // namespace game
