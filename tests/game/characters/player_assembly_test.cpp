/*
 * Dresses whole player figures frame by frame and checks what ends up on their renderers,
 * materials, joints and shared lettering arrays. A typical test makes a figure, runs a fixed
 * number of frames, asserts that it is complete, then changes one thing and reads the result back
 * through the figure's references. Merging mode, quality tier and the lettering renderer are
 * reached through statics and shared instances, so a test that depends on a mode sets it before it
 * creates its figures. The later tests leave the figures and drive the lettering renderer and the
 * player factory directly.
 */
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/file.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/io/global_storage.h"
#include "framework/io/jenkins96.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/boot/records/build_platform.h"
#include "game/characters/appearance/player_corrective_blends.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/appearance/vozazezi_bat_drop.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/uniform_text_renderer.h"
#include "game/data/player_data_manager.h"
#include "game/fielding/base.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/player_factory.h"
#include "game/stadium/quality_manager.h"
#include "probe/harness/dressed_figure.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using MergeMode = QualityManager::eMergeSkinnedMeshesMode;
using probe::DressedFigure;

// Compares two meshes list by list, with exact equality even for floats, so a rebuilt mesh must
// repeat the first one bit for bit apart from signed zeros. The ASSERT lines leave only this
// helper when they fail; the calling test goes on with its next mesh.
void ExpectSameVertices(const engine::MeshData& made, const engine::MeshData& first) {
    EXPECT_EQ(made.name, first.name);
    EXPECT_EQ(made.positions, first.positions);
    EXPECT_EQ(made.normals, first.normals);
    EXPECT_EQ(made.uvs, first.uvs);
    EXPECT_EQ(made.uvs2, first.uvs2);
    EXPECT_EQ(made.colors, first.colors);
    // The sizes are asserted before the loop because both lists are indexed with the same counter;
    // a shorter first list would otherwise be read past its end. The blend shapes below are
    // guarded in the same way.
    ASSERT_EQ(made.boneWeights.size(), first.boneWeights.size());
    for (std::size_t vertex = 0; vertex < made.boneWeights.size(); ++vertex) {
        EXPECT_EQ(made.boneWeights[vertex].bones, first.boneWeights[vertex].bones) << vertex;
        EXPECT_EQ(made.boneWeights[vertex].weights, first.boneWeights[vertex].weights) << vertex;
    }
    EXPECT_EQ(made.submeshes, first.submeshes);
    EXPECT_EQ(made.bindPoses, first.bindPoses);
    EXPECT_EQ(made.boneNames, first.boneNames);
    ASSERT_EQ(made.blendShapes.size(), first.blendShapes.size());
    for (std::size_t shape = 0; shape < made.blendShapes.size(); ++shape) {
        EXPECT_EQ(made.blendShapes[shape].name, first.blendShapes[shape].name);
        EXPECT_EQ(made.blendShapes[shape].firstVertex, first.blendShapes[shape].firstVertex);
        EXPECT_EQ(made.blendShapes[shape].positions, first.blendShapes[shape].positions);
        EXPECT_EQ(made.blendShapes[shape].normals, first.blendShapes[shape].normals);
    }
}

// Fixture for the figure tests. The test framework builds a new one for each test, so each starts
// with its own services, and the helpers below are what the tests share.
class PlayerAssembly : public ScenarioTest {
protected:
    // The services must exist before a figure is created, and they get the same number of frames
    // as a figure does, so that their own start is over when the test body begins.
    PlayerAssembly() {
        DressedFigure::CreateServices();
        Settle();
    }

    // Waits a fixed number of frames and does not look whether anything has finished. That is why
    // tests assert IsComplete afterwards instead of taking it from the wait.
    void Settle() { RunFrames(DressedFigure::kDressingFrames); }

    // Adds up the triangles that are really drawn at one level: parts of other levels and
    // switched-off renderers count as 0. Merging switches renderers around, so counting disabled
    // ones too would count the same triangles more than once.
    static int TrianglesAt(const Player& figure, eLODType lod) {
        int triangles = 0;
        for (const auto& part : figure.PlayerReferences()->GetPlayerRenderers()) {
            // The mesh is touched only when the level matches and the renderer is on, so a
            // disabled part may lack one. An enabled part at this level must have a mesh, since it
            // is dereferenced unchecked.
            triangles += part->LODType == lod && part->renderer->IsActiveAndEnabled()
                             ? part->GetMesh()->Data().TriangleCount()
                             : 0;
        }
        return triangles;
    }

    // Gives a player with nothing but an id and a skin tone; the other values keep their defaults.
    // Tests that need hair, socks or gear fill in PlayerData::Values themselves.
    static std::shared_ptr<PlayerData> Somebody(int id, eSkinTone tone) {
        return std::make_shared<PlayerData>(PlayerData::Values{.id = id, .skinTone = tone});
    }
};

// Dresses the same twelve players under each merge mode and compares two things with the earlier
// rounds: the triangles at the nearest level for each player, and the engine's object counts once
// the figures are gone.
TEST_F(PlayerAssembly, MergingKeepsEveryTriangleAndLeavesNothingBehind) {
    std::vector<int> ids = PlayerDataManager::Instance()->GetAllPlayerIds();
    // Keeps the first twelve ids. A list shorter than twelve would be filled up with id 0, so the
    // test counts on at least twelve listed players.
    ids.resize(12);
    // Filled in the round with merging disabled, which therefore has to come first in the list of
    // modes; the later rounds only read it.
    std::map<int, int> unmerged;
    // Empty until the first round has ended, so that round compares the count with itself. From
    // the second round on, the count must equal that of the round before, which shows up a node or
    // mesh left over by a merge.
    std::optional<engine::ObjectCounts> objects;
    // The last round finds every mesh in the cache.
    for (const MergeMode mode : {MergeMode::Disabled, MergeMode::MergeSharedMaterials, MergeMode::MergeToSingleMesh,
                                 MergeMode::MergeToSingleMesh}) {
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        for (const int id : ids) {
            DressedFigure* figure =
                DressedFigure::Create(PlayerDataManager::Instance()->GetPlayerData(id), eUniform::HRB_home,
                                      id % 2 == 0 ? ePlayPosition::Batter : ePlayPosition::Catcher);
            Settle();
            ASSERT_TRUE(figure->IsComplete());
            const int triangles = TrianglesAt(*figure, eLODType::LOD0);
            // try_emplace stores the count only if the id is new and otherwise returns the old
            // one. If a player has 7000 triangles unmerged, 7000 is stored and matches itself; a
            // merged round that gives 6990 is then held against 7000 and fails.
            EXPECT_EQ(triangles, unmerged.try_emplace(id, triangles).first->second) << id;
            figure->RemoveElbowGuardAndGloves();
            figure->Remove();
        }
        // Frames run between the last removal and the count, so that destruction put off until
        // later in a frame is done before the objects are counted.
        Settle();
        EXPECT_EQ(objects.value_or(engine::CountObjects()), engine::CountObjects());
        objects = engine::CountObjects();
    }
}

