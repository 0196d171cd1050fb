#include "game/ui/framework/controllers/game_flow_context_entry.h"

#include <array>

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

std::unique_ptr<framework::GFContext> GameFlowContextEntry::Make(eGameFlowContext uid,
                                                                 framework::GFAsyncTaskMgr& asyncTaskMgr) {
    if (!Exists(uid)) {
        return nullptr;
    }
    return FlowContextFactories()[static_cast<std::size_t>(uid)](asyncTaskMgr);
}

}  // namespace game
