#pragma once

namespace game {

class User;

/// The user whose progress the achievements, the leaderboards and the analytics report: the session's main user, or
/// null before the league has loaded and while nobody has signed in.
User* CurrentMainUser();

}  // namespace game
