/*
 * Plays the opening of a match once for each way of merging meshes, and checks that the figures
 * get ready and that a jersey's lettering leads back to the player who wears it. The fixture sets
 * the mode and starts the match; the test then steps it with RunUntil and gathers the figures
 * afresh from the model at each check. It goes on through a walk, so that the lettering is read
 * again once a second player has come to bat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/render/materials/material.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/umpires/umpire.h"
#include "game/characters/uniforms/uniform_text_renderer.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using MergeMode = QualityManager::eMergeSkinnedMeshesMode;

/// The start of a computer match, with its figures built in one way of merging their meshes.
class MatchFigures : public ScenarioTest, public testing::WithParamInterface<MergeMode> {
protected:
    // The mode is set before Start, so that it already holds when the match builds its figures.
    MatchFigures() : _match(*this, {}) {
        QualityManager::SetMergeSkinnedMeshesMode(GetParam());
        _match.Start();
    }

    BallGameModel& Model() const { return _match.Model(); }

    // Fielders come first, then the batter, then the umpires if their collection exists. Pointers
    // are passed on as found and may be null, so a caller must check them until the figures are
    // complete.
    std::vector<const Character*> Figures() const {
        std::vector<const Character*> figures;
        for (int position = 0; position < engine::ToInt(eDefensePosition::ke_Count); ++position) {
            figures.push_back(Model().GetFielder(static_cast<eDefensePosition>(position)).Get());
        }
        figures.push_back(Model().CurrentBatter().Get());
        if (const auto& umpires = Model().UmpireCollection()) {
            for (const engine::Ref<Umpire>& umpire : *umpires) {
                figures.push_back(umpire.Get());
            }
        }
        return figures;
    }

    // The 14 covers fielders, batter and umpires together, so a list without its umpires gives
    // false. The null check has to come before the setup state is read.
    bool AllComplete() const {
        const std::vector<const Character*> figures = Figures();
        return figures.size() == 14 && std::ranges::all_of(figures, [](const Character* figure) {
                   return figure != nullptr &&
                          figure->GetCharacterSetupState() == Character::eCharacterSetupState::Complete;
               });
    }

    /// Whose name and number his jersey shows.
    static int LetteredId(const Player& player) {
        // Works back from what is drawn: jersey material, texture slice, then the key held for
        // that slice. The result is 0 if there is no jersey material or no key.
        const auto materials = player.PlayerReferences()->GetMaterials(ePlayerMaterialType::Jersey);
        if (materials.empty()) {
            return 0;
        }
        // The index is kept as a float, so it is rounded: 2.9999 gives slice 3, where a plain cast
        // would give 2.
        const int slice = static_cast<int>(std::lround(materials.front()->GetFloat("_TextureArrayIndex")));
        const auto key =
            UniformTextRenderer::Instance()->GetKeyForTextureArray(UniformTextTexture::eTextureQuality::Low, slice);
        return key ? key->PlayerId : 0;
    }

private:
    probe::BareMatch _match;
};

TEST_P(MatchFigures, EveryoneIsDressedInTimeAndWearsHisOwnNameOnTheBack) {
    RunUntil([&] { return AllComplete(); }, "the figures of the first pitch", 600);

    for (const Character* figure : Figures()) {
        const auto* references = figure->GetComponentInChildren<PlayerReferences>();
        if (references == nullptr || dynamic_cast<const Umpire*>(figure) != nullptr) {
            continue;
        }
        ASSERT_TRUE(references->FlareBlockingCollider()) << figure->GetNode().Name();
    }
    const Runner& batter = *Model().CurrentBatter();
    EXPECT_EQ(LetteredId(batter), batter.PlayerData()->Id());
    // The event is raised by hand, and the collider must have followed by the time Raise returns.
    CameraManager::Instance()->OnCameraModeChanged.Raise(CameraMode::NoDoubter);
    EXPECT_TRUE(batter.PlayerReferences()->FlareBlockingCollider()->IsActive());
    CameraManager::Instance()->OnCameraModeChanged.Raise(CameraMode::Bat);
    EXPECT_FALSE(batter.PlayerReferences()->FlareBlockingCollider()->IsActive());

    // A walk: the batter becomes the runner on first, and the next one comes in.
    const int firstBatter = batter.PlayerData()->Id();
    Model().SetAlwaysThrowBalls(true);
    Model().SetBatterNoSwing(true);
    RunUntil([&] { return Model().RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase) != nullptr; }, "a walk",
             60 * 90);
    // AllComplete goes first because it is false while the batter is null, which guards the
    // dereference after it.
    RunUntil([&] { return AllComplete() && Model().CurrentBatter()->PlayerData()->Id() != firstBatter; },
             "the next batter", 60 * 20);
    const Runner& runner = *engine::Ref(Model().RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase));
    EXPECT_EQ(runner.PlayerData()->Id(), firstBatter);
    // The runner must keep his own lettering although the next batter has since been given his.
    EXPECT_EQ(LetteredId(runner), firstBatter);
    EXPECT_EQ(LetteredId(*Model().CurrentBatter()), Model().CurrentBatter()->PlayerData()->Id());
}

INSTANTIATE_TEST_SUITE_P(AllWays, MatchFigures,
                         testing::Values(MergeMode::Disabled, MergeMode::MergeSharedMaterials,
                                         MergeMode::MergeToSingleMesh),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game
