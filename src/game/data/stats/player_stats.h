#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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
    /// How far from his most stamina a player still counts as rested.
    static constexpr float kRestedTolerance = 0.0001f;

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
    /// The same copy, made in `place`.
    void CopySavedTo(PlayerStats& place) const;

    int Id() const { return _id; }
    float SavedStamina() const { return _savedStamina; }
    void SetSavedStamina(float stamina);
    float MaxStamina() const { return _maxStamina; }
    void SetMaxStamina(float stamina);
    /// Whether `|saved - most| <= kRestedTolerance`, asked at every change of stamina. Worked out in the bits of the
    /// difference: with the sign bit cleared their order is that of the magnitudes, and a NaN's lie above the
    /// tolerance's, so the answer is the same; but no mask or tolerance is read from the program's constants, two
    /// pages that the games between two changes of a record's stamina have mostly pushed out of the processor's reach.
    bool IsRested() const {
        constexpr std::uint32_t kMagnitude = 0x7FFF'FFFFu;
        return (std::bit_cast<std::uint32_t>(_savedStamina - _maxStamina) & kMagnitude) <=
               std::bit_cast<std::uint32_t>(kRestedTolerance);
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
    /// Tells `TiredPlayers` of a record that was rested and is no longer.
    void NoteIfTired(bool wasRested) const;

    int _id = kEmptyId;
    float _savedStamina = 0.0f;  // Carried from game to game.
    float _maxStamina = 0.0f;
    int _years = 0;  // Seasons in a career total; not saved.
    Counters _regularStats{};
    Counters _simmedStats{};
    // Every member that changes a saved field clears it.
    ChangeMark _saved;
};

/// The players whose records have come short of their most stamina, in the order they did, as the records tell it: a
/// list that rests its players every day looks at those rather than at every record it holds. One for each run of the
/// game. Past its reach the older half is let go, and a list that has not read those looks at all its records again.
class TiredPlayers {
public:
    TiredPlayers();

    static TiredPlayers& Current();

    void Note(int playerId);
    /// The players noted since `mark`, which moves past them; nothing where some of those have been let go.
    std::optional<std::span<const int>> Since(std::uint64_t& mark) const;

private:
    static constexpr std::size_t kReach = std::size_t{1} << 14;

    std::vector<int> _ids;
    // The mark of the first of `_ids`. Each run's marks start apart from any other's, far above the 0 of a list that
    // has read nothing, so that a list never reads another run's notes as its own.
    std::uint64_t _first;
};

}  // namespace game
