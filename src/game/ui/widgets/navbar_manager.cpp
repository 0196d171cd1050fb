/*
 * Builds a row of input prompts when the bar is enabled, destroys it when the bar is disabled, and
 * turns a click on a prompt into a press of its input. OnEnable makes the items from the
 * configured entries, and Arrange then lays out the active ones again in every late update, from
 * their measured widths. The methods that take an input find their item through GetNavbar, so they
 * work only between enabling and disabling. A click goes from the item to the bar above it for the
 * device, then to the input manager under that device's name for the input.
 */
#include "game/ui/widgets/navbar_manager.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/prompts/prompt_symbols.h"

namespace game {
namespace {

using InputUtils::eInput;

// An input that is not in the table yields an empty text, which leaves the prompt's symbol blank.
std::string_view SymbolOfInput(eInput input) {
    constexpr std::pair<eInput, std::string_view> kSymbols[] = {
        {eInput::UI_Select, "[button_1]"},    {eInput::UI_Back, "[button_2]"},
        {eInput::UI_Action1, "[button_3]"},   {eInput::UI_Action2, "[button_4]"},
        {eInput::UI_Start, "[button_Start]"}, {eInput::UI_LeftBumper, "[b_L1]"},
        {eInput::UI_RightBumper, "[b_R1]"},   {eInput::UI_LeftTrigger, "[b_L2]"},
        {eInput::LeftTrigger, "[b_L2]"},      {eInput::UI_RightTrigger, "[b_R2]"},
        {eInput::RightTrigger, "[b_R2]"},     {eInput::UI_LeftStickClick, "[b_L3]"}};
    for (const auto& [known, symbol] : kSymbols) {
        if (known == input) {
            return symbol;
        }
    }
    return {};
}

}  // namespace

using Navbar = NavbarManager::Navbar;

ENGINE_TYPE(NavbarVariables, SegmentUIView) {
    ENGINE_FIELD(label);
    ENGINE_FIELD(symbol);
    ENGINE_FIELD(BG);
    ENGINE_FIELD(_input);
    type.Method("OnClick", &NavbarVariables::OnClick);
}

ENGINE_TYPE(Navbar) {
    ENGINE_FIELD(key);
    ENGINE_FIELD(inputToFake);
    ENGINE_FIELD(startDisabled);
}

ENGINE_TYPE(NavbarManager, engine::Component) {
    ENGINE_FIELD(navbars);
    ENGINE_FIELD(useStandardPosition);
    ENGINE_FIELD(standardPositionX);
    ENGINE_FIELD(standardPositionY);
    ENGINE_FIELD(distanceBetweenElements);
    ENGINE_FIELD(suffixPhone);
}

void NavbarVariables::Show(eInput input, std::string caption) {
    _input = input;
    label->SetText(std::move(caption));
    // Called by hand because an item created active may have been enabled before its input was
    // set, and would keep the symbol of the template's input.
    OnEnable();
}

void NavbarVariables::OnEnable() {
    if (symbol) {
        symbol->SetText(std::string(SymbolOfInput(_input)));
    }
}

void NavbarVariables::OnClick() {
    const NavbarManager* bar = GetComponentInParent<NavbarManager>();
    // A prompt with no bar above it starts from Invalid, as does one whose bar was never given a
    // device.
    framework::Device device = bar != nullptr ? bar->PressedFor() : framework::Device::Invalid;
    // The prompts show the keys of the person whom the screen on top answers, in a match of two people at this
    // machine, and a click presses as his key would; otherwise it presses as the main user's.
    if (!framework::DeviceExt::IsLocalUser(device)) {
        device = engine::Global<PromptSymbols>().HeldDevice();
    }
    if (!framework::DeviceExt::IsLocalUser(device)) {
        device = ModelMgr::Instance().Device().Default();
    }
    const auto press = [device](eInput input) {
        // The name depends on the device as well as the input, so the device must be settled
        // before the first press.
        const std::string& name = InputUtils::GetInputName(input, device);
        InputManagerAbstractionLayer::Instance()->AddInput(name, 1.0f);
    };
    press(_input);
    // The listener reads the triggers by their other names.
    if (_input == eInput::UI_LeftTrigger || _input == eInput::UI_RightTrigger) {
        press(_input == eInput::UI_LeftTrigger ? eInput::LeftTrigger : eInput::RightTrigger);
    }
}

void NavbarManager::OnEnable() {
    if (navbars.empty()) {
        return;
    }
    if (useStandardPosition) {
        GetNode().SetLocalPosition(engine::Vec3(standardPositionX, standardPositionY, GetNode().LocalPosition().z));
    }
    // The row is centred on all of its entries; one that starts hidden stands where the next one does.
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    float x = 0.0f;
    for (const Navbar& entry : navbars) {
        // A hidden entry is built all the same, so that RevealNavbar can find it later.
        auto* item =
            segments.Instantiate<NavbarVariables>(eElementID::M_SegmentNavBar, &GetNode(), !entry.startDisabled);
        if (item == nullptr) {
            continue;
        }
        // The first item made supplies the measures for the whole row, so the list must be empty
        // when building starts. With three entries, a width of 100 and a gap of 2, x starts at 102
        // * 2 * -0.5 = -102 and the items stand at -102, 0 and 102. A height of 40 puts the row at
        // 40 / 2 + 20 = 40.
        if (_items.empty()) {
            const engine::Vec2 size = item->BG ? item->BG->Size() : engine::Vec2(0.0f);
            navbarYOffset = size.y / 2 + 20.0f;
            navbarWidth = size.x;
            x = (navbarWidth + distanceBetweenElements) * static_cast<float>(navbars.size() - 1) * -0.5f;
        }
        // A provisional place, which holds until Arrange measures the items.
        item->GetNode().SetLocalPosition(engine::Vec3(x, navbarYOffset, 0.0f));
        item->Show(entry.inputToFake, ProcessLocalization(entry.key));
        item->GetNode().SetName("Navbar_" + entry.key);
        _items.push_back(item);
        if (!entry.startDisabled) {
            x += distanceBetweenElements + navbarWidth;
        }
    }
}

void NavbarManager::OnLateUpdate() {
    // An item's width follows its caption, its key cap and the device in use, and is known once it is laid out.
    Arrange();
}

void NavbarManager::Arrange() const {
    // The total is needed before the first item can be placed, hence two passes with the same
    // test. Widths of 100 and 60 with a gap of 2 make 162, so x starts at -81 and the centres fall
    // at -31 and 51.
    float width = 0.0f;
    int shown = 0;
    for (const NavbarVariables* item : _items) {
        if (item != nullptr && item->GetNode().IsActive()) {
            width += item->GetComponent<engine::Widget>()->Size().x;
            ++shown;
        }
    }
    // Without the lower bound, a row with nothing shown would count minus one gap.
    width += distanceBetweenElements * static_cast<float>(std::max(shown - 1, 0));
    float x = -width / 2.0f;
    for (const NavbarVariables* item : _items) {
        if (item == nullptr || !item->GetNode().IsActive()) {
            continue;
        }
        const float itemWidth = item->GetComponent<engine::Widget>()->Size().x;
        item->GetNode().SetLocalPosition(engine::Vec3(x + itemWidth / 2.0f, navbarYOffset, 0.0f));
        x += itemWidth + distanceBetweenElements;
    }
}

void NavbarManager::ClearAllNavbars() {
    // The list is emptied first, so lookups no longer find the old items and the next OnEnable
    // measures a new first one.
    for (const NavbarVariables* item : std::exchange(_items, {})) {
        if (item != nullptr) {
            // Made invisible first, so that the item is not seen should it outlast the call to
            // destroy it.
            item->GetComponent<engine::Widget>()->SetAlpha(0.0f);
            engine::Destroy(&item->GetNode());
        }
    }
}

std::string NavbarManager::ProcessLocalization(std::string_view key) const {
    // The plain key wins over the suffixed one: "BACK" is tried first, then "BACK_Phone" with the
    // default suffix.
    for (const std::string& candidate : {std::string(key), std::string(key) + suffixPhone}) {
        if (engine::TextTable::Get().Exists(candidate)) {
            return engine::Localize(candidate);
        }
    }
    return "!!!" + std::string(key);
}

// Hidden items are found too, which revealing relies on. If two entries share an input, the first
// one made answers for both.
engine::Node* NavbarManager::GetNavbar(eInput returnThis, int returnChild) const {
    for (const NavbarVariables* item : _items) {
        if (item != nullptr && item->_input == returnThis) {
            return &item->GetNode();
        }
    }
    return nullptr;
}

void NavbarManager::SetNavbarTitle(eInput navBarKey, std::string_view newTitle) const {
    if (const engine::Node* item = GetNavbar(navBarKey)) {
        item->GetComponent<NavbarVariables>()->label->SetText(ProcessLocalization(newTitle));
    }
}

void NavbarManager::LockNavbar(eInput lockThis) const {
    MenuUtils::SetAllButtonsForObject(GetNavbar(lockThis), engine::ButtonLook::Disabled);
}

void NavbarManager::UnlockNavbar(eInput unlockThis) const {
    // Only a disabled button is reset, so that unlocking an item that is not locked leaves its
    // present look alone.
    if (IsLocked(unlockThis)) {
        MenuUtils::SetAllButtonsForObject(GetNavbar(unlockThis), engine::ButtonLook::Normal);
    }
}

void NavbarManager::RemoveNavbar(eInput removeThis) const {
    engine::Node* item = GetNavbar(removeThis);
    if (item == nullptr || !item->IsActive()) {
        return;
    }
    MenuUtils::SetActive(item, false);
    // Closes the gap at once instead of at the next late update.
    Arrange();
}

void NavbarManager::RevealNavbar(eInput revealThis) const {
    engine::Node* item = GetNavbar(revealThis);
    if (item != nullptr && !item->IsActive()) {
        MenuUtils::SetActive(item, true);
        Arrange();
    }
    // Outside the condition, because an item that is already showing may still be locked.
    UnlockNavbar(revealThis);
}

bool NavbarManager::IsShowing(eInput hint) const {
    return GetNavbar(hint) != nullptr && GetNavbar(hint)->IsActive();
}

// An item that does not exist, or has no button on its own node, counts as unlocked.
bool NavbarManager::IsLocked(eInput hint) const {
    const engine::Button* button =
        GetNavbar(hint) != nullptr ? GetNavbar(hint)->GetComponent<engine::Button>() : nullptr;
    return button != nullptr && button->State() == engine::ButtonLook::Disabled;
}

}  // namespace game
