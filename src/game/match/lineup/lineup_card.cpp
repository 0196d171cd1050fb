/*
 * Keeps one side's card during a game: who bats, who pitches, and who is left on the bench and in
 * the bullpen. A batting place has a field position in `fieldPositions`, a field position has a
 * slot, and the slot's history holds the men who filled it, the current one last. `FillFromRoster`
 * shares out the roster for the constructors and `Refill`; substitutions then append to the
 * histories and take men off the bench or bullpen. `Refill` writes over the entries of the game
 * before where nobody else holds them.
 */
#include "game/match/lineup/lineup_card.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/club_players.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/team_side.h"

namespace game {

namespace {

/// Stands in the log for the name of a man the league does not know.
constexpr std::string_view kNoName = "Null";

// May give null, as for an id that the league does not know, so the callers check before they use
// him.
std::shared_ptr<PlayerData> PlayerWithId(int id) {
    return PlayerDataManager::Instance()->GetPlayerData(id);
}

// Goes by the man's natural position, so a position player who takes the mound is still not a
// pitcher here.
bool IsNaturalPitcher(const PlayerData& player) {
    return ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition());
}

// Relies on the order of the enum: both ends count, and so does whatever is declared between them.
bool IsPositionOnTheField(eZarvoTeamPosition position) {
    return position >= eZarvoTeamPosition::StartingPitcher && position <= eZarvoTeamPosition::RightField;
}

/// Finds a roster's men among the club's kept men where there are some, and else looks each of them up.
class RosterMen {
public:
    explicit RosterMen(ClubPlayers* kept) : _kept(kept) {
        // Stock is taken once for a pass over a roster list, before the first `Find`.
        if (_kept != nullptr) {
            _kept->TakeStock();
        }
    }

    /// Holds until the next question.
    const ClubPlayers::Man& Find(int id) {
        if (_kept != nullptr) {
            return _kept->Find(id);
        }
        _lookedUp.player = PlayerWithId(id);
        // For an unknown man only `player` is reset, while the id and position are still those of
        // the man before. Callers must therefore look at `player` first.
        if (_lookedUp.player) {
            _lookedUp.naturalPosition = _lookedUp.player->NaturalPosition();
            _lookedUp.id = _lookedUp.player->Id();
        }
        return _lookedUp;
    }

private:
    ClubPlayers* _kept;
    ClubPlayers::Man _lookedUp;
};

}  // namespace

LineupCard::LineupCard(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
                       game::TeamSide teamSide, eTeam team)
    : _useDesignatedHitter(useDesignatedHitter),
      _rosterType(rosterType),
      _teamRosterData(std::move(teamRoster)),
      _teamSide(teamSide),
      _team(team) {
    // The histories need their allocator before the first entry goes in, because
    // `GiveListsTheRoom` replaces them with empty lists.
    GiveListsTheRoom();
    FillFromRoster(nullptr);
}

LineupCard::LineupCard(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
                       game::TeamSide teamSide, eTeam team, ClubPlayers& players)
    : _useDesignatedHitter(useDesignatedHitter),
      _rosterType(rosterType),
      _teamRosterData(std::move(teamRoster)),
      _teamSide(teamSide),
      _team(team) {
    GiveListsTheRoom();
    FillFromRoster(&players);
}

// Writes the card anew for another game, reusing its entries and its room. Handlers of the stat
// events are not touched, which is what `HasNoListeners` can be asked about.
void LineupCard::Refill(bool useDesignatedHitter, eRosterType rosterType, std::shared_ptr<TeamRoster> teamRoster,
                        game::TeamSide teamSide, eTeam team, ClubPlayers& players) {
    // The saved lineup shares its entries with the current one. It has to let go first, or
    // `KeepSpareEntries` would count two holders and keep none of the shared entries.
    if (_hasLineupToRestore) {
        _lineupToRestore.Clear();
        _hasLineupToRestore = false;
    }
    // Must come before `Clear`, which would free the entries instead of leaving them to be reused.
    KeepSpareEntries();
    _lineup.Clear();
    _useDesignatedHitterToRestore = false;
    _lastPitcherRemovedToRestore = false;
    _allBenchPlayers.clear();
    _allPitchers.clear();
    _useDesignatedHitter = useDesignatedHitter;
    _rosterType = rosterType;
    _lastPitcherRemoved = false;
    _teamRosterData = std::move(teamRoster);
    _teamSide = teamSide;
    _team = team;
    FillFromRoster(&players);
}

