/*
 * Tints a node by the club that matters, or by a fixed menu colour. For a club, a refresh, a
 * half-inning change or a joining main user ends in UpdateColorFor, which picks a club, looks up
 * its two colours and writes them as a gradient if the node has a GradientSprite, else as one flat
 * colour. An empty pick is replaced by a fallback club, while missing club data gives white.
 * Before GlobalData exists, fixed colours per source stand in. The menu component follows no
 * events and paints its table entry when enabled.
 */
#include "game/ui/theming/match_team_color.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/renderer.h"
#include "game/boot/records/global_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/helpers/color_helpers.h"

namespace game {
namespace {

using engine::Color;

// Used when the source yields no club, as for the favourite team when there is no user.
constexpr auto kFallbackClub = static_cast<eTeam>(28);

// Null means that no colours can be had: UpdateColorFor then stays white, and SetToTeam leaves the
// node as it is.
const UITeamColor* ColorsOfTeam(eTeam team) {
    if (!SimulationDataManager::IsValid() || team == eTeam::None) {
        return nullptr;
    }
    return &SimulationDataManager::Instance()->TeamColors()->Of(team);
}

// Alpha gets 0 added and so stays as it was. A negative amount darkens, which MenuBasePalette uses
// for its last corner.
Color Brightened(const Color& color, float amount) {
    return color + Color{amount, amount, amount, 0.0f};
}

}  // namespace

ENGINE_TYPE(MatchTeamColor, TeamFollower) {
    ENGINE_FIELD(colorSource);
    ENGINE_FIELD(useAsHighlightColor);
    ENGINE_FIELD(hoverOverride);
    ENGINE_FIELD(_hoverColor);
    ENGINE_FIELD(_highlightOffset);
    type.Method("UpdateColor", &MatchTeamColor::UpdateColor);
}

ENGINE_TYPE(MenuBasePalette, engine::Component) {
    ENGINE_FIELD(menuPalette);
    ENGINE_FIELD(_gradientOffset);
}

void MatchTeamColor::OnEnable() {
    // Returning before the base's OnEnable keeps this node out of the follower events, so no such
    // refresh paints over the hover colour.
    if (hoverOverride) {
        FinishUpdatingColor(_hoverColor);
        return;
    }
    TeamFollower::OnEnable();
    // Batting and fielding sides swap with the half inning, so these two sources need the event.
    // It belongs to the match model, which has to exist when the node is enabled.
    if ((colorSource == UIColorSource::teamAtBat || colorSource == UIColorSource::teamOnDefense) &&
        BallGameModel::IsValid()) {
        _subscriptions.Add(BallGameModel::Instance()->OnHalfInningChanged, this, &MatchTeamColor::UpdateColor);
    }
}

void MatchTeamColor::OnDisable() {
    TeamFollower::OnDisable();
    // The base clears its own handlers. This set holds the half-inning handler, which would
    // otherwise be added a second time on the next enable.
    _subscriptions.Clear();
}

void MatchTeamColor::UpdateColor() {
    UpdateColorFor(UISession::MainUser(), false);
}

void MatchTeamColor::UpdateColorFromUser(const User* user) {
    UpdateColorFor(user, true);
}

void MatchTeamColor::OnAddNewUser(User& user, bool isMainUser) {
    if (isMainUser) {
        UpdateColorFromUser(&user);
    }
}

void MatchTeamColor::UpdateColorFor(const User* user, bool isGivenUser) {
    // This source leaves the colour to code that calls a setter such as SetToTeam, so a refresh
    // must not overwrite it.
    if (colorSource == UIColorSource::waitForCode) {
        return;
    }
    Color primary = engine::kWhite;
    Color highlight = engine::kWhite;
    // This test has to come before PickTeam, which reads from GlobalData's instance. An empty pick
    // becomes kFallbackClub, but a pick of eTeam::None stays None, finds no colours and leaves
    // both at white.
    if (!GlobalData::IsValid()) {
        primary = StandInColor();
    } else if (const UITeamColor* colors = ColorsOfTeam(PickTeam(user, isGivenUser).value_or(kFallbackClub))) {
        primary = colors->UIPrimaryColor();
        highlight = colors->UIHighlightColor();
    }
    if (GetComponent<GradientSprite>() != nullptr) {
        FinishUpdatingGradient(primary, highlight);
    } else {
        // Without GlobalData, StandInColor has already taken useAsHighlightColor into account and
        // highlight is still white, so primary is the one to use.
        FinishUpdatingColor(useAsHighlightColor && GlobalData::IsValid() ? highlight : primary);
    }
}

std::optional<eTeam> MatchTeamColor::PickTeam(const User* user, bool isGivenUser) const {
    using enum UIColorSource;
    const GameSetup& setup = GameSetup::Current();
    const std::shared_ptr<GameStatistic>& lastGame = GlobalData::Instance()->LastGameStatistics();
    switch (colorSource) {
        case favoriteTeam:
            return FavoriteTeamOf(user);
        case player1Selection:
            return TeamOfPlayer(PlayingUser::Player1);
        case player2Selection:
            return TeamOfPlayer(PlayingUser::Player2);
        case teamAtBat:
            return BallGameModel::IsValid() ? TeamInMatch(setup.GetOffenseTeamSide()) : std::nullopt;
        case teamOnDefense:
            return BallGameModel::IsValid() ? TeamInMatch(setup.GetDefenseTeamSide()) : std::nullopt;
        case derby:
            return eTeam::Derby;
        case franchise:
        case postSeason:
        case activeSeason:
        case currentMode:
            // These sources follow the session's mode rather than their own names: with franchise
            // chosen during an exhibition game, the result is the user's favourite team.
            return TeamOfGameMode(user);
        case homeTeam:
            return TeamInMatch(TeamSide::Home);
        case awayTeam:
            return TeamInMatch(TeamSide::Away);
        case manageRosters:
            return ManagedRosterTeam();
        case derbySelect:
            return isGivenUser ? std::nullopt : ManagedRosterTeam();
        case playingUserTeam:
            if (const std::shared_ptr<User>& first = setup.GetUser(PlayingUser::Player1); first && user != nullptr) {
                // Players are told apart by device. If the first player holds device 0, a user on
                // device 0 gets Player1's club and a user on any other device gets Player2's.
                return TeamOfPlayer(first->Device() == user->Device() ? PlayingUser::Player1 : PlayingUser::Player2);
            }
            break;
        case winningTeam:
            return lastGame ? std::optional(lastGame->GetWinningTeam()) : std::nullopt;
        case losingTeam:
            return lastGame ? std::optional(lastGame->GetLosingTeam()) : std::nullopt;
        case generic:
            return eTeam::Zarvo;
        case waitForCode:
            break;
    }
    return std::nullopt;
}

std::optional<eTeam> MatchTeamColor::TeamOfGameMode(const User* user) {
    switch (UISession::GameMode()) {
        case eGameMode::None:
        case eGameMode::Exhibition:
        case eGameMode::Friendly:
            return FavoriteTeamOf(user);
        case eGameMode::Franchise:
            return FranchiseTeamOf(user);
        case eGameMode::Postseason:
            // An initialized postseason gives the colours of the shared Postseason entry, not
            // those of the club the user chose. PostseasonTeamOf serves here just to tell whether
            // there is one.
            return PostseasonTeamOf(user) ? std::optional(eTeam::Postseason) : std::nullopt;
        case eGameMode::Derby:
            return eTeam::Derby;
        default:
            return std::nullopt;
    }
}

Color MatchTeamColor::StandInColor() const {
    switch (colorSource) {
        case UIColorSource::favoriteTeam:
            return useAsHighlightColor ? Color{0.0234375f, 0.38671875f, 0.99609375f}
                                       : Color{0.015625f, 0.26953125f, 0.6953125f};
        case UIColorSource::player1Selection:
        case UIColorSource::player2Selection:
            return useAsHighlightColor ? Color{0.86328125f, 0.31640625f, 0.3984375f}
                                       : Color{0.78515625f, 0.0859375f, 0.19140625f};
        case UIColorSource::derby:
            return useAsHighlightColor ? Color{0.52734375f, 0.69921875f, 0.8515625f}
                                       : Color{0.04296875f, 0.42578125f, 0.76171875f};
        default:
            return engine::kWhite;
    }
}

void MatchTeamColor::SetToTeam(eTeam team) {
    // Unlike a refresh this has no fallback club, so eTeam::None changes nothing. The colour lasts
    // until the next refresh, unless the source is waitForCode.
    if (const UITeamColor* colors = ColorsOfTeam(team)) {
        FinishUpdatingColor(useAsHighlightColor ? colors->UIHighlightColor() : colors->UIPrimaryColor());
    }
}

void MatchTeamColor::FinishUpdatingColor(const Color& color) {
    for (engine::Widget* widget : GetComponents<engine::Widget>()) {
        widget->SetRgb(color);
    }
    TintRenderer(GetNode(), color, true);
}

void MatchTeamColor::FinishUpdatingGradient(const Color& primary, const Color& highlight) {
    if (GradientSprite* sprite = GetComponent<GradientSprite>()) {
        // With a channel at 0.2 in primary and 0.6 in highlight, both middle corners get 0.4, the
        // first gets 0.6 + 0.1 = 0.7 at the default offset, and the last keeps 0.2. Alpha is
        // forced to 1, whatever the club's colours hold.
        const Color middle = engine::Lerp(primary, highlight, 0.5f).WithAlpha(1.0f);
        sprite->SetCorners(Brightened(highlight, _highlightOffset).WithAlpha(1.0f), middle, middle,
                           primary.WithAlpha(1.0f));
    }
}

Color MenuBasePalette::ColorOf(eMenuPalette entry) {
    using enum eMenuPalette;
    constexpr std::pair<eMenuPalette, Color> kColors[] = {
        {menuTitle, Color::FromBytes(20, 27, 34)},           {menuText, Color::FromBytes(115, 117, 118)},
        {menuField, Color::FromBytes(238, 239, 240)},        {logoField, Color::FromBytes(187, 187, 203)},
        {menuLightText, Color::FromBytes(98, 99, 106)},      {menuDarkBG, Color::FromBytes(0, 0, 0, 250)},
        {menuDarkBGAlt, Color::FromBytes(0, 0, 0, 240)},     {menuBar, Color::FromBytes(50, 50, 50)},
        {menuTextLocked, Color::FromBytes(153, 153, 153)},   {injuryField, Color::FromBytes(179, 1, 43)},
        {staminabarBG, Color::FromBytes(128, 128, 128)},     {dropShadow, Color::FromBytes(0, 0, 0, 92)},
        {rosterStrip, Color::FromBytes(255, 255, 255, 106)}, {highlight, Color::FromBytes(216, 196, 129)},
        {HUDBackground, Color::FromBytes(0, 0, 0, 250)},     {HUDForeground, Color::FromBytes(227, 227, 227)}};
    // Searched by value, because the enumerators jump to 100, 200 and 300 and cannot serve as
    // indexes.
    for (const auto& [known, color] : kColors) {
        if (known == entry) {
            return color;
        }
    }
    // Magenta marks an entry without a row in the table, so a new enumerator needs a row too.
    return engine::kMagenta;
}

void MenuBasePalette::UpdateColor() {
    const Color color = ColorOf(menuPalette);
    for (engine::Widget* widget : GetComponents<engine::Widget>()) {
        // Unlike FinishUpdatingColor this hands over alpha as well, since entries such as
        // dropShadow, with 92 of 255, are translucent.
        widget->SetColor(color);
    }
    TintRenderer(GetNode(), color, false);
    if (GradientSprite* sprite = GetComponent<GradientSprite>()) {
        // At the default offset menuBar, 50 of 255 or about 0.196 per channel, runs from about
        // 0.296 in the first corner to 0.096 in the last.
        sprite->SetCorners(Brightened(color, _gradientOffset).WithAlpha(1.0f), color, color,
                           Brightened(color, -_gradientOffset).WithAlpha(1.0f));
    }
}

}  // namespace game
