#include "game/ui/framework/views/ui_view_mgr.h"

#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

UIViewMgr& UIViewMgr::Instance() {
    return engine::Global<UIViewMgr>();
}

IndependantMenuView* UIViewMgr::IndependentMV() {
    if (const engine::Node* overlay = _independentMV ? nullptr : engine::FindWithTag(UITags::kOverlay)) {
        _independentMV = overlay->GetComponentInChildren<IndependantMenuView>();
    }
    return _independentMV;
}

PopupUIViewFactory& UIViewMgr::Popup() {
    return engine::Global<PopupUIViewFactory>();
}

MenuUIViewManager& UIViewMgr::MenuView() {
    return MenuUIViewManager::Instance();
}

SegmentUIViewManager& UIViewMgr::Segment() {
    return SegmentUIViewManager::Instance();
}

}  // namespace game
