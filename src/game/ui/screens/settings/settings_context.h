#pragma once

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"

namespace game {

/// The flow of the settings' pages.
// TODO(menus): its contexts.
class SettingsFlowContextMgr : public framework::GFContextMgr {
public:
    using GFContextMgr::GFContextMgr;

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId /*uid*/) override { return nullptr; }
};

}  // namespace game
