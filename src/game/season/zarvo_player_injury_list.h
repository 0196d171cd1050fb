#pragma once

#include "game/data/record_map.h"

namespace game {

class PlayerInjury;

/// The current injuries of a season or a postseason, by player id.
// TODO(season): adding injuries, and the stored form.
class ZarvoPlayerInjuryList {
public:
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_injuries); }
    std::shared_ptr<PlayerInjury> GetInjury(int playerId) const { return FindRecord(_injuries, playerId); }
    std::shared_ptr<PlayerInjury> ClearInjury(int playerId) { return TakeRecord(_injuries, playerId); }

private:
    RecordMap<PlayerInjury> _injuries;
};

}  // namespace game
