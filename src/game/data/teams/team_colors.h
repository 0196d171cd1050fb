/*
 * Holds two separate sets of team colours as plain values: the UI colours, which TeamColorsContext
 * looks up by team, and the five-colour palettes, which come only as a list. Each container takes
 * its vector at construction and then hands out const references, so records are filled in through
 * their setters beforehand. PortraitUniform::Of takes a club's cap and bill colours from the first
 * set.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/teams/team.h"

namespace game {

/// The colours in which menus, the scoreboard and the crowd show a team.
class UITeamColor {
public:
    // The id is only stored: it is not checked against eTeam, and the colours stay opaque black
    // until they are set.
    explicit UITeamColor(int id) : _teamID(id) {}

    int TeamID() const { return _teamID; }
    // Changing the id does not move the record within a TeamColorsContext, which finds it by
    // position.
    void SetTeamID(int id) { _teamID = id; }
    engine::Color PrimaryColor() const { return _primaryColor; }
    void SetPrimaryColor(engine::Color color) { _primaryColor = color; }
    engine::Color SecondaryColor() const { return _secondaryColor; }
    void SetSecondaryColor(engine::Color color) { _secondaryColor = color; }
    engine::Color Tint1Color() const { return _tint1Color; }
    void SetTint1Color(engine::Color color) { _tint1Color = color; }
    engine::Color Tint2Color() const { return _tint2Color; }
    void SetTint2Color(engine::Color color) { _tint2Color = color; }
    engine::Color Tint3Color() const { return _tint3Color; }
    void SetTint3Color(engine::Color color) { _tint3Color = color; }
    engine::Color UIPrimaryColor() const { return _uiPrimaryColor; }
    void SetUIPrimaryColor(engine::Color color) { _uiPrimaryColor = color; }
    engine::Color UIHighlightColor() const { return _uiHighlightColor; }
    void SetUIHighlightColor(engine::Color color) { _uiHighlightColor = color; }
    engine::Color UITeamselectDark() const { return _uiTeamselectDark; }
    void SetUITeamselectDark(engine::Color color) { _uiTeamselectDark = color; }
    engine::Color UITeamselectLight() const { return _uiTeamselectLight; }
    void SetUITeamselectLight(engine::Color color) { _uiTeamselectLight = color; }
    engine::Color UITeamselectAccent() const { return _uiTeamselectAccent; }
    void SetUITeamselectAccent(engine::Color color) { _uiTeamselectAccent = color; }
    engine::Color CrowdColor0() const { return _crowdColor0; }
    void SetCrowdColor0(engine::Color color) { _crowdColor0 = color; }
    engine::Color CrowdColor1() const { return _crowdColor1; }
    void SetCrowdColor1(engine::Color color) { _crowdColor1 = color; }
    float CrowdColorRatio() const { return _crowdColorRatio; }
    // Stores any ratio as given, so keeping it within a range is up to the caller.
    void SetCrowdColorRatio(float ratio) { _crowdColorRatio = ratio; }

    std::string teamName;

private:
    int _teamID;
    // Starts at alpha 1, so a colour that was never set is black rather than transparent.
    engine::Color _primaryColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _secondaryColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _tint1Color{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _tint2Color{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _tint3Color{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _uiPrimaryColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _uiHighlightColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _uiTeamselectDark{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _uiTeamselectLight{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _uiTeamselectAccent{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _crowdColor0{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _crowdColor1{0.0f, 0.0f, 0.0f, 1.0f};
    float _crowdColorRatio = 0.5f;
};

/// The colours of all teams, indexed by team.
class TeamColorsContext {
public:
    // Leaves the list empty, so Of throws for any team.
    TeamColorsContext() = default;
    // The vector must already be in eTeam order, with HRB at entry 0, since TeamID is not
    // compared. Moving it in spares a copy of the records.
    explicit TeamColorsContext(std::vector<UITeamColor> teamColors) : _teamColors(std::move(teamColors)) {}

    const std::vector<UITeamColor>& TeamColors() const { return _teamColors; }
    // The index is checked: None, -1, turns into a huge unsigned index and throws
    // std::out_of_range, and AL_AllStar, 30, needs at least 31 entries. The reference holds only
    // as long as the context keeps its vector.
    const UITeamColor& Of(eTeam team) const { return _teamColors.at(static_cast<int>(team)); }

private:
    std::vector<UITeamColor> _teamColors;
};

/// A team's five-colour palette.
class TeamColorsData2019 {
public:
    explicit TeamColorsData2019(int id) : _teamID(id) {}

    int TeamID() const { return _teamID; }
    void SetTeamID(int id) { _teamID = id; }
    engine::Color TeamColor1() const { return _teamColor1; }
    void SetTeamColor1(engine::Color color) { _teamColor1 = color; }
    engine::Color TeamColor2() const { return _teamColor2; }
    void SetTeamColor2(engine::Color color) { _teamColor2 = color; }
    engine::Color TeamColor3() const { return _teamColor3; }
    void SetTeamColor3(engine::Color color) { _teamColor3 = color; }
    engine::Color TeamColor4() const { return _teamColor4; }
    void SetTeamColor4(engine::Color color) { _teamColor4 = color; }
    engine::Color TeamColor5() const { return _teamColor5; }
    void SetTeamColor5(engine::Color color) { _teamColor5 = color; }

    std::string teamName;

private:
    int _teamID;
    // Opaque black until set, as in UITeamColor.
    engine::Color _teamColor1{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _teamColor2{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _teamColor3{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _teamColor4{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _teamColor5{0.0f, 0.0f, 0.0f, 1.0f};
};

/// The five-colour palettes of all teams.
class TeamColors2019 {
public:
    explicit TeamColors2019(std::vector<TeamColorsData2019> teamColors) : _teamColors(std::move(teamColors)) {}

    // There is no lookup by team here: a caller that wants one palette goes by position or
    // compares TeamID.
    const std::vector<TeamColorsData2019>& TeamColors() const { return _teamColors; }

private:
    std::vector<TeamColorsData2019> _teamColors;
};

}  // namespace game
