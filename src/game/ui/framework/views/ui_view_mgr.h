#pragma once

#include "engine/core/lifetime/ref.h"

namespace game {

class IndependantMenuView;
class MenuUIViewManager;
class PopupUIViewFactory;
class SegmentUIViewManager;

/// The way to the overlay and to the factories of popups, menus and segments.
class UIViewMgr {
public:
    static UIViewMgr& Instance();

    /// Null while there is no interface root.
    IndependantMenuView* IndependentMV();
    PopupUIViewFactory& Popup();
    MenuUIViewManager& MenuView();
    SegmentUIViewManager& Segment();

private:
    engine::Ref<IndependantMenuView> _independentMV;
};

}  // namespace game
