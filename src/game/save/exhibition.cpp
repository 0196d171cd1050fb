#include "game/save/exhibition.h"

#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/save/format/record_fields.h"
#include "game/save/options.h"
#include "game/save/session.h"

namespace game {

namespace {

constexpr int kMostInnings = 99;

/// The exhibition's own fields, after those of every saved mode, in the order of the file, for writing (const) and
/// reading alike.
template <typename Settings, typename Roster, typename Fields>
void ListExhibitionFields(Settings& settings, Roster& roster, Fields& fields) {
    fields.InRange("a"_id, settings.userTeam, eTeam::None, eTeam::NL_Classics);
    fields.Field("b"_id, settings.isMercy);
    fields.Object("c"_id, roster);
    fields.InRange("d"_id, settings.rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.Field("e"_id, settings.rosterSize);
    fields.InRange("f"_id, settings.numberOfInnings, 1, kMostInnings);
}

}  // namespace

Exhibition::Exhibition(IBufferDeserializer& reader) : AutosaveGameType(reader) {
    FieldReader fields(reader);
    ListExhibitionFields(_settings, ActiveRoster, fields);
}

void Exhibition::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    FieldWriter fields(writer);
    ListExhibitionFields(_settings, ActiveRoster, fields);
}

void Exhibition::Setup(eTeam userTeam, eRosterType rosterType, int rosterSize) {
    _settings.userTeam = userTeam;
    _settings.rosterType = rosterType;
    _settings.rosterSize = rosterSize;
    _settings.numberOfInnings = GameSetup::Current().NbInnings();
}

void Exhibition::LoadSavedRoster(bool createNew) {
    const auto options = Session::Current().MainUser()->Options();
    const auto database = SimulationDataManager::Instance();
    if (ActiveRoster && !createNew) {
        options->SetRosterType(RosterType());
        database->SetZarvoTeamList(ActiveRoster->TeamList(), RosterType());
    } else {
        const std::string name = engine::EnumName(GameSetup::Current().GameMode());
        ActiveRoster = database->CreateRosterFromCurrentTeamList(name, options->RosterType());
    }
    PlayerDataManager::Instance()->SetRosterType(options->RosterType());
}

void Exhibition::PrepareGame(bool continueGame) {
    LoadSavedRoster(false);
    GameSetup::Current().PrepareGame(HomeTeam(), AwayTeam(), IsUserHometeam(), NumberOfInnings(), continueGame);
}

}  // namespace game
