/*
 * Turns a club's stored roster into save fields and back, copies clubs, and finds or swaps players
 * by id. For each record, reading and writing share one function that lists the fields, called
 * with a FieldReader or a FieldWriter, so both directions keep the same order. Player searches go
 * through both roster sets and reach their lineups by database order, 0 to 3. Replacing a player
 * also renews the club's change marks, which tell others that its places or saved bytes may
 * differ.
 */
#include "game/data/teams/zarvo_team.h"

#include <algorithm>

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// Beyond any lineup that the roster rules allow.
constexpr int kHighestStoredSlot = 1000;

// Changes the first match alone; a later duplicate of the old id stays, and a list without it is
// left as it was.
void ReplaceFirst(std::vector<int>& ids, int oldId, int newId) {
    if (const auto found = std::ranges::find(ids, oldId); found != ids.end()) {
        *found = newId;
    }
}

}  // namespace

ZarvoTeam::LineupEntry::LineupEntry(int playerId, int lineupPosition, eZarvoTeamPosition position)
    : ZarvoPosition(position), PlayerId(playerId), LineupPosition(lineupPosition) {}

namespace {

/// The fields of LineupEntry in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListLineupEntryFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.PlayerId);
    fields.InRange("b"_id, self.ZarvoPosition, eZarvoTeamPosition::None, eZarvoTeamPosition::BenchPlayer);
    // The lower bound lets -1 through, although batting positions start at 1.
    fields.InRange("c"_id, self.LineupPosition, -1, kHighestStoredSlot);
}

}  // namespace

ZarvoTeam::LineupEntry::LineupEntry(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListLineupEntryFields(*this, fields);
}

void ZarvoTeam::LineupEntry::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListLineupEntryFields(*this, fields);
}

std::string ZarvoTeam::LineupEntry::ToString() const {
    return fmt::format("{} LuPos: {}", PlayerId, LineupPosition);
}

namespace {

/// The fields of LineupObj in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListLineupObjFields(Self& self, Fields& fields) {
    fields.List("a"_id, "b"_id, self.Lineup);
}

}  // namespace

ZarvoTeam::LineupObj::LineupObj(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListLineupObjFields(*this, fields);
}

void ZarvoTeam::LineupObj::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListLineupObjFields(*this, fields);
}

// Gives the first entry with this id, or null if there is none. The pointer leads into the Lineup
// vector, so adding or removing entries can leave it dangling. Searching for -1 finds the entry
// that stands for the pitcher.
ZarvoTeam::LineupEntry* ZarvoTeam::LineupObj::FindPlayer(int playerId) {
    const auto found = std::ranges::find(Lineup, playerId, &LineupEntry::PlayerId);
    return found == Lineup.end() ? nullptr : &*found;
}

namespace {

/// The fields of PitcherInfo in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListPitcherInfoFields(Self& self, Fields& fields) {
    // The player is listed before the rotation position although its key is the later letter. The
    // calls follow the order of the file, so sorting them by key would change the format.
    fields.Field("b"_id, self.PlayerId);
    fields.InRange("a"_id, self.RotationPosition, ZarvoTeam::kReliefPitcherRotationPosition, kHighestStoredSlot);
}

}  // namespace

ZarvoTeam::PitcherInfo::PitcherInfo(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPitcherInfoFields(*this, fields);
}

void ZarvoTeam::PitcherInfo::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPitcherInfoFields(*this, fields);
}

std::string ZarvoTeam::PitcherInfo::ToString() const {
    return fmt::format("{} Rot: {}", PlayerId, RotationPosition);
}

// Both ends are excluded: None means healthy, and Count is treated as no injury either.
bool ZarvoTeam::PitcherInfo::IsInjured() const {
    return _injurySeverity > eInjurySeverity::None && _injurySeverity < eInjurySeverity::Count;
}

// Orders 0 and 1 give withoutDH[1] and withoutDH[0]; orders 2 and 3 give withDH[1] and withDH[0].
// The order must lie within 0 to 3, as the index is not checked.
ZarvoTeam::LineupObj& ZarvoTeam::RosterSet::Lineup(int databaseOrder) {
    // The database order has the right-handed starter first; the stored pairs are indexed by his hand.
    return (databaseOrder < 2 ? withoutDH : withDH)[1 - databaseOrder % 2];
}

const ZarvoTeam::LineupObj& ZarvoTeam::RosterSet::Lineup(int databaseOrder) const {
    // Casting const away serves to reuse the mapping above, which picks an element and writes
    // nothing.
    return const_cast<RosterSet&>(*this).Lineup(databaseOrder);
}

