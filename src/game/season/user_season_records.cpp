// The main user's records that are the season's own (the franchise, its seasonal data and the stand-alone
// postseason): the containers that the season installs for the user and the session, the records that they hold, and
// the records of the mode being played that the game progress finds among them.

#include "game/data/i_season.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/season_record_containers.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace game {
namespace {

// Holds no data of its own: each method works on the containers, user or progress passed in, so a
// single constant instance can serve every user.
class ModeSeasonRecordContainers : public SeasonRecordContainers {
public:
    void CreateMissing(UserContainers& containers, bool isMainUser) const override {
        CreateIfMissing(containers.franchiseCore, isMainUser);
        CreateIfMissing(containers.franchiseSeasonal, isMainUser);
        CreateIfMissing(containers.postseason, isMainUser);
    }

    void AttachFiles(const UserContainers& containers, const framework::ProfilePtr& profile,
                     int version) const override {
        // The containers are dereferenced without a test, so CreateMissing has to have filled all
        // three before files are attached.
        AttachFile(*containers.franchiseCore, profile, version, "SaveData_FranchiseCore_SubTitle");
        AttachFile(*containers.franchiseSeasonal, profile, version, "SaveData_FranchiseSeasonal_SubTitle");
        AttachFile(*containers.postseason, profile, version, "SaveData_Postseason_SubTitle");
    }

    // Only the franchise core and the stand-alone postseason are executed here, and
    // IsWritingMatchToDisk asks the same two. The seasonal data takes no part in either.
    void ExecuteMatchRecords(const User& user) const override {
        user.FranchiseCoreData()->Execute();
        user.PostseasonData()->Execute();
    }

    bool IsWritingMatchToDisk(const User& user) const override {
        return user.FranchiseCoreData()->IsWritingMatchToDisk() || user.PostseasonData()->IsWritingMatchToDisk();
    }

    void NoteDownloadedRoster(const User& user) const override {
        // A user without franchise data has nothing to mark, so the note is skipped.
        if (const auto franchise = user.FranchiseCoreData()) {
            franchise->HasDownloadedNewRoster = true;
        }
    }

    std::shared_ptr<Franchise> FranchiseRecord(const UserContainers& containers) const override {
        return containers.franchiseCore->SaveData();
    }

    std::shared_ptr<FranchiseSeasonalData> SeasonalRecord(const UserContainers& containers) const override {
        return containers.franchiseSeasonal->SaveData();
    }

    std::shared_ptr<Postseason> PostseasonRecord(const UserContainers& containers) const override {
        return containers.postseason->SaveData();
    }

    std::shared_ptr<AutosaveGameType> SeasonModeRecord(const GameProgress& progress, eGameMode mode) const override {
        // Only these two modes have a season record to autosave; any other mode gets null, which
        // the caller has to expect.
        switch (mode) {
            case eGameMode::Franchise:
                return progress.Franchise();
            case eGameMode::Postseason:
                return progress.StandalonePostseason();
            default:
                return nullptr;
        }
    }

    std::shared_ptr<Postseason> ActivePostseason(const GameProgress& progress, eGameMode mode,
                                                 bool forPreviousGame) const override {
        // The stand-alone postseason is returned as it is, whether or not it has begun. The checks
        // below concern only the postseason inside a franchise.
        if (mode == eGameMode::Postseason) {
            return progress.StandalonePostseason();
        }
        // Any mode other than Postseason gets here, so the progress must hold a franchise, though
        // its current season may be null.
        const auto season = progress.Franchise()->CurrentSeason();
        if (!season || !season->Completed()) {
            return nullptr;
        }
        const auto postseason = season->Postseason();
        const bool hasBegun = postseason->Initialized() && postseason->GamesPlayed() > 0;
        // Right after the regular season, with no postseason game played, the next game belongs to
        // the postseason but the previous one still to the season. So the postseason is returned
        // when forPreviousGame is false, and null when it is true.
        return !forPreviousGame || hasBegun ? postseason : nullptr;
    }

    std::shared_ptr<ISeason> ActiveSeason(const GameProgress& progress, eGameMode mode,
                                          bool forPreviousGame) const override {
        // Sharing the choice with ActivePostseason keeps the two answers in step: the regular
        // season is returned exactly when that method finds no postseason.
        if (const auto postseason = ActivePostseason(progress, mode, forPreviousGame)) {
            return postseason;
        }
        return progress.Franchise()->CurrentSeason();
    }
};

// Has to be defined before the constant below: objects in one source file are initialized in order
// of definition, and Install is handed this one's address. Static lifetime keeps that address
// valid while the program runs.
const ModeSeasonRecordContainers g_modeSeasonRecordContainers;
// The comma operator discards whatever Install yields and gives true, so that the call can run as
// an initializer.
[[maybe_unused]] const bool kModeSeasonRecordContainersInstalled =
    (SeasonRecordContainers::Install(&g_modeSeasonRecordContainers), true);

}  // namespace

}  // namespace game
