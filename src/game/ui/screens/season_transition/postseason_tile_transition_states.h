#pragma once

#include "engine/scene/component.h"
#include "game/season/season_state.h"

namespace engine {
class Label;
class Graphic;
}  // namespace engine

namespace game {

class Postseason;

/// The face of the stand-alone postseason tile once the user's club is out or the final is over.
class PostSeasonTile_TransitionStates : public engine::Component {
public:
    void SetState(eSeasonState state);

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(PostSeasonTile_TransitionStates);

    bool Redraw();
    void Populate(const Postseason& postseason);

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> SubTitle;
    engine::Ref<engine::Label> RightStatusEliminated;
    engine::Ref<engine::Label> RightStatusVexaSeries;
    engine::Ref<engine::Graphic> TrophyImage;
    engine::Ref<engine::Graphic> PostSeasonImage;
    bool Ready = false;
    bool Initialized = false;
    eSeasonState SeasonState = eSeasonState::None;
};

}  // namespace game
