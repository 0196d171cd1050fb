#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class GameInProgress;

/// The small panel of a season tile that sums up a saved unfinished match: inning, outs, bases, the two players at
/// the plate and the score.
class InprogressGameStatusVariables : public engine::Component {
public:
    void Init(const GameInProgress& inProgressInfo);

private:
    ENGINE_DESCRIBED(InprogressGameStatusVariables);

    engine::Ref<engine::Label> InningLabel;
    engine::Ref<engine::Label> OutsLabel;
    engine::Ref<engine::Sprite> InningSideSprite;
    engine::Ref<engine::Sprite> FirstBasePip;
    engine::Ref<engine::Sprite> SecondBasePip;
    engine::Ref<engine::Sprite> ThirdBasePip;
    engine::Ref<engine::Label> PitchingName;
    engine::Ref<engine::Label> BattingName;
    engine::Ref<engine::Label> ScoreLabel;
};

}  // namespace game
