#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/season_state.h"

namespace engine {
class Label;
class Picture;
class Texture;
}  // namespace engine

namespace game {

class GameInProgress;
class InprogressGameStatusVariables;
class Postseason;
class Season;

/// A season tile that shows the next game, or the next game of a series, between two clubs: their logos, records or
/// series score, the starting pitchers, or the panel of a game that was left unfinished.
class SeasonTile_TwoLogo : public engine::Component {
public:
    static constexpr const char* kIconLocation = "TeamSpecific/HighResTeamIcons/";

    /// The name of a postseason series level, as the newspapers print it.
    static std::string GetSeriesString(eLeague league, ePostseasonLevel level);
    static std::shared_ptr<engine::Texture> GetTeamLogo(const std::string& codeName);

    void SetState(eGameMode gameMode, eSeasonState state, bool alwaysTwoLogo);
    /// Whether the tile has something to show.
    bool Redraw();
    void SetUpcomingPitcher(engine::Label* label, eTeam team, eRosterType rosterType, int rosterSize) const;

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(SeasonTile_TwoLogo);

    bool Fill(const Season* season, const Postseason* postseason, const GameInProgress* inProgress);
    void Log(std::string_view step) const;

    bool Ready = false;
    bool Initialized = false;
    eGameMode GameMode = eGameMode::None;
    eSeasonState SeasonState = eSeasonState::None;
    engine::Ref<engine::Label> TeamName;
    engine::Ref<engine::Label> DetailsTop;
    engine::Ref<engine::Label> DetailsBottom;
    engine::Ref<engine::Picture> AwayTeamLogo;
    engine::Ref<engine::Label> NextGameVsLabel;
    engine::Ref<engine::Picture> HomeTeamLogo;
    engine::Ref<engine::Label> AwayTeamRecord;
    engine::Ref<engine::Label> HomeTeamRecord;
    engine::Ref<engine::Label> MatchupPitcherAway;
    engine::Ref<engine::Label> MatchupPitcherHome;
    engine::Ref<InprogressGameStatusVariables> InprogressVars;
    bool AlwaysTwoLogo = false;
};

}  // namespace game
