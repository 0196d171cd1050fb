/*
 * Holds one match's copy of a club's roster and repairs, searches, exchanges and logs it. The two
 * repairs move men between the fielders and the pitchers according to their natural position,
 * which comes either from the club's kept men or, when a null pointer is passed, from
 * PlayerDataManager. The lineup travels as two parallel texts of positions and player ids, and is
 * checked in full before it replaces the fielders. The reserve list may be absent altogether,
 * which is not the same as empty, so each use tests for it first.
 */
#include "game/data/teams/team_roster.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/log.h"
#include "game/data/id_list_text.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/club_players.h"
#include "game/data/players/player_data.h"

namespace game {
namespace {

std::shared_ptr<PlayerData> RosterPlayer(int id) {
    return PlayerDataManager::Instance()->GetPlayerData(id);
}

/// The natural position of the player of `id`, found among the club's kept men where they are given; none where there
/// is no such player.
std::optional<eZarvoTeamPosition> NaturalPositionOf(int id, ClubPlayers* players) {
    if (players != nullptr) {
        const ClubPlayers::Man& man = players->Find(id);
        return man.player ? std::optional(man.naturalPosition) : std::nullopt;
    }
    const PlayerData* player = PlayerDataManager::Instance()->FindPlayerData(id);
    return player ? std::optional(player->NaturalPosition()) : std::nullopt;
}

// Works for lineup entries and pitchers alike, so that both can be treated as plain id lists.
template <typename Entries>
std::vector<int> EntryIds(const Entries& entries) {
    std::vector<int> ids;
    for (const auto& entry : entries) {
        ids.push_back(entry.PlayerId);
    }
    return ids;
}

void DumpRosterPart(std::string_view header, const std::vector<int>& ids) {
    framework::Log::Info(header);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // An id without a player is skipped but still uses up its index, so a gap in the logged
        // numbers marks such an id.
        if (const auto player = RosterPlayer(ids[index])) {
            framework::Log::Info("  {0,2} {1}", index, player->ToString());
        }
    }
}

}  // namespace

TeamRoster::TeamRoster(eTeam team, Lineup fielders, const Staff& pitchers, std::optional<Ids> reserves, Ids minors,
                       Ids dl7Day, Ids dl10Day, Ids dl60Day)
    : _team(team),
      _fielders(std::move(fielders)),
      _pitchers(ZarvoTeam::ClonePitchers(pitchers)),
      _reserves(std::move(reserves)),
      _minors(std::move(minors)),
      _dl7Day(std::move(dl7Day)),
      _dl10Day(std::move(dl10Day)),
      _dl60Day(std::move(dl60Day)) {}

// No argument may refer to this roster's own lists: `_pitchers` is cleared before the span is
// read, and `assign` needs a source outside the vector it fills.
void TeamRoster::Refill(eTeam team, const Lineup& fielders, std::span<const ZarvoTeam::PitcherInfo> pitchers,
                        const Ids* reserves, const Ids& minors, const Ids& dl7Day, const Ids& dl10Day,
                        const Ids& dl60Day) {
    _team = team;
    _fielders.assign(fielders.begin(), fielders.end());
    _pitchers.clear();
    for (const ZarvoTeam::PitcherInfo& pitcher : pitchers) {
        _pitchers.push_back(pitcher.Clone());
    }
    // A null pointer removes the list, an existing list is overwritten in place, and a missing one
    // is created as a copy.
    if (reserves == nullptr) {
        _reserves.reset();
    } else if (_reserves) {
        _reserves->assign(reserves->begin(), reserves->end());
    } else {
        _reserves = *reserves;
    }
    _minors.assign(minors.begin(), minors.end());
    _dl7Day.assign(dl7Day.begin(), dl7Day.end());
    _dl10Day.assign(dl10Day.begin(), dl10Day.end());
    _dl60Day.assign(dl60Day.begin(), dl60Day.end());
}

void TeamRoster::FixFieldersInBullpen() {
    MoveFieldersOutOfBullpen(nullptr);
}

void TeamRoster::FixPitchersOnBench() {
    MovePitchersOffBench(nullptr);
}

void TeamRoster::FixFieldersInBullpen(ClubPlayers& players) {
    players.TakeStock();
    MoveFieldersOutOfBullpen(&players);
}

void TeamRoster::FixPitchersOnBench(ClubPlayers& players) {
    // Comes before the walk, because every position in it is then looked up with Find on these
    // kept men.
    players.TakeStock();
    MovePitchersOffBench(&players);
}

