#include "engine/assets/bundle.h"

#include "engine/scene/runtime.h"

/// Bundles are downloaded, so any bytes must give assets or a ContentError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Runtime runtime;
    try {
        engine::Bundle::OpenBytes("fuzz", std::string(data, data + size))->LoadAll<engine::Asset>();
    } catch (const engine::ContentError&) {
        return 0;
    }
    return 0;
}
