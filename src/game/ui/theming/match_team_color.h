#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/theming/team_follower.h"

namespace game {

/// Gives the widgets and the renderer of its node the colour of the team that its source picks.
class MatchTeamColor : public TeamFollower {
public:
    ENGINE_NESTED_ENUM(UIColorSource, favoriteTeam, player1Selection, player2Selection, teamAtBat, teamOnDefense, derby,
                       franchise, postSeason, activeSeason, homeTeam, awayTeam, manageRosters, playingUserTeam,
                       currentMode, winningTeam, losingTeam, waitForCode, generic, derbySelect);

    /// Which club of the match gives the colour.
    UIColorSource colorSource = UIColorSource::favoriteTeam;
    /// Takes the club's highlight colour rather than its main one.
    bool useAsHighlightColor = false;
    /// Ignores teams, and applies the hover colour once.
    bool hoverOverride = false;

    void UpdateColor();
    /// As `UpdateColor`, with the given user in place of the session's main user; `derbySelect` then takes the stand-in
    /// club.
    void UpdateColorFromUser(const User* user);
    /// Recolours for a user who has just joined, when he is the main user.
    void OnAddNewUser(User& user, bool isMainUser);
    void SetToTeam(eTeam team);
    void SetToBlack() { FinishUpdatingColor(engine::kBlack); }
    /// Each widget keeps its own translucency.
    void FinishUpdatingColor(const engine::Color& color);
    void FinishUpdatingGradient(const engine::Color& primary, const engine::Color& highlight);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Refresh() override { UpdateColor(); }

private:
    ENGINE_DESCRIBED(MatchTeamColor);

    void UpdateColorFor(const User* user, bool isGivenUser);
    std::optional<eTeam> PickTeam(const User* user, bool isGivenUser) const;
    static std::optional<eTeam> TeamOfGameMode(const User* user);
    engine::Color StandInColor() const;

    engine::Color _hoverColor = engine::kBlack;
    /// How much lighter the gradient's top corner is than the rest, added to each colour channel (0 to 1).
    float _highlightOffset = 0.1f;
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

/// Gives the widgets and the renderer of its node one fixed colour of the menus.
class MenuBasePalette : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eMenuPalette, menuTitle, menuText, menuField, logoField, menuLightText, menuDarkBG,
                       menuDarkBGAlt, menuBar, menuTextLocked, injuryField = 100, staminabarBG, dropShadow = 200,
                       rosterStrip, highlight, HUDBackground = 300, HUDForeground);

    /// The menu colour that the node's widgets take.
    eMenuPalette menuPalette = eMenuPalette::menuTitle;

    static engine::Color ColorOf(eMenuPalette entry);
    void UpdateColor();

    void OnEnable() override { UpdateColor(); }

private:
    ENGINE_DESCRIBED(MenuBasePalette);

    /// How much lighter the gradient's top corner and darker its bottom one are, per colour channel (0 to 1).
    float _gradientOffset = 0.1f;
};

}  // namespace game
