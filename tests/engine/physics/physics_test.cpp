/*
 * Places colliders in a scene, or bare collision shapes with no scene at all, and checks rays,
 * overlaps, contacts and movement against positions worked out by hand. Most tests are tables of
 * cases, and in many of them a case starts from the state that the one before it left, so their
 * order counts. Contacts are read from a journal component that turns each notice into a short
 * piece of text. Where the engine has a quick way and a plain way to one answer, the tests sweep
 * many inputs and demand that both agree. The meshes are built in code, and their sizes explain
 * the distances in the tables.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/field_writer.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Keeps the notices in the order they come as one string: "+" and "-" for entering and leaving a
// trigger, "(" and ")" for starting and ending a collision, each followed by the other node's
// name. A glove that reaches a runner and leaves it again reads "+Runner-Runner".
struct ContactJournal : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        text += "+" + other.GetNode().Name();
        // The name is already written when the hook runs, so the hook may destroy nodes from
        // inside the notice and the text still tells what was entered.
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override { text += "-" + other.GetNode().Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        normal = collision.normal;
        text += "(" + collision.collider->GetNode().Name();
    }
    void OnCollisionExit(const Collision& collision) override { text += ")" + collision.collider->GetNode().Name(); }

    std::string text;
    // Taken from the latest collision that began; trigger notices leave it alone.
    Vec3 normal{0.0f};
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    static Shape* Place(const char* name, Vec3 position, int layer = 0) {
        Node* node = CreateNode(name);
        node->SetPosition(position);
        node->SetLayer(layer);
        return node->AddComponent<Shape>();
    }

    // A square of 200 m in two triangles at height 0, wound so that their normals point up. It
    // stands on layer 22, which the ray cases pick out with `LayerBit(22)`.
    static MeshCollider* PlaceGround() {
        MeshData data;
        data.positions = {{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}};
        data.submeshes = {{0, 1, 2, 0, 2, 3}};
        MeshCollider* ground = Place<MeshCollider>("Ground", kZero, 22);
        ground->SetMesh(std::make_shared<Mesh>(std::move(data)));
        return ground;
    }

    // The registry's writers, each as the game uses it: a clip's field tracks, a file read into an object and a
    // field that a debug page sets.
    static void Animate(Collider& collider, const char* type, const char* field, const std::vector<float>& values) {
        // Each value becomes a constant curve of its own, so {0, 2, 0} drives the three parts of a
        // vector. The clip is applied at time 0 and leaves exactly these values in the field.
        FieldTrack track{.component = type, .field = field};
        for (const float value : values) {
            track.curves.push_back(Curve::Constant(value));
        }
        AnimationClip clip;
        clip.fields.push_back(std::move(track));
        FieldWriter().Apply(collider.GetNode(), clip, 0.0f);
    }
    static void ReadInto(Collider& collider, const char* text) {
        ReadContext context("test");
        // `typeid` of the reference gives the collider's actual class, so the fields of a sphere
        // or a capsule are found although the parameter is a plain Collider. Fields that the text
        // does not name keep their values.
        detail::ReadRecord(typeid(collider), detail::WholeObject(collider), Json::Parse(text), context);
    }
    template <class T>
    static void SetOnDebugPage(Collider& collider, const char* field, const T& value) {
        // Sets the field by its registered name and goes round the collider's own setter, which is
        // the point: the collider has to notice the write all the same.
        Reflected::Of(collider).FindField(field).Set(value);
    }
};

TEST_F(PhysicsTest, RaysFindTheNearestShapeOnTheirLayers) {
    PlaceGround();
    // The ball is the one trigger here, so a ray that ignores triggers passes through it and meets
    // the pole behind.
    Place<SphereCollider>("Ball", {0, 5, 10}, 11)->SetIsTrigger(true);
    Place<CapsuleCollider>("Pole", {0, 5, 20}, 23);
    // The wall is 2 m deep after scaling, so its near face stands at z = 29.
    Place<BoxCollider>("Wall", {0, 5, 30}, 8)->GetNode().SetLocalScale({10, 10, 2});
    struct Case {
        Vec3 from;
        Vec3 to;
        LayerMask layers;
        Triggers triggers;
        const char* hit;
        Vec3 point;
        Vec3 normal;
    };
    // The unit shapes reach half a metre out from their middles: the ball at z = 10 is met at 9.5
    // and the pole at 20 is met at 19.5. The pole is 2 m tall, so from above it is met at y = 6.
    // The last two lines end half a metre short of the ball and have no length at all.
    const Case cases[] = {
        {{0, 5, 0}, {0, 5, 99}, kAllLayers, Triggers::Hit, "Ball", {0, 5, 9.5f}, kBack},
        {{0, 5, 0}, {0, 5, 99}, kAllLayers, Triggers::Ignore, "Pole", {0, 5, 19.5f}, kBack},
        {{0, 5, 0}, {0, 5, 99}, LayerBit(8), Triggers::Hit, "Wall", {0, 5, 29}, kBack},
        {{0, 9, 20}, {0, -9, 20}, kAllLayers, Triggers::Hit, "Pole", {0, 6, 20}, kUp},
        {{0, 5, 30}, {0, -9, 30}, kAllLayers, Triggers::Hit, "Ground", {0, 0, 30}, kUp},
        {{7, 1, 7}, {7, -1, 7}, LayerBit(22), Triggers::Hit, "Ground", {7, 0, 7}, kUp},
        {{0, 5, 0}, {0, 5, 9}, kAllLayers, Triggers::Hit, nullptr},
        {{7, 1, 7}, {7, 1, 7}, kAllLayers, Triggers::Hit, nullptr},
    };
    for (const Case& test : cases) {
        const std::optional<RayHit> hit = physics::Linecast(test.from, test.to, test.layers, test.triggers);
        // The difference of the two addresses is the index of the case, printed when it fails.
        ASSERT_EQ(hit.has_value(), test.hit != nullptr) << &test - cases;
        if (hit) {
            EXPECT_EQ(hit->collider->GetNode().Name(), test.hit);
            // The errors of the point and of the normal are added, so both together must stay
            // under a millimetre.
            EXPECT_LT(Distance(hit->point, test.point) + Distance(hit->normal, test.normal), 1e-3f) << test.hit;
        }
    }
    // With no distance given, the ray must still reach the ground 50 m below.
    EXPECT_TRUE(physics::Raycast({3, 50, 4}, kDown));
}

TEST_F(PhysicsTest, ARayListsEveryShapeItMeetsNearestFirstAsFarAsItsBufferHolds) {
    // Placed out of order, the farthest first, so that a list in order of creation would not pass
    // for one sorted by distance.
    Place<BoxCollider>("Far", {0, 5, 30}, 8)->GetNode().SetLocalScale({10, 10, 2});
    Place<SphereCollider>("Trigger", {0, 5, 10}, 11)->SetIsTrigger(true);
    Place<BoxCollider>("Near", {0, 5, 20}, 8);
    // Its depth lies between the trigger's and the near box's, but it stands 5 m to the side and
    // must not be listed.
    Place<CapsuleCollider>("Beside", {5, 5, 15}, 8);
    struct Case {
        std::size_t room;
        float reach;
        Triggers triggers;
        std::vector<std::string> hits;
    };
    // With room for 2 the two nearest are kept, not the first two found, and with room for none
    // the count is 0. A reach of 25 takes in the near box, whose face is at 19.5, and leaves out
    // the far one at 29.
    const Case cases[] = {
        {10, 99.0f, Triggers::Hit, {"Trigger", "Near", "Far"}}, {10, 99.0f, Triggers::Ignore, {"Near", "Far"}},
        {2, 99.0f, Triggers::Hit, {"Trigger", "Near"}},         {1, 99.0f, Triggers::Ignore, {"Near"}},
        {10, 25.0f, Triggers::Hit, {"Trigger", "Near"}},        {0, 99.0f, Triggers::Hit, {}},
    };
    for (const Case& test : cases) {
        std::array<RayHit, 10> buffer;
        // The direction is 2 long, yet the reach is in metres: were it multiplied by that length,
        // 25 would become 50 and the far box would be listed.
        const std::size_t count = physics::RaycastAll({0, 5, 0}, {0, 0, 2}, test.reach,
                                                      std::span(buffer).first(test.room), kAllLayers, test.triggers);
        std::vector<std::string> names;
        for (std::size_t hit = 0; hit < count; ++hit) {
            names.push_back(buffer[hit].collider->GetNode().Name());
        }
        EXPECT_EQ(names, test.hits) << &test - cases;
        // Each hit is the one that the same ray against that collider alone finds.
        for (std::size_t hit = 0; hit < count; ++hit) {
            // The buffer keeps its hits after the call, so each collider can be asked again by
            // itself.
            const auto alone = physics::Raycast(*buffer[hit].collider, {0, 5, 0}, {0, 0, 2}, test.reach);
            ASSERT_TRUE(alone);
            EXPECT_FLOAT_EQ(buffer[hit].distance, alone->distance);
        }
    }
}

/// A field of two great triangles, with a patch of dirt laid two millimetres above it and a bag on the dirt.
void PlaceField() {
    // Makes a mesh of one submesh. Both patches below use the same order of corners, so both face
    // up and both are split along the diagonal from their first corner to their third.
    const auto flat = [](std::vector<Vec3> positions, std::vector<std::uint32_t> triangles) {
        MeshData data;
        data.positions = std::move(positions);
        data.submeshes = {std::move(triangles)};
        return std::make_shared<Mesh>(std::move(data));
    };
    Node* grass = CreateNode("Grass");
    grass->AddComponent<MeshCollider>()->SetMesh(flat(
        {{-400, -0.003f, -400}, {-400, -0.003f, 400}, {400, -0.003f, 400}, {400, -0.003f, -400}}, {0, 1, 2, 0, 2, 3}));
    Node* dirt = CreateNode("Dirt");
    dirt->AddComponent<MeshCollider>()->SetMesh(
        flat({{10, -0.001f, 10}, {10, -0.001f, 30}, {30, -0.001f, 30}, {30, -0.001f, 10}}, {0, 1, 2, 0, 2, 3}));
    Node* bag = CreateNode("Bag");
    // The box is 0.1 m high around y = 0.05, so it stands from 0 to 0.1, a millimetre above the
    // dirt.
    bag->SetPosition({20, 0.05f, 20});
    bag->SetLocalScale({0.4f, 0.1f, 0.4f});
    bag->AddComponent<BoxCollider>();
}

// A ray asked between two steps finds the colliders of its layer as they stand then, not as the last step listed them.
TEST_F(PhysicsTest, ARayOfOneLayerFindsWhatStandsOnItBetweenSteps) {
    Node& near = Place<BoxCollider>("Near", {0, 0, 5}, 8)->GetNode();
    Place<BoxCollider>("Far", {0, 0, 10}, 8);
    // Set by the third case and switched off by the fourth, so these cases cannot be reordered or
    // run alone.
    Collider* nearer = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* hit;
    };
    // Each change adds to the ones before. When the nearer box is switched off, the near one is
    // still on layer 9, which leaves the far one; only then does it come back to layer 8.
    const Case cases[] = {
        {"as they stood at the step", [] {}, "Near"},
        {"the near one goes to another layer", [&] { near.SetLayer(9); }, "Far"},
        {"a new one stands nearer", [&] { nearer = Place<BoxCollider>("Nearer", {0, 0, 2}, 8); }, "Nearer"},
        {"which is switched off", [&] { nearer->SetEnabled(false); }, "Far"},
        {"and the near one comes back to the layer", [&] { near.SetLayer(8); }, "Near"},
        {"and becomes a trigger, which the ray ignores", [&] { near.GetComponent<Collider>()->SetIsTrigger(true); },
         "Far"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A step is taken before the change, so whatever the step listed is out of date when the
        // first ray is asked.
        RunFrames(1);
        test.change();
        // The same answer is wanted twice: at once, from colliders changed since the step, and
        // again after a step has seen them.
        for (const char* when : {"before the next step", "after it"}) {
            SCOPED_TRACE(when);
            const auto hit = physics::Raycast(kZero, kForward, 20.0f, LayerBit(8), Triggers::Ignore);
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->collider->GetNode().Name(), test.hit);
            RunFrames(1);
        }
    }
}

TEST_F(PhysicsTest, TheColliderThatARayMeetsFirstIsTheOneOfTheNearestHit) {
    PlaceField();
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        const char* collider;  ///< None for a ray that meets nothing.
    };
    // The grass's diagonal runs from (-400, -400) to (400, 400), and so through the dirt's.
    const Case cases[] = {
        {"down onto the grass", {-50, 1, 60}, kDown, 2.0f, "Grass"},
        {"down onto the dirt, over the grass", {15, 1, 25}, kDown, 2.0f, "Dirt"},
        {"down onto the bag", {20, 1, 20}, kDown, 2.0f, "Bag"},
        {"down onto the dirt beside the bag", {20.3f, 1, 20}, kDown, 2.0f, "Dirt"},
        {"down onto the grass's diagonal", {-50, 1, -50}, kDown, 2.0f, "Grass"},
        {"down onto the dirt's diagonal", {12, 1, 12}, kDown, 2.0f, "Dirt"},
        {"down onto the dirt's edge", {10, 1, 20}, kDown, 2.0f, "Dirt"},
        // The library takes a point this near a triangle's edge as on it.
        {"down a hair outside the dirt", {9.9999f, 1, 20}, kDown, 2.0f, "Dirt"},
        {"down just outside the dirt", {9.9f, 1, 20}, kDown, 2.0f, "Grass"},
        {"down, stopping short of the grass", {-50, 1, 60}, kDown, 1.0f, nullptr},
        {"down, stopping a millimetre into the grass", {-50, 1, 60}, kDown, 1.004f, "Grass"},
        {"down, stopping between the dirt and the grass", {15, 1, 25}, kDown, 1.002f, "Dirt"},
        {"up from the grass", {-50, 1, 60}, kUp, 2.0f, nullptr},
        {"down beyond the grass", {500, 1, 0}, kDown, 2.0f, nullptr},
        {"aslant onto the dirt", {0, 1, 20}, {10, -0.8f, 0}, 20.0f, "Dirt"},
        {"aslant onto the bag", {15, 0.5f, 20}, {1, -0.08f, 0}, 20.0f, "Bag"},
        {"nowhere", {-50, 1, 60}, kZero, 2.0f, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<RayHit> hit = physics::Raycast(test.origin, test.direction, test.maxDistance);
        const Collider* collider = physics::RaycastCollider(test.origin, test.direction, test.maxDistance);
        // The short form must name the collider of the full hit, and null where there is no hit.
        // The expected name is checked after that, so the two forms cannot both be wrong in the
        // same way.
        EXPECT_EQ(collider, hit ? hit->collider.Get() : nullptr);
        ASSERT_EQ(collider != nullptr, test.collider != nullptr);
        if (collider) {
            EXPECT_EQ(collider->GetNode().Name(), test.collider);
        }
    }
}

TEST_F(PhysicsTest, EveryRayOfASweepOverTheEdgesMeetsFirstTheColliderOfItsNearestHit) {
    PlaceField();
    // Down and aslant over the dirt's edges, its diagonal and the bag, in steps that fall on and beside them.
    int differences = 0;
    // From a metre before the dirt to a metre past it. The odd step keeps x from falling on round
    // numbers over and over, and the last two values of z follow the diagonal, on it and a
    // millimetre beside it. It comes to about 19,500 rays.
    for (float x = 9.0f; x <= 31.0f; x += 0.0371f) {
        for (const float z : {9.97f, 10.0f, 10.02f, 19.8f, 20.0f, 20.2f, 29.99f, 30.0f, 30.04f, x, x + 0.001f}) {
            // The third direction falls just 0.15 m within the reach of 3 m, so it ends above
            // everything, and both forms must agree that nothing is met.
            for (const Vec3& direction : {kDown, Vec3(0.3f, -1, -0.2f), Vec3(-1, -0.05f, 0)}) {
                const Vec3 origin(x, 1, z);
                const std::optional<RayHit> hit = physics::Raycast(origin, direction, 3.0f);
                // Disagreements are counted and checked once at the end, so a fault that touches
                // thousands of rays gives one failure.
                differences +=
                    physics::RaycastCollider(origin, direction, 3.0f) != (hit ? hit->collider.Get() : nullptr);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// The dirt's triangles are filed by the first ray; it is then moved, turned, scaled and raised, and each ray and row
// finds it where it stands.
TEST_F(PhysicsTest, RaysFindAMeshWhereItStandsAfterItIsMovedTurnedOrScaled) {
    PlaceField();
    Node& dirt = *FindNode("Dirt");
    // Beyond checking the start, this ray makes sure that the dirt has been met in its first place
    // before anything moves it.
    ASSERT_EQ(physics::RaycastCollider({15, 1, 25}, kDown, 2.0f)->GetNode().Name(), "Dirt");
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec3 onDirt;
        Vec3 offDirt;
    };
    // The changes add up. After the move the patch covers x 110 to 130 and z 10 to 30. The quarter
    // turn sends a local (x, z) to (z, -x), so it covers z -30 to -10 instead. Halving brings it
    // to x 105 to 115 and z -15 to -5, which holds (112, -7) and leaves out (125, -15).
    const Case cases[] = {
        {"moved along x", [&] { dirt.SetPosition({100, 0, 0}); }, {115, 1, 25}, {15, 1, 25}},
        {"turned a quarter about its place",
         [&] { dirt.SetRotation(AngleAxis(90.0f, kUp)); },
         {125, 1, -15},
         {115, 1, 25}},
        {"halved across", [&] { dirt.SetLocalScale({0.5f, 1, 0.5f}); }, {112, 1, -7}, {125, 1, -15}},
        {"raised half a metre", [&] { dirt.SetPosition({100, 0.5f, 0}); }, {112, 1, -7}, {118, 1, -7}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        // In the first three cases the second point is one where the dirt lay just before the
        // change, so triangles still kept at the old place would answer "Dirt" there.
        for (const auto& [origin, collider] : {std::pair{test.onDirt, "Dirt"}, std::pair{test.offDirt, "Grass"}}) {
            const std::optional<RayHit> hit = physics::Raycast(origin, kDown, 2.0f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->GetNode().Name(), collider);
            EXPECT_EQ(physics::RaycastCollider(origin, kDown, 2.0f), hit->collider.Get());
            // The row is 0.5 m along both axes, short enough to stay on one patch and off its
            // diagonal.
            const std::optional<Collider*> row =
                physics::RaycastColliderAlong(origin, origin + Vec3(0.5f, 0, 0.5f), kDown, 2.0f);
            ASSERT_TRUE(row) << "a row well inside one patch is certain";
            EXPECT_EQ(*row, hit->collider.Get());
        }
    }
}

TEST_F(PhysicsTest, ARowOfRaysMeetsFirstOneColliderOnlyWhereEachOfThemDoes) {
    PlaceField();
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
        float maxDistance;
        std::optional<const char*> collider;  ///< Null for a row that surely meets nothing; none for an unsure one.
    };
    // An unsure row is not a wrong one. Across the grass's diagonal every ray would meet the
    // grass, yet the row passes from one triangle to the other and gets no answer. At 0.99 the
    // rays end a centimetre above the dirt's level, so meeting nothing is certain.
    const Case cases[] = {
        {"along the grass", {-50, 1, 60}, {-20, 1, 80}, 2.0f, "Grass"},
        {"along the dirt", {12, 1, 25}, {16, 1, 29}, 2.0f, "Dirt"},
        {"from the grass onto the dirt", {0, 1, 20}, {15, 1, 20}, 2.0f, std::nullopt},
        {"across the grass's diagonal", {-50, 1, -40}, {-40, 1, -50}, 2.0f, std::nullopt},
        {"over the bag", {18, 1, 20}, {22, 1, 20}, 2.0f, std::nullopt},
        {"beyond the grass", {500, 1, 0}, {520, 1, 10}, 2.0f, nullptr},
        {"stopping short of the grass", {-50, 1, 60}, {-20, 1, 80}, 0.99f, nullptr},
        {"a row of one ray", {-50, 1, 60}, {-50, 1, 60}, 2.0f, "Grass"},
        {"unlimited", {-50, 1, 60}, {-20, 1, 80}, physics::kUnlimited, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::optional<Collider*> first =
            physics::RaycastColliderAlong(test.from, test.to, kDown, test.maxDistance);
        ASSERT_EQ(first.has_value(), test.collider.has_value());
        if (first) {
            // Two layers of none: the optional says whether the row was answered at all, and the
            // pointer inside says whether it meets a collider.
            ASSERT_EQ(*first != nullptr, *test.collider != nullptr);
            if (*first) {
                EXPECT_EQ((*first)->GetNode().Name(), *test.collider);
            }
        }
    }
}

TEST_F(PhysicsTest, EachRayOfARowThatIsAnsweredMeetsFirstTheColliderOfTheRow) {
    PlaceField();
    // Rows of every length and heading from points on and about the dirt, some of them down to just past one layer.
    int answered = 0;
    int differences = 0;
    for (float x = 5.0f; x <= 35.0f; x += 1.37f) {
        for (float z = 5.0f; z <= 35.0f; z += 1.73f) {
            for (const Vec3& along : {Vec3(0.5f, 0, 0.2f), Vec3(-3, 0, 1), Vec3(7, 0, -6), Vec3(0.01f, 0, 0.01f)}) {
                // A reach of 1.0025 ends between the dirt at 1.001 and the grass at 1.003, so the
                // same row may meet the dirt or nothing.
                for (const float maxDistance : {2.0f, 1.0025f}) {
                    const Vec3 from(x, 1, z);
                    const std::optional<Collider*> row =
                        physics::RaycastColliderAlong(from, from + along, kDown, maxDistance);
                    // Declining to answer is allowed, so such rows are passed over. The floor of
                    // 500 below, out of 3168 rows, keeps the test from passing because hardly any
                    // row was answered.
                    if (!row) {
                        continue;
                    }
                    ++answered;
                    // 21 rays from one end of the row to the other, both ends included.
                    for (int step = 0; step <= 20; ++step) {
                        const Vec3 origin = from + along * (static_cast<float>(step) / 20.0f);
                        differences += physics::RaycastCollider(origin, kDown, maxDistance) != *row;
                    }
                }
            }
        }
    }
    EXPECT_GT(answered, 500);
    EXPECT_EQ(differences, 0);
}

TEST_F(PhysicsTest, ACapsuleFindsAThinBoxThatItOnlyGrazes) {
    // The box ends at x = 0.25 and the capsules have a radius of 0.04. One whose axis is at 0.28
    // passes 0.03 away and touches; one at 0.30 passes 0.05 away and does not. The box is also
    // just 2 cm thick along the capsule's length, so samples taken along the axis could step over
    // it.
    Place<BoxCollider>("Zone", {0, 1, 0}, 10)->SetSize({0.5f, 0.6f, 0.02f});
    EXPECT_EQ(physics::OverlapCapsule({0.28f, 1, -1}, {0.28f, 1, 1}, 0.04f, LayerBit(10)).size(), 1u);
    EXPECT_EQ(physics::OverlapCapsule({0, 1, 1}, {0, 1, -1}, 0.04f, LayerBit(10)).size(), 1u);
    EXPECT_EQ(physics::OverlapCapsule({0.30f, 1, -1}, {0.30f, 1, 1}, 0.04f, LayerBit(10)).size(), 0u);
}

TEST_F(PhysicsTest, ASphereEnabledWhileItOverlapsReportsAnEntry) {
    // The two radii of 0.5 add up to 1, so at 0.8 the runner overlaps the glove from the start.
    // Moving the glove to -0.25 makes the distance 1.05 and ends it.
    Place<SphereCollider>("Runner", {0.8f, 0, 0}, 21)->SetIsTrigger(true);
    Place<SphereCollider>("Umpire", kZero, 3);
    SphereCollider* glove = Place<SphereCollider>("Glove", kZero, 14);
    glove->SetIsTrigger(true);
    glove->SetEnabled(false);
    glove->GetNode().AddComponent<RigidBody>()->SetIsKinematic(true);
    const ContactJournal* journal = glove->GetNode().AddComponent<ContactJournal>();
    // The umpire stands exactly where the glove does, and is kept out of the journal by this pair
    // of layers alone.
    physics::IgnoreLayerPair(3, 14);
    RunFrames(5);
    EXPECT_EQ(journal->text, "");

    glove->SetEnabled(true);
    RunFrames(5);
    // Switched off and on with no step between: the journal gets no "-Runner", but the entry is
    // told a second time.
    glove->SetEnabled(false);
    glove->SetEnabled(true);
    RunFrames(5);
    glove->GetNode().SetPosition({-0.25f, 0, 0});
    RunFrames(5);
    EXPECT_EQ(journal->text, "+Runner+Runner-Runner");
}

TEST_F(PhysicsTest, EachStepTellsOfWhatTouchesWhereEveryColliderStandsThen) {
    // A glove that the game moves, a runner's trigger and a base that stand still, and a wall that it may bounce off.
    SphereCollider* glove = Place<SphereCollider>("Glove", kZero, 14);
    // The glove is a trigger on a kinematic body, so it goes where the test puts it and its
    // notices are all "+" and "-".
    glove->SetIsTrigger(true);
    glove->GetNode().AddComponent<RigidBody>()->SetIsKinematic(true);
    ContactJournal* journal = glove->GetNode().AddComponent<ContactJournal>();
    SphereCollider* runner = Place<SphereCollider>("Runner", {3, 0, 0}, 21);
    runner->SetIsTrigger(true);
    Place<BoxCollider>("Base", {3, 0, 0.5f}, 9);
    BoxCollider* wall = Place<BoxCollider>("Wall", {0, 0, -3}, 8);
    Node& gloveNode = glove->GetNode();
    Node& runnerNode = runner->GetNode();
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* told;
    };
    // Each case begins where the one before ended. At (3, 0, 0.7) the glove is 0.7 from the
    // runner: radii of 0.5 and 0.5 touch, while 0.5 and 0.05 do not, which is what the shrinking
    // case rests on. Some cases change the place, others the form, the layers or the collider's
    // switch, and the glove itself need not move for a notice to be due.
    const Case cases[] = {
        {"the glove reaches the runner and the base", [&] { gloveNode.SetPosition({3, 0, 0.7f}); }, "+Runner+Base"},
        {"the runner steps away from the glove, which stands still", [&] { runnerNode.SetPosition({3, 0, 5}); },
         "-Runner"},
        {"the runner comes back", [&] { runnerNode.SetPosition({3, 0, 0}); }, "+Runner"},
        {"the runner's trigger shrinks where it stands", [&] { runner->SetRadius(0.05f); }, "-Runner"},
        {"and grows again", [&] { runner->SetRadius(0.5f); }, "+Runner"},
        {"the runner's layer no longer meets the glove's", [&] { physics::IgnoreLayerPair(14, 21); }, "-Runner"},
        {"it meets it again", [&] { physics::IgnoreLayerPair(14, 21, false); }, "+Runner"},
        {"the glove stops touching the runner's layer", [&] { glove->SetContactLayers(~LayerBit(21)); }, "-Runner"},
        {"and touches it again", [&] { glove->SetContactLayers(kAllLayers); }, "+Runner"},
        {"the runner moves to a layer that the glove ignores",
         [&] {
             physics::IgnoreLayerPair(14, 22);
             runnerNode.SetLayer(22);
         },
         "-Runner"},
        {"and back", [&] { runnerNode.SetLayer(21); }, "+Runner"},
        {"the runner's trigger is switched off, which leaves without a notice", [&] { runner->SetEnabled(false); }, ""},
        {"and on again", [&] { runner->SetEnabled(true); }, "+Runner"},
        {"the glove passes through the wall between two steps",
         [&] {
             gloveNode.SetPosition({0, 0, -3});
             // Proves that the wall is found by a question asked between steps, while the glove
             // stands in it. Neither the question nor the brief visit may leave a contact behind,
             // so nothing is told.
             EXPECT_EQ(physics::OverlapCapsule(kZero, {0, 0, -3}, 0.1f, LayerBit(8)).size(), 1u);
             gloveNode.SetPosition({3, 0, 0.7f});
         },
         ""},
        // Switched on again, the runner's trigger is now the later of the two, and told of second.
        {"the glove leaves both", [&] { gloveNode.SetPosition({-3, 0, 0}); }, "-Base-Runner"},
        {"the base, told first, destroys the runner that the glove reaches with it",
         [&] {
             // The base is told of first, so the runner is gone before its own entry is due and
             // must not be reported. The hook stays set, but the later cases enter just the wall,
             // so the node is destroyed once.
             journal->onEnter = [&](Collider& other) {
                 if (other.GetNode().Name() == "Base") {
                     DestroyNow(&runnerNode);
                 }
             };
             gloveNode.SetPosition({3, 0, 0.7f});
         },
         "+Base"},
        {"the glove leaves the base, and nothing of the runner", [&] { gloveNode.SetPosition({-3, 0, 0}); }, "-Base"},
        {"the wall comes to the glove", [&] { wall->GetNode().SetPosition({-3, 0, 0.5f}); }, "+Wall"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        journal->text.clear();
        test.change();
        // Several frames and not one, so that a notice repeated from step to step would show in
        // the text.
        RunFrames(4);
        EXPECT_EQ(journal->text, test.told);
    }
}

// A collider's shape is kept from reading to reading; whatever writes its form, a setter or any path of the registry,
// the next reading has it.
TEST_F(PhysicsTest, AShapeTakesTheFormThatEachWriterGivesItsCollider) {
    SphereCollider* ball = Place<SphereCollider>("Ball", {0, 1, 0});
    BoxCollider* box = Place<BoxCollider>("Box", {0, 1, 0});
    CapsuleCollider* pole = Place<CapsuleCollider>("Pole", {0, 1, 0});
    // Starts 200 m wide, and so its bounds show at once whether the small mesh has taken its
    // place.
    MeshCollider* ground = PlaceGround();
    SphereCollider* model = Place<SphereCollider>("Model", kZero);
    // Serves as the source of the copy; its radius differs from all the radii that the ball is
    // given by other means.
    model->SetRadius(3.0f);
    MeshData small;
    small.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    small.submeshes = {{0, 1, 2}};
    const auto smallMesh = std::make_shared<Mesh>(std::move(small));
    struct Case {
        const char* name;
        Collider* collider;
        std::function<void()> write;
        Bounds bounds;
    };
    // Bounds are a middle and half sizes. The ball's writes add up: the clip of the centre raises
    // it by 2 from y = 1 to 3 and keeps the radius of 0.5 from the debug page. A capsule of height
    // 6 and radius 1 gives {1, 3, 1}, and its node's scale of 2 across makes that {2, 3, 2}.
    const Case cases[] = {
        {"a setter", ball, [&] { ball->SetRadius(2.0f); }, {{0, 1, 0}, Vec3(2)}},
        {"a file read into it", ball, [&] { ReadInto(*ball, R"({"_radius": 0.25})"); }, {{0, 1, 0}, Vec3(0.25f)}},
        {"a clone's copy",
         ball,
         [&] {
             CopyContext context;
             // Copies the whole record by the actual class, so the model's centre comes over along
             // with its radius.
             detail::CopyRecord(typeid(*ball), detail::WholeObject(*ball), detail::WholeObject(*model), context);
         },
         {{0, 1, 0}, Vec3(3)}},
        {"a clip", ball, [&] { Animate(*ball, "SphereCollider", "_radius", {1.5f}); }, {{0, 1, 0}, Vec3(1.5f)}},
        {"a debug page", ball, [&] { SetOnDebugPage(*ball, "_radius", 0.5f); }, {{0, 1, 0}, Vec3(0.5f)}},
        {"a clip of the centre",
         ball,
         [&] { Animate(*ball, "SphereCollider", "_center", {0, 2, 0}); },
         {{0, 3, 0}, Vec3(0.5f)}},
        {"a clip of a box", box, [&] { Animate(*box, "BoxCollider", "_size", {2, 4, 6}); }, {{0, 1, 0}, {1, 2, 3}}},
        {"a file read into a capsule",
         pole,
         [&] { ReadInto(*pole, R"({"_height": 6, "_radius": 1})"); },
         {{0, 1, 0}, {1, 3, 1}}},
        {"the scale of its node", pole, [&] { pole->GetNode().SetLocalScale({2, 1, 2}); }, {{0, 1, 0}, {2, 3, 2}}},
        {"a debug page of a mesh",
         ground,
         [&] { SetOnDebugPage(*ground, "_mesh", smallMesh); },
         {{0, 0, 0}, {1, 0, 1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The shape is asked for before the write, so there is a kept one to go stale. Without
        // this a shape first built after the write would be right even if the write went
        // unnoticed.
        test.collider->Shape();
        test.write();
        const Bounds bounds = test.collider->WorldBounds();
        EXPECT_NEAR(Distance(bounds.center, test.bounds.center), 0.0f, 1e-5f);
        EXPECT_NEAR(Distance(bounds.extents, test.bounds.extents), 0.0f, 1e-5f);
    }
}

// The pairs are sought again only when something that they are sought by has changed: each writer of it says so.
TEST_F(PhysicsTest, PairsAreSoughtAnewAfterEveryWriterOfWhatTheyAreSoughtBy) {
    SphereCollider* glove = Place<SphereCollider>("Glove", kZero, 14);
    Node& gloveNode = glove->GetNode();
    // The body is kinematic, so the two spheres can lie in one place without being pushed apart.
    // Neither is a trigger, so the journal writes brackets.
    gloveNode.AddComponent<RigidBody>()->SetIsKinematic(true);
    ContactJournal* journal = gloveNode.AddComponent<ContactJournal>();
    SphereCollider* runner = Place<SphereCollider>("Runner", kZero, 21);
    Node& runnerNode = runner->GetNode();
    Node* dugout = CreateNode("Dugout");
    RunFrames(4);
    EXPECT_EQ(journal->text, "(Runner");
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* told;
    };
    // Each case undoes or builds on the last. The layers [3, 21] lack the glove's 14, so the
    // contact ends though nothing has moved. Under the glove's node the runner belongs to the
    // glove's own body, and a body does not touch itself; under the dugout it is a stranger again.
    const Case cases[] = {
        {"the runner's contact layers, read from a file, leave out the glove's",
         [&] { ReadInto(*runner, R"({"_contactLayers": [3, 21]})"); }, ")Runner"},
        {"and take it in again on a debug page", [&] { SetOnDebugPage(*runner, "_contactLayers", kAllLayers); },
         "(Runner"},
        {"the runner is put in the glove's hand, and belongs to its body", [&] { runnerNode.SetParent(&gloveNode); },
         ")Runner"},
        {"and taken out to the dugout", [&] { runnerNode.SetParent(dugout); }, "(Runner"},
        {"the dugout's tree goes to a layer of its own",
         [&] {
             physics::IgnoreLayerPair(14, 5);
             // The runner hangs below the dugout at this point, so it is carried to layer 5
             // without being named.
             dugout->SetLayerRecursively(5);
         },
         ")Runner"},
        {"and back", [&] { dugout->SetLayerRecursively(21); }, "(Runner"},
        {"the runner steps away, a clip makes it a trigger, and it comes back",
         [&] {
             runnerNode.SetPosition({5, 0, 0});
             // These frames let the collision end as a collision, giving ")Runner", before the
             // clip makes the collider a trigger. The return is then told as "+Runner".
             RunFrames(2);
             Animate(*runner, "SphereCollider", "_isTrigger", {1});
             RunFrames(2);
             runnerNode.SetPosition(kZero);
         },
         ")Runner+Runner"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        journal->text.clear();
        test.change();
        RunFrames(4);
        EXPECT_EQ(journal->text, test.told);
    }
}

TEST_F(PhysicsTest, ATumblingBatComesToRestOnTheGround) {
    PlaceGround();
    CapsuleCollider* bat = Place<CapsuleCollider>("Bat", {5, 1.3f, -8});
    bat->SetRadius(0.035f);
    bat->SetHeight(0.85f);
    ContactJournal* journal = bat->GetNode().AddComponent<ContactJournal>();
    RigidBody* body = bat->GetNode().AddComponent<RigidBody>();
    // The two impulses make the bat fly and spin, so it lands aslant and has to settle by itself.
    body->AddImpulse({1, 1, 0});
    body->AddAngularImpulse({0.2f, 0, 0.3f});
    // Time enough to land, bounce and fall asleep. A height near the radius of 0.035 then means
    // that the bat lies flat; standing on end its middle would be near 0.425. The journal may hold
    // earlier bounces, so only its end is compared.
    RunFrames(360);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(bat->GetNode().Position().y, 0.035f, 0.02f);
    EXPECT_GT(journal->normal.y, 0.99f);
    // Asleep on the ground, it stays touching it until the game's hand lifts it off.
    EXPECT_TRUE(journal->text.ends_with("(Ground"));
    journal->text.clear();
    RunFrames(60);
    EXPECT_EQ(journal->text, "");
    bat->GetNode().SetPosition({5, 2, -8});
    // Just two frames: long enough for the contact to be dropped and too short for the bat to fall
    // 2 m back to the ground.
    RunFrames(2);
    EXPECT_EQ(journal->text, ")Ground");
}

TEST_F(PhysicsTest, TheDeepestContactIsTheFirstDeepestOfAllContacts) {
    MeshData data;
    // A low pyramid: four corners of a 20 m square and a peak 1 m high in the middle, where its
    // four triangles meet. A box over the peak touches several of them at once.
    data.positions = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}, {0, 1, 0}};
    data.submeshes = {{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}};
    CollisionShape ground;
    ground.SetMesh(std::make_shared<Mesh>(std::move(data)), kOne);
    ground.Place(kZero, kNoRotation);
    CollisionShape wall;
    wall.SetBox({5, 2, 0.5f});
    wall.Place({0, 2, 3}, AngleAxis(10.0f, kUp));
    struct Case {
        const char* name;
        const CollisionShape* other;
        Vec3 position;
        Quat rotation;
        float gap;
        std::size_t fewestContacts;  ///< None for a pair that does not touch.
    };
    const Quat tilted = AngleAxis(35.0f, Normalized(Vec3(1, 0, 1)));
    const Case cases[] = {
        {"box sunk over the peak", &ground, {0, 0.8f, 0}, tilted, 0.0f, 2},
        {"box resting on the peak", &ground, {0, 1.2f, 0}, tilted, 0.02f, 2},
        {"box clear of the slope", &ground, {8, 3, 8}, tilted, 0.02f, 0},
        {"box against the wall", &wall, {0, 2, 2.2f}, tilted, 0.02f, 1},
        {"box far from the wall", &wall, {0, 2, -20}, tilted, 0.02f, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CollisionShape box;
        box.SetBox({0.4f, 0.3f, 0.5f});
        box.Place(test.position, test.rotation);
        const std::vector<CollisionShape::Contact> all = box.Contacts(*test.other, test.gap);
        // Of equally deep contacts `max_element` returns the first, so the direct search has to
        // settle a tie the same way.
        const auto expected = std::ranges::max_element(all, {}, &CollisionShape::Contact::depth);
        const std::optional<CollisionShape::Contact> deepest = box.DeepestContact(*test.other, test.gap);
        // Keeps a case from passing on two empty answers. Where two are required there is a real
        // choice to make.
        ASSERT_GE(all.size(), test.fewestContacts);
        ASSERT_EQ(deepest.has_value(), !all.empty());
        if (deepest) {
            // Compared exactly and not within a tolerance: the result must be the very contact
            // from the list, not one close to it.
            EXPECT_EQ(deepest->point, expected->point);
            EXPECT_EQ(deepest->normal, expected->normal);
            EXPECT_EQ(deepest->depth, expected->depth);
        }
    }
}

/// A square wall 4 m high around the field, 50 m from its middle, whose bounds hold the whole of it, and a long
/// sliver of a slope across it, from 0 to 0.3 m high, whose own box holds most of the field.
std::shared_ptr<Mesh> WalledPark(bool withSlope = true) {
    MeshData data;
    data.positions = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50},   {-50, 0, 50}, {-50, 4, -50},    {50, 4, -50},
                      {50, 4, 50},   {-50, 4, 50}, {-40, 0, -38}, {40, 0, 38},  {40, 0.3f, 38.5f}};
    // Two triangles for each of the four walls and none for a floor, so a solid in the open field
    // has nothing to touch although it lies inside the mesh's bounds.
    data.submeshes = {{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7}};
    if (withSlope) {
        // One triangle 80 m long and at most half a metre wide, running corner to corner. Its box
        // covers most of the field, so a test by boxes alone would take solids far from it for
        // near ones.
        data.submeshes.front().insert(data.submeshes.front().end(), {8, 9, 10});
    }
    return std::make_shared<Mesh>(std::move(data));
}

TEST_F(PhysicsTest, ASolidTouchesTheTrianglesOfAParkThatSurroundsItOnlyWhereItComesNearThem) {
    const auto mesh = WalledPark();
    CollisionShape park;
    park.SetMesh(mesh, kOne);
    park.Place(kZero, kNoRotation);
    CollisionShape turnedPark;
    turnedPark.SetMesh(mesh, kOne);
    turnedPark.Place(kZero, AngleAxis(45.0f, kUp));
    enum class Form { Box, Capsule, Sphere, Pole };
    struct Case {
        const char* name;
        const CollisionShape* park;
        Form form;
        Vec3 position;
        Quat rotation;
        bool touches;
    };
    // The box is 0.3 m to each side: at 49.69 it ends 1 cm from the wall, within the gap of 2 cm,
    // and at 49.6 it ends 10 cm away. The leaning capsule reaches 0.7 * sin 60 + 0.3 = 0.906 m
    // towards the wall, so from 49.1 it gets to 50.006 and from 48.9 to 49.806.
    const Case cases[] = {
        {"a box in the middle of the field", &park, Form::Box, {10, 1, -20}, kNoRotation, false},
        {"a box against the far wall", &park, Form::Box, {0, 1, 49.75f}, kNoRotation, true},
        {"a box nearer the wall than the gap", &park, Form::Box, {0, 1, 49.69f}, kNoRotation, true},
        {"a box farther from the wall than the gap", &park, Form::Box, {0, 1, 49.6f}, kNoRotation, false},
        {"a capsule leaning its cap on the wall",
         &park,
         Form::Capsule,
         {5, 1.5f, 49.1f},
         AngleAxis(60.0f, kRight),
         true},
        {"a capsule leaning short of the wall",
         &park,
         Form::Capsule,
         {5, 1.5f, 48.9f},
         AngleAxis(60.0f, kRight),
         false},
        {"a ball on the middle of the sliver", &park, Form::Sphere, {0, 0.3f, 0}, kNoRotation, true},
        {"a ball beside the sliver", &park, Form::Sphere, {3, 0.3f, -3}, kNoRotation, false},
        {"a box against a turned wall", &turnedPark, Form::Box, {35.2f, 1, 35.2f}, kNoRotation, true},
        {"a box where the wall would stand unturned", &turnedPark, Form::Box, {0, 1, 49.75f}, kNoRotation, false},
        // Its middle lies columns away from the wall, its end against it.
        {"a pole that reaches the wall from the field", &park, Form::Pole, {0, 1, 45.75f}, kNoRotation, true},
        {"a pole turned to reach the wall aslant", &park, Form::Pole, {-3, 1, 47.0f}, AngleAxis(45.0f, kUp), true},
        {"a pole turned along the wall", &park, Form::Pole, {0, 1, 45.75f}, AngleAxis(90.0f, kUp), false},
    };
    constexpr float kGap = 0.02f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CollisionShape solid;
        if (test.form == Form::Box) {
            solid.SetBox(Vec3(0.3f));
        } else if (test.form == Form::Capsule) {
            solid.SetCapsule(0.3f, 0.7f);
        } else if (test.form == Form::Pole) {
            // Half a length of 4.3 m brings the pole's end to 50.05 when its middle is at 45.75.
            // Turned by 45 degrees it reaches a little over 3 m, and so the middle is placed at
            // 47.
            solid.SetBox({0.05f, 0.05f, 4.3f});
        } else {
            solid.SetSphere(0.4f);
        }
        solid.Place(test.position, test.rotation);
        const std::optional<CollisionShape::Contact> deepest = solid.DeepestContact(*test.park, kGap);
        EXPECT_EQ(deepest.has_value(), test.touches);
        // Asked from both sides, because either shape may be the one that does the asking, and the
        // full list must agree with the single contact.
        EXPECT_EQ(test.park->DeepestContact(solid, kGap).has_value(), test.touches);
        EXPECT_EQ(solid.Contacts(*test.park, kGap).empty(), !test.touches);
    }
}

/// Ground of 1 m squares from -4 to 4 along x and z, and an upright triangle, a post, in the plane x = 6.
std::shared_ptr<Mesh> GroundWithPost() {
    MeshData data;
    // A reference into the list of submeshes, which stays valid because no further submesh is
    // added.
    std::vector<std::uint32_t>& triangles = data.submeshes.emplace_back();
    for (int z = -4; z <= 4; ++z) {
        for (int x = -4; x <= 4; ++x) {
            // Nine points to a row, row after row along z, which is the numbering that the
            // triangles below count on.
            data.positions.emplace_back(x, 0, z);
        }
    }
    for (std::uint32_t z = 0; z < 8; ++z) {
        for (std::uint32_t x = 0; x < 8; ++x) {
            // The next point along x is one further on and the next along z is nine further on.
            // The first square gives the triangles 0, 9, 1 and 1, 9, 10.
            const std::uint32_t corner = z * 9 + x;
            triangles.insert(triangles.end(), {corner, corner + 9, corner + 1, corner + 1, corner + 9, corner + 10});
        }
    }
    // Taken before the post's points are added, so it is the index of the first of them: 81, after
    // nine rows of nine.
    const auto post = static_cast<std::uint32_t>(data.positions.size());
    data.positions.insert(data.positions.end(), {{6, 0, -1}, {6, 0, 1}, {6, 3, 0}});
    triangles.insert(triangles.end(), {post, post + 1, post + 2});
    return std::make_shared<Mesh>(std::move(data));
}

TEST_F(PhysicsTest, ASolidTouchesTheTriangleThatItComesNearAmongThoseThatItsBoundsMeet) {
    enum class Form { Box, Capsule, Sphere };
    struct Case {
        const char* name;
        Form form;
        Vec3 size;  ///< Radius and half length, or half size.
        Vec3 position;
        Quat rotation;
        bool touches;
        std::optional<Vec3> point;  ///< Near where the deepest contact lies.
    };
    // A bat leaning on its low cap, 5 mm sunk, whose high end stands over the square beside.
    const Quat leaning = AngleAxis(60.0f, kForward);
    // With the 60 degree lean, the low end is 0.4 * sin 60 = 0.346 from the middle along x and 0.2
    // below it. From (0.3, 0.23) that is (0.646, 0.03), and the radius of 0.035 takes the cap 5 mm
    // under the ground, right below x = 0.646.
    const Vec3 bat(0.035f, 0.4f, 0.0f);
    // A ball at the post's slanted edge, 1 cm and 5 cm beyond it in the post's plane.
    const Vec3 onEdge(6, 0.6f, 0.8f);
    // The post's edge goes 1 back along z for 3 up, so (1 up, 3 out) is square to it. The height
    // 0.6 lies on the edge at z = 1 - 0.6 / 3 = 0.8.
    const Vec3 outOfEdge = Normalized(Vec3(0, 1, 3));
    // A tilted box, its lowest corner 1 cm into the ground.
    const Quat tilted = AngleAxis(35.0f, Normalized(Vec3(1, 0, 1)));
    const Vec3 box(0.3f, 0.2f, 0.4f);
    // Finds the lowest of the eight corners of the turned box, measured from its middle. Placing
    // the middle at `-lowest - 0.01` then puts that corner exactly 1 cm below the ground.
    float lowest = 0.0f;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                lowest = std::min(lowest, (tilted * (box * Vec3(x, y, z))).y);
            }
        }
    }
    // The ball's radius is 0.2, so a middle 0.21 out from the edge leaves 1 cm, within the gap,
    // and 0.25 leaves 5 cm. The rod lies level at y = 1, where the post reaches 0.67 to each side.
    // Its ends are 1.41 away on both axes, so neither is near the triangle, and just its middle
    // crosses.
    const Case cases[] = {
        {"a bat leaning on its low cap",
         Form::Capsule,
         bat,
         {0.3f, 0.23f, 0.2f},
         leaning,
         true,
         Vec3(0.646f, 0.0f, 0.2f)},
        {"a bat held above the ground", Form::Capsule, bat, {0.3f, 0.5f, 0.2f}, leaning, false, std::nullopt},
        {"a bat lying across four squares",
         Form::Capsule,
         bat,
         {0, 0.03f, 0},
         AngleAxis(90.0f, kForward),
         true,
         std::nullopt},
        {"a long rod aslant through the middle of the post, its ends beyond its two slanted edges",
         Form::Capsule,
         {0.035f, 2.0f, 0.0f},
         {6, 1, 0},
         AngleAxis(90.0f, Normalized(Vec3(1, 0, -1))),
         true,
         std::nullopt},
        {"a ball within the gap of the post's edge",
         Form::Sphere,
         {0.2f, 0, 0},
         onEdge + outOfEdge * 0.21f,
         kNoRotation,
         true,
         onEdge},
        {"a ball beyond the gap of the post's edge",
         Form::Sphere,
         {0.2f, 0, 0},
         onEdge + outOfEdge * 0.25f,
         kNoRotation,
         false,
         std::nullopt},
        {"a box dipping a corner into the ground",
         Form::Box,
         box,
         {-2.5f, -lowest - 0.01f, 1.5f},
         tilted,
         true,
         std::nullopt},
    };
    constexpr float kGap = 0.02f;
    const auto mesh = GroundWithPost();
    // Each case in the mesh's space, with the mesh where it was made and moved and turned.
    const Vec3 meshPosition(20, 1, -10);
    const Quat meshTurn = AngleAxis(30.0f, kUp);
    // The second pass moves and turns the mesh and the solid together, so each answer must stay as
    // it was. An answer that changes shows that a step was worked out in the wrong space.
    for (const bool isMoved : {false, true}) {
        CollisionShape ground;
        ground.SetMesh(mesh, kOne);
        ground.Place(isMoved ? meshPosition : kZero, isMoved ? meshTurn : kNoRotation);
        const auto toWorld = [&](Vec3 point) { return isMoved ? meshPosition + meshTurn * point : point; };
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.name) + (isMoved ? ", the mesh moved" : ""));
            CollisionShape solid;
            if (test.form == Form::Box) {
                solid.SetBox(test.size);
            } else if (test.form == Form::Capsule) {
                solid.SetCapsule(test.size.x, test.size.y);
            } else {
                solid.SetSphere(test.size.x);
            }
            // The mesh's turn stands on the left, so the solid is first turned as the case says
            // and then carried round with the mesh.
            solid.Place(toWorld(test.position), isMoved ? meshTurn * test.rotation : test.rotation);
            const std::optional<CollisionShape::Contact> deepest = solid.DeepestContact(ground, kGap);
            ASSERT_EQ(deepest.has_value(), test.touches);
            EXPECT_EQ(ground.DeepestContact(solid, kGap).has_value(), test.touches);
            const std::vector<CollisionShape::Contact> all = solid.Contacts(ground, kGap);
            EXPECT_EQ(all.empty(), !test.touches);
            // The cases that give a point are ones that touch, so the contact is there to be read.
            // The point is compared loosely, within 5 cm, because it need only lie at the right
            // triangle.
            if (test.point) {
                EXPECT_LT(Distance(deepest->point, toWorld(*test.point)), 0.05f);
            }
        }
    }
}

TEST_F(PhysicsTest, ARayMeetsAParksWallOrSlopeWhereverItsStretchReachesThem) {
    const auto mesh = WalledPark();
    CollisionShape park;
    park.SetMesh(mesh, kOne);
    park.Place(kZero, kNoRotation);
    CollisionShape turnedPark;
    turnedPark.SetMesh(mesh, kOne);
    // Moved as well as turned, so a ray has to be brought into the mesh's space by both.
    turnedPark.Place({100, 0, -30}, AngleAxis(30.0f, kUp));
    CollisionShape smallPark;
    // Built from the same mesh at half scale, which brings its walls to 25 m from the middle.
    smallPark.SetMesh(mesh, Vec3(0.5f));
    smallPark.Place(kZero, kNoRotation);
    // Rays across the middle of a park with no slope pass far from every triangle until they near the wall.
    CollisionShape barePark;
    barePark.SetMesh(WalledPark(false), kOne);
    barePark.Place(kZero, kNoRotation);
    struct Case {
        const char* name;
        const CollisionShape* park;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        std::optional<float> distance;  ///< To the crossing; none for a ray that meets nothing.
    };
    // From (-45, -40) the wall at z = 50 is 90 away and the one at x = 50 is 95 away, so the first
    // is met after 90 along both axes. The direction (1, 0, 1) is not of unit length, but the
    // distance is still wanted in metres: about 127.3.
    const float aslant = std::sqrt(2.0f) * 90.0f;
    // Straight ahead from the middle, a wall turned by 30 degrees is met at 50 / cos 30 = 57.7 m,
    // so a ray of 55 m still ends short of it.
    const float toTurnedWall = 50.0f / std::cos(glm::radians(30.0f));
    // Most places are tried twice, with a reach that ends just short of the surface and one that
    // ends just past it, so that a search that stops too early or runs too far shows. Over the
    // sliver at z = 0.125 the slope is 0.075 high, which from y = 5 leaves 4.925.
    const Case cases[] = {
        {"across the middle, short of the wall", &park, {0, 1, 0}, kForward, 49.9f, std::nullopt},
        {"across the middle, just into the wall", &park, {0, 1, 0}, kForward, 50.002f, 50.0f},
        {"across the middle, unlimited", &park, {0, 1, 0}, kForward, kInfinity, 50.0f},
        {"back from the wall, short of the far one", &park, {0, 1, 49}, kBack, 98.9f, std::nullopt},
        {"back from the wall, just into the far one", &park, {0, 1, 49}, kBack, 99.002f, 99.0f},
        {"across a bare park, short of the wall", &barePark, {-40, 1, -20}, kRight, 89.9f, std::nullopt},
        {"across a bare park, just into the wall", &barePark, {-40, 1, -20}, kRight, 90.002f, 90.0f},
        {"across a bare park, past the wall", &barePark, {-40, 1, -20}, kRight, 100.0f, 90.0f},
        {"aslant, short of the wall", &barePark, {-45, 1, -40}, {1, 0, 1}, aslant - 0.05f, std::nullopt},
        {"aslant, just into the wall", &barePark, {-45, 1, -40}, {1, 0, 1}, aslant + 0.01f, aslant},
        {"straight up in a bare park", &barePark, {10, 1, 10}, kUp, 100.0f, std::nullopt},
        {"just over the top of the wall", &park, {0, 4.01f, 0}, kForward, kInfinity, std::nullopt},
        {"just under the top of the wall", &park, {0, 3.99f, 0}, kForward, kInfinity, 50.0f},
        {"down onto the sliver, short of it", &park, {0, 5, 0.125f}, kDown, 4.9f, std::nullopt},
        {"down onto the sliver, just into it", &park, {0, 5, 0.125f}, kDown, 4.927f, 4.925f},
        {"down beside the sliver", &park, {3, 5, -3}, kDown, 100.0f, std::nullopt},
        {"in a turned park, short of its wall",
         &turnedPark,
         {100, 1, -30},
         kForward,
         toTurnedWall - 0.05f,
         std::nullopt},
        {"in a turned park, just into its wall",
         &turnedPark,
         {100, 1, -30},
         kForward,
         toTurnedWall + 0.01f,
         toTurnedWall},
        {"in a turned park, where its wall would stand unturned",
         &turnedPark,
         {100, 1, -30},
         kRight,
         55.0f,
         std::nullopt},
        {"in a smaller park, short of its wall", &smallPark, {0, 1, 0}, kRight, 24.9f, std::nullopt},
        {"in a smaller park, just into its wall", &smallPark, {0, 1, 0}, kRight, 25.002f, 25.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The shape is asked directly, with no scene and no collider, so layers and triggers play
        // no part.
        const std::optional<CollisionShape::Crossing> crossing =
            test.park->Raycast(Ray(test.origin, test.direction), test.maxDistance);
        ASSERT_EQ(crossing.has_value(), test.distance.has_value());
        if (crossing) {
            EXPECT_NEAR(crossing->distance, *test.distance, 0.003f);
        }
    }
}

TEST_F(PhysicsTest, AFeelerCarriedByItsParentTouchesAParksWallWhenOneMovedByItselfDoes) {
    constexpr int kFence = 9;
    MeshCollider* park = Place<MeshCollider>("Park", kZero, kFence);
    park->SetMesh(WalledPark(false));
    Node* carrier = CreateNode("Carrier");
    Node* carried = CreateNode("Carried");
    carried->SetParent(carrier);
    carried->SetLocalPosition({0, 0.8f, 0});
    carried->SetLocalRotation(AngleAxis(35.0f, kUp));
    Node* alone = CreateNode("Alone");
    struct Feeler {
        BoxCollider* box = nullptr;
        ContactJournal* journal = nullptr;
    };
    const auto feel = [&](Node& node) {
        // The box runs from the node itself to 1.5 m ahead of it and is 0.1 m thick. It meets the
        // fence's layer alone, so the feelers do not report one another.
        BoxCollider* box = node.AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0, 0, 0.75f});
        box->SetSize({0.1f, 0.1f, 1.5f});
        box->SetContactLayers(LayerBit(kFence));
        node.AddComponent<RigidBody>()->SetIsKinematic(true);
        return Feeler{box, node.AddComponent<ContactJournal>()};
    };
    const Feeler carriedFeeler = feel(*carried);
    const Feeler aloneFeeler = feel(*alone);
    // Each frame, and so before each step, the carrier walks on towards the wall, or back; some frames take the feeler
    // to the wall for a few by what its place is told from: the carrier's scale, the feeler's centre or size, or the
    // park's place.
    const auto setCenter = [&](Vec3 center) {
        // Both feelers get each change of form, so they can differ in nothing but the way they are
        // moved.
        carriedFeeler.box->SetCenter(center);
        aloneFeeler.box->SetCenter(center);
    };
    const auto setSize = [&](Vec3 size) {
        carriedFeeler.box->SetSize(size);
        aloneFeeler.box->SetSize(size);
    };
    const float wall = 50.0f;
    // Four pairs, each taking the feeler to the wall for three frames and then back. The centre is
    // set as far ahead as the wall is along the feeler's heading: the distance left in z, divided
    // by the heading's part along z. The park's move does the reverse and brings the wall to the
    // middle of the feeler.
    const std::vector<std::pair<int, std::function<void()>>> changes = {
        {30, [&] { carrier->SetLocalScale({1, 1, 60}); }},
        {33, [&] { carrier->SetLocalScale(kOne); }},
        {60, [&] { setCenter({0, 0, (wall - carried->Position().z) / carried->Forward().z}); }},
        {63, [&] { setCenter({0, 0, 0.75f}); }},
        {90, [&] { setSize({0.1f, 0.1f, 200}); }},
        {93, [&] { setSize({0.1f, 0.1f, 1.5f}); }},
        {120, [&] { park->GetNode().SetPosition({0, 0, carried->TransformPoint({0, 0, 0.75f}).z - wall}); }},
        {123, [&] { park->GetNode().SetPosition(kZero); }},
    };
    for (int frame = 0; frame < 1200; ++frame) {
        // A tenth of a metre each frame for 600 frames and then the same way back, so z runs from
        // -10 to 50 and returns. The feeler's 1.5 m reach the wall near the turning point.
        const float walked = frame < 600 ? 0.1f * frame : 0.1f * (1200 - frame);
        carrier->SetPosition({3, 0, walked - 10});
        carrier->SetRotation(AngleAxis(10.0f * std::sin(0.05f * frame), kUp));
        for (const auto& [at, change] : changes) {
            if (at == frame) {
                change();
            }
        }
        // Copied after the carrier has moved and the frame's change has been made, so that the
        // twin stands where the carried one does when the step comes, the stretched scale
        // included.
        alone->SetPosition(carried->Position());
        alone->SetRotation(carried->Rotation());
        alone->SetLocalScale(carried->WorldScale());
        RunFrames(1);
        SCOPED_TRACE(frame);
        // The whole history is compared after each frame, so a notice that comes one frame late
        // stops the test at that frame, which the trace names.
        ASSERT_EQ(carriedFeeler.journal->text, aloneFeeler.journal->text);
    }
    // It touched at each change, and at the wall.
    EXPECT_EQ(aloneFeeler.journal->text, "+Park-Park+Park-Park+Park-Park+Park-Park+Park-Park");
}

// Feelers ahead of a fielder stand at one place below it, turned each its own way; one stands farther ahead. Each
// touches the park's wall, and a screen beside the fielder's path, in the same frames as a twin that is moved by
// itself to where the feeler stands, however far the fielder stretches them, and when the fielder turns on the spot
// while the wall comes to it.
TEST_F(PhysicsTest, SiblingFeelersTouchAParksWallWhenTwinsMovedByThemselvesDo) {
    constexpr int kFence = 9;
    MeshCollider* park = Place<MeshCollider>("Park", kZero, kFence);
    park->SetMesh(WalledPark(false));
    MeshData screen;
    // An upright sheet at x = 11, from z = 0 to 40, beside the path that the carrier walks at x =
    // 3.
    screen.positions = {{11, 0, 0}, {11, 4, 0}, {11, 4, 40}, {11, 0, 40}};
    screen.submeshes = {{0, 1, 2, 0, 2, 3}};
    MeshCollider* screenCollider = Place<MeshCollider>("Screen", kZero, kFence);
    screenCollider->SetMesh(std::make_shared<Mesh>(std::move(screen)));
    Node* carrier = CreateNode("Carrier");
    struct Sibling {
        const char* name;
        Vec3 position;
        // In degrees around the upright axis, measured from the carrier's heading.
        float turn;
        Node* carried = nullptr;
        Node* alone = nullptr;
        ContactJournal* carriedJournal = nullptr;
        ContactJournal* aloneJournal = nullptr;
    };
    // The first three share one local place and differ just in their turn, while the fourth stands
    // 2 m ahead. The last phase refers to the first and the fourth by index, so their order
    // counts.
    Sibling siblings[] = {
        {"behind", {0, 0.8f, 0}, 180.0f},
        {"aslant", {0, 0.8f, 0}, 35.0f},
        {"ahead", {0, 0.8f, 0}, 0.0f},
        {"farther ahead", {0, 0.8f, 2.0f}, 0.0f},
    };
    const auto feel = [&](Node& node) {
        BoxCollider* box = node.AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0, 0, 0.75f});
        box->SetSize({0.1f, 0.1f, 1.5f});
        box->SetContactLayers(LayerBit(kFence));
        node.AddComponent<RigidBody>()->SetIsKinematic(true);
        return node.AddComponent<ContactJournal>();
    };
    // The carried feelers are all made before the first twin, so the four siblings stand next to
    // one another in order of creation.
    for (Sibling& sibling : siblings) {
        sibling.carried = CreateNode(sibling.name);
        sibling.carried->SetParent(carrier);
        sibling.carried->SetLocalPosition(sibling.position);
        sibling.carried->SetLocalRotation(AngleAxis(sibling.turn, kUp));
        sibling.carriedJournal = feel(*sibling.carried);
    }
    for (Sibling& sibling : siblings) {
        sibling.alone = CreateNode(sibling.name);
        sibling.aloneJournal = feel(*sibling.alone);
    }
    // The fielder walks to the wall and back, turning; for the middle of the walk it is eight times as long and wide.
    // Then it turns on the spot, near the wall, which comes to it, with the feeler that stood farther ahead brought
    // back to where the others stand, and the screen taken away.
    for (int frame = 0; frame < 1400; ++frame) {
        // Frames 0 to 1199 are the walk out and back; the last 200 are the turn on the spot.
        if (frame < 1200) {
            const float walked = frame < 600 ? 0.1f * frame : 0.1f * (1200 - frame);
            carrier->SetPosition({3, 0, walked - 10});
            carrier->SetRotation(AngleAxis(20.0f * std::sin(0.05f * frame), kUp));
            // From frame 300 up to 899 the feelers are 12 m long. The sway of 20 degrees brings
            // the one aslant to 55 degrees from straight ahead, where it reaches 12 * sin 55 = 9.8
            // m sideways, past the screen 8 m away. The ones that point ahead reach about 4.1 m to
            // the side and never get there.
            carrier->SetLocalScale(frame < 300 || frame >= 900 ? kOne : Vec3(8, 1, 8));
        } else {
            // All of them at one place, with the park alone.
            siblings[3].carried->SetLocalPosition(siblings[0].position);
            screenCollider->SetEnabled(false);
            carrier->SetPosition({3, 0, 40});
            carrier->SetRotation(AngleAxis(20.0f * std::sin(0.05f * frame), kUp));
            // Slides the whole park back by up to 9.95 m, which brings its far wall from z = 50 to
            // about 40, where the carrier stands. Here the feelers turn but keep their place, and
            // it is the mesh that comes.
            park->GetNode().SetPosition({0, 0, -0.05f * (frame - 1200)});
        }
        // The twins copy world place, turn and scale once the carrier is set for this frame and
        // before the step, so both sets meet the step in the same pose.
        for (const Sibling& sibling : siblings) {
            sibling.alone->SetPosition(sibling.carried->Position());
            sibling.alone->SetRotation(sibling.carried->Rotation());
            sibling.alone->SetLocalScale(sibling.carried->WorldScale());
        }
        RunFrames(1);
        SCOPED_TRACE(frame);
        for (const Sibling& sibling : siblings) {
            SCOPED_TRACE(sibling.name);
            ASSERT_EQ(sibling.carriedJournal->text, sibling.aloneJournal->text);
        }
    }
    // Each reached the wall, and the one aslant the screen too.
    for (const Sibling& sibling : siblings) {
        SCOPED_TRACE(sibling.name);
        EXPECT_NE(sibling.aloneJournal->text.find("+Park"), std::string::npos);
        // Without this check the twins could agree simply by touching nothing. The turn is
        // compared exactly because it is still the 35.0f that was written in the table.
        EXPECT_EQ(sibling.aloneJournal->text.find("+Screen") != std::string::npos, sibling.turn == 35.0f);
    }
}

TEST_F(PhysicsTest, AWalkerSlidesAlongAWall) {
    PlaceGround();
    Place<BoxCollider>("Wall", {0, 2, 3}, 8)->SetSize({40, 4, 0.1f});
    CharacterBody* walker = Place<CharacterBody>("Fielder", kZero);
    walker->SetCenter({0, 0.9f, 0});
    // One metre ahead is free, and the ground under the walker does not count as something met.
    EXPECT_FALSE(walker->Move({0, 0, 1}));
    // From z = 1 this would end at z = 5, beyond the wall, whose near face is at 2.95. The walker
    // keeps all 4 m along x and stops at z = 2.45, half a metre from the face, so the part of the
    // move that runs along the wall is not lost.
    EXPECT_TRUE(walker->Move({4, 0, 4}));
    EXPECT_LT(Distance(walker->GetNode().Position(), Vec3(4, 0, 2.45f)), 0.02f);
}

}  // namespace
}  // namespace engine
