#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class ControllerTreeCache;

/// One line of a creation request: so many objects of one class.
struct CreationInfo {
    CreationInfo(std::type_index type, int quantity, bool isMine) : Type(type), Quantity(quantity), IsMine(isMine) {}

    /// Throws std::bad_cast for an object that is no T.
    template <class T>
    std::vector<engine::Ref<T>> GetCreatedObjects() const {
        std::vector<engine::Ref<T>> objects;
        for (engine::Component* object : CreatedObjects) {
            objects.emplace_back(object != nullptr ? &dynamic_cast<T&>(*object) : nullptr);
        }
        return objects;
    }

    std::type_index Type;
    std::vector<engine::Ref<engine::Component>> CreatedObjects;
    int Quantity;
    /// Online, whether this device creates them.
    bool IsMine;
    bool IsCreated = false;
    /// The connection was lost before all had arrived.
    bool IsMultiplayerAborted = false;
};

/// What a match or a derby wants created, by class and in the order asked.
struct CreationRequest : engine::OrderedMap<std::type_index, CreationInfo> {
    template <class T>
    void Add(int quantity, bool isMine) {
        try_emplace(typeid(T), typeid(T), quantity, isMine);
    }
    /// Null when the class was not asked for.
    template <class T>
    const CreationInfo* Line() const {
        return Find(typeid(T));
    }
};

/// Creates and destroys the objects of a match from their templates, in step with the online peer. It holds one
/// request of each kind at a time.
class PlayerFactory : public framework::ManagerSingleton<PlayerFactory> {
public:
    using InstancesCreated = std::function<void(std::shared_ptr<CreationRequest>)>;
    using InstancesDestroyed = std::function<void()>;

    /// Where new objects wait until their owner places them.
    static constexpr engine::Vec3 _kPlayerCreationPosition{1000.0f};

    void CreateInstances(engine::Node* parent, std::shared_ptr<CreationRequest> data, InstancesCreated callback);
    void DestroyInstances(std::vector<engine::Ref<engine::Component>> instances, InstancesDestroyed callback);
    void OnNetworkInstanceCreated(engine::Component& instance);
    /// Every created object calls this as it is destroyed.
    void OnInstanceDestroyed(engine::Component& instance);
    /// The template whose root holds a component of exactly this class, or null.
    std::shared_ptr<engine::Template> GetTemplate(std::type_index type) const;

    bool IsCreating() const { return _creationData != nullptr; }
    bool IsDestroying() const { return _isDestroying; }
    bool IsActive() const { return IsCreating() || IsDestroying(); }
    bool IsMultiplayer() const;
    const std::shared_ptr<ControllerTreeCache>& DefAnimControllerCache() const { return _defAnimControllerCache; }
    const std::shared_ptr<ControllerTreeCache>& OffAnimControllerCache() const { return _offAnimControllerCache; }

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(PlayerFactory);

    void StartCreation();
    engine::Routine CreateObjectsCoroutine(std::shared_ptr<CreationRequest> request, std::type_index type);
    void InstantiateObject(CreationInfo& line);
    void Adopt(CreationInfo& line, engine::Component& instance);
    void OnCreationComplete();
    void StartDestruction();
    void DestroyObject(engine::Component& instance) const;
    void OnDestructionComplete();
    bool IsNetworked(const engine::Node& node) const;

    std::shared_ptr<engine::Template> _derbyBatterTemplate;
    std::shared_ptr<engine::Template> _derbyPitcherTemplate;
    std::shared_ptr<engine::Template> _derbyCatcherTemplate;
    std::shared_ptr<engine::Template> _baseTemplate;
    std::shared_ptr<engine::Template> _vozazeziBatDropTemplate;
    std::shared_ptr<engine::Template> _vozazeziTemplate;
    std::shared_ptr<engine::Template> _runnerTemplate;
    std::shared_ptr<engine::Template> _fielderTemplate;
    std::shared_ptr<engine::Template> _umpireTemplate;
    std::shared_ptr<ControllerTreeCache> _defAnimControllerCache;
    std::shared_ptr<ControllerTreeCache> _offAnimControllerCache;

    std::shared_ptr<CreationRequest> _creationData;
    engine::Ref<engine::Node> _parent;
    InstancesCreated _onInstancesCreated;
    std::vector<engine::Ref<engine::Component>> _instancesToDestroy;
    InstancesDestroyed _onInstancesDestroyed;
    bool _isDestroying = false;
};

}  // namespace game
