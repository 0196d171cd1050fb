/*
 * Builds the bracket as a tree of series and plays it from the leaves up. A series gets its clubs
 * from the winners of its feeders in `Initialize`; `SimulateInternal` then plays the game at index
 * `_gamesPlayed`, and `ApplyGameResult` stores it and moves the index on. Wins and winners are
 * counted from the stored results on demand, so there is no second record to keep in step.
 * `Postseason` supplies the simulation, the win percentages and the players' rest.
 */
#include "game/season/postseason/postseason_series.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/season/postseason/postseason.h"

namespace game {

namespace {

// Added to the days that a finished series leaves unused; see `DaysOfRest`.
constexpr int kRestDaysBetweenSeries = 2;
constexpr auto kLastClub = static_cast<eTeam>(kClubCount - 1);

// Games without a known pitcher leave no entry, so a position in these lists is not a game number.
void AppendPitcher(std::vector<int>& ids, int id) {
    if (id != PostseasonSeries::kNoPitcher) {
        ids.push_back(id);
    }
}

}  // namespace

// A positive result gives this club the home-field advantage over the other. Zero comes only from
// equal teams, which includes two empty entries; `Initialize` relies on that to leave the seats
// open.
int PostseasonTeamEntry::CompareTo(const PostseasonTeamEntry& other) const {
    if (_team == other._team) {
        return 0;
    }
    // Before the final a division winner always takes home field from a wild card.
    const bool isWildCard = _postseason->IsWildCardTeam(_team);
    const bool otherIsWildCard = _postseason->IsWildCardTeam(other._team);
    // A wild card with a .600 record thus ranks below a division winner with .550 in a
    // championship series, but above it in the final.
    if (_level != ePostseasonLevel::VexaSeries && isWildCard != otherIsWildCard) {
        return isWildCard ? -1 : 1;
    }
    const float percentage = _postseason->GetWinPercentage(_team);
    const float otherPercentage = _postseason->GetWinPercentage(other._team);
    if (percentage > otherPercentage) {
        return 1;
    }
    if (percentage < otherPercentage) {
        return -1;
    }
    // Level records, and records that do not compare, go to the user's club, then to the higher team number.
    if (_team == _postseason->CurrentUserTeam()) {
        return 1;
    }
    if (other._team == _postseason->CurrentUserTeam()) {
        return -1;
    }
    return _team > other._team ? 1 : -1;
}

// Creates its feeders as well, so making the final makes the whole bracket. The results and days
// are sized for the longest possible series, and a game number is an index into both.
PostseasonSeries::PostseasonSeries(eLeague league, ePostseasonLevel level, int id)
    : _league(league),
      _level(level),
      _id(id),
      _gameResults(PostseasonLevelExt::MaxLength(level)),
      _gameTimes(PostseasonLevelExt::MaxLength(level)) {
    using enum ePostseasonLevel;
    if (level == VexaSeries) {
        _childSeries1 = std::make_shared<PostseasonSeries>(eLeague::American, ChampionshipSeries, 0);
        _childSeries2 = std::make_shared<PostseasonSeries>(eLeague::National, ChampionshipSeries, 0);
    } else if (level == ChampionshipSeries) {
        _childSeries1 = std::make_shared<PostseasonSeries>(league, DivisionSeries, 0);
        _childSeries2 = std::make_shared<PostseasonSeries>(league, DivisionSeries, 1);
    } else if (level == DivisionSeries && id == 0) {
        // Only division series 0 has a single feeder. It must be the second one, because
        // `Initialize` puts that winner into `_otherTeam` and leaves the home-field seat to a club
        // that was seeded directly.
        _childSeries2 = std::make_shared<PostseasonSeries>(league, WildCardSeries, 0);
    }
}

namespace {

/// The fields of a series in the order of the file, for writing (the members const) and reading alike.
void ListSeriesFields(auto& league, auto& level, auto& id, auto& childSeries1, auto& childSeries2,
                      auto& homeFieldAdvantageTeam, auto& otherTeam, auto& gamesPlayed, auto& gameResults,
                      auto& gameTimes, auto& winPitcherIds, auto& losePitcherIds, auto& savePitcherIds, auto& fields) {
    fields.InRange("a"_id, league, eLeague::None, eLeague::National);
    // Must come before the games: the length of the series, and with it the number of stored
    // results and days, follows from the level.
    fields.InRange("b"_id, level, ePostseasonLevel::WildCardSeries, ePostseasonLevel::VexaSeries);
    fields.InRange("c"_id, id, 0, 1);
    fields.Object("l"_id, childSeries1);
    fields.Object("m"_id, childSeries2);
    fields.InRange("d"_id, homeFieldAdvantageTeam, eTeam::None, kLastClub);
    fields.InRange("e"_id, otherTeam, eTeam::None, kLastClub);
    // A series keeps a result and a day for each game that it may last.
    const int games = PostseasonLevelExt::MaxLength(level);
    // `_gamesPlayed` limits the loop in `GetWins`, so it must not exceed the number of results
    // kept.
    fields.InRange("f"_id, gamesPlayed, 0, games);
    // Both need their size before the loops below index them, as the reading constructor doesn't
    // size them itself.
    fields.Sized(gameResults, games);
    fields.Sized(gameTimes, games);
    for (int game = 0; game < games; ++game) {
        fields.Required("g"_id + game, gameResults[game]);
    }
    for (int game = 0; game < games; ++game) {
        fields.Field("h"_id + game, gameTimes[game]);
    }
    // The lists grow with the games, but the stored form has a fixed number of slots, with
    // `kNoPitcher` for an empty one. That is unambiguous because `AppendPitcher` never adds this
    // value.
    for (int index = 0; index < PostseasonSeries::kMaxPitcherIds; ++index) {
        fields.Slot("i"_id + index, winPitcherIds, index, PostseasonSeries::kNoPitcher);
        fields.Slot("j"_id + index, losePitcherIds, index, PostseasonSeries::kNoPitcher);
        fields.Slot("k"_id + index, savePitcherIds, index, PostseasonSeries::kNoPitcher);
    }
}

}  // namespace

// Feeders are read as part of their series, and either may be absent. Whether the tree as a whole
// has the right form is checked by the constructor of `Postseason`.
PostseasonSeries::PostseasonSeries(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListSeriesFields(_league, _level, _id, _childSeries1, _childSeries2, _homeFieldAdvantageTeam, _otherTeam,
                     _gamesPlayed, _gameResults, _gameTimes, _winPitcherIds, _losePitcherIds, _savePitcherIds, fields);
}

void PostseasonSeries::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListSeriesFields(_league, _level, _id, _childSeries1, _childSeries2, _homeFieldAdvantageTeam, _otherTeam,
                     _gamesPlayed, _gameResults, _gameTimes, _winPitcherIds, _losePitcherIds, _savePitcherIds, fields);
}

