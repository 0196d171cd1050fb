#pragma once

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_component.h"

namespace game {

/// Has one task for entering and one for leaving, both done at once.
class PlayerDataComponent : public framework::GFContextComponent {
public:
    PlayerDataComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}) {}
};

/// The context of the player data facade.
class PlayerDataContext : public framework::GFContext {
public:
    explicit PlayerDataContext(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContext(asyncTaskMgr) {
        AddContextComponent<PlayerDataComponent>();
    }
};

}  // namespace game
