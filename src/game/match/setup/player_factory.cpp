/*
 * Creates and destroys a match's objects in batches, each batch ending in one callback. A creation
 * request waits at a barrier, then gets one routine per class; each object is made locally or
 * through the network and ends in Adopt, and the last routine to finish reports the whole request.
 * Destruction mirrors this: the pending list shrinks as objects report their end, and the callback
 * runs when it is empty. The pointer in _creationData tells the current request from a replaced
 * one, so late barriers and routines compare against it before acting.
 */
#include "game/match/setup/player_factory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "framework/core/log.h"
#include "game/animation/types/controller_tree_cache.h"
#include "game/match/match_link.h"
#include "game/match/setup/game_setup.h"

namespace game {

ENGINE_TYPE(PlayerFactory, engine::Component) {
    ENGINE_FIELD(_derbyBatterTemplate);
    ENGINE_FIELD(_derbyPitcherTemplate);
    ENGINE_FIELD(_derbyCatcherTemplate);
    ENGINE_FIELD(_baseTemplate);
    ENGINE_FIELD(_vozazeziBatDropTemplate);
    ENGINE_FIELD(_vozazeziTemplate);
    ENGINE_FIELD(_runnerTemplate);
    ENGINE_FIELD(_fielderTemplate);
    ENGINE_FIELD(_umpireTemplate);
    ENGINE_FIELD(_defAnimControllerCache);
    ENGINE_FIELD(_offAnimControllerCache);
}

namespace {

constexpr int kGameNetworkGroup = 1;

// Compares the exact dynamic type, so a component of a derived class does not match its base.
engine::Component* ComponentOfClass(const engine::Node& node, std::type_index type) {
    const auto found = std::ranges::find_if(
        node.Components(), [&](const engine::Component* component) { return type == typeid(*component); });
    return found != node.Components().end() ? *found : nullptr;
}

}  // namespace

void PlayerFactory::Init() {
    framework::Log::Info("[*] PlayerFactory.ClearConsoleData() ::: clearing console");
    engine::ReleaseUnusedAssets();
}

bool PlayerFactory::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

// All three conditions must hold. Once the connection is lost, objects with a network view count
// as local too, and DestroyObject removes them directly.
bool PlayerFactory::IsNetworked(const engine::Node& node) const {
    return MatchLink::IsConnected() && IsMultiplayer() && node.GetComponent<engine::NetworkView>() != nullptr;
}

// Looks at the root node only, and the first match in the listed order wins. Unset templates are
// skipped.
std::shared_ptr<engine::Template> PlayerFactory::GetTemplate(std::type_index type) const {
    for (const auto& candidate :
         {_derbyBatterTemplate, _derbyPitcherTemplate, _derbyCatcherTemplate, _baseTemplate, _vozazeziBatDropTemplate,
          _vozazeziTemplate, _runnerTemplate, _fielderTemplate, _umpireTemplate}) {
        if (candidate && ComponentOfClass(candidate->Root(), type) != nullptr) {
            return candidate;
        }
    }
    return nullptr;
}

// A new request replaces an unfinished one, whose callback is then never called.
void PlayerFactory::CreateInstances(engine::Node* parent, std::shared_ptr<CreationRequest> data,
                                    InstancesCreated callback) {
    _creationData = std::move(data);
    _parent = parent;
    _onInstancesCreated = std::move(callback);
    // The lambda keeps its own request, so a barrier that opens after a newer request has come in
    // starts nothing.
    MatchLink::OpenBarrier(MatchLink::Barrier::CreateInstances, *this, [this, request = _creationData] {
        if (request == _creationData) {
            StartCreation();
        }
    });
}

void PlayerFactory::StartCreation() {
    // The local copy keeps the request alive through the loop, even if _creationData is emptied
    // meanwhile.
    const std::shared_ptr<CreationRequest> request = _creationData;
    for (const auto& [type, line] : *request) {
        StartRoutine(CreateObjectsCoroutine(request, type));
    }
    // With no lines there is no routine to report completion, so it is done here.
    if (request->empty()) {
        OnCreationComplete();
    }
}

// Holds the request by value because line refers into it across frames.
engine::Routine PlayerFactory::CreateObjectsCoroutine(std::shared_ptr<CreationRequest> request, std::type_index type) {
    CreationInfo& line = request->at(type);
    for (int made = 0; made < line.Quantity; ++made) {
        InstantiateObject(line);
    }
    // Local objects were adopted in the loop above, so only networked ones wait here. With
    // Quantity 3 and IsMine false, that loop makes nothing, and the routine resumes each frame
    // until the peer's three have arrived.
    while (std::ssize(line.CreatedObjects) < line.Quantity) {
        // A lost connection ends the wait with fewer objects than asked. The line still counts as
        // created, so the request completes; the callback can tell by IsMultiplayerAborted.
        if (!MatchLink::IsConnected()) {
            framework::Log::Warning("PlayerFactory.CreateObjectsCoroutine disconnect while waiting for Quantity! {0}",
                                    GetTemplate(type)->Name());
            line.IsMultiplayerAborted = true;
            break;
        }
        co_await engine::NextFrame();
    }
    line.IsCreated = true;
    // Each routine marks its own line first, so only the last one finds all of them done and the
    // callback runs once.
    if (request == _creationData &&
        std::ranges::all_of(*request, [](const auto& entry) { return entry.second.IsCreated; })) {
        OnCreationComplete();
    }
}

void PlayerFactory::InstantiateObject(CreationInfo& line) {
    const std::shared_ptr<engine::Template> original = GetTemplate(line.Type);
    if (!original) {
        throw std::invalid_argument(fmt::format("PlayerFactory has no template for {}", line.Type.name()));
    }
    // When the line is not this device's, neither branch runs and the object is left for the peer
    // to create.
    if (!IsNetworked(original->Root())) {
        Adopt(line, *ComponentOfClass(*original->Instantiate(), line.Type));
    } else if (line.IsMine) {
        // It comes back through OnNetworkInstanceCreated, on both devices.
        engine::Network::Get().Instantiate(*original, engine::kZero, engine::kNoRotation, kGameNetworkGroup);
    }
}

void PlayerFactory::OnNetworkInstanceCreated(engine::Component& instance) {
    CreationInfo* line = _creationData ? _creationData->Find(typeid(instance)) : nullptr;
    // Refuses an object when no request is open, its class was not asked for, or its line is full:
    // with Quantity 2, a third is switched off and not adopted.
    if (line == nullptr || std::ssize(line->CreatedObjects) >= line->Quantity) {
        framework::Log::Warning("The peer created a {0} that nobody asked for.", instance.GetNode().Name());
        instance.GetNode().SetActive(false);
        return;
    }
    Adopt(*line, instance);
}

// Adding to CreatedObjects is what the waiting routine counts. The parent is set before the
// rotation, which is relative to it.
void PlayerFactory::Adopt(CreationInfo& line, engine::Component& instance) {
    line.CreatedObjects.emplace_back(&instance);
    engine::Node& node = instance.GetNode();
    node.SetParent(_parent, false);
    node.SetLocalRotation(engine::kNoRotation);
    node.SetPosition(_kPlayerCreationPosition);
}

void PlayerFactory::OnCreationComplete() {
    // The callback may make the next request.
    const std::shared_ptr<CreationRequest> request = std::exchange(_creationData, nullptr);
    _parent = nullptr;
    if (const InstancesCreated callback = std::exchange(_onInstancesCreated, nullptr)) {
        callback(request);
    }
}

void PlayerFactory::DestroyInstances(std::vector<engine::Ref<engine::Component>> instances,
                                     InstancesDestroyed callback) {
    _isDestroying = true;
    _instancesToDestroy = std::move(instances);
    _onInstancesDestroyed = std::move(callback);
    if (MatchLink::SkipsBarriers()) {
        StartDestruction();
    } else {
        MatchLink::OpenBarrier(MatchLink::Barrier::DestroyInstances, *this, [this] { StartDestruction(); });
    }
}

void PlayerFactory::StartDestruction() {
    // Null entries would never report to OnInstanceDestroyed and would keep the list from
    // emptying.
    std::erase_if(_instancesToDestroy, [](const engine::Component* instance) { return instance == nullptr; });
    if (_isDestroying && _instancesToDestroy.empty()) {
        OnDestructionComplete();
        return;
    }
    // Walks a copy, since OnInstanceDestroyed erases from the list as objects go.
    for (engine::Component* instance : std::vector(_instancesToDestroy)) {
        DestroyObject(*instance);
    }
}

// A networked object of the peer's is left alone here and stays on the list until its owner
// destroys it.
void PlayerFactory::DestroyObject(engine::Component& instance) const {
    engine::Node& node = instance.GetNode();
    if (!IsNetworked(node) || MatchLink::SkipsBarriers()) {
        engine::Destroy(&node);
    } else if (node.GetComponent<engine::NetworkView>()->IsMine()) {
        engine::Network::Get().Destroy(node);
    }
}

void PlayerFactory::OnInstanceDestroyed(engine::Component& instance) {
    const size_t removed =
        std::erase_if(_instancesToDestroy, [&](const engine::Component* each) { return each == &instance; });
    // Objects outside the list remove nothing, so their end can't set off the callback.
    if (removed > 0 && _instancesToDestroy.empty()) {
        OnDestructionComplete();
    }
}

void PlayerFactory::OnDestructionComplete() {
    // Cleared before the callback, which may ask for the next destruction; clearing it afterwards
    // would wipe the flag that call had just set.
    _isDestroying = false;
    if (const InstancesDestroyed callback = std::exchange(_onInstancesDestroyed, nullptr)) {
        callback();
    }
}

}  // namespace game
