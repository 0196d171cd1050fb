#include "game/season/simulation/sim_scoreboard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/club_players.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_id_table.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"

namespace game {
namespace {

constexpr int kSimPercent = 100;
constexpr std::size_t kSimBases = std::tuple_size_v<SimScoreboard::Bases>;
// What `InjuryOf` answers for a fit man.
const std::shared_ptr<PlayerInjury> kNoInjury;

eBaseType SimBase(std::size_t index) {
    return static_cast<eBaseType>(index);
}

int PercentOfRating(int rating, float percent) {
    return static_cast<int>(static_cast<float>(rating) * (percent / kSimPercent));
}

}  // namespace

bool PassesSimCheck(int chance) {
    return chance >= engine::PlayRandom().Range(0, kSimPercent);
}

std::string SimPlayerInfo::ToString() const {
    return playerData != nullptr ? playerData->ToString() : std::string();
}

/// The ratings that the simulated games have read, kept from one game to the next. A game's first look at each of a
/// player's ratings read his rating records and his career, scattered through the heap, and took shares of the
/// records. What earlier games read stands while the same ratings list answers and nothing that ratings are read from
/// has changed.
///
/// The values lie side by side in the order that the games first looked at the men, a club's men together as its
/// games list them, and a table by id holds only where each man's values lie: the ids of a league's men are spread
/// further winter by winter, as the players made for it join the clubs, and values laid out by id would be read from
/// as many places apart. For the same reason the table holds two bytes a man: a game looks in it for each of its men,
/// and the more ids share a line of it, the fewer lines a day of games reads.
struct SimScoreboard::KeptRatings {
    // A game copies a man's values of each kind at once, and only of a kind that earlier games read: on lines of their
    // own, where lying across the lines of their neighbours they would mostly take four, and with the marks of what
    // was read between the two kinds, so that a man read only at the plate or only on the mound is read from two
    // lines of the three.
    struct alignas(64) Values {
        std::array<float, kRatingCount> batting{};
        std::bitset<kRatingCount> battingRead;
        std::bitset<kRatingCount> pitchingRead;
        std::array<float, kRatingCount> pitching{};
    };

    /// One past the place of a man's values among this generation's; 0 for a man without any yet.
    using Place = std::uint16_t;

    /// Forgets every player's values unless the ratings stand as they did when the last game began.
    void TakeStock() {
        const std::uint64_t revision = RatingsRevision::Current();
        const std::uint64_t list = PlayerDataManager::Instance()->RatingsIdentity();
        if (revision == _revision && list == _list) {
            return;
        }
        _revision = revision;
        _list = list;
        // Laid out anew in the order of the coming looks. The table is a few kilobytes, cleared once a change.
        _values.clear();
        std::ranges::fill(_places, Place{0});
    }

    /// His values; null past the table's reach, once the places run out, and once anything that ratings are read from
    /// has changed since the game began. Good until the next call.
    Values* Of(int playerId) {
        const std::size_t slot = PlayerIdSlot(playerId);
        if (slot >= kReach || RatingsRevision::Current() != _revision) {
            return nullptr;
        }
        if (slot < _places.size() && _places[slot] != 0) {
            return &_values[_places[slot] - 1];
        }
        return FirstOf(slot);
    }

    /// Gives the man of `slot` his place among the values of this generation.
    Values* FirstOf(std::size_t slot) {
        // Far more men than a league has: the others' ratings are read from their records.
        if (_values.size() >= kMostValues) {
            return nullptr;
        }
        if (slot >= _places.size()) {
            _places.resize(slot + 1, Place{0});
        }
        _values.emplace_back();
        _places[slot] = static_cast<Place>(_values.size());
        return &_values.back();
    }

    /// Lets go of every value and place.
    void Forget() {
        std::vector<Values>().swap(_values);
        std::vector<Place>().swap(_places);
    }

    // Past this reach (only a damaged file could hold such an id) a player's ratings are read from his records.
    static constexpr std::size_t kReach = std::size_t{1} << 17;
    static constexpr std::size_t kMostValues = std::numeric_limits<Place>::max();

