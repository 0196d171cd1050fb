#include "game/data/stats/team_player_stats.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_id_table.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/team_roster.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// Keeps a missing player from filling the log.
struct FailedStatsLookup {
    int playerId = PlayerStats::kEmptyId;
};

float StaminaRating(int playerId) {
    const PitchingAttributes* pitching = PlayerDataManager::Instance()->FindPitchingAttributes(playerId);
    return pitching ? pitching->Stamina() : 0.0f;
}

float StaminaOfNaturalPitcher(int playerId, const PlayerData* player) {
    return player && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()) ? StaminaRating(playerId) : 0.0f;
}

/// The stamina from which each player's records of a game start, kept from one game to the next. A club's records of a
/// game hold its whole roster, minor leaguers and the injured included, and working the ratings out again for each game
/// read a handful of scattered blocks per player; even the look-ups that told whether an entry still held read the
/// tables of two lists of thousands of records. The entries hold while the same lists answer and nothing that ratings
/// are read from has changed: then the look-ups would find the same records again.
class StaminaRatings {
public:
    /// Forgets every entry unless the lists and the ratings stand as they did at the last game. Asked before each
    /// club's records are set up; nothing between that and the questions below changes them.
    void TakeStock() {
        const PlayerDataManager& players = *PlayerDataManager::Instance();
        const Sources now{.revision = RatingsRevision::Current(),
                          .players = players.PlayersIdentity(),
                          .ratings = players.RatingsIdentity()};
        if (now == _sources) {
            return;
        }
        _sources = now;
        // Entries untouched for four billion generations would otherwise pass for new ones.
        if (++_generation == 0) {
            _entries.clear();
            _clubs.clear();
            _generation = 1;
        }
    }

    /// Asked before the questions about one club's records of a game, which come in the order of its slots. A club's
    /// games ask about much the same men in the same order, and each club keeps their entries in that order, side by
    /// side, rather than one to a line among the entries of every player the league has had.
    void BeginClub(eTeam team) {
        const int club = engine::ToInt(team);
        _club = club >= 0 && club < engine::ToInt(eTeam::Count) ? std::optional(static_cast<std::size_t>(club))
                                                                : std::nullopt;
        if (_club && *_club >= _clubs.size()) {
            _clubs.resize(*_club + 1);
        }
        _place = 0;
    }

    /// His pitching stamina; 0 where he has no pitching ratings.
    float OfStaff(int playerId) { return RatingOf(EntryOf(playerId)); }

    /// The same for a pitcher by nature; 0 for anybody else.
    float OfNaturalPitcher(int playerId) {
        Entry& entry = EntryOf(playerId);
        if (!entry.playerKnown) {
            const PlayerData* player = PlayerDataManager::Instance()->FindPlayerData(playerId);
            entry.naturalPitcher = player != nullptr && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition());
            entry.playerKnown = true;
        }
        return entry.naturalPitcher ? RatingOf(entry) : 0.0f;
    }

