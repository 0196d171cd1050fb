#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/platform/downloads/task_chain.h"
#include "game/save/session.h"

namespace game {

/// Whoever asks for a roster update, and speaks to the user for it.
class IRosterUpdateListener {
public:
    virtual ~IRosterUpdateListener() = default;
    virtual void AskPermission(eRosterUpdateReason reason, std::function<void(bool)> userResponseCallback) = 0;
    virtual void OnRosterDownloadStart(DownloadFileTask& downloadTask) = 0;
};

/// Runs until the user has answered the listener's question.
class AskUpdatePermissionTask : public framework::Task, public engine::Trackable {
public:
    AskUpdatePermissionTask(eRosterUpdateReason reason, std::function<void(bool)> resultCallback,
                            engine::Ref<IRosterUpdateListener> listener)
        : _reason(reason), _resultCallback(std::move(resultCallback)), _listener(std::move(listener)) {}

    void AnswerToTask(bool answer);

protected:
    void DoStart() override;
    Status DoExecute(float /*deltaTime*/) override { return _currentStatus; }

private:
    eRosterUpdateReason _reason;
    std::function<void(bool)> _resultCallback;
    engine::Ref<IRosterUpdateListener> _listener;
    Status _currentStatus = Status::Running;
};

/// Tells whether the server takes requests; this platform does not ask, and answers yes at once.
class CheckRosterServerStatusTask : public framework::Task {
public:
    explicit CheckRosterServerStatusTask(std::function<void(bool)> resultCallback)
        : _resultCallback(std::move(resultCallback)) {}

protected:
    Status DoExecute(float /*deltaTime*/) override {
        if (_resultCallback) {
            std::exchange(_resultCallback, {})(true);
        }
        return Status::Succeeded;
    }

private:
    std::function<void(bool)> _resultCallback;
};

/// Holds a chain until its owner reports that the update has ended.
class WaitForRosterUpdateTask : public framework::Task {
public:
    void RosterUpdateEnded() { _hasEnded = true; }

protected:
    Status DoExecute(float /*deltaTime*/) override { return _hasEnded ? Status::Succeeded : Status::Running; }

private:
    bool _hasEnded = false;
};

/// The outcome of updating one archive, and the version that the device then has of it.
using ArchiveUpdateCallback = std::function<void(RosterUpdateOutcome, int)>;

/// Compares versions with the server, asks the user, and fetches, checks, stores and loads the roster's archive.
class UpdateLocalRosterTask : public TaskChain {
public:
    UpdateLocalRosterTask(eRosterUpdateReason reason, eRosterServerType serverType, RosterInfo& rosterInfo,
                          ArchiveUpdateCallback resultCallback, engine::Ref<IRosterUpdateListener> listener);

private:
    void OnConnectionChecked(bool isConnected);
    void OnVersionFileDownloaded(const DownloadFileTask::Result& download);
    void OnPermission(bool accepted, bool showDownloadPopup);
    void OnDownloaded(const DownloadFileTask::Result& download);
    void OnValidated(const std::optional<framework::Archive>& archive);
    void OnWritten(const WriteLocalRosterTask::Result& write);
    void OnReloaded();
    void DispatchResult(RosterUpdateOutcome outcome) const { _resultCallback(outcome, _finalRosterVersion); }
    void DispatchError(eRosterUpdateError error) const { DispatchResult(RosterUpdateOutcome::Failure(error)); }

    eRosterUpdateReason _reason;
    eRosterServerType _serverType;
    RosterInfo& _rosterInfo;
    ArchiveUpdateCallback _resultCallback;
    engine::Ref<IRosterUpdateListener> _rosterUpdateListener;
    int _finalRosterVersion;
};

/// Fetches, checks and stores one team's pictures. After a failure that may pass, the old version is reported, so
/// that the next update tries again.
class PictureUpdateTask : public TaskChain {
public:
    static constexpr int kInvalidLocalPictureVersion = -1;

    PictureUpdateTask(int teamId, const RosterInfo& rosterInfo, ArchiveUpdateCallback resultCallback);

private:
    void OnDownloaded(const DownloadFileTask::Result& download);
    void OnValidated(const std::optional<framework::Archive>& archive);
    void OnWritten(const WriteLocalRosterTask::Result& write);

    std::string _fileName;
    int _localVersion;
    int _serverVersion;
    ArchiveUpdateCallback _resultCallback;
};

/// Brings the downloaded rosters and their pictures up to the server's, and announces one result.
class RosterUpdateTask : public TaskChain {
public:
    /// The result, the error, whether a valid roster is stored, its device and version, and whether the user is to
    /// choose a roster next: the session's `RosterUpdateResults`, which the session hears.
    using ResultEvent = RosterUpdateResultEvent;

    static ResultEvent& OnResult();
    /// The server that every download of the update goes to.
    static eRosterServerType GetRosterServerType();

    RosterUpdateTask(engine::Ref<IRosterUpdateListener> listener, const std::vector<RosterInfo>& rosterInfos);

private:
    void UpdateNextRoster();
    void OnLocalRosterChecked(bool exists, int deviceID);
    void OnLocalRosterValidated(const std::optional<framework::Archive>& archive);
    void UpdateLocalRoster(eRosterUpdateReason reason);
    void OnRosterUpdateComplete(RosterUpdateOutcome outcome, int rosterVersion);
    void UpdatePicturesFrom(int firstTeamId, eRosterUpdateError lastError);
    void OnPictureUpdateComplete(RosterUpdateOutcome outcome, int version);
    void StoreVersion(int record, int version) const;
    void ProcessRosterComplete(eRosterUpdateError error);

    std::deque<RosterInfo> _rosterInfos;
    RosterInfo _rosterInfo;
    engine::Ref<IRosterUpdateListener> _rosterUpdateListener;
    int _teamId = -1;
    eRosterUpdateResult _overallResult = eRosterUpdateResult::NoUpdateNeeded;
    int _finalRosterVersion = RosterInfo::kInvalidLocalRosterVersion;
};

}  // namespace game