// Takes a copy of each mesh while its vertices are held, makes the meshes drop them, and compares
// what the next read builds with the copy. Both merging modes are tried, since they put different
// parts together.
TEST_F(PlayerAssembly, AMergedFigureThatLetGoOfItsVerticesIsMadeAgainFromItsPartsAsItWasFirstMade) {
    for (const MergeMode mode : {MergeMode::MergeSharedMaterials, MergeMode::MergeToSingleMesh}) {
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        DressedFigure* figure =
            DressedFigure::Create(Somebody(500010, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::Batter);
        Settle();
        ASSERT_TRUE(figure->IsComplete());
        // The second member is a MeshData by value, so the lists are copied here. A reference
        // would point at the very lists that are dropped and rebuilt, and the comparison would
        // then prove nothing.
        std::vector<std::pair<std::shared_ptr<engine::Mesh>, engine::MeshData>> meshes;
        for (const auto& part : figure->PlayerReferences()->GetPlayerRenderers()) {
            if (part->renderer->IsActiveAndEnabled() && part->GetMesh()) {
                meshes.emplace_back(part->GetMesh(), part->GetMesh()->Data());
            }
        }
        // Every merged mesh lets go, also those that others were merged from.
        engine::Mesh::LetGoOfListsUnreadSince(engine::Time::Frame() + 1);
        int merged = 0;
        for (const auto& [mesh, first] : meshes) {
            SCOPED_TRACE(first.name);
            // A dash in the name marks a mesh that was merged. The others are compared as well,
            // but they are not required to have let go of their lists.
            if (first.name.find('-') != std::string::npos) {
                ++merged;
                // This has to stand before the comparison: calling Data() brings the lists back,
                // after which ListsLetGo() is false again.
                EXPECT_TRUE(mesh->ListsLetGo());
            }
            ExpectSameVertices(mesh->Data(), first);
        }
        // Without this the test would pass on a figure on which nothing was merged, because the
        // loop would then only compare plain meshes with themselves.
        EXPECT_GT(merged, 0);
        figure->Remove();
        Settle();
    }
}

// Checks the first making of a merged mesh rather than a later one: name, bones, shapes and box
// are known beforehand, and the vertices come into being only at the first call of Data(). What
// was known is then held against what was made.
TEST_F(PlayerAssembly, AMergedFigureIsPutTogetherWhenItsVerticesAreFirstReadAndWasKnownAsItIsMade) {
    for (const MergeMode mode : {MergeMode::MergeSharedMaterials, MergeMode::MergeToSingleMesh}) {
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        DressedFigure* figure =
            DressedFigure::Create(Somebody(500012, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::Batter);
        Settle();
        ASSERT_TRUE(figure->IsComplete());
        std::vector<std::shared_ptr<engine::Mesh>> merged;
        for (const auto& part : figure->PlayerReferences()->GetPlayerRenderers()) {
            // The name is taken from Outline() and not from Data(). Reading Data() here would put
            // the mesh together during the search, and the first check in the loop below would
            // fail.
            if (part->renderer->IsActiveAndEnabled() && part->GetMesh() &&
                part->GetMesh()->Outline().name.find('-') != std::string::npos) {
                merged.push_back(part->GetMesh());
            }
        }
        ASSERT_FALSE(merged.empty());
        for (const std::shared_ptr<engine::Mesh>& mesh : merged) {
            SCOPED_TRACE(mesh->Name());
            EXPECT_TRUE(mesh->ListsLetGo()) << "merged before anything read its vertices";
            // Kept as a copy, taken before the vertices exist, so that it cannot change when
            // Data() fills the mesh in.
            const engine::MeshData outline = mesh->Outline();
            const engine::Bounds bounds = mesh->LocalBounds();
            EXPECT_TRUE(mesh->ListsLetGo()) << "the box needed the vertices";

            // This read is what puts the mesh together. The order of the three ListsLetGo() checks
            // follows from it: true before, still true after the outline and the box, false from
            // here on.
            const engine::MeshData& made = mesh->Data();
            EXPECT_FALSE(mesh->ListsLetGo());
            EXPECT_EQ(made.name, outline.name);
            EXPECT_EQ(made.bindPoses, outline.bindPoses);
            EXPECT_EQ(made.boneNames, outline.boneNames);
            // Only the number of submeshes is compared, unlike the full lists of bind poses and
            // bone names; the outline is not asked for the triangles themselves.
            EXPECT_EQ(made.submeshes.size(), outline.submeshes.size());
            ASSERT_EQ(made.blendShapes.size(), outline.blendShapes.size());
            for (std::size_t shape = 0; shape < made.blendShapes.size(); ++shape) {
                EXPECT_EQ(made.blendShapes[shape].name, outline.blendShapes[shape].name) << shape;
            }
            // The box is measured again from the finished vertices and must match exactly, with no
            // tolerance, so the box given in advance may not be a merely generous one.
            const engine::Bounds measured = made.ComputeBounds();
            EXPECT_EQ(bounds.center, measured.center);
            EXPECT_EQ(bounds.extents, measured.extents);
        }
        figure->Remove();
        Settle();
    }
}

// Compares the boxes that a merged mesh gives for its bones while it holds no vertices with boxes
// taken from the full data. Here a listed player is used, dressed as a catcher.
TEST_F(PlayerAssembly, AMergedFigureKnowsTheBoxesOfItsBonesWithoutReadingItsVertices) {
    // Within the rounding of a box's centre and half size, in metres.
    constexpr float kRounding = 1e-5f;
    const int listed = PlayerDataManager::Instance()->GetAllPlayerIds().front();
    for (const MergeMode mode : {MergeMode::MergeSharedMaterials, MergeMode::MergeToSingleMesh}) {
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        DressedFigure* figure = DressedFigure::Create(PlayerDataManager::Instance()->GetPlayerData(listed),
                                                      eUniform::HRB_home, ePlayPosition::Catcher);
        Settle();
        ASSERT_TRUE(figure->IsComplete());
        std::vector<std::shared_ptr<engine::Mesh>> merged;
        for (const auto& part : figure->PlayerReferences()->GetPlayerRenderers()) {
            // Data() may be read in this search, because the lists are dropped afterwards and the
            // assertion in the loop below makes sure of it.
            if (part->renderer->IsActiveAndEnabled() && part->GetMesh() &&
                part->GetMesh()->Data().name.find('-') != std::string::npos) {
                merged.push_back(part->GetMesh());
            }
        }
        ASSERT_FALSE(merged.empty());
        // The limit lies one frame ahead, so lists read in the current frame count as unread too.
        // If they were last read in frame 40, the limit is 41 and they go; with the plain frame
        // number the reads just above could keep them.
        engine::Mesh::LetGoOfListsUnreadSince(engine::Time::Frame() + 1);
        for (const std::shared_ptr<engine::Mesh>& mesh : merged) {
            SCOPED_TRACE(mesh->Name());
            ASSERT_TRUE(mesh->ListsLetGo());
            // Copied before the vertices are read again, so that the boxes known without them stay
            // apart from those measured next.
            const std::vector<std::optional<engine::Bounds>> known = mesh->BoneBounds();
            EXPECT_TRUE(mesh->ListsLetGo()) << "the boxes needed the vertices";

            // A second mesh is built from the finished data alone. It knows nothing of the parts
            // that the first was merged from, which makes its boxes an independent measure.
            const engine::Mesh measured(mesh->Data());
            ASSERT_EQ(known.size(), measured.BoneBounds().size());
            for (std::size_t bone = 0; bone < known.size(); ++bone) {
                SCOPED_TRACE(bone);
                const std::optional<engine::Bounds>& found = measured.BoneBounds()[bone];
                // A bone that moves no vertex has no box, and both sides must agree on that. The
                // assertion also covers the dereferences below: once found is known to hold a
                // value, known[bone] holds one too.
                ASSERT_EQ(known[bone].has_value(), found.has_value());
                if (!found) {
                    continue;
                }
                // Corners are compared rather than centre and half size, axis by axis, since that
                // is where a box that is too small or too large shows.
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_NEAR(known[bone]->Min()[axis], found->Min()[axis], kRounding);
                    EXPECT_NEAR(known[bone]->Max()[axis], found->Max()[axis], kRounding);
                }
            }
        }
        figure->Remove();
        Settle();
    }
}

// Special hair keeps its own shape, and so gives no weight to the build shapes that a merged mesh shares with the
// body; the second figure of each pair finds its meshes in the cache.
TEST_F(PlayerAssembly, AMergedFigureWearsHisBuildEvenWithHairThatKeepsItsOwnShape) {
    // One build and the weights expected from it, as percentages of the two shapes.
    struct Case {
        int bodySize;
        float lean;
        float heavy;
    };
    // The two ends of the range: size 100 is wholly heavy and size 0 wholly lean, with the
    // opposite shape at 0. A weight lost to the hair in the merged mesh would read 0 where 100 is
    // expected.
    const Case cases[] = {{100, 0, 100}, {0, 100, 0}};
    for (const MergeMode mode : {MergeMode::MergeSharedMaterials, MergeMode::MergeToSingleMesh}) {
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        for (const Case& each : cases) {
            // Both rounds make the same player. Round 0 merges the meshes, and round 1 gets them
            // ready made, so the weights must reach the renderer by either way.
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(fmt::format("mode {} body size {} round {}", mode, each.bodySize, round));
                DressedFigure* figure = DressedFigure::Create(
                    std::make_shared<PlayerData>(PlayerData::Values{
                        .id = 500020, .bodySize = each.bodySize, .hairType = eHairType::PlayerSpecific}),
                    eUniform::HRB_home, ePlayPosition::Catcher);
                Settle();
                ASSERT_TRUE(figure->IsComplete());
                for (const auto& part : figure->PlayerReferences()->GetPlayerRenderers()) {
                    const engine::SkinnedMeshRenderer* skinned = part->GetSkinnedRenderer();
                    // Only parts made from at least two mesh types are looked at; a part that
                    // stands alone may be the special hair itself, which does not follow the
                    // build.
                    if (skinned == nullptr || !part->renderer->IsActiveAndEnabled() ||
                        part->mergedPlayerMeshTypes.size() < 2) {
                        continue;
                    }
                    const engine::Mesh& mesh = *skinned->SharedMesh();
                    SCOPED_TRACE(part->renderer->GetNode().Name());
                    // A negative index means that the mesh has no such shape, so the index is
                    // asserted before it is used to ask for a weight.
                    ASSERT_GE(mesh.BlendShapeIndex("Heavy"), 0);
                    EXPECT_EQ(skinned->BlendShapeWeight(mesh.BlendShapeIndex("Lean")), each.lean);
                    EXPECT_EQ(skinned->BlendShapeWeight(mesh.BlendShapeIndex("Heavy")), each.heavy);
                }
                figure->Remove();
                Settle();
            }
        }
    }
}

// Dresses one figure three times, the last two with the same id but different skin tones. An
// answer remembered for the id alone would leave the wrong head on, so the head is compared with
// the one for the newest tone.
TEST_F(PlayerAssembly, TheNewestPlayerWinsAndAMergedFigureCanBeDressedAgain) {
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500001, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Pitcher);
    for (const eSkinTone tone : {eSkinTone::Black, eSkinTone::LightHispanic}) {
        figure->SetPlayerData(Somebody(500002, tone));
        // The call with the data only hands it over; this one, with the position, sets the
        // dressing going. The third argument tells whether the player comes in as a substitute,
        // here not.
        figure->SetPlayerData(ePlayPosition::Pitcher, true, false, 0);
        Settle();
        EXPECT_EQ(figure->CustomHeadId(), Player::DetermineGenericHeadId(tone));
        EXPECT_TRUE(figure->GetPlayerVisibility());
    }
    // Upper limits for the figure after it was dressed repeatedly. Parts left on from an earlier
    // player would add their triangles and push the sum over the limit at the nearest or the
    // farthest level.
    EXPECT_LT(TrianglesAt(*figure, eLODType::LOD0), 7500);
    EXPECT_LT(TrianglesAt(*figure, eLODType::LOD3), 600);
}

// Covers two rules for levels of detail: a batter is forced to level 0 while a catcher is free,
// and groups found below the model are dissolved into the figure's own group of four levels.
TEST_F(PlayerAssembly, TheBatterIsHeldAtTheNearestLevelAndNestedLevelsFoldIntoTheFiguresOwnFour) {
    DressedFigure* batter =
        DressedFigure::Create(Somebody(500001, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Batter);
    DressedFigure* catcher =
        DressedFigure::Create(Somebody(500002, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    ASSERT_TRUE(batter->IsComplete());
    ASSERT_TRUE(catcher->IsComplete());
    EXPECT_EQ(batter->PlayerReferences()->GetLODGroup()->ForcedLevel(), 0);
    engine::LodGroup& group = *catcher->PlayerReferences()->GetLODGroup();
    EXPECT_EQ(group.ForcedLevel(), engine::LodGroup::kNoLevel);
    // Switching heights as fractions of the screen, from near to far. They are checked again after
    // the folding, since taking over the levels of other groups must not shift them.
    const float heights[] = {0.46f, 0.055f, 0.025f, 0.0075f};
    ASSERT_EQ(group.LevelCount(), 4);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(group.Levels()[level].screenHeight, heights[level]);
    }

    // A group of two levels and one of five hang below the model's root joint.
    engine::Node& root = *catcher->PlayerReferences()->GetJointTransform(eJointType::joint_Char);
    // Builds a group with one renderer for each level and hangs it below the root joint. It
    // returns a Ref, which turns false when the group is destroyed, and its own copy of the
    // levels, so that the renderers can still be looked for when the group is gone.
    const auto nestedGroup = [&](const char* name, int levels) {
        engine::Node& node = *engine::CreateNode(name);
        node.SetParent(&root, false);
        std::vector<engine::LodLevel> made(static_cast<size_t>(levels));
        for (int level = 0; level < levels; ++level) {
            engine::Node& part = *engine::CreateNode(fmt::format("{}{}", name, level));
            part.SetParent(&node, false);
            made[static_cast<size_t>(level)].renderers = {part.AddComponent<engine::SkinnedMeshRenderer>()};
        }
        auto* nested = node.AddComponent<engine::LodGroup>();
        nested->SetLevels(made);
        return std::pair(engine::Ref<engine::LodGroup>(nested), made);
    };
    const auto [pair, pairLevels] = nestedGroup("Pair", 2);
    const auto [five, fiveLevels] = nestedGroup("Five", 5);
    // The number of renderers at each level before the folding. The model's own parts count here,
    // so the test can check growth without knowing how many parts a catcher has.
    std::vector<size_t> before;
    for (const engine::LodLevel& level : group.Levels()) {
        before.push_back(level.renderers.size());
    }

    catcher->UpdateLODGroup();
    // One frame passes before the two Refs are tested, so that the nested groups are really
    // destroyed and not merely marked for it.
    RunFrames(1);
    EXPECT_FALSE(pair);
    EXPECT_FALSE(five);
    ASSERT_EQ(group.LevelCount(), 4);
    // Lists the levels at which a renderer is drawn. It compares pointers and never follows them,
    // so it also answers for a renderer that the figure did not take over, with an empty list.
    const auto drawsAt = [&](const engine::Renderer* renderer) {
        std::vector<int> levels;
        for (int level = 0; level < 4; ++level) {
            if (std::ranges::count(group.Levels()[level].renderers, renderer) > 0) {
                levels.push_back(level);
            }
        }
        return levels;
    };
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(group.Levels()[level].screenHeight, heights[level]);
        // Levels 0 and 1 gain one renderer from each nested group, two in all; levels 2 and 3 gain
        // one, from the group of five, because the pair has nothing there.
        EXPECT_EQ(group.Levels()[level].renderers.size(), before[level] + (level < 2 ? 2 : 1));
        EXPECT_EQ(drawsAt(fiveLevels[level].renderers.front()), std::vector<int>{level});
    }
    EXPECT_EQ(drawsAt(pairLevels[0].renderers.front()), std::vector<int>{0});
    EXPECT_EQ(drawsAt(pairLevels[1].renderers.front()), std::vector<int>{1});
    // The fifth level, index 4, has no counterpart among the figure's four, so its renderer must
    // appear at none of them rather than be pushed into the last.
    EXPECT_EQ(drawsAt(fiveLevels[4].renderers.front()), std::vector<int>{});
    EXPECT_EQ(group.ForcedLevel(), engine::LodGroup::kNoLevel);
}

// The model node is fetched once and watched through all the switching, so it must be the same
// model that comes back and not a new one.
TEST_F(PlayerAssembly, AFigureSwitchedOffAndOnAgainHasItsModelBack) {
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500001, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    const engine::Node& model = figure->PlayerReferences()->GetNode();
    // Each state but the last is set twice in a row, so that a repeated call must neither flip the
    // model nor lose it; the closing false shows that it can be switched off again.
    for (const bool enabled : {false, false, true, true, false}) {
        figure->TogglePlayerEnabled(enabled);
        EXPECT_EQ(model.IsActiveInHierarchy(), enabled);
    }
}

// Close up, the neck's turn is gathered into the head so that the collar does not twist with it: the head takes the
// three joints' pitch and roll and both necks' yaw, neck two keeps no pitch of its own, and both necks follow the
// head's resulting yaw and roll.
TEST_F(PlayerAssembly, TheHeadCorrectionGathersTheNecksTurnIntoTheHead) {
    using enum eJointType;
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500001, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Pitcher);
    Settle();
    const game::PlayerReferences& model = *figure->PlayerReferences();
    engine::Node& neckOne = *model.GetJointTransform(joint_Neck);
    engine::Node& neckTwo = *model.GetJointTransform(joint_Neck2);
    engine::Node& head = *model.GetJointTransform(joint_Head);
    // Read 350 as -10 and 340 as -20. The head should then come to pitch 10 - 5 + 8 = 13, yaw 15 -
    // 20 = -5 and roll -10 + 4 + 3 = -3.
    neckOne.SetLocalEulerAngles({10.0f, 40.0f, 350.0f});
    neckTwo.SetLocalEulerAngles({-5.0f, 15.0f, 4.0f});
    head.SetLocalEulerAngles({8.0f, 340.0f, 3.0f});

    model.ToggleHeadCorrection(true);
    // Called directly, with no frame run between setting the joints and reading them, so nothing
    // else can move the joints in the meantime.
    model.GetNode().GetComponentInChildren<PlayerCorrectiveBlends>()->ApplyHeadCorrection();

    // Neck one's own yaw is not gathered.
    const engine::Quat gathered = engine::FromEuler(10.0f - 5.0f + 8.0f, 15.0f - 20.0f, -10.0f + 4.0f + 3.0f);
    // The necks follow the yaw and roll read back from the finished rotation, not the sums that
    // went into it, so the expected angles are taken by the same road.
    const engine::Vec3 turn = engine::ToEuler(gathered);
    // Rotations are compared by the angle between them, because one rotation can be written as
    // several sets of Euler angles and comparing the numbers could fail on equal turns.
    EXPECT_LT(engine::Angle(head.LocalRotation(), gathered), 0.01f);
    EXPECT_LT(engine::Angle(neckOne.LocalRotation(), engine::FromEuler(10.0f - 5.0f, turn.y, turn.z)), 0.01f);
    // Neck one keeps the pitch of both necks, 10 - 5 = 5, while neck two is left with 0; together
    // they still bend as far as before.
    EXPECT_LT(engine::Angle(neckTwo.LocalRotation(), engine::FromEuler(0.0f, turn.y, turn.z)), 0.01f);
}

