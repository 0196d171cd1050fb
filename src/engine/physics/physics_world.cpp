#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"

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
    entry.shape = &collider.Shape();
    _areCandidatesStale = true;
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
    _areCandidatesStale = true;
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
    ++_bodiesVersion;
}

void PhysicsWorld::Remove(const RigidBody& body) {
    std::erase_if(_bodies, [&](const Ref<RigidBody>& entry) { return entry.Get() == &body; });
    ++_bodiesVersion;
}

void PhysicsWorld::FindBody(Entry& entry) const {
    entry.bodiesVersion = _bodiesVersion;
    entry.parentWhenSought = entry.collider->GetNode().Parent();
    entry.body = entry.collider->GetComponentInParent<RigidBody>();
}

bool PhysicsWorld::IsBodyFound(const Entry& entry) const {
    return entry.bodiesVersion == _bodiesVersion && entry.parentWhenSought.Get() == entry.collider->GetNode().Parent();
}

PhysicsWorld::TraitSources PhysicsWorld::CurrentTraitSources() const {
    // A collider's traits come from its own setters, its node's layer and parent, the bodies and the pairs of layers
    // that never touch; its body, from its node's parent and the bodies.
    return {_traitsChanges, World::Get().ArrangementStamp(), _bodiesVersion, ignoredLayers};
}

bool PhysicsWorld::AreTraitsCurrent() const {
    // A collider that joins or leaves marks them stale; the candidates, and the colliders by layer, are sought anew
    // whenever a trait has changed.
    return !_areCandidatesStale && _traitsReadFrom == CurrentTraitSources();
}

void PhysicsWorld::ReadTraits() {
    if (AreTraitsCurrent()) {
        return;
    }
    _traitsReadFrom = CurrentTraitSources();
    bool changed = std::exchange(_areCandidatesStale, false);
    for (Entry& entry : _entries) {
        if (!IsBodyFound(entry)) {
            FindBody(entry);
        }
        const Collider& collider = *entry.collider;
        const int layer = collider.GetNode().Layer();
        const std::uint32_t contactLayers = collider.ContactLayers();
        const RigidBody* body = entry.body.Get();
        const Traits traits{body,
                            layer,
                            contactLayers & ~ignoredLayers[layer],
                            contactLayers,
                            entry.isCharacter || body != nullptr,
                            collider.IsTrigger()};
        if (traits != entry.traits) {
            entry.traits = traits;
            changed = true;
        }
    }
    if (changed) {
        SeekCandidates();
    }
}

