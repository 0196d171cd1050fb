/*
 * Holds the stored form of a postseason, its link to the franchise's autosave, and the answers
 * about the user's next and last game. One list of fields drives both the reading constructor and
 * `SerializeToBuffer`, so the two directions keep the same order. Questions about a game go to the
 * latest series of the user's club, where the number of games played doubles as the index of the
 * next game. Without such a series they give empty values. A franchise's postseason passes
 * autosave questions on to the franchise.
 */
#include "game/season/postseason/postseason.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text/text_format.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/localization/ui_localization.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/save/user.h"
#include "game/season/competition_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/saved_season_ranges.h"

namespace game {

namespace {

// Compared with `<=`, so in a division series a draw of 35 still gives a day game and 36 a night
// game.
constexpr int kDivisionSeriesDayGamePercent = 35;
constexpr int kChampionshipSeriesDayGamePercent = 20;

// The final belongs to no league, so its name ignores `isNational`. A level outside the four gives
// an empty string.
std::string StageName(const PostseasonSeries& series) {
    const bool isNational = series.League() == eLeague::National;
    switch (series.Level()) {
        case ePostseasonLevel::WildCardSeries:
            return isNational ? UILocalization::kNLWildCard() : UILocalization::kALWildCard();
        case ePostseasonLevel::DivisionSeries:
            return isNational ? UILocalization::kNewsPaperNLDS() : UILocalization::kNewsPaperALDS();
        case ePostseasonLevel::ChampionshipSeries:
            return isNational ? UILocalization::kNewsPaperNLCS() : UILocalization::kNewsPaperALCS();
        case ePostseasonLevel::VexaSeries:
            return UILocalization::kNewsPaperVexaSeries();
        default:
            return {};
    }
}

// Compares two brackets node by node: league, level and id must agree, and a missing feeder
// matches only a missing feeder. Clubs, results and dates are left out, since they change as the
// postseason is played.
bool HasSameShape(const PostseasonSeries* series, const PostseasonSeries* model) {
    if (series == nullptr || model == nullptr) {
        return series == model;
    }
    return series->League() == model->League() && series->Level() == model->Level() && series->Id() == model->Id() &&
           HasSameShape(series->ChildSeries1().get(), model->ChildSeries1().get()) &&
           HasSameShape(series->ChildSeries2().get(), model->ChildSeries2().get());
}

// The final's constructor builds its feeders down to the wild cards, which makes nine series: the
// final, two championship series, four division series and two wild-card series.
std::shared_ptr<PostseasonSeries> EmptyBracket() {
    return std::make_shared<PostseasonSeries>(eLeague::None, ePostseasonLevel::VexaSeries, 0);
}

}  // namespace

// The full tree exists from the start, though its seats are empty, so other methods can follow
// `_vexaSeries` without a null check.
Postseason::Postseason(eSeasonKind kind) : _vexaSeries(EmptyBracket()), _seasonKind(kind) {}

namespace {

/// The fields of a postseason after those of every saved mode, in the order of the file, for writing (`Self` const)
/// and reading alike; the members that `Self` keeps to itself come apart, in the same order. The notices follow.
template <typename Self>
void ListPostseasonFields(Self& self, auto& userTeam, auto& vexaSeries, auto& maxPlayersPerTeam, auto& playerStats,
                          auto& playerInjuries, auto& teamsWinPercentages, auto& seasonKind, auto& nextGameTimeOfDay,
                          auto& wildCardTeams, auto& allStarGameWinner, auto& rosterType, auto& rosterSize,
                          auto& isMercy, auto& injurySetting, auto& fields) {
    // `eTeam::None` is within the range here, because a postseason that was cleared has no user's
    // club and must still be storable.
    fields.InRange("a"_id, userTeam, eTeam::None, kLastSavedClub);
    fields.Required("b"_id, vexaSeries);
    fields.InRange("c"_id, maxPlayersPerTeam, kFullRosterSize, kMostPlayersPerTeam);
    fields.Required("e"_id, playerStats);
    fields.Required("f"_id, playerInjuries);
    // Each club has a key of its own, the base key plus the club's number, so the numbering of the
    // clubs is part of the stored form.
    for (int club = 0; club < kClubCount; ++club) {
        fields.Field("d"_id + club, teamsWinPercentages[club]);
    }
    // The limits rest on the order of the enum: a new kind placed between these two would be
    // accepted here as well.
    fields.InRange("g"_id, seasonKind, eSeasonKind::RegularPostSeason, eSeasonKind::StandAlonePostSeason);
    fields.InRange("h"_id, nextGameTimeOfDay, eDayOrNight::Day, eDayOrNight::None);
    for (int index = 0; index < Postseason::kWildCardTeamCount; ++index) {
        fields.InRange("i"_id + index, wildCardTeams[index], eTeam::None, kLastSavedClub);
    }
    fields.InRange("k"_id, allStarGameWinner, eLeague::None, eLeague::National);
    fields.InRange("l"_id, rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.Field("m"_id, self.GameHasStarted);
    fields.Object("o"_id, self.ActiveRoster);
    fields.InRange("p"_id, rosterSize, kClassicRosterSize, kFullRosterSize);
    fields.Field("j"_id, isMercy);
    fields.InRange("q"_id, injurySetting, eInjurySetting::None, eInjurySetting::Severe);
    fields.Field("r"_id, self.didSim);
}

}  // namespace

// Reads in the order in which `SerializeToBuffer` writes: the base class, the listed fields, then
// the notices. `_seasonKind` has no default in the class, so it gets its value from the list.
Postseason::Postseason(IBufferDeserializer& reader) : AutosaveGameType(reader) {
    FieldReader fields(reader);
    ListPostseasonFields(*this, _userTeam, _vexaSeries, _maxPlayersPerTeam, _playerStats, _playerInjuries,
                         _teamsWinPercentages, _seasonKind, _nextGameTimeOfDay, _wildCardTeams, _allStarGameWinner,
                         _rosterType, _rosterSize, _isMercy, _injurySetting, fields);
    ReadNotices(reader);
    // Each series reads its own feeders, so a record can be readable and still form a different
    // tree. Comparing it with a fresh bracket rejects that here, before methods such as
    // `GetPlayoffTeams` use the result of `GetSeries` without a null check.
    if (!HasSameShape(_vexaSeries.get(), EmptyBracket().get())) {
        IBufferDeserializer::ThrowCorrupt("Misshapen bracket", "b"_id);
    }
}

void Postseason::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListPostseasonFields(*this, _userTeam, _vexaSeries, _maxPlayersPerTeam, _playerStats, _playerInjuries,
                         _teamsWinPercentages, _seasonKind, _nextGameTimeOfDay, _wildCardTeams, _allStarGameWinner,
                         _rosterType, _rosterSize, _isMercy, _injurySetting, fields);
    WriteNotices(writer);
}

// Also null when the main user has no franchise; the three autosave methods then fall back on the
// base class. The pointer doesn't own the franchise, so use it at once and don't keep it.
const AutosaveGameType* Postseason::OwningFranchise() const {
    return _seasonKind == eSeasonKind::RegularPostSeason ? Franchise::OfMainUser().get() : nullptr;
}

// This, `AutosaveFileName` and `GameInProgress` choose their source in the same way. They must
// stay in step, or the flag, the file name and the unfinished match could come from different
// modes.
bool Postseason::HasAutoSave() const {
    const AutosaveGameType* franchise = OwningFranchise();
    return franchise != nullptr ? franchise->HasAutoSave() : AutosaveGameType::HasAutoSave();
}

std::string Postseason::AutosaveFileName() const {
    const AutosaveGameType* franchise = OwningFranchise();
    return franchise != nullptr ? franchise->AutosaveFileName() : "postseasongip";
}

std::shared_ptr<GameInProgress> Postseason::GameInProgress() const {
    const AutosaveGameType* franchise = OwningFranchise();
    return franchise != nullptr ? franchise->GameInProgress() : AutosaveGameType::GameInProgress();
}

// Empties the bracket in place, so pointers to its series stay valid. The season kind, the win
// percentages, the wild-card clubs and `ActiveRoster` keep their values.
void Postseason::Clear() {
    GameHasStarted = false;
    _userTeam = eTeam::None;
    _vexaSeries->Clear();
    _playerStats->Clear();
    _playerInjuries.Clear();
    _isMercy = true;
}

// `createNew` replaces a roster that is already held. With none held the database's is adopted in
// either case, so a null `ActiveRoster` is never dereferenced.
void Postseason::LoadSavedRoster(bool createNew) {
    if (ActiveRoster && !createNew) {
        CompetitionSetup::InstallRoster(*ActiveRoster, _rosterType);
    } else {
        ActiveRoster = CompetitionSetup::AdoptCurrentRoster();
    }
}

// The rosters go in first, so that the next game is prepared with this postseason's players.
void Postseason::PrepareGame(bool continueGame) {
    LoadSavedRoster(false);
    CompetitionSetup::PrepareNextGame(continueGame);
}

eTeam Postseason::NextGameTeam(TeamSide side) const {
    const auto series = GetUserSeries();
    // Games count from 0, so after two games index 2 is the third game. After all seven games of a
    // final, index 7 lies past the pattern and gives `None`; a series won in four still names
    // clubs for index 4.
    return series ? series->GetTeam(side, series->GamesPlayed()) : eTeam::None;
}

engine::DateTime Postseason::GameTime() const {
    const auto series = GetUserSeries();
    return series ? series->GetGameTime(series->GamesPlayed()) : engine::DateTime();
}

engine::DateTime Postseason::GetLastPlayedGameTime() const {
    const auto series = GetUserSeries();
    // Before the first game the index would be -1, which gives an empty date; the lower limit of 0
    // gives the day of the first game instead.
    return series ? series->GetGameTime(std::max(series->GamesPlayed() - 1, 0)) : engine::DateTime();
}

std::string Postseason::GetGamePrefixString(bool nextGame) const {
    const auto series = GetUserSeries();
    if (!series) {
        return {};
    }
    // A series that needs one win has one game, so its number is left blank. Otherwise, after two
    // games, `nextGame` gives 3 and its absence gives 2, the game just played.
    const bool isSingleGame = PostseasonLevelExt::WinsNeeded(series->Level()) == 1;
    const std::string number = isSingleGame ? "" : std::to_string(series->GamesPlayed() + (nextGame ? 1 : 0));
    return StageName(*series) + " " + engine::FormatText(UILocalization::kPostSeasonGameNumberFormat(), number);
}

bool Postseason::ReRollIsDayGame() const {
    const auto series = GetUserSeries();
    // A game that may decide the series is played at night.
    if (!series || series->GamesPlayed() + 1 >= PostseasonLevelExt::WinsNeeded(series->Level())) {
        return false;
    }
    const int percentile = engine::PlayRandom().Range(1, 101);
    switch (series->Level()) {
        case ePostseasonLevel::DivisionSeries:
            return percentile <= kDivisionSeriesDayGamePercent;
        case ePostseasonLevel::ChampionshipSeries:
            return percentile <= kChampionshipSeriesDayGamePercent;
        // The early games of the final end up here and are night games, whatever was drawn.
        default:
            return false;
    }
}

// Adds up all rounds of the club: one wild-card game, five division games and two championship
// games give 8. `None` is in no series and gives 0.
int Postseason::GetTotalGamesPlayed(eTeam team) const {
    PostseasonSeries::List played;
    _vexaSeries->GetAllTeamSeries(team, played);
    int games = 0;
    for (const auto& series : played) {
        games += series->GamesPlayed();
    }
    return games;
}

bool Postseason::IsWildCardTeam(eTeam team) const {
    return std::ranges::find(_wildCardTeams, team) != _wildCardTeams.end();
}

// Starts with the four wild cards and adds the clubs of the division series. A wild card that has
// moved up sits in a division series too, so the search keeps it from being listed twice; a seat
// still waiting for its winner is `None` and is skipped. With a seeded bracket this gives 4 + 6 =
// 10 clubs.
std::vector<eTeam> Postseason::GetPlayoffTeams() const {
    std::vector<eTeam> teams(_wildCardTeams.begin(), _wildCardTeams.end());
    for (const eLeague league : kBothLeagues) {
        for (const int number : {0, 1}) {
            // Used without a null check: each league has division series 0 and 1, which the
            // constructor builds and the check after reading enforces.
            const auto series = GetSeries(league, ePostseasonLevel::DivisionSeries, number);
            for (const eTeam team : {series->HomeFieldAdvantageTeam(), series->OtherTeam()}) {
                if (team != eTeam::None && std::ranges::find(teams, team) == teams.end()) {
                    teams.push_back(team);
                }
            }
        }
    }
    return teams;
}

// The variable exists for its initializer, which adds the type to the saved kinds during static
// initialization, with no call from elsewhere.
const bool kPostseasonSaved = SavedRecordKinds::Add<Postseason>();

}  // namespace game