// Only the contents go: the histories keep the allocator that they were given, so a refill does
// not have to give it again.
void LineupCard::Lineup::Clear() {
    for (BatterHistory& history : usedBatters) {
        history.clear();
    }
    usedPitchers.clear();
    bench.clear();
    benchIds.clear();
    bullpen.clear();
    fieldPositions.clear();
}

// A list's allocator cannot be set directly, but `EntryRoomAllocator` travels with a move
// assignment, so assigning an empty list brings it in. The bench and the bullpen are not given the
// room.
void LineupCard::GiveListsTheRoom() {
    for (BatterHistory& history : _lineup.usedBatters) {
        history = BatterHistory(BatterHistory::allocator_type(_room));
    }
    _lineup.usedPitchers = PitcherHistory(PitcherHistory::allocator_type(_room));
}

// Takes the lineup's entries apart into spare entries and spare game data, which the `New...`
// methods below write over. It leaves null pointers behind in the histories, so `Clear` must
// follow.
void LineupCard::KeepSpareEntries() {
    const auto keep = [this](auto& entry, auto& spares) {
        // Somebody else still holds this entry, for instance from `GetCurrentBatterEntry`;
        // rewriting it would turn it into another man under that holder.
        if (entry.use_count() != 1) {
            return;
        }
        // A pitcher who bats shares his game data between his two entries: it is kept with the second of them.
        if (std::shared_ptr<GamePlayerData> gameData = entry->TakeGameData(); gameData.use_count() == 1) {
            // For a pitcher who bats, the batter's entry comes first and finds two holders, so it
            // drops its share; the pitcher's entry then finds one and keeps the data. Kept at
            // both, one record would be handed to two men.
            _spareGameData.push_back(std::move(gameData));
        }
        spares.push_back(std::move(entry));
    };
    for (BatterHistory& history : _lineup.usedBatters) {
        for (std::shared_ptr<BatterEntry>& entry : history) {
            keep(entry, _spareBatters);
        }
    }
    for (std::shared_ptr<PitcherEntry>& entry : _lineup.usedPitchers) {
        keep(entry, _sparePitchers);
    }
}

// A spare is overwritten as a whole value, so nothing of the man who had it before stays in it.
std::shared_ptr<GamePlayerData> LineupCard::NewGameData(const std::shared_ptr<PlayerData>& player, bool setStamina) {
    if (_spareGameData.empty()) {
        return std::allocate_shared<GamePlayerData>(EntryRoomAllocator<GamePlayerData>(_room), player, setStamina);
    }
    std::shared_ptr<GamePlayerData> gameData = std::move(_spareGameData.back());
    _spareGameData.pop_back();
    *gameData = GamePlayerData(player, setStamina);
    return gameData;
}

// The id is used only to rewrite a spare; an entry made new is built from the game data alone.
std::shared_ptr<LineupCard::BatterEntry> LineupCard::NewBatterEntry(std::shared_ptr<GamePlayerData> gameData,
                                                                    int playerId) {
    if (_spareBatters.empty()) {
        return std::allocate_shared<BatterEntry>(EntryRoomAllocator<BatterEntry>(_room), std::move(gameData));
    }
    std::shared_ptr<BatterEntry> entry = std::move(_spareBatters.back());
    _spareBatters.pop_back();
    entry->Rewrite(std::move(gameData), playerId);
    return entry;
}

// Works as `NewBatterEntry` does, with spares of its own, since the two kinds of entry are
// different types.
std::shared_ptr<LineupCard::PitcherEntry> LineupCard::NewPitcherEntry(std::shared_ptr<GamePlayerData> gameData,
                                                                      int playerId) {
    if (_sparePitchers.empty()) {
        return std::allocate_shared<PitcherEntry>(EntryRoomAllocator<PitcherEntry>(_room), std::move(gameData));
    }
    std::shared_ptr<PitcherEntry> entry = std::move(_sparePitchers.back());
    _sparePitchers.pop_back();
    entry->Rewrite(std::move(gameData), playerId);
    return entry;
}