void PhysicsWorld::SeekCandidates() {
    std::swap(_candidates, _earlierCandidates);
    _candidates.clear();
    for (std::vector<std::uint32_t>& members : _byLayer) {
        members.clear();
    }
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        _byLayer[_entries[index].traits.layer].push_back(index);
    }
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        const Entry& mover = _entries[index];
        if (!mover.traits.moves) {
            continue;
        }
        for (std::uint32_t layers = mover.traits.touchableLayers; layers != 0; layers &= layers - 1) {
            for (const std::uint32_t otherIndex : _byLayer[std::countr_zero(layers)]) {
                const Entry& other = _entries[otherIndex];
                // A pair of two that move is the earlier one's.
                if ((other.traits.moves && other.serial < mover.serial) || !CanTouch(mover.traits, other.traits) ||
                    otherIndex == index) {
                    continue;
                }
                const bool isMoverFirst = mover.serial < other.serial;
                Candidate& candidate = _candidates.emplace_back();
                candidate.first = isMoverFirst ? index : otherIndex;
                candidate.second = isMoverFirst ? otherIndex : index;
                candidate.key = {_entries[candidate.first].serial, _entries[candidate.second].serial};
                candidate.isTrigger = mover.traits.isTrigger || other.traits.isTrigger;
            }
        }
    }
    std::ranges::sort(_candidates, {}, &Candidate::key);
    // The entries of the candidates, each once and in their order, marked rather than sorted.
    _isPlacedEach.assign(_entries.size(), false);
    for (const Candidate& candidate : _candidates) {
        _isPlacedEach[candidate.first] = true;
        _isPlacedEach[candidate.second] = true;
    }
    _placedEach.clear();
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        if (_isPlacedEach[index]) {
            _placedEach.push_back(index);
        }
    }

    // What a pair's last test found still holds if it is the same pair: its colliders' serials tell.
    auto earlier = _earlierCandidates.begin();
    for (Candidate& candidate : _candidates) {
        earlier = std::lower_bound(earlier, _earlierCandidates.end(), candidate.key,
                                   [](const Candidate& one, const PairKey& key) { return one.key < key; });
        if (earlier == _earlierCandidates.end()) {
            break;
        }
        if (earlier->key == candidate.key && earlier->isTrigger == candidate.isTrigger) {
            candidate.isTested = earlier->isTested;
            candidate.testedVersions = earlier->testedVersions;
            candidate.boundsMeet = earlier->boundsMeet;
            candidate.contact = earlier->contact;
            candidate.foundInStep = earlier->foundInStep;
        }
    }

    SeekStillPairs();

    // The scenery that each solid part of a body may bounce off, in the order of the colliders.
    _scenery.clear();
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        Entry& own = _entries[index];
        own.sceneryBegin = own.sceneryEnd = static_cast<std::uint32_t>(_scenery.size());
        if (own.traits.body == nullptr || own.isCharacter || own.traits.isTrigger) {
            continue;
        }
        // Only the colliders of the layers that the part touches can be its scenery: those alone are looked at, in
        // their order.
        _sceneryOthers.clear();
        for (std::uint32_t layers = own.traits.touchableLayers; layers != 0; layers &= layers - 1) {
            const std::vector<std::uint32_t>& members = _byLayer[std::countr_zero(layers)];
            _sceneryOthers.insert(_sceneryOthers.end(), members.begin(), members.end());
        }
        std::ranges::sort(_sceneryOthers);
        for (const std::uint32_t otherIndex : _sceneryOthers) {
            const Entry& other = _entries[otherIndex];
            if (other.traits.moves || other.traits.isTrigger || !CanTouch(own.traits, other.traits)) {
                continue;
            }
            const PairKey key = std::minmax(own.serial, other.serial);
            const auto candidate = std::ranges::lower_bound(_candidates, key, {}, &Candidate::key);
            _scenery.push_back({otherIndex, static_cast<std::uint32_t>(candidate - _candidates.begin())});
        }
        own.sceneryEnd = static_cast<std::uint32_t>(_scenery.size());
    }
}

