#include "game/boot/flow/game_flow_context_mgr.h"

#include <array>

#include "framework/core/log.h"

namespace game {

namespace {

constexpr auto kFlowContextCount = static_cast<std::uint32_t>(eGameFlowContext::COUNT);

/// Filled before main, and only read afterwards.
std::array<GameFlowContextEntry::Factory, kFlowContextCount>& FlowContextFactories() {
    static std::array<GameFlowContextEntry::Factory, kFlowContextCount> factories;
    return factories;
}

}  // namespace

GameFlowContextEntry::GameFlowContextEntry(eGameFlowContext uid, Factory factory) {
    FlowContextFactories().at(static_cast<std::size_t>(uid)) = std::move(factory);
}

bool GameFlowContextEntry::Exists(eGameFlowContext uid) {
    const auto index = static_cast<std::uint32_t>(uid);
    return index < kFlowContextCount && FlowContextFactories()[index];
}

GameFlowContextMgr::GameFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    for (std::uint32_t uid = 1; uid <= kFlowContextCount; ++uid) {
        RegisterContextUid(uid);
    }
}

void GameFlowContextMgr::PreloadContexts() {
    LoadContext(ContextUid::eLogosContext);
    LoadContext(ContextUid::eInitialLoadingContext);
}

std::unique_ptr<framework::GFContext> GameFlowContextMgr::CreateContext(framework::GFId contextUid) {
    if (!GameFlowContextEntry::Exists(static_cast<ContextUid>(contextUid))) {
        framework::Log::Error("Invalid context Uid: {0}", contextUid.Value());
        return nullptr;
    }
    return FlowContextFactories()[contextUid.Value()](AsyncTaskMgr());
}

}  // namespace game
