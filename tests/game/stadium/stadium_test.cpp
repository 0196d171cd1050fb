/*
 * Covers what surrounds play in the park: the crowd and its seats, flipbook figures, sky and
 * clouds, fireworks, and the field with its wear and pebbles. Most tests build a small scene by
 * hand or from a template, fill private fields through reflection, run frames and read the
 * materials or nodes that the components wrote. Materials loaded as assets are shared, so a test
 * that loads one sees the very object that the component writes to. Several results appear only
 * after a frame, so the place of the frames between steps matters.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/lighting/sky_clock.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/boot/records/global_data.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_views.h"
#include "game/match/ball_game_model.h"
#include "game/stadium/crowd/crowd_manager.h"
#include "game/stadium/crowd/seat_layout.h"
#include "game/stadium/crowd/stop_motion.h"
#include "game/stadium/crowd/zarvo_crowd_generator.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "game/stadium/effects/fireworks_manager.h"
#include "game/stadium/effects/particle_behaviours.h"
#include "game/stadium/effects/render_behaviours.h"
#include "game/stadium/field/field_changer.h"
#include "game/stadium/field/field_manager.h"
#include "game/stadium/lighting/sky.h"
#include "game/stadium/quality_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Stands = EngineTest;

TEST(SeatBlocks, RowsCentreStaggerAndGrow) {
    SeatLayout layout{
        .seatsInRow = 3, .numberOfRows = 4, .staggeredSeating = true, .rowsPerExpansion = 2, .XOffset = 0};
    layout.seatingDirection = SeatLayout::eSeatDirection::Center;
    std::vector<std::vector<float>> rows(4);
    for (const SeatLayout::Seat& seat : layout.LayOutSeats()) {
        // Seat rows count from 1, the vector from 0.
        rows[seat.row - 1].push_back(seat.position.x);
    }
    // Seats stand 2 apart. Three centred seats lie at 2, 0 and -2, and every second row moves by
    // 1, giving 3, 1 and -1. After two rows a seat is added: four centred seats lie at 3, 1, -1
    // and -3, and the fourth row, moved by 1, at 4, 2, 0 and -2.
    EXPECT_EQ(rows, (std::vector<std::vector<float>>{{2, 0, -2}, {3, 1, -1}, {3, 1, -1, -3}, {4, 2, 0, -2}}));
}

TEST(SeatBlocks, TheDefaultBlockAndRowsThatShrinkAway) {
    const auto rowLengths = [](const SeatLayout& layout) {
        // The row count sizes this vector, and a negative one would turn into an enormous size.
        // The layout with -3 rows is therefore checked directly below, not through this helper.
        std::vector<int> lengths(static_cast<size_t>(layout.numberOfRows));
        for (const SeatLayout::Seat& seat : layout.LayOutSeats()) {
            ++lengths[static_cast<size_t>(seat.row - 1)];
        }
        return lengths;
    };
    const SeatLayout standard;
    const std::vector<SeatLayout::Seat> seats = standard.LayOutSeats();
    // The default is ten rows of ten. A row runs towards -x in steps of 2, from -1 to -19, and
    // each row lies 2 higher and 2 further back, so the tenth stands at 1.7 + 18 = 19.7.
    ASSERT_EQ(seats.size(), 100u);
    EXPECT_EQ(seats.front().position, engine::Vec3(-1.0f, 1.7f, -1.0f));
    EXPECT_EQ(seats[9].position, engine::Vec3(-19.0f, 1.7f, -1.0f));
    EXPECT_EQ(seats.back().position.y, 19.7f);
    EXPECT_EQ(seats.back().position.z, -19.0f);

    // A negative expansion takes seats away: with -1 each row has one fewer than the row before.
    // The rows go 2, 1, 0 and stay at 0, not below.
    EXPECT_EQ(rowLengths({.seatsInRow = 2, .numberOfRows = 4, .rowsPerExpansion = -1}), (std::vector{2, 1, 0, 0}));
    EXPECT_TRUE((SeatLayout{.numberOfRows = 0}).LayOutSeats().empty());
    EXPECT_TRUE((SeatLayout{.numberOfRows = -3}).LayOutSeats().empty());
}

/// Laying a block out again starts from an empty block, hidden quads and stray renderers too, and clearing all blocks
/// leaves one quad in each to show where it stands.
TEST_F(Stands, ASeatBlockIsLaidOutAfreshAndClearedDownToOneQuad) {
    engine::InstantiateTemplate("stadium/crowd/crowd.json");
    RunFrame();
    engine::Node* stands = engine::CreateNode("crowd");
    std::vector<ZarvoCrowdGenerator*> blocks;
    for (const SeatLayout::eSeatDirection direction :
         {SeatLayout::eSeatDirection::Left, SeatLayout::eSeatDirection::Right}) {
        ZarvoCrowdGenerator* block = engine::CreateNode("Block", stands)->AddComponent<ZarvoCrowdGenerator>();
        block->seatsInRow = 3;
        block->numberOfRows = 2;
        block->seatingDirection = direction;
        block->ResetAndRefresh();
        blocks.push_back(block);
    }
    ZarvoCrowdGenerator& block = *blocks.front();
    const auto quadNames = [&] {
        std::vector<std::string> names;
        // Passing true includes inactive quads. Without it a hidden quad left over from an earlier
        // layout would escape the count.
        for (const CrowdQuad* quad : block.GetComponentsInChildren<CrowdQuad>(true)) {
            names.push_back(quad->GetNode().Name());
        }
        return names;
    };
    RunFrame();
    EXPECT_EQ(quadNames().size(), 6u);
    EXPECT_EQ(quadNames().back(), "CrowdQuad Row 2 Seat 3");
    EXPECT_EQ(block.crowdQuadInstances.front()->GetNode().LocalPosition(), engine::Vec3(-1.0f, 1.7f, -1.0f));
    EXPECT_EQ(block.crowdQuadInstances[1]->GetNode().LocalPosition().x, 1.0f) << "a row to the left runs towards +x";
    EXPECT_EQ(block.GetNode().Find("CrowdSpawnIndicatorRight")->LocalScale(), engine::Vec3(-1.0f, 1.0f, 1.0f));

    // The quads are hidden before the smaller layout is made, to show two things: the hidden ones
    // are removed as well, and the new ones take over the hidden state until visibility is toggled
    // again.
    block.ToggleCrowdQuadsVisibility();
    block.numberOfRows = 1;
    block.ResetAndRefresh();
    RunFrame();
    EXPECT_EQ(quadNames().size(), 3u) << "the hidden quads of the last layout are gone";
    EXPECT_FALSE(block.crowdQuadInstances.front()->GetNode().IsActiveInHierarchy());
    block.ToggleCrowdQuadsVisibility();

    ZarvoCrowdGlobalSettings::Instance()->RemoveAllCrowdQuads();
    RunFrame();
    EXPECT_EQ(quadNames(), std::vector<std::string>{"CrowdQuad Row 1 Seat 1"});
    EXPECT_EQ(blocks.back()->GetComponentsInChildren<CrowdQuad>().size(), 1u);
    // The quad that marks the block's place is not entered in the block's own list, so the list is
    // empty although a quad is still there.
    EXPECT_TRUE(block.crowdQuadInstances.empty());
    EXPECT_NE(block.GetNode().Find("CrowdSpawnIndicatorLeft"), nullptr);
}

TEST_F(Stands, FansReactOneByOneAndSettleAgain) {
    CrowdManager& crowd =
        *engine::InstantiateTemplate("stadium/crowd/crowd.json")->GetComponentInChildren<CrowdManager>();
    const auto reactingAfter = [&](float seconds) {
        // The crowd is stepped by hand with the length of one frame, and then the engine runs that
        // frame so that the animators move on. Half a second is 30 such steps.
        for (int frame = 0; frame < engine::RoundToInt(seconds * 60); ++frame) {
            crowd.Execute(1.0f / 60);
            RunFrame();
        }
        return std::ranges::count_if(crowd.crowdAnimators,
                                     [](const auto& fan) { return fan->CurrentState().IsTag("Reaction"); });
    };
    EXPECT_EQ(reactingAfter(0.5f), 0);
    crowd.PlayReactAnimation(CrowdManager::eCrowdReactions::HomeRun);
    // One second after the call some fans have begun but not all 64, so the reaction spreads
    // through the stands. Two seconds later all are in it, and after twelve more all have settled.
    const auto early = reactingAfter(1.0f);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 64);
    EXPECT_EQ(reactingAfter(2.0f), 64);
    EXPECT_EQ(reactingAfter(12.0f), 0);
}

TEST_F(Stands, AFanSwitchedOffKeepsHisReactionUntilHeComesBackOn) {
    CrowdManager& crowd =
        *engine::InstantiateTemplate("stadium/crowd/crowd.json")->GetComponentInChildren<CrowdManager>();
    const auto reactingAfter = [&](float seconds) {
        for (int frame = 0; frame < engine::RoundToInt(seconds * 60); ++frame) {
            crowd.Execute(1.0f / 60);
            RunFrame();
        }
        return std::ranges::count_if(crowd.crowdAnimators,
                                     [](const auto& fan) { return fan->CurrentState().IsTag("Reaction"); });
    };
    RunFrame();
    // The first and the last fan, so that both ends of the fans' order are held over.
    engine::Node& first = crowd.crowdAnimators.front()->GetNode();
    engine::Node& last = crowd.crowdAnimators.back()->GetNode();
    first.SetActive(false);
    last.SetActive(false);
    crowd.PlayReactAnimation(CrowdManager::eCrowdReactions::HomeRun);
    // The two inactive fans are not among those reacting, which leaves 62 of 64. Their order to
    // react has to be kept, since an inactive animator does not carry it out.
    EXPECT_EQ(reactingAfter(3.0f), 62);

    first.SetActive(true);
    last.SetActive(true);
    // Coming back on does not by itself put a fan into the reaction. He takes up the stored order
    // in the steps that follow, while the other 62 are still reacting.
    EXPECT_FALSE(crowd.crowdAnimators.front()->CurrentState().IsTag("Reaction"));
    EXPECT_EQ(reactingAfter(0.5f), 64) << "the two come back on and play what they were told while off";
}

TEST_F(Stands, TheFansFollowTheDerbysSlowMotionOnlyOnceItHasStarted) {
    CrowdManager& crowd =
        *engine::InstantiateTemplate("stadium/crowd/crowd.json")->GetComponentInChildren<CrowdManager>();
    const auto speeds = [&] {
        // Gathering the speeds in a set means that a single entry proves that all fans share that
        // speed.
        std::set<float> seen;
        for (const auto& fan : crowd.crowdAnimators) {
            seen.insert(fan->Speed());
        }
        return seen;
    };
    RunFrame();
    engine::CreateNode("Managers")->AddComponent<GlobalData>();
    DerbyGame& derby = *engine::CreateNode("Derby")->AddComponent<DerbyGame>();
    const std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>> nobody;
    const auto settings = std::make_shared<DerbyData>(std::make_shared<DerbyConstants>(), 1, 60.0f, &nobody);
    derby.SetSettings(settings);
    engine::Time::SetScale(0.5f);
    // Time runs at half speed here, yet the derby has not started, so the fans must keep their
    // full speed.
    RunFrame();
    EXPECT_EQ(speeds(), std::set{1.0f}) << "the matchup is no reason to freeze the stands";
    settings->derbyStarted = true;
    RunFrame();
    // Slow motion stops the fans altogether: the speed is 0 and not the 0.5 of the time scale.
    // Normal time sets them going again.
    EXPECT_EQ(speeds(), std::set{0.0f});
    engine::Time::SetScale(1.0f);
    RunFrame();
    EXPECT_EQ(speeds(), std::set{1.0f});
}

TEST_F(Stands, TheSeatsFollowTheNumberOfLiveFans) {
    engine::Node* node = engine::InstantiateTemplate("stadium/crowd/crowd.json");
    const auto seats = engine::LoadAsset<engine::Material>("stadium/materials/crowd.json");
    RunFrame();
    EXPECT_EQ(seats->GetFloat("_FanCount"), 64);

    ZarvoCrowdGlobalSettings::Instance()->SetCrowdMode(eCrowdMode::LowVariety);
    // Sixteen fans fill a picture of four by four, so one fan takes 1/4 of its width.
    EXPECT_EQ(seats->GetFloat("_UVIncrement"), 0.25f);
    EXPECT_EQ(node->GetComponentsInChildren<engine::Animator>().size(), 16u);

    // Here the field is written directly and not through the setter, so the change is noticed only
    // when the next frame runs.
    ZarvoCrowdGlobalSettings::Instance()->crowdMode = eCrowdMode::SourceDisabled;
    RunFrame();
    EXPECT_TRUE(node->GetComponentsInChildren<engine::Animator>().empty());
}

// The fans' and the chairs' materials are shared by every park, so the stands put back the colours that they found,
// however often they were switched off and on during the match.
TEST_F(Stands, TheSharedMaterialsGetBackTheColoursOfBeforeTheMatch) {
    const auto fans = engine::LoadAsset<engine::Material>("stadium/materials/fan.json");
    const auto chairs = engine::LoadAsset<engine::Material>("stadium/materials/seats.json");
    const engine::Color before{0.1f, 0.6f, 0.2f};
    const engine::Color beforeAlternate{0.9f, 0.8f, 0.7f};
    const engine::Color chairsBefore{0.3f, 0.3f, 0.9f};
    // Set before the stands exist, because these are the colours they must find and remember.
    // Values unlike the assets' own would show up a reset to some fixed default.
    fans->SetColor("_Color", before);
    fans->SetColor("_ColorAlternate", beforeAlternate);
    fans->SetFloat("_Percent", 0.3f);
    chairs->SetMainColor(chairsBefore);

    engine::Node* stands = engine::CreateNode("CROWD");
    engine::InstantiateTemplate("stadium/crowd/crowd.json", stands);
    RunFrame();
    // If the crowd had left the colours alone, getting them back would prove nothing.
    ASSERT_NE(fans->GetColor("_Color"), before) << "the fans wear the match's colours";
    // The stands are switched off and on while the materials may be wearing the match's colours. A
    // second enabling that took those for the originals would put back the wrong ones at the end.
    stands->SetActive(false);
    stands->SetActive(true);
    RunFrame();
    engine::Destroy(stands);
    RunFrame();

    EXPECT_EQ(fans->GetColor("_Color"), before);
    EXPECT_EQ(fans->GetColor("_ColorAlternate"), beforeAlternate);
    EXPECT_EQ(fans->GetFloat("_Percent"), 0.3f);
    EXPECT_EQ(chairs->MainColor(), chairsBefore);
}

// The quarter of the fans that a low variety keeps is the lower-left one, which its camera's narrower picture frames;
// the other three wait far off and come back to their places, and the seats divide the picture by the fans it holds.
TEST_F(Stands, ALowVarietyKeepsTheLowerLeftFansAndTheSeatsGridFollows) {
    engine::Node* node = engine::InstantiateTemplate("stadium/crowd/crowd.json");
    const auto seats = engine::LoadAsset<engine::Material>("stadium/materials/crowd.json");
    RunFrame();
    ZarvoCrowdGlobalSettings& crowd = *ZarvoCrowdGlobalSettings::Instance();
    const engine::Node& camera = *node->Find("CrowdCamera");
    const auto quadrant = [&](const char* name) { return node->Find("Source/Fans/" + std::string(name)); };
    // One value fills all three coordinates, so a parked group stands at -5,000 on each axis, far
    // outside the camera's picture.
    const engine::Vec3 parked{-5000.0f};

    crowd.SetCrowdMode(eCrowdMode::LowVariety);
    EXPECT_EQ(quadrant("LowerLeft")->LocalPosition(), engine::Vec3(5, -5, 0));
    for (const char* name : {"LowerRight", "UpperLeft", "UpperRight"}) {
        EXPECT_EQ(quadrant(name)->LocalPosition(), parked) << name;
    }
    // The camera moves over the group that is kept and halves its orthographic size from 10 to 5.
    // The picture then covers half the width and half the height, which is that one quarter.
    EXPECT_EQ(camera.LocalPosition(), engine::Vec3(5, -5, 1));
    EXPECT_EQ(camera.GetComponent<engine::Camera>()->orthographicSize, 5.0f);
    EXPECT_EQ(seats->GetFloat("_RowCount"), 4.0f);
    EXPECT_EQ(seats->GetFloat("_FanCount"), 16.0f);

    crowd.SetCrowdMode(eCrowdMode::HighVariety);
    EXPECT_EQ(quadrant("UpperRight")->LocalPosition(), engine::Vec3(-5, 5, 0));
    EXPECT_EQ(camera.LocalPosition(), engine::Vec3(0, 0, 1));
    EXPECT_EQ(camera.GetComponent<engine::Camera>()->orthographicSize, 10.0f);
    EXPECT_EQ(seats->GetFloat("_RowCount"), 8.0f);
    EXPECT_EQ(seats->GetFloat("_UVIncrement"), 0.125f);

    // A count that is no square shows the rounding: a quarter of 10 is 2.5, cut to 2 fans; the
    // root of 2 is cut to 1 row, so the single cell spans the whole picture, an increment of 1.
    engine::Reflected::Of(crowd).FindField("fanCountHighQuality").Set(10);
    crowd.SetCrowdMode(eCrowdMode::LowVariety);
    EXPECT_EQ(seats->GetFloat("_FanCount"), 2.0f);
    EXPECT_EQ(seats->GetFloat("_RowCount"), 1.0f);
    EXPECT_EQ(seats->GetFloat("_UVIncrement"), 1.0f);
}

TEST_F(Stands, TheFansAreDrawnAtTheShareOfTheirPicturesSizeThatTheViewAsksFor) {
    engine::InstantiateTemplate("stadium/crowd/crowd.json");
    const auto seats = engine::LoadAsset<engine::Material>("stadium/materials/crowd.json");
    RunFrame();
    ZarvoCrowdGlobalSettings& crowd = *ZarvoCrowdGlobalSettings::Instance();
    const int full = seats->MainTexture()->Width();
    crowd.SetCrowdResolutionScale(0.5f);
    // Both sides of the picture are compared with half the full width, which also requires the
    // picture to be square.
    EXPECT_EQ(seats->MainTexture()->Width(), full / 2);
    EXPECT_EQ(seats->MainTexture()->Height(), full / 2);
    // One step adds a tenth, from 0.5 to 0.6, and the width is rounded to the nearest pixel, not
    // cut.
    crowd.IncrementCrowdResolution();
    EXPECT_EQ(seats->MainTexture()->Width(), static_cast<int>(std::lround(full * 0.6f)));
    crowd.SetCrowdResolutionScale(1.0f);
    EXPECT_EQ(seats->MainTexture()->Width(), full);
}

// A phone draws at most a quarter of the live fans, and none at all in batting views and after each fielding view. A
// close-up always has its quarter at the full size of the picture, and the size stays within its bounds.
TEST_F(Stands, OnAPhoneTheLiveFansFollowTheViewWithinTheirRange) {
    using enum eCrowdMode;
    // The tier is chosen before the crowd is created, so that the crowd already starts up as it
    // does on a phone.
    QualityManager::SetQualitySettingsType(QualityManager::eQualitySettingsType::MobileHigh);
    engine::InstantiateTemplate("stadium/crowd/crowd.json");
    RunFrame();
    ZarvoCrowdGlobalSettings& crowd = *ZarvoCrowdGlobalSettings::Instance();
    // Each shot is a new node with a virtual camera whose tag tells the crowd which kind of view
    // it is. The scene owns the node, so the reference outlives the helper.
    const auto shot = [](const char* tag) -> engine::VirtualCamera& {
        engine::Node& node = *engine::CreateNode(tag);
        node.SetTag(tag);
        return *node.AddComponent<engine::VirtualCamera>();
    };

    crowd.OnVirtualCameraActivatedEvent(shot("WideFOV"));
    EXPECT_EQ(crowd.crowdMode, LowVariety);
    EXPECT_EQ(crowd.renderTextureWidthScale, 0.5f);
    // The view that is being entered decides, not the one being left: going to batting switches
    // the fans off, and going from batting to another position brings the quarter back.
    crowd.OnCameraChange(DerbyCameraState::HRDIntro, DerbyCameraState::Batting);
    EXPECT_EQ(crowd.crowdMode, SourceDisabled);
    crowd.OnCameraChange(DerbyCameraState::Batting, DerbyCameraState::PositionOne);
    EXPECT_EQ(crowd.crowdMode, LowVariety);
    crowd.OnVirtualCameraActivatedEvent(shot("NarrowFOVCloseUp"));
    EXPECT_EQ(crowd.crowdMode, LowVariety);
    EXPECT_EQ(crowd.renderTextureWidthScale, 1.0f);
    crowd.OnVirtualCameraActivatedEvent(shot("Untagged"));
    EXPECT_EQ(crowd.renderTextureWidthScale, 1.0f) << "a view that the crowd does not know keeps the size";
    crowd.OnFieldingModeEnabled(false, 0.0f, false, false, false);
    EXPECT_EQ(crowd.crowdMode, SourceDisabled);

    // One step would give 1.05, which is held at 1. The step down from 0.45 would give 0.35 and is
    // held at 0.4, for width and height alike.
    crowd.SetCrowdResolutionScale(0.95f);
    crowd.IncrementCrowdResolution();
    EXPECT_EQ(crowd.renderTextureWidthScale, 1.0f);
    crowd.SetCrowdResolutionScale(0.45f);
    crowd.DecrementCrowdResolution();
    EXPECT_EQ(crowd.renderTextureWidthScale, 0.4f);
    EXPECT_EQ(crowd.renderTextureHeightScale, 0.4f);
}

TEST_F(Stands, EmptyStandsHaveAnAverageMoodOfNobody) {
    CrowdManager& crowd = *engine::CreateNode("Crowd")->AddComponent<CrowdManager>();
    RunFrame();
    // Dividing by a count of no fans would give a NaN, which equals nothing, so this comparison
    // would catch it. A change of mood must leave the figure at 0 as well.
    EXPECT_EQ(crowd.AverageMood(), 0.0f);
    crowd.UpdateCrowdMood(2.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(crowd.AverageMood(), 0.0f);
}

TEST_F(Stands, APauseNeitherCountsAsAFrameNorSpoilsTheFrameRate) {
    QualityManager& quality = *engine::CreateNode("Quality")->AddComponent<QualityManager>();
    QualityManager::Shared().monitorFrameRate = true;
    // Dynamic scaling is switched off so that only the measuring takes part in this test.
    QualityManager::Shared().dynamicallyScaleScreenResolution = false;
    engine::Time::SetScale(0.0f);
    // During the pause the frames last no game time. Counting them would put frames without
    // duration into a sample, giving too high a rate or a division by zero.
    RunFrames(30);
    engine::Time::SetScale(1.0f);
    RunSeconds(1.05f);
    // Two samples of 60 frames a second, in a ring of twenty.
    EXPECT_TRUE(std::isfinite(quality.AvgFps()));
    // A sample is taken every half second, so 1.05 seconds give two. The average runs over all
    // twenty places of the ring, empty ones included: 120 / 20 = 6.
    EXPECT_NEAR(quality.AvgFps(), 2 * 60.0f / 20, 0.01f);
}

TEST(Flipbooks, ATransitionPlaysOnceAfterItsDelay) {
    const auto clipOf = [](size_t frames) {
        // The meshes are null pointers; only their number matters here, because the test compares
        // which clip is playing and not what it shows.
        return std::make_shared<StopMotionAnimation>(std::vector<std::shared_ptr<engine::Mesh>>(frames));
    };
    const StopMotionClip sit = clipOf(4);
    const StopMotionClip rise = clipOf(2);
    const StopMotionClip cheer = clipOf(4);
    StopMotion figure(engine::kZero, engine::kNoRotation, nullptr, sit, 0);
    figure.ChangeAnimation(cheer, rise, 0.1f);
    std::vector<StopMotionClip> played;
    for (int step = 0; step < 5; ++step) {
        figure.Execute(0.04f);
        played.push_back(figure.PlayingAnimation);
    }
    // The steps end at 0.04, 0.08, 0.12, 0.16 and 0.20 seconds. The delay of 0.1 is over at the
    // third, when the two-frame clip begins; it gives way at the fourth and is not repeated.
    EXPECT_EQ(played, (std::vector{sit, sit, rise, cheer, cheer}));
}

TEST(Flipbooks, FramesKeepTheirPaceAChangeBackIsDroppedAndCulledFiguresComeBackAnywhereButTheLastFrame) {
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    // Each frame needs a mesh of its own, since the helper below finds the current frame by
    // looking up its mesh in the clip.
    for (int frame = 0; frame < 4; ++frame) {
        meshes.push_back(std::make_shared<engine::Mesh>());
    }
    const auto sit = std::make_shared<const StopMotionAnimation>(meshes);
    const auto cheer = std::make_shared<const StopMotionAnimation>(std::vector(meshes.rbegin(), meshes.rend()));
    StopMotion figure(engine::kZero, engine::kNoRotation, nullptr, sit, 2);
    const auto frameOf = [&] {
        return std::ranges::find(figure.PlayingAnimation->Frames(), figure.CurrentMesh()) -
               figure.PlayingAnimation->Frames().begin();
    };

    // The first step ends the empty wait of a new figure and starts it from its first frame; a tenth of a second
    // at thirty frames a second moves one frame and carries the rest to the next step.
    figure.Execute(0.1f);
    EXPECT_EQ(frameOf(), 1);
    // At thirty frames a second a frame takes 0.033. The first step left 0.067, and this one adds
    // 0.1 and uses one frame, leaving 0.133. That is why the next two steps can move on with no
    // time added.
    figure.Execute(0.1f);
    EXPECT_EQ(frameOf(), 2) << "one frame a step";
    figure.Execute(0.0f);
    EXPECT_EQ(frameOf(), 3) << "the carried time is a frame and more";
    figure.Execute(0.0f);
    EXPECT_EQ(frameOf(), 0);

    // A change waiting for its delay is dropped by a change to the clip that plays.
    figure.ChangeAnimation(cheer, nullptr, 1.0f);
    figure.ChangeAnimation(sit, nullptr, 0.0f);
    // Sixty steps of 0.04 make 2.4 seconds, well past the dropped change's delay of 1 second, so
    // the other clip would have shown itself by now.
    for (int step = 0; step < 60; ++step) {
        figure.Execute(0.04f);
        EXPECT_EQ(figure.PlayingAnimation, sit);
    }

    // With nothing to play in between, a change without delay cuts in at once, from the first frame.
    while (frameOf() == 0) {
        figure.Execute(0.04f);
    }
    // The clip meant to come in between is the one already playing, so it is left out and the new
    // clip starts within the call. The new clip holds the same meshes in reverse, so its first
    // frame is the last mesh.
    figure.ChangeAnimation(cheer, sit, 0.0f);
    EXPECT_EQ(figure.PlayingAnimation, cheer);
    EXPECT_EQ(figure.CurrentMesh(), meshes.back());

    int told = 0;
    figure.OnCullingValueChange = [&](StopMotion&) { ++told; };
    std::set<std::ptrdiff_t> comebacks;
    for (int time = 0; time < 200; ++time) {
        figure.SetCulled(true);
        figure.Execute(1.0f);
        // Culling a figure that is already culled must not be reported. Each round has two real
        // changes, one each way, so 200 rounds make 400.
        figure.SetCulled(true);
        figure.SetCulled(false);
        comebacks.insert(frameOf());
    }
    // With 200 draws among three frames it is practically impossible to miss one, so the exact set
    // can be compared even though the choice is random.
    EXPECT_EQ(comebacks, (std::set<std::ptrdiff_t>{0, 1, 2})) << "a random frame, never the last";
    EXPECT_EQ(told, 400) << "only real changes are told";
}

TEST_F(Stands, TheSkyTakesTheDirectionOfTheSunAndNotOfAnyOtherLight) {
    const auto day = std::make_shared<engine::Material>();
    engine::Global<engine::RenderSettings>().skybox = day;
    engine::CreateNode("Lamp")->AddComponent<engine::Light>()->kind = engine::LightKind::Point;
    engine::Node* sun = engine::CreateNode("Sun");
    sun->AddComponent<engine::Light>();
    sun->SetEulerAngles({30.0f, 60.0f, 0.0f});
    engine::CreateNode("Sky")->AddComponent<CheapSkyManager>();
    RunFrame();
    // The manager was given no light, took the first in the scene and found a point light. It then
    // writes nothing, and does not go on to the directional one.
    EXPECT_EQ(day->FindVector("L"), nullptr) << "the first light is a lamp, so the sky has no sun";

    CheapSkyManager& sky = *engine::CreateNode("Sky")->AddComponent<CheapSkyManager>();
    engine::Reflected::Of(sky).FindField("Sun").Set(engine::Ref<engine::Light>(sun->GetComponent<engine::Light>()));
    // The sun is read on enabling, so the component is switched off and on after its field has
    // been filled.
    sky.SetEnabled(false);
    sky.SetEnabled(true);
    RunFrame();
    // The sky receives the sun's forward axis as it is, not turned round, with 0 as the fourth
    // component, as befits a direction.
    EXPECT_EQ(day->GetVector("L"), engine::Vec4(sun->Forward(), 0.0f));

    const auto night = std::make_shared<engine::Material>();
    engine::Global<engine::RenderSettings>().skybox = night;
    sun->SetEulerAngles({-10.0f, 60.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(night->FindVector("L"), nullptr);
    // The manager keeps the material that was the skybox when it was enabled. Replacing the skybox
    // does not redirect it: the old one goes on receiving the sun's new direction.
    EXPECT_EQ(day->GetVector("L"), engine::Vec4(sun->Forward(), 0.0f)) << "the sky of its last enabling";
}

TEST_F(Stands, TheOuterCloudLayersAreThinnerThanTheMiddleOne) {
    CloudsManager& clouds = *engine::CreateNode("Clouds")->AddComponent<CloudsManager>();
    std::vector<std::shared_ptr<engine::Material>> layers;
    for (const char* name : {"cloudsTop", "cloudsMiddle", "cloudsBottom"}) {
        engine::Node* layer = engine::CreateNode(name);
        layers.push_back(std::make_shared<engine::Material>());
        // Each layer gets a material of its own, shared with its renderer, so that the test can
        // read the values written for that layer alone.
        layer->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(layers.back());
        engine::Reflected::Of(clouds).FindField(name).Set(engine::Ref<engine::Node>(layer));
    }
    // The manager's fields count the scatter maps from 1 while the material's inputs count from 0,
    // so this tiling has to arrive at _ScatterMap1.
    engine::Reflected::Of(clouds).FindField("scatterMap2Tiling").Set(3.0f);
    RunFrame();
    std::vector<float> densities;
    for (const auto& layer : layers) {
        densities.push_back(layer->GetFloat("_Density"));
        EXPECT_EQ(layer->GetFloat("_Speed"), 1.0f);
        EXPECT_EQ(layer->GetTextureScale("_ScatterMap0"), engine::Vec2(1.0f));
        EXPECT_EQ(layer->GetTextureScale("_ScatterMap1"), engine::Vec2(3.0f));
    }
    EXPECT_EQ(densities, (std::vector{0.2f - 0.1f, 0.2f, 0.2f - 0.1f}));
}

// A feeder writes the way back along its light's forward axis into the material when it is enabled, and again every
// frame only when it is asked to; the sun's own feeder keeps the forward axis that it wrote.
TEST_F(Stands, ALightsDirectionIsFedToTheMaterialOnEnablingAndEveryFrameOnlyWhenAsked) {
    engine::Node* sun = engine::CreateNode("Sun");
    sun->SetEulerAngles({30.0f, 60.0f, 0.0f});
    SunDirection& own = *sun->AddComponent<SunDirection>();
    SetLightDirection& other = *engine::CreateNode("Sky Dome")->AddComponent<SetLightDirection>();
    engine::Reflected::Of(other).FindField("L").Set(engine::Ref<engine::Node>(sun));
    // Both kinds of feeder go through the same steps by way of their common base class. Only the
    // source of the direction differs: its own node, or the node set in the field.
    for (LightDirectionFeeder* feeder : std::array<LightDirectionFeeder*, 2>{&own, &other}) {
        SCOPED_TRACE(feeder == &own ? "the sun's own" : "another's");
        const auto material = std::make_shared<engine::Material>();
        engine::Reflected::Of(*feeder).FindField("_Material").Set(material);
        // The first round leaves the sun turned, so each round sets the starting angles again
        // before the feeder is enabled.
        sun->SetEulerAngles({30.0f, 60.0f, 0.0f});
        feeder->SetEnabled(false);
        feeder->SetEnabled(true);
        EXPECT_EQ(material->GetVector("_L"), engine::Vec4(-sun->Forward(), 0.0f));
        const engine::Vec4 written = material->GetVector("_L");

        // The sun moves without the feeder having been asked to follow, so the material must still
        // hold the earlier direction after a frame.
        sun->SetEulerAngles({-10.0f, 120.0f, 0.0f});
        RunFrame();
        EXPECT_EQ(material->GetVector("_L"), written) << "written once";
        engine::Reflected::Of(*feeder).FindField("RealtimeUpdate").Set(true);
        RunFrame();
        EXPECT_EQ(material->GetVector("_L"), engine::Vec4(-sun->Forward(), 0.0f));
        engine::Reflected::Of(*feeder).FindField("RealtimeUpdate").Set(false);
    }
    // The sun's own feeder last wrote in the first round. The second round ends with the sun at
    // the same angles, so the kept axis still matches. It is the forward axis itself, not the
    // reversed one in the material.
    EXPECT_EQ(own.L, sun->Forward());
}

/// A derby, and a launch site of three points under a turned parent with the park's display of five launchers.
class Fireworks : public EngineTest {
protected:
    Fireworks() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        _derby = engine::CreateNode("Derby");
        _derby->AddComponent<DerbyGame>();
        _manager = Site();
        // The site needs this frame to start while the derby exists; a site that starts without
        // one does not listen for its hits.
        RunFrame();
    }

    FireworksManager* Site() const {
        engine::Node& site = *engine::CreateNode("Fireworks");
        site.SetPosition({4.0f, 0.0f, 2.0f});
        // The turn of 45 degrees shows that the launchers take the points' world positions: local
        // offsets alone would put them elsewhere.
        site.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
        for (int i = 0; i < 3; ++i) {
            engine::CreateNode("Point", &site)->SetLocalPosition({20.0f * static_cast<float>(i - 1), 50.0f, 140.0f});
        }
        FireworksManager* manager = site.AddComponent<FireworksManager>();
        engine::Reflected::Of(*manager)
            .FindField("fireworksTemplate")
            .Set(engine::Ref<engine::Node>(&_display->Root()));
        // The template is given as a reference to its root node; the fixture holds the template
        // itself, which keeps that root in being.
        return manager;
    }

    /// A ball launched towards centre field.
    VozazeziTrajectory Path(float speed, float elevationDegrees) const {
        return {Launch(speed, elevationDegrees), Tuning(), nullptr};
    }

    /// Raises the derby's hit result for such a ball.
    void Raise(HitResult result, float speed, float elevationDegrees) const {
        const auto path =
            std::make_shared<const VozazeziTrajectory>(Launch(speed, elevationDegrees), Tuning(), nullptr);
        DerbyGame::Events().DerbyHitResult.Raise(DerbyHitInfoData(result, path, 400.0f));
    }

    /// The launchers of the display now up, in their order; none between displays.
    static std::vector<engine::Node*> Launchers() {
        const std::vector<engine::ParticleSystem*> shown = engine::FindComponents<engine::ParticleSystem>();
        if (shown.empty()) {
            return {};
        }
        // The first particle system's parent is taken for the display, so the particle systems
        // must sit directly under its root. Reading its children gives the launchers in the
        // template's order, which the search does not promise.
        const engine::Node& display = *shown.front()->GetNode().Parent();
        std::vector<engine::Node*> launchers;
        for (int i = 0; i < display.ChildCount(); ++i) {
            launchers.push_back(&display.Child(i));
        }
        return launchers;
    }

    engine::Node* _derby = nullptr;
    FireworksManager* _manager = nullptr;
    std::shared_ptr<engine::Template> _display = engine::LoadAsset<engine::Template>("stadium/effects/fireworks.json");

private:
    static TrajectoryLaunch Launch(float speed, float elevationDegrees) {
        const float up = elevationDegrees * engine::kPi / 180.0f;
        // The level part of the speed is split evenly between x and z, hence the root of two. A
        // speed of 40 at 40 degrees gives 25.7 upwards and 21.7 along each of the two axes.
        const float across = std::cos(up) * speed / std::sqrt(2.0f);
        TrajectoryLaunch launch;
        launch.position = {0.0f, 1.0f, 0.0f};
        launch.velocity = {across, std::sin(up) * speed, across};
        launch.startTime = engine::Time::Now();
        return launch;
    }

    TrajectoryTuning Tuning() const { return {*_ball, *_batted, *_thrown, 3.0f, 2.0f, 1}; }

    std::shared_ptr<BallConstants> _ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    std::shared_ptr<BallPhysicsContext> _batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    std::shared_ptr<BallPhysicsContext> _thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
};

TEST_F(Fireworks, TheyRiseShortlyBeforeTheBallComesDownAndTheSpareLaunchersKeepTheirPlaces) {
    const VozazeziTrajectory path = Path(40.0f, 40.0f);
    // The display rises 1.5 seconds before the ball first comes down. The check below makes sure
    // that enough waiting time is left for a reading before it appears.
    const float delay = path.FirstBounceTime() - path.StartTime() - 1.5f;
    ASSERT_GT(delay, 1.0f);
    _manager->CelebrateHomeRun(path, *_manager);
    RunSeconds(delay - 0.2f);
    EXPECT_TRUE(Launchers().empty());
    RunSeconds(0.4f);
    const std::vector<engine::Node*> launchers = Launchers();
    ASSERT_EQ(launchers.size(), 5u);
    const auto& points = _manager->GetNode().Children();
    for (size_t i = 0; i < launchers.size(); ++i) {
        const engine::Vec3 expected =
            i < 3 ? points[i]->Position() : _display->Root().Child(static_cast<int>(i)).Position();
        EXPECT_LT(engine::Distance(launchers[i]->Position(), expected), 1e-3f) << i;
    }
    // The display had been up for about 0.2 seconds, so these readings fall at about 9.8 and 10.2
    // seconds, on either side of its ten-second life.
    RunSeconds(9.6f);
    EXPECT_EQ(Launchers().size(), 5u);
    RunSeconds(0.4f);
    EXPECT_TRUE(Launchers().empty());
}

TEST_F(Fireworks, ABallThatComesDownSoonLightsThemOnTheNextFrame) {
    const VozazeziTrajectory path = Path(15.0f, 10.0f);
    // The ball is down before the 1.5 seconds of lead time have passed, so the wait comes out
    // below zero. The display then appears on the next frame, not within the call.
    ASSERT_LT(path.FirstBounceTime() - path.StartTime(), 1.5f);
    _manager->CelebrateHomeRun(path, *_manager);
    EXPECT_TRUE(Launchers().empty());
    RunFrame();
    EXPECT_EQ(Launchers().size(), 5u);
}

TEST_F(Fireworks, OnlyTheDerbysHomeRunsSetThemOff) {
    for (const HitResult other : {HitResult::Strike, HitResult::Hit}) {
        Raise(other, 15.0f, 10.0f);
    }
    // The low ball needs no wait, so a display set off by a strike or an ordinary hit would be up
    // well within this second.
    RunSeconds(1.0f);
    EXPECT_TRUE(Launchers().empty());
    Raise(HitResult::HomeRun, 15.0f, 10.0f);
    RunFrame();
    EXPECT_EQ(Launchers().size(), 5u);
}

TEST_F(Fireworks, ASiteThatStartsOutsideTheDerbyStaysIdleWhenOneBegins) {
    // Both nodes are destroyed at once, not at the end of a frame, so that no derby is valid when
    // the new site starts. The fixture's two pointers must not be used after this.
    engine::DestroyNow(&_manager->GetNode());
    engine::DestroyNow(_derby);
    ASSERT_FALSE(DerbyGame::IsValid());
    Site();
    RunFrame();
    engine::CreateNode("Derby")->AddComponent<DerbyGame>();
    RunFrame();
    Raise(HitResult::HomeRun, 15.0f, 10.0f);
    RunSeconds(1.0f);
    EXPECT_TRUE(Launchers().empty());
}

class FieldDressing : public EngineTest {};

TEST_F(FieldDressing, TheFieldWritesOnlyChangedInputsAndGivesTheOuterSandOnlyToTheOuterMaterials) {
    const auto infield = std::make_shared<engine::Material>();
    // The material's name tells the field which sand colour it gets; both colours go into the same
    // input, _SandColor.
    infield->SetName("FieldInner");
    const auto outfield = std::make_shared<engine::Material>();
    outfield->SetName("FieldOuterGrass");
    FieldManager& field = *engine::CreateNode("Field")->AddComponent<FieldManager>();
    engine::Reflected::Of(field).FindField("Materials").Set(std::vector{infield, outfield});

    field.SetSecure_Wetness(0.4f);
    field.SetSecure_Scale(3.0f);
    field.SetSecure_SandColor(engine::kRed);
    field.SetSecure_OuterSandColor(engine::kBlue);
    field.SetSecure_ChalkColor(engine::kGreen);
    for (const auto& material : {infield, outfield}) {
        EXPECT_EQ(material->GetFloat("_Wetness"), 0.4f);
        EXPECT_EQ(material->GetFloat("_Tile"), 3.0f);
        EXPECT_EQ(material->GetColor("_ChalkColor"), engine::kGreen);
    }
    EXPECT_EQ(infield->GetColor("_SandColor"), engine::kRed);
    EXPECT_EQ(outfield->GetColor("_SandColor"), engine::kBlue);

    // Values that the field already holds, or colours a hair away from them, are not written again.
    infield->SetFloat("_Wetness", 0.9f);
    infield->SetColor("_SandColor", engine::kBlack);
    outfield->SetColor("_SandColor", engine::kBlack);
    field.SetSecure_Wetness(0.4f);
    field.SetSecure_SandColor(engine::Color(1.0f, 1e-6f, 0.0f, 1.0f));
    field.SetSecure_OuterSandColor(engine::kBlue);
    EXPECT_EQ(infield->GetFloat("_Wetness"), 0.9f);
    EXPECT_EQ(infield->GetColor("_SandColor"), engine::kBlack);
    EXPECT_EQ(outfield->GetColor("_SandColor"), engine::kBlack);

    field.SetSecure_UseAlbedoAndMasks(false);
    EXPECT_FALSE(outfield->IsKeywordEnabled("SAMPLE_ALBEDO"));
    field.SetDebugMode(FieldManager::DebugMode::Normals);
    EXPECT_TRUE(infield->IsKeywordEnabled("DEBUG_NORMALS"));
    // Choosing one debug view must not leave the keyword of another one on.
    EXPECT_FALSE(infield->IsKeywordEnabled("TINT_LAYERS") || infield->IsKeywordEnabled("SHOW_MASK"));

    // The full refresh writes every input, changed or not, and the light's direction with them.
    engine::Node* sun = engine::CreateNode("Sun");
    sun->SetEulerAngles({50.0f, 30.0f, 0.0f});
    engine::Reflected::Of(field).FindField("Direction").Set(engine::Ref<engine::Node>(sun));
    // Both keywords are put into the wrong state by hand, which a refresh that skipped unchanged
    // inputs would not repair.
    infield->SetKeyword("DEBUG_NORMALS", false);
    infield->SetKeyword("SAMPLE_ALBEDO", true);
    field.UpdateParams();
    EXPECT_TRUE(infield->IsKeywordEnabled("DEBUG_NORMALS"));
    EXPECT_FALSE(infield->IsKeywordEnabled("SAMPLE_ALBEDO"));
    EXPECT_EQ(infield->GetFloat("_Wetness"), 0.4f);
    EXPECT_EQ(infield->GetColor("_SandColor"), engine::kRed);
    EXPECT_EQ(outfield->GetColor("_SandColor"), engine::kBlue);
    for (const auto& [input, value] :
         {std::pair("_wetContrast", 0.7f), std::pair("_wetSaturation", 0.85f), std::pair("_ChalkBaseNormal", 0.5f),
          std::pair("_QualityDistance", 10.0f), std::pair("_QualityFadePow", 10.0f), std::pair("_Tile", 3.0f)}) {
        // Apart from the tile size of 3 set above, these inputs were not set in this test, so the
        // expected values are the field's own defaults.
        EXPECT_EQ(outfield->GetFloat(input), value) << input;
    }
    EXPECT_EQ(outfield->GetVector("_L"), engine::Vec4(-sun->Forward(), 0.0f));
}

// The field wears one step a half inning up to the end of its span, and a match taken up again shows the wear of
// the half innings that it has played. Pebbles scattered meanwhile are swept away only by the match taken up again.
TEST_F(FieldDressing, TheFieldWearsAStepEachHalfInningAndCatchesUpWhenAMatchIsTakenUpAgain) {
    BallGameModel& match = *engine::CreateNode("Match")->AddComponent<BallGameModel>();
    match.SetEnabled(false);
    engine::Node& ground = *engine::CreateNode("Field");
    FieldManager& field = *ground.AddComponent<FieldManager>();
    field.SetDensity(0.2f);
    FieldChanger& wear = *ground.AddComponent<FieldChanger>();
    // Adding the wear component clears the density that the field had. It is set again afterwards,
    // to show that the changes of half inning leave it alone.
    EXPECT_EQ(field.Density(), 0.0f);
    field.SetDensity(0.3f);
    for (const auto& [name, value] :
         {std::pair("m_ChalkEndValue", 1.0f), std::pair("m_WetStartValue", 1.0f),
          std::pair("m_LayerCPushStartValue", 0.2f), std::pair("m_LayerCPushEndValue", 0.6f)}) {
        engine::Reflected::Of(wear).FindField(name).Set(value);
    }
    const auto mobileMaterial = std::make_shared<engine::Material>();
    FieldChangerMobile& phoneWear = *engine::CreateNode("PhoneField")->AddComponent<FieldChangerMobile>();
    engine::Reflected::Of(phoneWear).FindField("m_Materials").Set(std::vector{mobileMaterial});

    const struct {
        int halfInnings;
        std::optional<std::pair<int, eInningSide>> restoredAt;
        std::array<float, 3> worn;
        float phoneChalk;
        float density;
    } steps[] = {
        {5, {}, {0.25f, 0.75f, 0.3f}, 1.0f - (1.0f - 5.0f / 18) * (1.0f - 5.0f / 18), 0.3f},
        {4, {}, {0.45f, 0.55f, 0.38f}, 0.75f, 0.3f},
        {16, {}, {1.0f, 0.0f, 0.6f}, 1.0f, 0.3f},
        {0,
         std::pair(3, eInningSide::Bottom),
         {0.35f, 0.65f, 0.34f},
         1.0f - (1.0f - 7.0f / 18) * (1.0f - 7.0f / 18),
         0.0f},
        {1, {}, {0.4f, 0.6f, 0.36f}, 1.0f - (1.0f - 8.0f / 18) * (1.0f - 8.0f / 18), 0.0f},
        {0, std::pair(11, eInningSide::Top), {1.0f, 0.0f, 0.6f}, 1.0f, 0.0f},
        {3, {}, {1.0f, 0.0f, 0.6f}, 1.0f, 0.0f},
    };
    for (const auto& step : steps) {
        if (step.restoredAt) {
            // Innings count from 0, so the bottom of inning 3 means 3 x 2 + 1 = 7 half innings
            // played, or 0.35. The restored count replaces the one reached so far; it is not added
            // to it.
            match.SetInning(step.restoredAt->first);
            match.SetInningSide(step.restoredAt->second);
            match.OnRestoreInProgressGame.Raise();
        }
        for (int half = 0; half < step.halfInnings; ++half) {
            match.OnHalfInningChanged.Raise();
        }
        SCOPED_TRACE(fmt::format("{} half innings, restored at {}", step.halfInnings,
                                 step.restoredAt ? step.restoredAt->first : -1));
        EXPECT_NEAR(field.GameTime(), step.worn[0], 1e-5f);
        // Wetness runs the other way, from 1 down to 0, and the layer's push from 0.2 to 0.6: at
        // 0.25 they stand at 0.75 and 0.2 + 0.4 x 0.25 = 0.3.
        EXPECT_NEAR(field.secure_Wetness(), step.worn[1], 1e-5f);
        EXPECT_NEAR(field.secure_LayerMask_C_Push(), step.worn[2], 1e-5f);
        EXPECT_NEAR(mobileMaterial->GetFloat("_GameTime"), step.phoneChalk, 1e-5f);
        EXPECT_EQ(field.Density(), step.density);
    }
}

TEST_F(FieldDressing, LessDensePebblesLoseTheNewestFirstAndNoneLeavesNoPebbleAtAll) {
    engine::Node& ground = *engine::CreateNode("Field");
    FieldManager& field = *ground.AddComponent<FieldManager>();
    engine::CreateNode("Pebble_LeftFromTheLayout", &ground);
    engine::Node* pebble = engine::CreateNode("Pebble");
    engine::Node* mound = engine::CreateNode("Mound");
    mound->SetPosition({0.0f, 0.5f, 18.0f});
    PebbleRadialLocation around;
    around.trans = mound;
    around.radius = 4.0f;
    engine::Reflected::Of(field).FindField("pebbles").Set(std::vector{engine::Ref<engine::Node>(pebble)});
    engine::Reflected::Of(field).FindField("pebbleRadialLocations").Set(std::vector{around});
    const auto placed = [&] {
        // A change of density shows in the scene only after a frame. The pebble from the layout is
        // left out here so that just the scattered ones are compared.
        RunFrame();
        std::vector<engine::Node*> pebbles = ground.Children();
        std::erase_if(pebbles, [](const engine::Node* child) { return child->Name() == "Pebble_LeftFromTheLayout"; });
        return pebbles;
    };

    // Without line spawners half of the tries go to none, and the circle thins out towards its rim.
    field.SetDensity(0.05f);
    const std::vector<engine::Node*> scattered = placed();
    ASSERT_GT(scattered.size(), 10u);
    // The density is a share of 4,096 tries, here about 204. Half of them go to the missing line
    // spawners, so fewer than 102 pebbles can come from the circle.
    EXPECT_LT(scattered.size(), static_cast<size_t>(0.05f * 4096 / 2));
    for (const engine::Node* stone : scattered) {
        EXPECT_LE(engine::Distance(stone->Position(), mound->Position()), 4.0f);
        EXPECT_EQ(stone->Position().y, 0.5f);
        EXPECT_GE(stone->LocalScale().x, 1.0f);
        EXPECT_LE(stone->LocalScale().x, 2.0f);
    }

    field.SetDensity(5.0f / 4096);
    // Five tries keep the first five pebbles, the same nodes in the same order. Thinning out
    // removes from the end and does not scatter afresh. The other pointers in the list are no
    // longer good to follow.
    EXPECT_EQ(placed(), std::vector(scattered.begin(), scattered.begin() + 5));

    field.SetDensity(0.0f);
    RunFrame();
    EXPECT_TRUE(ground.Children().empty()) << "the pebbles left from the layout go too";
}

// A pebble on a line keeps to its height and is the likelier to stay the farther it falls from the middle; one of a
// shaped circle is dropped onto the dirt below it.
TEST_F(FieldDressing, PebblesShunTheMiddleOfALineAndThoseOfAShapedCircleLieOnTheDirt) {
    engine::Node& ground = *engine::CreateNode("Field");
    FieldManager& field = *ground.AddComponent<FieldManager>();
    engine::Node* dirt = engine::CreateNode("Dirt");
    engine::MeshData dirtShape;
    // A flat square of dirt at height 0.2, made of two triangles and wider than the circle of
    // radius 4 round the mound, so each pebble dropped from the circle has dirt below it.
    dirtShape.positions = {{-10, 0.2f, 10}, {-10, 0.2f, 30}, {10, 0.2f, 30}, {10, 0.2f, 10}};
    dirtShape.submeshes = {{0, 1, 2, 0, 2, 3}};
    dirt->AddComponent<engine::MeshRenderer>()->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(dirtShape)));
    engine::Node* mound = engine::CreateNode("Mound");
    mound->SetPosition({0.0f, 3.0f, 18.0f});
    PebbleRadialLocation around;
    around.trans = mound;
    around.radius = 4.0f;
    around.pebbleShaping = true;
    engine::Node* line = engine::CreateNode("BaseLine");
    line->SetPosition({30.0f, 0.1f, 0.0f});
    auto* spawner = line->AddComponent<engine::BoxCollider>();
    // The spawner covers 25 to 35 along x and 0.1 to either side in z. It is also 1 unit high, yet
    // its pebbles must all lie at its centre's height.
    spawner->SetSize({10.0f, 1.0f, 0.2f});
    engine::Node* pebble = engine::CreateNode("Pebble");
    engine::Reflected::Of(field).FindField("dirtField").Set(engine::Ref<engine::Node>(dirt));
    engine::Reflected::Of(field).FindField("pebbles").Set(std::vector{engine::Ref<engine::Node>(pebble)});
    engine::Reflected::Of(field).FindField("pebbleRadialLocations").Set(std::vector{around});
    engine::Reflected::Of(field)
        .FindField("pebbleLineSpawners")
        .Set(std::vector{engine::Ref<engine::BoxCollider>(spawner)});

    field.SetDensity(0.25f);
    RunFrame();
    int onDirt = 0;
    int nearTheMiddle = 0;
    int nearTheEnds = 0;
    for (const engine::Node* stone : ground.Children()) {
        const engine::Vec3 at = stone->Position();
        // The circle reaches no further than x = 4 and the line begins at 25, so 20 tells the two
        // kinds of pebble apart.
        if (at.x < 20.0f) {
            ++onDirt;
            EXPECT_NEAR(at.y, 0.2f, 1e-4f);
            // The height is left out, because shaping moves the pebble down from the mound's 3 to
            // the dirt and so changes the full distance.
            EXPECT_LE(engine::Distance(engine::Vec3(at.x, 0.0f, at.z), engine::Vec3(0.0f, 0.0f, 18.0f)), 4.0f);
            continue;
        }
        EXPECT_EQ(at.y, 0.1f);
        EXPECT_TRUE(at.x >= 25.0f && at.x <= 35.0f && std::abs(at.z) <= 0.1f) << at.x << ", " << at.z;
        // Both counts cover 2 units of the line, one stretch in the middle or one unit at each
        // end. Evenly spread pebbles would give like numbers, so the factor of 4 shows the
        // preference for the ends.
        nearTheMiddle += std::abs(at.x - 30.0f) < 1.0f ? 1 : 0;
        nearTheEnds += std::abs(at.x - 30.0f) > 4.0f ? 1 : 0;
    }
    EXPECT_GT(onDirt, 20);
    EXPECT_GT(nearTheEnds, 4 * nearTheMiddle);
    // Finding the dirt's height may need a collider for a while; none may be left behind on the
    // node.
    EXPECT_EQ(dirt->GetComponent<engine::MeshCollider>(), nullptr) << "the dirt keeps no collider of the scattering";
}

TEST_F(FieldDressing, AnEffectFarBeyondAFoulLineGoesOffAndStaysOffBackInTheField) {
    engine::Node& node = *engine::CreateNode("Banner");
    auto* effect = node.AddComponent<engine::ParticleSystem>();
    auto* watch = node.AddComponent<OutOfFieldComponentDisable>();
    engine::Reflected::Of(*watch).FindField("Component").Set(engine::Ref<engine::Component>(effect));
    // Moves the node, lets the component see the new place for one frame and tells whether the
    // effect is still on.
    const auto enabledAt = [&](engine::Vec3 position) {
        node.SetPosition(position);
        RunFrame();
        return effect->IsEnabled();
    };
    EXPECT_TRUE(enabledAt({-5.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(enabledAt({-7.0f, 0.0f, -1.0f})) << "behind home plate";
    // With z positive, 5 units beyond the line is still near enough and 7 is too far. The same x
    // of -7 passed above because z was negative too, which is behind the plate.
    EXPECT_FALSE(enabledAt({-7.0f, 0.0f, 3.0f}));
    EXPECT_FALSE(enabledAt({-5.0f, 0.0f, 3.0f})) << "it waits for the next play";
    // The component does not switch the effect on again by itself, so the test does it, as a new
    // play would, before trying the other line.
    effect->SetEnabled(true);
    EXPECT_TRUE(enabledAt({3.0f, 0.0f, 6.0f}));
    EXPECT_FALSE(enabledAt({3.0f, 0.0f, -7.0f})) << "beyond the other line, once back in the field between";
}

TEST_F(FieldDressing, ParticlesByTheHourPeakAtNoonAlongTheirDefaultCurve) {
    engine::Node& node = *engine::CreateNode("Haze");
    const auto* particles = node.AddComponent<engine::ParticleSystem>();
    node.AddComponent<ParticleAtTime>();
    // The curve spans the day from hour 0 to 24, rising from 0 to 1 at noon and falling again, so
    // hours 6 and 18 both read 0.5. The rate is taken anew from the global sky clock on each
    // frame.
    for (const auto& [hour, rate] : {std::pair(0.0f, 0.0f), std::pair(6.0f, 0.5f), std::pair(12.0f, 1.0f),
                                     std::pair(18.0f, 0.5f), std::pair(24.0f, 0.0f)}) {
        engine::Global<engine::SkyClock>().hour = hour;
        RunFrame();
        EXPECT_NEAR(particles->settings.emissionRate, rate, 1e-4f) << hour;
    }
}

}  // namespace
}  // namespace game