// A fielder's shapes are off; switched on after his head correction took the model's index, they still find their
// joints. Disposed, the component holds nothing and moves no joint.
TEST_F(PlayerAssembly, CorrectiveShapesSwitchedOnLateFindTheirJointsAndADisposedComponentLetsGo) {
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500002, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Shortstop);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    PlayerCorrectiveBlends& blends = *model.GetNode().GetComponentInChildren<PlayerCorrectiveBlends>();
    // Makes sure that the shapes really start switched off; otherwise switching them on below
    // would prove nothing about a late start.
    EXPECT_FALSE(blends.IsSetup());

    // The order matters to the test: the head correction is switched on first, and the corrective
    // shapes must then still be able to set themselves up.
    model.ToggleHeadCorrection(true);
    model.ToggleCorrectiveBlends(true);
    EXPECT_TRUE(blends.IsSetup());

    blends.Dispose();
    EXPECT_FALSE(blends.IsSetup());
    engine::Node& head = *model.GetJointTransform(eJointType::joint_Head);
    head.SetLocalEulerAngles({8.0f, 20.0f, 3.0f});
    // Taken after the joint was turned and just before the call, so an exact match means that the
    // disposed component wrote nothing at all to the head.
    const engine::Quat before = head.LocalRotation();
    blends.ApplyHeadCorrection();
    EXPECT_EQ(head.LocalRotation(), before);
}

// A value set for one material goes into that material of each part that wears it, merged parts included, and into
// none of their other materials; a texture group keeps one texture for each property, the last one put on.
TEST_F(PlayerAssembly, AMaterialsValuesReachOnlyItsOwnSlotAndATextureGroupKeepsTheLastOfEachProperty) {
    constexpr auto kJersey = ePlayerMaterialType::Jersey;
    constexpr auto kPants = ePlayerMaterialType::Pants;
    using enum eMaterialPropertyType;
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500002, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Pitcher);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    // Turns a property of the enumeration into the id by which a material is asked for it, so that
    // the checks read the material itself and not the figure's own record.
    const auto id = [](eMaterialPropertyType property) { return PlayerAssetManager::GetShaderPropertyId(property); };

    const auto& jerseys = model.GetPlayerRenderersForPlayerMaterialType(kJersey);
    // Looks for a renderer that is listed for the jersey and for the pants. Only on such a part
    // can a value for one material spill over into the other, so the test stops if there is none.
    const auto both = std::ranges::find_if(jerseys, [&](const auto& part) {
        return std::ranges::count(model.GetPlayerRenderersForPlayerMaterialType(kPants), part) > 0;
    });
    ASSERT_NE(both, jerseys.end()) << "the figure's jersey and pants are merged into one renderer";
    // A copy of the colour from before the pants are painted red; the jersey's slot in the same
    // renderer must still show it afterwards.
    const engine::Color jerseyColour = (*both)->GetMaterial(kJersey)->GetColor(id(_Color));
    model.SetColorForMaterials(kPants, _Color, engine::kRed);
    EXPECT_EQ((*both)->GetMaterial(kPants)->GetColor(id(_Color)), engine::kRed);
    EXPECT_EQ((*both)->GetMaterial(kJersey)->GetColor(id(_Color)), jerseyColour);
    // A toggle is stored in the material as a number, 1 for on and 0 for off. Both ways are tried,
    // so a value that can only be set and not cleared is noticed.
    model.SetToggleForMaterials(kPants, _Cutoff, true);
    EXPECT_EQ((*both)->GetMaterial(kPants)->GetFloat(id(_Cutoff)), 1.0f);
    model.SetToggleForMaterials(kPants, _Cutoff, false);
    EXPECT_EQ((*both)->GetMaterial(kPants)->GetFloat(id(_Cutoff)), 0.0f);
    // The material holds vectors of four; the two values land in the first two places and the rest
    // become 0.
    model.SetPropertyForMaterials(kPants, _TextureArrayUVOffset, engine::Vec2(0.5f, 0.25f));
    EXPECT_EQ((*both)->GetMaterial(kPants)->GetVector(id(_TextureArrayUVOffset)),
              engine::Vec4(0.5f, 0.25f, 0.0f, 0.0f));

    constexpr auto kGroup = ePlayerTextureGroupType::JerseyCut;
    // The group must be missing at first. The size of 1 checked below then comes from the two
    // textures put on here alone.
    ASSERT_EQ(model.GetPlayerTextureGroup(kGroup), nullptr);
    // Each call makes a new texture of one pixel. Textures are told apart by their pointers, so
    // first and second differ though their pictures are alike.
    const auto texture = [] { return std::make_shared<engine::Texture>(engine::Image(1, 1)); };
    const PlayerTexture first{kGroup, ePlayerTextureType::Unknown, _DetailNormalMap, texture()};
    const PlayerTexture second{kGroup, ePlayerTextureType::Unknown, _DetailNormalMap, texture()};
    model.SetPlayerTexture(kJersey, first);
    // Same group and same property as the first, so this one takes its place; the group keeps one
    // entry and not two, and the jersey parts show the second.
    model.SetPlayerTexture(kJersey, second);
    ASSERT_NE(model.GetPlayerTextureGroup(kGroup), nullptr);
    EXPECT_EQ(model.GetPlayerTextureGroup(kGroup)->playerTextures.size(), 1u);
    EXPECT_EQ(model.GetPlayerTexture(kGroup, _DetailNormalMap)->texture, second.texture);
    for (const auto& part : jerseys) {
        EXPECT_EQ(part->GetMaterial(kJersey)->GetTexture(id(_DetailNormalMap)), second.texture);
    }

    // This was the group's only texture, so the whole group goes with it. Asking for a type in a
    // missing group gives Unknown, and the material's slot is emptied as well.
    model.RemovePlayerTexture(kJersey, kGroup, _DetailNormalMap);
    EXPECT_EQ(model.GetPlayerTextureGroup(kGroup), nullptr);
    EXPECT_EQ(model.GetPlayerTextureType(kGroup, _DetailNormalMap), ePlayerTextureType::Unknown);
    EXPECT_EQ((*both)->GetMaterial(kJersey)->GetTexture(id(_DetailNormalMap)), nullptr);

    // A list of textures that has none of a swap's is not made up from the catalogue.
    const std::vector<PlayerTexture> none;
    const PlayerTextureSwap swap{ePlayerTextureType::Unknown, _DetailNormalMap};
    // An expected error is announced before the call that raises it.
    ExpectError(
        "Error attempting ApplyPlayerTextureSwaps, playerTextureType: Unknown, materialPropertyType: "
        "_DetailNormalMap");
    // The swap is passed as a span of one, and the list as a pointer to an empty vector. With
    // nothing to find, the error is reported and the material keeps its empty slot.
    model.ApplyPlayerTextureSwaps(kJersey, {&swap, 1}, &none);
    EXPECT_EQ((*both)->GetMaterial(kJersey)->GetTexture(id(_DetailNormalMap)), nullptr);
}

// Finds the lowest vertex of the head at each level of detail and compares it with the nearest
// level. A farther head that ended higher would leave a gap at the collar when the level changes.
TEST_F(PlayerAssembly, EveryLevelOfTheHeadReachesAsFarDownIntoTheCollarAsTheNearest) {
    // Unmerged, the head is a part of its own at each level; in a merged mesh its vertices could
    // not be told from those of the body.
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500011, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::Shortstop);
    Settle();
    ASSERT_TRUE(figure->IsComplete());
    // The lowest point of the head's skin, in the bind pose; the skull alone ends at the chin.
    std::map<eLODType, float> lowest;
    for (const auto& part : figure->PlayerReferences()->GetPlayerRenderers()) {
        if (part->playerRendererGroupType != ePlayerRendererGroupType::Head || !part->GetMesh()) {
            continue;
        }
        for (const engine::Vec3& point : part->GetMesh()->Data().positions) {
            // The first point of a level becomes its starting value, and later ones can only lower
            // it. Starting from 0 would be wrong, because a head lies above the origin and 0 would
            // then remain the lowest.
            const auto [at, isNew] = lowest.try_emplace(part->LODType, point.y);
            at->second = std::min(at->second, point.y);
        }
    }
    ASSERT_EQ(lowest.size(), 4u);
    for (const auto& [lod, bottom] : lowest) {
        // Levels may differ by a hundredth of a unit, since simpler meshes do not repeat the same
        // points.
        EXPECT_NEAR(bottom, lowest[eLODType::LOD0], 0.01f) << engine::EnumName(lod);
    }
    figure->Remove();
}

