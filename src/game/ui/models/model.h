#pragma once

#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/trackable.h"
#include "game/ui/framework/elements/common_button_data.h"

namespace game {

/// A value that tells its subscribers when it really changes.
template <class T>
class ObservableProperty {
public:
    /// Raised after the new value has been stored.
    engine::Event<T> OnValueChanged;

    ObservableProperty() = default;
    explicit ObservableProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (IsCurrent(value)) {
            return;
        }
        _value = value;
        OnValueChanged.Raise(value);
    }

    void SetValueSilent(T value) { _value = std::move(value); }
    void UnsubscribeValueChanged() { OnValueChanged.Clear(); }

private:
    bool IsCurrent(const T& value) const {
        if constexpr (requires { value.GetLifetime(); }) {
            // A reference to a destroyed object reads as null, but replacing it by null is still a change.
            return value.GetLifetime() == _value.GetLifetime();
        } else {
            return value == _value;
        }
    }

    T _value{};
};

/// The base of every model's data record.
class ModelData : public engine::Trackable {
public:
    template <class T>
    using Property = ObservableProperty<T>;

    enum class TrueFalseEmpty { NoValue = -1, False, True };
};

/// The base of the interface's shared state. A model holds its own record and hands it out as `Data()`.
class Model : public engine::Trackable {
public:
    virtual ~Model() = default;

    /// The choices that a view lists for this model.
    virtual std::vector<CommonButtonData> GetCommonDataArray() { return {}; }
};

}  // namespace game
