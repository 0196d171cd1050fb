#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/ui/ui_root.h"

namespace game {

class AlertUIController;
class PopupUIController;
class PopupUIView;
class RosterUpdateUIController;

/// The controllers that belong to no screen.
class UIControllerMgr : public engine::Trackable {
public:
    static UIControllerMgr& Instance();

    UIControllerMgr();

    engine::UiRoot* UIRoot() const { return engine::UiRoot::Main(); }
    AlertUIController& Alert();

    /// Added to the root on first use.
    template <class T = RosterUpdateUIController>
    T* RosterUpdate() const {
        return UIRoot()->GetNode().GetOrAddComponent<T>();
    }

    /// Closes the widget popup that is open, if one is.
    void ClosePopup();

private:
    void HandlePopupViewChanged(engine::Ref<PopupUIView> value);

    engine::Ref<PopupUIController> _popup;
};

}  // namespace game
