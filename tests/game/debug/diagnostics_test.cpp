/*
 * Drives the diagnostic components frame by frame and reads back what they show or change: the
 * frame-rate labels, the text for a state machine, the screenshot camera and the switches of the
 * metrics page. A fixture with a constructor puts its component on a node first, so its tests
 * begin with the component in place. Many of the checks look at state outside the component, such
 * as the tier held by QualityManager or the engine-wide RenderQuality. For that reason the tests
 * set the starting value themselves, then press, then read.
 */
#include "game/debug/console/diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/project_paths.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/debug/pages/metrics_manager.h"
#include "game/stadium/quality_manager.h"
#include "support/engine_test.h"
#include "utils/fsm/state.h"
#include "utils/fsm/state_machine.h"

namespace game::debug {
namespace {

class FrameRateDisplay : public EngineTest {
protected:
    FrameRateDisplay() : display(*engine::CreateNode("HUDFPS")->AddComponent<HUDFPS>()) {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        // Just under half a second, so that the rounding of the frame times does not move a reading.
        display.updateInterval = 0.49f;
        // One engine frame passes before a test calls Step by hand, with the interval already
        // shortened and GlobalData already present.
        RunFrame();
    }

    /// Half a second of frames at a steady rate: one reading.
    void Run(float framesPerSecond) {
        // The cast cuts off a fraction, so the rate has to be an even whole number. At 22 frames
        // per second, 11 steps of 1/22 s give 0.5 s and pass the 0.49 s interval. At 25 the cast
        // would give 12 steps of 0.04 s, which is 0.48 s, and no reading would be finished.
        for (int frame = 0; frame < static_cast<int>(framesPerSecond / 2); ++frame) {
            display.Step(1.0f / framesPerSecond, 1.0f);
        }
    }

    HUDFPS& display;
};

TEST_F(FrameRateDisplay, EachReadingIsColouredByItsRateAndASlowFrameTurnsItMagenta) {
    struct Case {
        float rate;
        const char* text;
        engine::Color color;
    };
    for (const Case& test : {Case{30.0f, "30.0 FPS", HUDFPS::kGreen}, Case{22.0f, "22.0 FPS", HUDFPS::kYellow},
                             Case{16.0f, "16.0 FPS", HUDFPS::kRed}}) {
        Run(test.rate);
        EXPECT_EQ(display.FpsLabel().text, test.text);
        EXPECT_EQ(display.FpsLabel().color, test.color) << test.rate;
    }
    // A single frame of 0.1 s is far shorter than the 0.49 s interval, so the colour has to change
    // on the slow frame itself, without waiting for the next reading.
    display.Step(0.1f, 1.0f);
    EXPECT_EQ(display.FpsLabel().color, HUDFPS::kMagenta);
}

TEST_F(FrameRateDisplay, TheAverageCountsTenReadingsAndAPausedFrameCountsNothing) {
    // Three readings of 30 spread over ten slots give 3 * 30 / 10 = 9.
    for (int reading = 0; reading < 3; ++reading) {
        Run(30.0f);
    }
    EXPECT_NEAR(display.avgFps(), 9.0f, 1e-4f) << "the seven slots not yet written count as nought";
    // A paused frame is one of no length at a time scale of nought. The average alone could not
    // show that it is skipped: a reading of 0 in the fourth slot would also leave 90 / 10 = 9. The
    // label is checked as well for that reason, since it would no longer say 30.
    display.Step(0.0f, 0.0f);
    EXPECT_NEAR(display.avgFps(), 9.0f, 1e-4f);
    EXPECT_EQ(display.FpsLabel().text, "30.0 FPS");
    // Twelve readings are more than the ten slots, so the three readings of 30 are overwritten
    // too, and the average is exactly the new rate.
    for (int reading = 0; reading < 12; ++reading) {
        Run(40.0f);
    }
    EXPECT_NEAR(display.avgFps(), 40.0f, 1e-3f);
}

TEST_F(FrameRateDisplay, FrameTimesAreGreenUpToTwentyMillisecondsAndRedFromForty) {
    display.ToggleFrameTimings(true);
    EXPECT_TRUE(display.CpuLabel().enabled);
    // Both values sit on a limit, which fixes the side that each limit belongs to: 20.00 is still
    // green and 40.00 is already red. The 30 further down lies between them and is yellow.
    display.UpdateFrameTimings(20.0, 40.0);
    EXPECT_EQ(display.CpuLabel().text, "CPU 20.00");
    EXPECT_EQ(display.CpuLabel().color, HUDFPS::kGreen);
    EXPECT_EQ(display.GpuLabel().text, "GPU 40.00");
    EXPECT_EQ(display.GpuLabel().color, HUDFPS::kRed);
    display.UpdateFrameTimings(30.0, 30.0);
    EXPECT_EQ(display.CpuLabel().color, HUDFPS::kYellow);
    // The quality service's switch reaches the display.
    QualityManager::ToggleFrameTimings(false);
    EXPECT_FALSE(display.GpuLabel().enabled);
}

/// A state that a machine stays in once it is entered.
class DiagnosedState : public utils::State {
    ENGINE_DESCRIBED(DiagnosedState);
};

/// A machine with no transitions, which starts in the state above when told.
class DiagnosedMachine : public utils::StateMachine {
    ENGINE_DESCRIBED(DiagnosedMachine);

