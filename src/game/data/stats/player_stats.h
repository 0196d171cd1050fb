#pragma once

#include <array>

#include "engine/core/data/enum.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

ENGINE_ENUM(eStats, BatterGames = 0, FirstStat = 0, AtBats, Runs, Hits, RunsBattedIn, Doubles, Triples, HomeRuns,
            StrikeOuts, StolenBases, CaughtStealing, Walks, HitByPitch, SacFly, PitcherGames = 14,
            FirstPitcherStat = 14, GamesStarted, OutsRecorded, StrikeOutsThrown, HitsAgainst, HomeRunsAgainst,
            RunsAgainst, AtBatsAgainst, WalksAgainst, DerbyHomeRuns, DerbyLongestHR, EarnedRuns, Wins, Losses, Saves,
            ArrayStatCount);

ENGINE_ENUM(eStatUpdateMode, eNormal, eSimulated, eOverwrite, eBoth);

/// One player's counters, kept apart for played and simulated games. Derived figures use their sum.
class PlayerStats : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerStats";
    static constexpr int kEmptyId = -1;

    using eStats = game::eStats;
    using eStatUpdateMode = game::eStatUpdateMode;

    PlayerStats() = default;
    explicit PlayerStats(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    const ChangeMark* SavedMark() const override { return &_saved; }

    /// A record with this one's id and counters, but no stamina and no years.
    std::shared_ptr<PlayerStats> CopyCounters() const;
    /// A record with all that this one saves, its id, counters and staminas, but no years.
    std::shared_ptr<PlayerStats> CopySaved() const;

    int Id() const { return _id; }
    float SavedStamina() const { return _savedStamina; }
    void SetSavedStamina(float stamina);
    float MaxStamina() const { return _maxStamina; }
    void SetMaxStamina(float stamina) {
        _maxStamina = stamina;
        _saved.Changed();
    }
    int Years() const { return _years; }
    void SetYears(int years) { _years = years; }
    std::string ToString() const { return std::to_string(_id); }

    void InitRecord(int playerId, float maxStamina);
    void UpdatePlayerStat(eStats stat, eStatUpdateMode mode, int quantity);
    void SetPlayerStat(eStats stat, eStatUpdateMode mode, int quantity);
    int GetStat(eStats stat, eStatUpdateMode mode) const;
    int GetTotalStat(eStats stat) const;
    void UpdatePlayerStats(const PlayerStats& statsFromGame, eStatUpdateMode mode, bool forceSum = false);
    void SetPlayerStats(const PlayerStats& statsFromGame);
    void AppendCareer(const PlayerStats& yearStats);

    float GetAVG() const;
    float GetOBP() const;
    float GetSLG() const;
    float GetOPS() const;
    float GetERA() const;
    float GetWHIP() const;
    float GetInningsPitched() const;
    float GetPitchingAvg() const;
    static float GetAVG(int atBats, int hits);
    static float GetERA(int earnedRuns, int outsRecorded);

    std::string GetAVGasString() const;
    std::string GetOBPasString() const;
    std::string GetSLGasString() const;
    std::string GetOPSasString() const;
    std::string GetERAasString() const;
    std::string GetWHIPasString() const;
    std::string GetInningsPitchedAsString() const;
    std::string GetPitchingAvgAsString() const;
    static std::string GetAVGasString(int atBats, int hits);
    static std::string GetAVGasString(float average);
    static std::string GetERAasString(int earnedRuns, int outsRecorded);
    static std::string GetWHIPasString(int hits, int walks, int outs);
    static std::string GetInningsPitchedAsString(int outsRecorded);

private:
    using Counters = std::array<int, static_cast<int>(eStats::ArrayStatCount)>;

    static void AddCounters(Counters& sum, const Counters& added);
    Counters* CountersFor(eStatUpdateMode mode);

    int _id = kEmptyId;
    float _savedStamina = 0.0f;  // Carried from game to game.
    float _maxStamina = 0.0f;
    int _years = 0;  // Seasons in a career total; not saved.
    Counters _regularStats{};
    Counters _simmedStats{};
    // Every member that changes a saved field clears it.
    ChangeMark _saved;
};

}  // namespace game