std::string PostseasonSeries::ToString() const {
    std::string text = engine::FormatText(" Id: {0} Complete: {1} {2} {3}", _id, IsComplete(),
                                          engine::EnumName(_league), engine::EnumName(_level));
    if (!IsComplete()) {
        // The number counts from 0: a division series without a game reads "0 of 5".
        text += engine::FormatText(" Next Game # {0} of {1}", _gamesPlayed, _gameTimes.size());
    }
    return text;
}

// Keeps `_gamesPlayed` within the new length: six games of a seven-game series become five when
// the level changes to a division series. The feeders stay as they are.
void PostseasonSeries::SetLevel(ePostseasonLevel level) {
    _level = level;
    const int games = PostseasonLevelExt::MaxLength(level);
    _gameResults.resize(games);
    _gameTimes.resize(games);
    _gamesPlayed = std::min(_gamesPlayed, games);
}

// Clears this series and those below it. The old results stay in place, but with `_gamesPlayed` at
// 0 `GetWins` no longer reads them; the days remain visible through `GetGameTime` until they are
// set anew.
void PostseasonSeries::Clear() {
    _homeFieldAdvantageTeam = eTeam::None;
    _otherTeam = eTeam::None;
    _gamesPlayed = 0;
    _winPitcherIds.clear();
    _losePitcherIds.clear();
    _savePitcherIds.clear();
    for (const auto& feeder : Feeders()) {
        feeder->Clear();
    }
}

// Leaves out missing feeders, so callers can loop without a null check. The position in the list
// therefore doesn't tell which feeder it is: for division series 0 the first entry is
// `_childSeries2`.
PostseasonSeries::List PostseasonSeries::Feeders() const {
    List feeders = {_childSeries1, _childSeries2};
    std::erase(feeders, nullptr);
    return feeders;
}

bool PostseasonSeries::HasTeam(eTeam team) const {
    // Empty seats hold `None`, so without the first test each open series would seem to have that
    // team.
    return team != eTeam::None && (team == _homeFieldAdvantageTeam || team == _otherTeam);
}

