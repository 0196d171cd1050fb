/*
 * Updates each queued roster in turn and then its teams' pictures, as a chain of tasks in which
 * one step's callback queues the next with `Then`. `RosterUpdateTask` checks the stored file and
 * hands its `_rosterInfo` by reference to `UpdateLocalRosterTask`, which fills in the server's
 * versions and the device that the picture step and the final report read afterwards. The version
 * that a step reports goes into the main user's progress, where the next update finds it and
 * decides whether to download again. `ProcessRosterComplete` ends a roster, and starts the next
 * one or raises the single result and saves.
 */
#include "game/platform/downloads/roster_update_task.h"

#include "engine/core/settings.h"
#include "framework/core/log.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/roster_bundle_tasks.h"
#include "game/platform/main_user.h"
#include "game/save/game_progress.h"

namespace game {

namespace {

using DownloadError = DownloadFileTask::Result::ErrorCode;
using UpdateError = eRosterUpdateError;
using UpdateResult = eRosterUpdateResult;

// For failed writes only: a write without an error would also fall into the default and come out
// as `RosterWriteOtherError`.
RosterUpdateOutcome OutcomeOfFailedWrite(const WriteLocalRosterTask::Result& write) {
    switch (write.Error) {
        case framework::GlobalStorage::eError::DiskIsFull:
            return RosterUpdateOutcome::Failure(UpdateError::RosterWriteDiskIsFull);
        case framework::GlobalStorage::eError::NoDeviceSelected:
            return RosterUpdateOutcome::Failure(UpdateError::RosterWriteNoDeviceSelected);
        default:
            return RosterUpdateOutcome::Failure(UpdateError::RosterWriteOtherError);
    }
}

// Called once a file is stored, for the standard roster and again for each picture archive, so one
// update may run it several times.
void NoteNewDownload() {
    engine::Global<engine::Settings>().SetString("RosterDownloadDate", RosterUtils::GetCurrentDateString());
    SimulationDataManager::Instance()->UpdateUpdatedTeamList();
}

// Null when there is no main user or no progress. Callers then skip reading or storing versions,
// and the update itself goes on.
std::shared_ptr<GameProgress> MainUsersProgress() {
    return CurrentMainUser() != nullptr ? CurrentMainUser()->GameProgress() : nullptr;
}

/// How the update's log lines spell a truth value.
const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Results after which pictures may still be fetched. A refusal, a cancelled download or an error
// stops the roster there.
bool LetsUpdateGoOn(UpdateResult result) {
    return result == UpdateResult::None || result == UpdateResult::RosterUpdated ||
           result == UpdateResult::NoUpdateNeeded;
}

}  // namespace

void AskUpdatePermissionTask::DoStart() {
    // The requester may have left with its screen; with nobody to ask, nothing is fetched.
    if (_listener == nullptr) {
        AnswerToTask(false);
        return;
    }
    _listener->AskPermission(_reason, engine::Bind(this, &AskUpdatePermissionTask::AnswerToTask));
}

// The first answer wins. The exchange marks the task as finished before the callback runs, so a
// second answer finds `Succeeded` and is dropped, and the chain cannot be continued twice.
void AskUpdatePermissionTask::AnswerToTask(bool answer) {
    if (std::exchange(_currentStatus, Status::Succeeded) == Status::Running) {
        _resultCallback(answer);
    }
}

// The reported version starts as the local one, so an ending before the write, such as a refusal,
// leaves the recorded version as it was. `localVersionIds` must not be empty, and `rosterInfo`
// must outlive this task because it is held by reference.
UpdateLocalRosterTask::UpdateLocalRosterTask(eRosterUpdateReason reason, eRosterServerType serverType,
                                             RosterInfo& rosterInfo, ArchiveUpdateCallback resultCallback,
                                             engine::Ref<IRosterUpdateListener> listener)
    : _reason(reason),
      _serverType(serverType),
      _rosterInfo(rosterInfo),
      _resultCallback(std::move(resultCallback)),
      _rosterUpdateListener(std::move(listener)),
      _finalRosterVersion(rosterInfo.localVersionIds.front()) {
    Then<CheckDeviceInternetConnectionTask>(engine::Bind(this, &UpdateLocalRosterTask::OnConnectionChecked));
}

// The server's address is tested before the connection, so being offline without a configured
// server gives `NoUpdateNeeded` and not an error.
void UpdateLocalRosterTask::OnConnectionChecked(bool isConnected) {
    // With no roster server configured there is nothing that could be newer than what is on disk.
    if (RosterServerTypeExt::GetUrl(_serverType, true).empty()) {
        DispatchResult({UpdateResult::NoUpdateNeeded});
    } else if (isConnected) {
        Then<DownloadVersionFileTask>(_serverType, RosterInfo::kVersionFileName, 0,
                                      engine::Bind(this, &UpdateLocalRosterTask::OnVersionFileDownloaded));
    } else {
        DispatchError(UpdateError::VersionFileDownloadFailed);
    }
}

void UpdateLocalRosterTask::OnVersionFileDownloaded(const DownloadFileTask::Result& download) {
    if (download.Error == DownloadError::Cancelled) {
        DispatchResult({UpdateResult::DownloadCancelled});
    } else if (download.Error == DownloadError::NotFound) {
        // A server without a version file counts as having nothing to offer, so this is no error.
        DispatchResult({UpdateResult::NoUpdateNeeded});
    } else if (download.Error != DownloadError::Success) {
        DispatchError(UpdateError::VersionFileDownloadFailed);
    } else if (const auto outcome = _rosterInfo.ReadVersionFile(*download.Data); outcome.result != UpdateResult::None) {
        // `ReadVersionFile` also fills `serverVersionIds`, which `OnPermission` compares; it
        // therefore has to succeed before either path below.
        DispatchResult(outcome);
    } else if (_rosterInfo.requiresUserPermission) {
        // A user who was asked and agreed gets the download popup whatever `showDownloadPopup`
        // says; that flag counts only when nobody is asked.
        Then<AskUpdatePermissionTask>(
            _reason, [this](bool answer) { OnPermission(answer, true); }, _rosterUpdateListener);
    } else {
        OnPermission(true, _rosterInfo.showDownloadPopup);
    }
}

void UpdateLocalRosterTask::OnPermission(bool accepted, bool showDownloadPopup) {
    if (!accepted) {
        DispatchResult({UpdateResult::UserRefusedUpdate});
        return;
    }
    // Entry 0 is the roster's own archive; the pictures follow it. The test is for any difference,
    // not for a higher number: with 7 here and 5 on the server, the 5 is downloaded.
    if (_rosterInfo.serverVersionIds.front() == _rosterInfo.localVersionIds.front()) {
        DispatchResult({UpdateResult::NoUpdateNeeded});
        return;
    }
    Then<DownloadRosterFileTask>(_serverType, _rosterInfo.rosterFileName, 0,
                                 engine::Bind(this, &UpdateLocalRosterTask::OnDownloaded),
                                 [this, showDownloadPopup](DownloadFileTask& task) {
                                     // The listener is tested again because it may have gone since
                                     // the question was asked; the download then runs without a
                                     // popup.
                                     if (showDownloadPopup && _rosterUpdateListener) {
                                         _rosterUpdateListener->OnRosterDownloadStart(task);
                                     }
                                 });
}

void UpdateLocalRosterTask::OnDownloaded(const DownloadFileTask::Result& download) {
    if (download.Error == DownloadError::Success) {
        Then<ValidateRosterTask>(download.Data, engine::Bind(this, &UpdateLocalRosterTask::OnValidated));
    } else if (download.Error == DownloadError::Cancelled) {
        DispatchResult({UpdateResult::DownloadCancelled});
    } else {
        // Only `ServerNotFound` is reported as a missing connection. The remaining codes,
        // `NotFound` and `BadCRC` among them, become a failed roster download.
        DispatchError(download.Error == DownloadError::ServerNotFound ? UpdateError::NoInternetConnection
                                                                      : UpdateError::RosterFileDownloadFailed);
    }
}

// Validation comes before the write, so a damaged download does not replace the stored roster, and
// the old version number is still the one reported.
void UpdateLocalRosterTask::OnValidated(const std::optional<framework::Archive>& archive) {
    if (archive) {
        Then<WriteLocalRosterTask>(_rosterInfo.rosterFileName, archive->Buffer(),
                                   engine::Bind(this, &UpdateLocalRosterTask::OnWritten));
    } else {
        DispatchError(UpdateError::RosterFileInvalid);
    }
}

void UpdateLocalRosterTask::OnWritten(const WriteLocalRosterTask::Result& write) {
    // Set before the success test, so that the owner's log line and final event carry the device
    // after a failed write too.
    _rosterInfo.deviceID = write.DeviceID;
    if (write.Suceeded) {
        Then<RosterBundleLoadTask>(BundleUtils::GetUpdatedRosterTeamInfo(_rosterInfo),
                                   engine::Bind(this, &UpdateLocalRosterTask::OnReloaded));
    } else {
        // -1 marks the roster as not valid in the final event. It is also stored as the local
        // version, so a later comparison with, say, 7 on the server leads to a new download.
        _finalRosterVersion = RosterInfo::kInvalidLocalRosterVersion;
        DispatchResult(OutcomeOfFailedWrite(write));
    }
}

void UpdateLocalRosterTask::OnReloaded() {
    // The server's number is adopted only after both the write and the bundle load. Taken earlier,
    // it would record a version that is not yet in use.
    _finalRosterVersion = _rosterInfo.serverVersionIds.front();
    if (_rosterInfo.IsStandard()) {
        NoteNewDownload();
    } else {
        InstallDownloadedDerbyPool(_rosterInfo);
    }
    DispatchResult({UpdateResult::RosterUpdated});
}

// Record 0 belongs to the roster, so team 0 uses record 1 and team 4 record 5. `at` throws if a
// list is too short. The values are copied, so `rosterInfo` is not needed after construction.
PictureUpdateTask::PictureUpdateTask(int teamId, const RosterInfo& rosterInfo, ArchiveUpdateCallback resultCallback)
    : _fileName(rosterInfo.fileNamesOnServer.at(teamId + 1)),
      _localVersion(rosterInfo.localVersionIds.at(teamId + 1)),
      _serverVersion(rosterInfo.serverVersionIds.at(teamId + 1)),
      _resultCallback(std::move(resultCallback)) {
    Then<DownloadRosterFileTask>(RosterUpdateTask::GetRosterServerType(), _fileName, 0,
                                 engine::Bind(this, &PictureUpdateTask::OnDownloaded));
}

// The version passed back decides whether a later update tries again, since `UpdatePicturesFrom`
// skips teams whose local and server numbers match.
void PictureUpdateTask::OnDownloaded(const DownloadFileTask::Result& download) {
    const RosterUpdateOutcome failure = RosterUpdateOutcome::Failure(UpdateError::RosterFileDownloadFailed);
    switch (download.Error) {
        case DownloadError::Success:
            Then<ValidateRosterTask>(download.Data, engine::Bind(this, &PictureUpdateTask::OnValidated));
            break;
        case DownloadError::NotFound:
            // Reporting the server's version stops repeated requests for an absent file. With 3
            // here and 5 on the server, 5 is recorded, and the team is skipped until the server's
            // number changes.
            _resultCallback(failure, _serverVersion);
            break;
        case DownloadError::Failure:
            // The old number stays, so 3 still differs from 5 and the next update tries again. The
            // error ends the picture updates of this run.
            _resultCallback(failure, _localVersion);
            break;
        case DownloadError::Cancelled:
            _resultCallback({UpdateResult::DownloadCancelled}, _localVersion);
            break;
        case DownloadError::ServerNotFound:
        case DownloadError::BadCRC:
            // `NoUpdateNeeded` lets the run go on to the next team, while the unchanged local
            // version keeps this one due for a later update.
            _resultCallback({UpdateResult::NoUpdateNeeded}, _localVersion);
            break;
    }
}

void PictureUpdateTask::OnValidated(const std::optional<framework::Archive>& archive) {
    if (archive) {
        Then<WriteLocalRosterTask>(_fileName, archive->Buffer(), engine::Bind(this, &PictureUpdateTask::OnWritten));
    } else {
        // As with an absent file, the server's version is recorded, so the same invalid archive is
        // not fetched at each update.
        _resultCallback(RosterUpdateOutcome::Failure(UpdateError::RosterFileInvalid), _serverVersion);
    }
}

void PictureUpdateTask::OnWritten(const WriteLocalRosterTask::Result& write) {
    if (write.Suceeded) {
        NoteNewDownload();
        _resultCallback({UpdateResult::RosterUpdated}, _serverVersion);
    } else {
        // What is stored can no longer be vouched for, so -1 replaces both numbers and a later
        // update fetches the pictures again.
        _resultCallback(OutcomeOfFailedWrite(write), kInvalidLocalPictureVersion);
    }
}

RosterUpdateTask::ResultEvent& RosterUpdateTask::OnResult() {
    return RosterUpdateResults();
}

eRosterServerType RosterUpdateTask::GetRosterServerType() {
    return GameContentAcessibilityManager::Instance().GetRosterServerType();
}

RosterUpdateTask::RosterUpdateTask(engine::Ref<IRosterUpdateListener> listener,
                                   const std::vector<RosterInfo>& rosterInfos)
    : _rosterInfos(rosterInfos.begin(), rosterInfos.end()), _rosterUpdateListener(std::move(listener)) {
    // The codes are global and outlive a task; without this reset, digits of an earlier update
    // would show up in this one's.
    RosterUpdateErrorCodes::Current() = {};
    // With an empty list no step is queued and no result is raised.
    if (!_rosterInfos.empty()) {
        UpdateNextRoster();
    }
}

// Needs a non-empty queue, which both callers check. `_rosterInfo` is reused for each roster, so
// the previous one must be finished before this runs.
void RosterUpdateTask::UpdateNextRoster() {
    _rosterInfo = std::move(_rosterInfos.front());
    _rosterInfos.pop_front();
    // -1 stands for the roster's own archive, before any team's pictures.
    _teamId = -1;
    Then<CheckLocalRosterTask>(_rosterInfo.rosterFileName, engine::Bind(this, &RosterUpdateTask::OnLocalRosterChecked));
}

void RosterUpdateTask::OnLocalRosterChecked(bool exists, int deviceID) {
    _rosterInfo.deviceID = std::max(deviceID, framework::GlobalStorage::kAnyDeviceID);
    if (!exists) {
        UpdateLocalRoster(eRosterUpdateReason::NoLocalRoster);
        return;
    }
    // A failed read is not treated apart: without a buffer, validation yields nothing and the
    // roster counts as corrupted.
    Then<LoadLocalRosterTask>(_rosterInfo.rosterFileName, deviceID, [this](const LoadLocalRosterTask::Result& read) {
        Then<ValidateRosterTask>(read.Buffer, engine::Bind(this, &RosterUpdateTask::OnLocalRosterValidated));
    });
}

void RosterUpdateTask::OnLocalRosterValidated(const std::optional<framework::Archive>& archive) {
    if (!archive) {
        UpdateLocalRoster(eRosterUpdateReason::CorruptedLocalRoster);
    } else if (archive->FormatVersion() != _rosterInfo.rosterFormatVersion) {
        UpdateLocalRoster(eRosterUpdateReason::InvalidLocalRosterFormat);
    } else {
        // Recorded versions are used only for a file that is whole and in the right format.
        // Otherwise a recorded 7 could match the server's 7 and leave a corrupted roster in place.
        if (const auto progress = MainUsersProgress()) {
            // The roster's records lie together in the progress: with a start index of 10 and four
            // ids, records 10 to 13 are copied. `copy_n` checks no bounds, so the progress must
            // hold that many.
            std::copy_n(progress->LocalRosterVersions().begin() + _rosterInfo.versionFileStartIndex,
                        _rosterInfo.localVersionIds.size(), _rosterInfo.localVersionIds.begin());
        }
        UpdateLocalRoster(eRosterUpdateReason::CheckForNewRoster);
    }
}

void RosterUpdateTask::UpdateLocalRoster(eRosterUpdateReason reason) {
    Then<UpdateLocalRosterTask>(reason, GetRosterServerType(), _rosterInfo,
                                engine::Bind(this, &RosterUpdateTask::OnRosterUpdateComplete), _rosterUpdateListener);
}

// `record` counts from the roster's own start: record 2 of a roster that starts at 10 is entry 12.
// `at` throws past the end.
void RosterUpdateTask::StoreVersion(int record, int version) const {
    if (const auto progress = MainUsersProgress()) {
        progress->LocalRosterVersions().at(_rosterInfo.versionFileStartIndex + record) = version;
    }
}

void RosterUpdateTask::OnRosterUpdateComplete(RosterUpdateOutcome outcome, int rosterVersion) {
    _finalRosterVersion = rosterVersion;
    _overallResult = outcome.result;
    // Stored whatever the outcome, since the reported version already fits it: the old one after a
    // refusal, -1 after a failed write.
    StoreVersion(0, rosterVersion);
    framework::Log::Info("Roster update complete, result : {0}, error : {1}, valid local roster : {2}, device ID : {3}",
                         outcome.result, outcome.error, TrueOrFalse(rosterVersion != -1), _rosterInfo.deviceID);
    // A server without a version file has named no pictures either.
    const bool knowsServerVersions = _rosterInfo.serverVersionIds.front() != RosterInfo::kInvalidLocalRosterVersion;
    // Pictures have versions of their own, so they are checked even when the roster itself needed
    // no update.
    if (LetsUpdateGoOn(outcome.result) && knowsServerVersions) {
        UpdatePicturesFrom(0, outcome.error);
    } else {
        ProcessRosterComplete(outcome.error);
    }
}

// Finds the next team whose numbers differ and queues that one download; `OnPictureUpdateComplete`
// resumes the search after it. With local {7, 3, 3, 4} and server {7, 3, 5, 4}, only team 1 is
// fetched. Both lists must be equally long.
void RosterUpdateTask::UpdatePicturesFrom(int firstTeamId, eRosterUpdateError lastError) {
    for (_teamId = firstTeamId; _teamId + 1 < std::ssize(_rosterInfo.localVersionIds); ++_teamId) {
        if (_rosterInfo.localVersionIds[_teamId + 1] != _rosterInfo.serverVersionIds[_teamId + 1]) {
            Then<PictureUpdateTask>(_teamId, _rosterInfo,
                                    engine::Bind(this, &RosterUpdateTask::OnPictureUpdateComplete));
            // `_teamId` keeps the team in progress, because the callback receives no team number.
            return;
        }
    }
    _teamId = -1;
    ProcessRosterComplete(lastError);
}

void RosterUpdateTask::OnPictureUpdateComplete(RosterUpdateOutcome outcome, int version) {
    framework::Log::Info(
        "Picture update complete for team {0}, result : {1}, error : {2}, valid local roster : {3}, device ID : {4}",
        static_cast<eTeam>(_teamId), outcome.result, outcome.error, TrueOrFalse(_finalRosterVersion != -1),
        _rosterInfo.deviceID);
    // Has to come before the search resumes, which moves `_teamId` on.
    StoreVersion(_teamId + 1, version);
    // A team with nothing new must not hide an earlier `RosterUpdated`. A picture's error does
    // replace it, though the roster's version stays valid.
    if (outcome.result != UpdateResult::None && outcome.result != UpdateResult::NoUpdateNeeded) {
        _overallResult = outcome.result;
    }
    // The last team's number stays in the error code, as after a failure.
    const bool isLastTeam = _teamId + 2 >= std::ssize(_rosterInfo.localVersionIds);
    if (LetsUpdateGoOn(_overallResult) && !isLastTeam) {
        UpdatePicturesFrom(_teamId + 1, outcome.error);
    } else {
        ProcessRosterComplete(outcome.error);
    }
}

// The joined code is the team in two places, then the delete, write, result and error codes. Team
// 3 with 0, 0, 4 and 12 gives "0300412"; a `_teamId` of -1 gives "-1" in front.
void RosterUpdateTask::ProcessRosterComplete(eRosterUpdateError error) {
    RosterUpdateErrorCodes& codes = RosterUpdateErrorCodes::Current();
    codes.RosterUpdateLastTeamId = fmt::format("{:02}", _teamId);
    codes.RosterUpdateResultErrorCode = std::to_string(engine::ToInt(_overallResult));
    codes.RosterUpdateErrorErrorCode = std::to_string(engine::ToInt(error));
    codes.RosterUpdateFailedErrorCode = codes.RosterUpdateLastTeamId + codes.RosterUpdateDeleteErrorCode +
                                        codes.RosterUpdateWriteErrorCode + codes.RosterUpdateResultErrorCode +
                                        codes.RosterUpdateErrorErrorCode;
    // The event and the save wait until the queue is empty, so with several rosters the result,
    // version and device announced are those of the last.
    if (!_rosterInfos.empty()) {
        UpdateNextRoster();
        return;
    }
    OnResult().Raise(_overallResult, error, _finalRosterVersion != RosterInfo::kInvalidLocalRosterVersion,
                     _rosterInfo.deviceID, _finalRosterVersion, _rosterInfo.forceRosterSelection);
    // Comes after the event, so the save also covers what its listeners change in the progress,
    // along with the versions from `StoreVersion`.
    if (User* user = CurrentMainUser()) {
        user->SaveGameProgressData();
    }
}

}  // namespace game
