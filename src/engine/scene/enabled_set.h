#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/log.h"

namespace engine {

/// The enabled components of one class, in the order in which they joined, for a frame step to visit. They may join
/// and leave during a visit.
template <class T>
class EnabledSet {
public:
    static void Join(T* member) { Global<EnabledSet>()._members.push_back(member); }

    static void Leave(const T* member) {
        EnabledSet& set = Global<EnabledSet>();
        for (Ref<T>& entry : set._members) {
            if (entry.Get() == member) {
                entry = nullptr;
                set._hasGaps = true;
            }
        }
    }

    /// An exception is logged, and the visit goes on.
    template <class Visit>
    static void ForEach(Visit visit) {
        EnabledSet& set = Global<EnabledSet>();
        // A visit skips the gaps anyway: the outermost one closes them only when a member has left since the last.
        if (set._visits++ == 0 && std::exchange(set._hasGaps, false)) {
            std::erase_if(set._members, [](const Ref<T>& entry) { return !entry; });
        }
        for (std::size_t index = 0, count = set._members.size(); index < count; ++index) {
            try {
                if (T* member = set._members[index]) {
                    visit(*member);
                }
            } catch (...) {
                LogCurrentException(typeid(T), "frame step");
            }
        }
        --set._visits;
    }

private:
    std::vector<Ref<T>> _members;
    int _visits = 0;
    /// Set when a member has left, and so may have left a gap in `_members`.
    bool _hasGaps = false;
};

}  // namespace engine
