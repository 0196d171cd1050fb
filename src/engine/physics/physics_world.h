#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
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

    /// In the order of the colliders. A question of one layer walks the colliders of that layer alone while they
    /// stand listed by layer as they were at the last step.
    template <class Visit>
    void ForEachCollider(LayerMask layers, Triggers triggers, Visit visit) const {
        const auto ask = [&](Collider& collider) {
            if (triggers == Triggers::Hit || !collider.IsTrigger()) {
                visit(collider);
            }
        };
        if (std::has_single_bit(static_cast<std::uint32_t>(layers)) && AreTraitsCurrent()) {
            for (const std::uint32_t index : _byLayer[std::countr_zero(static_cast<std::uint32_t>(layers))]) {
                ask(*_entries[index].collider);
            }
            return;
        }
        for (const Entry& entry : _entries) {
            if (layers.Contains(entry.collider->GetNode().Layer())) {
                ask(*entry.collider);
            }
        }
    }

    /// A collider's trigger flag or contact layers have changed.
    void NoteTraitsChange() { ++_traitsChanges; }

    /// The contacts of a collider with the solid colliders that stand still and that it can touch.
    std::vector<CollisionShape::Contact> ContactsWithScenery(Collider& collider);

    void Step(float seconds);

private:
    /// What the pairs of a collider are sought by. A change of any of it seeks the pairs of the world anew.
    struct Traits {
        const RigidBody* body = nullptr;
        int layer = 0;
        std::uint32_t touchableLayers = 0;
        std::uint32_t contactLayers = 0;
        bool moves = false;
        bool isTrigger = false;

        bool operator==(const Traits&) const = default;
    };

    struct Entry {
        Collider* collider = nullptr;
        Ref<Collider> reference;  ///< The same collider, as its touches hold it.
        int serial = 0;           ///< New each time the collider is enabled.
        Ref<RigidBody> body;
        Ref<Node> parentWhenSought;
        int bodiesVersion = -1;
        bool isCharacter = false;
        Traits traits;
        /// The collider's own shape, and its version when it was last placed: once a step, when some pair needs it.
        const CollisionShape* shape = nullptr;
        unsigned version = 0;
        int placedInStep = -1;
        /// For a solid part of a body, where the scenery that it bounces off begins and ends in `_scenery`.
        std::uint32_t sceneryBegin = 0;
        std::uint32_t sceneryEnd = 0;
        /// For a mover other than a body's solid part whose every pair is with a collider that stands still, where
        /// its pairs begin and end in `_stillPairs`.
        std::uint32_t stillPairsBegin = 0;
        std::uint32_t stillPairsEnd = 0;
        /// The world version of the node's parent at the last step.
        std::uint32_t parentVersion = 0;
        /// For a mesh that stands still, what it told of the middle of the last ball of a mover asked about.
        CollisionShape::KeptClearance clearance;

        bool Moves() const { return isCharacter || body; }
    };

    /// All that the traits of the colliders are read from, besides the colliders themselves.
    struct TraitSources {
        std::uint64_t traitsChanges = 0;
        std::uint64_t arrangement = 0;
        int bodiesVersion = 0;
        std::array<std::uint32_t, kLayerCount> ignoredLayers{};

        bool operator==(const TraitSources&) const = default;
    };

    using PairKey = std::pair<int, int>;

    /// Two enabled colliders that may touch, one of them moving, `first` the earlier. It is kept from step to step
    /// with what its last test found, which holds for as long as neither shape changes.
    struct Candidate {
        PairKey key;
        std::uint32_t first = 0;  ///< Entries.
        std::uint32_t second = 0;
        bool isTrigger = false;
        bool isTested = false;
        std::pair<unsigned, unsigned> testedVersions{};
        bool boundsMeet = false;
        std::optional<CollisionShape::Contact> contact;  ///< As `first` sees it.
        /// The last step that found the pair, its bounds meeting; a body that bounces finds it before the search.
        int foundInStep = -1;
        /// The last step that found a mover and a collider that stands still surely apart without placing the mover.
        int apartInStep = -1;
    };

    /// A pair that touched in a step, with what it is told of.
    struct Touch {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
        Ref<RigidBody> firstBody;
        Ref<RigidBody> secondBody;
        CollisionShape::Contact contact;  ///< As `first` sees it.
        bool isTrigger = false;
    };

    /// A solid collider that stands still, as a solid part of a body may bounce off it.
    struct Scenery {
        std::uint32_t entry = 0;
        std::uint32_t candidate = 0;
    };

    enum class Stage { Enter, Stay, Exit };

    bool IsBodyFound(const Entry& entry) const;
    void FindBody(Entry& entry) const;
    TraitSources CurrentTraitSources() const;
    /// Whether the traits read at the last step, and what was sought by them, still hold.
    bool AreTraitsCurrent() const;
    /// Reads each collider's traits, and seeks the candidates anew when one has changed; all of them only when one of
    /// their sources has changed since they were last read.
    void ReadTraits();
    void SeekCandidates();
    /// Lists the pairs of each mover that pairs only with colliders that stand still.
    void SeekStillPairs();
    std::uint32_t TouchableLayers(const Collider& collider) const;
    bool CanTouch(const Entry& first, const Entry& second) const;
    static bool CanTouch(const Traits& first, const Traits& second);
    bool IsEnabled(int serial) const;
    /// The collider's shape as it stands in this step, placed at the first need.
    const CollisionShape& Placed(Entry& entry);

    void Simulate(RigidBody& body, float seconds);
    void Bounce(RigidBody& body, const Entry& own);
    /// Tests the pair where the two stand now, or takes what its last test found if neither shape has changed since;
    /// the step finds it if their bounds meet.
    void Test(Candidate& candidate, const CollisionShape& firstShape, const CollisionShape& secondShape);
    /// Whether the parent of the entry's node has moved since the last step; a mover that its parent has not moved
    /// is mostly found placed already.
    static bool HasParentMoved(Entry& entry);
    /// Whether a mover that pairs only with colliders that stand still is surely apart from all of them where its
    /// parent has taken it.
    bool IsSurelyApartFromStillPartners(Entry& mover);
    /// Tests the pairs that no body found in its bounces, again only where a shape has changed since the last test,
    /// and lists those that touch.
    void TestCandidates();
    void Notify(const Touch& touch, Stage stage) const;
    static void NotifyNode(Node& node, Collider& other, const Touch& touch, float side, Stage stage);

    std::vector<Entry> _entries;  ///< By rising serial.
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Candidate> _candidates;  ///< By key.
    std::vector<Candidate> _earlierCandidates;
    std::vector<std::uint32_t> _placedEach;     ///< The entries of the candidates, once each.
    std::vector<bool> _isPlacedEach;            ///< By entry, while `_placedEach` is listed.
    std::vector<Scenery> _scenery;              ///< By solid, each one's by entry.
    std::vector<std::uint32_t> _sceneryOthers;  ///< Entries, while one solid's scenery is sought.
    std::vector<std::uint32_t> _stillPairs;     ///< Candidates, by mover.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _moverPairs;  ///< Entries and candidates, while sought.
    std::vector<bool> _isLeftOut;  ///< By entry, while `_stillPairs` is sought: a mover that they hold none of.
    std::array<std::vector<std::uint32_t>, kLayerCount> _byLayer;  ///< Entries, as the candidates were last sought.
    std::vector<Touch> _touches;                                   ///< Those of the last step, by key.
    std::vector<Touch> _earlierTouches;                            ///< Those of the step before it, while a step tells.
    std::vector<const Entry*> _solids;                             ///< Of the body being simulated.
    Collider::PlaceInParent _placeInParent;  ///< Of the last mover told apart from its partners by its parent's place.
    bool _areCandidatesStale = true;
    std::uint64_t _traitsChanges = 0;
    std::optional<TraitSources> _traitsReadFrom;
    int _steps = 0;
    int _lastSerial = 0;
    int _bodiesVersion = 0;
};

}  // namespace engine
