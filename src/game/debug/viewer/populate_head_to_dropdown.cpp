/*
 * Lists the heads that can be put on the figure and turns a chosen name back into its id. OnCreate
 * resolves the ids in headIDs to names once and keeps them sorted; the letter filter and the id
 * lookup then work from that stored table without asking the roster again.
 */
#include "game/debug/viewer/populate_head_to_dropdown.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/debug/viewer/player_viewer.h"
#include "game/debug/viewer/viewer_widgets.h"

namespace game {

ENGINE_TYPE(PopulateHeadToDropdown, engine::Component) {
    ENGINE_FIELD(headIDs);
}

void PopulateHeadToDropdown::OnCreate() {
    scrollablePopupList = GetComponent<ViewerPopupList>();
    if (!scrollablePopupList) {
        return;
    }
    scrollablePopupList->Clear();
    scrollablePopupList->AddItem(kGenericEntry);
    // The heads are those of the shipped roster.
    const std::shared_ptr<ZarvoPlayerList> shipped =
        SimulationDataManager::IsValid() ? SimulationDataManager::Instance()->GetPlayerList(eRosterType::Original)
                                         : nullptr;
    // With no data manager or no roster the loop does not run, and the list holds just the generic
    // entry.
    for (int position = 0; shipped && position < static_cast<int>(headIDs.size()); ++position) {
        const std::optional<int> id = engine::ParseInt(headIDs[position]);
        if (const std::shared_ptr<PlayerData> player = id ? shipped->TryGetPlayer(*id) : nullptr) {
            // The position is stored because sorting breaks the match with headIDs. With ids "12",
            // "x" and "7", "x" is dropped and the others keep positions 0 and 2, so headIDs must
            // not be reordered afterwards.
            headNames.emplace_back(position, PlayerViewer::ListName(*player));
        }
    }
    // A stable sort keeps players of the same name in the order of headIDs, and GetPlayerID
    // returns the first of them.
    std::ranges::stable_sort(headNames, {}, &std::pair<int, std::string>::second);
    for (const auto& [position, name] : headNames) {
        scrollablePopupList->AddItem(name);
    }
}

void PopulateHeadToDropdown::PopulateListByLetter(char letter) {
    if (!scrollablePopupList) {
        return;
    }
    scrollablePopupList->Clear();
    scrollablePopupList->AddItem(kGenericEntry);
    for (const auto& [position, name] : headNames) {
        // The match is case-sensitive and looks at the first character of the listed name, which
        // ListName starts with the first name.
        if (letter == kEveryInitial || (!name.empty() && name.front() == letter)) {
            scrollablePopupList->AddItem(name);
        }
    }
}

std::string PopulateHeadToDropdown::GetPlayerID(const std::string& name) const {
    for (const auto& [position, headName] : headNames) {
        if (headName == name) {
            return headIDs[position];
        }
    }
    return {};
}

}  // namespace game
