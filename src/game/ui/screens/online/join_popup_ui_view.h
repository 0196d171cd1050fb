#pragma once

#include <string>

#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Where a person types the address of the friend who hosts, and joins him. It opens with the last address joined.
class JoinPopupUIView : public PopupUIView {
public:
    static constexpr std::size_t kLongestAddress = 64;
    static constexpr const char* kFirstAddress = "127.0.0.1";

    const std::string& Address() const { return _address; }
    /// Joins the address as it stands, or says why it cannot.
    void Join();

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(JoinPopupUIView);

    /// Takes the letters typed in this frame, once, up to Enter; whether Enter came.
    bool TakeTypedText();
    void ShowAddress();

    std::string _address;
    /// The frame whose typed letters have been taken.
    int _takenFrame = -1;
    engine::Label* _addressLabel = nullptr;
    engine::Node* _invalidLine = nullptr;
    bool _hasJoined = false;
};

/// Backspace, which goes back on every other screen, rubs out the last character of the address here.
class JoinPopupUIController : public PopupUIController {
public:
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(JoinPopupUIController);
};

}  // namespace game
