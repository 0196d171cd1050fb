/*
 * Checks how a device is rated, and how the chosen tier then sets shadows, figure merging and
 * screen resolution. Most of the manager is static and acts on state shared by the process, so a
 * test first picks a tier, then raises the camera or gameplay event, and reads the engine's global
 * render settings. The fixture creates one manager component ahead of each of its tests; the
 * start-up test creates its own, because the screen size has to be known first.
 */
#include "game/stadium/quality_manager.h"

#include <array>
#include <optional>
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/global.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eQuality = QualityManager::eQuality;
using eTier = QualityManager::eQualitySettingsType;

/// A quality manager of its own, created as the park creates it, on whatever tier a test puts it.
class GraphicsTiers : public EngineTest {
protected:
    // The node belongs to the scene and the fixture holds only a reference, so a test must not use
    // it after destroying the node or restarting the engine.
    GraphicsTiers() : quality(*engine::CreateNode("Quality")->AddComponent<QualityManager>()) {}

    static engine::RenderQuality& Renderer() { return engine::Global<engine::RenderQuality>(); }

    QualityManager& quality;
};

TEST(GraphicsTierVotes, FewProcessorsOrLittleMemoryMakeANormalDevice) {
    struct Case {
        int processors;
        int memoryMegabytes;
        eQuality expected;
    };
    // One to four processors, or less than 3,072 MB, give Normal. A processor count of 0 or below
    // does not count as few, so {0, 8192} is High, whereas a memory figure of 0 does count as
    // little, so {8, 0} is Normal. The pairs 4 and 5, and 3,071 and 3,072, pin both limits.
    constexpr Case kCases[] = {
        {4, 8192, eQuality::Normal}, {1, 8192, eQuality::Normal}, {5, 8192, eQuality::High},
        {0, 8192, eQuality::High},   {-1, 8192, eQuality::High},  {8, 3071, eQuality::Normal},
        {8, 3072, eQuality::High},   {8, 0, eQuality::Normal},    {2, 2048, eQuality::Normal},
    };
    for (const Case& each : kCases) {
        EXPECT_EQ(QualityManager::VoteQuality(each.processors, each.memoryMegabytes), each.expected)
            << each.processors << " processors, " << each.memoryMegabytes << " MB";
    }
}

TEST(GraphicsTierNames, EachTierHasTheNameThatTheMetricsPageShows) {
    constexpr std::pair<eTier, const char*> kNames[] = {
        {eTier::MobileLow, "Mobile Low"},
        {eTier::MobileHigh, "Mobile High"},
        {eTier::ConsoleC, "Mobile High"},
        {eTier::ConsoleB, "Console B"},
        {eTier::ConsoleBSlim, "Console B Slim"},
        {eTier::ConsoleBPro, "Console B Pro"},
        {eTier::Count, "[Unknown]"},
    };
    for (const auto& [tier, name] : kNames) {
        EXPECT_EQ(QualityManager::ToDisplayName(tier), name) << engine::ToInt(tier);
    }
}

TEST_F(GraphicsTiers, StepsThroughTheTiersWrapOnlyUpwardsAndTheLowestNeverMergesFigures) {
    QualityManager::SetQualitySettingsType(eTier::ConsoleBPro);
    // Stepping up from the last tier comes round to the first, while stepping down from the first
    // stays there. The next step up therefore lands on the second tier.
    EXPECT_EQ(QualityManager::IncrementQualitySettingsType(), eTier::MobileLow);
    EXPECT_EQ(QualityManager::DecrementQualitySettingsType(), eTier::MobileLow);
    EXPECT_EQ(QualityManager::IncrementQualitySettingsType(), eTier::MobileHigh);

    QualityManager::SetMergeSkinnedMeshesMode(QualityManager::eMergeSkinnedMeshesMode::MergeSharedMaterials);
    EXPECT_EQ(QualityManager::mergeSkinnedMeshesMode(), QualityManager::eMergeSkinnedMeshesMode::MergeSharedMaterials);
    // The merge mode was accepted on the tier above; merely choosing the lowest tier turns it off
    // again, without a further call to the setter.
    QualityManager::SetQualitySettingsType(eTier::MobileLow);
    EXPECT_EQ(QualityManager::mergeSkinnedMeshesMode(), QualityManager::eMergeSkinnedMeshesMode::Disabled);
}

