#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/ui/models/model.h"

namespace game {

enum class StepperEvent { NEXT, PREV, NONE };

/// An ordered list of choices and the current one. Both ends wrap.
template <class T>
class StepperModelData : public ModelData {
public:
    std::vector<T> Values;

    StepperModelData() = default;
    explicit StepperModelData(std::vector<T> values) : Values(std::move(values)) {}

    /// Starts as the first choice that the list holds when it is first asked for.
    Property<T>& Value() {
        if (!_value) {
            _value.emplace(Values.empty() ? T{} : T(Values.front()));
        }
        return *_value;
    }

    /// -1 when the property was written with something that the list does not hold.
    int ValueIndex() {
        const auto found = std::ranges::find(Values, Value().Value());
        return found == Values.end() ? -1 : static_cast<int>(found - Values.begin());
    }

    T IncValue() { return StepTo(ValueIndex() + 1); }
    T DecValue() { return StepTo(std::max(ValueIndex(), 0) - 1); }

private:
    T StepTo(int index) {
        if (const int count = static_cast<int>(Values.size()); count > 0) {
            Value().SetValue(Values[static_cast<std::size_t>((index + count) % count)]);
        }
        return Value().Value();
    }

    std::optional<Property<T>> _value;
};

/// The model of a setting that is stepped through. `TData` is the derived record, if the model has one.
template <class T, class TData = StepperModelData<T>>
class StepperModel : public Model {
public:
    StepperModel() = default;
    explicit StepperModel(std::vector<T> values) { _data.Values = std::move(values); }

    TData& Data() { return _data; }

    virtual T IncValue() { return _data.IncValue(); }
    virtual T DecValue() { return _data.DecValue(); }
    virtual T GetValue() { return _data.Value().Value(); }
    virtual int Count() { return static_cast<int>(_data.Values.size()); }
    virtual int GetValueIndex() { return _data.ValueIndex(); }

    /// A value that is not one of the choices is ignored.
    virtual void SetValue(T value) {
        if (std::ranges::find(_data.Values, value) != _data.Values.end()) {
            _data.Value().SetValue(value);
        }
    }

    virtual void HandleStepperEvent(StepperEvent evt) {
        if (evt == StepperEvent::NEXT) {
            IncValue();
        } else if (evt == StepperEvent::PREV) {
            DecValue();
        }
    }

private:
    TData _data;
};

}  // namespace game
