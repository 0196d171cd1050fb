#pragma once

#include "game/ui/framework/controllers/ui_controller_mgr.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/model_mgr.h"

/// The way in to the interface's models, views and controllers.
namespace game::App {

inline ModelMgr& M() {
    return ModelMgr::Instance();
}

inline UIViewMgr& V() {
    return UIViewMgr::Instance();
}

inline UIControllerMgr& C() {
    return UIControllerMgr::Instance();
}

}  // namespace game::App
