/*
 * Reads an asset by its runtime type, and writes a reference to one as its path or content.
 */
#include "engine/assets/asset.h"

#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(Asset) {}

void Asset::Read(const Json& json, ReadContext& context) {
    detail::ReadRecord(typeid(*this), detail::WholeObject(*this), json, context);
}

Json detail::WriteAssetPath(const Asset* asset) {
    if (asset == nullptr) {
        return {};
    }
    // Without a path there is no file to name, so the content is written in place.
    return asset->Path().empty() ? WriteObject(*asset) : Json(asset->Path());
}

}  // namespace engine
