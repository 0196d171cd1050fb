/*
 * Moves lists and scroll bars a share of the way towards a target in each frame. Input, a swipe, a
 * highlight or a device's selection sets the target, and the update methods read it and close the
 * gap, so a new target takes over from wherever the view stands. The steps count frames, not
 * seconds, so the pace follows the frame rate. CenterChildren differs: it puts its children in
 * place outright.
 */
#include "game/ui/lists/scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/options/team_selection_manager.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/touch/fake_scroll.h"

namespace game {
namespace {

/// The wheel's last slots lie above its first visible one, and items jump to them.
constexpr int kWheelHiddenSlots = 2;

void PlaceAlongAxis(engine::Node& node, int axis, float value) {
    engine::Vec3 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
}

}  // namespace

using MobileScrollSettings = MobileScrollView::MobileScrollData;

ENGINE_TYPE(ScrollManager, UIElement) {
    ENGINE_FIELD(scrollContainer);
    ENGINE_FIELD(scrollSpeed);
    ENGINE_FIELD(distanceBetweenItems);
    ENGINE_FIELD(defaultSelection);
}

ENGINE_TYPE(MobileScrollSettings) {
    ENGINE_FIELD(MaxmimumScrollValue);
    ENGINE_FIELD(ScrollCursor);
    ENGINE_FIELD(ScrollingObject);
    ENGINE_FIELD(MinimumCursorPosition);
    ENGINE_FIELD(MaximumCursorPosition);
}

ENGINE_TYPE(MobileScrollView, engine::Component) {
    ENGINE_FIELD(ScrollData);
    ENGINE_FIELD(Input);
    ENGINE_FIELD(ScrollingSpeed);
    ENGINE_FIELD(Sensibility);
}

ENGINE_TYPE(CenterChildren, engine::Component) {
    ENGINE_FIELD(padding);
    ENGINE_FIELD(autoUpdate);
    ENGINE_FIELD(columns);
}

ENGINE_TYPE(CenterListOnHover, engine::Component) {
    ENGINE_FIELD(scrollSpeed);
    ENGINE_FIELD(controllerIndex);
    ENGINE_FIELD(lastActiveChild);
}

ENGINE_TYPE(CenterOnHover, engine::Component) {
    ENGINE_FIELD(TeamSelectionManager);
    ENGINE_FIELD(scrollBar);
    ENGINE_FIELD(buttons);
    ENGINE_FIELD(Player);
    ENGINE_FIELD(scrollSpeed);
}

ENGINE_TYPE(CenterButtonsOnHover, engine::Component) {
    ENGINE_FIELD(scrollBar);
    ENGINE_FIELD(buttons);
    ENGINE_FIELD(panelAnchorL);
    ENGINE_FIELD(panelAnchorR);
    ENGINE_FIELD(scrollSpeed);
    ENGINE_FIELD(lerpThreshhold);
}

// The item is stored before the event goes out, so a listener that asks for Selection() gets the
// new one. The wheel's index and offset stay as they are, and the next step counts from them.
void ScrollManager::SetSelection(engine::Node* item) {
    if (item != _selection) {
        _selection = item;
        OnSelectionChanged.Raise(item);
    }
}

void ScrollManager::OnEnable() {
    UIElement::OnEnable();
    // A filled list was built by an earlier enabling and keeps its turn. An empty container must
    // leave here too, or the index below would become -1.
    if (!listItems.empty() || scrollContainer->ChildCount() == 0) {
        return;
    }
    for (engine::Node* item : scrollContainer->Children()) {
        // ItemCount() is the number of items added so far, so the position has to be set before
        // the item joins the list. At a distance of 525 the items start at 1050, 525, 0, -525 and
        // so on.
        item->SetLocalPosition(engine::kUp *
                               (static_cast<float>(kWheelHiddenSlots - ItemCount()) * distanceBetweenItems));
        listItems.emplace_back(item);
    }
    selection = std::min(defaultSelection, ItemCount() - 1);
    SetSelection(listItems[selection]);
}

void ScrollManager::OnStart() {
    Init();
    Input().AddEventReceiver(UIInputType::ANALOG_VERTICAL, this, &ScrollManager::HandleDirectionalInput);
}

float ScrollManager::HeightOfSlot(int slot) const {
    const int fromEnd = ItemCount() - slot;
    return static_cast<float>(fromEnd <= kWheelHiddenSlots ? fromEnd : kWheelHiddenSlots - slot) * distanceBetweenItems;
}

void ScrollManager::OnUpdate() {
    for (int i = 0; i < ItemCount(); ++i) {
        const int slot = (i + scrollOffset) % ItemCount();
        // A share of 1 covers the whole way in one frame. At 0.3, an item 100 units from its slot
        // moves 30, then 21 of the remaining 70.
        const float share = slot >= ItemCount() - kWheelHiddenSlots ? 1.0f : scrollSpeed;
        const float height = engine::Lerp(listItems[i]->LocalPosition().y, HeightOfSlot(slot), share);
        listItems[i]->SetLocalPosition(engine::kUp * height);
    }
}

bool ScrollManager::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    const bool isVertical = state == UIInputState::UP || state == UIInputState::DOWN;
    if (!isVertical || !focused() || listItems.empty() || UIKitExtensions::GetSelectedObject(device) != &GetNode()) {
        return false;
    }
    const int step = state == UIInputState::DOWN ? 1 : -1;
    // The offset turns against the index, so the selected item stays in the same slot. With 5
    // items, index 2 and offset 0, down gives offset 4 and index 3, and (3 + 4) % 5 is slot 2
    // again. Adding the count keeps the remainder from going negative.
    scrollOffset = (scrollOffset - step + ItemCount()) % ItemCount();
    selection = (selection + step + ItemCount()) % ItemCount();
    SetSelection(listItems[selection]);
    return true;
}

