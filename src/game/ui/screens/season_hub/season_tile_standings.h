#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/season/season_state.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class LeagueStandingData;
class LeagueStandingsRowInfo;
class Season;

/// A season tile with the user club's next game and the standings of its division.
class SeasonTile_Standings : public engine::Component {
public:
    void SetState(eGameMode gameMode, eSeasonState state, bool alwaysEnabled, bool prePlayoffsEnabled);
    /// Whether the tile has something to show.
    bool Redraw();
    void ShowStandings(const Season& season, eTeam userTeam, eLeague league, eDivision division);
    void Populate(eLeague league, eDivision division, const std::vector<LeagueStandingData>& teams);

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(SeasonTile_Standings);

    bool Fill();
    void ShowNextGame(const Season& season, eTeam userTeam);

    bool Ready = false;
    bool Initialized = false;
    eGameMode GameMode = eGameMode::None;
    eSeasonState SeasonState = eSeasonState::None;
    engine::Ref<engine::Label> TeamName;
    engine::Ref<engine::Label> NextGame;
    engine::Ref<engine::Label> NextTeamName;
    engine::Ref<engine::Label> MonthYearLabel;
    engine::Ref<engine::Label> DateLabel;
    engine::Ref<engine::Label> TimeLabel;
    engine::Ref<engine::Label> VsLabel;
    engine::Ref<engine::Picture> NextTeamLogo;
    engine::Ref<engine::Label> StandingsTitle;
    engine::Ref<LeagueStandingsRowInfo> RowTemplate;
    std::vector<engine::Ref<LeagueStandingsRowInfo>> RowList;
    /// The distance between neighbouring rows, in interface units.
    float RowOffset = 36.0f;
    bool AlwaysEnabled = false;
    bool PrePlayoffsEnabled = false;
};

}  // namespace game
