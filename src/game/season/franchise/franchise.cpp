/*
 * Starts, saves, loads and repairs a franchise, and works out which state it is in. The small part
 * of the data lives in the object, the bulky part in the main user's seasonal data, so the steps
 * that go through SeasonalData() act on the main user's franchise whichever object they are called
 * on. Setup is the way into a new franchise: it clears, copies the players, sets up the season and
 * then fills the lists that depend on both. Reading and writing share one list of fields, so a
 * field added there is handled in both directions.
 */
#include "game/season/franchise/franchise.h"

#include <algorithm>

#include "game/boot/records/global_data.h"
#include "game/data/franchise/overwritten_player_list.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/player_generator.h"

namespace game {

namespace {

const User* FranchiseOwner() {
    // The global data is asked first, so that the session is left alone while that data is not
    // valid.
    return GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
}

template <class Ratings>
void AttachCareers(const RecordMap<Ratings>& ratings, const PlayerProgressList& careers) {
    // Ratings and careers are both looked up by player id, which is what pairs them here.
    for (const auto& [id, record] : ratings) {
        record->SetProgress(careers.GetPlayerProgress(id));
    }
}

}  // namespace

std::shared_ptr<Franchise> Franchise::OfMainUser() {
    const User* user = FranchiseOwner();
    return user != nullptr ? user->FranchiseCoreData() : nullptr;
}

std::shared_ptr<FranchiseSeasonalData> Franchise::SeasonalData() {
    const User* user = FranchiseOwner();
    return user != nullptr ? user->FranchiseSeasonalData() : nullptr;
}

namespace {

/// The fields of a franchise after those of every saved mode, in the order of the file, for writing (`Self` const)
/// and reading alike; the members that `Self` keeps to itself come apart, in the same order.
template <typename Self>
void ListFranchiseFields(Self& self, auto& currentSeason, auto& didSim, auto& userTeam, auto& gamesPlayed,
                         auto& gamesWon, auto& gamesLost, auto& isMercy, auto& freeAgentPlayers, auto& alumniPlayers,
                         auto& playerTrades, auto& newlyRetired, auto& fields) {
    fields.Required("a"_id, currentSeason);
    fields.Field("o"_id, didSim);
    // None has to be accepted, because a franchise that was never set up, or was cleared, is saved
    // with no club.
    fields.InRange("b"_id, userTeam, eTeam::None, static_cast<eTeam>(kClubCount - 1));
    fields.Field("d"_id, gamesPlayed);
    fields.Field("e"_id, gamesWon);
    fields.Field("f"_id, gamesLost);
    fields.Field("g"_id, isMercy);
    fields.Field("h"_id, self.HasDownloadedNewRoster);
    fields.Field("i"_id, self.ActiveRosterVersion);
    fields.Object("t"_id, self.ActiveRoster);
    fields.List("j"_id, "k"_id, freeAgentPlayers);
    fields.List("l"_id, "m"_id, alumniPlayers);
    fields.Required("s"_id, playerTrades);
    // Each newly retired player's id and the id of the player made in his place.
    fields.Pairs("w"_id, "x"_id, "y"_id, newlyRetired);
    // The count comes before the clubs because the loop runs to the size of the list, which on
    // reading is known only from here. Three beaten clubs take the id AA for the count and the
    // three ids after it for the clubs.
    fields.Count("AA"_id, self.DefeatedTeams);
    for (int index = 0; index < std::ssize(self.DefeatedTeams); ++index) {
        fields.InRange("AA"_id + 1 + index, self.DefeatedTeams[index], eTeam::None, eTeam::Count);
    }
}

}  // namespace

Franchise::Franchise() {
    // Both constructors subscribe, since a loaded franchise must hear of won games just as a new
    // one does. The subscription holds this object's address.
    _achievementEvents.Add(GameplayAchievements::Instance().OnFranchiseGameWon, this, &Franchise::BookDefeatedTeam);
}

Franchise::Franchise(IBufferDeserializer& reader) : AutosaveGameType(reader) {
    // The base class has taken its own fields from the reader by now, which is why
    // SerializeToBuffer lets the base write first.
    FieldReader fields(reader);
    ListFranchiseFields(*this, _currentSeason, _didSim, _userTeam, _gamesPlayed, _gamesWon, _gamesLost, _isMercy,
                        _freeAgentPlayers, _alumniPlayers, _playerTrades, _newlyRetiredList, fields);
    _achievementEvents.Add(GameplayAchievements::Instance().OnFranchiseGameWon, this, &Franchise::BookDefeatedTeam);
}

void Franchise::BookDefeatedTeam(eTeam beaten) {
    // Every franchise that is loaded hears the end of the game; the main user's played it.
    if (OfMainUser().get() != this) {
        return;
    }
    // A club beaten before is not listed again, but the achievement is still checked after each
    // win.
    if (std::ranges::find(DefeatedTeams, beaten) == DefeatedTeams.end()) {
        DefeatedTeams.push_back(beaten);
    }
    GameplayAchievements::CheckRivalRundown(_userTeam, DefeatedTeams);
}

void Franchise::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListFranchiseFields(*this, _currentSeason, _didSim, _userTeam, _gamesPlayed, _gamesWon, _gamesLost, _isMercy,
                        _freeAgentPlayers, _alumniPlayers, _playerTrades, _newlyRetiredList, fields);
}

