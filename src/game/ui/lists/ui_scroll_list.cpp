/*
 * Lays out rows over a limited number of slots and slides them by whole slots as the focus moves.
 * AddRow gives a row an Id that stays and a SlotId that changes with scrolling, and hooks its
 * events to the handlers below, which scroll and report through OnScrollListEvent. Rows have to be
 * added before a layout is set, as the layout covers the rows present. Centring works apart from
 * the slots: it moves the panel on the container's parent.
 */
#include "game/ui/lists/ui_scroll_list.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/tween.h"
#include "game/ui/selection/ui_focus_controller.h"

namespace game {
namespace {

constexpr float kCenteringStrength = 20.0f;

engine::Panel* PanelAround(const engine::Node* container) {
    const engine::Node* parent = container != nullptr ? container->Parent() : nullptr;
    return parent != nullptr ? parent->GetComponent<engine::Panel>() : nullptr;
}

engine::Vec2 OffsetFromPanelCenter(const engine::Panel& panel, const engine::Node& target) {
    return engine::Vec2(panel.GetNode().InverseTransformPoint(target.Position())) - panel.LocalRect().Center();
}

}  // namespace

UIScrollListBase::UIScrollListBase(engine::Node& container, engine::Node& prefabRenderer, int navigableSlots,
                                   const engine::Vec3& deltaBetweenRenderers, bool isHorizontalPopup)
    : _container(&container),
      _prefabRenderer(&prefabRenderer),
      _navigableSlots(navigableSlots),
      _distanceBetweenRenderers(deltaBetweenRenderers),
      _isHorizontalPopup(isHorizontalPopup) {}

// The row takes no part in the layout until AddRow is given its renderer.
engine::Node& UIScrollListBase::CreateRow() const {
    engine::Node& row = *engine::Instantiate(*_prefabRenderer, _container);
    row.SetLocalPose(engine::kZero, engine::kNoRotation, engine::kOne);
    row.SetLayerRecursively(_container->Layer());
    return row;
}

void UIScrollListBase::AddRow(UIRendererBase& renderer) {
    // The count is read before the row joins _rows, so the first row gets 0.
    _listInfos[&renderer.GetNode()] = {RowCount(), RowCount()};
    _rows.emplace_back(&renderer);

    // The rows may outlive the list.
    const engine::Ref<UIScrollListBase> list(this);
    // The handlers look the item up with at(), which throws for an unknown node, so events from
    // rows that Invalidate has dropped must stop here.
    const auto reporter = [list](auto handler) {
        return [list, handler](engine::Node* item, Device device) {
            if (list && list->_listInfos.contains(item)) {
                (list.Get()->*handler)(item, device);
            }
        };
    };
    UIEventDeviceListener& listener = UIEventDeviceListener::Get(renderer.GetNode());
    listener.onItemFocused = reporter(&UIScrollListBase::OnItemFocused);
    listener.onItemUnfocused = reporter(&UIScrollListBase::OnItemUnfocused);
    listener.onItemPressed = reporter(&UIScrollListBase::OnItemPressed);
}

void UIScrollListBase::Invalidate() {
    _listInfos.clear();
    // _rows is emptied before the first row is destroyed, so nothing called on the way finds rows
    // that are going. The null check passes over a row that is already gone.
    for (const UIRendererBase* row : std::exchange(_rows, {})) {
        if (row != nullptr) {
            engine::Destroy(&row->GetNode());
        }
    }
}

engine::Vec3 UIScrollListBase::PositionOfRow(int index, int slot) const {
    if (!_isHorizontalPopup) {
        return _distanceBetweenRenderers * static_cast<float>(slot);
    }
    // A popup's rows are centred as a group and placed by index, whatever the slot. Three rows 100
    // wide and 20 apart take 340; in a container 400 wide their centres lie at 30 + 50 = 80, then
    // at 200 and 320.
    const int rowWidth = _prefabRenderer->GetComponent<engine::Widget>()->Width();
    const float room = static_cast<float>(_container->GetComponent<engine::Widget>()->Width());
    const engine::Vec3 step = _distanceBetweenRenderers + engine::kRight * static_cast<float>(rowWidth);
    const float allRows = step.x * static_cast<float>(RowCount()) - _distanceBetweenRenderers.x;
    const int halfRow = rowWidth / 2;
    const engine::Vec3 first((room - allRows) * 0.5f + static_cast<float>(halfRow), step.y, step.z);
    return first + step * static_cast<float>(index);
}

void UIScrollListBase::SetScrollListLayout(int startSlotId) {
    for (int i = 0; i < RowCount(); ++i) {
        const int slot = i + startSlotId;
        engine::Node& row = _rows[i]->GetNode();
        _rows[i]->SetPosition(PositionOfRow(i, slot), ScrollingDuration);
        _listInfos[&row].SlotId = slot;
        // Besides slots 0 to _navigableSlots - 1, one row beyond each end stays active.
        row.SetActive(slot >= -1 && slot <= _navigableSlots);
    }
}

void UIScrollListBase::SetSelectedIndex(int itemId) {
    // Puts the item in slot 0 unless that would leave slots empty at the end. With 10 rows and 4
    // slots, item 3 starts the list at -3; item 8 is held to -6, which shows rows 6 to 9 and puts
    // it in slot 2.
    SetScrollListLayout(RowCount() > _navigableSlots ? std::max(-itemId, _navigableSlots - RowCount()) : 0);
}

void UIScrollListBase::ScrollPrev(engine::Node* item, Device device) {
    if (StartSlot() < 0) {
        // The layout changes before the event, so listeners find the rows in their new slots.
        SetScrollListLayout(StartSlot() + 1);
        Raise(eScrollListEvents::ScrollingPrev, item, device);
    }
}

void UIScrollListBase::ScrollNext(engine::Node* item, Device device) {
    if (StartSlot() > _navigableSlots - RowCount()) {
        SetScrollListLayout(StartSlot() - 1);
        Raise(eScrollListEvents::ScrollingNext, item, device);
    }
}

void UIScrollListBase::ScrollContainer(const engine::Vec3& pos, float animationDuration) const {
    if (animationDuration > 0.0f) {
        engine::TweenPosition::Begin(*_container, animationDuration, _container->LocalPosition() + pos);
    } else {
        _container->SetLocalPosition(pos);
    }
}

void UIScrollListBase::Raise(eScrollListEvents event, const engine::Node* item, Device device) const {
    OnScrollListEvent.Raise(event, device, _listInfos.at(item).Id);
}

void UIScrollListBase::OnItemFocused(engine::Node* item, Device device) {
    const int id = _listInfos.at(item).Id;
    Raise(eScrollListEvents::ItemFocused, item, device);
    if (IsPrevItem(item)) {
        ScrollPrev(item, device);
    } else if (IsNextItem(item)) {
        ScrollNext(item, device);
    } else if (id != _currentSlot) {
        Raise(id > _currentSlot ? eScrollListEvents::ScrollDown : eScrollListEvents::ScrollUp, item, device);
    }
    // Holds an Id, not a slot, and is set last so that the comparison above sees the previous row.
    // Moving from 2 to 3 without a scroll raises ItemFocused, then ScrollDown.
    _currentSlot = id;
}

void UIScrollListBase::OnItemUnfocused(engine::Node* item, Device device) const {
    Raise(eScrollListEvents::ItemUnfocused, item, device);
}

void UIScrollListBase::OnItemPressed(engine::Node* item, Device device) const {
    Raise(eScrollListEvents::ItemSelected, item, device);
}

void UIScrollListBase::OnItemReleased(engine::Node* item, Device device) const {
    Raise(eScrollListEvents::ItemSelected, item, device);
}

void UIScrollListBase::CenterOn(engine::Node* target, std::function<void()> onFinished) {
    if (_springPanel && _springPanel->onFinished) {
        // A new call ends the wait of the earlier one, even when the new target is null. The
        // callback is taken out before it runs, so it cannot run a second time.
        std::exchange(_springPanel->onFinished, nullptr)();
    }
    const engine::Panel* panel = PanelAround(_container);
    if (panel == nullptr) {
        return;
    }
    _centeredObject = target;
    if (target != nullptr) {
        const engine::Vec3 offset(OffsetFromPanelCenter(*panel, *target), 0.0f);
        engine::Node& node = panel->GetNode();
        // Moving the panel against the offset brings the target to its centre: with an offset of
        // (120, -40), a node at (0, 0) heads for (-120, 40).
        _springPanel = &engine::SpringPanel::Begin(node, node.LocalPosition() - offset, kCenteringStrength);
        _springPanel->onFinished = std::move(onFinished);
    }
}

// Leaves _centeredObject and the callback of a running spring as they are.
void UIScrollListBase::ForceCenterOn(engine::Node* target) {
    engine::Panel* panel = PanelAround(_container);
    if (panel != nullptr && target != nullptr) {
        panel->MoveContent(-OffsetFromPanelCenter(*panel, *target));
    }
}

}  // namespace game
