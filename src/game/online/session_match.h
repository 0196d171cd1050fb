#pragma once

#include <string>

namespace game {

/// What the multiplayer manager's session tells the configuration of the match to come as an invitation is taken up:
/// that this device joins the friendly lobby rather than creating it, and the notice that the roster update's popup
/// shows. They belong to the match, which installs them once as the program starts (match/match_link.cpp); while none
/// are installed there is no configuration to tell. The opponent's rating goes through the `RankedMatch`.
class SessionMatch {
public:
    virtual ~SessionMatch() = default;

    static void Install(const SessionMatch* match);
    /// Null while none is installed.
    static const SessionMatch* Installed();

    virtual void SetIsFriendlyLobbyCreator(bool value) const = 0;
    virtual void SetRosterDownloadCompletePoupupString(std::string value) const = 0;
};

}  // namespace game
