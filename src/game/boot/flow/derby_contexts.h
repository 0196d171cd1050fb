#pragma once

#include "framework/context/gf_context_component.h"
#include "game/ui/framework/controllers/menu_context.h"

namespace game {

/// Does no work of its own while a derby is played; entering it clears the back end's loading flag.
class InDerbyComponent : public framework::GFContextComponent {
public:
    InDerbyComponent();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTask) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTask) override;
};

/// The context of a home-run derby being played. Entering it loads the derby's park and starts the derby.
class InDerbyContext : public MenuContext {
public:
    InDerbyContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
