#include "game/save/exhibition.h"

#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/zarvo_roster.h"

namespace game {

Exhibition::Exhibition(IBufferDeserializer& reader) : AutosaveGameType(reader) {
    constexpr int kMostInnings = 99;
    _settings.userTeam = reader.ReadInRange("a"_id, eTeam::None, eTeam::NL_Classics);
    _settings.isMercy = reader.ReadBool("b"_id);
    ActiveRoster = reader.ReadObject<ZarvoRoster>("c"_id);
    _settings.rosterType = reader.ReadInRange("d"_id, eRosterType::Invalid, eRosterType::Custom);
    _settings.rosterSize = reader.ReadInt32("e"_id);
    _settings.numberOfInnings = reader.ReadInRange("f"_id, 1, kMostInnings);
}

void Exhibition::SerializeToBuffer(IBufferSerializer& writer) const {
    AutosaveGameType::SerializeToBuffer(writer);
    writer.Write("a"_id, _settings.userTeam);
    writer.Write("b"_id, _settings.isMercy);
    writer.Write("c"_id, ActiveRoster);
    writer.Write("d"_id, _settings.rosterType);
    writer.Write("e"_id, _settings.rosterSize);
    writer.Write("f"_id, _settings.numberOfInnings);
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