void Franchise::Clear() {
    // Without a main user there is no seasonal data, and only the fields below are reset.
    if (const auto seasonal = SeasonalData()) {
        seasonal->Clear();
    }
    _userTeam = eTeam::None;
    // A new object replaces the old season, so whoever still holds the old pointer keeps the old
    // season and does not see the new one.
    _currentSeason = std::make_shared<Season>();
    _gamesWon = 0;
    _gamesLost = 0;
    _gamesPlayed = 0;
    _isMercy = true;
    _freeAgentPlayers.clear();
    _alumniPlayers.clear();
    _playerTrades.Clear();
}

void Franchise::Setup(eSeasonType seasonType, eTeam team, eRosterType rosterType, int rosterSize,
                      eInjurySetting injuries, eTradesSetting tradesSetting) {
    // This has to come first: the free agents and alumni are appended to their lists further down,
    // and the season set up below is the new one made here.
    Clear();
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Franchise);
    PlayerDataManager::Instance()->SetRosterType(rosterType);
    RebuildFranchisePlayerList(rosterType);
    Generator().Setup(rosterType);

    GlobalData::Instance()->SetEndOfSeasonPopupShown(false);
    GlobalData::Instance()->SetShouldCreateSeasonData(true);
    // The count includes the season under way, so it starts at 1 and not at 0.
    SeasonalData()->SetSeasonsPlayed(1);
    ResetAllSeasonSpecificAchievements();

    _currentSeason->Setup(seasonType, team, rosterType, rosterSize, kCurrentYear, injuries, tradesSetting);
    _userTeam = team;
    // Only the current roster type has a downloaded version to remember; the other gets the
    // invalid version, which marks the shipped rosters.
    ActiveRosterVersion = rosterType == eRosterType::Current
                              ? FranchiseOwner()->GameProgress()->GetStandardLocalRosterVersion()
                              : GameProgress::kInvalidLocalRosterVersion;

    // The season must be set up before this, as registering the free agents and alumni enters
    // statistics into it and the fill reads its year. Careers come after the lists, so that the
    // players without one are found among all those present by then.
    RebuildFreeAgencyPlayerList();
    FillAlumniPlayerList();
    NoteRosterClubs();
    AssignMissingCareerCurves(kCurrentYear);
    _currentSeason->SanitizeAllStarTeams();
}

// This and the four getters below go straight to the main user's seasonal data without a null
// test, so they may be called only while there is a main user.
int Franchise::SeasonsPlayed() const {
    return SeasonalData()->SeasonsPlayed();
}

std::shared_ptr<SeasonSummary> Franchise::SeasonSummaries() const {
    return SeasonalData()->SeasonSummaries();
}

std::shared_ptr<PlayerDataList> Franchise::PlayerListGenerated() const {
    return SeasonalData()->PlayerListGenerated();
}

std::shared_ptr<ZarvoPlayerAttributesList> Franchise::PlayerAttributesGenerated() const {
    return SeasonalData()->PlayerAttributesGenerated();
}

std::shared_ptr<PlayerProgressList> Franchise::PlayerProgressList() const {
    return SeasonalData()->PlayerProgressList();
}

eSeasonState Franchise::State() const {
    if (!Initialized()) {
        return eSeasonState::NotInProgress;
    }
    // The tests run from the earliest stage to the latest, and each relies on the ones before it:
    // the postseason is looked at only when no regular game is left.
    if (!_currentSeason->AllGamesPlayed()) {
        return HasAutoSave() && HasGameInProgress() ? eSeasonState::InSeasonMidGame : eSeasonState::InSeason;
    }
    const eSeasonState state = _currentSeason->Postseason()->State();
    // All regular games are played but no postseason has begun, which is a stage of its own for
    // the franchise.
    if (state == eSeasonState::NotInProgress) {
        return eSeasonState::SeasonFinished;
    }
    // The postseason knows nothing of the limit on seasons. With a count of 9 its finished state
    // is passed on as it is; with 10 the whole franchise is over.
    return state == eSeasonState::PostSeasonFinished && SeasonsPlayed() >= kMaxNumSeasons
               ? eSeasonState::AllSeasonsCompleted
               : state;
}

