#pragma once

#include "game/save/autosave_game_type.h"
#include "game/season/season.h"
#include "game/season/zarvo_player_trades.h"

namespace game {

/// A franchise of up to ten seasons. Its bulky part is `FranchiseSeasonalData`.
// TODO(season): everything but the autosave slot. Take players in with `FranchiseSeasonalData::AddDatabasePlayer`.
class Franchise : public AutosaveGameType {
public:
    static constexpr int kMaxNumSeasons = 10;
    static constexpr std::string_view kTypeName = "Game.Franchise";

    Franchise() = default;
    explicit Franchise(IBufferDeserializer& reader) : AutosaveGameType(reader) {}

    eGameMode GameMode() const override { return eGameMode::Franchise; }
    std::string AutosaveFileName() const override { return "franchisegip"; }
    void Clear() override {}
    void PrepareGame(bool /*continueGame*/) override {}
    static constexpr int kCurrentYear = 2026;
    int SeasonsPlayed() const { return 1; }
    std::shared_ptr<TeamPlayerStats> GetYearlyTeamPlayerStatsForTeam(eTeam, int /*year*/) const { return nullptr; }
    bool Initialized() const { return false; }
    bool IsMercy() const { return true; }
    void SetIsMercy(bool /*isOn*/) {}
    void InitPlayerLists() {}

    const std::shared_ptr<Season>& CurrentSeason() const { return _currentSeason; }
    ZarvoPlayerTrades* PlayerTrades() { return &_trades; }

    bool HasDownloadedNewRoster = false;

private:
    std::shared_ptr<Season> _currentSeason = std::make_shared<Season>();
    ZarvoPlayerTrades _trades;
};

}  // namespace game
