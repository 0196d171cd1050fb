#pragma once

#include <string>

namespace framework {

namespace BundleConstants {
/// A bundle file with this extension starts with the hash of the rest.
inline constexpr const char* kValidatedBundleExt = ".rtcheck";
/// The asset of a bundle that lists the others.
inline constexpr const char* kMainAssetName = "__mainAsset__";
}  // namespace BundleConstants

/// Names a shipped bundle, or an entry of an archive.
class BundlePath {
public:
    BundlePath(std::string bundle);
    BundlePath(const char* bundle) : BundlePath(std::string(bundle)) {}
    /// `archivePath` is a file's path, or its name in global storage.
    BundlePath(std::string archivePath, std::string bundleRelativePath, bool loadFromGlobalStorage, int deviceID,
               bool sharedStorage);

    const std::string& BundleRelativePath() const { return _bundleRelativePath; }
    bool LoadFromGlobalStorage() const { return _loadFromGlobalStorage; }
    int DeviceID() const { return _deviceID; }
    bool SharedStorage() const { return _sharedStorage; }
    bool IsArchive() const { return !_archiveAbsolutePath.empty(); }
    /// The name under which the bundle is known.
    std::string FullPath() const;
    /// The file that is read.
    std::string FilePath() const;

private:
    std::string _archiveAbsolutePath;
    std::string _bundleRelativePath;
    bool _loadFromGlobalStorage = false;
    int _deviceID = -1;
    bool _sharedStorage = false;
};

}  // namespace framework
