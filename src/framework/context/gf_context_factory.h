#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/context/gf_context_types.h"

namespace framework {

class GFContext;
class GFContextMgr;

/// Owns the contexts of one manager, and has the manager make each on first use.
class GFContextFactory {
public:
    explicit GFContextFactory(GFContextMgr& aContextMgr);
    ~GFContextFactory();

    void RegisterContextUid(GFId aContextUid);
    const std::vector<GFId>& GetContextUidList() const { return mContextUidList; }
    GFContextMgr& ContextMgr() const { return mContextMgr; }

    void CreateAllContexts();
    bool WasCreated(GFId aContextUid) const { return Get(aContextUid) != nullptr; }
    GFContext* Get(GFId aContextUid) const;
    GFContext& Create(GFId aContextUid);
    GFContext& GetOrCreate(GFId aContextUid);
    void CreateContextIfNecessary(GFId aContextUid);
    GFContext& AddContext(GFId aContextUid, std::unique_ptr<GFContext> aContext);
    void Dispose();

private:
    bool IsRegistered(GFId aContextUid) const;

    std::vector<GFId> mContextUidList;
    std::map<std::uint32_t, std::unique_ptr<GFContext>> mContextMap;
    /// A context that has been replaced may still be current, or have actions under way.
    std::vector<std::unique_ptr<GFContext>> mReplacedContexts;
    GFContextMgr& mContextMgr;
};

}  // namespace framework
