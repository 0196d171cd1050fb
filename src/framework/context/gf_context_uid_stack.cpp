/*
 * Shortens a navigation history from its top, down to a given uid or by a number of entries.
 */
#include "framework/context/gf_context_uid_stack.h"

#include "framework/core/errors.h"

namespace framework {

// The uid itself stays on top. If it is not there, the stack has been emptied by the time this
// throws.
void GFContextUidStack::PopByContextUid(GFId aContextUid) {
    while (!mStack.empty() && mStack.back() != aContextUid) {
        mStack.pop_back();
    }
    if (mStack.empty()) {
        throw InvalidOperationError("Could not find context uid.");
    }
}

void GFContextUidStack::PopByContextCount(std::size_t aCount) {
    // Checked first, because the unsigned subtraction below would wrap.
    if (aCount > mStack.size()) {
        throw std::out_of_range("Argument is greater than the number of context uids on the stack. (aCount)");
    }
    mStack.resize(mStack.size() - aCount);
}

}  // namespace framework