    void CreateTransitions() override {}
    bool CheckAndExecuteTransition(int /*transitionId*/) override { return false; }
};

ENGINE_TYPE(DiagnosedState, utils::State) {}
ENGINE_TYPE(DiagnosedMachine, utils::StateMachine) {}

using StateMachineDisplay = EngineTest;

TEST_F(StateMachineDisplay, NamesTheCurrentStateOrSaysThereIsNoneAndLeavesAPlayersBuild) {
    EXPECT_EQ(StateMachineDebug::Text(nullptr), "NULL State!");
    engine::Node* node = engine::CreateNode("Machine");
    auto* machine = node->AddComponent<DiagnosedMachine>();
    // With the automatic start off, the frame below passes without a state being entered, which is
    // the case that the second check needs.
    machine->SetAutoStart(false);
    RunFrame();
    EXPECT_EQ(StateMachineDebug::Text(machine), "NULL State!") << "a machine that has not started has no state";
    // The state is a component on the machine's own node and is named to the machine by its type
    // alone. It is added before the machine is told to start in it.
    node->AddComponent<DiagnosedState>();
    machine->SetStartState<DiagnosedState>();
    machine->StartStateMachine();
    RunFrame();
    // The text is the full type name with its namespaces, the unnamed one included, so moving or
    // renaming DiagnosedState changes this string.
    EXPECT_EQ(StateMachineDebug::Text(machine), "game::debug::(anonymous namespace)::DiagnosedState");

    // Held through a Ref because the component is expected to be gone after one frame. The Ref
    // then reads as false, where a plain pointer would be left dangling.
    const engine::Ref<StateMachineDebug> display = node->AddComponent<StateMachineDebug>();
    RunFrame();
    EXPECT_FALSE(display) << "there is no editor to show it in";
}

/// The baked content seen through a data folder of the test's own, which the screenshots go into.
engine::Path LinkedContent(const engine::Path& folder) {
    // Only the top level is linked, and what lies deeper is reached through the links, so no
    // content is copied. create_symlink throws if a name is already taken, so the folder must not
    // yet hold entries with these names.
    for (const auto& entry : std::filesystem::directory_iterator(project::BuildFolder() / "data")) {
        std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    }
    return folder;
}

/// A camera with the screenshot key on its object.
class ScreenCapture : private engine::TemporaryFolder, public EngineTest {
protected:
    // TemporaryFolder stands first in the list of bases because bases are constructed in that
    // order and Location() is needed to build the argument of EngineTest. It is also destroyed
    // last, so the folder outlives the engine that uses it. Swapping the two bases would break
    // both.
    ScreenCapture() : EngineTest({.dataFolder = LinkedContent(Location())}) {
        // The screen is kept much smaller than the expected picture. Twice 320 by 180 would be 640
        // by 360, so a picture of 3840 by 2160 shows that the size does not come from the screen.
        engine::Global<engine::Screen>().ReportSize(320, 180);
        engine::Global<engine::Graphics>().Open(engine::GraphicsMode::OffScreen);
        engine::Node* node = engine::CreateNode("Camera");
        node->AddComponent<engine::Camera>();
        capture = node->AddComponent<ScreenCaptureCamera>();
    }

