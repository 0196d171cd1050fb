#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/collision_shape.h"
#include "engine/physics/physics.h"

namespace engine {

class RigidBody;

/// The enabled colliders and bodies of a run. Each fixed step it moves the bodies and tells who touches whom.
class PhysicsWorld {
public:
    Vec3 gravity{0.0f, -9.81f, 0.0f};

    /// For each layer, those that it never touches.
    std::array<std::uint32_t, kLayerCount> ignoredLayers{};

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    template <class Visit>
    void ForEachCollider(LayerMask layers, Triggers triggers, Visit visit) const {
        for (const Entry& entry : _entries) {
            Collider& collider = *entry.collider;
            if (layers.Contains(collider.GetNode().Layer()) && (triggers == Triggers::Hit || !collider.IsTrigger())) {
                visit(collider);
            }
        }
    }

    /// The contacts of a collider with the solid colliders that stand still and that it can touch.
    std::vector<CollisionShape::Contact> ContactsWithScenery(Collider& collider);

    void Step(float seconds);

private:
    struct Entry {
        Collider* collider = nullptr;
        Ref<Collider> reference;  ///< The same collider, as its pairs hold it.
        int serial = 0;           ///< New each time the collider is enabled.
        Ref<RigidBody> body;
        Ref<Node> parentWhenSought;
        int bodiesVersion = -1;
        bool isCharacter = false;

        bool Moves() const { return isCharacter || body; }
    };

    /// Two colliders whose bounds meet. Only a pair with a contact holds the colliders and their bodies.
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<RigidBody> firstBody;
        Ref<RigidBody> secondBody;
        std::pair<unsigned, unsigned> shapeVersions{};
        std::optional<CollisionShape::Contact> contact;  ///< As `first` sees it.
        bool isTrigger = false;
    };

    /// A collider's world shape and how far it reaches to touch, as placed for a search of pairs.
    struct Placed {
        const CollisionShape* shape = nullptr;
        Bounds reach;
    };

    /// An enabled collider while the pairs of a step are sought. Nothing changes during the search, so what it asks
    /// of each collider for every candidate is read once, and the shape is placed at its first test.
    struct Sought {
        const Entry* entry = nullptr;
        const RigidBody* body = nullptr;
        int serial = 0;
        int layer = 0;
        std::uint32_t touchableLayers = 0;
        LayerMask contactLayers;
        bool moves = false;
        Placed placed;
    };

    enum class Stage { Enter, Stay, Exit };
    using PairKey = std::pair<int, int>;

    struct KeyedPair {
        PairKey key;
        Pair pair;
        /// Where it was found in its step, so that a sort in place keeps the first of a key found twice.
        std::uint32_t order = 0;
    };

    /// The pairs of a step, in the order that they were found until the step sorts them by key. A buffer that is
    /// kept from step to step, so that a step in the steady state allocates nothing.
    struct Pairs {
        std::vector<KeyedPair> found;
        /// Only the pairs before this one may be found again in a step: those of bouncing bodies.
        std::size_t mayRecur = 0;
        /// Where the next key is looked for first: after the last one found.
        mutable std::size_t next = 0;

        bool Contains(const PairKey& key) const;
        /// The pair of a sorted step. Keys asked for in rising order are found at once.
        const Pair* Find(const PairKey& key) const;
        /// By key, keeping the first of a key found twice.
        void Sort();
    };

    void FindBodies();
    std::uint32_t TouchableLayers(const Collider& collider) const;
    bool CanTouch(const Entry& first, const Entry& second) const;
    /// The same test, on what the search has read.
    static bool CanTouch(const Sought& first, const Sought& second);
    bool IsEnabled(int serial) const;

    void Simulate(RigidBody& body, float seconds, Pairs& pairs);
    void Bounce(RigidBody& body, const Entry& own, Pairs& pairs);
    void FindPairs(Pairs& pairs);
    /// Tests the two where they stand now.
    void TestPair(const Entry& first, const Entry& second, Pairs& pairs) const;
    /// Adds the pair of two whose bounds meet, `first` the earlier, with its contact: that of the last step if neither
    /// shape has changed since.
    void AddPair(const Entry& first, const Entry& second, const CollisionShape& firstShape,
                 const CollisionShape& secondShape, Pairs& pairs) const;
    /// The collider's shape as it was placed when the pairs of this step began to be sought.
    static const Placed& Placement(Sought& sought);
    void Notify(const PairKey& key, const Pair& pair, Stage stage) const;
    static void NotifyNode(Node& node, Collider& other, const Pair& pair, float side, Stage stage);

    std::vector<Entry> _entries;  ///< By rising serial.
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Sought> _sought;  ///< By entry, while the pairs are sought.
    std::array<std::vector<Sought*>, kLayerCount> _soughtByLayer;
    Pairs _pairs;                       ///< Those of the last step, sorted.
    Pairs _earlierPairs;                ///< Those of the step before it, while a step tells who left whom.
    std::vector<const Entry*> _solids;  ///< Of the body being simulated.
    int _lastSerial = 0;
    int _bodiesVersion = 0;
};

}  // namespace engine