// Phones keep short shadows and let the renderer split them; consoles reach further, with four maps split by view.
TEST_F(GraphicsTiers, ShadowsFollowTheViewOnEveryTier) {
    using Splits = std::optional<std::array<float, 3>>;
    struct Case {
        eTier tier;
        float batting;
        float fielding;
        Splits battingSplits;
        Splits fieldingSplits;
    };
    const Case kCases[] = {
        {eTier::MobileLow, 16.0f, 90.0f, std::nullopt, std::nullopt},
        {eTier::MobileHigh, 16.0f, 90.0f, std::nullopt, std::nullopt},
        {eTier::ConsoleC, 55.0f, 120.0f, Splits({0.08f, 0.15f, 0.25f}), Splits({0.12f, 0.24f, 0.44f})},
        {eTier::ConsoleBPro, 55.0f, 120.0f, Splits({0.08f, 0.15f, 0.25f}), Splits({0.12f, 0.24f, 0.44f})},
    };
    for (const Case& each : kCases) {
        QualityManager::SetQualitySettingsType(each.tier);
        // Cleared for each case, so that splits written under an earlier tier cannot pass for this
        // one's. An empty value afterwards means that the tier left the splitting to the renderer.
        Renderer().fourCascadeSplits.reset();
        quality.OnCameraModeChanged(CameraMode::Bat);
        EXPECT_EQ(Renderer().shadowDistance, each.batting) << engine::ToInt(each.tier);
        EXPECT_EQ(Renderer().fourCascadeSplits, each.battingSplits) << engine::ToInt(each.tier);
        quality.OnCameraModeChanged(CameraMode::Fielding);
        EXPECT_EQ(Renderer().shadowDistance, each.fielding) << engine::ToInt(each.tier);
        EXPECT_EQ(Renderer().fourCascadeSplits, each.fieldingSplits) << engine::ToInt(each.tier);
        // Ending the fielding view has to bring back the batting distance by itself, 120 to 55 on
        // a console and 90 to 16 on a phone, with no new camera mode given.
        QualityManager::OnFieldingModeEnabled(false);
        EXPECT_EQ(Renderer().shadowDistance, each.batting) << engine::ToInt(each.tier);
    }
}

TEST_F(GraphicsTiers, ACloseUpOnAPhoneCastsShadowsJustBeyondItsLens) {
    engine::Node& shot = *engine::CreateNode("Shot");
    shot.SetTag("NarrowFOVCloseUp");
    engine::VirtualCamera& closeUp = *shot.AddComponent<engine::VirtualCamera>();
    engine::Node& wide = *engine::CreateNode("Wide");
    engine::VirtualCamera& other = *wide.AddComponent<engine::VirtualCamera>();

    QualityManager::SetQualitySettingsType(eTier::MobileHigh);
    QualityManager::OnFieldingModeEnabled(true);
    // A virtual camera without the close-up tag must leave the fielding distance of 90 alone,
    // which shows that the tag decides and not the activation.
    QualityManager::OnVirtualCameraActivatedEvent(other);
    EXPECT_EQ(Renderer().shadowDistance, 90.0f) << "not a close-up";
    QualityManager::OnVirtualCameraActivatedEvent(closeUp);
    // On a phone the distance becomes the camera's 0.3 plus 10, in place of the 90 set by the
    // fielding view. The console below keeps its 120 for the same camera.
    EXPECT_FLOAT_EQ(Renderer().shadowDistance, 0.3f + 10.0f);

    QualityManager::SetQualitySettingsType(eTier::ConsoleB);
    QualityManager::OnFieldingModeEnabled(true);
    QualityManager::OnVirtualCameraActivatedEvent(closeUp);
    EXPECT_EQ(Renderer().shadowDistance, 120.0f);
}

using PhoneScreens = EngineTest;