namespace {

/// The fields of a club's roster in the order of the file, for writing (the members const) and reading alike.
void ListClubRosterFields(auto& minorLeaguePlayers, auto& reservePlayers, auto& classic, auto& full, auto& dl7Day,
                          auto& dl10Day, auto& dl60Day, auto& team, auto& originalRosterArea, auto& fields) {
    // The order of these calls is the file's layout. The fielders and fieldersError lists of a set
    // are not among them, so they are empty after reading.
    fields.List("a"_id, "b"_id, minorLeaguePlayers);
    fields.List("c"_id, "d"_id, reservePlayers);
    fields.List("e"_id, "f"_id, classic.pitchers);
    fields.List("g"_id, "h"_id, full.pitchers);
    // Each set keeps a line-up against a right-handed and one against a left-handed starter.
    fields.FixedList("i"_id, "j"_id, classic.withoutDH);
    fields.FixedList("k"_id, "l"_id, classic.withDH);
    fields.FixedList("m"_id, "n"_id, full.withoutDH);
    fields.FixedList("o"_id, "p"_id, full.withDH);
    fields.List("q"_id, "r"_id, dl7Day);
    fields.List("s"_id, "t"_id, dl10Day);
    fields.List("u"_id, "v"_id, dl60Day);
    fields.InRange("w"_id, team, eTeam::None, eTeam::NL_Classics);
    fields.Record("x"_id, originalRosterArea);
}

}  // namespace

// The members are passed one by one because the shared function is no member and cannot name them
// itself. Its auto parameters also let it accept the private RosterSet type.
ZarvoTeam::ZarvoTeam(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListClubRosterFields(_minorLeaguePlayers, _reservePlayers, _classic, _full, _DL_7Day, _DL_10Day, _DL_60Day, _team,
                         _OriginalRosterArea, fields);
}

void ZarvoTeam::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListClubRosterFields(_minorLeaguePlayers, _reservePlayers, _classic, _full, _DL_7Day, _DL_10Day, _DL_60Day, _team,
                         _OriginalRosterArea, fields);
}

// The copy starts with the same places mark as its source, since it holds the same players in the
// same places.
std::shared_ptr<ZarvoTeam> ZarvoTeam::Clone() const {
    auto clone = std::make_shared<ZarvoTeam>(*this);
    for (RosterSet* set : {&clone->_classic, &clone->_full}) {
        // The copy constructor has already copied the staff along with its injuries; cloning it
        // again resets each pitcher to healthy.
        set->pitchers = ClonePitchers(set->pitchers);
        // These lists matter while a club is being built, so a copy does not carry them over.
        set->fielders.clear();
        set->fieldersError.clear();
    }
    return clone;
}

std::vector<ZarvoTeam::PitcherInfo> ZarvoTeam::ClonePitchers(std::span<const PitcherInfo> pitchers) {
    std::vector<PitcherInfo> clones;
    clones.reserve(pitchers.size());
    for (const PitcherInfo& pitcher : pitchers) {
        clones.push_back(pitcher.Clone());
    }
    return clones;
}

std::string ZarvoTeam::ToString() const {
    return engine::EnumName(_team);
}

bool ZarvoTeam::ContainsPlayer(int playerId) const {
    if (std::ranges::count(_reservePlayers, playerId) > 0 || std::ranges::count(_minorLeaguePlayers, playerId) > 0) {
        return true;
    }
    for (const RosterSet* set : {&_classic, &_full}) {
        if (std::ranges::count(set->pitchers, playerId, &PitcherInfo::PlayerId) > 0) {
            return true;
        }
        for (int order = 0; order < kLineupsPerSet; ++order) {
            if (std::ranges::count(set->Lineup(order).Lineup, playerId, &LineupEntry::PlayerId) > 0) {
                return true;
            }
        }
    }
    return false;
}

void ZarvoTeam::ReplacePlayer(int searchForPlayerId, int replaceWithPlayer) {
    // Renewed before the search, so the marks change even when the player is found nowhere.
    _places.Changed();
    for (std::vector<int>* ids : {&_reservePlayers, &_minorLeaguePlayers, &_DL_7Day, &_DL_10Day, &_DL_60Day}) {
        ReplaceFirst(*ids, searchForPlayerId, replaceWithPlayer);
    }
    for (RosterSet* set : {&_classic, &_full}) {
        const auto pitcher = std::ranges::find(set->pitchers, searchForPlayerId, &PitcherInfo::PlayerId);
        if (pitcher != set->pitchers.end()) {
            // The id alone is swapped, so the new player takes over the rotation position; in the
            // lineups below he likewise inherits the batting and fielding place.
            pitcher->PlayerId = replaceWithPlayer;
        }
        for (int order = 0; order < kLineupsPerSet; ++order) {
            if (LineupEntry* entry = set->Lineup(order).FindPlayer(searchForPlayerId)) {
                entry->PlayerId = replaceWithPlayer;
            }
        }
    }
}

// Makes a new club for each entry and keeps the order, so indexing by team still works. Unlike
// copying a ZarvoRoster, which shares its list, this separates the clubs from their source. The
// entries must not be null, since each is dereferenced.
std::shared_ptr<ZarvoTeamArray> CloneTeams(const ZarvoTeamArray& teams) {
    auto clones = std::make_shared<ZarvoTeamArray>();
    for (const auto& team : teams) {
        clones->push_back(team->Clone());
    }
    return clones;
}

// Initialising this constant is what makes the Add call for the club and its three nested record
// types, so it has a purpose even though its value is not read here.
const bool kZarvoTeamSaved =
    SavedRecordKinds::Add<ZarvoTeam, ZarvoTeam::LineupEntry, ZarvoTeam::LineupObj, ZarvoTeam::PitcherInfo>();

}  // namespace game
