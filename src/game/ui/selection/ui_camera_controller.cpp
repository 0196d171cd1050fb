#include "game/ui/selection/ui_camera_controller.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/widget_layout.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr std::string_view kClickBlockerName = "CLICKBLOCK";
constexpr engine::Key kCancelKey = engine::Key::Escape;
constexpr float kNeighborConeDegrees = 45.001f;
/// In world units. Of two candidates about as near, one that lies below does not displace the other.
constexpr float kNeighborTieDistance = 0.05f;

constexpr engine::Vec3 kDirections[] = {engine::kZero, engine::kUp, engine::kDown, engine::kLeft, engine::kRight};

/// Only the four directions and none have a vector.
bool HasDirection(UIInputState state) {
    return engine::ToInt(state) >= 0 && engine::ToInt(state) < static_cast<int>(std::size(kDirections));
}

engine::Vec3 DirectionOf(UIInputState state) {
    return kDirections[engine::ToInt(state)];
}

const engine::HitArea* ReachableArea(const engine::Node* node) {
    const auto* area = node != nullptr ? node->GetComponent<engine::HitArea>() : nullptr;
    return area != nullptr && area->IsActiveAndEnabled() ? area : nullptr;
}

}  // namespace

void UICameraController::SetCurrentSelection(engine::Node* value) {
    if (value == nullptr || value == _currentSelection || value->Name() == kClickBlockerName) {
        return;
    }
    _currentSelection = value;
    engine::UiInput::Get().SetHovered(value);
    OnCurrentSelectionChanged.Raise(value);
}

void UICameraController::MoveNextSelection() {
    // Taken before the change is announced: a listener that answers it with a selection of its own schedules that
    // one, which is then not wiped out behind it.
    engine::Node* next = _nextSelection;
    _nextSelection = nullptr;
    SetCurrentSelection(next);
}

std::vector<engine::Node*> UICameraController::ViewButtons() const {
    if (!_currentSelection) {
        return {};
    }
    const ButtonView* view = _currentSelection->GetComponentInParent<ButtonView>();
    // Under a popup only the popup's buttons can be reached.
    if (ModelMgr::Instance().Popup().open()) {
        view = _currentSelection->GetComponentInParent<PopupUIView>();
    }
    std::vector<engine::Node*> buttons = view != nullptr ? view->Buttons() : std::vector<engine::Node*>();
    std::erase_if(buttons, [](const engine::Node* button) { return !button->IsActiveInHierarchy(); });
    return buttons;
}

engine::Node* UICameraController::GetSelection(UIInputState state, engine::Node* selection) const {
    engine::Node* from = selection != nullptr ? selection : CurrentSelection();
    std::vector<engine::Node*> buttons = ViewButtons();
    if (std::ranges::find(buttons, from) == buttons.end()) {
        return from;
    }
    if (state == UIInputState::NONE) {
        return _currentSelection;
    }
    if (!HasDirection(state)) {
        return from;
    }
    // On a screen for two, each stays among his own buttons.
    std::erase_if(buttons,
                  [from](const engine::Node* button) { return NavigationDevice(button) != NavigationDevice(from); });
    engine::WidgetLayout::Update();
    return GetNeighbor(buttons, *from, state);
}

engine::Node* UICameraController::GetNeighbor(std::span<engine::Node* const> candidates, const engine::Node& go,
                                              UIInputState state) {
    if (!HasDirection(state)) {
        return nullptr;
    }
    const auto* own = go.GetComponent<engine::HitArea>();
    const engine::Vec2 source = own != nullptr ? own->WorldRect().Center() : engine::Vec2(go.Position());
    engine::Node* best = nullptr;
    float bestDistance = engine::kFloatMax;
    for (engine::Node* candidate : candidates) {
        const engine::HitArea* area = candidate != &go ? ReachableArea(candidate) : nullptr;
        if (area == nullptr) {
            continue;
        }
        const engine::Vec2 target = area->WorldRect().ClosestPoint(source);
        const float angle = AngleTo({source, 0.0f}, {target, 0.0f}, DirectionOf(state));
        const float distance = engine::Distance(source, target);
        // Straight down every angle is negative, and a nearer row must still win.
        const bool losesTie =
            bestDistance - distance <= kNeighborTieDistance && angle < 0.0f && state != UIInputState::DOWN;
        if (std::abs(angle) <= kNeighborConeDegrees && distance < bestDistance && !losesTie) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

float UICameraController::AngleTo(engine::Vec3 vec1, engine::Vec3 vec2, engine::Vec3 direction) {
    return engine::Angle(direction, vec2 - vec1) * engine::Sign(vec2.y - vec1.y);
}

int UICameraController::GetMenuNeighborsCount() const {
    return ModelMgr::Instance().Popup().open() ? 0 : static_cast<int>(ViewButtons().size());
}

int UICameraController::GetPopupNeighborsCount() const {
    return ModelMgr::Instance().Popup().open() ? static_cast<int>(ViewButtons().size()) : 0;
}

bool UICameraController::HandleUpdate(int idx) {
    // A developers' window under the pointer, such as the open debug menu, keeps the touches and the hover to
    // itself: the update counts as handled, so that the interface beneath neither presses nor highlights.
    if (engine::Global<engine::ImmediateGui>().WantsPointer()) {
        return true;
    }
    engine::UiInput& kit = engine::UiInput::Get();
    kit.SetScheme(engine::ControlScheme::Touch);
    const bool isHandled = kit.ProcessTouches(idx);
    // The cancel key turns the menu over to the keys: the selection is announced afresh, deselected and selected
    // again at the end of the frame, since an empty selection is never taken.
    if (_currentSelection && engine::Global<engine::Devices>().WasPressed(kCancelKey)) {
        kit.SetScheme(engine::ControlScheme::Controller);
        UIKitExtensions::SetSelectedObject(nullptr, idx);
    }
    return isHandled;
}

}  // namespace game
