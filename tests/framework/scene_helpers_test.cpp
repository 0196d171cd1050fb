/*
 * Checks the scene helper components on the live nodes of one small scene. The fixture's
 * constructor writes that scene as JSON and loads it at once, so a test body starts with its
 * components already created. The tests look nodes up by name, call a component or run frames, and
 * read the effect back from renderers, particle systems or the patroller. The snapshot test builds
 * its own parent and child instead.
 */
#include "framework/scene/scene_helpers.h"

#include <gtest/gtest.h>

#include "engine/assets/scenes.h"
#include "engine/core/data/registry.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/scene/kelm_transform.h"
#include "support/engine_test.h"

namespace framework {
namespace {

/// A patroller whose arrival the test decides, as a mover would.
class Walker : public Patroller {
    ENGINE_DESCRIBED(Walker);

public:
    // The flag stays as set until the next call, so one SetArrived(true) counts as an arrival in
    // each later frame.
    void SetArrived(bool arrived) { mb_AtDestination = arrived; }
    std::size_t CurrentPoint() const { return mi_CurrentPatrolPoint; }
};

// Nothing to describe here: the mto_PatrolPoints that the scene fills in belongs to Patroller.
ENGINE_TYPE(Walker, Patroller) {}

class SceneHelpers : public ContentTest {
protected:
    SceneHelpers() {
        // The stand lists its banner by hand and finds it again below itself; the scoreboard's list takes only the
        // lamp that it names.
        WriteResource("Stand.json", R"({"type": "Scene", "nodes": [
            {"name": "Stand", "components": [
                {"type": "VisualList", "mto_Renderers": ["#Banner"], "mto_SubVisualLists": ["#Scoreboard"]}],
             "children": [
                {"name": "Banner", "components": [{"type": "LineRenderer"}]},
                {"name": "Flag", "components": [{"type": "LineRenderer"}]}]},
            {"name": "Scoreboard", "components": [
                {"type": "VisualList", "mb_AutoAddRenderers": false, "mto_Renderers": ["#Lamp"]}],
             "children": [
                {"name": "Lamp", "components": [{"type": "LineRenderer"}]},
                {"name": "Clock", "components": [{"type": "LineRenderer"}]}]},
            {"name": "Fireworks", "components": [{"type": "ParticleGroup"}], "children": [
                {"name": "Smoke", "components": [{"type": "ParticleSystem", "settings": {"playOnEnable": false}}]},
                {"name": "Pole", "children": [{"name": "Spark", "components": [
                    {"type": "ParticleSystem", "settings": {"playOnEnable": false}}]}]}]},
            {"name": "Usher", "components": [{"type": "Walker", "mto_PatrolPoints": ["#Aisle", "#Gate", "#Bench"]}]},
            {"name": "Aisle"}, {"name": "Gate"}, {"name": "Bench"}]})");
        engine::LoadSceneNow("Stand");
    }

    // The name must exist in the loaded scene, since the result is dereferenced unchecked; Of asks
    // the same of the component.
    static engine::Node& NodeNamed(const char* name) { return *engine::FindNode(name); }
    template <class T>
    static T& Of(const char* name) {
        return *NodeNamed(name).GetComponent<T>();
    }
    static bool IsShown(const char* name) { return Of<engine::LineRenderer>(name).IsEnabled(); }
};

TEST_F(SceneHelpers, AVisualListSwitchesWhatItFoundAtItsCreationAndItsNestedLists) {
    Of<VisualList>("Stand").SetVisible(false);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_FALSE(IsShown("Flag")) << "found below the list";
    EXPECT_FALSE(IsShown("Lamp")) << "in the nested list";
    EXPECT_TRUE(IsShown("Clock")) << "neither named nor looked for";

    // A second settling finds nothing new.
    engine::CreateNode("Streamer", &NodeNamed("Stand"))->AddComponent<engine::LineRenderer>();
    // Streamer joined after the list had collected its renderers, and this repeated Init must not
    // pick it up.
    Of<VisualList>("Stand").Init();
    Of<VisualList>("Stand").SetVisible(true);
    EXPECT_TRUE(IsShown("Banner"));
    EXPECT_TRUE(IsShown("Lamp"));
    // Streamer starts out enabled, so only hiding the list again can show whether it was taken in.
    Of<VisualList>("Stand").SetVisible(false);
    EXPECT_TRUE(NodeNamed("Streamer").GetComponent<engine::LineRenderer>()->IsEnabled());
}

