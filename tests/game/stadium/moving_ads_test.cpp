#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/stadium/adverts/moving_ads.h"
#include "support/engine_test.h"

namespace game {
namespace {

class MovingAds : public EngineTest {
protected:
    /// A board whose one material is the picture that moves.
    template <class TMover>
    TMover& Board(const std::shared_ptr<engine::Material>& material) {
        engine::Node& node = *engine::CreateNode("Board");
        node.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return *node.AddComponent<TMover>();
    }

    static engine::Vec2 Offset(const engine::Material& material) {
        const engine::TextureSlot* slot = material.FindTexture("_MainTex");
        return slot != nullptr ? slot->offset : engine::Vec2(0.0f);
    }
};

// Four adverts stacked up the picture slide past one at a time: each rests for three to four seconds, and after the
// last the strip comes round to the first again.
TEST_F(MovingAds, StackedAdvertsRestOnEachInTurnAndComeRoundAgain) {
    AnimatedAd& board = Board<AnimatedAd>(engine::Material::Create("unlit"));
    engine::Reflected::Of(board).FindField("direction").Set(AnimatedAd::ScrollDirection::y);
    engine::Reflected::Of(board).FindField("checkboxes").Set(std::vector<bool>{true});

    struct Rest {
        float offset;
        int frames;
    };
    std::vector<Rest> rests;
    float last = -1.0f;
    for (int frame = 0; frame < 60 * 32; ++frame) {
        RunFrame();
        // The board slides a picture of its own, and leaves the stadium's shared material be.
        const engine::Vec2 offset = Offset(*board.GetComponent<engine::MeshRenderer>()->OwnMaterial());
        ASSERT_EQ(offset.x, 0.0f);
        if (offset.y == last) {
            if (rests.empty() || rests.back().offset != last) {
                rests.push_back({last, 1});
            }
            ++rests.back().frames;
        }
        last = offset.y;
    }
    const float stops[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f};
    ASSERT_GE(rests.size(), std::size(stops));
    for (size_t i = 0; i < std::size(stops); ++i) {
        SCOPED_TRACE(testing::Message() << "rest " << i);
        // The advert stops within one frame's slide past its place.
        EXPECT_NEAR(rests[i].offset, stops[i], 0.15f / 60 + 1e-4f);
        EXPECT_GE(rests[i].frames, 3 * 60);
        EXPECT_LE(rests[i].frames, 4 * 60 + 2);
    }
}

// A board given a second material after it started keeps sliding its first from where it was, and has a choice for
// the new one, which stays still until it is chosen.
TEST_F(MovingAds, ABoardGivenAnotherMaterialKeepsTheProgressOfTheOneItHad) {
    AnimatedAd& board = Board<AnimatedAd>(engine::Material::Create("unlit"));
    engine::Reflected::Of(board).FindField("checkboxes").Set(std::vector<bool>{true});
    engine::Reflected::Of(board).FindField("pauseIntervalBase").Set(0.0f);
    engine::Reflected::Of(board).FindField("randomFactor").Set(0.0f);
    auto& renderer = *board.GetComponent<engine::MeshRenderer>();
    RunFrames(30);
    const float before = Offset(*renderer.OwnMaterial(0)).x;
    ASSERT_GT(before, 0.0f);

    renderer.SetSharedMaterials({renderer.OwnMaterial(0), engine::Material::Create("unlit")});
    board.UpdateMaterialList();
    EXPECT_EQ(engine::Reflected::Of(board).FindField("checkboxes").Get<std::vector<bool>>(),
              (std::vector<bool>{true, false}));
    RunFrame();
    EXPECT_GT(Offset(*renderer.OwnMaterial(0)).x, before);
    EXPECT_EQ(Offset(*renderer.OwnMaterial(1)), engine::Vec2(0.0f));
}

// A picture that scrolls upward goes round once every two seconds at half a turn a second, and stands still on every
// second frame.
TEST_F(MovingAds, AScrollingPictureGoesRoundAtItsSpeedAndMovesEverySecondFrame) {
    const auto material = engine::Material::Create("unlit");
    ScrollingAd& board = Board<ScrollingAd>(material);
    engine::Reflected::Of(board).FindField("_scrollV").Set(true);
    engine::Reflected::Of(board).FindField("_matToScroll").Set(material);

    int turns = 0;
    int stills = 0;
    float last = 0.0f;
    // Two seconds a turn, and the frame after the second turn ends to see it.
    for (int frame = 0; frame < 60 * 4 + 2; ++frame) {
        RunFrame();
        const engine::Vec2 offset = Offset(*material);
        ASSERT_EQ(offset.x, 0.0f);
        turns += offset.y < last ? 1 : 0;
        stills += offset.y == last ? 1 : 0;
        last = offset.y;
    }
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(stills, (60 * 4 + 2) / 2, 1);
}

// A scrolling board set up without its material scrolls nothing, and the match goes on.
TEST_F(MovingAds, AScrollingBoardWithoutItsMaterialScrollsNothing) {
    const auto material = engine::Material::Create("unlit");
    ScrollingAd& board = Board<ScrollingAd>(material);
    engine::Reflected::Of(board).FindField("_scrollU").Set(true);
    RunFrames(4);
    EXPECT_EQ(Offset(*material), engine::Vec2(0.0f));
}

// The boards' own shader clock stops while the match is paused, and each of their materials takes the next tick.
TEST_F(MovingAds, TheBoardsClockStandsStillWhileTheMatchIsPaused) {
    const auto shader = std::make_shared<engine::Shader>(
        "board_AnimatedAds", engine::LocateFile("shaders/unlit.shader").ReadBytes(),
        [](const std::string& include) { return engine::LocateFile("shaders/" + include).ReadBytes(); });
    const auto first = std::make_shared<engine::Material>(shader);
    const auto second = std::make_shared<engine::Material>(shader);
    const auto plain = engine::Material::Create("unlit");
    engine::Node& boards = *engine::CreateNode("Boards");
    boards.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({first, plain});
    engine::CreateNode("Board", &boards)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(second);
    boards.AddComponent<ScrollingEngineTime>();
    const auto ownFirst = boards.GetComponent<engine::MeshRenderer>()->OwnMaterial(0);
    const auto ownSecond = boards.Find("Board")->GetComponent<engine::MeshRenderer>()->OwnMaterial(0);
    SimulationManager& simulation = *engine::CreateNode("Simulation")->AddComponent<SimulationManager>();
    // A match is held until its first pitch is ready.
    simulation.SetPause(false);

    RunFrames(10);
    const float tick = 1.0f / 60 / 20;
    EXPECT_NEAR(ownFirst->GetFloat("_TimeTime"), 19 * tick, 1e-6f);
    EXPECT_NEAR(ownSecond->GetFloat("_TimeTime"), 20 * tick, 1e-6f);
    EXPECT_EQ(plain->GetFloat("_TimeTime"), 0.0f);

    simulation.SetPause(true);
    RunFrames(10);
    EXPECT_NEAR(ownSecond->GetFloat("_TimeTime"), 20 * tick, 1e-6f);
}

}  // namespace
}  // namespace game
