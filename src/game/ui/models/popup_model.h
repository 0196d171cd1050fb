#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/models/model.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/popup_transition.h"

namespace game {

class PopupUIView;

class PopupModelData : public ModelData {
public:
    Property<engine::Ref<PopupUIView>>& View() { return _view; }
    /// The popup that the controller-disconnect alert has pushed aside.
    Property<engine::Ref<PopupUIView>>& StashView() { return _stashView; }

    bool IsAlert = false;

private:
    Property<engine::Ref<PopupUIView>> _view;
    Property<engine::Ref<PopupUIView>> _stashView;
};

/// Which popup is on top. Screens subscribe to `Data().View()` to learn that one has opened or the last has closed.
class PopupModel : public Model {
public:
    PopupModel();

    PopupModelData& Data() { return _data; }

    PopupUIView* View() { return _data.View().Value(); }
    void SetView(PopupUIView* view);
    void SetViewSilent(PopupUIView* view);
    PopupUIView* StashView() { return _data.StashView().Value(); }
    void SetStashView(PopupUIView* view);

    bool IsAlert() const { return _data.IsAlert; }
    void SetIsAlert(bool isAlert) { _data.IsAlert = isAlert; }
    bool IsTrc() const { return IsAlert(); }
    void SetIsTrc(bool isTrc) { SetIsAlert(isTrc); }
    bool open() { return View() != nullptr; }
    bool IsControllerDisconnectPopupOpen() { return open() && IsAlert(); }

    /// At the end of the frame, goes back to the stashed popup, else to one that is still open, else to none.
    void Clear();
    engine::Routine ClearPopupModelAsync();
    /// Forgets a popup that is being destroyed, and goes back at once to one that is still open, or to none.
    void Withdraw(const PopupUIView* view);

    std::string GetLocalization(eElementID id) const;

private:
    /// A derby that the player leaves takes its popup with it.
    void CloseOnDerbyLeft();
    void ShowDerbyFriendlySessionRefused(ePopupTransition popup);

    PopupModelData _data;
    /// Oldest first.
    std::vector<engine::Ref<PopupUIView>> _shown;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
