#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace framework {

template <class F, class S>
struct Pair {
    F First;
    S Second;
};

/// An object with a use count that starts at 1. Nothing happens at 0: the owner looks at the count.
template <class T>
class RefCounted {
public:
    explicit RefCounted(T object) : _object(std::move(object)) {}

    int Count() const { return _count; }
    T& Object() { return _object; }
    const T& Object() const { return _object; }
    void Acquire() { ++_count; }
    void Release() { --_count; }

private:
    T _object;
    int _count = 1;
};

/// Elements with weights, to pick from at random.
template <class T>
class WeightedList {
public:
    void Add(T element, float weight) {
        _weightedList.emplace_back(weight, std::move(element));
        _totalWeight += weight;
    }

    int Count() const { return static_cast<int>(_weightedList.size()); }
    const T& operator[](int index) const { return _weightedList.at(static_cast<std::size_t>(index)).second; }

    /// Nothing for an empty list, or when the draw lands exactly on the total.
    std::optional<T> PickRandom() const {
        float draw = _totalWeight * engine::PlayRandom().Value();
        for (const auto& [weight, element] : _weightedList) {
            if (draw < weight) {
                return element;
            }
            draw -= weight;
        }
        return std::nullopt;
    }

private:
    float _totalWeight = 0.0f;
    std::vector<std::pair<float, T>> _weightedList;
};

namespace DictionaryExt {

/// A key that is already there keeps its value.
template <class Dictionary, class Other>
void Add(Dictionary& dict, const Other& dictToAdd) {
    for (const auto& [key, value] : dictToAdd) {
        dict.emplace(key, value);
    }
}

template <class Dictionary, class Other>
void Remove(Dictionary& dict, const Other& dictToRemove) {
    for (const auto& [key, value] : dictToRemove) {
        dict.erase(key);
    }
}

}  // namespace DictionaryExt

}  // namespace framework
