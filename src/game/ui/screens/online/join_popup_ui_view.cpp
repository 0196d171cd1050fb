/*
 * Edits a peer's address from typed characters and joins the host it names. On each update the
 * view, while it is the popup on show, takes the typed text and redraws the address. Enter or the
 * registered Join method then parses it: a bad address brings up the invalid line, a good one is
 * saved before the popup closes and the multiplayer manager gets the host. The controller keeps a
 * held Backspace from counting as back input.
 */
#include "game/ui/screens/online/join_popup_ui_view.h"

#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/ui/text/label.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"

namespace game {
namespace {

constexpr char kBackspace = '\b';
constexpr char kEnter = '\n';
constexpr const char* kCaret = "_";

// Compares plain ASCII ranges, so the answer does not depend on the locale. A space, a slash or a
// bracket is refused.
bool IsAddressCharacter(char character) {
    const bool isLetterOrDigit = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                 (character >= '0' && character <= '9');
    return isLetterOrDigit || character == '.' || character == '-' || character == ':';
}

}  // namespace

ENGINE_TYPE(JoinPopupUIView, PopupUIView) {
    type.Method("Join", &JoinPopupUIView::Join);
}

ENGINE_TYPE(JoinPopupUIController, PopupUIController) {}

bool JoinPopupUIController::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // Only the key's state is asked, so back input from another device is swallowed too while
    // Backspace is held.
    if (engine::Global<engine::Devices>().IsHeld(engine::Key::Backspace)) {
        return true;
    }
    return PopupUIController::HandleBackInput(element, device, type, state);
}

void JoinPopupUIView::OnStart() {
    PopupUIView::OnStart();
    _address = engine::Global<engine::Settings>().GetString(PeerAddress::kLastJoinedSetting, kFirstAddress);
    if (engine::Node* address = GetNode().FindDescendant("Address")) {
        _addressLabel = address->GetComponent<engine::Label>();
    }
    _invalidLine = GetNode().FindDescendant("Invalid");
    if (_invalidLine != nullptr) {
        _invalidLine->SetActive(false);
    }
    ShowAddress();
}

void JoinPopupUIView::OnUpdate() {
    if (!_hasJoined && App::M().Popup().View() == this && TakeTypedText()) {
        Join();
    }
}

bool JoinPopupUIView::TakeTypedText() {
    // OnUpdate and Join can both come here in one frame, and the letters must not be added twice.
    // With _takenFrame at 41 in frame 42, the first call stores 42 and goes on; the second gets 42
    // back and returns false.
    if (std::exchange(_takenFrame, engine::Time::Frame()) == engine::Time::Frame()) {
        return false;
    }
    bool hasChanged = false;
    bool hasEntered = false;
    for (const char character : engine::Global<engine::Devices>().TypedText()) {
        if (character == kEnter) {
            hasEntered = true;
            // Whatever was typed after Enter in the same frame is dropped.
            break;
        }
        // Backspace on an empty address fails both tests and is skipped. At 64 characters further
        // letters are skipped as well, while Backspace still works.
        if (character == kBackspace && !_address.empty()) {
            _address.pop_back();
        } else if (IsAddressCharacter(character) && _address.size() < kLongestAddress) {
            _address += character;
        } else {
            continue;
        }
        hasChanged = true;
    }
    if (hasChanged) {
        ShowAddress();
    }
    return hasEntered;
}

void JoinPopupUIView::ShowAddress() {
    if (_addressLabel != nullptr) {
        _addressLabel->SetText(_address + kCaret);
    }
    // This only ever hides the line; Join alone shows it, so a half-typed address brings no
    // complaint.
    if (_invalidLine != nullptr && PeerAddress::Parse(_address, PeerAddress::ConfiguredPort())) {
        _invalidLine->SetActive(false);
    }
}

void JoinPopupUIView::Join() {
    if (_hasJoined) {
        return;
    }
    // The button may be pressed before this frame's letters are taken: the last one typed with Enter is part of it.
    if (App::M().Popup().View() == this) {
        TakeTypedText();
    }
    const std::optional<PeerAddress> host = PeerAddress::Parse(_address, PeerAddress::ConfiguredPort());
    if (!host) {
        if (_invalidLine != nullptr) {
            _invalidLine->SetActive(true);
        }
        return;
    }
    // Set only once the address has parsed, so a refused one can be corrected and tried again.
    // From here on, a second press or Enter does nothing.
    _hasJoined = true;
    engine::Global<engine::Settings>().SetString(PeerAddress::kLastJoinedSetting, _address);
    Input().Suspend();
    if (PopupController() != nullptr) {
        PopupController()->Close();
    }
    // The host is a local copy, so this last step reads nothing from the popup that has just been
    // closed.
    MultiplayerManager::Get().AcceptInvitation(*host);
}

}  // namespace game