bool LineupCard::HasNoListeners() const {
    return OnBattingStatUpdate.IsEmpty() && OnPitchingStatUpdate.IsEmpty() && OnFieldingStatUpdate.IsEmpty();
}

// Shares out the roster into empty lists. The steps depend on their order: the full bench is
// copied after both halves of the roster are in, and the designated hitter's place can be found
// only once `fieldPositions` is filled.
void LineupCard::FillFromRoster(ClubPlayers* players) {
    // Room for the whole roster in each list that it is shared out to, made once rather than grown a player at a time.
    const std::size_t rosterPlayers = _teamRosterData->Fielders().size() + _teamRosterData->Pitchers().size();
    _lineup.bench.reserve(rosterPlayers);
    _lineup.benchIds.reserve(rosterPlayers);
    _lineup.bullpen.reserve(rosterPlayers);
    _allPitchers.reserve(rosterPlayers);
    _lineup.fieldPositions.reserve(kBatterCount);
    AddRosterFielders(players);
    AddRosterPitchers(players);
    // Copied before any substitution, so this list stays whole while the bench in the lineup
    // shrinks.
    _allBenchPlayers = _lineup.bench;
    // The roster's first `kBatterCount` fielders are the batting order. Place i takes the position
    // of entry i even if its man was left off the card, which keeps places and positions aligned.
    // The roster must have that many entries.
    for (int i = 0; i < kBatterCount; ++i) {
        _lineup.fieldPositions.push_back(_teamRosterData->Fielders().at(i).ZarvoPosition);
    }
    // A lineup written for a designated hitter can meet a park without one, as a tutorial's away club does: his
    // place in the order is then the pitcher's, who takes it when he comes in.
    if (!_useDesignatedHitter) {
        DisableDHPosition();
    }
}

// Sends each man of the fielders' list to one of three places: the history of his slot if he
// starts, the bullpen if he is a natural pitcher, and otherwise the bench.
void LineupCard::AddRosterFielders(ClubPlayers* players) {
    RosterMen men(players);
    int index = 0;
    for (const ZarvoTeam::LineupEntry& entry : _teamRosterData->Fielders()) {
        // Counted before the skips below, so an entry that is passed over still uses up its place:
        // with the pitcher's entry at index 3, the next man is at 4.
        const bool isInBattingOrder = index++ < kBatterCount;
        // This id marks the place where the pitcher bats and names no man. `ReplacePitcher` fills
        // the slot when he comes in.
        if (entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId) {
            continue;
        }
        const ClubPlayers::Man& man = men.Find(entry.PlayerId);
        const std::shared_ptr<PlayerData>& player = man.player;
        // An invalid position is logged but does not stop the entry; a known man is still placed
        // by the tests below.
        if (!ZarvoTeamPositionExt::IsValid(entry.ZarvoPosition)) {
            framework::Log::Error(
                "Invalid eZarvoTeamPosition in lineup! Team: {0}  Player: {1}) {2} {3}  lineupPosition: {4}  "
                "eZarvoTeamPosition: {5}",
                _team, entry.PlayerId, player ? std::string_view(player->FirstName()) : kNoName,
                player ? std::string_view(player->LastName()) : kNoName, entry.LineupPosition,
                engine::ToInt(entry.ZarvoPosition));
        }
        // A man the league does not know has no record to put on the card.
        if (!player) {
            continue;
        }
        const eOffensePosition slot = SlotOf(entry.ZarvoPosition);
        // Without a designated hitter this slot is kept for the pitcher, so the man listed for it
        // goes neither into the order nor onto the bench.
        if (slot == eOffensePosition::PitcherOrDH && !_useDesignatedHitter) {
            continue;
        }
        if (isInBattingOrder && slot != eOffensePosition::None) {
            History(slot).push_back(NewBatterEntry(NewGameData(player, false), man.id));
        } else if (man.IsNaturalPitcher()) {
            _allPitchers.push_back(player);
            _lineup.bullpen.emplace_back(entry.PlayerId, ZarvoTeam::kReliefPitcherRotationPosition);
        } else {
            AddToBench(player, man.id);
        }
    }
}

