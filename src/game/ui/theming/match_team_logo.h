#pragma once

#include <string>

#include "game/ui/theming/team_follower.h"

namespace game {

/// Shows a team's logo on the picture or the sprite of its node.
class MatchTeamLogo : public TeamFollower {
public:
    ENGINE_NESTED_ENUM(logoType, Favorite, Player1, Player2, Franchise, NextGameHome, NextGameAway, PostSeason,
                       ActiveSeason, homeTeam, awayTeam, manageRosters);

    /// The code of the team shown. It stays while the type picks no team.
    std::string teamName;
    std::string pathToAssets = "TeamSpecific/HighResTeamLogos/";
    logoType type = logoType::Favorite;
    /// Shows the club's faint watermark rather than its logo.
    bool useTeamWatermark = false;

    void UpdateLogo();
    /// Shows the club again once the main user has been added; other users change nothing.
    void OnAddNewUser(User& user, bool isMainUser);

protected:
    void Refresh() override { UpdateLogo(); }

private:
    ENGINE_DESCRIBED(MatchTeamLogo);

    std::optional<eTeam> PickTeam() const;
};

/// Writes a team's name or code into the label of its node.
class MatchTeamName : public TeamFollower {
public:
    ENGINE_NESTED_ENUM(nameType, Favorite, Player1, Player2, Franchise, NextGameHome, NextGameAway, PostSeason);

    /// The name is written in capitals.
    bool forceCaps = false;
    /// The club's short code is written rather than its name.
    bool shortCode = false;
    nameType type = nameType::Favorite;

    void UpdateName();
    /// Writes the name again once the main user has been added; other users change nothing.
    void OnAddNewUser(User& user, bool isMainUser);

protected:
    void Refresh() override { UpdateName(); }

private:
    ENGINE_DESCRIBED(MatchTeamName);

    std::optional<eTeam> PickTeam() const;
};

}  // namespace game
