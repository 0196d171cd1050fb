/*
 * Drives the script of a 3D main menu over two small node trees, one with the logo and one with
 * the lights. The script's calls are checked by their effect on the nodes: the logo's layer, and
 * which light is active. Its animation calls are checked by what they leave undone without an
 * animator, and by the event that passes on a finished clip.
 */
#include <deque>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/screens/main_menu/main_menu_scene_scripts.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Scene3d = MainMenu3dSceneVariables;

/// The title and the lights of a 3D main menu, with a scene that gives only the stadium an animator slot, and that
/// one empty.
class MainMenuScene : public EngineTest {
protected:
    MainMenuScene() {
        engine::ReadContext context("main menu scene");
        _templates.emplace_back().Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Scene",
          "components": [{"type": "MainMenu3dSceneVariables", "_zarvoLogo": "Logo", "_animationController": [null]}],
          "children": [{"name": "Logo", "children": [{"name": "Letters"}]}]
        })"),
                                       context);
        _templates.emplace_back().Read(engine::Json::Parse(R"({
          "type": "Template", "name": "UIRoot",
          "components": [{"type": "UI3DLights", "_directionalLight": "Sun", "_spotLight": "Spot"}],
          "children": [{"name": "Sun", "components": [{"type": "Light"}]},
                       {"name": "Spot", "components": [{"type": "Light"}]}]
        })"),
                                       context);
        // The lights stand in a tree of their own that the scene's template does not refer to, so
        // the script has to reach them across trees.
        scene = _templates[0].Instantiate();
        lights = _templates[1].Instantiate();
        script = scene->GetComponent<Scene3d>();
    }

    std::deque<engine::Template> _templates;
    engine::Node* scene = nullptr;
    engine::Node* lights = nullptr;
    Scene3d* script = nullptr;
};

TEST_F(MainMenuScene, TheTitleMovesWholeToTheInterfaceCameraAndBack) {
    constexpr int kInterfaceLayer = 20;
    EXPECT_EQ(script->CurrentCameraMode(), Scene3d::eCameraMode::Default);
    script->ApplyUI3DCameraToZarvoLogo();
    EXPECT_EQ(script->CurrentCameraMode(), Scene3d::eCameraMode::UI3D);
    EXPECT_EQ(scene->Find("Logo")->Layer(), kInterfaceLayer);
    // The template names only "Logo" as the logo, yet its child must change layer with it, or part
    // of the title would stay with the other camera.
    EXPECT_EQ(scene->Find("Logo/Letters")->Layer(), kInterfaceLayer);
    EXPECT_EQ(scene->Layer(), 0) << "the rest of the scene stays";

    script->ApplyDefaultCameraToZarvoLogo();
    EXPECT_EQ(script->CurrentCameraMode(), Scene3d::eCameraMode::Default);
    // Layer 0 is the one the nodes had at the start, so the child must come back as well.
    EXPECT_EQ(scene->Find("Logo/Letters")->Layer(), 0);
}

TEST_F(MainMenuScene, EachCameraHasItsOwnLight) {
    // Called without moving the logo first: the light follows the mode passed in. One light goes
    // on as the other goes off, the spot for UI3D and the sun for Default.
    script->ApplyLightMode(Scene3d::eCameraMode::UI3D);
    EXPECT_FALSE(lights->Find("Sun")->IsActive());
    EXPECT_TRUE(lights->Find("Spot")->IsActive());
    script->ApplyLightMode(Scene3d::eCameraMode::Default);
    EXPECT_TRUE(lights->Find("Sun")->IsActive());
    EXPECT_FALSE(lights->Find("Spot")->IsActive());
}

// A scene may leave out any of its animators: asking one that it lacks to play does nothing.
TEST_F(MainMenuScene, AnAnimatorThatTheSceneLacksIsLeftAloneAndTheEndOfAnAnimationIsPassedOn) {
    // The two types cover both ways to lack an animator: the stadium has a slot that holds null,
    // and the team logos have no slot in the list of one.
    for (const auto controller :
         {Scene3d::eAnimationControllerType::Stadium, Scene3d::eAnimationControllerType::TeamLogos}) {
        script->Play3dSceneAnimation(controller, Scene3d::eAnimationList::StadiumIntro);
        script->Play3dSceneAnimationDirectly(controller, Scene3d::AnimationState(Scene3d::eAnimationState::RingsIdle));
        // With no animator to ask, the answer must be false, even right after that state was
        // requested.
        EXPECT_FALSE(script->IsCurrentAnimationState(controller, "RingsIdle"));
    }

    std::vector<Scene3d::eAnimationList> finished;
    const engine::Trackable ear;
    script->On3dSceneAnimationFinished.Add(&ear,
                                           [&finished](Scene3d::eAnimationList clip) { finished.push_back(clip); });
    // The callback takes the clip as an integer and must hand it to listeners as the enum value
    // again, once per call.
    script->OnAnimationCallback(engine::ToInt(Scene3d::eAnimationList::RingsOutro));
    EXPECT_EQ(finished, (std::vector<Scene3d::eAnimationList>{Scene3d::eAnimationList::RingsOutro}));
    // The name of a state is the text of its enumerator.
    EXPECT_EQ(Scene3d::AnimationState(Scene3d::eAnimationState::RingsIntro), "RingsIntro");
}

}  // namespace
}  // namespace game