private:
    // Past this reach (only a damaged file could hold such an id) a player is worked out every time.
    static constexpr std::size_t kReach = std::size_t{1} << 17;

    /// What the look-ups read: while all three stand, each finds what it found before.
    struct Sources {
        std::uint64_t revision = 0;
        std::uint64_t players = 0;
        std::uint64_t ratings = 0;

        bool operator==(const Sources&) const = default;
    };

    struct Entry {
        // Read only while its generation is the current one, and then the ratings list still holds it.
        const PitchingAttributes* pitching = nullptr;
        std::uint32_t generation = 0;  // None yet.
        float rating = 0.0f;
        // Whose entry a club's place holds: in the room that the other fields leave, so that a club's place takes 24
        // bytes, where with the id beside the entry it took 32.
        int playerId = 0;
        bool ratingKnown = false;
        bool playerKnown = false;
        bool naturalPitcher = false;
    };

    /// His entry as the lists stand, in the club's next place if a club is asked about.
    Entry& EntryOf(int playerId) {
        if (!_club) {
            return LeagueEntryOf(playerId);
        }
        std::vector<Entry>& club = _clubs[*_club];
        const std::size_t place = _place++;
        if (place < club.size() && club[place].playerId == playerId && club[place].generation == _generation) {
            return club[place];
        }
        if (place >= club.size()) {
            club.resize(place + 1);
        }
        club[place] = LeagueEntryOf(playerId);
        club[place].playerId = playerId;
        return club[place];
    }

    /// His entry as the lists stand; made again at his first question in a generation. Only a question about the man
    /// himself looks him up too: the staff's stamina needs his ratings alone.
    Entry& LeagueEntryOf(int playerId) {
        Entry* entry = &_farEntry;
        if (const std::size_t slot = PlayerIdSlot(playerId); slot < kReach) {
            if (slot >= _entries.size()) {
                _entries.resize(slot + 1);
            }
            entry = &_entries[slot];
            if (entry->generation == _generation) {
                return *entry;
            }
        }
        *entry = {.pitching = PlayerDataManager::Instance()->FindPitchingAttributes(playerId),
                  .generation = _generation};
        return *entry;
    }

    // Worked out only when asked for: a player who is no pitcher may have ratings that lack it.
    static float RatingOf(Entry& entry) {
        if (!entry.ratingKnown) {
            entry.rating = entry.pitching ? entry.pitching->Stamina() : 0.0f;
            entry.ratingKnown = true;
        }
        return entry.rating;
    }

    std::vector<Entry> _entries;  // By `PlayerIdSlot`.
    Entry _farEntry;
    // By club, place by place of the questions about its records of a game; the club being asked about, if any, and
    // the place of its next question.
    std::vector<std::vector<Entry>> _clubs;
    std::optional<std::size_t> _club;
    std::size_t _place = 0;
    Sources _sources;
    std::uint32_t _generation = 1;
};

StaminaRatings& KeptStaminaRatings() {
    return engine::Global<StaminaRatings>();
}

/// The first slot that holds each player, as a search of the records from the front finds it, looked up by his id.
class FirstSlots {
public:
    explicit FirstSlots(const TeamPlayerStats::Records& records) {
        _slots.reserve(records.size());
        for (std::size_t slot = 0; slot < records.size(); ++slot) {
            _slots.push_back({records[slot]->Id(), slot});
        }
        std::ranges::sort(_slots);
    }

    std::optional<std::size_t> Of(int id) const {
        const auto found = std::ranges::lower_bound(_slots, id, {}, &Entry::id);
        return found != _slots.end() && found->id == id ? std::optional(found->slot) : std::nullopt;
    }

    /// For a player who had no slot.
    void Add(int id, std::size_t slot) {
        _slots.insert(std::ranges::upper_bound(_slots, id, {}, &Entry::id), {id, slot});
    }

private:
    struct Entry {
        int id = PlayerStats::kEmptyId;
        std::size_t slot = 0;

        auto operator<=>(const Entry&) const = default;
    };

    std::vector<Entry> _slots;
};

/// The ids of the roster's men off its active lists, reserves first, then the three injured lists and the minors.
template <class Visit>
void ForEachInactivePlayer(const TeamRoster& roster, Visit visit) {
    if (const std::optional<std::vector<int>>& reserves = roster.Reserves()) {
        for (const int id : *reserves) {
            visit(id);
        }
    }
    for (const auto* group : {&roster.Dl_7Day(), &roster.Dl_10Day(), &roster.Dl_60Day(), &roster.Minors()}) {
        for (const int id : *group) {
            visit(id);
        }
    }
}

bool BatsInTheLineup(const ZarvoTeam::LineupEntry& entry) {
    return entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId && !ZarvoTeamPositionExt::IsPitcher(entry.ZarvoPosition);
}