ePostseasonSeriesSide PostseasonSeries::WinningSide() const {
    for (const auto side : {ePostseasonSeriesSide::HomeFieldAdvantageTeam, ePostseasonSeriesSide::OtherTeam}) {
        // Equality is enough, since the simulation stops as soon as one side has the wins it
        // needs.
        if (GetWins(side) == PostseasonLevelExt::WinsNeeded(_level)) {
            return side;
        }
    }
    return ePostseasonSeriesSide::None;
}

std::shared_ptr<PostseasonSeries> PostseasonSeries::GetSeries(eLeague league, ePostseasonLevel level, int id) {
    if (level == _level) {
        // Series of the same level are never below one another, so a mismatch ends the search in
        // this branch. The final itself is found only with league `None` and id 0.
        return league == _league && id == _id ? shared_from_this() : nullptr;
    }
    for (const auto& feeder : Feeders()) {
        if (auto series = feeder->GetSeries(league, level, id)) {
            return series;
        }
    }
    return nullptr;
}

std::shared_ptr<PostseasonSeries> PostseasonSeries::GetTeamSeries(eTeam team) {
    List series;
    GetAllTeamSeries(team, series);
    // The list has a series before its feeders, so the first entry is the highest round that the
    // club has reached.
    return series.empty() ? nullptr : series.front();
}

// The order matters: adding this series before its feeders is what lets `GetTeamSeries` take the
// first entry.
void PostseasonSeries::GetAllTeamSeries(eTeam team, List& list) {
    if (HasTeam(team)) {
        list.push_back(shared_from_this());
    }
    for (const auto& feeder : Feeders()) {
        feeder->GetAllTeamSeries(team, list);
    }
}

eTeam PostseasonSeries::GetTeam(ePostseasonSeriesSide side) const {
    if (side == ePostseasonSeriesSide::None) {
        return eTeam::None;
    }
    return side == ePostseasonSeriesSide::HomeFieldAdvantageTeam ? _homeFieldAdvantageTeam : _otherTeam;
}

// Home and away change from game to game, so the same side can be a different club; a game number
// outside the level's pattern gives `None`.
eTeam PostseasonSeries::GetTeam(TeamSide side, int gameNumber) const {
    return GetTeam(PostseasonLevelExt::GetTeamPostseasonSide(_level, side, gameNumber));
}

// Goes through the games played so far only, as the later entries hold no result of this series.
int PostseasonSeries::GetWins(eTeam team) const {
    int wins = 0;
    for (int game = 0; game < _gamesPlayed; ++game) {
        wins += GetTeam(GetWinner(game)) == team ? 1 : 0;
    }
    return wins;
}

ePostseasonSeriesSide PostseasonSeries::GetWinner(int gameNumber) const {
    // A result knows only home and away. In game 2 of a division series a home win belongs to
    // `OtherTeam`, which is at home there.
    return PostseasonLevelExt::GetTeamPostseasonSide(_level, _gameResults.at(gameNumber).WinningSide(), gameNumber);
}

engine::DateTime PostseasonSeries::GetGameTime(int gameNumber) const {
    return gameNumber >= 0 && gameNumber < std::ssize(_gameTimes) ? _gameTimes[gameNumber] : engine::DateTime();
}

void PostseasonSeries::ApplyGameResult(const GameResult& result, int winPitcherId, int losePitcherId,
                                       int savePitcherId) {
    // `_gamesPlayed` is the index of the next free result. In a full series `at` throws before the
    // counter or the pitchers change.
    _gameResults.at(_gamesPlayed) = result;
    ++_gamesPlayed;
    AppendPitcher(_winPitcherIds, winPitcherId);
    AppendPitcher(_losePitcherIds, losePitcherId);
    AppendPitcher(_savePitcherIds, savePitcherId);
}

// Gives each possible game a day of its own and returns the day after the last. Five games from
// the 1st take the 1st to the 5th and return the 6th, even if the series may end sooner.
engine::DateTime PostseasonSeries::SetGameDays(engine::DateTime start) {
    for (engine::DateTime& time : _gameTimes) {
        time = start;
        start = start.AddDays(1);
    }
    return start;
}