void PhysicsWorld::SeekStillPairs() {
    // A body's solid part is placed as it bounces, and a mover paired with another mover is placed for it.
    const auto isSolidPart = [](const Entry& entry) {
        return entry.traits.body != nullptr && !entry.isCharacter && !entry.traits.isTrigger;
    };
    _moverPairs.clear();
    _isLeftOut.assign(_entries.size(), false);
    for (std::uint32_t index = 0; index < _candidates.size(); ++index) {
        const Candidate& candidate = _candidates[index];
        const bool firstMoves = _entries[candidate.first].traits.moves;
        const bool secondMoves = _entries[candidate.second].traits.moves;
        if (firstMoves && secondMoves) {
            _isLeftOut[candidate.first] = _isLeftOut[candidate.second] = true;
            continue;
        }
        const std::uint32_t mover = firstMoves ? candidate.first : candidate.second;
        _isLeftOut[mover] = _isLeftOut[mover] || isSolidPart(_entries[mover]);
        _moverPairs.emplace_back(mover, index);
    }
    std::ranges::sort(_moverPairs);
    _stillPairs.clear();
    for (Entry& entry : _entries) {
        entry.stillPairsBegin = entry.stillPairsEnd = 0;
    }
    for (const auto& [mover, candidate] : _moverPairs) {
        if (_isLeftOut[mover]) {
            continue;
        }
        Entry& entry = _entries[mover];
        if (entry.stillPairsBegin == entry.stillPairsEnd) {
            entry.stillPairsBegin = entry.stillPairsEnd = static_cast<std::uint32_t>(_stillPairs.size());
        }
        _stillPairs.push_back(candidate);
        ++entry.stillPairsEnd;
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

bool PhysicsWorld::CanTouch(const Traits& first, const Traits& second) {
    return (first.body == nullptr || first.body != second.body) &&
           LayerMask(first.touchableLayers).Contains(second.layer) &&
           LayerMask(second.contactLayers).Contains(first.layer);
}

bool PhysicsWorld::IsEnabled(int serial) const {
    return std::ranges::binary_search(_entries, serial, {}, &Entry::serial);
}

const CollisionShape& PhysicsWorld::Placed(Entry& entry) {
    if (entry.placedInStep != _steps) {
        entry.placedInStep = _steps;
        entry.version = entry.collider->Shape().Version();
    }
    return *entry.shape;
}

std::vector<CollisionShape::Contact> PhysicsWorld::ContactsWithScenery(Collider& collider) {
    for (Entry& entry : _entries) {
        if (!IsBodyFound(entry)) {
            FindBody(entry);
        }
    }
    std::vector<CollisionShape::Contact> contacts;
    const auto own = std::ranges::find(_entries, &collider, &Entry::collider);
    for (const Entry& other : _entries) {
        if (own != _entries.end() && !other.Moves() && !other.collider->IsTrigger() && CanTouch(*own, other)) {
            std::ranges::copy(collider.Shape().Contacts(other.collider->Shape()), std::back_inserter(contacts));
        }
    }
    return contacts;
}

void PhysicsWorld::Step(float seconds) {
    ++_steps;
    ReadTraits();
    for (const Ref<RigidBody>& body : _bodies) {
        if (body->IsSimulated()) {
            Simulate(*body, seconds);
        }
    }
    TestCandidates();

    const auto touches = [](const std::vector<Touch>& among, const PairKey& key) {
        return std::ranges::binary_search(among, key, {}, &Touch::key);
    };
    for (const Touch& touch : _earlierTouches) {
        if (!touches(_touches, touch.key)) {
            Notify(touch, Stage::Exit);
        }
    }
    for (const Touch& touch : _touches) {
        Notify(touch, touches(_earlierTouches, touch.key) ? Stage::Stay : Stage::Enter);
    }
}

void PhysicsWorld::Simulate(RigidBody& body, float seconds) {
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
            Bounce(body, *own);
        }
    }
}

void PhysicsWorld::Bounce(RigidBody& body, const Entry& own) {
    // The part is placed anew where the body moved, and after each bounce.
    const CollisionShape& ownShape = own.collider->Shape();
    for (std::uint32_t at = own.sceneryBegin; at < own.sceneryEnd; ++at) {
        const auto [otherIndex, candidateIndex] = _scenery[at];
        const CollisionShape& otherShape = Placed(_entries[otherIndex]);
        if (const auto contact = ownShape.DeepestContact(otherShape)) {
            // The pair as the two stand before the bounce, unless a bounce of an earlier substep found it.
            Candidate& candidate = _candidates[candidateIndex];
            const bool isOwnFirst = candidate.first != otherIndex;
            if (candidate.foundInStep != _steps) {
                Test(candidate, isOwnFirst ? ownShape : otherShape, isOwnFirst ? otherShape : ownShape);
            }
            body.ResolveContact(contact->point, contact->normal, contact->depth);
            own.collider->Shape();
        }
    }
}

void PhysicsWorld::Test(Candidate& candidate, const CollisionShape& firstShape, const CollisionShape& secondShape) {
    const std::pair versions(firstShape.Version(), secondShape.Version());
    if (!candidate.isTested || candidate.testedVersions != versions) {
        const Bounds reach{firstShape.WorldBounds().center, firstShape.WorldBounds().extents + Vec3(kTouchingGap)};
        candidate.isTested = true;
        candidate.testedVersions = versions;
        candidate.boundsMeet = reach.Intersects(secondShape.WorldBounds());
        candidate.contact.reset();
        if (candidate.boundsMeet) {
            candidate.contact = firstShape.DeepestContact(secondShape, candidate.isTrigger ? 0.0f : kTouchingGap);
        }
    }
    if (candidate.boundsMeet) {
        candidate.foundInStep = _steps;
    }
}

bool PhysicsWorld::HasParentMoved(Entry& entry) {
    const Node* parent = entry.collider->GetNode().Parent();
    if (parent == nullptr) {
        return false;
    }
    const std::uint32_t version = parent->WorldVersion();
    return std::exchange(entry.parentVersion, version) != version;
}