// Holds two ways to a joint against each other: the fixed path text, followed from the player's
// root object, and the lookup by joint type. Both must give the same node, so renaming a node in
// the model shows up here.
TEST_F(PlayerAssembly, TheRecordedJointPathsLeadToTheModelsJoints) {
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500004, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::Batter);
    Settle();
    const game::PlayerReferences& model = *figure->PlayerReferences();
    const std::pair<std::string_view, eJointType> paths[] = {
        {Player::_kPelvisJointPath, eJointType::joint_Pelvis},
        {Player::_kTorsoBJointPath, eJointType::joint_TorsoB},
        {Player::_kLeftHandJointPath, eJointType::joint_HandLT},
        {Player::_kRightHandJointPath, eJointType::joint_HandRT},
        {Player::_kLeftWeaponJointPath, eJointType::joint_WeaponLT},
        {Player::_kRightWeaponJointPath, eJointType::joint_WeaponRT},
    };
    for (const auto& [path, joint] : paths) {
        EXPECT_EQ(model.GetPlayerRootObject()->Find(path), model.GetJointTransform(joint)) << path;
    }
}

// Steps two figures, one bald and one with long hair, through several body sizes and checks the
// shape weights, the hat's width and the place of the headgear's holder at each step.
TEST_F(PlayerAssembly, ABuildWearsItsLeanOrHeavyShapeAndAHeavyGenericHeadWidensItsHatAndPushesItOverLongHair) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    // Each figure starts with body size 50, where neither shape has any weight, and has no skin
    // tone of its own. The hat measured on the bald one is thus that of an average build.
    const auto dress = [this](eHairType hair) {
        DressedFigure* figure = DressedFigure::Create(
            std::make_shared<PlayerData>(PlayerData::Values{.id = 500010, .bodySize = 50, .hairType = hair}),
            eUniform::HRB_home, ePlayPosition::Batter);
        Settle();
        return figure;
    };
    DressedFigure* bald = dress(eHairType::Bald);
    DressedFigure* longHaired = dress(eHairType::LongStraight);
    ASSERT_TRUE(bald->IsComplete() && longHaired->IsComplete());
    // Gives the weights of shapes 0 and 1 of the group's first renderer. The cases below show that
    // 0 is the lean shape and 1 the heavy one; the parts are unmerged, so the order is that of the
    // part's own mesh.
    const auto shapes = [](const Player& figure, ePlayerRendererGroupType group) {
        const auto* renderer =
            figure.PlayerReferences()->GetPlayerRendererGroup(group)->playerRenderers.front()->GetSkinnedRenderer();
        return std::pair(renderer->BlendShapeWeight(0), renderer->BlendShapeWeight(1));
    };
    const auto hatScale = [](const Player& figure) {
        return figure.PlayerReferences()->GetJointTransform(eJointType::joint_Hat)->LocalScale();
    };
    // The holder is the parent of the nearest headgear's node. It is the node that is pushed, so
    // the headgear's own position would not show the move.
    const auto holderX = [](const Player& figure) {
        return figure.PlayerReferences()
            ->GetPlayerRenderer(ePlayerRendererType::Headgear_LOD0)
            .renderer->GetNode()
            .Parent()
            ->LocalPosition()
            .x;
    };
    const engine::Vec3 averageHat = hatScale(*bald);
    constexpr float kDefaultHolderX = -0.009999935f;

    struct Case {
        int bodySize;
        float lean;
        float heavy;
        // Above size 50 the holder goes from -0.01 by a further 0.006 times (size - 50) / 50: 51
        // gives -0.01012, 75 gives -0.013 and 100 gives -0.016. Size 50 and below leave it at the
        // default, and so does a bald head.
        float longHairHolderX;
    };
    // From heavy to lean and back, so that each shape is seen to be let go.
    const Case cases[] = {{100, 0, 100, -0.016f},      {0, 100, 0, kDefaultHolderX}, {25, 49, 0, kDefaultHolderX},
                          {49, 0, 0, kDefaultHolderX}, {50, 0, 0, kDefaultHolderX},  {51, 0, 0, -0.01012f},
                          {75, 0, 49, -0.013f}};
    for (const Case& each : cases) {
        for (DressedFigure* figure : {bald, longHaired}) {
            // The same two figures go through all the cases, so what one size sets must be undone
            // by the next.
            figure->UpdateAllBlendShapes(each.bodySize);
            for (const auto group :
                 {ePlayerRendererGroupType::Jersey, ePlayerRendererGroupType::Pants, ePlayerRendererGroupType::Head}) {
                EXPECT_EQ(shapes(*figure, group), std::pair(each.lean, each.heavy)) << each.bodySize;
            }
            const engine::Vec3 hat = hatScale(*figure);
            // Full heaviness widens the hat by a tenth. A weight of 49, as at size 75, gives a
            // factor of 1.049; lean builds have a heavy weight of 0 and keep the average width.
            EXPECT_NEAR(hat.x, averageHat.x * (1.0f + 0.1f * each.heavy / 100.0f), 1e-5f) << each.bodySize;
        }
        EXPECT_FLOAT_EQ(holderX(*bald), kDefaultHolderX) << each.bodySize;
        EXPECT_NEAR(holderX(*longHaired), each.longHairHolderX, 1e-5f) << each.bodySize;
    }
}

