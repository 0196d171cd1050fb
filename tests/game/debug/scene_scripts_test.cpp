/*
 * Checks the small scripts of the debug scenes by building the nodes each one expects and running
 * frames. The rig tests load the player model and check joint paths and where the hat ends up. The
 * graph test fills a chart with given or random values and reads them back from the corner
 * positions. The last test presses a key and watches which children hide. Private settings are
 * written through reflection by field name, as scene data would be, so renaming such a field
 * breaks these tests.
 */
#include "game/debug/scenes/scene_scripts.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/ui/widgets/display_widgets.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneScripts = EngineTest;

TEST_F(SceneScripts, TheHeadPathOfTheRigCheckLeadsToTheFiguresHeadJointWhichCarriesTheHatJoint) {
    engine::Node* figure = engine::LoadAsset<engine::Template>("characters/player_model.json")->Instantiate();
    // The joint paths start at the animator's node, which may lie below the figure's own root, so
    // the search has to begin there.
    const engine::Node& root = figure->GetComponentInChildren<engine::Animator>(true)->GetNode();
    const engine::Node* head = root.Find(MatrixTest::_kHeadJointPath);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "joint_Head");
    EXPECT_NE(head->Find("joint_Hat"), nullptr);
    EXPECT_NE(root.Find(MatrixTest::_kTorsoBJointPath), nullptr);
    // The head hangs from a second neck joint.
    EXPECT_EQ(root.Find("joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_Neck/joint_Head"), nullptr);
}

TEST_F(SceneScripts, TheRigCheckHangsTheBodyOnItsNodeAndTheHatOnTheBodysHeadJointWithNoOffset) {
    engine::Node* holder = engine::CreateNode("Holder");
    // Away from the origin, so a body or hat left at the world's origin would show an offset in
    // its local position.
    holder->SetPosition({3.0f, 0.0f, -2.0f});
    auto& check = *holder->AddComponent<MatrixTest>();
    const engine::Reflected fields = engine::Reflected::Of(check);
    // Both templates are set before the first frame, as the component needs them to build the body
    // and the hat.
    fields.FindField("bodyTemplate").Set(engine::LoadAsset<engine::Template>("characters/player_model.json"));
    fields.FindField("hatTemplate").Set(engine::LoadAsset<engine::Template>("characters/bat.json"));
    RunFrame();
    engine::Node* hat = check.Hat();
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(hat->Parent(), nullptr);
    EXPECT_EQ(hat->Parent()->Name(), "joint_Head");
    EXPECT_EQ(hat->LocalPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(hat->LocalRotation(), engine::kNoRotation);
    // The head is the body's own, and the body hangs on the holder.
    const engine::Node* body = hat->Parent();
    // Climbs from the head to the direct child of the holder, which is the body's root. The null
    // check ends the walk at a root that is not under the holder, and the expectation below then
    // fails in place of a null access.
    while (body->Parent() != nullptr && body->Parent() != holder) {
        body = body->Parent();
    }
    EXPECT_EQ(body->Parent(), holder);
    EXPECT_EQ(body->LocalPosition(), engine::Vec3(0.0f));
}

TEST_F(SceneScripts, TheSpiderGraphFillerPassesTheScenesValuesThroughInOrderUnlessAskedForRandomOnes) {
    const std::vector<float> sceneValues{20.0f, 35.0f, 50.0f};
    // A corner laid 90 out from the centre stands at its greatest value, 100, and at the centre for 10: it comes to
    // rest at its value less 10.
    constexpr float kRim = 90.0f;
    constexpr int kFramesToSettle = 60;
    // Each round builds a chart of its own, so the random values start from fresh corners and not
    // from those that the first round left.
    for (const bool useRandom : {false, true}) {
        engine::Node* chart = engine::CreateNode("Chart");
        // Kept inactive while it is put together. The graph and the filler are switched on
        // together once points, centre and values are all set, so neither starts on half the data.
        chart->SetActive(false);
        std::vector<Spidergraph::point> corners(sceneValues.size());
        for (Spidergraph::point& corner : corners) {
            corner.node = engine::CreateNode("Corner", chart);
            // Laid out along x alone, so the local x is the whole distance from the centre when
            // the result is read.
            corner.node->SetLocalPosition({kRim, 0.0f, 0.0f});
            corner.line = engine::CreateNode("Line", chart);
            corner.line->AddComponent<engine::Widget>();
        }
        auto& graph = *chart->AddComponent<Spidergraph>();
        engine::Reflected::Of(graph).FindField("graphPoints").Set(corners);
        engine::Reflected::Of(graph)
            .FindField("graphCenter")
            .Set(engine::Ref<engine::Node>(engine::CreateNode("Centre", chart)));
        auto& filler = *chart->AddComponent<TestSpidergraph>();
        engine::Reflected::Of(filler).FindField("pointValues").Set(sceneValues);
        engine::Reflected::Of(filler).FindField("useRandom").Set(useRandom);
        chart->SetActive(true);
        // The corners travel to their places over several frames, so reading them earlier could
        // catch them on the way.
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            RunFrame();
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Turns a distance back into a value: 35 stands at 25, and 25 + 10 gives 35 again.
            const float shown = corners[i].node->LocalPosition().x + 10.0f;
            if (useRandom) {
                // Random values have no fixed expectation, only the range from 10 to 60, with a
                // little room for rounding.
                EXPECT_GE(shown, 10.0f - 0.01f) << i;
                EXPECT_LE(shown, 60.0f + 0.01f) << i;
            } else {
                EXPECT_NEAR(shown, sceneValues[i], 0.01f) << i;
            }
        }
    }
}

TEST_F(SceneScripts, TheKeyHidesAndShowsTheChildrenThatWereThereWhenItWasEnabled) {
    engine::Node* parent = engine::CreateNode("Parent");
    for (const char* name : {"One", "Two", "Three"}) {
        engine::CreateNode(name)->SetParent(parent);
    }
    // Added after the three children and before the late one, because the component takes its list
    // of children when it is enabled.
    parent->AddComponent<ToggleChildren>();
    engine::Node* late = engine::CreateNode("Late");
    late->SetParent(parent);
    // The key is held for one frame and released for one. Without the frame after the release, the
    // second call would not count as a new press.
    const auto pressF = [this] {
        engine::Global<engine::Devices>().ReportKey(engine::Key::F, true);
        RunFrame();
        engine::Global<engine::Devices>().ReportKey(engine::Key::F, false);
        RunFrame();
    };
    pressF();
    for (const char* name : {"One", "Two", "Three"}) {
        EXPECT_FALSE(parent->Find(name)->IsActive()) << name;
    }
    // Not in the list taken on enabling, so the key must leave it alone.
    EXPECT_TRUE(late->IsActive());
    pressF();
    for (const char* name : {"One", "Two", "Three"}) {
        EXPECT_TRUE(parent->Find(name)->IsActive()) << name;
    }
}

}  // namespace
}  // namespace game