void MobileScrollView::OnStart() {
    Input->ScrollCallback.Add(this, &MobileScrollView::ScrollCallback);
}

// Swipes add up while the content still slides. On a screen 1000 high, a swipe of 100 with a
// maximum of 600 and a sensibility of 1 adds 60 units, which OnUpdate spends in 4 frames at 15 a
// frame.
void MobileScrollView::ScrollCallback(engine::Vec2 vector) {
    _valueToSlide +=
        vector.y / UIManager::Instance()->UIKitScreenHeight() * ScrollData.MaxmimumScrollValue * Sensibility;
}

void MobileScrollView::OnUpdate() {
    const float step = engine::Clamp(_valueToSlide, -ScrollingSpeed, ScrollingSpeed);
    // The step is spent even when the clamp below holds the content at an end, so the rest of a
    // swipe runs out there.
    _valueToSlide -= step;
    const float wanted = ScrollData.ScrollingObject->LocalPosition().y + step;
    const float height = engine::Clamp(wanted, 0.0f, ScrollData.MaxmimumScrollValue);
    PlaceAlongAxis(*ScrollData.ScrollingObject, 1, height);
    if (ScrollData.ScrollCursor) {
        const float share = engine::InverseLerp(0.0f, ScrollData.MaxmimumScrollValue, height);
        PlaceAlongAxis(*ScrollData.ScrollCursor, 1,
                       engine::Lerp(ScrollData.MaximumCursorPosition, ScrollData.MinimumCursorPosition, share));
    }
}

void CenterChildren::OnUpdate() {
    if (autoUpdate) {
        RepositionVariableSize(GetNode().Children());
    }
}

// Takes two passes, as a column's width is known once all its rows are measured. Heights are left
// alone. An empty list skips both loops, and with them the remainder by a perRow of 0.
void CenterChildren::RepositionVariableSize(const std::vector<engine::Node*>& children) const {
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : children.size();
    std::vector<engine::UiRect> columnBounds(perRow);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::UiRect own = engine::WidgetBounds(*children[i], *children[i]);
        const engine::Vec2 scale(children[i]->LocalScale());
        columnBounds[i % perRow] = columnBounds[i % perRow].Union({own.min * scale, own.max * scale});
    }
    float rowOffset = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::UiRect& column = columnBounds[i % perRow];
        rowOffset = i % perRow == 0 ? 0.0f : rowOffset;
        // Lines up the left edge of the column's bounds, not the child's origin. With a padding of
        // 10 and columns reaching from -50 to 50 and from -30 to 30, two children land at 60 and
        // 160.
        PlaceAlongAxis(*children[i], 0, rowOffset - column.min.x + padding.x);
        rowOffset += column.Size().x + 2.0f * padding.x;
    }
    // Measured after the placing above, as the bounds depend on it. They now start one padding in,
    // which is taken off along with half the width: a span from 10 to 190 gives a shift of 100,
    // and the two children end at -40 and 60.
    const float shift = engine::WidgetBounds(GetNode(), GetNode()).Size().x * 0.5f + padding.x;
    for (engine::Node* child : GetNode().Children()) {
        PlaceAlongAxis(*child, 0, child->LocalPosition().x - shift);
    }
}

void CenterListOnHover::OnCreate() {
    DeviceModel& devices = App::M().Device();
    // From here on the field holds a device, not the template's number. The check for an invalid
    // one comes second because this lookup may yield it.
    if (controllerIndex == 0 || controllerIndex == 1) {
        controllerIndex = static_cast<int>(controllerIndex == 0 ? devices.Primary() : devices.Secondary());
    }
    if (controllerIndex == static_cast<int>(Device::Invalid)) {
        controllerIndex = static_cast<int>(UISession::IsOnline() ? Device::NetworkDevice : Device::Ai);
    }
    GetComponent<engine::ScrollView>()->SetFollowsSelection(false);
}

