#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace framework {

class GFAsyncTaskExecutor;

/// Work that has been put off until the next event pass. What is registered during a pass waits for the one after it.
class GFEventMgr {
public:
    class IEventHandler {
    public:
        virtual ~IEventHandler() = default;
        virtual void OnProcessEvent() = 0;
        virtual std::string GetContextDescription() const = 0;
    };

    /// Each registration is one call.
    void RegisterEvent(std::shared_ptr<IEventHandler> aEventHandler);
    /// One pass. When a handler throws, the handlers behind it go first in the next pass.
    void Run();
    std::int64_t EventCount() const;

    /// The name of the context whose action the executor runs.
    std::string GetContextDescription(const GFAsyncTaskExecutor& executor) const;
    IEventHandler* FindHandler(const std::string& /*withContext*/) const { return nullptr; }

private:
    std::vector<std::shared_ptr<IEventHandler>> mRegistrationList;
    std::vector<std::shared_ptr<IEventHandler>> mPassList;
};

}  // namespace framework
