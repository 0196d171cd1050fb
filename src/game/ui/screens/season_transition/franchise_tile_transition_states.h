#pragma once

#include "engine/scene/component.h"
#include "game/match/records/game_mode.h"
#include "game/season/season_state.h"

namespace engine {
class Label;
class Graphic;
}  // namespace engine

namespace game {

class Postseason;
class PostseasonSeries;
class Season;
class SeasonTile_Standings;

/// The face of the franchise tile between two seasons: how the season or the postseason ended, or the grade of a
/// finished franchise. It hides itself at any other time.
class FranchiseTile_TransitionStates : public engine::Component {
public:
    /// Writes a series' result: the club without home-field advantage first.
    static void SetRightScore(engine::Label* label, const PostseasonSeries* series);

    void SetState(eGameMode gameMode, eSeasonState state);

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(FranchiseTile_TransitionStates);

    bool Redraw();
    void Populate(const Season* season, const Postseason* postseason);
    /// A line left without text takes no room on the tile.
    void CollapseEmptyLines() const;

    engine::Ref<engine::Label> SubTitle;
    engine::Ref<engine::Label> RightScore;
    engine::Ref<engine::Label> RightScoreVexaSeries;
    engine::Ref<engine::Label> RightRatingTitle;
    engine::Ref<engine::Label> RightRating;
    engine::Ref<SeasonTile_Standings> Standings;
    engine::Ref<engine::Graphic> TrophyImage;
    engine::Ref<engine::Graphic> PostSeasonImage;
    bool Ready = false;
    bool Initialized = false;
    eGameMode GameMode = eGameMode::None;
    eSeasonState SeasonState = eSeasonState::None;
};

}  // namespace game
