#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/season/standings/standings_entry.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// One club's line of the standings as a screen shows it: the season's entry and how many clubs share first place
/// in its division.
class LeagueStandingData : public StandingsEntry {
public:
    LeagueStandingData() = default;
    LeagueStandingData(const StandingsEntry& entry, int numDivisionLeaders)
        : StandingsEntry(entry), NumDivisionLeaders(numDivisionLeaders) {}

    int NumDivisionLeaders = 0;
};

/// The script on one row of a standings table.
class LeagueStandingsRowInfo : public engine::Component {
public:
    static constexpr const char* _kDivisionClinch = "Y - ";
    static constexpr const char* _kWildCardClinch = "W - ";
    static constexpr const char* _kPlayoffClinch = "X - ";

    LeagueStandingData data;

    void SetData(const LeagueStandingData& dataToSet, bool compactMode, bool isEvenRow, bool noClich);

private:
    ENGINE_DESCRIBED(LeagueStandingsRowInfo);

    engine::Ref<engine::Picture> _teamLogo;
    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Label> _wins;
    engine::Ref<engine::Label> _losses;
    engine::Ref<engine::Label> _pct;
    engine::Ref<engine::Label> _gamesBack;
    engine::Ref<engine::Label> _wildCardGamesBack;
    engine::Ref<engine::Label> _L10;
    engine::Ref<engine::Label> _streak;
    engine::Ref<engine::Label> _home;
    engine::Ref<engine::Label> _road;
    engine::Ref<engine::Node> _lightBackground;
    engine::Ref<engine::Node> _darkBackground;
    engine::Ref<engine::Node> _highlight;
};

/// A smaller standings row: a club's name, wins, losses and games behind, and its highlight. No screen fills it.
class DivisionPanelRow : public engine::Component {
public:
    void SetTeamName(const std::string& name) const;
    void SetWins(int wins) const;
    void SetLosses(int losses) const;
    /// With one decimal: "2.5", "0.0".
    void SetGamesBack(float gamesBack) const;
    void SetHighlight(bool shown) const;

private:
    ENGINE_DESCRIBED(DivisionPanelRow);

    engine::Ref<engine::Label> _teamName;
    engine::Ref<engine::Label> _wins;
    engine::Ref<engine::Label> _losses;
    engine::Ref<engine::Label> _gamesBack;
    engine::Ref<engine::Node> _highlight;
};

}  // namespace game