/// Makes `count` fresh records side by side in one block, which each of them holds, and puts them after `records`.
/// A team's records are made, read, saved and let go together: made one by one out of a heap that a long franchise
/// has broken up, they would lie on as many pages as there are records. The block stays while anyone holds one.
std::span<PlayerStats> AppendBlock(TeamPlayerStats::Records& records, std::size_t count) {
    if (count == 0) {
        return {};
    }
    const auto block = std::make_shared<PlayerStats[]>(count);
    records.reserve(records.size() + count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        records.emplace_back(block, &block[slot]);
    }
    return {block.get(), count};
}

}  // namespace

void PlayerStatsList::InitPlayerStatsRecord(int playerId, const PlayerData& playerData) {
    GetPlayerStatsRecord(playerId)->InitRecord(playerId, StaminaOfNaturalPitcher(playerId, &playerData));
}

TeamPlayerStats::TeamPlayerStats(int teamSize) : _slotsToMake(std::max(teamSize, 0)) {}

TeamPlayerStats::TeamPlayerStats(const TeamPlayerStats& other)
    : _rosterType(other._rosterType), _teamId(other._teamId) {
    other.MakeSlots();
    const std::span<PlayerStats> copies = AppendBlock(_playerStatsRecords, other._playerStatsRecords.size());
    for (std::size_t slot = 0; slot < copies.size(); ++slot) {
        other._playerStatsRecords[slot]->CopySavedTo(copies[slot]);
    }
}

TeamPlayerStats::TeamPlayerStats(const TeamPlayerStats& other, const TeamPlayerStats& earlierCopy)
    : _rosterType(other._rosterType), _teamId(other._teamId) {
    other.MakeSlots();
    earlierCopy.MakeSlots();
    const Records& earlier = earlierCopy._playerStatsRecords;
    _playerStatsRecords.reserve(other._playerStatsRecords.size());
    for (std::size_t slot = 0; slot < other._playerStatsRecords.size(); ++slot) {
        const PlayerStats& record = *other._playerStatsRecords[slot];
        // A copy bears the stamp of the record that it was made from, and any change to that record takes the stamp
        // away: the same stamp on both is the same saved fields, and a copy holds no others.
        const std::uint64_t stamp = record.SavedMark()->Stamp();
        if (stamp != 0 && slot < earlier.size() && earlier[slot]->SavedMark()->Stamp() == stamp) {
            _playerStatsRecords.push_back(earlier[slot]);
        } else {
            _playerStatsRecords.push_back(record.CopySaved());
        }
    }
}

