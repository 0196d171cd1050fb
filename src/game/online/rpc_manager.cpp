/*
 * Lets a remote call through to its view while the manager exists and is enabled, and otherwise
 * drops it without a word. The counts that PrintRPCTotals logs are gathered only while the debug
 * flag is set.
 */
#include "game/online/rpc_manager.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"

namespace game {

ENGINE_TYPE(RPCManager, engine::Component) {
    ENGINE_FIELD(Enabled);
    type.Method("PrintRPCTotals", &RPCManager::PrintRPCTotals);
    type.Method("Reset", &RPCManager::Reset);
}

void RPCManager::SendRPC(engine::NetworkView& view, eRPCType /*type*/, std::string_view name,
                         engine::RemoteCallMode mode, engine::RemoteArguments arguments) {
    RPCManager* gate = Instance();
    if (gate == nullptr || !gate->Enabled) {
        return;
    }
    view.Send(name, mode, std::move(arguments));
    // Counting comes after the gate, so dropped calls never show in the totals.
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag()) {
        ++gate->_totalRPCSent;
        ++gate->_totalRPCSentPerName[std::string(name)];
    }
}

void RPCManager::PrintRPCTotals() const {
    // The map is ordered by name, so its pairs are copied out to be sorted by count; the stable
    // sort leaves equal counts in name order.
    std::vector<std::pair<std::string, int>> totals(_totalRPCSentPerName.begin(), _totalRPCSentPerName.end());
    std::ranges::stable_sort(totals, std::greater(), &std::pair<std::string, int>::second);
    for (const auto& [name, count] : totals) {
        framework::Log::Network("{0}: {1}", name, count);
    }
}

}  // namespace game
