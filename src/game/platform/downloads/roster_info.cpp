/*
 * Describes the standard and the derby roster, compares their versions with the server's, and
 * keeps the outcome of the latest update. Each description lists its files with local and server
 * versions at matching indices, and `ReadVersionFile` relies on that order to find the records.
 * `GameContentAcessibilityManager` is one global object: it takes the outcome from the update
 * task's event and supplies the server type that the content downloads use.
 */
#include "game/platform/downloads/roster_info.h"

#include "engine/core/data/registry.h"
#include "framework/io/jenkins96.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_extension.h"
#include "game/debug/records/debug_pages.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/roster_update_task.h"
#include "game/save/game_progress.h"

namespace game {

namespace {

// A record is two little-endian 32-bit numbers: the file's version, then its format version.
constexpr std::size_t kVersionRecordSize = 8;
constexpr std::size_t kFormatVersionOffset = 4;

RosterInfo RosterOfFiles(std::vector<std::string> fileNames) {
    RosterInfo info;
    // Read before the names are moved away. There must be at least one name, and the first is the
    // roster itself.
    info.rosterFileName = fileNames.front();
    info.localVersionIds.assign(fileNames.size(), RosterInfo::kInvalidLocalRosterVersion);
    info.serverVersionIds = info.localVersionIds;
    info.fileNamesOnServer = std::move(fileNames);
    return info;
}

}  // namespace

RosterInfo RosterInfo::StandardRosterInfo() {
    std::vector<std::string> fileNames{kRosterFileName};
    // The pictures follow the roster in team order, so team 0 has index 1 and the second of this
    // roster's records. Another order would match files with the wrong versions.
    for (int team = 0; team < kTeamCount; ++team) {
        fileNames.push_back(RosterServerTypeExt::GetPictureFileNameOnServer(static_cast<eTeam>(team)));
    }
    RosterInfo info = RosterOfFiles(std::move(fileNames));
    info.rosterFormatVersion = GlobalData::Instance()->RosterUpdateSettings().RosterFormatVersion;
    info.requiresUserPermission = true;
    info.showDownloadPopup = true;
    info.bundleRelativePath = "UpdatedTeamInfo.rtcheck";
    info.pathToOriginalAsset = "Assets/GameConstants/SimulationData/ZarvoPlayerListUpdated";
    return info;
}

RosterInfo RosterInfo::DerbyRosterInfo() {
    RosterInfo info = RosterOfFiles({kDerbyRosterFileName});
    info.rosterFormatVersion = GlobalData::Instance()->RosterUpdateSettings().DerbyRosterFormatVersion;
    // Moves the lookup on to the derby's own record, as its one file has index 0 here.
    info.versionFileStartIndex = GameProgress::kDerbyRosterVersionIndex;
    info.bundleRelativePath = "UpdatedDerbyInfo.rtcheck";
    info.pathToOriginalAsset = "Assets/GameConstants/SimulationData/ZarvoHomeRunDerbyPlayerListUpdated";
    return info;
}

RosterUpdateOutcome RosterInfo::ReadVersionFile(std::span<const std::uint8_t> file) {
    namespace Hash = framework::Jenkins96;
    if (!Hash::IsHashedBlock(file)) {
        return RosterUpdateOutcome::Failure(eRosterUpdateError::VersionFileInvalid);
    }
    for (std::size_t i = 0; i < serverVersionIds.size(); ++i) {
        // With a start index of 0, file 2 has its version 16 bytes past the hash and its format
        // version 20 bytes past it. A file that ends exactly where the record ends is accepted.
        const std::size_t record = Hash::kHashSize + (versionFileStartIndex + i) * kVersionRecordSize;
        if (record + kVersionRecordSize > file.size()) {
            return RosterUpdateOutcome::Failure(eRosterUpdateError::VersionFileInvalid);
        }
        // Stored as the loop goes, so a failure at a later record leaves the earlier numbers
        // already replaced.
        serverVersionIds[i] = framework::EndiannessUtils::ReadLittleEndian32(file, record);
        if (framework::EndiannessUtils::ReadLittleEndian32(file, record + kFormatVersionOffset) !=
            rosterFormatVersion) {
            return {eRosterUpdateResult::IncompatibleRoster};
        }
    }
    // `NoUpdateNeeded` takes equality for the whole set; one differing version gives `None`.
    return {serverVersionIds == localVersionIds ? eRosterUpdateResult::NoUpdateNeeded : eRosterUpdateResult::None};
}

ENGINE_TYPE(GameContentAcessibilityManager) {
    using Manager = GameContentAcessibilityManager;
    type.Method("ToggleRosterServer", &Manager::ToggleRosterServer).Invoke("Toggle Roster Server");
    type.DebugProperty("RosterServerType", &Manager::GetRosterServerType).Inspect("Roster Server");
    type.DebugProperty("RosterDeviceID", &Manager::GetRosterDeviceID).Inspect("Roster Device");
    type.DebugProperty("RosterVersion", &Manager::RosterVersion).Inspect("Roster Version");
    type.DebugProperty("UpdatedRosterAllowed", &Manager::IsUpdatedRosterAllowed).Inspect("Updated Roster Allowed");
    type.DebugProperty("OnlinePlayAllowed", &Manager::IsOnlinePlayAllowed).Inspect("Online Play Allowed");
}

GameContentAcessibilityManager& GameContentAcessibilityManager::Instance() {
    return engine::Global<GameContentAcessibilityManager>();
}

// Reads the configuration, so `GlobalData` must be there before the first call to `Instance`.
// Results raised before the subscription below are not seen.
GameContentAcessibilityManager::GameContentAcessibilityManager()
    : _rosterServerType(GlobalData::Instance()->RosterUpdateSettings().RosterServerType) {
    RosterUpdateTask::OnResult().Add(this, &GameContentAcessibilityManager::OnRosterUpdateResult);
    AddDebugPage();
}

void GameContentAcessibilityManager::AddDebugPage() {
    if (!_debugPage) {
        _debugPage = debug::AddPageWhileAlive("Game Content Manager", *this);
    }
}

void GameContentAcessibilityManager::OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError /*error*/,
                                                          bool validUpdatedRoster, int deviceID, int rosterVersion,
                                                          bool /*forceRosterSelection*/) {
    _rosterDeviceID = deviceID;
    _updatedRosterAllowed = validUpdatedRoster;
    _rosterVersion = rosterVersion;
    // Refusing or cancelling the update bars online play; a plain `Error` does not.
    _isOnlinePlayAllowed =
        result != eRosterUpdateResult::UserRefusedUpdate && result != eRosterUpdateResult::DownloadCancelled;
}

void GameContentAcessibilityManager::ToggleRosterServer() {
    if (GlobalData::Instance()->CheckConfigDebugFlag()) {
        // The remainder wraps the last type to the first and keeps out `Count`, for which `GetUrl`
        // has no address.
        _rosterServerType = static_cast<eRosterServerType>((engine::ToInt(_rosterServerType) + 1) %
                                                           engine::ToInt(eRosterServerType::Count));
    }
}

}  // namespace game
