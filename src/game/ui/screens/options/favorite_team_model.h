#pragma once

#include "game/data/teams/team_extension.h"
#include "game/ui/models/model.h"

namespace game {

struct FavoriteTeamModelData {
    eTeam Team;
};

/// The main user's favourite club. Its choices are the thirty clubs in display order, numbered by that order.
class FavoriteTeamModel : public Model {
public:
    FavoriteTeamModelData Data() const;
    void SetData(FavoriteTeamModelData data);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
