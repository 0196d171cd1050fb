#pragma once

#include "game/season/postseason.h"

namespace game {

// TODO(season): the record.
struct WinLossRecord {
    int Wins() const { return 0; }
    int Losses() const { return 0; }
    int GamesPlayed() const { return 0; }
};

/// One regular season of a franchise.
// TODO(season): the schedule, the standings, the statistics and the stored form.
class Season : public ISeason {
public:
    WinLossRecord GetWinLossRecord(eTeam /*team*/) const { return {}; }
    void UpdateStatsFromGame(eTeam /*team*/, const TeamPlayerStats& /*stats*/, eStatUpdateMode /*mode*/) {}
    engine::Routine SimToNextGame(int /*lastDay*/) { co_return; }
    bool Completed() const { return false; }
    const std::shared_ptr<game::Postseason>& Postseason() const { return _postseason; }
    std::shared_ptr<PlayerStats> GetPlayerStatsByPlayerId(int /*playerId*/) const override { return nullptr; }
    ZarvoPlayerInjuryList* PlayerInjuries() { return &_injuries; }

private:
    std::shared_ptr<game::Postseason> _postseason = std::make_shared<game::Postseason>();
    ZarvoPlayerInjuryList _injuries;
};

}  // namespace game
