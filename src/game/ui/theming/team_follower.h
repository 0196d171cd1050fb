#pragma once

#include <optional>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"

namespace framework {
class Profile;
}  // namespace framework

namespace game {

class User;

/// The base of what shows the team that matters: it refreshes when the session becomes ready, and when a new main
/// user's options have been loaded.
class TeamFollower : public engine::Component {
public:
    /// Refreshes every enabled one, as after the favourite team has been changed.
    static void RefreshAll();

    void OnEnable() override;
    void OnDisable() override;

    // Each is nothing where that team does not exist now.
    static std::optional<eTeam> FavoriteTeamOf(const User* user);
    static std::optional<eTeam> FranchiseTeamOf(const User* user);
    static std::optional<eTeam> PostseasonTeamOf(const User* user);
    static std::optional<eTeam> TeamOfPlayer(PlayingUser player);
    static std::optional<eTeam> TeamInMatch(TeamSide side);
    static std::optional<eTeam> ManagedRosterTeam();
    /// The club that a roster editor shows, or nothing once it has gone. Followers of it are refreshed.
    static void SetManagedRosterTeam(std::optional<eTeam> team);

protected:
    virtual void Refresh() = 0;

private:
    ENGINE_DESCRIBED(TeamFollower);

    void ListenToSession();
    void OnSessionReady();
    void OnMainUserChangeRequired(std::shared_ptr<framework::Profile> profile);
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _followEvents;
};

}  // namespace game
