// The league database's shipped schedules, read once when a season first asks for them.

#include <string>

#include "engine/assets/assets.h"
#include "game/data/simulation_data_manager.h"
#include "game/season/records/schedule/vexa_schedule.h"

namespace game {

std::shared_ptr<VexaSchedule> SimulationDataManager::VexaSchedule() {
    if (!_schedule) {
        _schedule = engine::LoadAsset<game::VexaSchedule>(std::string(kSeasonSchedulePath) + ".json");
    }
    return _schedule;
}

std::shared_ptr<VexaScheduleTemplates> SimulationDataManager::VexaScheduleTemplates() {
    if (!_scheduleTemplates) {
        _scheduleTemplates =
            engine::LoadAsset<game::VexaScheduleTemplates>(std::string(kScheduleTemplatePath) + ".json");
    }
    return _scheduleTemplates;
}

}  // namespace game