// Looks at the figure while the change is still going on: right after the substitute is announced,
// the animator must already answer, though the clothes are not ready.
TEST_F(PlayerAssembly, ASubstituteIsAnimatedWhileHisModelIsBeingDressed) {
    DressedFigure* figure =
        DressedFigure::Create(Somebody(500003, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Pitcher);
    Settle();
    ASSERT_NE(figure->AnimatorBridge(), nullptr);
    figure->SetPlayerData(Somebody(500004, eSkinTone::Black));
    // The third argument is true this time, which gives the figure a new model; the animator has
    // to be attached to that one, not to the one being replaced.
    figure->SetPlayerData(ePlayPosition::Pitcher, true, true, 0);
    // A single frame leaves the dressing unfinished on purpose. Settling here would test only the
    // finished figure.
    RunFrames(1);
    EXPECT_NO_THROW(figure->AnimatorBridge()->GetCurrentAnimatorStateInfo(0));
    Settle();
    EXPECT_TRUE(figure->GetPlayerVisibility());
}

// The digits of 900 are the beginning of 9001, which is listed. A search for the id as a piece of
// text would find it there, so the second figure must fall back to the generic head for its tone,
// 100010.
TEST_F(PlayerAssembly, OnlyAWholeListedIdGetsItsOwnHead) {
    const DressedFigure* star =
        DressedFigure::Create(Somebody(9001, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Pitcher);
    const DressedFigure* other =
        DressedFigure::Create(Somebody(900, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    EXPECT_EQ(star->CustomHeadId(), 9001);
    EXPECT_EQ(other->CustomHeadId(), 100010);
}

// The files of a shipped generic head, as a content update would bring them for a player of its own.
std::map<std::string, std::string> EntriesOfAGenericHead(int playerId) {
    std::map<std::string, std::string> entries;
    zip_t* shipped = zip_open(engine::Bundle::ShippedPath("heads/head100010").c_str(), ZIP_RDONLY, nullptr);
    // If the archive could not be opened the loop runs zero times, because the pointer is tested
    // before the number of entries is asked for.
    for (zip_int64_t index = 0; shipped != nullptr && index < zip_get_num_entries(shipped, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(shipped, index, 0, &stat);
        // The size is that of the unpacked entry, so one read fills the whole buffer.
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(shipped, index, 0);
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        // The name belongs to the open archive; as the key of the map it is copied, and so it
        // outlives the closing of the archive.
        entries[stat.name] = std::move(bytes);
    }
    zip_close(shipped);
    // The shipped entry named after the head's own id is taken out, and scan.json goes in with the
    // new id. The doubled braces there stand for single ones once formatted, so player 900 gives a
    // plain JSON object with "playerID": 900.
    entries.erase("100010.json");
    // Named as the update likes, not after the player.
    entries["scan.json"] = fmt::format(R"({{"type": "VexaPlayerHeads", "playerID": {}, "head": "head_model.json", )"
                                       R"("playerHeadReferences": "head_model.json"}})",
                                       playerId);
    return entries;
}

// Packs the entries into an archive in a temporary folder and then copies its bytes to the storage
// place for this player, for example heads/head900. It must run before the figure is created, or
// the head would be looked for in vain.
void WriteDownloadedHead(int playerId, const std::map<std::string, std::string>& entries) {
    const engine::TemporaryFolder folder;
    zip_t* update = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The 0 at the end of zip_source_buffer leaves the bytes with the caller. They are read
        // only when the archive is closed, so the map must stay unchanged until then; the loop
        // takes references for the same reason.
        zip_file_add(update, name.c_str(), zip_source_buffer(update, bytes.data(), bytes.size(), 0), 0);
    }
    // Closing is what writes the archive to disk, so the file can be read only after this.
    zip_close(update);
    engine::WriteTextFile(*framework::GlobalStorage::PathOf(fmt::format("heads/head{}", playerId)),
                          engine::ReadTextFile(folder / "zip"));
}

// A content update may bring the head of a player whom the shipped list leaves out; a head that brings two meshes for
// one part is refused, and its player is finished without it.
TEST_F(PlayerAssembly, ADownloadedHeadIsWornByAPlayerLeftOffTheShippedListUnlessItIsBroken) {
    WriteDownloadedHead(900, EntriesOfAGenericHead(900));
    // A sound head for player 901 is spoilt in one place only, so that the refusal can have no
    // other cause.
    std::map<std::string, std::string> broken = EntriesOfAGenericHead(901);
    engine::Json model = engine::Json::Parse(broken.at("head_model.json"));
    engine::Json& references = model["components"].Items().front();
    // The first mesh entry is added a second time. An explicit copy is made first, so that the
    // list does not grow from a reference into itself. As references points into model, the change
    // is in the text dumped next.
    references["playerMeshList"].Add(engine::Json(references["playerMeshList"].At(0)));
    broken["head_model.json"] = model.Dump();
    WriteDownloadedHead(901, broken);

    const DressedFigure* downloaded =
        DressedFigure::Create(Somebody(900, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Pitcher);
    // Two messages belong to the one refused head: the cause, and the failure of the whole lookup.
    // They are announced only after the sound figure was created and before the broken one is.
    ExpectError("two meshes for Head");
    ExpectError("Failed to load either a custom or a generic head for player ID: 901");
    const DressedFigure* refused =
        DressedFigure::Create(Somebody(901, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    ASSERT_TRUE(downloaded->IsComplete());
    EXPECT_EQ(downloaded->CustomHeadId(), 900);
    ASSERT_TRUE(refused->IsComplete());
    // -1 stands for no head at all: the broken head is not replaced by a generic one, yet the
    // figure still becomes complete.
    EXPECT_EQ(refused->CustomHeadId(), -1);
}

// Two figures with one head share its bundle; closing the bundles while they load keeps it open for them, and a head
// asked for after the bundle was closed opens it again.
TEST_F(PlayerAssembly, FiguresLoadingOneHeadShareItsBundleAndClosingItWaitsForThem) {
    const DressedFigure* pitcher =
        DressedFigure::Create(Somebody(9001, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Pitcher);
    const DressedFigure* catcher =
        DressedFigure::Create(Somebody(9001, eSkinTone::Black), eUniform::HRB_away, ePlayPosition::Catcher);
    // One frame is enough to start loading and too few to end it. The two assertions make sure of
    // that, since closing the bundles later would not touch a load in progress.
    RunFrames(1);
    ASSERT_TRUE(pitcher->IsCurrentlyLoadingCustomHead());
    ASSERT_TRUE(catcher->IsCurrentlyLoadingCustomHead());
    VexaPlayerHeads::UnloadBundles();
    Settle();
    EXPECT_TRUE(pitcher->IsComplete());
    EXPECT_EQ(pitcher->CustomHeadId(), 9001);
    EXPECT_EQ(catcher->CustomHeadId(), 9001);

    // Nobody is loading now, so this call can really close the bundle, unlike the one above. The
    // next figure with the same head must therefore open it anew.
    VexaPlayerHeads::UnloadBundles();
    const DressedFigure* later =
        DressedFigure::Create(Somebody(9001, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Batter);
    Settle();
    EXPECT_TRUE(later->IsComplete());
    EXPECT_EQ(later->CustomHeadId(), 9001);
}

// A style kept for generic heads stays off a scanned head, which has its own; every style takes the thick beard's
// relief, and a shave takes it off again with the beard.
TEST_F(PlayerAssembly, AGenericOnlyMoustacheIsWornOnGenericHeadsAloneAndAShaveTakesItsReliefOff) {
    constexpr auto kMoustache = eFacialHairType::ThickMoustacheGenericOnly;
    const auto bearded = [](int id, eFacialHairType style) {
        return std::make_shared<PlayerData>(
            PlayerData::Values{.id = id, .skinTone = eSkinTone::Black, .facialHairType = style});
    };
    // A figure without a beard's texture wears none.
    const auto worn = [](const Player& figure, eMaterialPropertyType property) {
        // A missing texture and an explicit None give the same answer, so the checks do not depend
        // on which of the two the figure uses for a shaven face.
        const PlayerTexture* texture =
            figure.PlayerReferences()->GetPlayerTexture(ePlayerTextureGroupType::FacialHair, property);
        return texture != nullptr ? texture->playerTextureType : ePlayerTextureType::FacialHair_None;
    };
    const DressedFigure* scanned =
        DressedFigure::Create(bearded(9001, kMoustache), eUniform::HRB_home, ePlayPosition::Pitcher);
    DressedFigure* generic =
        DressedFigure::Create(bearded(900, kMoustache), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    // Both heads are confirmed before the beards are compared, because the rule depends on the
    // kind of head and not on the player.
    ASSERT_EQ(scanned->CustomHeadId(), 9001);
    ASSERT_TRUE(Player::IsGenericHeadId(generic->CustomHeadId()));
    EXPECT_EQ(worn(*scanned, eMaterialPropertyType::_DetailAlbedoMap), ePlayerTextureType::FacialHair_None);
    EXPECT_EQ(worn(*generic, eMaterialPropertyType::_DetailAlbedoMap), ePlayerTextureType::FacialHair_ThickMoustache);
    // The colour map shows the chosen moustache, while the relief comes from the thicker beard;
    // the two slots do not have to name the same style.
    EXPECT_EQ(worn(*generic, eMaterialPropertyType::_DetailNormalMap), ePlayerTextureType::FacialHair_Thicker);

    // The update works on the finished figure and is read back at once, with no frames run in
    // between.
    generic->UpdateFacialHair(eHairColor::Black, eFacialHairType::None);
    EXPECT_EQ(worn(*generic, eMaterialPropertyType::_DetailAlbedoMap), ePlayerTextureType::FacialHair_None);
    EXPECT_EQ(worn(*generic, eMaterialPropertyType::_DetailNormalMap), ePlayerTextureType::FacialHair_None);
}

// A one-figure code from 3 to 8 is one of the catalogue's leathers, 0 to 2 a team colour, a longer text a colour of
// its own, and anything else black.
TEST_F(PlayerAssembly, AMittIsALeatherATeamColourOrAColourOfItsOwn) {
    const auto fielder = [](int id, std::string mitt) {
        PlayerData::Values values{.id = id, .skinTone = eSkinTone::Asian};
        values.mittColor = std::move(mitt);
        return DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home,
                                     ePlayPosition::Shortstop);
    };
    // The four codes take one way each: "5" lies among the leathers and gives dark brown, "9" lies
    // outside and gives black, "1" gives the uniform's first colour, and six digits are read as a
    // colour.
    const DressedFigure* leather = fielder(901, "5");
    const DressedFigure* unknown = fielder(902, "9");
    const DressedFigure* team = fielder(903, "1");
    const DressedFigure* own = fielder(904, "FF8000");
    Settle();
    const auto mitt = [](const Player& figure) {
        return figure.PlayerReferences()->GetMaterials(ePlayerMaterialType::Gear).front()->GetColor("_MittColor");
    };
    EXPECT_EQ(mitt(*leather), PlayerAssetManager::Instance()->GetMittColor(eMittColor::DarkBrown));
    EXPECT_EQ(mitt(*unknown), engine::kBlack);
    EXPECT_EQ(mitt(*team), team->UniformInfo()->Color1);
    const engine::Color orange = mitt(*own);
    const engine::Color expected = engine::Color::FromRgb(0xFF8000);
    // One step of an 8-bit channel is about 0.0039, so a tolerance of 0.001 lets rounding pass but
    // not a neighbouring colour.
    EXPECT_NEAR(orange.r, expected.r, 1e-3f);
    EXPECT_NEAR(orange.g, expected.g, 1e-3f);
    EXPECT_NEAR(orange.b, expected.b, 1e-3f);
}

// The belt follows the pants between full and half length, and a beltless uniform only hides it.
TEST_F(PlayerAssembly, ShorterPantsTakeTheShorterBeltAndTheirSocksPattern) {
    using Group = ePlayerRendererGroupType;
    // Each part in a renderer of its own, as a figure is before it is merged.
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    DressedFigure* figure =
        DressedFigure::Create(Somebody(905, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::ThirdBaseman);
    Settle();
    // The uniform is copied before the belt is set, so that the object the figure got from its
    // dressing stays as it was.
    auto belted = std::make_shared<UniformInfo>(*figure->UniformInfo());
    belted->Belt = true;
    figure->SetUniformInfo(belted);
    // Fetched anew at each call, because an update may replace the group; a pointer kept from
    // before the pants were changed could be stale.
    const auto belt = [&] { return figure->PlayerReferences()->GetPlayerRendererGroup(Group::Belt); };
    const auto socks = [&] {
        return figure->PlayerReferences()->GetMaterials(ePlayerMaterialType::Pants).front()->GetFloat("_UVSet");
    };

    figure->UpdatePants(ePlayerMeshType::Pants_Standard_Full, 1);
    // The second argument ends up in the pants' material as _UVSet, here 3, the pattern of the
    // socks.
    figure->UpdatePants(ePlayerMeshType::Pants_Standard_Half, 3);
    EXPECT_EQ(belt()->playerMeshType, ePlayerMeshType::Belt_HalfPants);
    EXPECT_TRUE(belt()->visible);
    EXPECT_EQ(socks(), 3.0f);
    figure->UpdatePants(ePlayerMeshType::Pants_Standard_Full, 1);
    EXPECT_EQ(belt()->playerMeshType, ePlayerMeshType::Belt_Standard);

    auto beltless = std::make_shared<UniformInfo>(*belted);
    beltless->Belt = false;
    figure->SetUniformInfo(beltless);
    figure->UpdatePants(ePlayerMeshType::Pants_Standard_Half, 2);
    // The belt was the standard one and stays so although the pants are now short: without a belt
    // on the uniform its mesh is left alone and only hidden. The socks' pattern is still brought
    // up to date.
    EXPECT_EQ(belt()->playerMeshType, ePlayerMeshType::Belt_Standard);
    EXPECT_FALSE(belt()->visible);
    EXPECT_EQ(socks(), 2.0f);
}

// A player's own socks, or those that his uniform imposes, shorten the pants; stirrups, from either, choose the
// patterns with stirrups.
TEST_F(PlayerAssembly, SocksShortenThePantsAndStirrupsFromEitherSideChooseTheirPattern) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    // The player's own socks, those imposed by the uniform, and the belt, followed by the pants
    // and the pattern they should lead to.
    struct Case {
        int socks;
        int forceSocks;
        bool belt;
        ePlayerMeshType pants;
        float pattern;
    };
    // In all rows the pattern is 2 for stirrups plus 1 for a belt. Stirrups imposed on a player
    // without socks, with a belt, give 3; plain socks without a belt give 0. Any socks, own or
    // imposed, give half-length pants, and none give full length.
    const Case cases[] = {
        {0, 0, true, ePlayerMeshType::Pants_Standard_Full, 1.0f},
        {1, 0, false, ePlayerMeshType::Pants_Standard_Half, 0.0f},
        {1, 0, true, ePlayerMeshType::Pants_Standard_Half, 1.0f},
        {2, 0, false, ePlayerMeshType::Pants_Standard_Half, 2.0f},
        {0, 2, true, ePlayerMeshType::Pants_Standard_Half, 3.0f},
        {0, 1, false, ePlayerMeshType::Pants_Standard_Half, 0.0f},
    };
    int id = 910;
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("socks {} imposed {} belt {}", each.socks, each.forceSocks, each.belt));
        PlayerData::Values values{.id = ++id, .skinTone = eSkinTone::Black};
        values.socks = each.socks;
        DressedFigure* figure =
            DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home, ePlayPosition::Catcher);
        Settle();
        // Changed on a copy, which is then handed to the figure. The pants and jersey must be
        // updated afterwards, since the checks read what that update puts on.
        auto uniform = std::make_shared<UniformInfo>(*figure->UniformInfo());
        uniform->ForceSocks = each.forceSocks;
        uniform->Belt = each.belt;
        figure->SetUniformInfo(uniform);
        figure->UpdateJerseyAndPants();
        game::PlayerReferences& model = *figure->PlayerReferences();
        EXPECT_EQ(model.GetPlayerRendererGroup(ePlayerRendererGroupType::Pants)->playerMeshType, each.pants);
        EXPECT_EQ(model.GetMaterials(ePlayerMaterialType::Pants).front()->GetFloat("_UVSet"), each.pattern);
        figure->Remove();
    }
}

// A pullover has no undershirt below it, whatever the player wears under a buttoned jersey.
TEST_F(PlayerAssembly, APulloverTakesTheUndershirtOffAndAButtonedJerseyKeepsThePlayersOwn) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    struct Case {
        int jerseyCut;
        int underShirt;
        bool keeps;
    };
    // Cut 0 is buttoned and 2 a pullover. The middle row shows that a buttoned jersey does not add
    // an undershirt for a player without one, the last that a pullover removes the one he has.
    const Case cases[] = {{0, 1, true}, {0, 0, false}, {2, 1, false}};
    int id = 930;
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("cut {} undershirt {}", each.jerseyCut, each.underShirt));
        PlayerData::Values values{.id = ++id, .skinTone = eSkinTone::Black};
        values.underShirt = each.underShirt;
        DressedFigure* figure =
            DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home, ePlayPosition::Catcher);
        Settle();
        game::PlayerReferences& model = *figure->PlayerReferences();
        // If he already wore a pullover, there would be no undershirt to take off and the last row
        // would prove nothing.
        ASSERT_NE(figure->UniformInfo()->JerseyCut, 2) << "he was dressed in a buttoned jersey";
        figure->UpdateJersey(each.jerseyCut);
        EXPECT_EQ(model.HasPlayerRendererGroup(ePlayerRendererGroupType::Undershirt), each.keeps);
        EXPECT_EQ(model.GetPlayerRendererGroup(ePlayerRendererGroupType::Jersey)->playerMeshType,
                  each.jerseyCut == 2 ? ePlayerMeshType::Jersey_Standard_Pullover
                                      : ePlayerMeshType::Jersey_Standard_ButtonUp);
        figure->Remove();
    }
}

// The special hair is white and takes no shadows; a bald player has no hair at all.
TEST_F(PlayerAssembly, SpecialHairIsWhiteWithoutShadowsAndABaldPlayerHasNone) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    DressedFigure* figure =
        DressedFigure::Create(Somebody(940, eSkinTone::Caucasian), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    figure->UpdateHair(eHairColor::Black, eHairType::PlayerSpecific);
    // A reference into the model's groups, good only until the group is removed. It is read before
    // the second UpdateHair, which takes the hair away, and not afterwards.
    const PlayerRendererGroup& hair = *model.GetPlayerRendererGroup(ePlayerRendererGroupType::Hair);
    EXPECT_EQ(hair.playerMeshType, ePlayerMeshType::Hair_Special);
    EXPECT_TRUE(hair.visible);
    for (const auto& part : hair.playerRenderers) {
        EXPECT_FALSE(part->renderer->ReceiveShadows());
    }
    // Black was asked for, so white shows that the special hair ignores the player's hair colour.
    EXPECT_EQ(model.GetMaterials(ePlayerMaterialType::Hair).front()->GetColor("_Color"), engine::kWhite);

    figure->UpdateHair(eHairColor::Black, eHairType::Bald);
    EXPECT_FALSE(model.HasPlayerRendererGroup(ePlayerRendererGroupType::Hair));
}

// Heights are whole inches and the model has scale 1 at a height between two of them. A new player is dressed on the
// model the figure has; a substitute is dressed on a new one. Either way the figure is hidden until he is complete.
TEST_F(PlayerAssembly, AFigureTakesHisHeightAndOnlyASubstituteGetsANewModel) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    const auto tall = [](int id, int inches) {
        return std::make_shared<PlayerData>(
            PlayerData::Values{.id = id, .skinTone = eSkinTone::Asian, .height = inches});
    };
    DressedFigure* figure = DressedFigure::Create(tall(951, 70), eUniform::HRB_home, ePlayPosition::LeftFielder);
    Settle();
    ASSERT_TRUE(figure->IsComplete());
    // A Ref to the very first model. It follows the object without keeping it alive, which lets
    // the last line see whether that model was destroyed.
    const engine::Ref<game::PlayerReferences> first(figure->PlayerReferences());

    struct Case {
        int inches;
        bool isSubstitution;
    };
    int id = 951;
    // 68 inches falls below scale 1 and 69 does not, so the standard height lies between them. The
    // first two players reuse the model; the last comes in as a substitute and causes a new one.
    for (const Case& each : {Case{68, false}, Case{69, false}, Case{72, true}}) {
        SCOPED_TRACE(fmt::format("{} inches, substitution {}", each.inches, each.isSubstitution));
        const engine::Ref<game::PlayerReferences> before(figure->PlayerReferences());
        figure->SetPlayerData(tall(++id, each.inches));
        figure->SetPlayerData(ePlayPosition::LeftFielder, true, each.isSubstitution, 0);
        // Read directly after the call, before a frame has run: the figure is already hidden and
        // scaled, and the model is already kept or exchanged, while the dressing itself is still
        // to come.
        EXPECT_EQ(figure->GetPlayerSetupState(), Player::ePlayerSetupState::SetPlayerDataCalled);
        EXPECT_FALSE(figure->GetPlayerVisibility());
        EXPECT_EQ(figure->PlayerReferences() == before.Get(), !each.isSubstitution);
        const float scale = static_cast<float>(each.inches) / Player::playerStandardHeightInches;
        EXPECT_EQ(figure->GetNode().LocalScale(), engine::Vec3(scale));
        EXPECT_EQ(scale < 1.0f, each.inches == 68);

        Settle();
        ASSERT_TRUE(figure->IsComplete());
        EXPECT_EQ(figure->GetPlayerSetupState(), Player::ePlayerSetupState::Complete);
        EXPECT_TRUE(figure->GetPlayerVisibility());
        // The old model goes during the settling and not at the call, which is why this is tested
        // here and the exchange itself above.
        EXPECT_EQ(static_cast<bool>(before), !each.isSubstitution) << "the replaced model is destroyed";
        const engine::Node& model = figure->PlayerReferences()->GetNode();
        EXPECT_EQ(model.Parent(), &figure->GetNode());
        // The height sits on the figure's node and the model below it stays at scale 1. Scaling
        // both would multiply them: 72 inches would count twice in the world scale checked next.
        EXPECT_EQ(model.LocalScale(), engine::kOne);
        EXPECT_NEAR(model.WorldScale().y, scale, 1e-6f);
    }
    // The first model lived through two ordinary changes of player and went with the substitution,
    // so by now it must be gone.
    EXPECT_FALSE(first);
}

// The road pants go with an away figure, where his uniform has them; a texture the uniform lacks changes nothing.
TEST_F(PlayerAssembly, AnAwayFigureWearsTheRoadPantsOnlyWhereHisUniformHasThem) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    DressedFigure* figure =
        DressedFigure::Create(Somebody(956, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::SecondBaseman);
    Settle();
    // A copy by value, from which each round starts afresh; a texture changed for one round does
    // not carry over into the next.
    const UniformInfo home = *figure->UniformInfo();
    ASSERT_NE(home.PantTexture, nullptr);
    ASSERT_NE(home.FullBodyTexture, nullptr);
    // The body texture doubles as the road pants, so no further picture has to be loaded. It only
    // has to be told apart from the home pants by its pointer.
    const std::shared_ptr<engine::Texture> road = home.FullBodyTexture;
    const auto worn = [&](ePlayerMaterialType slot, const char* property) {
        return figure->PlayerReferences()->GetMaterials(slot).front()->GetTexture(property);
    };
    struct Case {
        bool isAway;
        bool hasRoadPants;
        std::shared_ptr<engine::Texture> expected;
    };
    // Road pants are worn only if both hold, being away and having them. At home they are ignored,
    // and away without them the home pants are worn.
    for (const Case& each :
         {Case{false, true, home.PantTexture}, Case{true, true, road}, Case{true, false, home.PantTexture}}) {
        SCOPED_TRACE(fmt::format("away {} road pants {}", each.isAway, each.hasRoadPants));
        UniformInfo uniform = home;
        uniform.PantRoadTexture = each.hasRoadPants ? road : nullptr;
        figure->ApplyTexturesFromUniformInfo(uniform, each.isAway);
        EXPECT_EQ(worn(ePlayerMaterialType::Pants, "_MainTex"), each.expected);
        EXPECT_EQ(worn(ePlayerMaterialType::Jersey, "_MainTex"), home.FullBodyTexture);
    }

    // The last round left the home pants on, so with both textures missing the home jersey and
    // pants must still be there; null does not clear a slot.
    UniformInfo bare = home;
    bare.FullBodyTexture = nullptr;
    bare.PantTexture = nullptr;
    figure->ApplyTexturesFromUniformInfo(bare, false);
    EXPECT_EQ(worn(ePlayerMaterialType::Jersey, "_MainTex"), home.FullBodyTexture);
    EXPECT_EQ(worn(ePlayerMaterialType::Pants, "_MainTex"), home.PantTexture);
}

// Both sleeves share one colour, the right one's when both are worn; one tape is enough to colour the tapes, and
// the bands take the band colour. A player who wears none of these leaves their colours as they were, and a match
// figure hides nothing for him.
TEST_F(PlayerAssembly, ArmGearIsPutOnForWhatIsWornAndSharesTheColoursOfItsSlot) {
    using Group = ePlayerRendererGroupType;
    using Mesh = ePlayerMeshType;
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    PlayerData::Values values{.id = 957, .skinTone = eSkinTone::Caucasian};
    values.lCompression = 2;
    // Left red and right blue share one colour property, so the sleeves can show only one of the
    // two; the check for 0000FF below shows that the right one wins. The lengths are separate: 2
    // gives the medium sleeve and 3 the short one.
    values.rCompression = 3;
    values.lCompColor = "FF0000";
    values.rCompColor = "0000FF";
    values.lWristTape = 1;
    values.wristTapeColor = "00FF00";
    values.lArmBand = 1;
    values.rWristBand = 2;
    values.bandColor = "1";
    DressedFigure* figure =
        DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home, ePlayPosition::Shortstop);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    // Worn means that the group exists and is visible. A missing group and a hidden one both come
    // out as Unknown, so a check for Unknown does not tell which it was.
    const auto wears = [&](Group group) {
        return model.HasPlayerRendererGroup(group) && model.GetPlayerRendererGroup(group)->visible
                   ? model.GetPlayerRendererGroup(group)->playerMeshType
                   : Mesh::Unknown;
    };
    EXPECT_EQ(wears(Group::CompressionSleeve_Left), Mesh::CompressionSleeve_Left_Medium);
    EXPECT_EQ(wears(Group::CompressionSleeve_Right), Mesh::CompressionSleeve_Right_Short);
    EXPECT_EQ(wears(Group::WristTape_Left), Mesh::WristTape_Left_Standard);
    EXPECT_EQ(wears(Group::WristTape_Right), Mesh::Unknown);
    EXPECT_EQ(wears(Group::ArmBand_Left), Mesh::ArmBand_Left_Standard);
    EXPECT_EQ(wears(Group::WristBand_Right), Mesh::WristBand_Right_Standard);
    EXPECT_EQ(wears(Group::ArmBand_Right), Mesh::Unknown);
    const auto colour = [&](const char* property) {
        return model.GetMaterials(ePlayerMaterialType::Accessories).front()->GetColor(property);
    };
    const auto expectColour = [](engine::Color worn, engine::Color expected) {
        EXPECT_NEAR(worn.r, expected.r, 1e-3f);
        EXPECT_NEAR(worn.g, expected.g, 1e-3f);
        EXPECT_NEAR(worn.b, expected.b, 1e-3f);
    };
    expectColour(colour("_CompressionSleeveColor"), engine::Color::FromRgb(0x0000FF));
    expectColour(colour("_WristTapeColor"), engine::Color::FromRgb(0x00FF00));
    expectColour(colour("_WristBandColor"), figure->UniformInfo()->Color1);

    // A player without any arm gear takes over, and the arms are updated at once. The three
    // colours must come out as before, since nothing worn means nothing to colour.
    figure->SetPlayerData(std::make_shared<PlayerData>(PlayerData::Values{.id = 958, .skinTone = eSkinTone::Black}));
    figure->UpdateArms();
    // The call is meant for the model in the team selection. On a match figure it must have no
    // effect, so the wrist band is still visible below.
    figure->DisablePlayerRendererGroupForTeamSelectUniformModel(Group::WristBand_Right);
    expectColour(colour("_CompressionSleeveColor"), engine::Color::FromRgb(0x0000FF));
    expectColour(colour("_WristTapeColor"), engine::Color::FromRgb(0x00FF00));
    expectColour(colour("_WristBandColor"), figure->UniformInfo()->Color1);
    EXPECT_EQ(wears(Group::WristTape_Left), Mesh::WristTape_Left_Standard);
    EXPECT_EQ(wears(Group::WristBand_Right), Mesh::WristBand_Right_Standard);
}

