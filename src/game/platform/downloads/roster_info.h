#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/trackable.h"
#include "game/boot/records/configuration_file.h"
#include "game/save/session.h"

namespace game::debug {
class Page;
}  // namespace game::debug

namespace game {

/// Why a roster update asks the user first.
ENGINE_ENUM(eRosterUpdateReason, NoLocalRoster, CorruptedLocalRoster, InvalidLocalRosterFormat, CheckForNewRoster);

/// What came of a roster update, or of one step of it.
struct RosterUpdateOutcome {
    static RosterUpdateOutcome Failure(eRosterUpdateError error) { return {eRosterUpdateResult::Error, error}; }

    bool operator==(const RosterUpdateOutcome&) const = default;

    eRosterUpdateResult result = eRosterUpdateResult::None;
    eRosterUpdateError error = eRosterUpdateError::None;
};

/// One roster that can be downloaded, and what an update has found out about it.
struct RosterInfo {
    static constexpr const char* kRosterFileName = "UpdatedRoster.archive";
    static constexpr const char* kDerbyRosterFileName = "UpdatedDerbyRoster.archive";
    static constexpr const char* kVersionFileName = "Version.rtcheck";
    static constexpr int kInvalidLocalRosterVersion = -1;

    static RosterInfo StandardRosterInfo();
    static RosterInfo DerbyRosterInfo();
    static std::vector<RosterInfo> GetAllRosters() { return {StandardRosterInfo()}; }

    bool IsStandard() const { return rosterFileName == kRosterFileName; }
    /// Takes the server's ids from its version file. The result is `None` when something has changed.
    RosterUpdateOutcome ReadVersionFile(std::span<const std::uint8_t> file);

    std::string rosterFileName;
    int rosterFormatVersion = 0;
    /// The first of the version file's records; there is one for each file name.
    int versionFileStartIndex = 0;
    /// The roster's archive, then each team's pictures.
    std::vector<std::string> fileNamesOnServer;
    std::vector<int> localVersionIds;
    std::vector<int> serverVersionIds;
    bool requiresUserPermission = false;
    bool forceRosterSelection = true;
    bool showDownloadPopup = false;
    std::string bundleRelativePath;
    std::string pathToOriginalAsset;
    int deviceID = -1;
};

/// Remembers the outcome of the last roster update for the rest of the run.
class GameContentAcessibilityManager : public engine::Trackable {
    ENGINE_DESCRIBED(GameContentAcessibilityManager);

public:
    static GameContentAcessibilityManager& Instance();

    GameContentAcessibilityManager();

    eRosterServerType GetRosterServerType() const { return _rosterServerType; }
    int GetRosterDeviceID() const { return _rosterDeviceID; }
    bool IsUpdatedRosterAllowed() const { return _updatedRosterAllowed; }
    int RosterVersion() const { return _rosterVersion; }
    bool IsOnlinePlayAllowed() const { return _isOnlinePlayAllowed; }
    /// With the debug flag, its debug page, unless it has one; the manager may come before the debug menu.
    void AddDebugPage();

    void OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool validUpdatedRoster,
                              int deviceID, int rosterVersion, bool forceRosterSelection);
    /// Only with the debug flag.
    void ToggleRosterServer();

private:
    eRosterServerType _rosterServerType;
    int _rosterDeviceID = -1;
    bool _updatedRosterAllowed = false;
    int _rosterVersion = -1;
    bool _isOnlinePlayAllowed = false;
    std::shared_ptr<debug::Page> _debugPage;
};

}  // namespace game
