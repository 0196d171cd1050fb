#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/data/players/handedness.h"
#include "game/data/players/injury_severity.h"
#include "game/data/players/positions.h"
#include "game/data/roster/roster_areas.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

class CompleteRosterData;
class PlayerIdSet;
class TeamRoster;

/// The stored roster of a club: a 16-man and a 25-man set of four lineups and a staff, and everyone else it holds.
/// "NL" lineups have no designated hitter. A roster size of 16 means the 16-man set, any other the 25-man set.
class ZarvoTeam : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoTeam";

    static constexpr int kPitcherDefaultLineupPosition = 9;
    static constexpr int kClassicRosterPitcherCount = 4;
    static constexpr int kMinFullRosterPitcherCount = 7;
    static constexpr int kPitchersInRotation = 5;
    static constexpr int kPitchersInRotationClassic = 3;
    static constexpr int kCloserPitcherRotationPosition = 6;
    static constexpr int kReliefPitcherRotationPosition = -1;
    static constexpr int kInvalidPitcherRotationPosition = 0;
    static constexpr int kPitcherBatterEntryId = -1;
    static constexpr int kRequiredFielders = 9;
    static constexpr std::string_view kBenchSeparatorLabel = "----------------";

    /// One player's place in one lineup.
    struct LineupEntry : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.ZarvoTeam+LineupEntry";

        LineupEntry() = default;
        LineupEntry(int playerId, int lineupPosition, eZarvoTeamPosition position);
        explicit LineupEntry(IBufferDeserializer& reader);
        void SerializeToBuffer(IBufferSerializer& writer) const override;
        LineupEntry Clone() const { return *this; }
        std::string ToString() const;

        eZarvoTeamPosition ZarvoPosition{};
        int PlayerId = 0;        // -1 stands for whoever pitches.
        int LineupPosition = 0;  // 1 to 9 bat; 10 and up are the bench.
    };

    /// A batting order and its bench.
    struct LineupObj : IBufferSerializable {
        static constexpr std::string_view kTypeName = "Game.ZarvoTeam+LineupObj";

        LineupObj() = default;
        explicit LineupObj(IBufferDeserializer& reader);
        void SerializeToBuffer(IBufferSerializer& writer) const override;
        LineupObj Clone() const { return *this; }
        LineupEntry* FindPlayer(int playerId);

        std::vector<LineupEntry> Lineup;
    };

    /// One pitcher of a staff.
    class PitcherInfo : public IBufferSerializable {
    public:
        static constexpr std::string_view kTypeName = "Game.ZarvoTeam+PitcherInfo";

        PitcherInfo() = default;
        PitcherInfo(int playerId, int rotationPosition) : RotationPosition(rotationPosition), PlayerId(playerId) {}
        explicit PitcherInfo(IBufferDeserializer& reader);
        void SerializeToBuffer(IBufferSerializer& writer) const override;
        /// The clone is healthy.
        PitcherInfo Clone() const { return {PlayerId, RotationPosition}; }
        std::string ToString() const;

        eInjurySeverity InjurySeverity() const { return _injurySeverity; }
        void SetInjurySeverity(eInjurySeverity severity) { _injurySeverity = severity; }
        bool IsInjured() const;

        int RotationPosition = 0;  // 1 to 5 start, 6 closes, -1 relieves.
        int PlayerId = 0;

    private:
        eInjurySeverity _injurySeverity = eInjurySeverity::None;  // Not saved.
    };

    /// Where the database puts a fielder in one lineup; the order is counted from 1, without the pitcher.
    struct LineupData {
        int LineupOrder = 0;
        eZarvoTeamPosition Position{};
    };

    /// Against a left-handed and against a right-handed starter.
    using LineupPair = std::array<LineupObj, 2>;

    explicit ZarvoTeam(eTeam team) : _team(team) {}
    explicit ZarvoTeam(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    /// What a club saves changes only with a place or with its id, and either takes the mark away.
    const ChangeMark* SavedMark() const override { return &_places.Saved(); }
    std::shared_ptr<ZarvoTeam> Clone() const;
    std::string ToString() const;

    eTeam Team() const { return _team; }
    void FixupTeamId(eTeam team) {
        _places.SavedChanged();
        _team = team;
    }
    // Whoever is handed a list may change it: each hand-out counts as a change of the places.
    std::vector<int>& MinorLeaguePlayers() {
        _places.Changed();
        return _minorLeaguePlayers;
    }
    std::vector<int>& ReservePlayers() {
        _places.Changed();
        return _reservePlayers;
    }
    std::vector<PitcherInfo>& ClassicPitcherList() {
        _places.Changed();
        return _classic.pitchers;
    }
    std::vector<PitcherInfo>& FullPitcherList() {
        _places.Changed();
        return _full.pitchers;
    }
    const std::vector<int>& MinorLeaguePlayers() const { return _minorLeaguePlayers; }
    const std::vector<int>& ReservePlayers() const { return _reservePlayers; }
    const std::vector<PitcherInfo>& ClassicPitcherList() const { return _classic.pitchers; }
    const std::vector<PitcherInfo>& FullPitcherList() const { return _full.pitchers; }

    // Building a club for the database.
    void AddPitcher(int playerId, int rotationPosition);
    /// The four rows are in `eDatabaseLineupOrder`.
    void AddActiveFielder(int playerId, std::span<const LineupData, 4> lineupInfo);
    static bool AddFielderToLineup(int playerId, LineupData data, LineupObj& lineup, bool isClassic, bool useDH);
    void AddMinorLeaguePlayer(int playerId) {
        _places.Changed();
        _minorLeaguePlayers.push_back(playerId);
    }
    void AddReservePlayer(int playerId) {
        _places.Changed();
        _reservePlayers.push_back(playerId);
    }
    void PrepareLineups();
    static void SortLineupByPosition(std::vector<LineupEntry>& lineup);
    static void SortPitchersByRotation(std::vector<PitcherInfo>& pitchers);
    bool Validate(eTeam teamId) const;
    bool ValidateFullRoster() const;
    bool ValidateLineup(const LineupPair& lineups) const;

    /// `pitcherHand` is the hand of the opposing starter.
    std::shared_ptr<TeamRoster> GetRosterData(bool useDH, eHandedness pitcherHand, int rosterSize) const;
    /// Makes `roster` what `GetRosterData` gives, in the room it has.
    void FillRosterData(TeamRoster& roster, bool useDH, eHandedness pitcherHand, int rosterSize) const;
    std::shared_ptr<CompleteRosterData> GetCompleteRosterData(int rosterSize) const;
    /// Makes `roster` what `GetCompleteRosterData` gives, in the room it has.
    void FillCompleteRosterData(CompleteRosterData& roster, int rosterSize) const;
    /// Whether the player is in a lineup or on the staff of the roster of this size, among its reserves or on a
    /// disabled list: wherever the roster rules look for a player who is fit again. The minors count as well.
    bool HoldsOnRoster(int playerId, int rosterSize) const;
    /// Whether one of the players is held there, asked of each place once.
    bool HoldsAnyOnRoster(const PlayerIdSet& players, int rosterSize) const;
    /// The players held in those places, some of them more than once.
    std::vector<int> PlayersOnRoster(int rosterSize) const;
    /// Names what the places hold: two clubs of the same mark hold the same players in the same places. Every member
    /// that may change a place, or hands one out to be changed, gives the club a mark that no club has had before.
    std::uint64_t PlacesMark() const { return _places.Value(); }
    /// Takes the lists of the copy into the room that the club's have; the pitchers are taken healthy.
    void UpdateRosterData(int rosterSize, const CompleteRosterData& updatedData);

    std::string ConvertPitchersToOnlineData() const;
    /// Throws `std::invalid_argument`, and changes nothing, unless the text is a list of integers.
    void UpdatePitchersFromOnlineData(std::string_view pitcherList);

    /// The disabled lists are not searched.
    bool ContainsPlayer(int playerId) const;
    void ReplacePlayer(int searchForPlayerId, int replaceWithPlayer);

    static std::vector<PitcherInfo> ClonePitchers(std::span<const PitcherInfo> pitchers);

protected:
    /// Hears why a check failed.
    virtual void ValidateErrorMessage(const std::string&) const {}

private:
    /// The lineups and the staff for one roster size.
    struct RosterSet {
        LineupObj& Lineup(int databaseOrder);
        const LineupObj& Lineup(int databaseOrder) const;

        std::vector<PitcherInfo> pitchers;
        LineupPair withoutDH;
        LineupPair withDH;

        // Kept only while a club is built: fielders in at least one lineup, and those in some but not all.
        std::vector<int> fielders;
        std::vector<int> fieldersError;
    };

    static constexpr int kLineupsPerSet = 4;

    /// A mark that a copy takes over with the places it copies; a club whose places are moved away takes a new one.
    /// With it goes the mark of the club's saved bytes, which every change of a place takes away as well.
    class PlacesMarkValue {
    public:
        PlacesMarkValue() = default;
        PlacesMarkValue(const PlacesMarkValue&) = default;
        PlacesMarkValue& operator=(const PlacesMarkValue&) = default;
        PlacesMarkValue(PlacesMarkValue&& other) noexcept : _value(other._value), _saved(std::move(other._saved)) {
            other.Changed();
        }
        PlacesMarkValue& operator=(PlacesMarkValue&& other) noexcept {
            _value = other._value;
            _saved = std::move(other._saved);
            other.Changed();
            return *this;
        }
        ~PlacesMarkValue() = default;

        std::uint64_t Value() const { return _value; }
        void Changed() {
            _value = Next();
            _saved.Changed();
        }
        const ChangeMark& Saved() const { return _saved; }
        /// A saved field that is no place has changed.
        void SavedChanged() { _saved.Changed(); }

    private:
        static std::uint64_t Next() { return _made.fetch_add(1, std::memory_order_relaxed) + 1; }

        // Clubs may be read and built on the baker's threads too.
        static inline std::atomic<std::uint64_t> _made{0};
        std::uint64_t _value = Next();
        ChangeMark _saved;
    };

    RosterSet& SetFor(int rosterSize) {
        _places.Changed();
        return rosterSize == kClassicRosterSize ? _classic : _full;
    }
    const RosterSet& SetFor(int rosterSize) const { return rosterSize == kClassicRosterSize ? _classic : _full; }
    bool ValidateStaff() const;
    /// Whether `held` answers yes for a player of any place where the roster rules look for one who is fit again.
    template <typename Held>
    bool AnyPlaceHolds(const Held& held, int rosterSize) const;

    std::vector<int> _minorLeaguePlayers;
    std::vector<int> _reservePlayers;
    RosterSet _classic;
    RosterSet _full;
    std::vector<int> _DL_7Day;
    std::vector<int> _DL_10Day;
    std::vector<int> _DL_60Day;
    RosterAreas _OriginalRosterArea;
    eTeam _team = eTeam::None;
    PlacesMarkValue _places;
};

/// Every team's roster, indexed by team. Stored rosters and the database share such lists.
using ZarvoTeamArray = std::vector<std::shared_ptr<ZarvoTeam>>;

std::shared_ptr<ZarvoTeamArray> CloneTeams(const ZarvoTeamArray& teams);

}  // namespace game