// A natural pitcher keeps the rotation position from the roster, which is how the closer is found
// later. Another man on this list goes to the bench, and an unknown one is passed over without a
// log.
void LineupCard::AddRosterPitchers(ClubPlayers* players) {
    RosterMen men(players);
    for (const ZarvoTeam::PitcherInfo& info : _teamRosterData->Pitchers()) {
        const ClubPlayers::Man& man = men.Find(info.PlayerId);
        if (man.player && man.IsNaturalPitcher()) {
            _allPitchers.push_back(man.player);
            _lineup.bullpen.push_back(info);
        } else if (man.player) {
            AddToBench(man.player, man.id);
        }
    }
}

std::string LineupCard::ToString() const {
    return std::string(engine::EnumName(_team));
}

// The answer depends on the designated hitter flag, so the same position can have another slot
// after `DisableDHPosition`.
eOffensePosition LineupCard::SlotOf(eZarvoTeamPosition position) const {
    return ZarvoTeamPositionExt::GetStartingOffensivePosition(position, _useDesignatedHitter);
}

// False for every place with a designated hitter, since the pitcher then does not bat.
bool LineupCard::IsPitchersPlace(int battingPosition) const {
    return !_useDesignatedHitter && SlotAt(battingPosition) == eOffensePosition::PitcherOrDH;
}

// Copies the lists but shares the entries in them: what comes back later is who stood where, not
// what an entry held at this moment. The two flags lie outside the lineup and are saved beside it.
void LineupCard::SaveBlackboardData() {
    _lineupToRestore = _lineup;
    _hasLineupToRestore = true;
    _useDesignatedHitterToRestore = _useDesignatedHitter;
    _lastPitcherRemovedToRestore = _lastPitcherRemoved;
}

// Needs an earlier `SaveBlackboardData`. It copies rather than moves, so the same save can be
// restored more than once.
void LineupCard::RestoreBlackboardData() {
    _lineup = _lineupToRestore;
    _useDesignatedHitter = _useDesignatedHitterToRestore;
    _lastPitcherRemoved = _lastPitcherRemovedToRestore;
}

// Brings in the starter as well as a reliever, since `FillFromRoster` leaves `usedPitchers` empty.
void LineupCard::ReplacePitcher(const std::shared_ptr<PlayerData>& replacementPitcher, bool takesStamina) {
    // From here on the id is read from the entry, so the argument may be an element of the bench
    // that `TakeOffBench` erases.
    const auto entry = NewPitcherEntry(NewGameData(replacementPitcher, takesStamina), replacementPitcher->Id());
    std::erase_if(_lineup.bullpen,
                  [&entry](const ZarvoTeam::PitcherInfo& info) { return info.PlayerId == entry->PlayerId(); });
    // A position player may take the mound; he can then no longer come off the bench as well.
    TakeOffBench(entry->PlayerId());
    _lineup.usedPitchers.push_back(entry);
    if (!_useDesignatedHitter) {
        // The pitcher's batting entry shares the game data of his pitching entry, so both write to
        // one record.
        History(eOffensePosition::PitcherOrDH).push_back(NewBatterEntry(entry->GameData(), entry->PlayerId()));
        // The mound is filled again, so `GetCurrentPitcherEntry` may answer with a pitcher once
        // more.
        _lastPitcherRemoved = false;
    }
}

void LineupCard::ReplaceBatterFromBench(int battingPosition, const std::shared_ptr<PlayerData>& replacementBatter) {
    // The argument may be an element of the bench.
    const int id = replacementBatter->Id();
    // Must come before `TakeOffBench`, which may destroy the very pointer that the argument refers
    // to.
    AppendBatter(battingPosition, replacementBatter);
    TakeOffBench(id);
    if (IsPitchersPlace(battingPosition)) {
        // Whoever bats for the pitcher takes him out of the game: until `ReplacePitcher` brings in
        // the next one, there is no current pitcher.
        _lastPitcherRemoved = true;
    }
}

// The man at the end of a history is the current one, so appending is the whole substitution; the
// man before him stays for the lists of replaced batters. The place must have a slot.
void LineupCard::AppendBatter(int battingPosition, const std::shared_ptr<PlayerData>& player) {
    History(SlotAt(battingPosition)).push_back(NewBatterEntry(NewGameData(player, false), player->Id()));
}