void TeamRoster::MoveFieldersOutOfBullpen(ClubPlayers* players) {
    // Walks from the back so that erasing an entry shifts only entries already visited. The men
    // therefore join the bench in reverse order.
    for (auto index = std::ssize(_pitchers) - 1; index >= 0; --index) {
        // Only relievers are moved; a man with a place in the rotation stays, whatever his natural
        // position.
        if (_pitchers[index].RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition) {
            continue;
        }
        const int id = _pitchers[index].PlayerId;
        const std::optional<eZarvoTeamPosition> position = NaturalPositionOf(id, players);
        if (position && !ZarvoTeamPositionExt::IsPitcher(*position)) {
            // Slots count from 1 and the new man goes last: with 12 fielders he gets slot 13, and
            // the next one moved gets 14.
            _fielders.emplace_back(id, static_cast<int>(_fielders.size()) + 1, *position);
            _pitchers.erase(_pitchers.begin() + index);
        }
    }
}

void TeamRoster::MovePitchersOffBench(ClubPlayers* players) {
    // Stops before the first `kRequiredFielders` entries, so a pitcher who is in the batting
    // lineup is left there and only the bench is searched.
    for (auto index = std::ssize(_fielders) - 1; index >= ZarvoTeam::kRequiredFielders; --index) {
        const int id = _fielders[index].PlayerId;
        if (const std::optional<eZarvoTeamPosition> position = NaturalPositionOf(id, players);
            position && ZarvoTeamPositionExt::IsPitcher(*position)) {
            // Uses the id taken before the erase, and the man always arrives as a reliever, never
            // in the rotation.
            _pitchers.emplace_back(id, ZarvoTeam::kReliefPitcherRotationPosition);
            _fielders.erase(_fielders.begin() + index);
        }
    }
}

bool TeamRoster::HasPlayer(int playerId) const {
    const auto holds = [playerId](const Ids& ids) { return std::ranges::count(ids, playerId) > 0; };
    return holds(EntryIds(_fielders)) || holds(EntryIds(_pitchers)) || (_reserves && holds(*_reserves)) ||
           holds(_minors) || holds(_dl7Day) || holds(_dl10Day) || holds(_dl60Day);
}

// Appends to both texts and does not clear them first. Both follow the order of `_fielders`, so
// the nth position belongs to the nth id.
void TeamRoster::ConvertLineupToOnlineData(std::string& positions, std::string& playerIds) const {
    std::vector<int> positionValues;
    for (const ZarvoTeam::LineupEntry& entry : _fielders) {
        positionValues.push_back(engine::ToInt(entry.ZarvoPosition));
    }
    positions += JoinIntegers(positionValues);
    playerIds += JoinIntegers(EntryIds(_fielders));
}

void TeamRoster::UpdateLineupFromOnlineData(std::string_view positions, std::string_view playerIds) {
    const std::vector<int> positionValues = SplitIntegers(positions);
    const std::vector<int> ids = SplitIntegers(playerIds);
    if (ids.size() != positionValues.size()) {
        throw std::invalid_argument("The lineup has not one position for each player");
    }

    // Built apart from `_fielders`, so that an exception at any slot leaves the roster untouched.
    Lineup fielders;
    for (int index = 0; index < std::ssize(ids); ++index) {
        const auto position = static_cast<eZarvoTeamPosition>(positionValues[index]);
        // The entry that stands for the pitcher's turn at bat is accepted without looking up a
        // player.
        const bool isKnown = ids[index] == ZarvoTeam::kPitcherBatterEntryId || RosterPlayer(ids[index]);
        // Duplicates are counted over the whole list, so ids 7, 9, 7 already fail at slot 1.
        if (!ZarvoTeamPositionExt::IsValid(position) || !isKnown || std::ranges::count(ids, ids[index]) > 1) {
            throw std::invalid_argument(fmt::format("Slot {} of the lineup is not valid", index + 1));
        }
        fielders.emplace_back(ids[index], index + 1, position);
    }

    _fielders = std::move(fielders);
    // Empties the reserve but keeps it present, so a roster that has one does not turn into a
    // roster without.
    if (_reserves) {
        _reserves->clear();
    }
}

void TeamRoster::Dump(eRosterType) const {
    framework::Log::Info("TeamRoster: {0}", _team);
    DumpRosterPart("  Fielders...", EntryIds(_fielders));
    DumpRosterPart("  Pitchers...", EntryIds(_pitchers));
    if (_reserves) {
        DumpRosterPart("  Reserves...", *_reserves);
    }
    DumpRosterPart("  Minors...", _minors);
    DumpRosterPart("  7 Day DL...", _dl7Day);
    DumpRosterPart("  10 Day DL...", _dl10Day);
    DumpRosterPart("  60 Day DL...", _dl60Day);
    framework::Log::Info("");
}

std::string TeamRoster::ToString() const {
    return engine::EnumName(_team);
}

}  // namespace game
