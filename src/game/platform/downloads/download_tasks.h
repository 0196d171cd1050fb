#pragma once

#include <functional>
#include <string>

#include "framework/async/task.h"
#include "framework/io/file_requests.h"
#include "game/boot/records/configuration_file.h"
#include "game/data/teams/team.h"

namespace engine {
class HttpRequest;
}  // namespace engine

namespace game {

/// The addresses and file names of the content server.
struct RosterServerTypeExt {
    /// The setting that holds the external server's host, with its port if it has one. Without it nothing is fetched.
    static constexpr const char* kServerAddressSetting = "ContentServerAddress";

    /// The folder's address, ending in a slash; empty when no server is set.
    static std::string GetUrl(eRosterServerType serverType, bool bRosters);
    static std::string GetAddress(eServer server);
    /// Whether the configuration names a server to ask at all.
    static bool HasServer();
    static std::string GetPlatformString() { return "PhoneA"; }
    static std::string GetRosterFileNameOnServer() { return "UpdatedRoster.archive"; }
    static std::string GetDerbyRosterFileNameOnServer() { return "UpdatedDerbyRoster.archive"; }
    static std::string GetPictureFileNameOnServer(eTeam team);
    static std::string GetPictureVersionFileNameOnServer(eTeam team);
};

/// Fetches one file. It succeeds whatever comes of it: the result carries the error.
class DownloadFileTask : public framework::Task {
public:
    using Result = framework::FileDownloaderResult;
    using ResultCallback = std::function<void(const Result&)>;
    using StartCallback = std::function<void(DownloadFileTask&)>;

    /// A `crc` of 0 is not checked. An empty address counts as a server that was not found.
    DownloadFileTask(std::string url, std::uint32_t crc, ResultCallback resultCallback,
                     StartCallback onDownloadStart = {}, std::function<void()> onDownloadEnd = {});

    void SetResultCallback(ResultCallback callback) { _resultCallback = std::move(callback); }
    void Cancel() { _fileDownloader.CancelCurrentTask(); }
    Status DownloadStatus() const { return _status; }

protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override;

private:
    void OnResult(const Result& result);

    std::string _url;
    std::uint32_t _crc;
    ResultCallback _resultCallback;
    StartCallback _onDownloadStart;
    std::function<void()> _onDownloadEnd;
    framework::FileDownloader _fileDownloader;
    Status _status = Status::Running;
};

class DownloadRosterFileTask : public DownloadFileTask {
public:
    DownloadRosterFileTask(eRosterServerType serverType, const std::string& fileName, std::uint32_t crc,
                           ResultCallback resultCallback, StartCallback onDownloadStart = {},
                           std::function<void()> onDownloadEnd = {});

    /// Ten digits from 0 to 8, drawn from the cosmetic stream; no address carries them.
    static std::string GetRandomNumberString();
};

/// The version file lies among the rosters.
using DownloadVersionFileTask = DownloadRosterFileTask;

class DownloadContentFileTask : public DownloadFileTask {
public:
    DownloadContentFileTask(eRosterServerType serverType, const std::string& fileName, std::uint32_t crc,
                            ResultCallback resultCallback, StartCallback onDownloadStart = {},
                            std::function<void()> onDownloadEnd = {});
};

/// Succeeds when a known web page answers in time.
class InternetAccessCheckTask : public framework::Task {
public:
    static constexpr float kCheckTimeout = 15.0f;
    /// The setting that holds the page's address. Without it the check fails.
    static constexpr const char* kPageSetting = "InternetCheckAddress";

    Status CheckStatus() const { return _status; }
    void Dispose() {}
    void Cancel() {}

protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override;

private:
    std::shared_ptr<engine::HttpRequest> _internetAccessChecker;
    float currentTimer = 0.0f;
    Status _status = Status::Running;
};

/// Reports whether the machine is on a network, and succeeds either way.
class CheckDeviceInternetConnectionTask : public framework::Task {
public:
    explicit CheckDeviceInternetConnectionTask(std::function<void(bool)> resultCallback)
        : _resultCallback(std::move(resultCallback)) {}

protected:
    Status DoExecute(float deltaTime) override;

private:
    std::function<void(bool)> _resultCallback;
};

}  // namespace game
