/*
 * Maps registered uids to the contexts made for them by the manager's CreateContext. Create and
 * GetOrCreate accept a uid only after RegisterContextUid, and each new context passes through
 * AddContext, which ties it to the manager and stores it.
 */
#include "framework/context/gf_context_factory.h"

#include <algorithm>

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/errors.h"

namespace framework {
namespace {

constexpr const char* kUidNotRegistered = "Context uid was not registered. Did you call RegisterContextUid() ?";

}  // namespace

GFContextFactory::GFContextFactory(GFContextMgr& aContextMgr) : mContextMgr(aContextMgr) {}

GFContextFactory::~GFContextFactory() = default;

bool GFContextFactory::IsRegistered(GFId aContextUid) const {
    return std::ranges::find(mContextUidList, aContextUid.Value(), &GFId::Value) != mContextUidList.end();
}

void GFContextFactory::RegisterContextUid(GFId aContextUid) {
    if (IsRegistered(aContextUid)) {
        throw InvalidArgumentError("Context was already registered.", "aContextUid");
    }
    mContextUidList.push_back(aContextUid);
}

// Makes a context for every uid, including those that already have one; AddContext then sets the
// older one aside.
void GFContextFactory::CreateAllContexts() {
    for (const GFId uid : mContextUidList) {
        AddContext(uid, mContextMgr.CreateContext(uid));
    }
}

GFContext* GFContextFactory::Get(GFId aContextUid) const {
    const auto found = mContextMap.find(aContextUid);
    return found == mContextMap.end() ? nullptr : found->second.get();
}

GFContext& GFContextFactory::Create(GFId aContextUid) {
    if (!IsRegistered(aContextUid)) {
        throw InvalidArgumentError(kUidNotRegistered, "aContextUid");
    }
    if (WasCreated(aContextUid)) {
        throw std::runtime_error("Context has already been created.");
    }
    return AddContext(aContextUid, mContextMgr.CreateContext(aContextUid));
}

GFContext& GFContextFactory::GetOrCreate(GFId aContextUid) {
    CreateContextIfNecessary(aContextUid);
    // Get cannot return null here: the call above has found a context, stored one or thrown.
    return *Get(aContextUid);
}

void GFContextFactory::CreateContextIfNecessary(GFId aContextUid) {
    if (!IsRegistered(aContextUid)) {
        throw InvalidArgumentError(std::string(kUidNotRegistered) + " + value: " + std::to_string(aContextUid.Value()),
                                   "aContextUid");
    }
    if (!WasCreated(aContextUid)) {
        AddContext(aContextUid, mContextMgr.CreateContext(aContextUid));
    }
}

GFContext& GFContextFactory::AddContext(GFId aContextUid, std::unique_ptr<GFContext> aContext) {
    if (!aContext) {
        throw InvalidOperationError("Derived class returned a null context.");
    }
    // A context belongs to one manager for life, so one that is already tied is refused.
    if (aContext->mContextMgr != nullptr) {
        throw InvalidArgumentError("Context already has a manager.", "aContext");
    }
    aContext->mContextMgr = &mContextMgr;
    // For a new uid the lookup inserts an empty slot, so a filled slot means a replacement.
    std::unique_ptr<GFContext>& slot = mContextMap[aContextUid];
    if (slot) {
        // The replaced context is kept alive because the manager holds raw pointers such as
        // mCurrentContext, which would dangle if it were destroyed here.
        mReplacedContexts.push_back(std::move(slot));
    }
    slot = std::move(aContext);
    return *slot;
}

void GFContextFactory::Dispose() {
    // Disposed contexts stay in the map, so Get still returns them.
    for (const auto& [uid, context] : mContextMap) {
        context->Dispose();
    }
}

}  // namespace framework
