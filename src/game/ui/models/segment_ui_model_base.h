/*
 * Keeps a shared record in a property and lets owners subscribe to its replacement, from the
 * constructor or later.
 */
#pragma once

#include <memory>

#include "game/ui/models/model.h"

namespace game {

template <class T>
class SegmentUIModelBaseData : public ModelData {
public:
    Property<std::shared_ptr<T>> modelProperty;
};

/// The model behind a segment: one record, whose replacement by another object calls the subscribers. A callback is a
/// method that takes a `std::shared_ptr<T>`.
template <class T>
class SegmentUIModelBase : public Model {
public:
    template <class Owner, class Method>
    SegmentUIModelBase(std::shared_ptr<T> record, Owner* owner, Method onDataValChanged, bool runDataValChangedOnInit) {
        // Subscribing comes before the record is stored; the other way round, the owner would miss
        // the change that `runDataValChangedOnInit` asks for.
        AddOnValChangedCB(owner, onDataValChanged);
        if (runDataValChangedOnInit) {
            _data.modelProperty.SetValue(std::move(record));
        } else {
            // The owner is subscribed here too, but hears only of later replacements.
            _data.modelProperty.SetValueSilent(std::move(record));
        }
    }

    SegmentUIModelBaseData<T>& Data() { return _data; }
    const std::shared_ptr<T>& Record() const { return _data.modelProperty.Value(); }

    template <class Owner, class Method>
    void AddOnValChangedCB(Owner* owner, Method onDataValChanged) {
        // A null owner is allowed and leaves the model without a subscriber.
        if (owner != nullptr) {
            _data.modelProperty.OnValueChanged.Add(owner, onDataValChanged);
        }
    }

    template <class Owner, class Method>
    void RemoveOnValChangedCB(Owner* owner, Method onDataValChanged) {
        // Takes the same owner and method that were added.
        if (owner != nullptr) {
            _data.modelProperty.OnValueChanged.Remove(owner, onDataValChanged);
        }
    }

    // The constructor writes to the property directly, so an override does not see the first
    // record.
    virtual void UpdateModel(std::shared_ptr<T> record) { _data.modelProperty.SetValue(std::move(record)); }

private:
    SegmentUIModelBaseData<T> _data;
};

}  // namespace game
