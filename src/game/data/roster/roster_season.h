#pragma once

#include <memory>
#include <vector>

namespace game {

class PlayerData;

/// The competition that a club's roster is repaired for, as far as the roster rules tell it anything: the running
/// season or postseason (`ISeason`) implements it.
class RosterSeason {
public:
    virtual ~RosterSeason() = default;

    /// Those who come back from a disabled list, in the order that they come back.
    virtual void UpdatePlayersBackFromDL(const std::vector<std::shared_ptr<PlayerData>>& healed) = 0;
};

}  // namespace game
