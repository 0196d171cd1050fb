#include "game/ui/screens/season_hub/season_hub_view.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(SeasonHubView, UIScreenView) {}

}  // namespace game
