#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// One club's cell in a bracket: its logo, its code and its wins in the series.
class TeamBracketVariables : public engine::Component {
public:
    engine::Ref<engine::Picture> logo;
    engine::Ref<engine::Label> teamName;
    engine::Ref<engine::Label> score;

private:
    ENGINE_DESCRIBED(TeamBracketVariables);
};

}  // namespace game