// The helmet sits on the side the batter stands, with a face guard when he wears one, in the uniform's colours and
// finish; a uniform without a logo of its own leaves the last one on.
TEST_F(PlayerAssembly, AHelmetIsChosenBySideAndFaceGuardAndFinishedInTheUniformsColours) {
    using Mesh = ePlayerMeshType;
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    DressedFigure* figure =
        DressedFigure::Create(Somebody(959, eSkinTone::Asian), eUniform::HRB_home, ePlayPosition::Batter);
    Settle();
    // A copy that the test keeps hold of after giving it to the figure; the rounds below change it
    // in place.
    auto uniform = std::make_shared<UniformInfo>(*figure->UniformInfo());
    uniform->HelmetBaseColor = engine::Color::FromRgb(0x102030);
    uniform->HelmetFrontColor = engine::Color::FromRgb(0x405060);
    uniform->HelmetBillColor = engine::Color::FromRgb(0x708090);
    // The body texture is used as the logo, which is why the helmet's detail map is compared with
    // FullBodyTexture in each round.
    uniform->CapTexture = uniform->FullBodyTexture;
    ASSERT_NE(uniform->CapTexture, nullptr);
    figure->SetUniformInfo(uniform);
    struct Case {
        bool rightHanded;
        int faceGuard;
        bool isGlossy;
        Mesh helmet;
    };
    // A face guard of 0 or -1 means none, while 1 and 2 both give the helmet with a guard; the
    // shape of the helmet does not tell the two kinds apart.
    const Case cases[] = {
        {true, 0, true, Mesh::Headgear_Right_Helmet},
        {false, -1, false, Mesh::Headgear_Left_Helmet},
        {true, 1, false, Mesh::Headgear_Right_Helmet_FaceGuard},
        {false, 2, true, Mesh::Headgear_Left_Helmet_FaceGuard},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("right {} face guard {}", each.rightHanded, each.faceGuard));
        // Set on the uniform without handing it over again. The figure shares the same object, so
        // UpdateHelmet sees the new finish.
        uniform->IsGlossy = each.isGlossy;
        figure->UpdateHelmet(each.rightHanded, each.faceGuard);
        game::PlayerReferences& model = *figure->PlayerReferences();
        EXPECT_EQ(model.GetPlayerRendererGroup(ePlayerRendererGroupType::Headgear)->playerMeshType, each.helmet);
        for (const auto& gear : model.GetMaterials(ePlayerMaterialType::Gear)) {
            EXPECT_EQ(gear->GetColor("_HelmetMainColor"), uniform->HelmetBaseColor);
            EXPECT_EQ(gear->GetColor("_HelmetFrontColor"), uniform->HelmetFrontColor);
            EXPECT_EQ(gear->GetColor("_HelmetRimColor"), uniform->HelmetBillColor);
            EXPECT_EQ(gear->GetFloat("_GlossOrMatte"), each.isGlossy ? 1.0f : 0.0f);
            EXPECT_EQ(gear->GetTexture("_DetailAlbedoMap"), uniform->FullBodyTexture);
        }
        // From the second round on the uniform has no logo. The texture expected stays the same,
        // so the helmet must keep the one from the first round, even when its mesh changes.
        uniform->CapTexture = nullptr;
    }
}

