#pragma once

#include <functional>
#include <string_view>

#include "engine/core/trackable.h"
#include "engine/net/remote_argument.h"

namespace game {

class IStateSyncedObject;

/// What a match needs of the online layer. Offline nothing is sent and a barrier completes in the next frame.
struct MatchLink {
    /// The steps that both devices take together.
    enum class Barrier {
        Setup = 1000,
        SetGameViewID = 1001,
        CreateInstances = 1008,
        DestroyInstances = 1009,
        ObjectsCreated = 1010,
        CharacterSetup = 1011,
        ResetPlay = 1015,
        ResetReady = 1016,
        OnPlayReset = 1017,
        Unsetup = 1018,
        RestoreGameInProgress = 1025,
        RestoreGameInProgressReady = 1026,
        OnGameInProgressRestored = 1027,
        ObjectsSetup = 1049
    };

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
    static void CloseAfterGameOver();
};

}  // namespace game