    std::vector<Values> _values;  // In the order of the first looks of this generation.
    std::vector<Place> _places;   // By `PlayerIdSlot`.
    std::uint64_t _revision = 0;
    std::uint64_t _list = 0;
};

void SimScoreboard::ForgetKeptRatings() {
    engine::Global<KeptRatings>().Forget();
}

std::size_t SimScoreboard::KeptRatingsHeld() {
    return engine::Global<KeptRatings>()._values.size();
}

void SimScoreboard::PrepareForGame(eTeam homeTeam, eTeam awayTeam) {
    Reset();
    engine::Global<KeptRatings>().TakeStock();
    _keptRevision = engine::Global<KeptRatings>()._revision;
    for (const int id : _playerIds) {
        if (const std::size_t slot = PlayerIdSlot(id); slot < _placeById.size()) {
            _placeById[slot] = 0;
        }
    }
    _players.clear();
    _playerIds.clear();
    Side(TeamSide::Home).team = homeTeam;
    Side(TeamSide::Away).team = awayTeam;
    _useMercyRule = GameSetup::Current().GetMercyRule();
    _injurySource = PlayerDataManager::Instance()->CurrentInjurySource();
    LookAgainAtTheFit();
    _rosterSize = GlobalData::Instance()->RosterSize();
    _avgPitchStaminaCost = PitcherSubstitutionUtility::GetAvergePitchCost(_rosterSize);
}

void SimScoreboard::Reset() {
    for (std::size_t index = 0; index < _sides.size(); ++index) {
        SideState& side = _sides[index];
        const eTeam team = side.team;
        _lastGameStats[index] = std::move(side.stats);
        _lastGameCards[index] = std::move(side.card);
        // The next game's staff is listed in the room of this one's.
        std::vector<int> pitcherIds = std::move(side.pitcherIds);
        pitcherIds.clear();
        side = {};
        side.team = team;
        side.pitcherIds = std::move(pitcherIds);
    }
    _inning = 1;
    _inningSide = eInningSide::Top;
    _gameOverType = eGameOverType::GameIsNotOver;
    _winningPitcherId = -1;
    _losingPitcherId = -1;
    ResetInningVars();
    _looseRecords.clear();
}

void SimScoreboard::ResetInningVars() {
    _outs = 0;
    _atBatsThisInning = 0;
    _hitsThisInning = 0;
    ClearBases();
}

void SimScoreboard::PreparePitchers(TeamSide side, eRosterType rosterType, ClubPlayers* men) {
    if (men != nullptr) {
        men->TakeStock();
    }
    Side(side).men = men;
    // Read through a constant club, which keeps the mark of its places.
    const ZarvoTeam& club = *SimulationDataManager::Instance()->GetZarvoTeam(Team(side), rosterType);
    const auto& staff = _rosterSize == kClassicRosterSize ? club.ClassicPitcherList() : club.FullPitcherList();
    std::vector<int>& ids = Side(side).pitcherIds;
    ids.reserve(staff.size());
    for (const auto& entry : staff) {
        ids.push_back(entry.PlayerId);
    }
}

PlayerPtr SimScoreboard::Pitcher(TeamSide side, std::size_t index) const {
    return ManOf(side, Side(side).pitcherIds.at(index));
}

PlayerPtr SimScoreboard::ManOf(TeamSide side, int playerId) const {
    ClubPlayers* men = Side(side).men;
    return men != nullptr ? men->Find(playerId).player : roster::Player(playerId);
}

void SimScoreboard::SetLineup(TeamSide side, std::shared_ptr<LineupCard> card, std::shared_ptr<TeamPlayerStats> stats) {
    Side(side).card = std::move(card);
    Side(side).stats = std::move(stats);
    for (GamePlayer& player : _players) {
        player.stats.at(engine::ToInt(side)) = nullptr;
    }
}

void SimScoreboard::HandLineupBack(TeamSide side) {
    const auto index = static_cast<std::size_t>(engine::ToInt(side));
    _lastGameStats.at(index) = std::move(Side(side).stats);
    _lastGameCards.at(index) = std::move(Side(side).card);
    for (GamePlayer& player : _players) {
        player.stats.at(index) = nullptr;
    }
}

std::shared_ptr<TeamPlayerStats> SimScoreboard::TakeLastGameStats(TeamSide side) {
    std::shared_ptr<TeamPlayerStats> stats = std::exchange(_lastGameStats.at(engine::ToInt(side)), nullptr);
    return stats != nullptr && stats.use_count() == 1 ? stats : nullptr;
}

std::shared_ptr<LineupCard> SimScoreboard::TakeLastGameCard(TeamSide side) {
    std::shared_ptr<LineupCard> card = std::exchange(_lastGameCards.at(engine::ToInt(side)), nullptr);
    return card != nullptr && card.use_count() == 1 && card->HasNoListeners() ? card : nullptr;
}

SimScoreboard::GamePlayer& SimScoreboard::PlayerOf(int playerId) const {
    // The slots that the table has are all within its reach. A plate appearance asks this many times.
    const std::size_t slot = PlayerIdSlot(playerId);
    if (slot < _placeById.size() && _placeById[slot] != 0) {
        return _players[_placeById[slot] - 1];
    }
    return FirstLookAt(playerId);
}

SimScoreboard::GamePlayer& SimScoreboard::PlayerOfLine(const PlayerEntry& line) const {
    // The line keeps where its man was found, beside his id: the place is read rather than the table by id, whose
    // entries for a club's men lie farther apart winter by winter. A game holds one entry for each of its men, so the
    // one that bears his id is his, whichever game left the place on the line.
    const int playerId = line.PlayerId();
    if (const std::uint32_t place = line.SimulatedPlace();
        place < _players.size() && _players[place].playerId == playerId) {
        return _players[place];
    }
    GamePlayer& player = PlayerOf(playerId);
    line.SetSimulatedPlace(static_cast<std::uint32_t>(&player - _players.data()));
    return player;
}

SimScoreboard::GamePlayer& SimScoreboard::FirstLookAt(int playerId) const {
    // Player ids are small numbers: a table of them takes a few kilobytes, which the next games reuse.
    constexpr std::size_t kTableReach = std::numeric_limits<std::uint16_t>::max();
    const std::size_t slot = PlayerIdSlot(playerId);
    const bool idInReach = slot < kTableReach;
    const bool tableHoldsAll = _players.size() < kMostPlaced;
    if (!idInReach || !tableHoldsAll) {
        if (const auto known = std::ranges::find(_playerIds, playerId); known != _playerIds.end()) {
            return _players[static_cast<std::size_t>(known - _playerIds.begin())];
        }
    }
    if (idInReach && tableHoldsAll) {
        if (slot >= _placeById.size()) {
            _placeById.resize(slot + 1, 0);
        }
        _placeById[slot] = static_cast<Place>(_players.size() + 1);
    }
    _playerIds.push_back(playerId);
    return _players.emplace_back(GamePlayer{.playerId = playerId});
}

const BattingAttributes* SimScoreboard::BattingRecordOf(GamePlayer& player) const {
    if (!player.battingKnown) {
        player.batting = PlayerDataManager::Instance()->FindBattingAttributes(player.playerId);
        player.battingKnown = true;
    }
    return player.batting;
}

const PitchingAttributes* SimScoreboard::PitchingRecordOf(GamePlayer& player) const {
    if (!player.pitchingKnown) {
        player.pitching = PlayerDataManager::Instance()->FindPitchingAttributes(player.playerId);
        player.pitchingKnown = true;
    }
    return player.pitching;
}

const BattingAttributes& SimScoreboard::BattingOf(int playerId) const {
    return *BattingRecordOf(PlayerOf(playerId));
}

const PitchingAttributes& SimScoreboard::PitchingOf(int playerId) const {
    return *PitchingRecordOf(PlayerOf(playerId));
}

float SimScoreboard::BattingRating(int playerId, eAttributes attribute) const {
    const auto slot = static_cast<std::size_t>(attribute);
    if (slot >= kRatingCount) {
        return BattingOf(playerId).GetAttribute(attribute);
    }
    GamePlayer& player = PlayerOf(playerId);
    if (!player.battingRead.test(slot)) {
        player.battingRatings[slot] = FirstRead(player, attribute, true);
        player.battingRead.set(slot);
    }
    return player.battingRatings[slot];
}

float SimScoreboard::PitchingRating(int playerId, eAttributes attribute) const {
    const auto slot = static_cast<std::size_t>(attribute);
    if (slot >= kRatingCount) {
        return PitchingOf(playerId).GetAttribute(attribute);
    }
    GamePlayer& player = PlayerOf(playerId);
    if (!player.pitchingRead.test(slot)) {
        player.pitchingRatings[slot] = FirstRead(player, attribute, false);
        player.pitchingRead.set(slot);
    }
    return player.pitchingRatings[slot];
}

void SimScoreboard::CopyKeptRatings(GamePlayer& player) const {
    player.keptLookedAt = true;
    const KeptRatings::Values* kept = engine::Global<KeptRatings>().Of(player.playerId);
    if (kept == nullptr) {
        return;
    }
    // Nothing of his has been read in this game yet, so the slots of the kept values are free. A slot is read only
    // where its mark is set or the game has written it, so a kind without marks leaves its slots as they are.
    player.hasKept = true;
    player.keptBatting = kept->battingRead;
    player.keptPitching = kept->pitchingRead;
    if (player.keptBatting.any()) {
        player.battingRatings = kept->batting;
    }
    if (player.keptPitching.any()) {
        player.pitchingRatings = kept->pitching;
    }
}

float SimScoreboard::FirstRead(GamePlayer& player, eAttributes attribute, bool batting) const {
    // A game reads each of a few dozen men's ratings once: what earlier games read of a man is copied in at once,
    // rather than his place among the kept values being looked up again for each rating.
    const auto slot = static_cast<std::size_t>(attribute);
    if (!player.keptLookedAt) {
        CopyKeptRatings(player);
    }
    // What was kept holds until the ratings change, during the game too.
    const bool keptHolds = player.hasKept && RatingsRevision::Current() == _keptRevision;
    if (keptHolds && (batting ? player.keptBatting : player.keptPitching).test(slot)) {
        return (batting ? player.battingRatings : player.pitchingRatings)[slot];
    }
    const BaseAttributes* record =
        batting ? static_cast<const BaseAttributes*>(BattingRecordOf(player)) : PitchingRecordOf(player);
    const float value = record->GetAttribute(attribute);
    if (KeptRatings::Values* kept = keptHolds ? engine::Global<KeptRatings>().Of(player.playerId) : nullptr) {
        (batting ? kept->batting : kept->pitching)[slot] = value;
        (batting ? kept->battingRead : kept->pitchingRead).set(slot);
    }
    return value;
}

const std::shared_ptr<PlayerInjury>& SimScoreboard::InjuryOf(int playerId) const {
    // Nearly every man a game asks about is fit, and the list says so by one bit, where his place in the game's table
    // lies by his id: a club's men, made winter by winter, lie ever farther apart in it. The list stands still until
    // the game ends, so its answer is the one that his first look would keep, and a man found fit once is known so.
    if (!_injurySource.fromMatch) {
        const std::size_t slot = PlayerIdSlot(playerId);
        // Most men are found in the place of their slot: the others are looked for in the places that follow.
        std::uint32_t* fit = &_fitPlaces[slot % kFitPlaces];
        if (*fit == slot + 1) {
            return kNoInjury;
        }
        if (*fit != 0) {
            fit = FitPlaceOf(slot);
            if (fit != nullptr && *fit == slot + 1) {
                return kNoInjury;
            }
        }
        if (_injurySource.list == nullptr || !_injurySource.list->MayBeHurt(playerId)) {
            // A place holds a slot below its type's most: without a list, a damaged file's id may lie beyond.
            if (fit != nullptr && slot < std::numeric_limits<std::uint32_t>::max()) {
                *fit = static_cast<std::uint32_t>(slot + 1);
            }
            return kNoInjury;
        }
    }
    GamePlayer& player = PlayerOf(playerId);
    if (!player.injuryKnown) {
        LookUpInjury(player);
    }
    return player.injury;
}

std::uint32_t* SimScoreboard::FitPlaceOf(std::size_t slot) const {
    for (std::size_t probe = 1; probe < kFitProbes; ++probe) {
        std::uint32_t& place = _fitPlaces[(slot + probe) % kFitPlaces];
        if (place == 0 || place == slot + 1) {
            return &place;
        }
    }
    return nullptr;
}

void SimScoreboard::LookUpInjury(GamePlayer& player) const {
    player.injury = PlayerDataManager::Instance()->GetPlayerInjury(player.playerId, _injurySource);
    player.injuryKnown = true;
}

void SimScoreboard::LookAgainAtTheFit() {
    _fitPlaces.fill(0);
}

bool SimScoreboard::IsInjured(int playerId) const {
    return playerId != ZarvoTeam::kPitcherBatterEntryId && InjuryOf(playerId) != nullptr;
}

SimPlayerInfo SimScoreboard::InfoOf(TeamSide side, const PlayerPtr& player) const {
    GamePlayer& entry = PlayerOf(player->Id());
    if (PlayerStats* const known = entry.stats.at(engine::ToInt(side)); known != nullptr && entry.player == player) {
        return {.playerData = player.get(), .stats = known, .playerId = entry.playerId};
    }
    return LookUpInfo(side, player, entry);
}

SimPlayerInfo SimScoreboard::InfoOfEntry(TeamSide side, const PlayerEntry& line) const {
    const PlayerPtr& player = line.PlayerData();
    GamePlayer& entry = PlayerOfLine(line);
    if (PlayerStats* const known = entry.stats.at(engine::ToInt(side)); known != nullptr && entry.player == player) {
        return {.playerData = player.get(), .stats = known, .playerId = entry.playerId};
    }
    return LookUpInfo(side, player, entry);
}

SimPlayerInfo SimScoreboard::LookUpInfo(TeamSide side, const PlayerPtr& player, GamePlayer& entry) const {
    if (entry.player != player) {
        entry.player = player;
    }
    PlayerStats*& known = entry.stats.at(engine::ToInt(side));
    if (known == nullptr) {
        // His id as the game knows it: his record need not be read for it.
        const int id = entry.playerId;
        const TeamPlayerStats::Records& records = Stats(side).PlayerStatRecords();
        const auto found = std::ranges::find(records, id, &PlayerStats::Id);
        if (found == records.end()) {
            // Not kept: the lookup that fails says so and hands out a record of its own each time.
            return {.playerData = player.get(),
                    .stats = _looseRecords.emplace_back(Stats(side).GetPlayerStatsRecord(id)).get(),
                    .playerId = entry.playerId};
        }
        known = found->get();
    }
    return {.playerData = player.get(), .stats = known, .playerId = entry.playerId};
}

const PlayerPtr& SimScoreboard::SharedPlayer(const SimPlayerInfo& info) const {
    return PlayerOf(info.Id()).player;
}

SimPlayerInfo SimScoreboard::GetCurrentBatter() const {
    const TeamSide side = GetOffenseSide();
    return InfoOfEntry(side, *LineupCardOffense().CurrentBatterLine(BatterIndex(side)));
}

SimPlayerInfo SimScoreboard::GetCurrentPitcher() const {
    return InfoOfEntry(GetDefenseSide(), *LineupCardDefense().UsedPitchers().back());
}

int SimScoreboard::NumRunnersOnBase() const {
    return static_cast<int>(
        std::ranges::count_if(_runnersOnBase, [](const auto& runner) { return runner.has_value(); }));
}

std::optional<SimPlayerInfo> SimScoreboard::FindRunner(int playerId, eBaseType& base) const {
    for (std::size_t index = 0; index < kSimBases; ++index) {
        if (_runnersOnBase[index] && _runnersOnBase[index]->Id() == playerId) {
            base = SimBase(index);
            return _runnersOnBase[index];
        }
    }
    base = eBaseType::ke_None;
    return std::nullopt;
}

void SimScoreboard::AdvanceToNextBatter() {
    int& index = Side(GetOffenseSide()).batterIndex;
    index = (index + 1) % LineupCard::kBatterCount;
}

void SimScoreboard::BookRun(std::size_t base, bool isEarned) {
    const SimPlayerInfo runner = *std::exchange(_runnersOnBase[base], std::nullopt);
    const std::shared_ptr<PlayerStats> pitcher = StatsDefense().GetPlayerStatsRecord(runner.responsiblePitcherId);
    runner.Count(eStats::Runs);
    pitcher->UpdatePlayerStat(eStats::RunsAgainst, eStatUpdateMode::eSimulated, 1);
    if (isEarned) {
        pitcher->UpdatePlayerStat(eStats::EarnedRuns, eStatUpdateMode::eSimulated, 1);
    }
}

void SimScoreboard::ScoreRunner(std::size_t base, const SimPlayerInfo& batter, bool countRBIs) {
    BookRun(base, countRBIs);
    if (countRBIs) {
        batter.Count(eStats::RunsBattedIn);
    }
    UpdateScore(1);
}

void SimScoreboard::AdvanceRunners(int numBasesToAdvance, const SimPlayerInfo& batterData, bool countRBIs) {
    for (std::size_t base = kSimBases; numBasesToAdvance > 0 && base-- > 0;) {
        if (!_runnersOnBase[base]) {
            continue;
        }
        const std::size_t target = base + numBasesToAdvance;
        if (target >= kSimBases) {
            _log.PrintIf(_simData.DisplayGameState, "Runner scored from {0} {1}", SimBase(base), *_runnersOnBase[base]);
            ScoreRunner(base, batterData, countRBIs);
        } else {
            _runnersOnBase[target] = std::exchange(_runnersOnBase[base], std::nullopt);
        }
        if (IsInningOver()) {
            return;
        }
    }
}

void SimScoreboard::ProcessHit(int numBasesToAdvance, bool countHitThisInning, bool countRBIs) {
    SimPlayerInfo batter = GetCurrentBatter();
    const std::string before = _log.IsOn() ? GetRunnersOnBaseDescription(_runnersOnBase) : std::string();
    AdvanceRunners(numBasesToAdvance, batter, countRBIs);
    if (countHitThisInning) {
        ++_hitsThisInning;
    }
    const std::size_t base = numBasesToAdvance - 1;
    if (_runnersOnBase.at(base)) {
        _log.Print(
            "ProcessHit({0}) Someone is on the batters base! batter: {1}  on {2}: {3}  on base\n Before: {4}\n After: "
            "{5}",
            numBasesToAdvance, batter, SimBase(base), *_runnersOnBase[base], before,
            GetRunnersOnBaseDescription(_runnersOnBase));
    }
    batter.responsiblePitcherId = GetCurrentPitcher().Id();
    _runnersOnBase[base] = std::move(batter);
}

void SimScoreboard::ProcessWalk() {
    SimPlayerInfo batter = GetCurrentBatter();
    // The runners ahead of the batter without a gap are pushed on, from the lead man of that chain back.
    std::size_t forced = 0;
    while (forced < kSimBases && _runnersOnBase[forced]) {
        ++forced;
    }
    for (std::size_t base = forced; base-- > 0;) {
        if (base + 1 == kSimBases) {
            _log.PrintIf(_simData.DisplayGameState, "Runner forced home from {0} {1}", SimBase(base),
                         *_runnersOnBase[base]);
            // Only the man on third can score on a walk, so a run that ends the game leaves nobody to stop.
            ScoreRunner(base, batter, true);
        } else {
            _runnersOnBase[base + 1] = std::exchange(_runnersOnBase[base], std::nullopt);
        }
    }
    ++_hitsThisInning;
    batter.responsiblePitcherId = GetCurrentPitcher().Id();
    _runnersOnBase[0] = std::move(batter);
}

int SimScoreboard::ClearBasesForHomer() {
    const int runs = NumRunnersOnBase() + 1;
    UpdateScore(runs);
    for (std::size_t base = 0; base < kSimBases; ++base) {
        if (_runnersOnBase[base]) {
            BookRun(base, true);
        }
    }
    return runs;
}

void SimScoreboard::UpdateScore(int numRuns) {
    const bool wasAhead = OffenseScore() > DefenseScore();
    Side(GetOffenseSide()).score += numRuns;
    if (!wasAhead && OffenseScore() > DefenseScore()) {
        _winningPitcherId = LineupCardOffense().UsedPitchers().back()->PlayerData()->Id();
        _losingPitcherId = GetCurrentPitcher().Id();
    }
}

void SimScoreboard::RemoveRunnerForDoublePlay() {
    int remaining = engine::PlayRandom().Range(1, NumRunnersOnBase());
    for (auto& runner : _runnersOnBase) {
        if (runner && --remaining == 0) {
            runner.reset();
        }
    }
}

bool SimScoreboard::ReplaceRunner(int runnerId, const PlayerPtr& sub) {
    eBaseType base = eBaseType::ke_None;
    const auto runner = FindRunner(runnerId, base);
    if (!runner) {
        return false;
    }
    _log.Print("ReplaceRunner() base: {0} runner: {1} replaced by {2}", base, *runner, *sub);
    SimPlayerInfo replacement = InfoOf(GetOffenseSide(), sub);
    replacement.responsiblePitcherId = runner->responsiblePitcherId;
    _runnersOnBase[engine::ToInt(base)] = std::move(replacement);
    return true;
}

void SimScoreboard::RecordOuts(int outs) {
    const int added = std::min(outs, kOutsPerHalf - _outs);
    _outs += added;
    GetCurrentPitcher().Count(eStats::OutsRecorded, added);
}

bool SimScoreboard::IsInningOver() const {
    const bool show = _simData.DisplayGameState;
    if (_outs >= kOutsPerHalf) {
        _log.PrintIf(show, "Inning ending because max outs per inning side {0} reached with {1}", kOutsPerHalf, _outs);
        return true;
    }
    if (_inningSide == eInningSide::Top) {
        return false;
    }
    if (_inning >= kInnings && HomeLead() > 0) {
        _log.PrintIf(show, "Inning ending because home team leads {0} - {1} in the bottom of the 9th", HomeScore(),
                     AwayScore());
        return true;
    }
    if (_useMercyRule && HomeLead() >= kMercyLead) {
        _log.PrintIf(show, "Inning ending because home team won {0} - {1} by mercy rule with lead of {2}", HomeScore(),
                     AwayScore(), kMercyLead);
        return true;
    }
    return false;
}

void SimScoreboard::EndGame(eGameOverType type, std::string_view reason) {
    _gameOverType = type;
    _log.PrintIf(_simData.DisplayGameState, "Game ending {0}", reason);
    _log.PrintIf(_simData.DisplayGameState, "============ GAME IS OVER ============");
}

void SimScoreboard::ChangeSides() {
    ResetInningVars();
    const bool afterTop = _inningSide == eInningSide::Top;
    if (_useMercyRule && !afterTop && -HomeLead() >= kMercyLead) {
        EndGame(eGameOverType::MercyEnding, "because away team wins by mercy rule");
    } else if (_useMercyRule && HomeLead() >= kMercyLead) {
        EndGame(eGameOverType::MercyEnding, "because home team wins by mercy rule");
    } else if (_inning >= kInnings && afterTop && HomeLead() > 0) {
        EndGame(eGameOverType::NormalEnding, "because home team leads entering the bottom of the 9th");
    } else if (_inning >= kInnings && !afterTop && HomeLead() != 0) {
        EndGame(eGameOverType::NormalEnding, "normally");
    } else {
        _inningSide = afterTop ? eInningSide::Bottom : eInningSide::Top;
        _inning += afterTop ? 0 : 1;
        _log.PrintIf(_simData.DisplayGameState, afterTop ? "===== INNING SIDE OVER =====" : "===== INNING OVER =====");
        _log.PrintIf(_simData.DisplayGameState, "Entering the {0} of the {1}.  Now batting: {2}", _inningSide, _inning,
                     Team(GetOffenseSide()));
    }
}

void SimScoreboard::StealBaseCheck() {
    if (!_runnersOnBase[0] || _runnersOnBase[1]) {
        return;
    }
    const SimPlayerInfo runner = *_runnersOnBase[0];
    const FullName name{*runner.playerData};
    const bool show = _simData.DisplaySimStealInfo;
    const int rating = _simData.UseDebugStats ? _simData.BatterStealStat
                                              : static_cast<int>(BattingRating(runner.Id(), eAttributes::Stealing));
    const float attemptPercent = rating >= _simData.StealAttributeThreshold1   ? _simData.StealAttemptPercent1
                                 : rating >= _simData.StealAttributeThreshold2 ? _simData.StealAttemptPercent2
                                 : rating >= _simData.StealAttributeThreshold3 ? _simData.StealAttemptPercent3
                                                                               : 0.0f;
    const int attemptCheck = PercentOfRating(rating, attemptPercent);
    _log.PrintIf(show, "Steal Check - {0}: Stat: {1} Attempt%: {2} AttemptCheck: {3}", name, rating, attemptPercent,
                 attemptCheck);
    if (!PassesSimCheck(attemptCheck)) {
        return;
    }

    const int successCheck = PercentOfRating(rating, _simData.StealSuccessPercent);
    _log.PrintIf(show, "Steal Check - {0}: Stat: {1} Success%: {2} SuccessCheck: {3}", name, rating,
                 _simData.StealSuccessPercent, successCheck);
    if (PassesSimCheck(successCheck)) {
        _log.PrintIf(show, "Steal Check - {0}: Success! Now on {1}", name, eBaseType::ke_SecondBase);
        runner.Count(eStats::StolenBases);
        _runnersOnBase[1] = runner;
    } else {
        _log.PrintIf(show, "Steal Check - {0}: Failed!", name);
        runner.Count(eStats::CaughtStealing);
        RecordOuts(1);
    }
    _runnersOnBase[0].reset();
    PrintCurrentGameState(true, "Runners on");
}

bool SimScoreboard::TriesExtraBase(std::size_t base, const SimPlayerInfo& batter, bool countRBIs) {
    const SimPlayerInfo runner = *_runnersOnBase[base];
    const bool showChecks = _simData.DisplaySimAdvanceRunnerInfo;
    const bool show = showChecks || _simData.DisplayGameState;
    const float speed = _simData.UseDebugStats ? static_cast<float>(_simData.BatterSpeedStat)
                                               : BattingRating(runner.Id(), eAttributes::Speed);

    const auto attemptValue = static_cast<int>(speed * _simData.AdvanceAttemptPercent);
    const bool attempts = PassesSimCheck(attemptValue);
    _log.PrintIf(showChecks, " Advance Check - {0} spd: {1} pct: {2}  AVal: {3} result: {4}", runner, speed,
                 _simData.AdvanceAttemptPercent, attemptValue, attempts);
    if (!attempts) {
        return false;
    }

    const auto successValue = static_cast<int>(speed * _simData.AdvanceSuccessPercent);
    const bool succeeds = PassesSimCheck(successValue);
    _log.PrintIf(showChecks, " Success Check - {0} spd: {1} pct: {2}: Val: {3} success: {4}", runner, speed,
                 _simData.AdvanceSuccessPercent, successValue, succeeds);
    if (!succeeds) {
        _log.PrintIf(show, "Advance runner - {0}: failed, put out", runner);
        _runnersOnBase[base].reset();
        RecordOuts(1);
    } else if (base + 1 == kSimBases) {
        _log.PrintIf(show, "Advance runner - {0} : scored from {1}", runner, SimBase(base));
        ScoreRunner(base, batter, countRBIs);
    } else {
        _log.PrintIf(show, "Advance runner - {0}: to {1}", runner, SimBase(base + 1));
        _runnersOnBase[base + 1] = std::exchange(_runnersOnBase[base], std::nullopt);
    }
    return true;
}

void SimScoreboard::RunnerAdvanceCheck(bool countRBIs) {
    const SimPlayerInfo batter = GetCurrentBatter();
    for (std::size_t base = kSimBases; base-- > 0;) {
        const auto& runner = _runnersOnBase[base];
        const bool isBlocked = base + 1 < kSimBases && _runnersOnBase[base + 1];
        if (!runner || isBlocked || (runner->Id() == batter.Id() && !_simData.CanBatterAdvance)) {
            continue;
        }
        if (TriesExtraBase(base, batter, countRBIs) && IsInningOver()) {
            _log.PrintIf(_simData.DisplaySimAdvanceRunnerInfo || _simData.DisplayGameState,
                         "Advance runner - triggered inning over");
            return;
        }
    }
}

std::string SimScoreboard::GetRunnersOnBaseDescription(const Bases& runners) {
    std::string text;
    for (std::size_t base = 0; base < kSimBases; ++base) {
        if (runners[base]) {
            text += fmt::format(" {}: {}", SimBase(base), runners[base]->ToString());
        }
    }
    return text;
}

void SimScoreboard::WriteCurrentRunners(bool verbose, std::string_view label) const {
    if (!AreRunnersOnBase()) {
        _log.PrintIf(verbose, "Bases are empty");
        return;
    }
    _log.Print("{0}: ", label);
    for (std::size_t base = 0; base < kSimBases; ++base) {
        if (_runnersOnBase[base]) {
            _log.Print(" {0,-10}: {1}", engine::EnumName(SimBase(base)).substr(std::string_view("ke_").size()),
                       *_runnersOnBase[base]);
        }
    }
}

void SimScoreboard::PrintCurrentGameState(bool verbose, std::string_view label) const {
    PrintCurrentRunners(verbose, label);
    _log.PrintIf(_simData.DisplayGameState,
                 "Score: Away: {0} (E: {1}) - Home: {2} (E: {3})  Inning: {4} of the {5}, {6} outs", AwayScore(),
                 AwayErrors(), HomeScore(), HomeErrors(), _inningSide, _inning, _outs);
}

std::string SimScoreboard::ToString() const {
    return fmt::format("{} {} - {} {} // {} of the {}, {} outs", AwayTeam(), AwayScore(), HomeTeam(), HomeScore(),
                       _inningSide, _inning, _outs);
}

}  // namespace game
