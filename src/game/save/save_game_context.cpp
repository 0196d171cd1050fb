/*
 * Ties the end of a context to the leaving of its component: the component calls back as it is
 * left, and the context then asks its manager to end it.
 */
#include "game/save/save_game_context.h"

#include <stdexcept>

#include "framework/core/log.h"

namespace game {

SaveGameComponent::SaveGameComponent(OnCompleted onCompleted)
    : GFContextComponent({0, 0, 1, 1, 0, 0}), _onCompleted(std::move(onCompleted)) {}

framework::GFAsyncTaskPtr SaveGameComponent::Leave(std::uint32_t actionTaskUid) {
    // Calling an empty `std::function` would throw, so a component without a callback is just
    // left.
    if (_onCompleted) {
        _onCompleted();
    }
    return GFContextComponent::Leave(actionTaskUid);
}

SaveGameContext::SaveGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContext(asyncTaskMgr) {
    _saveGame = &AddContextComponent<SaveGameComponent>([this] { OnCompleted(); });
}

void SaveGameContext::OnCompleted() {
    ContextMgr().RequestContextEnd();
}

SaveGameContextMgr::SaveGameContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    RegisterContextUid(ContextUid::eSaveGameContext);
}

std::unique_ptr<framework::GFContext> SaveGameContextMgr::CreateContext(framework::GFId contextUid) {
    // The registered id throws, while any other is logged and gives null.
    if (contextUid == framework::GFId(ContextUid::eSaveGameContext)) {
        throw std::logic_error("Not implemented");
    }
    framework::Log::Error("Invalid context Uid: {0}", static_cast<std::uint32_t>(contextUid));
    return nullptr;
}

}  // namespace game
