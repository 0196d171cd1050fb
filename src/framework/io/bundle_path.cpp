#include "framework/io/bundle_path.h"

#include "engine/assets/bundle.h"
#include "framework/core/log.h"

namespace framework {
namespace {

void ReportPrivatePictures(const std::string& path) {
    if (path.find("UpdatedPPictures") != std::string::npos) {
        Log::Warning("{0} holds updated pictures, which belong in shared storage.", path);
    }
}

}  // namespace

BundlePath::BundlePath(std::string bundle) : _bundleRelativePath(std::move(bundle)) {
    ReportPrivatePictures(_bundleRelativePath);
}

BundlePath::BundlePath(std::string archivePath, std::string bundleRelativePath, bool loadFromGlobalStorage,
                       int deviceID, bool sharedStorage)
    : _archiveAbsolutePath(std::move(archivePath)),
      _bundleRelativePath(std::move(bundleRelativePath)),
      _loadFromGlobalStorage(loadFromGlobalStorage),
      _deviceID(deviceID),
      _sharedStorage(sharedStorage) {
    if (!sharedStorage) {
        ReportPrivatePictures(_archiveAbsolutePath);
    }
}

std::string BundlePath::FullPath() const {
    return IsArchive() ? _archiveAbsolutePath + "/" + _bundleRelativePath : FilePath();
}

std::string BundlePath::FilePath() const {
    return IsArchive() ? _archiveAbsolutePath : engine::Bundle::ShippedPath(_bundleRelativePath);
}

}  // namespace framework
