/*
 * Builds the addresses of files on the content server and runs the tasks that fetch them. `GetUrl`
 * makes a folder address from the configured host, `AddressOfFile` adds the file name, and the
 * roster and content tasks differ in which folder they hand to `DownloadFileTask`. A missing host
 * travels through these steps as an empty string and comes out as a `ServerNotFound` result, so
 * the caller hears of it through the usual callback. Two further tasks test the network itself.
 */
#include "game/platform/downloads/download_tasks.h"

#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/text/strings.h"
#include "engine/net/http_request.h"
#include "game/boot/records/global_data.h"
#include "game/data/teams/team_extension.h"

namespace game {

namespace {

// Indexed by the value of `eRosterServerType`, so the order must follow that enum; `GetUrl` turns
// `Count` away before the lookup.
constexpr std::array kServerTypeFolders = {"dev", "qa", "stage", "live"};

std::string AddressOfFile(eRosterServerType serverType, bool isRoster, const std::string& fileName) {
    const std::string folder = RosterServerTypeExt::GetUrl(serverType, isRoster);
    // Escaping also turns the slashes of a nested name into %2F, so they are put back: a/b becomes
    // a%2Fb and then a/b again. An empty folder is returned as it is, because a bare file name
    // would no longer read as a missing server.
    return folder.empty() ? folder : folder + engine::Replace(engine::EscapeUrl(fileName), "%2F", "/");
}

}  // namespace

std::string RosterServerTypeExt::GetAddress(eServer server) {
    return server == eServer::External ? engine::Global<engine::Settings>().GetString(kServerAddressSetting)
                                       : GlobalData::Instance()->RosterUpdateSettings().InternalRosterServerAddress;
}

bool RosterServerTypeExt::HasServer() {
    return !GetAddress(GlobalData::Instance()->RosterUpdateSettings().RosterServer).empty();
}

std::string RosterServerTypeExt::GetUrl(eRosterServerType serverType, bool bRosters) {
    const std::string host = GetAddress(GlobalData::Instance()->RosterUpdateSettings().RosterServer);
    if (host.empty() || serverType == eRosterServerType::Count) {
        return {};
    }
    return fmt::format("http://{}/zarvo_19/{}/{}/{}/", host, bRosters ? "rosters" : "content",
                       kServerTypeFolders.at(static_cast<std::size_t>(serverType)), GetPlatformString());
}

std::string RosterServerTypeExt::GetPictureFileNameOnServer(eTeam team) {
    return "UpdatedPPictures_" + eTeamExtension::GetCodeName(team) + ".archive";
}

std::string RosterServerTypeExt::GetPictureVersionFileNameOnServer(eTeam team) {
    return "UpdatedPPictures_" + eTeamExtension::GetCodeName(team) + ".rtcheck";
}

DownloadFileTask::DownloadFileTask(std::string url, std::uint32_t crc, ResultCallback resultCallback,
                                   StartCallback onDownloadStart, std::function<void()> onDownloadEnd)
    : _url(std::move(url)),
      _crc(crc),
      _resultCallback(std::move(resultCallback)),
      _onDownloadStart(std::move(onDownloadStart)),
      _onDownloadEnd(std::move(onDownloadEnd)) {}

// The start callback runs first and receives the task, so it can still replace the result callback
// before any result arrives, even the immediate one for an empty address.
void DownloadFileTask::DoStart() {
    if (_onDownloadStart) {
        _onDownloadStart(*this);
    }
    if (_url.empty()) {
        OnResult({.Error = Result::ErrorCode::ServerNotFound});
    } else {
        _fileDownloader.Download(_url, _crc, [this](const Result& result) { OnResult(result); });
    }
}

void DownloadFileTask::OnResult(const Result& result) {
    // Set before the callback runs, so that a callback which reads `DownloadStatus` finds the task
    // finished. The result callback must not be empty.
    _status = Status::Succeeded;
    _resultCallback(result);
}

framework::Task::Status DownloadFileTask::DoExecute(float deltaTime) {
    _fileDownloader.Execute(deltaTime);
    // The end callback runs here, after the result callback, and also when the address was empty
    // and nothing was downloaded.
    if (_status != Status::Running && _onDownloadEnd) {
        _onDownloadEnd();
    }
    return _status;
}

DownloadRosterFileTask::DownloadRosterFileTask(eRosterServerType serverType, const std::string& fileName,
                                               std::uint32_t crc, ResultCallback resultCallback,
                                               StartCallback onDownloadStart, std::function<void()> onDownloadEnd)
    : DownloadFileTask(AddressOfFile(serverType, true, fileName), crc, std::move(resultCallback),
                       std::move(onDownloadStart), std::move(onDownloadEnd)) {}

std::string DownloadRosterFileTask::GetRandomNumberString() {
    constexpr int kDigitCount = 10;
    // The highest digit is 8: the draw is scaled by nine and cut to its whole part.
    constexpr double kDigitScale = 9.0;
    std::string digits;
    for (int digit = 0; digit < kDigitCount; ++digit) {
        digits += static_cast<char>('0' + static_cast<int>(engine::CosmeticRandom().NextDouble() * kDigitScale));
    }
    return digits;
}

DownloadContentFileTask::DownloadContentFileTask(eRosterServerType serverType, const std::string& fileName,
                                                 std::uint32_t crc, ResultCallback resultCallback,
                                                 StartCallback onDownloadStart, std::function<void()> onDownloadEnd)
    : DownloadFileTask(AddressOfFile(serverType, false, fileName), crc, std::move(resultCallback),
                       std::move(onDownloadStart), std::move(onDownloadEnd)) {}

void InternetAccessCheckTask::DoStart() {
    if (const std::string page = engine::Global<engine::Settings>().GetString(kPageSetting); !page.empty()) {
        _internetAccessChecker = engine::HttpRequest::Get(page);
    }
}

framework::Task::Status InternetAccessCheckTask::DoExecute(float deltaTime) {
    currentTimer += deltaTime;
    // The time limit is tested before the reply, so an answer that is ready only on the step that
    // reaches 15 seconds counts as a failure. Without a page there is no request, and the first
    // step fails.
    if (!_internetAccessChecker || currentTimer >= kCheckTimeout) {
        _status = Status::Failed;
    } else if (_internetAccessChecker->Poll()) {
        // An answer with an empty body counts as no access.
        _status = _internetAccessChecker->Bytes().empty() ? Status::Failed : Status::Succeeded;
    }
    return _status;
}

framework::Task::Status CheckDeviceInternetConnectionTask::DoExecute(float /*deltaTime*/) {
    if (_resultCallback) {
        _resultCallback(engine::IsNetworkReachable());
    }
    return Status::Succeeded;
}

}  // namespace game
