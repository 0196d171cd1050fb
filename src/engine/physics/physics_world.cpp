#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// Solid colliders that rest against each other are kept apart by a hair, and still touch.
constexpr float kTouchingGap = 0.02f;

/// The list of a node's listeners that a contact notice goes to, kept from notice to notice.
struct ListenersTold {
    std::vector<Ref<ContactListener>> spare;
};

/// Enough for a falling bat not to pass through the ground.
constexpr int kBodySubsteps = 8;

const FrameStep kPhysicsStep(FramePhase::Physics, "physics", [] { Global<PhysicsWorld>().Step(Time::FixedDelta()); });

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    Entry& entry = _entries.emplace_back();
    entry.collider = &collider;
    entry.reference = &collider;
    entry.serial = ++_lastSerial;
    entry.isCharacter = dynamic_cast<CharacterBody*>(&collider) != nullptr;
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
    ++_bodiesVersion;
}

void PhysicsWorld::Remove(const RigidBody& body) {
    std::erase_if(_bodies, [&](const Ref<RigidBody>& entry) { return entry.Get() == &body; });
    ++_bodiesVersion;
}

void PhysicsWorld::FindBodies() {
    for (Entry& entry : _entries) {
        Node* parent = entry.collider->GetNode().Parent();
        if (entry.bodiesVersion != _bodiesVersion || entry.parentWhenSought.Get() != parent) {
            entry.bodiesVersion = _bodiesVersion;
            entry.parentWhenSought = parent;
            entry.body = entry.collider->GetComponentInParent<RigidBody>();
        }
    }
}

std::uint32_t PhysicsWorld::TouchableLayers(const Collider& collider) const {
    return collider.ContactLayers() & ~ignoredLayers[collider.GetNode().Layer()];
}

bool PhysicsWorld::CanTouch(const Entry& first, const Entry& second) const {
    return &first != &second && (!first.body || first.body.Get() != second.body.Get()) &&
           LayerMask(TouchableLayers(*first.collider)).Contains(second.collider->GetNode().Layer()) &&
           second.collider->ContactLayers().Contains(first.collider->GetNode().Layer());
}

bool PhysicsWorld::CanTouch(const Sought& first, const Sought& second) {
    return &first != &second && (first.body == nullptr || first.body != second.body) &&
           LayerMask(first.touchableLayers).Contains(second.layer) && second.contactLayers.Contains(first.layer);
}

bool PhysicsWorld::IsEnabled(int serial) const {
    return std::ranges::binary_search(_entries, serial, {}, &Entry::serial);
}

std::vector<CollisionShape::Contact> PhysicsWorld::ContactsWithScenery(Collider& collider) {
    FindBodies();
    std::vector<CollisionShape::Contact> contacts;
    const auto own = std::ranges::find(_entries, &collider, &Entry::collider);
    for (const Entry& other : _entries) {
        if (own != _entries.end() && !other.Moves() && !other.collider->IsTrigger() && CanTouch(*own, other)) {
            std::ranges::copy(collider.Shape().Contacts(other.collider->Shape()), std::back_inserter(contacts));
        }
    }
    return contacts;
}

bool PhysicsWorld::Pairs::Contains(const PairKey& key) const {
    if (mayRecur == 0) {
        return false;
    }
    const auto end = found.begin() + static_cast<std::ptrdiff_t>(std::min(mayRecur, found.size()));
    return std::find_if(found.begin(), end, [&](const KeyedPair& each) { return each.key == key; }) != end;
}

const PhysicsWorld::Pair* PhysicsWorld::Pairs::Find(const PairKey& key) const {
    // No two pairs of a sorted step have the same key, so the one at the guess is the one that a search would find.
    if (next < found.size() && found[next].key == key) {
        return &found[next++].pair;
    }
    const auto at = std::ranges::lower_bound(found, key, {}, &KeyedPair::key);
    if (at == found.end() || at->key != key) {
        return nullptr;
    }
    next = static_cast<std::size_t>(at - found.begin()) + 1;
    return &at->pair;
}

void PhysicsWorld::Pairs::Sort() {
    const auto byKey = [](const KeyedPair& one, const KeyedPair& other) {
        return std::tie(one.key, one.order) < std::tie(other.key, other.order);
    };
    // A sort in place, where a stable one would take a buffer from the heap at every step. The pairs of a step are
    // most often found in order already, and no two have the same place in it, so there is nothing to do then.
    if (!std::ranges::is_sorted(found, byKey)) {
        std::ranges::sort(found, byKey);
    }
    const auto repeated = std::ranges::unique(found, {}, &KeyedPair::key);
    found.erase(repeated.begin(), repeated.end());
}