// Fills empty seats only, so it can be called before each game without changing clubs already
// seated. It needs finished feeders to find the winners.
void PostseasonSeries::Initialize(const Postseason& postseason) {
    if (_homeFieldAdvantageTeam == eTeam::None && _childSeries1 && _childSeries2) {
        const PostseasonTeamEntry first(postseason, _level, _childSeries1->Winner());
        const PostseasonTeamEntry second(postseason, _level, _childSeries2->Winner());
        // Zero here means that neither feeder has a winner yet, both being `None`; the seats then
        // stay open for a later call.
        if (const int order = first.CompareTo(second); order != 0) {
            _homeFieldAdvantageTeam = (order > 0 ? first : second).Team();
            _otherTeam = (order > 0 ? second : first).Team();
        }
    } else if (_otherTeam == eTeam::None && _childSeries2) {
        _otherTeam = _childSeries2->Winner();
    }
}

engine::Routine PostseasonSeries::SimulateUpTo(ePostseasonLevel simulationLevel, int simulationGameCount,
                                               Postseason& postseason) {
    if (IsComplete()) {
        co_return;
    }
    // Feeders go first, one after another, because their winners are needed to seat this series.
    for (const auto& feeder : Feeders()) {
        co_await feeder->SimulateUpTo(simulationLevel, simulationGameCount, postseason);
    }
    // A series above the requested level is neither seated nor played, though its feeders have
    // just been brought up to date.
    if (simulationLevel < _level) {
        co_return;
    }

    Initialize(postseason);
    // Lower levels are played to the end, the requested level to the given number of games. With
    // the championship level and 2, wild-card and division series finish and each championship
    // series stops at two games. The loop also ends when a club wins early, so the greatest length
    // is only an upper limit.
    const int target = _level < simulationLevel ? PostseasonLevelExt::MaxLength(_level) : simulationGameCount;
    while (!IsComplete() && _gamesPlayed < target) {
        SimulateInternal(postseason, "PostSeason.SimulateUpTo() {0} vs {1} {2}");
        // Yields after each game, so a long simulation is spread over frames; other code can see
        // the bracket half played in between.
        co_await engine::NextFrame();
    }
}

// Plays exactly one game and, unlike `SimulateUpTo`, doesn't play the feeders: if one is still
// open it logs an error and leaves the series unchanged.
engine::Routine PostseasonSeries::SimulateNextGame(Postseason& postseason) {
    if (IsComplete()) {
        framework::Log::Warning("PostseasonSeries.SimulateNextGame() already completed! {0}", ToString());
        co_return;
    }
    for (const auto& feeder : Feeders()) {
        if (!feeder->IsComplete()) {
            framework::Log::Error(
                "PostseasonSeries.SimulateNextGame() child{0} series isn't complete yet! {1} child: {2}",
                feeder == _childSeries1 ? 1 : 2, ToString(), feeder->ToString());
            co_return;
        }
    }
    Initialize(postseason);
    SimulateInternal(postseason, "PostseasonSeries.SimulateNextGame() {0} vs {1} {2}");
}

void PostseasonSeries::SimulateInternal(Postseason& postseason, std::string_view logFormat) {
    // Clubs and day are taken before the result is applied, because that moves `_gamesPlayed` on
    // to the next game.
    const eTeam home = GetTeam(TeamSide::Home, _gamesPlayed);
    const eTeam away = GetTeam(TeamSide::Away, _gamesPlayed);
    const engine::DateTime time = GetGameTime(_gamesPlayed);
    framework::Log::Info(logFormat, home, away, time);

    ApplyGameResult(GameResult(postseason.SimulateGame(home, away, time)), kNoPitcher, kNoPitcher, kNoPitcher);
    if (postseason.RosterSize() == kFullRosterSize) {
        // Asked after the result is in, so the game that ends the series gives the longer rest.
        StaminaRollover(DaysOfRest(), postseason);
    }
}

// A division series won in four games gives 5 - 4 + 2 = 3 days, a sweep in three gives 4. While
// the series is open, the next game is one day away.
int PostseasonSeries::DaysOfRest() const {
    return IsComplete() ? PostseasonLevelExt::MaxLength(_level) - _gamesPlayed + kRestDaysBetweenSeries : 1;
}

// Rests both clubs, the loser of a finished series included, and skips an empty seat.
void PostseasonSeries::StaminaRollover(int numDays, Postseason& postseason) const {
    for (const eTeam team : {_homeFieldAdvantageTeam, _otherTeam}) {
        if (team != eTeam::None) {
            postseason.RestPlayers(PlayerDataManager::Instance()->GetPlayerIdsByTeam(team), numDays);
        }
    }
}

// Adds the series to the saved kinds during static initialization, as a record apart from
// `Postseason`.
const bool kPostseasonSeriesSaved = SavedRecordKinds::Add<PostseasonSeries>();

}  // namespace game
