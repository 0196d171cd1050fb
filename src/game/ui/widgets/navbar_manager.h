#pragma once

#include <string>
#include <vector>

#include "game/input/input_utils.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

/// One prompt of the bar: it shows the key or button of its input, and a click on it presses that input.
class NavbarVariables : public SegmentUIView {
public:
    void Show(InputUtils::eInput input, std::string caption);
    void OnClick();

    void OnEnable() override;

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> symbol;
    engine::Ref<engine::Sprite> BG;

    InputUtils::eInput _input = InputUtils::eInput::UI_Select;

private:
    ENGINE_DESCRIBED(NavbarVariables);
};

/// The bar of prompts at the foot of a screen. It builds its items whenever it is enabled, a row of equal steps centred
/// on the bar, and closes the row up when one is hidden. Items are addressed by their input, and an input without one
/// is ignored.
class NavbarManager : public engine::Component {
public:
    struct Navbar {
        ENGINE_DESCRIBED(Navbar);

        std::string key;
        InputUtils::eInput inputToFake = InputUtils::eInput::UI_Select;
        /// The item is made but not shown.
        bool startDisabled = false;
    };

    std::vector<Navbar> navbars;

    engine::Node* GetNavbar(InputUtils::eInput returnThis, int returnChild = 0) const;
    void SetNavbarTitle(InputUtils::eInput navBarKey, std::string_view newTitle) const;
    /// A locked item is dimmed.
    void LockNavbar(InputUtils::eInput lockThis) const;
    void UnlockNavbar(InputUtils::eInput unlockThis) const;
    /// Hides, and moves the items after it a step to the left.
    void RemoveNavbar(InputUtils::eInput removeThis) const;
    /// Shows, moves the items after it a step to the right, and unlocks.
    void RevealNavbar(InputUtils::eInput revealThis) const;
    void RevealNavbarItem(InputUtils::eInput input) const { RevealNavbar(input); }
    void ClearAllNavbars();
    bool IsShowing(InputUtils::eInput hint) const;
    bool IsLocked(InputUtils::eInput hint) const;

    /// The device for which a click on a prompt presses its input: the one person's whom the screen asks, on a
    /// screen for one of two people at this machine. `Device::Invalid`, as it starts, is the main user's.
    void PressFor(framework::Device device) { _pressedFor = device; }
    framework::Device PressedFor() const { return _pressedFor; }

    /// A missing text shows as "!!!" and its key.
    std::string ProcessLocalization(std::string_view key) const;

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { ClearAllNavbars(); }

private:
    ENGINE_DESCRIBED(NavbarManager);

    /// The bar moves to the position below when it is enabled.
    bool useStandardPosition = true;
    /// Where the bar stands across the screen, in interface units.
    int standardPositionX = 0;
    /// Where the bar stands up the screen, in interface units.
    int standardPositionY = -540;
    std::string suffixPhone = "_Phone";
    framework::Device _pressedFor = framework::Device::Invalid;
    /// Between two items.
    float distanceBetweenElements = 2.0f;
    /// The width of one item and the height of the row over the bar's foot, taken from the first item when the bar is
    /// built.
    float navbarWidth = 0.0f;
    float navbarYOffset = 0.0f;
    std::vector<engine::Ref<NavbarVariables>> _items;

    /// The shown items centred on the bar, each as wide as its content and one gap from the next.
    void Arrange() const;
};

}  // namespace game
