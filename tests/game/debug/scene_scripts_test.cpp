#include "game/debug/scenes/scene_scripts.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneScripts = EngineTest;

TEST_F(SceneScripts, TheHeadPathOfTheRigCheckLeadsToTheFiguresHeadJointWhichCarriesTheHatJoint) {
    engine::Node* figure = engine::LoadAsset<engine::Template>("characters/player_model.json")->Instantiate();
    const engine::Node& root = figure->GetComponentInChildren<engine::Animator>(true)->GetNode();
    const engine::Node* head = root.Find(MatrixTest::_kHeadJointPath);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Name(), "joint_Head");
    EXPECT_NE(head->Find("joint_Hat"), nullptr);
    EXPECT_NE(root.Find(MatrixTest::_kTorsoBJointPath), nullptr);
    // The head hangs from a second neck joint.
    EXPECT_EQ(root.Find("joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_Neck/joint_Head"), nullptr);
}

TEST_F(SceneScripts, TheKeyHidesAndShowsTheChildrenThatWereThereWhenItWasEnabled) {
    engine::Node* parent = engine::CreateNode("Parent");
    for (const char* name : {"One", "Two", "Three"}) {
        engine::CreateNode(name)->SetParent(parent);
    }
    parent->AddComponent<ToggleChildren>();
    engine::Node* late = engine::CreateNode("Late");
    late->SetParent(parent);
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
    EXPECT_TRUE(late->IsActive());
    pressF();
    for (const char* name : {"One", "Two", "Three"}) {
        EXPECT_TRUE(parent->Find(name)->IsActive()) << name;
    }
}

}  // namespace
}  // namespace game