// `bench` and `benchIds` run in parallel, with the same man at the same index. Add to both and
// erase from both, or later removals take the wrong man.
void LineupCard::AddToBench(std::shared_ptr<PlayerData> player, int playerId) {
    _lineup.bench.push_back(std::move(player));
    _lineup.benchIds.push_back(playerId);
}

// Runs from the back, so an erasure does not shift the places still to be looked at, and it goes
// on after a match. With ids 7, 4, 7 it erases index 2, then index 0, and leaves 4. An empty bench
// ends the loop at once.
void LineupCard::TakeOffBench(int playerId) {
    for (std::size_t place = _lineup.benchIds.size(); place-- > 0;) {
        if (_lineup.benchIds[place] == playerId) {
            _lineup.bench.erase(_lineup.bench.begin() + static_cast<std::ptrdiff_t>(place));
            _lineup.benchIds.erase(_lineup.benchIds.begin() + static_cast<std::ptrdiff_t>(place));
        }
    }
}

// Batting for the pitcher also means that a new one must come in, so his place needs a pitcher
// replacement to be allowed too.
bool LineupCard::IsBatterReplacementAllowed(int battingPosition) const {
    return !_lineup.bench.empty() && (!IsPitchersPlace(battingPosition) || IsPitcherReplacementAllowed());
}

// The pitcher takes over the designated hitter's batting place: if that is place 3,
// `fieldPositions[3]` becomes the starting pitcher and the others keep theirs. Without such a
// place only the flag changes, so a second call does no more.
void LineupCard::DisableDHPosition() {
    if (const int place = GetDHBatterPosition(); place >= 0) {
        _lineup.fieldPositions[place] = eZarvoTeamPosition::StartingPitcher;
    }
    _useDesignatedHitter = false;
}

void LineupCard::SwitchPlayerFieldPositions(eZarvoTeamPosition position1, eZarvoTeamPosition position2) {
    if (position1 == position2 || !IsPositionOnTheField(position1) || !IsPositionOnTheField(position2)) {
        framework::Log::Error("LineupCard::SwitchPlayerFieldPositions: Invalid positions: {0} and {1}", position1,
                              position2);
        return;
    }
    // Both positions are looked up before anything is changed, so a failure leaves the card as it
    // was.
    const auto first = std::ranges::find(_lineup.fieldPositions, position1);
    const auto second = std::ranges::find(_lineup.fieldPositions, position2);
    const auto missing = _lineup.fieldPositions.end();
    if (first == missing || second == missing) {
        framework::Log::Error("LineupCard::SwitchPlayerFieldPositions: Failed to find {0} in _fieldPositions",
                              first == missing ? position1 : position2);
        return;
    }
    // `fieldPositions` goes by batting place, so this changes what two men play and not when they
    // bat. With shortstop at place 1 and left field at place 4, place 1 now reads left field. The
    // entries below change slots to match, so place 1 still leads to the same man.
    std::swap(*first, *second);
    const eOffensePosition slot1 = SlotOf(position1);
    const eOffensePosition slot2 = SlotOf(position2);
    // A pitcher who does not bat has no line to hand over, and the pitcher's place before the starter comes in has
    // nobody in it: each man who is there moves to the other line, and nobody is made up for the empty one.
    if (slot1 == slot2 || slot1 == eOffensePosition::None || slot2 == eOffensePosition::None) {
        return;
    }
    // Only the last entry of each history moves; men replaced earlier stay with the slot they
    // left.
    BatterHistory& history1 = History(slot1);
    BatterHistory& history2 = History(slot2);
    // Both men are taken off before either is put on, or one would be pushed on top of the other.
    // The move leaves a null at the end, which must be popped, since the last entry counts as the
    // current man.
    std::shared_ptr<BatterEntry> head1 = history1.empty() ? nullptr : std::move(history1.back());
    std::shared_ptr<BatterEntry> head2 = history2.empty() ? nullptr : std::move(history2.back());
    if (head1) {
        history1.pop_back();
    }
    if (head2) {
        history2.pop_back();
    }
    if (head2) {
        history1.push_back(std::move(head2));
    }
    if (head1) {
        history2.push_back(std::move(head1));
    }
}

