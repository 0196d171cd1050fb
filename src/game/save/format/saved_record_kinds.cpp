/*
 * Collects the record kinds that add themselves during static initialization and hands out a
 * sorted copy.
 */
#include "game/save/format/saved_record_kinds.h"

#include <algorithm>

namespace game {
namespace {

std::vector<SavedRecordKinds::Kind>& Registered() {
    // Built on first use, so a registration from another file's initializer finds it ready.
    static std::vector<SavedRecordKinds::Kind> kinds;
    return kinds;
}

}  // namespace

std::vector<SavedRecordKinds::Kind> SavedRecordKinds::All() {
    std::vector<Kind> kinds = Registered();
    std::ranges::sort(kinds, {}, &Kind::name);
    return kinds;
}

void SavedRecordKinds::Register(Kind kind) {
    Registered().push_back(kind);
}

}  // namespace game
