#pragma once

#include <functional>
#include <string_view>

#include "engine/core/lifetime/trackable.h"
#include "engine/net/remote_argument.h"
#include "game/online/barrier_id.h"

namespace game {

class IStateSyncedObject;

/// What a match needs of the online layer. Offline nothing is sent and a barrier completes in the next frame.
struct MatchLink {
    /// The steps that both devices take together.
    using Barrier = BarrierId;

    static bool IsConnected();
    static bool IsOnlineGame();
    static bool SkipsBarriers();
    /// Nothing is called once `owner` is gone.
    static void OpenBarrier(Barrier barrier, const engine::Trackable& owner, std::function<void()> onComplete);

    /// Calls the peer's match object.
    static void SendToMatch(std::string_view name, const engine::RemoteArguments& arguments);
    /// Calls the peer's multiplayer manager.
    static void SendToSession(std::string_view name, const engine::RemoteArguments& arguments);
    /// Hands out the views of the streams for the next half inning.
    static void GenerateViewIds(bool isObserver);
    static void ClearStreamViews();
    static void AddToStateStream(IStateSyncedObject& object);
    static void RemoveFromStateStream(IStateSyncedObject& object);
    /// The time between two packets of the state stream.
    static float StreamInterval();
    /// Ends the link of a two-player match once its game is over; offline it does nothing.
    static void CloseAfterGameOver();
    /// A ranked match's result moves both players' ratings.
    static void BookResult(bool isLocalHome, int homeRuns, int awayRuns);
};

}  // namespace game
