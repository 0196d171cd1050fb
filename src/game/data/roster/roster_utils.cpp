/*
 * Builds named rosters around team lists taken from the simulation data manager, and settles how
 * roster names are made and compared. Names are compared in their ASCII form, because that is what
 * a save file gives back. Whether a downloaded roster exists is one flag for the whole program.
 */
#include "game/data/roster/roster_utils.h"

#include "engine/core/global.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/localization/ui_localization.h"
#include "game/save/format/ascii.h"

namespace game {
namespace {

constexpr int kLastNameSuffix = 18;

// Held through engine::Global and absent until someone sets it.
struct DownloadedRosterState {
    bool isPresent = false;
};

}  // namespace

bool RosterUtils::HasDownloadableRoster() {
    return engine::Global<DownloadedRosterState>().isPresent;
}

void RosterUtils::SetHasDownloadableRoster(bool hasRoster) {
    engine::Global<DownloadedRosterState>().isPresent = hasRoster;
}

// The fixed marker is matched exactly. The localized name is matched in its ASCII form, and only
// in the language now in use.
bool RosterUtils::IsDownloadedRosterName(const std::string& name) {
    return name == kDownloadedRosterName || IsSameRosterName(name, UILocalization::kDownloadedRosterName());
}

bool RosterUtils::IsSameRosterName(const std::string& first, const std::string& second) {
    return EncodeAscii(first) == EncodeAscii(second);
}

std::string RosterUtils::GetCurrentDateString() {
    return engine::DateTime::Now().ToString(UILocalization::kRosterDateFormat());
}

// Tries the bare stem, then the stem followed by 1 to 18, which makes 19 candidates. If the stem
// and the stem with 1 are taken, the result ends in 2. When all are taken the answer is the
// question marks, which are not checked against the list.
std::string RosterUtils::CreateUniqueName(const Names& rosterNames) {
    // As it will read back from the file, whatever the language writes into a date.
    const std::string stem = EncodeAscii(std::string(CustomRosterPrefix) + GetCurrentDateString());
    // Encoding comes before the comparison, so the name tested here is the one that will be
    // stored.
    for (int suffix = 0; suffix <= kLastNameSuffix; ++suffix) {
        const std::string name = suffix == 0 ? stem : stem + std::to_string(suffix);
        if (IsNameUnique(name, rosterNames)) {
            return name;
        }
    }
    return "???";
}

std::shared_ptr<ZarvoRoster> RosterUtils::GetRosterFromCurrentList(const std::string& rosterName,
                                                                   eRosterType rosterType) {
    return SimulationDataManager::Instance()->CreateRosterFromCurrentTeamList(rosterName, rosterType);
}

std::shared_ptr<ZarvoRoster> RosterUtils::GetCurrentRoster() {
    return GetRosterFromCurrentList(UILocalization::kDownloadedRosterName(), eRosterType::Current);
}

std::shared_ptr<ZarvoRoster> RosterUtils::GetDefaultRoster() {
    return CreateRoster(UILocalization::kOriginalRosterName(), {});
}

std::shared_ptr<ZarvoRoster> RosterUtils::CreateRoster(const Names& rosterNames) {
    return CreateRoster(CreateUniqueName(rosterNames), rosterNames);
}

// The name is used as given; the list of names is not consulted, so a caller who needs a unique
// one gets it from CreateUniqueName first, as the overload above does.
std::shared_ptr<ZarvoRoster> RosterUtils::CreateRoster(const std::string& name, const Names&) {
    return std::make_shared<ZarvoRoster>(name, SimulationDataManager::Instance()->OriginalZarvoTeamList());
}

std::shared_ptr<ZarvoRoster> RosterUtils::CopyRoster(const ZarvoRoster& rosterToCopy, const Names& rosterNames) {
    return std::make_shared<ZarvoRoster>(CreateUniqueName(rosterNames), rosterToCopy.TeamList());
}

}  // namespace game
