/*
 * Supplies the league's tables, each decoded on first use and then kept, in a shipped and an
 * updated version. An updated table prefers the downloaded file and falls back on the shipped one.
 * Roster types choose between the two through LiveTeamList, and the records handed out are the
 * kept ones, so a team set there is seen by later callers. Beside the live lists stand two cloned
 * team lists: the original teams, and a working list that is refreshed from the updated table and
 * written back to it on request.
 */
#include "game/data/simulation_data_manager.h"
#include "engine/core/data/named_field.h"

#include "engine/assets/assets.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "framework/core/log.h"
#include "framework/io/resource_streamer.h"
#include "game/data/franchise/career_curves.h"
#include "game/data/franchise/overwritten_player_list.h"
#include "game/data/franchise/player_names.h"
#include "game/data/franchise/retired_numbers.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_events.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/team_identities.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/save/format/record_file.h"

namespace game {
namespace {

std::shared_ptr<engine::TextAsset> ShippedTableFile(std::string_view path) {
    return engine::LoadAsset<engine::TextAsset>(std::string(path) + std::string(DatabasePaths::kTableExtension));
}

// Null when there is no streamer, which Updated treats like a missing download.
std::shared_ptr<engine::TextAsset> DownloadedTableFile(std::string_view path) {
    const auto streamer = framework::ResourceStreamer::Instance();
    return streamer ? streamer->GetAsset<engine::TextAsset>("Assets/" + std::string(path)) : nullptr;
}

}  // namespace

// A function's static is built on the first call, so handlers can be added during static
// initialization, whatever the order of the source files.
engine::Event<SimulationDataManager&>& OnSimulationDataMade() {
    static engine::Event<SimulationDataManager&> made;
    return made;
}

ENGINE_TYPE(SimulationDataManager, engine::Component) {
    ENGINE_FIELD(SuppressTeamIdFixupLog);
}

// Decodes once and returns the same object from then on. A decoding error is not caught here and
// reaches the caller, as there is nothing further to fall back on.
template <typename T>
std::shared_ptr<T> SimulationDataManager::Shipped(Table<T>& table, std::string_view path) {
    if (!table.record) {
        table.record = DecodeRecord<T>(engine::AsBytes(ShippedTableFile(path)->Text()));
    }
    return table.record;
}

template <typename T>
std::shared_ptr<T> SimulationDataManager::Updated(Table<T>& table, std::string_view path,
                                                  std::string_view shippedPath) {
    // Compared by pointer, so a file is decoded once, and a newly delivered asset replaces the
    // record at the next call. Callers that still hold the old record keep the old data, and teams
    // set in it do not carry over.
    if (const auto download = DownloadedTableFile(path); download && download != table.download) {
        // Remembered before decoding, so that a file that cannot be read is tried and logged once
        // rather than at every call.
        table.download = download;
        try {
            // If decoding throws, the assignment never happens and the previous record stays in
            // use.
            table.record = DecodeRecord<T>(engine::AsBytes(download->Text()));
        } catch (const std::runtime_error& error) {
            framework::Log::Error("The downloaded {0} cannot be read: {1}", path, error.what());
        }
    }
    // Returns the record if there is one by now. Otherwise the shipped file is decoded into this
    // table's own slot, so the updated record is a separate object from the shipped table's, even
    // when both come from the same file.
    return Shipped(table, shippedPath);
}

// The order counts. The instance is published first, so that code run from here on can find it,
// and the event comes last, when the team infos, the colors and both cloned lists are ready for
// its handlers.
void SimulationDataManager::OnCreate() {
    InstanceSlot() = this;
    const engine::Json teams = engine::Json::Parse(ShippedTableFile(kVexaTeamsInfoPath)->Text());
    _teamsInfo = std::make_shared<game::VexaTeamsInfo>(ReadTeamsInfo(teams));
    _teamColors = std::make_shared<TeamColorsContext>(ReadTeamColors(teams));
    // Cloned right at the start, because SetZarvoTeam and SetZarvoTeamList can later change the
    // live shipped list.
    _originalZarvoTeamList = CloneTeams(*ZarvoTeamList()->ZarvoTeams());
    UpdateUpdatedTeamList();
    OnSimulationDataMade().Raise(*this);
}

std::string SimulationDataManager::PhoneAHeadList() const {
    return engine::LoadAsset<engine::TextAsset>("characters/head_list.txt")->Text();
}

std::shared_ptr<OverwrittenPlayerList> SimulationDataManager::OverwrittenPlayerList() const {
    return engine::LoadAsset<game::OverwrittenPlayerList>("season/overwritten_players.json");
}

// The path constants here carry no extension, so it is added on loading.
std::shared_ptr<ZarvoCareerCurveConstants> SimulationDataManager::ZarvoCareerCurves() const {
    return engine::LoadAsset<ZarvoCareerCurveConstants>(std::string(kZarvoCareerCurvesPath) + ".json");
}

std::shared_ptr<ZarvoPlayerNames> SimulationDataManager::ZarvoPlayerNames() const {
    return engine::LoadAsset<game::ZarvoPlayerNames>(std::string(kZarvoPlayerNamesPath) + ".json");
}

std::shared_ptr<ZarvoRetiredPlayerNumbers> SimulationDataManager::ZarvoRetiredPlayerNumbers() const {
    return engine::LoadAsset<game::ZarvoRetiredPlayerNumbers>(std::string(kZarvoRetiredPlayerNumbersPath) + ".json");
}

std::shared_ptr<ZarvoPlayerList> SimulationDataManager::PlayerList() {
    return Shipped(_players, kZarvoPlayerListPath);
}

std::shared_ptr<ZarvoPlayerList> SimulationDataManager::PlayerListUpdated() {
    return Updated(_playersUpdated, kZarvoPlayerListUpdatedPath, kZarvoPlayerListPath);
}

std::shared_ptr<ZarvoPlayerAttributesList> SimulationDataManager::ZarvoPlayerAttributesList() {
    return Shipped(_attributes, kZarvoPlayerAttributesListPath);
}

std::shared_ptr<ZarvoPlayerAttributesList> SimulationDataManager::ZarvoPlayerAttributesListUpdated() {
    return Updated(_attributesUpdated, kZarvoPlayerAttributesListUpdatedPath, kZarvoPlayerAttributesListPath);
}

std::shared_ptr<PlayerStatsList> SimulationDataManager::PlayerStatsList() {
    return Shipped(_stats, kZarvoPlayerStatsListPath);
}

std::shared_ptr<PlayerStatsList> SimulationDataManager::PlayerStatsListUpdated() {
    return Updated(_statsUpdated, kZarvoPlayerStatsListUpdatedPath, kZarvoPlayerStatsListPath);
}

std::shared_ptr<ZarvoTeamList> SimulationDataManager::ZarvoTeamList() {
    return Shipped(_teams, kZarvoTeamListPath);
}

std::shared_ptr<ZarvoTeamList> SimulationDataManager::ZarvoTeamListUpdated() {
    return Updated(_teamsUpdated, kZarvoTeamListUpdatedPath, kZarvoTeamListPath);
}

std::shared_ptr<ZarvoPlayerList> SimulationDataManager::GetPlayerList(eRosterType rosterType) {
    return rosterType == eRosterType::Current ? PlayerListUpdated() : PlayerList();
}

// Only Current reads the updated tables. Original, Custom and even Invalid get the shipped list.
std::shared_ptr<ZarvoTeamList> SimulationDataManager::LiveTeamList(eRosterType rosterType) {
    return rosterType == eRosterType::Current ? ZarvoTeamListUpdated() : ZarvoTeamList();
}

// Stricter than LiveTeamList: Custom and Invalid have no list of their own and give null, so
// callers must test the result.
std::shared_ptr<ZarvoTeamList> SimulationDataManager::GetZarvoTeamList(eRosterType rosterType) {
    const bool exists = rosterType == eRosterType::Original || rosterType == eRosterType::Current;
    return exists ? LiveTeamList(rosterType) : nullptr;
}

std::shared_ptr<ZarvoTeam> SimulationDataManager::GetZarvoTeam(eTeam team, eRosterType rosterType) {
    return LiveTeamList(rosterType)->GetTeam(team);
}

// Changes the live list alone. The working list keeps its former team until UpdateUpdatedTeamList
// clones the live one again.
void SimulationDataManager::SetZarvoTeam(eTeam team, eRosterType rosterType, std::shared_ptr<ZarvoTeam> newTeam) {
    LiveTeamList(rosterType)->SetTeam(team, std::move(newTeam));
}

std::shared_ptr<VexaTeamInfo> SimulationDataManager::GetVexaTeamInfo(eTeam team) const {
    return _teamsInfo->GetVexaTeamInfo(team);
}

int SimulationDataManager::GetVexaTeamInfoCount() const {
    return _teamsInfo->GetVexaTeamInfoCount();
}

// Discards whatever the working list held and starts it afresh from the live updated teams.
// SetUpdatedTeamList goes the other way.
void SimulationDataManager::UpdateUpdatedTeamList() {
    _updatedZarvoTeamList = CloneTeams(*ZarvoTeamListUpdated()->ZarvoTeams());
}

void SimulationDataManager::SetUpdatedTeamList() {
    ZarvoTeamListUpdated()->SetZarvoTeams(UpdatedZarvoTeamList());
}

// A null or short list is logged and ignored, leaving the live list as it was. The teams
// themselves must not be null, since their ids are read and perhaps corrected below.
void SimulationDataManager::SetZarvoTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList, eRosterType rosterType) {
    if (!teamList || teamList->size() < kTeamCount) {
        framework::Log::Error("A team list that lacks teams was ignored");
        return;
    }
    LiveTeamList(rosterType)->SetZarvoTeams(teamList);
    // One team serves as the sample: if the one at index 1 has id 1, the whole list is taken to be
    // numbered by position. Otherwise each team gets its index as its id, so the one at index 4
    // becomes team 4.
    if (engine::ToInt((*teamList)[1]->Team()) == 1) {
        return;
    }
    framework::Log::Warning(SuppressTeamIdFixupLog, "Fixing up teamIds in team list (pending reimport of team list)");
    // Set after the first correction to quiet the later warnings; the correction itself still runs
    // whenever it is needed.
    SuppressTeamIdFixupLog = true;
    for (int value = 0; value < kTeamCount; ++value) {
        (*teamList)[value]->FixupTeamId(static_cast<eTeam>(value));
    }
}

// The roster is given the live list's teams, not a clone made here, unlike the lists prepared in
// OnCreate.
std::shared_ptr<ZarvoRoster> SimulationDataManager::CreateRosterFromCurrentTeamList(std::string name,
                                                                                    eRosterType rosterType) {
    return std::make_shared<ZarvoRoster>(std::move(name), LiveTeamList(rosterType)->ZarvoTeams());
}

}  // namespace game
