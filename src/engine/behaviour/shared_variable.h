#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/data/described.h"
#include "engine/core/data/json.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {

class Node;

/// Thrown for a variable that is missing, or that holds another type than was asked for or offered.
class VariableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A named value that a behaviour tree, its tasks and the game share.
class SharedVariable {
    ENGINE_DESCRIBED(SharedVariable);

public:
    virtual ~SharedVariable() = default;

    virtual std::any GetValue() const = 0;
    virtual void SetValue(const std::any& value) = 0;
    virtual bool Equals(const SharedVariable& other) const = 0;

    /// The value as content would write it, unless a kind knows better.
    virtual std::string ToString() const;

    /// Grows with each write, so that whoever read the value can tell whether it may differ now. None for a variable
    /// that can change unseen: one whose writable value has been handed out, or a reference that its target's end
    /// clears.
    std::optional<std::uint64_t> Version() const {
        return _tracked ? std::optional<std::uint64_t>(_version) : std::nullopt;
    }

protected:
    /// For a kind's own writes to its value.
    void Changed() { ++_version; }
    void StopTracking() { _tracked = false; }

private:
    std::uint64_t _version = 0;
    bool _tracked = true;
};

/// A variable that holds a T. To let trees declare a new kind, describe a subclass:
///
///     class SharedRole : public engine::Shared<eRole> { ENGINE_DESCRIBED(SharedRole); };
///     ENGINE_TYPE(SharedRole, engine::SharedVariable) { type.Field("value", &SharedRole::mValue); }
///
/// A kind without a "value" field starts empty.
template <class T>
class Shared : public SharedVariable {
public:
    Shared() {
        if constexpr (IsRef<T>::value) {
            StopTracking();
        }
    }

    /// Writes through the reference go uncounted, so the variable keeps no version from then on.
    T& Value() {
        StopTracking();
        return mValue;
    }
    const T& Value() const { return mValue; }
    void Set(T value) {
        mValue = std::move(value);
        Changed();
    }

    std::any GetValue() const override { return mValue; }

    /// An empty value clears a kind that can be null.
    void SetValue(const std::any& value) override {
        if (const T* typed = std::any_cast<T>(&value)) {
            mValue = *typed;
        } else if (!value.has_value() && requires { T(nullptr) == nullptr; }) {
            mValue = T{};
        } else {
            throw VariableError("a shared variable was given a value of another type");
        }
        Changed();
    }

    bool Equals(const SharedVariable& other) const override {
        if constexpr (std::equality_comparable<T>) {
            // A variable is mostly compared with one of its own kind, which needs no search through the classes.
            const auto* same = typeid(other) == typeid(*this) ? static_cast<const Shared*>(&other)
                                                              : dynamic_cast<const Shared*>(&other);
            return same != nullptr && same->mValue == mValue;
        } else {
            return false;
        }
    }

protected:
    T mValue{};

private:
    template <class U>
    struct IsRef : std::false_type {};
    template <class U>
    struct IsRef<Ref<U>> : std::true_type {};
};

class SharedBool : public Shared<bool> {
    ENGINE_DESCRIBED(SharedBool);
};
class SharedInt : public Shared<int> {
    ENGINE_DESCRIBED(SharedInt);
};
class SharedFloat : public Shared<float> {
    ENGINE_DESCRIBED(SharedFloat);
};
class SharedString : public Shared<std::string> {
    ENGINE_DESCRIBED(SharedString);
};
class SharedVector : public Shared<Vec3> {
    ENGINE_DESCRIBED(SharedVector);
};
class SharedNode : public Shared<Ref<Node>> {
    ENGINE_DESCRIBED(SharedNode);
};

/// Variables by name. A variable is never replaced once it exists, so whatever is bound to it stays bound.
class VariableStore {
public:
    SharedVariable* Find(std::string_view name) const;

    /// Null when there is none of that name; throws when it holds no T.
    template <class T>
    Shared<T>* Find(std::string_view name) const {
        SharedVariable* variable = Find(name);
        auto* typed = dynamic_cast<Shared<T>*>(variable);
        if (variable != nullptr && typed == nullptr) {
            Fail(name, "holds another type");
        }
        return typed;
    }

    /// Throws when there is no such variable.
    template <class T>
    T& Get(std::string_view name) const {
        Shared<T>* variable = Find<T>(name);
        if (variable == nullptr) {
            Fail(name, "does not exist");
        }
        return variable->Value();
    }

    template <class T>
    T GetOr(std::string_view name, T fallback) const {
        const Shared<T>* variable = Find<T>(name);
        return variable != nullptr ? variable->Value() : fallback;
    }

    /// Makes the variable if it is missing.
    template <class T>
    void Set(std::string_view name, T value) {
        if (Find<T>(name) == nullptr) {
            Install(name, std::make_unique<Shared<T>>());
        }
        Find<T>(name)->Set(std::move(value));
    }

    /// Adds the variable or, if the name is taken, writes its value to the one that is there.
    void Install(std::string_view name, std::unique_ptr<SharedVariable> variable);

    const std::map<std::string, std::unique_ptr<SharedVariable>, std::less<>>& All() const { return _variables; }

private:
    [[noreturn]] static void Fail(std::string_view name, std::string_view problem);

    std::map<std::string, std::unique_ptr<SharedVariable>, std::less<>> _variables;
};

/// The variables that all trees of a run share.
VariableStore& GlobalVariables();

/// The variable that `json` names as "$Name" in the tree being read; null when it names none.
SharedVariable* BoundVariable(const Json& json, ReadContext& context);

/// A setting of a task: a constant, or one of the tree's variables when content writes "$Name".
template <class T>
class TaskValue {
public:
    TaskValue() = default;
    TaskValue(T constant) : _constant(std::move(constant)) {}

    const T& Value() const { return _variable != nullptr ? std::as_const(*_variable).Value() : _constant; }
    void Set(T value) {
        if (_variable != nullptr) {
            _variable->Set(std::move(value));
        } else {
            _constant = std::move(value);
        }
    }

    template <class Context>
    void ReadJson(const Json& json, Context& context) {
        SharedVariable* variable = BoundVariable(json, context);
        _variable = dynamic_cast<Shared<T>*>(variable);
        if (variable == nullptr) {
            ReadValue(_constant, json, context);
        } else if (_variable == nullptr) {
            context.Fail("the variable holds another type");
        }
    }

private:
    T _constant{};
    Shared<T>* _variable = nullptr;
};

}  // namespace engine
