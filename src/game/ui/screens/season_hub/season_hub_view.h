#pragma once

#include <string>

#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// The season hub: the screen of a franchise or a stand-alone postseason between two games.
class SeasonHubView : public UIScreenView {
public:
    /// The finished franchise's letter grade, empty until the transition tile has worked it out.
    static inline std::string FranchiseRating;

    // TODO(franchise-screens): the hub's layouts, tiles and redraws.

private:
    ENGINE_DESCRIBED(SeasonHubView);
};

}  // namespace game
