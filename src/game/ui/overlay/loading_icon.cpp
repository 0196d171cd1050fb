/*
 * Keeps a list of named operations and shows the spinner for them. ShowLoadingIcon adds a name and
 * restarts the display clock, HideLoadingIcon only removes the name, and OnUpdate takes the
 * spinner down once the list is empty and the clock has passed minimalDisplayTime. At 0.5, an
 * operation that ends after 0.1 seconds leaves the spinner up for about 0.4 more.
 */
#include "game/ui/overlay/loading_icon.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/models/loading_icon_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {

ENGINE_TYPE(LoadingIcon, engine::Component) {
    ENGINE_FIELD(displayLabel);
    ENGINE_FIELD(minimalDisplayTime);
}

bool LoadingIcon::LoadingIconEntryExists(std::string_view uniqueID) const {
    return std::ranges::count(loadingEntryQueue, uniqueID, &LoadingStatusEntry::entryKey) > 0;
}

void LoadingIcon::ShowLoadingIcon(std::string_view uniqueID, std::string_view localizationKey) {
    if (LoadingIconEntryExists(uniqueID)) {
        return;
    }
    UpdateTextLabel(localizationKey);
    loadingEntryQueue.push_back({std::string(uniqueID), std::string(localizationKey)});
    curDisplayTimeElapsed = 0.0f;
    SetVisible(true);
}

void LoadingIcon::HideLoadingIcon(std::string_view uniqueID) {
    std::erase_if(loadingEntryQueue,
                  [uniqueID](const LoadingStatusEntry& entry) { return entry.entryKey == uniqueID; });
    if (!loadingEntryQueue.empty()) {
        // The text goes back to that of the newest operation still running.
        UpdateTextLabel(loadingEntryQueue.back().localizationKey);
    }
}

// Does not wait for the least display time. A later hide of a dropped name finds nothing to
// remove.
void LoadingIcon::ForceHideLoadingIcon() {
    loadingEntryQueue.clear();
    SetVisible(false);
}

void LoadingIcon::UpdateTextLabel(std::string_view localizationKey) {
    if (displayLabel) {
        displayLabel->SetKey(std::string(localizationKey));
        // A key without a text hides the label but not the spinner.
        displayLabel->GetNode().SetActive(engine::TextTable::Get().Exists(localizationKey));
    }
}

void LoadingIcon::OnUpdate() {
    curDisplayTimeElapsed += engine::Time::Delta();
    if (loadingEntryQueue.empty() && curDisplayTimeElapsed > minimalDisplayTime) {
        SetVisible(false);
    }
}

void LoadingIcon::SetVisible(bool isVisible) {
    GetNode().SetActive(isVisible);
    ModelMgr::Instance().Alerts().LoadingIcon().SetVisible(isVisible);
}

}  // namespace game