void Franchise::RebuildFranchisePlayerList(eRosterType rosterType) {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // Every type but the original takes the updated ratings, which must match the player list
    // fetched below for the same type.
    const auto ratings = rosterType == eRosterType::Original ? database.ZarvoPlayerAttributesList()
                                                             : database.ZarvoPlayerAttributesListUpdated();
    const auto seasonal = SeasonalData();
    for (const auto& player : database.GetPlayerList(rosterType)->GetRawList()) {
        seasonal->AddDatabasePlayer(*player, *ratings);
    }
}

// Appends to the list without clearing it or looking for duplicates, so a second call on a filled
// list would enter the same ids again.
void Franchise::RegisterUnsignedPlayers(std::initializer_list<ePlayerDataType> types, std::vector<int>& ids) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    for (const int id : players.GetAllPlayerIds()) {
        const auto player = players.GetPlayerData(id);
        if (std::ranges::find(types, player->PlayerType()) != types.end()) {
            ids.push_back(id);
            _currentSeason->InitPlayerStats(*player);
        }
    }
}

void Franchise::RebuildFreeAgencyPlayerList() {
    RegisterUnsignedPlayers({ePlayerDataType::FreeAgent}, _freeAgentPlayers);
    FillFreeAgencyPlayerList(true, _currentSeason->CurrentYear());
}

void Franchise::FillAlumniPlayerList() {
    RegisterUnsignedPlayers({ePlayerDataType::AlumniLegend, ePlayerDataType::AlumniModern}, _alumniPlayers);
}

void Franchise::AssignMissingCareerCurves(int newSeasonYear) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const engine::DateTime referenceDate(newSeasonYear, 4, 1);
    for (const int id : players.GetAllPlayerIds()) {
        // A player who has a career keeps it, so repeating the call gives curves only to
        // newcomers.
        if (!players.GetPlayerProgress(id) && players.GetPlayerData(id)->PlayerType() != ePlayerDataType::Deleted) {
            AssignPlayerCareerCurve(id, referenceDate);
        }
    }
}

void Franchise::InitPlayerLists() {
    // The franchise has its own copies of the database's ratings, which stay as they are for the other modes.
    const auto ratings = PlayerAttributesGenerated();
    const auto careers = PlayerProgressList();
    AttachCareers(ratings->BattingAttributesDict(), *careers);
    AttachCareers(ratings->PitchingAttributesDict(), *careers);
    AttachCareers(ratings->FieldingAttributesDict(), *careers);
}

void Franchise::FixupMissingSeasonGames() {
    Season& season = *_currentSeason;
    const int length = SeasonTypeExt::GetLength(season.SeasonType(), false);
    const eTeam club = season.ChosenUserTeam();
    // Acts only when the user's club has played its full schedule while the season still has games
    // open. Otherwise the missing games may yet be played, and nothing is touched.
    if (!eTeamExtension::IsRegular(club) || season.GetGamesPlayed(club) != length || season.AllGamesPlayed()) {
        return;
    }
    for (const eTeam team : eTeamExtension::GetAllNormalTeams()) {
        WinLossRecord& record = season.GetWinLossRecord(team);
        // Each missing game is booked as a home loss: a club with 50 of 52 games gets 2 more
        // losses and 2 more home losses. A club with its full number or more gets 0.
        const int missing = std::max(length - record.GamesPlayed(), 0);
        record.SetLosses(record.Losses() + missing);
        record.SetHomeLosses(record.HomeLosses() + missing);
    }
}

bool Franchise::ReplaceOverwrittenPlayers() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto overwritten = database.OverwrittenPlayerList();
    bool replacedAny = false;
    for (const int id : overwritten->GetIterator()) {
        const auto shipped = database.PlayerList()->TryGetPlayer(id);
        const auto own = PlayerListGenerated()->TryGetPlayer(id);
        // Differing names show that the id now belongs to somebody else. Where the names agree,
        // the franchise keeps its own player. An id missing from either list is passed over.
        if (shipped && own && (shipped->FirstName() != own->FirstName() || shipped->LastName() != own->LastName())) {
            // A clone goes in, so that the franchise and the database do not share one player
            // object.
            PlayerListGenerated()->AddPlayer(shipped->Clone());
            replacedAny = true;
        }
    }
    return replacedAny;
}

// The constant exists for its initialiser, which registers the franchise as a kind of saved record
// when the program's static data is set up.
const bool kFranchiseSaved = SavedRecordKinds::Add<Franchise>();

}  // namespace game
