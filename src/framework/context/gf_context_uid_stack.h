#pragma once

#include <cstddef>
#include <vector>

#include "framework/context/gf_context_types.h"

namespace framework {

/// The history of a navigation, for going back.
class GFContextUidStack {
public:
    void Push(GFId aContextUid) { mStack.push_back(aContextUid); }
    /// Pops until the uid is on top.
    void PopByContextUid(GFId aContextUid);
    void PopByContextCount(std::size_t aCount);
    void Clear() { mStack.clear(); }

    /// From top to bottom.
    std::vector<GFId> GetContextUidVector() const { return {mStack.rbegin(), mStack.rend()}; }
    GFId GetLastContextUid() const { return mStack.empty() ? GFId() : mStack.back(); }
    GFId GetNextToLastContextUid() const { return mStack.size() < 2 ? GFId() : mStack[mStack.size() - 2]; }

private:
    std::vector<GFId> mStack;
};

}  // namespace framework