TEST_F(SceneHelpers, AParticleGroupPlaysTheSystemsOfItsDirectChildrenOnly) {
    // Both systems have playOnEnable off, so whatever plays now was started by the group. Spark
    // sits under Pole and is out of its reach.
    Of<ParticleGroup>("Fireworks").Play();
    EXPECT_TRUE(Of<engine::ParticleSystem>("Smoke").IsPlaying());
    EXPECT_FALSE(Of<engine::ParticleSystem>("Spark").IsPlaying()) << "a grandchild";
    Of<ParticleGroup>("Fireworks").Stop();
    // What is out flies on, and nothing new follows it.
    RunSeconds(30);
    EXPECT_FALSE(Of<engine::ParticleSystem>("Smoke").IsPlaying());
}

TEST_F(SceneHelpers, APatrollerGoesOnToTheNextPointInEveryFrameItHasArrivedAndWrapsAround) {
    Walker& usher = Of<Walker>("Usher");
    RunFrames(1);
    EXPECT_EQ(usher.CurrentPoint(), 0u) << "not arrived";
    usher.SetArrived(true);
    // Two frames with the flag set move the index from 0 to 1 to 2.
    RunFrames(2);
    EXPECT_EQ(usher.CurrentPoint(), 2u);
    // There are three points, so the step after index 2 leads back to 0.
    RunFrames(1);
    EXPECT_EQ(usher.CurrentPoint(), 0u);
    // Neither Walker nor the scene sets a speed, so this is the default.
    EXPECT_EQ(usher.GetMovementSpeed(), 5.0f);
}

TEST_F(SceneHelpers, ALocalSnapshotPutsAChildBackWhereItWasAndBlendsWithAClampedFraction) {
    engine::Node& parent = *engine::CreateNode("Parent");
    // The parent is moved, turned and scaled so that local and world values of the child differ.
    parent.SetPosition({3, 1, -2});
    parent.SetRotation(engine::AngleAxis(40, engine::kUp));
    parent.SetLocalScale(engine::Vec3(2));
    engine::Node& child = *engine::CreateNode("Child", &parent);
    child.SetLocalPose({1, 2, 3}, engine::AngleAxis(15, engine::kRight), engine::Vec3(0.5f));

    const Kelm_LocalTransform kept(child);
    const engine::Vec3 worldBefore = child.Position();
    child.SetLocalPose({9, 9, 9}, engine::AngleAxis(90, engine::kUp), engine::Vec3(3));
    // The parent has not moved, so putting the local pose back must bring back the world position
    // too.
    kept.Apply(child);
    EXPECT_EQ(child.Position(), worldBefore);
    EXPECT_EQ(child.LocalScale(), engine::Vec3(0.5f));

    Kelm_LocalTransform end;
    end.localPosition = {5, 2, 3};
    end.localRotation = kept.localRotation;
    end.localScale = engine::Vec3(1.5f);
    Kelm_LocalTransform blend;
    // The fraction 1.5 counts as 1: x ends at 5, where an unclamped blend from 1 to 5 would give
    // 7.
    blend.Lerp(kept, end, 1.5f);
    EXPECT_EQ(blend.localPosition, end.localPosition);
    EXPECT_EQ(blend.localScale, end.localScale);

    // The static form reads the child's present local pose, which Apply has restored. Halfway from
    // (1, 2, 3) to (5, 2, 3) is (3, 2, 3), and scales 0.5 and 1.5 meet at 1.
    Kelm_LocalTransform::Lerp(blend, child, end, 0.5f);
    EXPECT_EQ(blend.localPosition, engine::Vec3(3, 2, 3));
    EXPECT_EQ(blend.localScale, engine::Vec3(1));
}

}  // namespace
}  // namespace framework
