/*
 * Answers questions about a postseason with fixed values and keeps an injury list as its only
 * member of its own. `Postseason` is both a saved game mode and a season, so it serves callers
 * that hold either base. A series or a player's statistics are reached through it, while the
 * injury list is handed out for direct changes.
 */
#pragma once

#include "game/data/player_stats.h"
#include "game/save/autosave_game_type.h"
#include "game/season/i_season.h"
#include "game/season/zarvo_player_injury_list.h"

namespace game {

enum class ePostseasonLevel { WildCardSeries, DivisionSeries, ChampionshipSeries };

// TODO(season): the series.
class PostseasonSeries {
public:
    ePostseasonLevel Level() const { return ePostseasonLevel::WildCardSeries; }
    int GamesPlayed() const { return 0; }
    int GetWins(eTeam /*team*/) const { return 0; }
    std::vector<int> WinningPitcherIds() const { return {}; }
    std::vector<int> LosingPitcherIds() const { return {}; }
    std::vector<int> SavingPitcherIds() const { return {}; }
};

/// A postseason: a franchise's own, or the stand-alone one.
// TODO(season): the bracket, the games, the statistics and the stored form.
class Postseason : public AutosaveGameType, public ISeason {
public:
    static constexpr std::string_view kTypeName = "Game.Postseason";

    Postseason() = default;
    explicit Postseason(IBufferDeserializer& reader) : AutosaveGameType(reader) {}

    eGameMode GameMode() const override { return eGameMode::Postseason; }
    std::string AutosaveFileName() const override { return "postseasongip"; }
    void Clear() override {}
    void PrepareGame(bool /*continueGame*/) override {}
    // The `co_return` makes this a coroutine, so a caller can await it like a routine that does
    // work; it finishes without a step of its own.
    engine::Routine SimToNextGame() { co_return; }
    bool Initialized() const { return false; }

    bool IsMercy() const { return true; }
    void SetIsMercy(bool /*isOn*/) {}
    int GetTotalGamesPlayed(eTeam /*team*/) const { return 0; }
    // Makes a new series on each call and never gives null. Two calls give different objects, so
    // their pointers must not be compared to tell whether the series is the same.
    std::shared_ptr<PostseasonSeries> GetUserSeries() const { return std::make_shared<PostseasonSeries>(); }
    int GamesPlayed() const { return 0; }
    std::shared_ptr<PlayerStats> GetPlayerStatsByPlayerId(int /*playerId*/) const override { return nullptr; }
    // The list stays owned by this object: the pointer is valid only as long as the postseason
    // lives, and must not be deleted.
    ZarvoPlayerInjuryList* GetInjuries() { return &_injuries; }

private:
    ZarvoPlayerInjuryList _injuries;
};

}  // namespace game
