#include "game/season/postseason/postseason.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text/text_format.h"
#include "game/data/player_data_manager.h"
#include "game/localization/ui_localization.h"
#include "game/save/user.h"
#include "game/save/zarvo_roster.h"
#include "game/season/competition_setup.h"
#include "game/season/franchise/franchise.h"

namespace game {

namespace {

constexpr int kDivisionSeriesDayGamePercent = 35;
constexpr int kChampionshipSeriesDayGamePercent = 20;

std::string StageName(const PostseasonSeries& series) {
    const bool isNational = series.League() == eLeague::National;
    switch (series.Level()) {
        case ePostseasonLevel::WildCardSeries:
            return isNational ? UILocalization::kNLWildCard() : UILocalization::kALWildCard();
        case ePostseasonLevel::DivisionSeries:
            return isNational ? UILocalization::kNewsPaperNLDS() : UILocalization::kNewsPaperALDS();
        case ePostseasonLevel::ChampionshipSeries:
            return isNational ? UILocalization::kNewsPaperNLCS() : UILocalization::kNewsPaperALCS();
        default:
            return UILocalization::kNewsPaperVexaSeries();
    }
}

bool HasSameShape(const PostseasonSeries* series, const PostseasonSeries* model) {
    if (series == nullptr || model == nullptr) {
        return series == model;
    }
    return series->League() == model->League() && series->Level() == model->Level() && series->Id() == model->Id() &&
           HasSameShape(series->ChildSeries1().get(), model->ChildSeries1().get()) &&
           HasSameShape(series->ChildSeries2().get(), model->ChildSeries2().get());
}

std::shared_ptr<PostseasonSeries> EmptyBracket() {
    return std::make_shared<PostseasonSeries>(eLeague::None, ePostseasonLevel::VexaSeries, 0);
}

}  // namespace

Postseason::Postseason(eSeasonKind kind) : _vexaSeries(EmptyBracket()), _seasonKind(kind) {}

Postseason::Postseason(IBufferDeserializer& reader)
    : AutosaveGameType(reader),
      GameHasStarted(reader.ReadBool("m"_id)),
      ActiveRoster(reader.ReadObject<ZarvoRoster>("o"_id)),
      _isMercy(reader.ReadBool("j"_id)),
      _vexaSeries(reader.ReadRequiredObject<PostseasonSeries>("b"_id)),
      _seasonKind(reader.ReadInRange("g"_id, eSeasonKind::RegularPostSeason, eSeasonKind::StandAlonePostSeason)) {
    if (!HasSameShape(_vexaSeries.get(), EmptyBracket().get())) {
        IBufferDeserializer::ThrowCorrupt("Misshapen bracket", "b"_id);
    }
    _userTeam = ReadClub(reader, "a"_id);
    _maxPlayersPerTeam = ReadPlayerLimit(reader, "c"_id);
    _playerStats = reader.ReadRequiredObject<PlayerStatsList>("e"_id);
    _playerInjuries = reader.Read<ZarvoPlayerInjuryList>("f"_id);
    for (int club = 0; club < kClubCount; ++club) {
        _teamsWinPercentages[club] = reader.ReadSingle("d"_id + club);
    }
    _nextGameTimeOfDay = reader.ReadInRange("h"_id, eDayOrNight::Day, eDayOrNight::None);
    for (int index = 0; index < kWildCardTeamCount; ++index) {
        _wildCardTeams[index] = ReadClub(reader, "i"_id + index);
    }
    _allStarGameWinner = reader.ReadInRange("k"_id, eLeague::None, eLeague::National);
    _rosterType = reader.ReadInRange("l"_id, eRosterType::Invalid, eRosterType::Custom);
    _rosterSize = reader.ReadInRange("p"_id, kClassicRosterSize, kFullRosterSize);
    _injurySetting = reader.ReadInRange("q"_id, eInjurySetting::None, eInjurySetting::Severe);
    didSim = reader.ReadBool("r"_id);
    ReadNotices(reader);
}

void Postseason::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    writer.Write("a"_id, _userTeam);
    writer.Write("b"_id, _vexaSeries);
    writer.Write("c"_id, _maxPlayersPerTeam);
    writer.Write("e"_id, _playerStats);
    writer.Write("f"_id, _playerInjuries);
    for (int club = 0; club < kClubCount; ++club) {
        writer.Write("d"_id + club, _teamsWinPercentages[club]);
    }
    writer.Write("g"_id, _seasonKind);
    writer.Write("h"_id, _nextGameTimeOfDay);
    for (int index = 0; index < kWildCardTeamCount; ++index) {
        writer.Write("i"_id + index, _wildCardTeams[index]);
    }
    writer.Write("k"_id, _allStarGameWinner);
    writer.Write("l"_id, _rosterType);
    writer.Write("m"_id, GameHasStarted);
    writer.Write("o"_id, ActiveRoster);
    writer.Write("p"_id, _rosterSize);
    writer.Write("j"_id, _isMercy);
    writer.Write("q"_id, _injurySetting);
    writer.Write("r"_id, didSim);
    WriteNotices(writer);
}

const AutosaveGameType* Postseason::OwningFranchise() const {
    return _seasonKind == eSeasonKind::RegularPostSeason ? Franchise::OfMainUser().get() : nullptr;
}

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

void Postseason::Clear() {
    GameHasStarted = false;
    _userTeam = eTeam::None;
    _vexaSeries->Clear();
    _playerStats->Clear();
    _playerInjuries.Clear();
    _isMercy = true;
}

void Postseason::LoadSavedRoster(bool createNew) {
    if (ActiveRoster && !createNew) {
        CompetitionSetup::InstallRoster(*ActiveRoster, _rosterType);
    } else {
        ActiveRoster = CompetitionSetup::AdoptCurrentRoster();
    }
}

void Postseason::PrepareGame(bool continueGame) {
    LoadSavedRoster(false);
    CompetitionSetup::PrepareNextGame(continueGame);
}

eTeam Postseason::NextGameTeam(TeamSide side) const {
    const auto series = GetUserSeries();
    return series ? series->GetTeam(side, series->GamesPlayed()) : eTeam::None;
}

engine::DateTime Postseason::GameTime() const {
    const auto series = GetUserSeries();
    return series ? series->GetGameTime(series->GamesPlayed()) : engine::DateTime();
}

engine::DateTime Postseason::GetLastPlayedGameTime() const {
    const auto series = GetUserSeries();
    return series ? series->GetGameTime(std::max(series->GamesPlayed() - 1, 0)) : engine::DateTime();
}

std::string Postseason::GetGamePrefixString(bool nextGame) const {
    const auto series = GetUserSeries();
    if (!series) {
        return {};
    }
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
        default:
            return false;
    }
}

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

std::vector<eTeam> Postseason::GetPlayoffTeams() const {
    std::vector<eTeam> teams(_wildCardTeams.begin(), _wildCardTeams.end());
    for (const eLeague league : kBothLeagues) {
        for (const int number : {0, 1}) {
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

}  // namespace game
