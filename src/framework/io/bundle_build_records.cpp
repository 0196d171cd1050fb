#include "framework/io/bundle_build_records.h"

#include "engine/core/data/registry.h"

namespace framework {

ENGINE_TYPE(EngineBundleConfig, engine::Asset) {
    type.Field("IsVerbose", &EngineBundleConfig::IsVerbose);
    type.Field("BundlesSourceFolder", &EngineBundleConfig::BundlesSourceFolder);
    type.Field("UpdatedBundlesSourceFolder", &EngineBundleConfig::UpdatedBundlesSourceFolder);
    type.Field("BundlesOutputFolder", &EngineBundleConfig::BundlesOutputFolder);
    type.Field("UpdatedBundlesOutputFolder", &EngineBundleConfig::UpdatedBundlesOutputFolder);
    type.Field("BundlesDictionaryName", &EngineBundleConfig::BundlesDictionaryName);
}

ENGINE_TYPE(EngineBundleDictionary::Entry) {
    type.Field("ID", &Entry::ID);
    type.Field("Path", &Entry::Path);
    type.Field("Type", &Entry::Type);
    type.Field("Guid", &Entry::Guid);
    type.Field("FileSize", &Entry::FileSize);
    type.Field("Dependencies", &Entry::Dependencies);
}

ENGINE_TYPE(EngineBundleDictionary::BundleDictionary) {
    type.Field("Guid", &BundleDictionary::Guid);
    type.Field("Bundles", &BundleDictionary::Bundles);
}

ENGINE_TYPE(EngineBundleDictionary, engine::Asset) {
    type.Field("Dictionary", &EngineBundleDictionary::Dictionary);
}

}  // namespace framework
