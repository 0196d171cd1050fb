#include "framework/io/bundle_build_records.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace framework {

ENGINE_TYPE(EngineBundleConfig, engine::Asset) {
    ENGINE_FIELD(IsVerbose);
    ENGINE_FIELD(BundlesSourceFolder);
    ENGINE_FIELD(UpdatedBundlesSourceFolder);
    ENGINE_FIELD(BundlesOutputFolder);
    ENGINE_FIELD(UpdatedBundlesOutputFolder);
    ENGINE_FIELD(BundlesDictionaryName);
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
    ENGINE_FIELD(Dictionary);
}

}  // namespace framework