// Gives -1 when nobody in the order is a designated hitter.
int LineupCard::GetDHBatterPosition() const {
    const auto place = std::ranges::find(_lineup.fieldPositions, eZarvoTeamPosition::DesignatedHitter);
    return place == _lineup.fieldPositions.end() ? -1 : static_cast<int>(place - _lineup.fieldPositions.begin());
}

// A place outside the order, such as the -1 of `GetPlayerBatterPosition`, reads as a bench player.
eZarvoTeamPosition LineupCard::GetZarvoPosForBattingPos(int battingPos) const {
    const bool isInOrder = battingPos >= 0 && battingPos < std::ssize(_lineup.fieldPositions);
    return isInOrder ? _lineup.fieldPositions[battingPos] : eZarvoTeamPosition::BenchPlayer;
}

std::shared_ptr<BatterEntry> LineupCard::GetCurrentBatterEntry(int battingPosition) const {
    return GetCurrentBatterEntry(SlotAt(battingPosition));
}

// Null has two meanings: the slot is not a valid one, or nobody has filled it yet, as with the
// pitcher's before the starter comes in.
std::shared_ptr<BatterEntry> LineupCard::GetCurrentBatterEntry(eOffensePosition offensePosition) const {
    if (!eOffensePositionExt::IsValid(offensePosition)) {
        return nullptr;
    }
    const BatterHistory& history = _lineup.usedBatters[engine::ToInt(offensePosition)];
    return history.empty() ? nullptr : history.back();
}

// Finds the same entry as `GetCurrentBatterEntry` without sharing its ownership.
// `KeepSpareEntries` cannot see such a pointer, so do not hold it across a `Refill`.
const BatterEntry* LineupCard::CurrentBatterLine(int battingPosition) const {
    const eOffensePosition slot = SlotAt(battingPosition);
    if (!eOffensePositionExt::IsValid(slot)) {
        return nullptr;
    }
    const BatterHistory& history = _lineup.usedBatters[engine::ToInt(slot)];
    return history.empty() ? nullptr : history.back().get();
}

// Guards the `front()` and `back()` calls below, which are undefined on an empty list.
bool LineupCard::HasPitcher() const {
    framework::Log::Warning(!_lineup.usedPitchers.empty(), "User Pitcher is not set properly");
    return !_lineup.usedPitchers.empty();
}

// Null also after somebody has batted for the pitcher, while `GetLastPitcherEntry` still gives the
// man who was taken out.
std::shared_ptr<PitcherEntry> LineupCard::GetCurrentPitcherEntry() const {
    return HasPitcher() && !_lastPitcherRemoved ? _lineup.usedPitchers.back() : nullptr;
}

std::shared_ptr<PitcherEntry> LineupCard::GetFirstPitcherEntry() const {
    return HasPitcher() ? _lineup.usedPitchers.front() : nullptr;
}

std::shared_ptr<PitcherEntry> LineupCard::GetLastPitcherEntry() const {
    return HasPitcher() ? _lineup.usedPitchers.back() : nullptr;
}

std::shared_ptr<PlayerData> LineupCard::GetCurrentPitcherData() const {
    const auto entry = GetCurrentPitcherEntry();
    return entry ? entry->PlayerData() : nullptr;
}

// The cast needs both enums to number the field positions alike. The pitcher is asked for apart,
// because with a designated hitter his slot holds another man.
std::shared_ptr<PlayerEntry> LineupCard::GetCurrentFielderEntry(eDefensePosition defensePosition) const {
    if (defensePosition == eDefensePosition::ke_Pitcher) {
        return GetCurrentPitcherEntry();
    }
    return GetCurrentBatterEntry(static_cast<eOffensePosition>(defensePosition));
}

std::shared_ptr<PlayerData> LineupCard::GetCloserPitcher() const {
    const int closerId = GetCloserPitcherId();
    return closerId < 0 ? nullptr : PlayerWithId(closerId);
}

