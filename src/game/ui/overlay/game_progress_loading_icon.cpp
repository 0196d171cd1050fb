// The overlay's loading icon, which the game progress shows while it reads or writes a mode's saved match.

#include <memory>

#include "game/save/game_progress.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"

namespace game {
namespace {

class SavedMatchIcon final : public GameProgress::LoadingIcon {
public:
    std::shared_ptr<void> ShowForSavedMatch(bool saving) const override {
        return std::make_shared<LoadingIconScope>(
            LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS,
            saving ? IndependantMenuView::LoadingIconStatus::SAVING : IndependantMenuView::LoadingIconStatus::LOADING);
    }
};

constinit SavedMatchIcon g_savedMatchIcon;
[[maybe_unused]] const bool kSavedMatchIconInstalled = (GameProgress::InstallLoadingIcon(&g_savedMatchIcon), true);

}  // namespace
}  // namespace game
