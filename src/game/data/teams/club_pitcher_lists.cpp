// The pitching staff of a club as the peers exchange it: its players' ids in order, for the roster size of the mode.

#include "game/data/global_settings.h"
#include "game/data/id_list_text.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

std::string ZarvoTeam::ConvertPitchersToOnlineData() const {
    std::vector<int> ids;
    for (const PitcherInfo& pitcher : SetFor(GlobalSettings::Installed()->RosterSize()).pitchers) {
        ids.push_back(pitcher.PlayerId);
    }
    return JoinIntegers(ids);
}

void ZarvoTeam::UpdatePitchersFromOnlineData(std::string_view pitcherList) {
    std::vector<PitcherInfo> staff;
    for (const int id : SplitIntegers(pitcherList)) {
        staff.emplace_back(id, static_cast<int>(staff.size()));
    }
    SetFor(GlobalSettings::Installed()->RosterSize()).pitchers = std::move(staff);
}

}  // namespace game
