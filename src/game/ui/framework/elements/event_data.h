#pragma once

#include <any>

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"
#include "game/ui/framework/elements/ui_event_id.h"

namespace game {

/// The event that views and menu controllers raise; what the payload holds depends on the id.
using UIEvent = engine::Event<UIEventID, const std::any&>;

namespace EventData {

/// The payload of `eItemSelection`: who chose what. Menu buttons send their `CommonButtonData` as the object.
struct ItemSelectionData {
    framework::Device Device = framework::Device::Invalid;
    std::any Object;

    /// Null when the object is of another type.
    template <class T>
    const T* ObjectAs() const {
        return std::any_cast<T>(&Object);
    }

    /// Null when the payload is not an item selection.
    static const ItemSelectionData* From(const std::any& payload) { return std::any_cast<ItemSelectionData>(&payload); }
};

}  // namespace EventData

}  // namespace game
