#pragma once

namespace engine {
class Subscriptions;
}  // namespace engine

namespace game {

class GlobalData;

/// What the global data asks of the peer, which stands above it: to hear an invitation accepted as the game boots,
/// to hear what the peer tells while a match runs, and to switch the peer's automatic joining and barrier skipping.
/// The peer installs it once as the program starts (online/global_data_invites.cpp).
class GlobalDataPeer {
public:
    virtual ~GlobalDataPeer() = default;

    static void Install(const GlobalDataPeer* peer);
    /// Throws while none is installed.
    static const GlobalDataPeer& Installed();

    /// Adds the global data's `OnInviteAcceptedOnBoot` to the invitations accepted, or with `hear` false removes it.
    virtual void HearBootInvite(GlobalData& data, bool hear) const = 0;
    /// Adds to `events` the global data's handlers of an invitation accepted, the server connected, a player
    /// connected, a failure to join and a failure to connect, in that order.
    virtual void HearMatchNews(GlobalData& data, engine::Subscriptions& events) const = 0;
    virtual void SetAutoJoin(bool on) const = 0;
    virtual void SetSkipBarrier(bool skip) const = 0;
};

}  // namespace game
