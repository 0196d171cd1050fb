#pragma once

#include <memory>

#include "game/data/roster_type.h"
#include "game/data/teams/team_data.h"
#include "game/ui/lists/ui_renderer.h"

namespace engine {
class Picture;
}

namespace game {

class PlayerData;

/// One club's logo in a list.
class TeamSelectRenderer : public UIRenderer<std::shared_ptr<TeamData>> {
public:
    std::shared_ptr<TeamData> Data;
    engine::Ref<engine::Picture> TeamTexture;
    /// It glows by an animator of its own.
    engine::Ref<engine::Picture> TeamOutline;

    void SetData(const std::shared_ptr<TeamData>& team) override;
    /// Empties both pictures.
    void SetVisual();
    void SetTeamTexture();
    void SetTeamGlowState(bool isGlowing);

private:
    ENGINE_DESCRIBED(TeamSelectRenderer);
};

struct PitcherOfTheDayInfo {
    std::shared_ptr<game::PlayerData> PlayerData;
    eRosterType RosterType = eRosterType::Original;
};

/// The card of a game's starter. Each of its widgets is optional.
class PitcherOfDayRenderer : public UIRenderer<PitcherOfTheDayInfo> {
public:
    void SetData(const PitcherOfTheDayInfo& info) override { SetVisual(info); }
    /// A pitcher without a record of his own shows the figures of an empty one, so that a row handed to another man
    /// never keeps the last one's.
    void SetVisual(const PitcherOfTheDayInfo& info) const;
    void SetTeamData(eTeam team) const;

private:
    ENGINE_DESCRIBED(PitcherOfDayRenderer);

    engine::Ref<engine::Picture> _pitcherTexture;
    engine::Ref<engine::Picture> _pitcherTeamTexture;
    engine::Ref<engine::Sprite> _pitcherTeamColor;
    engine::Ref<engine::Label> _pitcherName;
    engine::Ref<engine::Label> _pitcherHand;
    engine::Ref<engine::Label> _pitcherStatsLabel;
};

}  // namespace game
