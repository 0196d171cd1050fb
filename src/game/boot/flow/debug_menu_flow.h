#pragma once

#include <memory>

namespace framework {
class GFAsyncTaskMgr;
class GFContextMgr;
}  // namespace framework

namespace game {

/// The debug menu's flow as the game's context system sees it. The debug menu installs one as the program starts; the
/// context system makes its manager in its place among the flows and opens it once the entry point is set. Without
/// one, as without the debug flag, the game has no debug menu.
class DebugMenuFlow {
public:
    virtual ~DebugMenuFlow() = default;

    virtual std::unique_ptr<framework::GFContextMgr> MakeContextMgr(framework::GFAsyncTaskMgr& tasks) = 0;
    /// Makes the menu and its pages, and enters the manager's hidden context.
    virtual void Open(framework::GFContextMgr& contextMgr) = 0;

    static void Install(DebugMenuFlow* flow);
    /// The installed flow, or null.
    static DebugMenuFlow* Installed();
};

}  // namespace game
