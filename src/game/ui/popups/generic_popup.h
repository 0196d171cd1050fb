#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "framework/async/task.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// A popup of the catalogue, opened in place. The caller hears the answer at once, and again when the popup has gone.
class GenericPopup {
public:
    /// The button is null when the popup was closed without one.
    using LeftListener = std::function<void(GenericPopup&, ePopupTransition, const PopupButtonData*)>;
    using FeedbackListener = std::function<void(ePopupTransition, const PopupButtonData*)>;

    /// Null, with an error, for an id that the catalogue does not describe.
    static std::shared_ptr<GenericPopup> Instanciate(ePopupTransition popupType, Device device,
                                                     LeftListener leftListener, FeedbackListener feedbackListener = {},
                                                     const std::any& userData = {});

    explicit GenericPopup(ePopupTransition popupType) : _popupType(popupType) {}

    const PopupButtonData* SelectedButton() const { return _selectedButtonData ? &*_selectedButtonData : nullptr; }

private:
    ePopupTransition _popupType;
    std::optional<PopupButtonData> _selectedButtonData;
};

/// A message box of the platform. The desktop has none, so it succeeds at once.
class MessageTask : public framework::Task {
public:
    int ErrorCode() const { return _errorCode; }
    virtual void Dispose() {}

protected:
    int _errorCode = 0;
};

class MessageBoxYesNoTask : public MessageTask {
public:
    MessageBoxYesNoTask(const std::string& title, std::string message) : _message(std::move(message)) {}

    const std::string& Message() const { return _message; }
    int MessageResult() const { return 0; }

private:
    std::string _message;
};

}  // namespace game