    // Returns an empty list while the folder does not exist. The check is needed because
    // directory_iterator throws on a missing folder, and the first test asks before anything has
    // been taken.
    std::vector<std::filesystem::path> Screenshots() const {
        std::vector<std::filesystem::path> found;
        const std::filesystem::path folder = DataFolder() / "Resources" / "Screenshots";
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    ScreenCaptureCamera* capture = nullptr;
};

TEST_F(ScreenCapture, SpaceWritesADoubleSizedPictureIntoTheScreenshotsOfTheDataFolder) {
    capture->captureResolution = ScreenCaptureCamera::captureResolutions::Double;
    RunFrame();
    EXPECT_TRUE(Screenshots().empty()) << "nothing is taken before the key goes down";
    // The key is down for one frame and up for the next. The count of exactly one picture further
    // down therefore also shows that letting go of the key takes no second one.
    engine::Global<engine::Devices>().ReportKey(engine::Key::Space, true);
    RunFrame();
    engine::Global<engine::Devices>().ReportKey(engine::Key::Space, false);
    RunFrame();
    const std::vector<std::filesystem::path> shots = Screenshots();
    // Stops the test here if the count is wrong, because front() on an empty vector is undefined.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots.front().filename().string().starts_with("screen_3840x2160_")) << shots.front();
    EXPECT_EQ(shots.front().extension(), ".png");
    std::ifstream file(shots.front(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The size is read from the bytes of the file, so a picture whose name promises 3840x2160 but
    // whose content is smaller would fail here.
    EXPECT_EQ(engine::Image::Measure(bytes), glm::ivec2(3840, 2160));
    EXPECT_EQ(capture->resWidth, 3840);
    EXPECT_EQ(capture->resHeight, 2160);
}

class Metrics : public EngineTest {
protected:
    Metrics() : metrics(*engine::CreateNode("Metrics")->AddComponent<MetricsManager>()) {}

    MetricsManager& metrics;
};

TEST_F(Metrics, TheSwitchesComeBackWhereTheyStartedAndTheStepsAddUp) {
    // Nothing hands this node to the metrics component; the switch has to reach it in the scene,
    // so it must exist before the first press.
    engine::Node* crowd = engine::CreateNode("Crowd");
    metrics.ToggleCrowd();
    EXPECT_FALSE(metrics.crowdShown());
    EXPECT_FALSE(metrics.crowdAnimatorsEnabled());
    EXPECT_FALSE(crowd->IsActive());
    metrics.ToggleCrowd();
    EXPECT_TRUE(metrics.crowdShown());
    EXPECT_TRUE(metrics.crowdAnimatorsEnabled());
    EXPECT_TRUE(crowd->IsActive());

    // Four increments from 3.0 end at 2.0, below the start, so the bias does not simply grow with
    // each press. It is engine-wide state, and setting it first makes the result independent of
    // the earlier default.
    engine::Global<engine::RenderQuality>().lodBias = 3.0f;
    for (int press = 0; press < 4; ++press) {
        metrics.IncrementLodBias();
    }
    EXPECT_EQ(engine::Global<engine::RenderQuality>().lodBias, 2.0f);

    // The page's row follows the tier that the press chose.
    using eTier = QualityManager::eQualitySettingsType;
    QualityManager::SetQualitySettingsType(eTier::MobileLow);
    metrics.IncrementQualitySettings();
    EXPECT_EQ(QualityManager::currentQualitySettingsType(), eTier::MobileHigh);
    EXPECT_EQ(metrics.qualitySettingsType, eTier::MobileHigh);
    EXPECT_EQ(metrics.qualitySettingsTypeDisplayName, QualityManager::ToDisplayName(eTier::MobileHigh));

    // The flag is set before the press, because the check for false would otherwise say nothing on
    // a light that cast no shadows to begin with.
    engine::Light& sun = *engine::CreateNode("Sun")->AddComponent<engine::Light>();
    sun.castShadows = true;
    metrics.ToggleShadows();
    EXPECT_FALSE(metrics.shadows());
    EXPECT_FALSE(sun.castShadows);

    metrics.toggleRes();
    EXPECT_TRUE(metrics.halfRes());
    EXPECT_EQ(engine::Global<engine::RenderQuality>().renderScale, 0.5f);
    metrics.toggleRes();
    EXPECT_EQ(engine::Global<engine::RenderQuality>().renderScale, 1.0f);
}

// The switch halves whatever scale is in force and does not assume 1. From 0.75 the first press
// gives 0.375 and the second has to return to 0.75, not to full resolution. The odd screen size
// has no half in whole pixels (1081 / 2 = 540.5), and the comparison allows a small tolerance.
TEST_F(Metrics, TheResolutionHalvesThePictureAsItIsDrawnAndTheSecondPressGivesItBack) {
    engine::Global<engine::Screen>().ReportSize(1081, 721);
    // A lower resolution chosen in the settings.
    engine::RenderQuality& quality = engine::Global<engine::RenderQuality>();
    quality.renderScale = 0.75f;
    metrics.toggleRes();
    EXPECT_NEAR(quality.renderScale, 0.375f, 1e-3f);
    metrics.toggleRes();
    EXPECT_NEAR(quality.renderScale, 0.75f, 1e-3f);
    EXPECT_FALSE(metrics.halfRes());
}

TEST_F(Metrics, MergingTheParksRenderSettingsGivesEachMaterialOneSettingForAllItsRenderers) {
    using engine::ShadowCasting;
    // Both materials are made from the same name yet are two objects. The expected results differ
    // between them, so the merge has to group by the object and not by the name.
    const std::shared_ptr<engine::Material> seats = engine::Material::Create("unlit");
    const std::shared_ptr<engine::Material> grass = engine::Material::Create("unlit");
    engine::Node* meshes = engine::CreateNode("Meshes");
    engine::Node* field = engine::CreateNode("FIELD");
    // The material is set as the shared one, so that the renderers given the same pointer really
    // belong to one group.
    const auto renderer = [](engine::Node* parent, const std::shared_ptr<engine::Material>& material) {
        auto* made = engine::CreateNode("Renderer", parent)->AddComponent<engine::MeshRenderer>();
        made->SetSharedMaterial(material);
        return made;
    };
    engine::MeshRenderer* casting = renderer(meshes, seats);
    engine::MeshRenderer* receiving = renderer(meshes, seats);
    // Met in the field too, the seats keep the stands' rules.
    engine::MeshRenderer* seatsInTheField = renderer(field, seats);
    engine::MeshRenderer* lawn = renderer(field, grass);
    engine::MeshRenderer* hidden = renderer(meshes, seats);
    hidden->GetNode().SetActive(false);
    // A ribbon in the stands is an effect, not a part of the park's meshes.
    auto* ribbon = engine::CreateNode("Ribbon", meshes)->AddComponent<engine::LineRenderer>();
    ribbon->SetSharedMaterial(seats);

    struct Expected {
        ShadowCasting cast;
        bool receive;
    };
    // The merged outcome for each quality and material. At the high tier the seats get On and true
    // because one of their renderers casts and another receives. The grass gets Off and true
    // because its one renderer only receives. At the low tier the seats lose both and the grass
    // keeps receiving.
    const struct {
        QualityManager::eQualitySettingsType quality;
        Expected seats;
        Expected grass;
    } cases[] = {
        {QualityManager::eQualitySettingsType::MobileHigh, {ShadowCasting::On, true}, {ShadowCasting::Off, true}},
        // The lowest quality casts no shadows, and only the field still receives them.
        {QualityManager::eQualitySettingsType::MobileLow, {ShadowCasting::Off, false}, {ShadowCasting::Off, true}},
    };
    for (const auto& each : cases) {
        QualityManager::SetQualitySettingsType(each.quality);
        // The previous pass has left its merged values on the renderers. Without this reset the
        // second case would start from those and not from the mix that is set below.
        for (engine::MeshRenderer* one : {casting, receiving, seatsInTheField, lawn, hidden}) {
            one->SetCastShadows(ShadowCasting::Off);
            one->SetReceiveShadows(false);
        }
        // No single seat has both settings: one casts and another receives. After the merge the
        // three active ones have to share the result, including the one in the field, which had
        // neither.
        casting->SetCastShadows(ShadowCasting::On);
        receiving->SetReceiveShadows(true);
        lawn->SetReceiveShadows(true);
        // ShadowsOnly serves as a marker on the two renderers that must stay out of the merge
        // although they use the seats' material. It would show if they were overwritten, and also
        // if they were counted, since the seats are expected to end at On or Off.
        hidden->SetCastShadows(ShadowCasting::ShadowsOnly);
        ribbon->SetCastShadows(ShadowCasting::ShadowsOnly);
        ribbon->SetReceiveShadows(false);

        metrics.ConsolidateMaterialSettings();
        const std::string quality = QualityManager::ToDisplayName(each.quality);
        for (const engine::MeshRenderer* seat : {casting, receiving, seatsInTheField}) {
            EXPECT_EQ(seat->CastShadows(), each.seats.cast) << quality;
            EXPECT_EQ(seat->ReceiveShadows(), each.seats.receive) << quality;
        }
        EXPECT_EQ(lawn->CastShadows(), each.grass.cast) << quality;
        EXPECT_EQ(lawn->ReceiveShadows(), each.grass.receive) << quality;
        EXPECT_EQ(hidden->CastShadows(), ShadowCasting::ShadowsOnly) << "an inactive renderer is left alone";
        EXPECT_EQ(ribbon->CastShadows(), ShadowCasting::ShadowsOnly) << quality;
        EXPECT_FALSE(ribbon->ReceiveShadows()) << quality;
        // The list of materials is empty again after a pass, so the next case does not begin with
        // entries left from this one.
        EXPECT_TRUE(MetricsManager::ActiveMaterials().empty());
    }
}

TEST_F(Metrics, WithoutTheParksObjectsTheButtonsThatNeedThemChangeNothingAndDoNotFail) {
    metrics.ToggleMeshes();
    metrics.ToggleField();
    metrics.ChangeCrowdMode();
    metrics.ConsolidateMaterialSettings();
    EXPECT_TRUE(MetricsManager::ActiveMaterials().empty());
    // With no crowd in the scene the press does not advance the mode, so the page goes on showing
    // the mode it had.
    EXPECT_EQ(metrics.crowdMode, eCrowdMode::HighVariety);
}

}  // namespace
}  // namespace game::debug
