#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/io/profile_collection.h"
#include "game/localization/ui_localization.h"
#include "game/match/records/game_mode.h"
#include "game/save/storage/filenames.h"
#include "game/save/storage/save_container.h"

namespace game {

class AutosaveGameType;
class Franchise;
class FranchiseSeasonalData;
class GameProgress;
class ISeason;
class Postseason;
class User;
struct UserContainers;

/// The containers of a main user's records that the season decodes and runs: the franchise, its seasonal data and the
/// stand-alone postseason. The season installs them once as the program starts; the user and the session reach those
/// records only through them, and the game progress finds among them the records of the mode being played.
class SeasonRecordContainers {
public:
    virtual ~SeasonRecordContainers() = default;

    static void Install(const SeasonRecordContainers* containers) { _installed = containers; }
    /// Throws while none are installed.
    static const SeasonRecordContainers& Installed() {
        if (_installed == nullptr) [[unlikely]] {
            throw std::logic_error("The season has not installed the containers of its records.");
        }
        return *_installed;
    }

    /// Fills those of the three places that are empty; only a main user's hold a record.
    virtual void CreateMissing(UserContainers& containers, bool isMainUser) const = 0;
    /// Gives the three containers their files.
    virtual void AttachFiles(const UserContainers& containers, const framework::ProfilePtr& profile,
                             int version) const = 0;
    /// Runs the files of the saved matches of the user's franchise and stand-alone postseason, in that order.
    virtual void ExecuteMatchRecords(const User& user) const = 0;
    /// Whether the saved match of the user's franchise, or else of his stand-alone postseason, is being written.
    virtual bool IsWritingMatchToDisk(const User& user) const = 0;
    /// The server's roster has replaced the shipped one: the user's franchise, if he has one, notes it.
    virtual void NoteDownloadedRoster(const User& user) const = 0;
    /// The records that the containers hold: the franchise, its seasonal data and the stand-alone postseason; null
    /// where a container holds none.
    virtual std::shared_ptr<Franchise> FranchiseRecord(const UserContainers& containers) const = 0;
    virtual std::shared_ptr<FranchiseSeasonalData> SeasonalRecord(const UserContainers& containers) const = 0;
    virtual std::shared_ptr<Postseason> PostseasonRecord(const UserContainers& containers) const = 0;

    // The records of a mode, as the game progress reaches them (`GameProgress::RecordFor`, `GetActivePostseason`,
    // `GetActiveSeason`): those of the main user.
    /// The franchise in its mode, the stand-alone postseason in its own; null in any other.
    virtual std::shared_ptr<AutosaveGameType> SeasonModeRecord(const GameProgress& progress, eGameMode mode) const = 0;
    /// The stand-alone postseason in its own mode; in any other the franchise's, once its season is complete and, with
    /// `forPreviousGame`, only once it has begun and played a game; else null.
    virtual std::shared_ptr<Postseason> ActivePostseason(const GameProgress& progress, eGameMode mode,
                                                         bool forPreviousGame) const = 0;
    /// That postseason, else the franchise's current season.
    virtual std::shared_ptr<ISeason> ActiveSeason(const GameProgress& progress, eGameMode mode,
                                                  bool forPreviousGame) const = 0;

private:
    static constinit inline const SeasonRecordContainers* _installed = nullptr;
};

/// Makes the container of a record, with a record in it if asked, unless there is one already.
template <typename T>
void CreateIfMissing(std::shared_ptr<SaveContainer<T>>& container, bool withRecord) {
    if (!container) {
        container = std::make_shared<SaveContainer<T>>(withRecord);
    }
}

/// Gives a container the file of its record's kind in the profile's folder, described by the text of the key.
template <typename T>
void AttachFile(SaveContainer<T>& container, const framework::ProfilePtr& profile, int version,
                const std::string& descriptionKey) {
    const SaveFileInfo file{.filename = std::string(Filenames::GetFilename<T>()),
                            .title = UILocalization::kSaveDataTitle(),
                            .description = UILocalization::Text{descriptionKey}(),
                            .profile = profile};
    container.SetSaveObject(std::make_shared<SaveObject<T>>(Version(version), file, &container));
}

}  // namespace game
