#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/lists/ui_renderer.h"

namespace engine {
class SpringPanel;
}  // namespace engine

namespace game {

enum class eScrollListEvents {
    ItemFocused,
    ItemSelected,
    ScrollingNext,
    ScrollingPrev,
    ScrollDown,
    ScrollUp,
    ItemUnfocused
};

/// Which item a row shows, and where it stands: below 0 is above the window.
struct ScrollListData {
    int Id = 0;
    int SlotId = 0;
};

/// One row for each item, of which a window is shown; the rows shift by a slot when the focus leaves the window.
class UIScrollListBase : public engine::Trackable {
public:
    /// With the index of the row's item.
    engine::Event<eScrollListEvents, Device, int> OnScrollListEvent;
    /// Of the rows' and the container's moves; 0 is at once.
    float ScrollingDuration = 0.0f;

    UIScrollListBase(engine::Node& container, engine::Node& prefabRenderer, int navigableSlots,
                     const engine::Vec3& deltaBetweenRenderers, bool isHorizontalPopup = false);

    const std::map<const engine::Node*, ScrollListData>& ListInfos() const { return _listInfos; }
    /// The item that was focused last.
    int CurrentSlot() const { return _currentSlot; }
    void SetInitialFocusId(int id) { _currentSlot = id; }
    engine::Node* Container() const { return _container; }
    engine::Node* CenteredObject() const { return _centeredObject; }

    /// Destroys the rows.
    virtual void Invalidate();
    void Reset() { Invalidate(); }

    void SetScrollListLayout(int startSlotId);
    /// Brings an item to the first slot, or as near as the last rows allow.
    void SetSelectedIndex(int itemId);
    void ScrollPrev(engine::Node* item, Device device);
    void ScrollNext(engine::Node* item, Device device);
    /// By `pos` over a time, or to `pos` at once.
    void ScrollContainer(const engine::Vec3& pos, float animationDuration) const;
    bool IsPrevItem(const engine::Node* item) const { return _listInfos.at(item).SlotId < 0; }
    bool IsNextItem(const engine::Node* item) const { return _listInfos.at(item).SlotId >= _navigableSlots; }
    bool IsNavigableItem(const engine::Node* item) const { return !IsPrevItem(item) && !IsNextItem(item); }

    /// These move the panel on the container's parent.
    void CenterOn(engine::Node* target, std::function<void()> onFinished = {});
    void ForceCenterOn(engine::Node* target);

    void OnItemFocused(engine::Node* item, Device device);
    void OnItemUnfocused(engine::Node* item, Device device) const;
    /// A press and a release each report the row as selected.
    void OnItemPressed(engine::Node* item, Device device) const;
    void OnItemReleased(engine::Node* item, Device device) const;

protected:
    engine::Node& CreateRow() const;
    void AddRow(UIRendererBase& renderer);

private:
    int RowCount() const { return static_cast<int>(_rows.size()); }
    int StartSlot() const { return _rows.empty() ? 0 : _listInfos.at(&_rows.front()->GetNode()).SlotId; }
    engine::Vec3 PositionOfRow(int index, int slot) const;
    void Raise(eScrollListEvents event, const engine::Node* item, Device device) const;

    engine::Ref<engine::Node> _container;
    engine::Ref<engine::Node> _prefabRenderer;
    int _navigableSlots;
    engine::Vec3 _distanceBetweenRenderers;
    bool _isHorizontalPopup;
    int _currentSlot = 0;
    std::vector<engine::Ref<UIRendererBase>> _rows;
    std::map<const engine::Node*, ScrollListData> _listInfos;
    engine::Ref<engine::Node> _centeredObject;
    engine::Ref<engine::SpringPanel> _springPanel;
};

/// The list of one kind of item. Its row template carries a `UIRenderer<T>`.
template <class T>
class UIScrollList : public UIScrollListBase {
public:
    using UIScrollListBase::UIScrollListBase;

    const std::vector<T>& Data() const { return _data; }
    const std::vector<engine::Ref<UIRenderer<T>>>& Renderers() const { return _renderers; }

    void SetData(std::vector<T> list) {
        Invalidate();
        _data = std::move(list);
        for (const T& item : _data) {
            UIRenderer<T>* renderer = CreateRow().template GetComponent<UIRenderer<T>>();
            renderer->SetData(item);
            _renderers.emplace_back(renderer);
            AddRow(*renderer);
        }
        SetScrollListLayout(0);
    }

    void ReleaseData() { _data.clear(); }

    void Invalidate() override {
        UIScrollListBase::Invalidate();
        _data.clear();
        _renderers.clear();
    }

private:
    std::vector<T> _data;
    std::vector<engine::Ref<UIRenderer<T>>> _renderers;
};

}  // namespace game
