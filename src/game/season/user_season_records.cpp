// The main user's records that are the season's own (the franchise, its seasonal data and the stand-alone
// postseason): the containers that the season installs for the user and the session, the user's look-ups of those
// records, and the game progress's way to the records of the mode being played, which the match's configuration
// names. Nothing on the records floor calls these look-ups; the screens, the match and the season do.

#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/season_record_containers.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace game {
namespace {

class ModeSeasonRecordContainers : public SeasonRecordContainers {
public:
    void CreateMissing(UserContainers& containers, bool isMainUser) const override {
        CreateIfMissing(containers.franchiseCore, isMainUser);
        CreateIfMissing(containers.franchiseSeasonal, isMainUser);
        CreateIfMissing(containers.postseason, isMainUser);
    }

    void AttachFiles(const UserContainers& containers, const framework::ProfilePtr& profile,
                     int version) const override {
        AttachFile(*containers.franchiseCore, profile, version, "SaveData_FranchiseCore_SubTitle");
        AttachFile(*containers.franchiseSeasonal, profile, version, "SaveData_FranchiseSeasonal_SubTitle");
        AttachFile(*containers.postseason, profile, version, "SaveData_Postseason_SubTitle");
    }

    void ExecuteMatchRecords(const User& user) const override {
        user.FranchiseCoreData()->Execute();
        user.PostseasonData()->Execute();
    }

    bool IsWritingMatchToDisk(const User& user) const override {
        return user.FranchiseCoreData()->IsWritingMatchToDisk() || user.PostseasonData()->IsWritingMatchToDisk();
    }

    void NoteDownloadedRoster(const User& user) const override {
        if (const auto franchise = user.FranchiseCoreData()) {
            franchise->HasDownloadedNewRoster = true;
        }
    }
};

const ModeSeasonRecordContainers g_modeSeasonRecordContainers;
[[maybe_unused]] const bool kModeSeasonRecordContainersInstalled =
    (SeasonRecordContainers::Install(&g_modeSeasonRecordContainers), true);

}  // namespace

std::shared_ptr<Franchise> User::FranchiseCoreData() const {
    return _containers.franchiseCore->SaveData();
}

std::shared_ptr<FranchiseSeasonalData> User::FranchiseSeasonalData() const {
    return _containers.franchiseSeasonal->SaveData();
}

std::shared_ptr<Postseason> User::PostseasonData() const {
    return _containers.postseason->SaveData();
}

std::shared_ptr<Exhibition> GameProgress::Exhibition() const {
    return Session::Current().MainUser()->Exhibition();
}

std::shared_ptr<Franchise> GameProgress::Franchise() const {
    return Session::Current().MainUser()->FranchiseCoreData();
}

std::shared_ptr<Postseason> GameProgress::StandalonePostseason() const {
    return Session::Current().MainUser()->PostseasonData();
}

std::shared_ptr<AutosaveGameType> GameProgress::RecordFor(eGameMode mode) const {
    switch (mode) {
        case eGameMode::Exhibition:
            return Exhibition();
        case eGameMode::Franchise:
            return Franchise();
        case eGameMode::Postseason:
            return StandalonePostseason();
        default:
            return nullptr;
    }
}

std::shared_ptr<AutosaveGameType> GameProgress::ActiveAutosaveGame() const {
    return RecordFor(GameSetup::Current().GameMode());
}

std::shared_ptr<GameInProgress> GameProgress::ActiveGameInProgress() const {
    const auto record = ActiveAutosaveGame();
    return record ? record->GameInProgress() : nullptr;
}

std::shared_ptr<Postseason> GameProgress::GetActivePostseason(bool forPreviousGame) const {
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        return StandalonePostseason();
    }
    const auto season = Franchise()->CurrentSeason();
    if (!season || !season->Completed()) {
        return nullptr;
    }
    const auto postseason = season->Postseason();
    const bool hasBegun = postseason->Initialized() && postseason->GamesPlayed() > 0;
    return !forPreviousGame || hasBegun ? postseason : nullptr;
}

std::shared_ptr<ISeason> GameProgress::GetActiveSeason(bool forPreviousGame) const {
    if (const auto postseason = GetActivePostseason(forPreviousGame)) {
        return postseason;
    }
    return Franchise()->CurrentSeason();
}

void GameProgress::UpdateAutosaveTime(eGameMode mode) {
    if (const auto record = RecordFor(mode)) {
        UpdateAutosaveTimeForGameType(*record, true);
    }
}

}  // namespace game