// Searches the men still in the bullpen. `ReplacePitcher` erases whoever comes in, so a closer who
// has pitched gives -1.
int LineupCard::GetCloserPitcherId() const {
    const auto closer = std::ranges::find(_lineup.bullpen, ZarvoTeam::kCloserPitcherRotationPosition,
                                          &ZarvoTeam::PitcherInfo::RotationPosition);
    return closer == _lineup.bullpen.end() ? -1 : closer->PlayerId;
}

// An empty slot gives null instead of being left out, because `InBattingOrder` finds men by their
// slot's number.
LineupCard::Players LineupCard::GetCurrentBatters() const {
    Players players;
    players.reserve(_lineup.usedBatters.size());
    for (const BatterHistory& history : _lineup.usedBatters) {
        players.push_back(history.empty() ? nullptr : history.back()->PlayerData());
    }
    return players;
}

LineupCard::Players LineupCard::GetStartingBatters() const {
    Players players;
    players.reserve(_lineup.usedBatters.size());
    for (const BatterHistory& history : _lineup.usedBatters) {
        players.push_back(history.empty() ? nullptr : history.front()->PlayerData());
    }
    return players;
}

// Takes a list by slot and gives one by batting place: if place 0 has slot 5, its man is
// `bySlot[5]`. A place without a slot gives null, so the places after it do not move up.
LineupCard::Players LineupCard::InBattingOrder(const Players& bySlot) const {
    Players players;
    for (int place = 0; place < kBatterCount; ++place) {
        const eOffensePosition slot = SlotAt(place);
        players.push_back(slot == eOffensePosition::None ? nullptr : bySlot[engine::ToInt(slot)]);
    }
    return players;
}

LineupCard::Players LineupCard::GetCurrentBattersInBattingOrder() const {
    return InBattingOrder(GetCurrentBatters());
}

LineupCard::Players LineupCard::GetStartingBattersInBattingOrder() const {
    return InBattingOrder(GetStartingBatters());
}

// Goes slot by slot, so the order says nothing about who was replaced first.
LineupCard::Players LineupCard::GetSubbedBatters() const {
    Players players;
    for (const Players& ofSlot : GetSubbedBattersByPosition()) {
        players.insert(players.end(), ofSlot.begin(), ofSlot.end());
    }
    return players;
}

std::array<LineupCard::Players, LineupCard::kBatterCount> LineupCard::GetSubbedBattersByPosition() const {
    std::array<Players, kBatterCount> players;
    for (int slot = 0; slot < kBatterCount; ++slot) {
        const BatterHistory& history = _lineup.usedBatters[slot];
        for (const auto& entry : history) {
            // The last entry is the man there now. Natural pitchers are left out here, as
            // `GetSubbedPitchers` covers them.
            if (entry != history.back() && !IsNaturalPitcher(*entry->PlayerData())) {
                players[slot].push_back(entry->PlayerData());
            }
        }
    }
    return players;
}

LineupCard::Players LineupCard::GetSubbedPitchers() const {
    Players players;
    for (const auto& entry : _lineup.usedPitchers) {
        // A pitcher who was batted for is still the last entry, so he is listed only once the next
        // one has come in.
        if (entry != _lineup.usedPitchers.back()) {
            players.push_back(entry->PlayerData());
        }
    }
    return players;
}

// Looks at the current men only: a batter who has been replaced gives -1, though
// `GetBatterEntryByPlayerId` still finds him.
int LineupCard::GetPlayerBatterPosition(int playerId) const {
    for (int place = 0; place < kBatterCount; ++place) {
        if (const auto entry = GetCurrentBatterEntry(place); entry && entry->PlayerId() == playerId) {
            return place;
        }
    }
    return -1;
}

// Both outputs are written even when the answer is false; the batting place is then -1.
bool LineupCard::GetPlayerPositions(int playerId, eOffensePosition& defensePosition, int& batterPosition) const {
    batterPosition = GetPlayerBatterPosition(playerId);
    defensePosition = SlotAt(batterPosition);
    return batterPosition >= 0;
}

std::shared_ptr<BatterEntry> LineupCard::GetBatterEntryByPlayerId(int playerId) const {
    for (const BatterHistory& history : _lineup.usedBatters) {
        if (const auto entry = std::ranges::find(history, playerId, &BatterEntry::PlayerId); entry != history.end()) {
            return *entry;
        }
    }
    return nullptr;
}