namespace {

/// The fields of a club's statistics in the order of the file, for writing (const) and reading alike.
template <typename Team, typename RosterType, typename Records, typename Fields>
void ListTeamPlayerStatsFields(Team& team, RosterType& rosterType, Records& records, Fields& fields) {
    fields.InRange("a"_id, team, eTeam::None, eTeam::NL_Classics);
    fields.InRange("b"_id, rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.List("c"_id, "d"_id, records);
}

}  // namespace

TeamPlayerStats::TeamPlayerStats(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListTeamPlayerStatsFields(_teamId, _rosterType, _playerStatsRecords, fields);
}

void TeamPlayerStats::SerializeToBuffer(IBufferSerializer& writer) const {
    MakeSlots();
    FieldWriter fields(writer);
    ListTeamPlayerStatsFields(_teamId, _rosterType, _playerStatsRecords, fields);
}

const TeamPlayerStats::Records& TeamPlayerStats::PlayerStatRecords() const {
    MakeSlots();
    return _playerStatsRecords;
}

void TeamPlayerStats::MakeSlots() const {
    // Read alone once the slots are made: the autosave's writer encodes a copy on its own thread while the frame reads
    // the same copy.
    if (_slotsToMake == 0) {
        return;
    }
    AppendBlock(_playerStatsRecords, static_cast<std::size_t>(std::exchange(_slotsToMake, 0)));
}

void TeamPlayerStats::ResetSlots(int count) {
    _slotsToMake = 0;
    _playerStatsRecords.clear();
    AppendBlock(_playerStatsRecords, static_cast<std::size_t>(std::max(count, 0)));
}

void TeamPlayerStats::Renew(int teamSize) {
    _teamId = eTeam::None;
    _rosterType = eRosterType::Original;
    // The slots still to be made would be fresh records, and every slot gets one here.
    _slotsToMake = 0;
    const auto count = static_cast<std::size_t>(std::max(teamSize, 0));
    if (HoldsBlockAlone(count)) {
        for (std::size_t slot = 0; slot < count; ++slot) {
            _block[slot] = PlayerStats();
        }
        return;
    }
    _playerStatsRecords.clear();
    _block = count > 0 ? std::make_shared<PlayerStats[]>(count) : nullptr;
    _blockSize = count;
    _playerStatsRecords.reserve(count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        _playerStatsRecords.emplace_back(_block, &_block[slot]);
    }
}

bool TeamPlayerStats::HoldsBlockAlone(std::size_t count) const {
    if (_block == nullptr || _blockSize != count || _playerStatsRecords.size() != count ||
        _block.use_count() != static_cast<long>(count) + 1) {
        return false;
    }
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (_playerStatsRecords[slot].get() != &_block[slot]) {
            return false;
        }
    }
    return true;
}

void TeamPlayerStats::InitLineupStats(eTeam team, const TeamRoster& roster, eRosterType rosterType, bool usingDH) {
    MakeSlots();
    _teamId = team;
    _rosterType = rosterType;

    // Counted and then walked again rather than listed: a simulated game does this for both sides, and the lists
    // were blocks of a heap that a long franchise has broken up.
    const auto batters = std::ranges::count_if(roster.Fielders(), BatsInTheLineup);
    std::ptrdiff_t inactive = 0;
    ForEachInactivePlayer(roster, [&inactive](int) { ++inactive; });
    // Never fewer slots than batters, or the first pitcher would take the last batter's.
    const auto batterSlots = std::max(std::ssize(roster.Fielders()) - (usingDH ? 0 : 1), batters);
    const auto slotsNeeded = batterSlots + std::ssize(roster.Pitchers()) + inactive;
    if (std::ssize(_playerStatsRecords) < slotsNeeded) {
        ResetSlots(static_cast<int>(slotsNeeded));
    }

    StaminaRatings& ratings = KeptStaminaRatings();
    ratings.TakeStock();
    ratings.BeginClub(team);
    auto slot = _playerStatsRecords.begin();
    for (const ZarvoTeam::LineupEntry& entry : roster.Fielders()) {
        if (BatsInTheLineup(entry)) {
            (*slot++)->InitRecord(entry.PlayerId, 0.0f);
        }
    }
    slot = _playerStatsRecords.begin() + batterSlots;
    for (const ZarvoTeam::PitcherInfo& pitcher : roster.Pitchers()) {
        (*slot++)->InitRecord(pitcher.PlayerId, ratings.OfStaff(pitcher.PlayerId));
    }
    ForEachInactivePlayer(roster, [&](int id) { (*slot++)->InitRecord(id, ratings.OfNaturalPitcher(id)); });
}

bool TeamPlayerStats::Holds(int playerId) const {
    MakeSlots();
    return std::ranges::find(_playerStatsRecords, playerId, &PlayerStats::Id) != _playerStatsRecords.end();
}

std::shared_ptr<PlayerStats> TeamPlayerStats::GetPlayerStatsRecord(int playerId) const {
    MakeSlots();
    const auto slot = std::ranges::find(_playerStatsRecords, playerId, &PlayerStats::Id);
    if (slot != _playerStatsRecords.end()) {
        return *slot;
    }
    if (std::exchange(engine::Global<FailedStatsLookup>().playerId, playerId) != playerId) {
        engine::LogError("Failed to find stat record for player id: {}", playerId);
    }
    return std::make_shared<PlayerStats>();
}

