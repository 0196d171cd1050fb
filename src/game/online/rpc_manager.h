#pragma once

#include <map>
#include <string>

#include "engine/net/network_view.h"
#include "framework/core/singleton.h"

namespace game {

/// Who sends a remote call.
ENGINE_ENUM(eRPCType, Animation, Character, Vozazezi, Camera, BallGameModel, Audio, MultiplayerManager, Count);

/// The gate that every remote call passes. With the debug flag it counts them.
class RPCManager : public framework::ManagerSingleton<RPCManager> {
    ENGINE_DESCRIBED(RPCManager);

public:
    /// Drops the call while there is no manager, or it is switched off.
    static void SendRPC(engine::NetworkView& view, eRPCType type, std::string_view name, engine::RemoteCallMode mode,
                        engine::RemoteArguments arguments);

    int TotalRPCSent() const { return _totalRPCSent; }
    const std::map<std::string, int>& TotalRPCSentPerName() const { return _totalRPCSentPerName; }
    /// Logs the counts, the highest first.
    void PrintRPCTotals() const;
    void Reset() { _totalRPCSentPerName.clear(); }

    /// Remote calls go out only while this is on.
    bool Enabled = false;

private:
    int _totalRPCSent = 0;
    std::map<std::string, int> _totalRPCSentPerName;
};

}  // namespace game
