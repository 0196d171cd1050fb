/*
 * Gathers the names of streamed record kinds during static initialisation and hands them out as a
 * sorted copy.
 */
#include "game/online/stream_record_kinds.h"

#include <algorithm>

namespace game {
namespace {

// A function-local static exists by its first use, whichever source file's initialisers run first.
std::vector<std::string_view>& Registered() {
    static std::vector<std::string_view> names;
    return names;
}

}  // namespace

std::vector<std::string_view> StreamRecordKinds::Names() {
    std::vector<std::string_view> names = Registered();
    std::ranges::sort(names);
    return names;
}

void StreamRecordKinds::Register(std::string_view name) {
    Registered().push_back(name);
}

}  // namespace game