std::shared_ptr<PitcherEntry> LineupCard::GetPitcherEntryByPlayerId(int playerId) const {
    const auto entry = std::ranges::find(_lineup.usedPitchers, playerId, &PitcherEntry::PlayerId);
    return entry == _lineup.usedPitchers.end() ? nullptr : *entry;
}

// A pitcher who bats has two entries, and his batting one is given.
std::shared_ptr<PlayerEntry> LineupCard::GetPlayerEntryByPlayerId(int playerId) const {
    if (auto batter = GetBatterEntryByPlayerId(playerId)) {
        return batter;
    }
    return GetPitcherEntryByPlayerId(playerId);
}

bool LineupCard::TryGetPlayerEntryByPlayerId(int playerId, std::shared_ptr<PlayerEntry>& playerEntry) const {
    playerEntry = GetPlayerEntryByPlayerId(playerId);
    return playerEntry != nullptr;
}

// The roster is asked as well, since men on the bench or in the bullpen have no entry yet.
bool LineupCard::HasPlayer(int playerId) const {
    return GetPlayerEntryByPlayerId(playerId) || _teamRosterData->HasPlayer(playerId);
}

void LineupCard::Dump(std::string_view title) const {
    const auto nameOf = [](const std::shared_ptr<PlayerData>& player) {
        return player ? player->ToString() : std::string("<none>");
    };
    // Reads each index as a batting place to name its position, so it needs a list in batting
    // order; `list` takes any other.
    const auto order = [&](std::string_view heading, const Players& players) {
        framework::Log::Info("{0}", heading);
        for (int place = 0; place < std::ssize(players); ++place) {
            framework::Log::Info("  [{0}] {1} {2}", place,
                                 fmt::format("{:>16}", engine::EnumName(GetZarvoPosForBattingPos(place))),
                                 nameOf(players[place]));
        }
    };
    const auto list = [&](std::string_view heading, const Players& players) {
        framework::Log::Info("");
        framework::Log::Info("{0}", heading);
        for (int index = 0; index < std::ssize(players); ++index) {
            framework::Log::Info("  [{0}] {1}", index, nameOf(players[index]));
        }
    };
    Players relievers;
    Players starters;
    for (const ZarvoTeam::PitcherInfo& info : _lineup.bullpen) {
        (info.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition ? relievers : starters)
            .push_back(PlayerWithId(info.PlayerId));
    }
    std::size_t entries = 0;
    for (const BatterHistory& history : _lineup.usedBatters) {
        entries += history.size();
    }
    // A slot starts with at most one man, so more entries than slots means that somebody was
    // replaced.
    const bool hasSubstitutions = entries > static_cast<std::size_t>(kBatterCount);

    framework::Log::Info(" --- {0} ---   ", title);
    framework::Log::Info("Lineup: {0}  DH: {1}", _team, _useDesignatedHitter);
    order(" Batting order: ", GetCurrentBattersInBattingOrder());
    if (hasSubstitutions) {
        framework::Log::Info("");
        order(" Batting order prior to any subs: ", GetStartingBattersInBattingOrder());
    }
    list(" Batters available: ", _lineup.bench);
    framework::Log::Info("");
    framework::Log::Info(" Pitcher: {0}", nameOf(GetCurrentPitcherData()));
    const auto closer = GetCloserPitcher();
    framework::Log::Info(" Closer : {0}", closer ? closer->ToString() : std::string("<already used>"));
    list(" Available Relief:", relievers);
    list(" Available Starters:", starters);
    if (hasSubstitutions) {
        framework::Log::Info("");
        framework::Log::Info(" Used Batters");
        const auto replaced = GetSubbedBattersByPosition();
        for (int slot = 0; slot < kBatterCount; ++slot) {
            if (replaced[slot].empty()) {
                continue;
            }
            framework::Log::Info("  {0}", static_cast<eOffensePosition>(slot));
            for (const auto& player : replaced[slot]) {
                framework::Log::Info("   {0}", nameOf(player));
            }
        }
    }
    if (const Players replaced = GetSubbedPitchers(); !replaced.empty()) {
        list(" Used Pitchers", replaced);
    }
    framework::Log::Info("");
}

}  // namespace game