// A phone screen narrower than 32:19 leaves room for the first- and third-base pictures; the smaller resolution
// steps are the screen's size scaled, cut to whole pixels and then moved to the nearest multiple of eight.
TEST_F(PhoneScreens, TheScreenAtStartUpDecidesTheSideCamerasAndTheResolutionSteps) {
    using eStep = QualityManager::eScreenResolutionQuality;
    const struct {
        int width;
        int height;
        bool sideCameras;
        engine::Vec2 medium;
        engine::Vec2 low;
    } kCases[] = {
        {1920, 1140, false, {1536, 912}, {1280, 760}},
        {1920, 1080, false, {1536, 864}, {1280, 720}},
        {1920, 1200, true, {1536, 960}, {1280, 800}},
        {1024, 768, true, {816, 616}, {680, 512}},
        // 1,345 x 0.8 cuts to 1,076, halfway between 1,072 and 1,080: the upper one.
        {1345, 757, false, {1080, 608}, {896, 504}},
    };
    for (const auto& each : kCases) {
        // Each case needs an engine without a manager, and the size must be reported before the
        // component is added, since the manager settles the side cameras and the steps as it
        // starts.
        Restart();
        engine::Global<engine::Screen>().ReportSize(each.width, each.height);
        engine::CreateNode("Quality")->AddComponent<QualityManager>();
        SCOPED_TRACE(std::to_string(each.width) + " x " + std::to_string(each.height));

        // The first case is exactly 32:19, as 1,920 x 19 equals 1,140 x 32, and it shows no side
        // cameras: the screen has to be strictly narrower.
        EXPECT_EQ(QualityManager::ShouldDisplayFirstOrThirdCamera(), each.sideCameras);
        const auto& steps = QualityManager::Shared().screenResolutions;
        ASSERT_EQ(steps.size(), 3u);
        // The full step keeps the screen's own size, even where it is no multiple of eight, as
        // with 1,345 x 757. For 1,024 x 768 the middle step cuts 819.2 x 614.4 to 819 x 614 and
        // moves to 816 x 616; the low one, at two thirds, goes from 682 x 512 to 680 x 512.
        EXPECT_EQ(steps.at(eStep::High), engine::Vec2(each.width, each.height));
        EXPECT_EQ(steps.at(eStep::Medium), each.medium);
        EXPECT_EQ(steps.at(eStep::Low), each.low);
    }
}

// During play a machine that keeps up climbs back one step per ten-second decision; leaving play restores the full
// resolution at once and stops the decisions until the next match.
TEST_F(GraphicsTiers, PlayClimbsOneResolutionStepPerDecisionAndLeavingItRestoresTheFullOneAtOnce) {
    using eStep = QualityManager::eScreenResolutionQuality;
    QualityManager::SharedState& shared = QualityManager::Shared();
    QualityManager::Setup();
    QualityManager::OnEnteringGameplay();
    QualityManager::SetScreenResolutionQuality(eStep::Low);
    ASSERT_EQ(shared.screenResolutionQuality, eStep::Low);
    const float lowScale = Renderer().renderScale;
    // Without this the later comparison of scales would prove nothing: the low step must really
    // draw fewer pixels than the screen has.
    ASSERT_LT(lowScale, 1.0f);

    // The checks stand half a second to either side of the ten-second decision, at 9.5 and 10.5
    // seconds, so that a frame more or less does not matter. The second decision falls at about 20
    // seconds, inside the next ten.
    RunSeconds(9.5f);
    EXPECT_EQ(shared.screenResolutionQuality, eStep::Low) << "no decision before ten seconds";
    RunSeconds(1.0f);
    EXPECT_EQ(shared.screenResolutionQuality, eStep::Medium) << "a steady 60 a second is above 50";
    EXPECT_GT(Renderer().renderScale, lowScale);
    RunSeconds(10.0f);
    EXPECT_EQ(shared.screenResolutionQuality, eStep::High);

    // Put back to the low step, so that the jump to the full one on leaving play differs from a
    // climb, which would reach only the middle step.
    QualityManager::SetScreenResolutionQuality(eStep::Low);
    QualityManager::OnExitingGameplay();
    EXPECT_EQ(shared.screenResolutionQuality, eStep::High);
    EXPECT_FLOAT_EQ(Renderer().renderScale, 1.0f);
    QualityManager::SetScreenResolutionQuality(eStep::Low);
    RunSeconds(11.0f);
    EXPECT_EQ(shared.screenResolutionQuality, eStep::Low) << "the menus make no decisions";
}

}  // namespace
}  // namespace game
