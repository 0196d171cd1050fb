/*
 * Passes changes of a component's enabled state and order on to the world, and ties routines to
 * the component that starts them.
 */
#include "engine/scene/component.h"

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_TYPE(Component) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    // A bare field, so a value set this way does not make the world reorder as SetOrder does.
    type.Field("order", &Component::_order);
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored, and the world is not told.
    if (std::exchange(_enabled, enabled) != enabled && _isCreated) {
        World::Get().Sync(*this);
    }
}

void Component::SetOrder(int order) {
    _order = order;
    World::Get().Reorder();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) {
        LogWarning("{} cannot start a routine: \"{}\" is inactive", ClassName(typeid(*this)), _node->Path());
        return {};
    }
    _hasHostedRoutines = true;
    return engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    engine::StopAllRoutines(*this);
}

}  // namespace engine
