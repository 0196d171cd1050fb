#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/ui/models/model.h"

namespace game {

/// Builds the title bar's path: the home title, the mode and the screen, with bullets in the team's colour between.
class TitleBarModel : public Model {
public:
    std::optional<std::string> SetTitleBar(std::string_view currentMenuTitleKey, const engine::Color& teamColor,
                                           bool showMode);
    std::string SetTitleBarWithPath(std::string_view path, std::string_view breadcrumb, const engine::Color& teamColor);
    std::string GetRankedMatchLabel() const;
    /// What stands between two titles of the path that was built last.
    std::string Separator() const;

private:
    std::string ModeName() const;

    std::string _startTeamColorMarkup = "[000000]";
};

}  // namespace game
