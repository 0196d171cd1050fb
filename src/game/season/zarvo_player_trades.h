#pragma once

#include "game/data/record_map.h"
#include "game/data/team.h"

namespace game {

/// Where a player was traded to.
class PlayerTradeInfo {
public:
    explicit PlayerTradeInfo(eTeam team) : _team(team) {}

    eTeam Team() const { return _team; }

private:
    eTeam _team;
};

/// The trades of a franchise, by player id.
// TODO(season): recording trades, and the stored form.
class ZarvoPlayerTrades {
public:
    std::shared_ptr<PlayerTradeInfo> TryGetTradeInfo(int playerId) const { return FindRecord(_trades, playerId); }

private:
    RecordMap<PlayerTradeInfo> _trades;
};

}  // namespace game