void PhysicsWorld::Step(float seconds) {
    FindBodies();
    // The pairs of two steps ago make room for this one's; the last step's stay until this one is done.
    Pairs& pairs = _earlierPairs;
    pairs.found.clear();
    pairs.mayRecur = std::numeric_limits<std::size_t>::max();
    for (const Ref<RigidBody>& body : _bodies) {
        if (body->IsSimulated()) {
            Simulate(*body, seconds, pairs);
        }
    }
    pairs.mayRecur = pairs.found.size();
    FindPairs(pairs);
    pairs.Sort();

    std::swap(_pairs, _earlierPairs);
    const Pairs& before = _earlierPairs;
    const auto touches = [](const Pairs& among, const PairKey& key) {
        const Pair* found = among.Find(key);
        return found != nullptr && found->contact.has_value();
    };
    for (const auto& [key, pair, order] : before.found) {
        if (pair.contact && !touches(_pairs, key)) {
            Notify(key, pair, Stage::Exit);
        }
    }
    for (const auto& [key, pair, order] : _pairs.found) {
        if (pair.contact) {
            Notify(key, pair, touches(before, key) ? Stage::Stay : Stage::Enter);
        }
    }
}

void PhysicsWorld::Simulate(RigidBody& body, float seconds, Pairs& pairs) {
    std::vector<const Entry*>& solids = _solids;
    solids.clear();
    for (const Entry& entry : _entries) {
        if (entry.body.Get() == &body && !entry.isCharacter && !entry.collider->IsTrigger()) {
            solids.push_back(&entry);
        }
    }
    body.Accelerate(seconds);
    for (int substep = 0; substep < kBodySubsteps; ++substep) {
        body.Integrate(seconds / kBodySubsteps, gravity);
        for (const Entry* own : solids) {
            Bounce(body, *own, pairs);
        }
    }
}

void PhysicsWorld::Bounce(RigidBody& body, const Entry& own, Pairs& pairs) {
    for (const Entry& other : _entries) {
        if (other.Moves() || other.collider->IsTrigger() || !CanTouch(own, other)) {
            continue;
        }
        if (const auto contact = own.collider->Shape().DeepestContact(other.collider->Shape())) {
            TestPair(own, other, pairs);
            body.ResolveContact(contact->point, contact->normal, contact->depth);
        }
    }
}

void PhysicsWorld::FindPairs(Pairs& pairs) {
    std::uint32_t usedLayers = 0;
    for (std::vector<Sought*>& sought : _soughtByLayer) {
        sought.clear();
    }
    _sought.resize(_entries.size());
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        const int layer = entry.collider->GetNode().Layer();
        Sought& sought = _sought[index];
        sought = {&entry,
                  entry.body.Get(),
                  entry.serial,
                  layer,
                  TouchableLayers(*entry.collider),
                  entry.collider->ContactLayers(),
                  entry.Moves()};
        _soughtByLayer[layer].push_back(&sought);
        usedLayers |= LayerBit(layer);
    }
    for (Sought& mover : _sought) {
        std::uint32_t layers = mover.moves ? mover.touchableLayers & usedLayers : 0;
        for (; layers != 0; layers &= layers - 1) {
            for (Sought* other : _soughtByLayer[std::countr_zero(layers)]) {
                const bool seenFromOtherSide = other->moves && other->serial < mover.serial;
                if (seenFromOtherSide || !CanTouch(mover, *other)) {
                    continue;
                }
                // As in the test of a pair: the reach of the earlier of the two against the bounds of the other.
                const bool isMoverFirst = mover.serial < other->serial;
                Sought& first = isMoverFirst ? mover : *other;
                Sought& second = isMoverFirst ? *other : mover;
                const Placed& firstPlaced = Placement(first);
                const CollisionShape& secondShape = *Placement(second).shape;
                if (firstPlaced.reach.Intersects(secondShape.WorldBounds())) {
                    AddPair(*first.entry, *second.entry, *firstPlaced.shape, secondShape, pairs);
                }
            }
        }
    }
}

