/*
 * Translates between layer names and numbers, and reads and writes layer masks as JSON. Lookups in
 * both directions share one name table, held by Global and filled from layers.json in its
 * constructor. Reading a mask turns each item into a number with ReadLayer and sets that bit.
 */
#include "engine/scene/layers.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"

namespace engine {
namespace {

/// The content's names for the layers.
class LayerTable : public Asset {
public:
    std::map<std::string, int, std::less<>> layers;

private:
    ENGINE_DESCRIBED(LayerTable);
};

ENGINE_TYPE(LayerTable, Asset) {
    ENGINE_FIELD(layers);
}

struct LayerNames {
    LayerNames() {
        if (const std::shared_ptr<LayerTable> table = FindResource<LayerTable>("layers.json")) {
            // Replaces the built-in entry instead of adding to it: a file that leaves out
            // "Default" has no such layer.
            layers = table->layers;
        }
    }

    std::map<std::string, int, std::less<>> layers = {{"Default", 0}};
};

}  // namespace

int LayerFromName(std::string_view name) {
    const auto& layers = Global<LayerNames>().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

std::string LayerName(int layer) {
    // The map runs in name order, so of two names with one number the first in that order is
    // returned.
    for (const auto& [name, number] : Global<LayerNames>().layers) {
        if (number == layer) {
            return name;
        }
    }
    return {};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const int layer = LayerFromName(name); layer >= 0) {
            mask.bits |= 1u << layer;
        }
    }
    return mask;
}

void LayerMask::ReadJson(const Json& json, ReadContext& context) {
    if (json == "all") {
        *this = All();
        return;
    }
    bits = 0;
    for (const Json& item : detail::ReadItems(json, std::nullopt, context)) {
        bits |= 1u << ReadLayer(item, context);
    }
}

Json LayerMask::ToJson() const {
    Json list = Json::Array();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (Contains(layer)) {
            // Numbers are written, not names: bits 9 give [0, 3], and a full mask gives 0 to 31,
            // not "all".
            list.Add(layer);
        }
    }
    return list;
}

int ReadLayer(const Json& json, ReadContext& context) {
    if (!json.IsString()) {
        return static_cast<int>(detail::ReadInteger(json, 0, kLayerCount - 1, context));
    }
    const int layer = LayerFromName(json.AsString());
    // LayerNames copies the numbers without a range check, so a name mapped to 40 fails here, like
    // an unknown one at -1.
    if (layer < 0 || layer >= kLayerCount) {
        context.Fail(fmt::format("layers.json has no layer \"{}\"", json.AsString()));
    }
    return layer;
}

}  // namespace engine
