#pragma once

#include "engine/scene/component.h"
#include "game/season/season_state.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace game {

class Postseason;
class Season;

/// The season hub's tile between two seasons: the end of a regular season, of a postseason or of the franchise.
class SeasonTile_TransitionStates : public engine::Component {
public:
    void SetState(eSeasonState state);
    /// Whether the tile has something to show.
    bool Redraw();

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(SeasonTile_TransitionStates);

    void Fill(const Season& season, const Postseason& postseason);
    void ShowPlaceAndRecord(const Season& season, const std::string& league, const std::string& division);

    bool Ready = false;
    bool Initialized = false;
    eSeasonState SeasonState = eSeasonState::None;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> SubTitle;
    engine::Ref<engine::Label> AdvanceText;
    engine::Ref<engine::Label> PlaceText;
    engine::Ref<engine::Label> WinLossText;
    engine::Ref<engine::Label> RightScore;
    engine::Ref<engine::Label> RightScoreVexaSeries;
    engine::Ref<engine::Label> RightRatingTitle;
    engine::Ref<engine::Label> RightRating;
    engine::Ref<engine::Graphic> TrophyImage;
    engine::Ref<engine::Graphic> PostSeasonImage;
};

}  // namespace game