void PhysicsWorld::TestPair(const Entry& first, const Entry& second, Pairs& pairs) const {
    if (first.serial > second.serial) {
        return TestPair(second, first, pairs);
    }
    const CollisionShape& firstShape = first.collider->Shape();
    const CollisionShape& secondShape = second.collider->Shape();
    const Bounds reach{firstShape.WorldBounds().center, firstShape.WorldBounds().extents + Vec3(kTouchingGap)};
    if (reach.Intersects(secondShape.WorldBounds())) {
        AddPair(first, second, firstShape, secondShape, pairs);
    }
}

void PhysicsWorld::AddPair(const Entry& first, const Entry& second, const CollisionShape& firstShape,
                           const CollisionShape& secondShape, Pairs& pairs) const {
    const PairKey key(first.serial, second.serial);
    if (pairs.Contains(key)) {
        return;
    }
    const std::pair shapeVersions(firstShape.Version(), secondShape.Version());
    const bool isTrigger = first.collider->IsTrigger() || second.collider->IsTrigger();
    const Pair* earlier = _pairs.Find(key);
    const std::optional<CollisionShape::Contact> contact =
        earlier != nullptr && earlier->shapeVersions == shapeVersions
            ? earlier->contact
            : firstShape.DeepestContact(secondShape, isTrigger ? 0.0f : kTouchingGap);
    // Made where it is kept: a pair is large, and a step finds some fifty of them.
    KeyedPair& added = pairs.found.emplace_back();
    added.key = key;
    added.order = static_cast<std::uint32_t>(pairs.found.size() - 1);
    added.pair.shapeVersions = shapeVersions;
    added.pair.contact = contact;
    added.pair.isTrigger = isTrigger;
    // Only the pairs that touch are told of, and only they need their colliders and bodies: most pairs of a step
    // are a figure and the scenery around the field, apart.
    if (contact) {
        added.pair.first = first.reference;
        added.pair.second = second.reference;
        added.pair.firstBody = first.body;
        added.pair.secondBody = second.body;
    }
}

const PhysicsWorld::Placed& PhysicsWorld::Placement(Sought& sought) {
    Placed& placed = sought.placed;
    if (placed.shape == nullptr) {
        placed.shape = &sought.entry->collider->Shape();
        placed.reach = {placed.shape->WorldBounds().center, placed.shape->WorldBounds().extents + Vec3(kTouchingGap)};
    }
    return placed;
}

void PhysicsWorld::Notify(const PairKey& key, const Pair& pair, Stage stage) const {
    if (!IsEnabled(key.first) || !IsEnabled(key.second)) {
        return;
    }
    const auto tell = [&](const Ref<Collider>& own, const Ref<RigidBody>& body, const Ref<Collider>& other,
                          float side) {
        if (own && other) {
            NotifyNode(own->GetNode(), *other, pair, side, stage);
        }
        // A trigger's news is its own; what touches a solid part touches the whole body.
        if (own && other && body && !own->IsTrigger() && &body->GetNode() != &own->GetNode()) {
            NotifyNode(body->GetNode(), *other, pair, side, stage);
        }
    };
    tell(pair.first, pair.firstBody, pair.second, 1.0f);
    tell(pair.second, pair.secondBody, pair.first, -1.0f);
}

void PhysicsWorld::NotifyNode(Node& node, Collider& other, const Pair& pair, float side, Stage stage) {
    using L = ContactListener;
    constexpr std::array kTriggerHooks{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
    constexpr std::array kCollisionHooks{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
    const Collision collision{&other, pair.contact->point, pair.contact->normal * side};
    // Held by reference: a notice may destroy a listener that comes after it. The list is taken out of the kept one
    // while in use, since a notice may lead to another.
    std::vector<Ref<L>> listeners = std::exchange(Global<ListenersTold>().spare, {});
    listeners.clear();
    for (Component* component : node.Components()) {
        if (auto* listener = dynamic_cast<L*>(component)) {
            listeners.emplace_back(listener);
        }
    }
    for (const Ref<L>& listener : listeners) {
        try {
            if (listener && pair.isTrigger) {
                (listener.Get()->*kTriggerHooks[static_cast<int>(stage)])(other);
            } else if (listener) {
                (listener.Get()->*kCollisionHooks[static_cast<int>(stage)])(collision);
            }
        } catch (...) {
            LogCurrentException("a contact notice of " + node.Path());
        }
    }
    listeners.clear();
    Global<ListenersTold>().spare = std::move(listeners);
}

}  // namespace engine
