/*
 * Keeps components that show a club up to date. On enable each one refreshes at once, joins a
 * shared refresh event, and then listens to the session, or waits for the global data if there is
 * no session yet. A change of main user refreshes later, once that user's options are loaded. The
 * static look-ups return an empty optional where there is no club, so derived classes choose their
 * own fallback.
 */
#include "game/ui/theming/team_follower.h"

#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {
namespace {

struct TeamFollowers {
    engine::Event<> refresh;
};

}  // namespace

ENGINE_TYPE(TeamFollower, engine::Component) {}

void TeamFollower::RefreshAll() {
    engine::Global<TeamFollowers>().refresh.Raise();
}

void TeamFollower::OnEnable() {
    Refresh();
    _followEvents.Add(engine::Global<TeamFollowers>().refresh, this, &TeamFollower::Refresh);
    if (UISession::Current() != nullptr) {
        ListenToSession();
    } else {
        _followEvents.Add(UIManager::OnGlobalDataReady(), this, &TeamFollower::ListenToSession);
    }
}

void TeamFollower::ListenToSession() {
    // The session is used without a test, so this may run only once there is one; OnEnable waits
    // for OnGlobalDataReady otherwise.
    _followEvents.Add(UISession::Current()->OnReady, this, &TeamFollower::OnSessionReady);
    if (framework::BaseProfileCollection* profiles = UISession::Profiles()) {
        _followEvents.Add(profiles->OnMainUserChanged, this, &TeamFollower::OnMainUserChangeRequired);
    }
}

void TeamFollower::OnDisable() {
    _followEvents.Clear();
}

void TeamFollower::OnSessionReady() {
    Refresh();
}

void TeamFollower::OnMainUserChangeRequired(std::shared_ptr<framework::Profile> profile) {
    User* user = UISession::Current()->FindUser(profile->Device());
    if (user == nullptr || ModelMgr::Instance().Menu().ReturningToStart()) {
        return;
    }
    // The favourite team comes from the options, so the refresh waits for them. Followers share
    // this one callback: each wraps the earlier one, so if A registers before B, A refreshes
    // first. It lives on the user and not in _followEvents, hence the check of self before use.
    user->OnOptionsLoaded = [earlier = user->OnOptionsLoaded, self = engine::Ref(this)](User& loaded) {
        if (earlier) {
            earlier(loaded);
        }
        if (self) {
            self->Refresh();
        }
    };
}

std::optional<eTeam> TeamFollower::FavoriteTeamOf(const User* user) {
    return user != nullptr && user->Options() ? std::optional(user->Options()->FavoriteUITeam()) : std::nullopt;
}

std::optional<eTeam> TeamFollower::FranchiseTeamOf(const User* user) {
    const std::shared_ptr<Franchise> franchise = user != nullptr ? user->FranchiseCoreData() : nullptr;
    // A franchise that exists but is not initialized counts as none.
    return franchise && franchise->Initialized() ? std::optional(franchise->UserTeam()) : std::nullopt;
}

std::optional<eTeam> TeamFollower::PostseasonTeamOf(const User* user) {
    const std::shared_ptr<Postseason> postseason = user != nullptr ? user->PostseasonData() : nullptr;
    return postseason && postseason->Initialized() ? std::optional(postseason->ChosenUserTeam()) : std::nullopt;
}

std::optional<eTeam> TeamFollower::TeamOfPlayer(PlayingUser player) {
    const GameSetup* setup = UISession::Setup();
    return setup != nullptr && setup->GetUser(player) ? std::optional(setup->GetTeamFromPlayingUser(player))
                                                      : std::nullopt;
}

std::optional<eTeam> TeamFollower::TeamInMatch(TeamSide side) {
    const GameSetup* setup = UISession::Setup();
    // Teams in the setup count only while there is a match model.
    return setup != nullptr && BallGameModel::IsValid() ? std::optional(setup->GetTeam(side)) : std::nullopt;
}

namespace {

std::optional<eTeam>& ShownRosterTeam() {
    static std::optional<eTeam> team;
    return team;
}

}  // namespace

std::optional<eTeam> TeamFollower::ManagedRosterTeam() {
    return ShownRosterTeam();
}

void TeamFollower::SetManagedRosterTeam(std::optional<eTeam> team) {
    // Setting the same club again, or nothing twice, spares every follower a refresh.
    if (ShownRosterTeam() == team) {
        return;
    }
    // Stored before the refresh, because followers read it back through ManagedRosterTeam while
    // they refresh.
    ShownRosterTeam() = team;
    RefreshAll();
}

}  // namespace game