// A weak phone shows no special hair: a match figure loses the group, as a bald player does.
TEST_F(PlayerAssembly, AWeakPhoneShowsNoSpecialHair) {
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    PlayerData::Values values{.id = 960, .skinTone = eSkinTone::Caucasian};
    values.hairType = eHairType::Medium;
    DressedFigure* figure =
        DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home, ePlayPosition::Catcher);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    ASSERT_TRUE(model.HasPlayerRendererGroup(ePlayerRendererGroupType::Hair));
    // The tier is a global setting and is put back at the end. The checks in between are EXPECTs,
    // which go on after a failure, so the restoring line is still reached.
    const auto settings = QualityManager::currentQualitySettingsType();
    QualityManager::SetQualitySettingsType(QualityManager::eQualitySettingsType::MobileLow);
    // Medium hair is tried first on the weak tier, so the group is still there when the special
    // hair then removes it.
    figure->UpdateHair(eHairColor::Black, eHairType::Medium);
    EXPECT_TRUE(model.HasPlayerRendererGroup(ePlayerRendererGroupType::Hair)) << "only the special hair is left off";
    figure->UpdateHair(eHairColor::Black, eHairType::PlayerSpecific);
    EXPECT_FALSE(model.HasPlayerRendererGroup(ePlayerRendererGroupType::Hair));
    QualityManager::SetQualitySettingsType(settings);
}

// Away from an at-bat nobody puts on an elbow guard; a batter who becomes a runner takes off his guard and gloves and
// shows the arm band that the guard covered, but not one that he never wore.
TEST_F(PlayerAssembly, OnlyTheBatterAtBatWearsAnElbowGuardAndARunnerGetsHisArmBandBack) {
    using Group = ePlayerRendererGroupType;
    using Mesh = ePlayerMeshType;
    QualityManager::SetMergeSkinnedMeshesMode(MergeMode::Disabled);
    PlayerData::Values values{.id = 961, .skinTone = eSkinTone::Black};
    values.elbowGuard = 2;
    values.battingGloves = 1;
    values.rArmBand = 1;
    DressedFigure* figure =
        DressedFigure::Create(std::make_shared<PlayerData>(values), eUniform::HRB_home, ePlayPosition::Batter);
    Settle();
    game::PlayerReferences& model = *figure->PlayerReferences();
    // The false says that there is no at-bat. The guard in his data is then ignored, while the
    // gloves are still put on; they are needed below to see them taken off.
    figure->UpdateAccessories(false);
    EXPECT_FALSE(model.HasPlayerRendererGroup(Group::ElbowGuard_Right));
    ASSERT_TRUE(model.HasPlayerRendererGroup(Group::Gloves));

    // Dressed as the batting side would dress him.
    figure->SetPlayerMeshType(Group::ElbowGuard_Right, Mesh::ElbowGuard_Right_DoubleShell);
    figure->TogglePlayerRendererGroupVisibility(Group::ArmBand_Right, false);
    // The left side gets the same gear as the right, but the player's data names only a right arm
    // band. So the decision to show a band again must come from his data and not from the fact
    // that a hidden one is there.
    figure->SetPlayerMeshType(Group::ElbowGuard_Left, Mesh::ElbowGuard_Left_SingleShell);
    figure->SetPlayerMeshType(Group::ArmBand_Left, Mesh::ArmBand_Left_Standard);
    figure->TogglePlayerRendererGroupVisibility(Group::ArmBand_Left, false);

    figure->RemoveElbowGuardAndGloves();
    EXPECT_FALSE(model.HasPlayerRendererGroup(Group::Gloves));
    // The guards are only hidden and their groups remain, unlike the gloves, whose group is
    // removed. Reading the group here therefore needs no check for null.
    EXPECT_FALSE(model.GetPlayerRendererGroup(Group::ElbowGuard_Right)->visible);
    EXPECT_FALSE(model.GetPlayerRendererGroup(Group::ElbowGuard_Left)->visible);
    EXPECT_TRUE(model.GetPlayerRendererGroup(Group::ArmBand_Right)->visible);
    EXPECT_FALSE(model.GetPlayerRendererGroup(Group::ArmBand_Left)->visible);
}

// Player 1 stands on first base and player 2 bats. When the batter reaches first, his lettering
// must move to the slice held by player 1, and his old slice must become free.
TEST_F(PlayerAssembly, ARunnerTakesOverTheLetteringSliceOfTheBaseThatHeReaches) {
    constexpr auto kLow = UniformTextTexture::eTextureQuality::Low;
    UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    const UniformInfo uniform;
    const auto batter = Somebody(2, eSkinTone::Asian);
    // The index is remembered instead of written out, so this test does not depend on which slice
    // belongs to first base.
    const int firstBase =
        lettering
            .AcquireUniformTextTexture(*Somebody(1, eSkinTone::Asian), uniform, ePlayPosition::FirstBaseRunner, kLow)
            .TextureArrayIndex;
    lettering.AcquireUniformTextTexture(*batter, uniform, ePlayPosition::Batter, kLow);

    EXPECT_EQ(
        lettering.UpdatePlayPosition(*batter, uniform, ePlayPosition::Batter, ePlayPosition::FirstBaseRunner, kLow)
            ->TextureArrayIndex,
        firstBase);
    EXPECT_EQ(lettering.GetKeyForTextureArray(kLow, firstBase)->PlayerId, 2);
    // Slice 0 is the batter's. It must hold no key now, or the next batter could be taken for the
    // one who has left.
    EXPECT_FALSE(lettering.GetKeyForTextureArray(kLow, 0));
}

// The batter and the nine fielders have the low slices of their numbers, the runners the three after them; only
// the listed close-ups have a sharp slice.
TEST_F(PlayerAssembly, EachPlayPositionHasItsLetteringSlice) {
    using Quality = UniformTextTexture::eTextureQuality;
    const UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    struct Case {
        ePlayPosition position;
        int low;
    };
    // The nine fielders fill 1 to 9, with the pitcher first and the right fielder last, and the
    // runners 10 to 12. Unknown shares slice 0 with the batter.
    const Case cases[] = {{ePlayPosition::Batter, 0},           {ePlayPosition::Unknown, 0},
                          {ePlayPosition::Pitcher, 1},          {ePlayPosition::RightFielder, 9},
                          {ePlayPosition::FirstBaseRunner, 10}, {ePlayPosition::ThirdBaseRunner, 12}};
    for (const Case& each : cases) {
        EXPECT_EQ(lettering.DetermineTextureArrayIndex(each.position, Quality::Low), each.low)
            << engine::EnumName(each.position);
    }
    EXPECT_GE(lettering.DetermineTextureArrayIndex(ePlayPosition::Batter, Quality::High), 0);
    EXPECT_GE(lettering.DetermineTextureArrayIndex(ePlayPosition::Pitcher, Quality::High), 0);
    // Pitcher and batter face each other in the same at-bat, so one sharp slice for both would
    // have each overwrite the other's lettering.
    EXPECT_NE(lettering.DetermineTextureArrayIndex(ePlayPosition::Batter, Quality::High),
              lettering.DetermineTextureArrayIndex(ePlayPosition::Pitcher, Quality::High));
    // -1 means that there is no slice of this quality for the position, so callers must test the
    // index before using it.
    EXPECT_EQ(lettering.DetermineTextureArrayIndex(ePlayPosition::Catcher, Quality::High), -1);
}

// A slice holds one player's lettering: the next batter takes the batter's slice from the last, who must be lettered
// again, and a player's sharp and low letterings are held apart.
TEST_F(PlayerAssembly, ANewBatterTakesTheSliceAndEachQualityIsHeldApart) {
    using Quality = UniformTextTexture::eTextureQuality;
    UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    const UniformInfo uniform;
    const auto first = Somebody(11, eSkinTone::Asian);
    const auto second = Somebody(12, eSkinTone::Asian);
    const int slice =
        lettering.AcquireUniformTextTexture(*first, uniform, ePlayPosition::Batter, Quality::Low).TextureArrayIndex;
    // Asking again for the same player, uniform, position and quality gives back the same slice
    // and must not take another.
    EXPECT_EQ(
        lettering.AcquireUniformTextTexture(*first, uniform, ePlayPosition::Batter, Quality::Low).TextureArrayIndex,
        slice);
    EXPECT_EQ(lettering.GetKeyForTextureArray(Quality::Low, slice)->PlayerId, 11);

    // The same position means the same slice, so the second player takes it over and the first
    // one's key is gone from it.
    lettering.AcquireUniformTextTexture(*second, uniform, ePlayPosition::Batter, Quality::Low);
    EXPECT_EQ(lettering.GetKeyForTextureArray(Quality::Low, slice)->PlayerId, 12);
    // The first is held nowhere now, so there is nothing of his to move.
    EXPECT_FALSE(lettering.UpdatePlayPosition(*first, uniform, ePlayPosition::Batter, ePlayPosition::FirstBaseRunner,
                                              Quality::Low));

    const int sharp =
        lettering.AcquireUniformTextTexture(*second, uniform, ePlayPosition::Batter, Quality::High).TextureArrayIndex;
    EXPECT_EQ(lettering.GetKeyForTextureArray(Quality::High, sharp)->PlayerId, 12);
    // The sharp request must not have disturbed the low slice. Both arrays number their slices on
    // their own, so a key has to be looked up with its quality.
    EXPECT_EQ(lettering.GetKeyForTextureArray(Quality::Low, slice)->PlayerId, 12);
}