void CenterListOnHover::Reset() {
    GetComponent<engine::ScrollView>()->ResetPosition();
}

void CenterListOnHover::SetLastActiveChild(engine::Node* lastChild) {
    lastActiveChild = lastChild != nullptr && lastChild->IsInside(GetNode()) ? lastChild : nullptr;
}

float CenterListOnHover::RemapUnclamped(float s, float from1, float from2, float to1, float to2) {
    // Values outside the source range carry on along the same line: 15 taken from 0 to 10 onto 0
    // to 1 gives 1.5, which Remap cuts to 1.
    return from1 == from2 ? to1 : (s - from1) * (to2 - to1) / (from2 - from1) + to1;
}

float CenterListOnHover::Remap(float s, float from1, float from2, float to1, float to2) {
    return engine::Clamp(RemapUnclamped(s, from1, from2, to1, to2), std::min(to1, to2), std::max(to1, to2));
}

// A selection that is missing or outside this node gives 0, which takes the list back to its
// start. The node needs a child, which OnUpdate makes sure of.
float CenterListOnHover::ShareOfSelection() const {
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(controllerIndex);
    if (selected == nullptr || !selected->IsInside(GetNode())) {
        return 0.0f;
    }
    const engine::Node& last = lastActiveChild ? *lastActiveChild : *GetNode().Children().back();
    // The source range may run downwards: between 0 and -600, a selection at -150 gives 0.25.
    return Remap(selected->Position().y, GetNode().Child(0).Position().y, last.Position().y, 0.0f, 1.0f);
}

void CenterListOnHover::OnUpdate() {
    if (GetNode().ChildCount() > 1) {
        engine::ScrollView& view = *GetComponent<engine::ScrollView>();
        view.ScrollTo(engine::Lerp(view.Position(), ShareOfSelection() * view.Range(), scrollSpeed));
    }
}

void CenterOnHover::OnUpdate() {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // Reacts to a change alone, or the glide would restart in every frame that the highlight
        // stays. It starts from the bar's present value, so a change in mid-glide makes no jump.
        if (i != currentPosition && buttons[i]->GetComponent<engine::Button>()->State() == engine::ButtonLook::Hover) {
            currentPosition = i;
            lerpInterval = 0.0f;
            lerpFrom = scrollBar->Value();
        }
    }
    if (lerpInterval < 1.0f) {
        lerpInterval += scrollSpeed;
        const float lerpTo = static_cast<float>(currentPosition) / static_cast<float>(buttons.size() - 1);
        scrollBar->SetValue(engine::Lerp(lerpFrom, lerpTo, lerpInterval));
    }
    if (TeamSelectionManager) {
        // Runs every frame, not just on a change, and needs at least one button, since at() throws
        // on a bad index. The field hides the class of the same name, hence the game:: in front.
        TeamSelectionManager->GetComponent<game::TeamSelectionManager>()->SetTeam(
            Player == 1, buttons.at(currentPosition)->GetComponent<TeamSelectionID>()->TeamID);
    }
}

void CenterOnHover::DisableButtons() const {
    for (const engine::Node* button : buttons) {
        MenuUtils::SetAllButtonsForObject(button, engine::ButtonLook::Disabled);
    }
    scrollBar->GetNode().SetActive(false);
}

// Needs another call when the buttons change while this is enabled. An empty list keeps the old
// device and position.
void CenterButtonsOnHover::UpdateButtonControllerIndex() {
    if (!buttons.empty()) {
        const auto* navigation = buttons.front()->GetComponent<engine::KeyNavigation>();
        _controllerIndex = navigation != nullptr ? navigation->Controller() : 0;
        lastHoveredXPosition = buttons.front()->LocalPosition().x;
    }
}

void CenterButtonsOnHover::OnLateUpdate() {
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(_controllerIndex);
    if (selected == nullptr) {
        return;
    }
    // A selection outside the row leaves the last target in place, so the bar still finishes its
    // way there.
    if (std::ranges::any_of(buttons, [selected](const engine::Node* button) { return button == selected; })) {
        lastHoveredXPosition = selected->LocalPosition().x;
    }
    // With the anchors at -300 and 900, a button at 300 gives 300 / 1200 = 0.25.
    const float target = lastHoveredXPosition / (panelAnchorR->LocalPosition().x - panelAnchorL->LocalPosition().x);
    if (std::abs(scrollBar->Value() - target) > lerpThreshhold) {
        scrollBar->SetValue(engine::Lerp(scrollBar->Value(), target, scrollSpeed));
    }
}

}  // namespace game
