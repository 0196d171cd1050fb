#pragma once

#include "engine/core/file.h"
#include "game/data/bundle_files.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/platform/downloads/task_chain.h"

namespace game {

/// Makes the downloaded bundles agree with the server's list. Without that list it changes nothing.
class ContentUpdateTask : public TaskChain {
public:
    static engine::Event<>& OnResult();
    /// Raised as each bundle is fetched, with the share of the server's list then done, 0 to 1; the overlay shows it
    /// as a bar until `OnResult`.
    static engine::Event<float>& OnProgress();
    /// Whether a name from the server may become a file: it must not take the place of anything else in the folder.
    static bool IsAcceptableName(const std::string& name);

    /// `dictionary` receives the list that is then in force.
    explicit ContentUpdateTask(BundleListing& dictionary);

    static eRosterServerType GetRosterServerType();
    /// Where downloaded content of this name lies; none for a name that would leave the folder.
    static std::optional<engine::Path> GetFilePath(const std::string& fileName);
    static bool FindFile(const std::string& fileName);
    /// False when there was nothing to delete.
    static bool DeleteFile(const std::string& fileName);

private:
    void OnServerListDownloaded(const DownloadFileTask::Result& download);
    void OnLocalListRead(const LoadLocalContentTask::Result& read);
    void DropOutdatedBundles();
    void FetchNextBundle();
    void OnBundleDownloaded(const DownloadFileTask::Result& download);
    void SaveLocalList();
    void Finish();
    void ShowProgress();
    std::uint32_t Crc() const;

    BundleListing& _dictionary;
    BundleListing _tracked;
    bool _hasServerList = false;
    int _bundleIndex = -1;
    std::size_t _bytesWritten = 0;
};

}  // namespace game
