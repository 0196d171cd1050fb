#pragma once

#include "engine/core/enum.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"

namespace game {

/// The flow of the screens that pause a match.
// TODO(hud): its contexts.
class PauseMenuFlowContextMgr : public framework::GFContextMgr {
public:
    ENGINE_NESTED_ENUM(ContextUid, ePauseMenuContext = 1, eControlsInGameContext = 12, eSettingsInGameContext);

    using GFContextMgr::GFContextMgr;

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId /*uid*/) override { return nullptr; }
};

}  // namespace game