TEST_F(PlayerAssembly, OnlyTheNearestLevelOfAPitcherWearsSharpLetteringAndOnlyNumberedPantsAreLettered) {
    using Quality = UniformTextTexture::eTextureQuality;
    const UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    DressedFigure* pitcher =
        DressedFigure::Create(Somebody(5, eSkinTone::Black), eUniform::HRB_home, ePlayPosition::Pitcher);
    Settle();
    const PlayerReferences& references = *pitcher->PlayerReferences();
    // Gives the lettering array worn by one material at one level, or null if the figure has no
    // such material there, so a missing part fails a comparison instead of being dereferenced.
    const auto arrayAt = [&](ePlayerMaterialType slot, eLODType lod) {
        const eLODType levels[] = {lod};
        const auto materials = references.GetMaterials(slot, levels);
        return materials.empty() ? nullptr : materials.front()->GetTexture("_TextureArray");
    };
    // Checks all four levels at once: the nearest must have the array passed in, the three farther
    // ones always the low array.
    const auto expectLevels = [&](ePlayerMaterialType slot, Quality nearest) {
        EXPECT_EQ(arrayAt(slot, eLODType::LOD0), lettering.GetTextureArray(nearest));
        for (const eLODType lod : {eLODType::LOD1, eLODType::LOD2, eLODType::LOD3}) {
            EXPECT_EQ(arrayAt(slot, lod), lettering.GetTextureArray(Quality::Low)) << engine::EnumName(lod);
        }
    };
    // If the two arrays were one, none of the checks below could tell sharp from low.
    ASSERT_NE(lettering.GetTextureArray(Quality::Low), lettering.GetTextureArray(Quality::High));
    ASSERT_FALSE(pitcher->UniformInfo()->NumLegLeft || pitcher->UniformInfo()->NumLegRight);
    expectLevels(ePlayerMaterialType::Jersey, Quality::High);
    // With no number on either leg, the pants may wear neither array at any level, whichever
    // quality the jersey has.
    for (const eLODType lod : PartRules::validLODTypes) {
        const auto pants = arrayAt(ePlayerMaterialType::Pants, lod);
        EXPECT_NE(pants, lettering.GetTextureArray(Quality::Low));
        EXPECT_NE(pants, lettering.GetTextureArray(Quality::High));
    }

    // Written straight into the figure's uniform, so that the next update finds both legs numbered
    // and letters the pants as well.
    pitcher->UniformInfo()->NumLegLeft = pitcher->UniformInfo()->NumLegRight = true;
    pitcher->UpdateUniformTextTextureQuality(Quality::Low);
    expectLevels(ePlayerMaterialType::Jersey, Quality::Low);
    expectLevels(ePlayerMaterialType::Pants, Quality::Low);
    for (const auto& pants : references.GetMaterials(ePlayerMaterialType::Pants)) {
        EXPECT_EQ(pants->GetVector("_TextureArrayUVOffset"), engine::Vec4(0.34f, -0.85f, 0.0f, 0.0f));
    }

    // High is named although low was put on last. The clearing must still reach each level of
    // jersey and pants and set the default array and slice 0.
    pitcher->ClearUniformTextTexture(Quality::High);
    for (const ePlayerMaterialType slot : {ePlayerMaterialType::Jersey, ePlayerMaterialType::Pants}) {
        for (const auto& material : references.GetMaterials(slot)) {
            EXPECT_EQ(material->GetTexture("_TextureArray"), lettering.GetTextureArrayDefault());
            EXPECT_EQ(material->GetFloat("_TextureArrayIndex"), 0.0f);
        }
    }
}

// The device's tier sizes the lettering pictures once, as the renderer starts: a weak phone takes a quarter of each
// side, the B console its own low size and the authored high one; without a quality manager the authored sizes stand.
// The slices have no smaller levels.
TEST_F(PlayerAssembly, TheLetteringArraysAreSizedForTheDeviceAsTheRendererStarts) {
    using Quality = UniformTextTexture::eTextureQuality;
    using Settings = QualityManager::eQualitySettingsType;
    struct Case {
        const char* device;
        bool managed;
        BuildPlatform platform;
        Settings settings;
        int high;
        int low;
    };
    // A quarter of each side turns 512 into 128 and 256 into 64. The first row has the weak tier
    // too but no manager, and so keeps 512 and 256, which shows that the tier alone is not enough.
    const Case cases[] = {
        {"no quality manager", false, BuildPlatform::PhoneA, Settings::MobileLow, 512, 256},
        {"weak phone", true, BuildPlatform::PhoneA, Settings::MobileLow, 128, 64},
        {"strong phone", true, BuildPlatform::PhoneA, Settings::MobileHigh, 512, 256},
        {"B console", true, BuildPlatform::ConsoleB, Settings::ConsoleB, 512, 512},
    };
    for (const Case& each : cases) {
        // The fixture's services have already chosen their sizes, so they are destroyed together
        // with their parent node before new ones are made. DestroyNow does it at once, with no
        // frame in between.
        engine::DestroyNow(UniformTextRenderer::Instance()->GetNode().Parent());
        engine::Node* quality = each.managed ? engine::CreateNode("Quality") : nullptr;
        if (quality) {
            quality->AddComponent<QualityManager>();
            // Platform and tier must both be set before the services are made from the template,
            // because the sizes are fixed when the renderer starts and later changes do not reach
            // them.
            QualityManager::Chosen().currentPlatform = each.platform;
        }
        QualityManager::SetQualitySettingsType(each.settings);
        engine::InstantiateTemplate("characters/figure_services.json");
        const UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
        // The low array has 13 slices: the batter, nine fielders and three runners. The sharp one
        // has 2.
        for (const auto& [kind, side, slices] :
             {std::tuple{Quality::High, each.high, 2}, std::tuple{Quality::Low, each.low, 13}}) {
            const engine::TextureArray& array = *lettering.GetTextureArray(kind);
            EXPECT_EQ(array.Width(), side) << each.device << " " << engine::EnumName(kind);
            EXPECT_EQ(array.Height(), side) << each.device << " " << engine::EnumName(kind);
            EXPECT_EQ(array.Slices(), slices) << each.device << " " << engine::EnumName(kind);
            EXPECT_FALSE(array.Options().mipmaps) << each.device << " " << engine::EnumName(kind);
            EXPECT_TRUE(array.Options().clamp) << each.device << " " << engine::EnumName(kind);
            EXPECT_TRUE(array.Options().smooth) << each.device << " " << engine::EnumName(kind);
        }
        // The manager is removed again, so that a row does not find the one from the row before.
        if (quality) {
            engine::DestroyNow(quality);
        }
    }
}

// The key's hash is taken from its three parts written one after another, two bytes a character, the low one first;
// two keys are one key whatever their hashes say.
TEST_F(PlayerAssembly, ALetteringKeyHashesItsPlayerUniformAndQualityAsText) {
    using Quality = UniformTextTexture::eTextureQuality;
    // Widens plain ASCII text to two bytes a character: "7" becomes 0x37 and 0x00. The second byte
    // is a fixed 0, so this helper does not suit other characters.
    const auto bytesOf = [](std::string_view text) {
        std::vector<std::uint8_t> bytes;
        for (const char letter : text) {
            bytes.push_back(static_cast<std::uint8_t>(letter));
            bytes.push_back(0);
        }
        return bytes;
    };
    const UniformTextRenderer::Key low(7, eUniform::HRB_home, Quality::Low);
    const UniformTextRenderer::Key high(7, eUniform::HRB_home, Quality::High);
    // The text is the player id, the name of the uniform and the quality as a number, with nothing
    // between them: 7, HRB_home and 0 for low. High differs only in its last character, 1.
    EXPECT_EQ(low.GetHashCode(), framework::Jenkins96::ComputeHash(bytesOf("7HRB_home0")));
    EXPECT_EQ(high.GetHashCode(), framework::Jenkins96::ComputeHash(bytesOf("7HRB_home1")));
    EXPECT_NE(low.GetHashCode(), high.GetHashCode());
    EXPECT_EQ(low.ToString(), "PlayerId: 7, Uniform: HRB_home, TextureQuality: Low");

    UniformTextRenderer::Key moved = low;
    moved.TextureQuality = Quality::High;
    // The hash is taken when the key is built and does not follow a changed field. So moved equals
    // high, field by field, while it still carries the hash of low.
    EXPECT_EQ(moved.GetHashCode(), low.GetHashCode());
    EXPECT_EQ(moved, high);
    EXPECT_NE(moved, low);
}

TEST_F(PlayerAssembly, ReloadingTheLetteringWithoutACharacterViewerKeepsWhatIsLettered) {
    constexpr auto kLow = UniformTextTexture::eTextureQuality::Low;
    UniformTextRenderer& lettering = *UniformTextRenderer::Instance();
    const UniformInfo uniform;
    lettering.AcquireUniformTextTexture(*Somebody(3, eSkinTone::Black), uniform, ePlayPosition::Batter, kLow);

    // The key of slice 0, the batter's, must still name player 3 after the reload. Had the slot
    // been emptied, the assertion below would stop the test before the key is read.
    lettering.ReloadRenderTexture();
    ASSERT_TRUE(lettering.GetKeyForTextureArray(kLow, 0));
    EXPECT_EQ(lettering.GetKeyForTextureArray(kLow, 0)->PlayerId, 3);
}

TEST_F(PlayerAssembly, EmptyRequestsToTheFactoryComplete) {
    PlayerFactory& factory = *engine::CreateNode("Factory")->AddComponent<PlayerFactory>();
    int completed = 0;
    // No parent and an empty request are allowed. There is nothing to wait for, yet the callback
    // must still come, or a caller that waits for it would hang.
    factory.CreateInstances(nullptr, std::make_shared<CreationRequest>(), [&](const auto&) { ++completed; });
    factory.DestroyInstances({}, [&] { ++completed; });
    // Both requests are still open here; they are finished in later frames and not inside the
    // calls. Each then raises the counter once, which gives 2.
    EXPECT_TRUE(factory.IsActive());
    Settle();
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(factory.IsActive());
}

// Follows one request from creation to destruction: the objects are made over several frames,
// parked under the given parent, reported once, and then destroyed with a second callback after
// the last has gone.
TEST_F(PlayerAssembly, TheFactoryParksWhatItMakesUnderItsParentAndEndsADestructionWhenTheLastIsGone) {
    PlayerFactory& factory =
        *engine::InstantiateTemplate("characters/player_factory.json")->GetComponent<PlayerFactory>();
    engine::Node& parent = *engine::CreateNode("Parent");
    auto request = std::make_shared<CreationRequest>();
    request->Add<Base>(kBaseCount, true);
    request->Add<VozazeziBatDrop>(1, true);
    std::vector<std::shared_ptr<CreationRequest>> created;
    factory.CreateInstances(&parent, request, [&](std::shared_ptr<CreationRequest> done) { created.push_back(done); });
    EXPECT_TRUE(factory.IsCreating());
    Settle();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_FALSE(factory.IsActive());

    // Refs turn null when their object is destroyed, so after the destruction the same list shows
    // whether all are gone. It gathers objects of both types through their common base class.
    std::vector<engine::Ref<engine::Component>> objects;
    for (const auto& [type, line] : *created.front()) {
        EXPECT_TRUE(line.IsCreated);
        EXPECT_FALSE(line.IsMultiplayerAborted);
        // The line keeps the number asked for beside the objects made, so a request that ended
        // early would show up as a difference.
        EXPECT_EQ(std::ssize(line.CreatedObjects), line.Quantity);
        for (const auto& object : line.CreatedObjects) {
            EXPECT_EQ(object->GetNode().Parent(), &parent);
            // The world position is checked, not the local one: new objects wait at the factory's
            // parking place, whatever the parent's own position.
            EXPECT_EQ(object->GetNode().Position(), PlayerFactory::_kPlayerCreationPosition);
            objects.push_back(object);
        }
    }
    EXPECT_EQ(created.front()->Line<Base>()->GetCreatedObjects<Base>().size(), static_cast<std::size_t>(kBaseCount));
    // All the bases and the one bat drop. Both checks on size also make sure that the list is not
    // empty, since the last test on it would hold for an empty list too.
    ASSERT_EQ(objects.size(), static_cast<std::size_t>(kBaseCount + 1));

    int destructions = 0;
    // The callback only counts. It must be 0 right after the call and exactly 1 at the end, one
    // call for the whole list and not one for each object.
    factory.DestroyInstances(objects, [&] { ++destructions; });
    EXPECT_TRUE(factory.IsDestroying());
    EXPECT_EQ(destructions, 0) << "nothing is gone before the end of the frame";
    Settle();
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(factory.IsActive());
    EXPECT_TRUE(std::ranges::all_of(objects, [](const auto& object) { return object == nullptr; }));
}

}  // namespace
}  // namespace game
