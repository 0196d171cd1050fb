/*
 * Registers two context ids and builds a LoadingContext on the popup layer for either of them, so
 * the two differ only in the screen they are given.
 */
#include "game/boot/loading/loading_flow_context_mgr.h"

#include "framework/core/log.h"
#include "game/ui/records/ui_config.h"

namespace game {

LoadingFlowContextMgr::LoadingFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    RegisterContextUid(ContextUid::eInGameLoadingContext);
    RegisterContextUid(ContextUid::eMainMenusLoadingContext);
}

std::unique_ptr<framework::GFContext> LoadingFlowContextMgr::CreateContext(framework::GFId uid) {
    if (uid == ContextUid::eInGameLoadingContext) {
        return std::make_unique<LoadingContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eLoading);
    }
    if (uid == ContextUid::eMainMenusLoadingContext) {
        return std::make_unique<LoadingContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eLoadingMenus);
    }
    // An id without a branch above is logged and yields null, so a new id needs both a
    // registration and a branch.
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

}  // namespace game
