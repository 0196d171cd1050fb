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
    ENGINE_FIELD(ID);
    ENGINE_FIELD(Path);
    ENGINE_FIELD(Type);
    ENGINE_FIELD(Guid);
    ENGINE_FIELD(FileSize);
    ENGINE_FIELD(Dependencies);
}

ENGINE_TYPE(EngineBundleDictionary::BundleDictionary) {
    ENGINE_FIELD(Guid);
    ENGINE_FIELD(Bundles);
}

ENGINE_TYPE(EngineBundleDictionary, engine::Asset) {
    ENGINE_FIELD(Dictionary);
}

}  // namespace framework