bool PhysicsWorld::IsSurelyApartFromStillPartners(Entry& mover) {
    const std::optional<Ball> ball = mover.collider->BallFromParent(_placeInParent);
    if (!ball) {
        return false;
    }
    for (std::uint32_t at = mover.stillPairsBegin; at < mover.stillPairsEnd; ++at) {
        const Candidate& candidate = _candidates[_stillPairs[at]];
        Entry& still = _entries[&_entries[candidate.first] == &mover ? candidate.second : candidate.first];
        if (!mover.shape->IsSurelyApart(Placed(still), *ball, candidate.isTrigger ? 0.0f : kTouchingGap,
                                        still.clearance)) {
            return false;
        }
    }
    return true;
}

void PhysicsWorld::TestCandidates() {
    // What siblings share of their balls is kept through the step alone, in which no node goes.
    _placeInParent = {};
    for (const std::uint32_t index : _placedEach) {
        Entry& entry = _entries[index];
        // A feeler ahead of a fielder in the middle of the park is surely apart from the park's wall, and is neither
        // placed nor tested; its pairs are tested anew at their next test.
        if (entry.stillPairsBegin != entry.stillPairsEnd && HasParentMoved(entry) &&
            IsSurelyApartFromStillPartners(entry)) {
            for (std::uint32_t at = entry.stillPairsBegin; at < entry.stillPairsEnd; ++at) {
                Candidate& candidate = _candidates[_stillPairs[at]];
                candidate.apartInStep = _steps;
                candidate.isTested = false;
                candidate.contact.reset();
            }
            continue;
        }
        Placed(entry);
    }
    // A test touches only its own pair, so each pair is listed as soon as it is done with, in the order of the pairs.
    std::swap(_touches, _earlierTouches);
    _touches.clear();
    for (Candidate& candidate : _candidates) {
        const Entry& first = _entries[candidate.first];
        const Entry& second = _entries[candidate.second];
        if (candidate.foundInStep != _steps && candidate.apartInStep != _steps) {
            // Most pairs of a step stand where they stood in the last one.
            if (candidate.isTested && candidate.testedVersions == std::pair(first.version, second.version)) {
                candidate.foundInStep = candidate.boundsMeet ? _steps : candidate.foundInStep;
            } else {
                Test(candidate, *first.shape, *second.shape);
            }
        }
        if (candidate.foundInStep == _steps && candidate.contact) {
            _touches.push_back({candidate.key, first.reference, second.reference, first.body, second.body,
                                *candidate.contact, candidate.isTrigger});
        }
    }
}

void PhysicsWorld::Notify(const Touch& touch, Stage stage) const {
    if (!IsEnabled(touch.key.first) || !IsEnabled(touch.key.second)) {
        return;
    }
    const auto tell = [&](const Ref<Collider>& own, const Ref<RigidBody>& body, const Ref<Collider>& other,
                          float side) {
        if (own && other) {
            NotifyNode(own->GetNode(), *other, touch, side, stage);
        }
        // A trigger's news is its own; what touches a solid part touches the whole body.
        if (own && other && body && !own->IsTrigger() && &body->GetNode() != &own->GetNode()) {
            NotifyNode(body->GetNode(), *other, touch, side, stage);
        }
    };
    tell(touch.first, touch.firstBody, touch.second, 1.0f);
    tell(touch.second, touch.secondBody, touch.first, -1.0f);
}

void PhysicsWorld::NotifyNode(Node& node, Collider& other, const Touch& touch, float side, Stage stage) {
    using L = ContactListener;
    constexpr std::array kTriggerHooks{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
    constexpr std::array kCollisionHooks{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
    const Collision collision{&other, touch.contact.point, touch.contact.normal * side};
    // Held by reference: a notice may destroy a listener that comes after it. The list is taken out of the kept one
    // while in use, since a notice may lead to another.
    std::vector<Ref<L>> listeners = std::exchange(Global<ListenersTold>().spare, {});
    listeners.clear();
    for (Component* component : node.Components()) {
        if (auto* listener = ClassCast<L>(component)) {
            listeners.emplace_back(listener);
        }
    }
    for (const Ref<L>& listener : listeners) {
        try {
            if (listener && touch.isTrigger) {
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
