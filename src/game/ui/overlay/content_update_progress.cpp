// The content update's progress is a bar of the interface over the overlay's layer, so the update's member that shows
// it is defined with the overlay.

#include "engine/scene/scene.h"
#include "engine/ui/widgets/slider.h"
#include "game/platform/downloads/content_update_task.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/ui_config.h"

namespace game {

void ContentUpdateTask::ShowProgress() {
    // The bar only tells how far the update has come: without it, or without its layer, the update goes on unseen.
    engine::Node* const layer = engine::FindWithTag(UITags::kOverlayLayer);
    engine::Node* const prefab = UIView::RetrievePrefab(eElementID::SegmentLoadingBar);
    if (!loadingBar && layer != nullptr && prefab != nullptr) {
        loadingBar = engine::Instantiate(*prefab, layer);
    }
    engine::ProgressBar* const bar =
        loadingBar ? loadingBar->GetComponentInChildren<engine::ProgressBar>(true) : nullptr;
    if (bar != nullptr) {
        bar->SetValue((static_cast<float>(_bundleIndex) + 0.5f) / static_cast<float>(_dictionary.entries.size()));
    }
}

}  // namespace game