const PlayerStats* TeamPlayerStats::FindPlayerStatsRecord(int playerId) const {
    MakeSlots();
    const auto slot = std::ranges::find(_playerStatsRecords, playerId, &PlayerStats::Id);
    return slot != _playerStatsRecords.end() ? slot->get() : nullptr;
}

void TeamPlayerStats::UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode) {
    MakeSlots();
    FirstSlots slots(_playerStatsRecords);
    for (const auto& fromGame : gameStats.PlayerStatRecords()) {
        const int id = fromGame->Id();
        if (id == PlayerStats::kEmptyId) {
            continue;
        }
        const std::optional<std::size_t> slot = slots.Of(id);
        if (mode == eStatUpdateMode::eOverwrite && !slot) {
            // A copy of the game's figures holds every player of the game, also one who came to the club after
            // the copy was first made (a match continued after the rosters were edited).
            auto added = std::make_shared<PlayerStats>();
            added->InitRecord(id, fromGame->MaxStamina());
            added->SetPlayerStats(*fromGame);
            AddPlayer(added);
            slots.Add(id, static_cast<std::size_t>(std::ranges::find(_playerStatsRecords, added) -
                                                   _playerStatsRecords.begin()));
            continue;
        }
        // One missing from the club is told, and his figures go to a record of no team.
        const auto stats = slot ? _playerStatsRecords[*slot] : GetPlayerStatsRecord(id);
        if (mode == eStatUpdateMode::eOverwrite) {
            stats->SetPlayerStats(*fromGame);
        } else {
            stats->UpdatePlayerStats(*fromGame, mode);
        }
    }
}

void TeamPlayerStats::AddPlayer(const std::shared_ptr<PlayerStats>& stats) {
    MakeSlots();
    const auto freeSlot = std::ranges::find(_playerStatsRecords, PlayerStats::kEmptyId, &PlayerStats::Id);
    if (freeSlot == _playerStatsRecords.end()) {
        _playerStatsRecords.push_back(stats);
    } else {
        *freeSlot = stats;
    }
}

std::shared_ptr<PlayerStats> TeamPlayerStats::RemovePlayer(int playerId) {
    MakeSlots();
    const auto slot = std::ranges::find(_playerStatsRecords, playerId, &PlayerStats::Id);
    return slot == _playerStatsRecords.end() ? nullptr : std::exchange(*slot, std::make_shared<PlayerStats>());
}

void TeamPlayerStats::UpdatePlayersBackFromDL(std::span<const std::shared_ptr<PlayerData>> healed) {
    for (const auto& player : healed) {
        const auto stats = GetPlayerStatsRecord(player->Id());
        if (stats->SavedStamina() != stats->MaxStamina()) {
            engine::LogInfo("UpdatePlayersBackFromDL: SavedStamina {} -> {} {}", stats->SavedStamina(),
                            stats->MaxStamina(), player->ToString());
        }
        stats->SetSavedStamina(stats->MaxStamina());
    }
}

void TeamPlayerStats::Dump(eRosterType) const {
    MakeSlots();
    engine::LogInfo("PlayerStats team: {} ", _teamId);
    for (std::size_t slot = 0; slot < _playerStatsRecords.size(); ++slot) {
        const int id = _playerStatsRecords[slot]->Id();
        if (const auto player = id > 0 ? PlayerDataManager::Instance()->GetPlayerData(id) : nullptr) {
            engine::LogInfo("  {:2} {:6} {} ({})", slot, id, player->DisplayName(), player->Team());
        }
    }
}

std::string TeamPlayerStats::ToString() const {
    return engine::EnumName(_teamId);
}

const bool kTeamPlayerStatsSaved = SavedRecordKinds::Add<TeamPlayerStats>();

}  // namespace game
