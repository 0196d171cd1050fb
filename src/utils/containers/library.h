/*
 * Helpers for walking, editing, shuffling and drawing from lists. They work directly on the
 * caller's list, and the random ones share the engine's play generator, so each call advances its
 * sequence.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace utils {

/// A walk over a list by index, forward or backward, that sees changes made to the list on the way.
template <class List>
class TwoWayWalk {
public:
    class Iterator {
    public:
        Iterator(List& list, std::ptrdiff_t index, std::ptrdiff_t step) : _list(&list), _index(index), _step(step) {}

        decltype(auto) operator*() const { return (*_list)[static_cast<std::size_t>(_index)]; }
        Iterator& operator++() {
            _index += _step;
            return *this;
        }
        // Both bounds are tested against the current size, so one test ends walks in either
        // direction, even if the list shrinks on the way. Removing the current element is harmless
        // to a backward walk, but makes a forward walk skip the element that moves into its place.
        bool operator==(std::default_sentinel_t) const { return _index < 0 || _index >= std::ssize(*_list); }

    private:
        List* _list;
        std::ptrdiff_t _index;
        std::ptrdiff_t _step;
    };

    TwoWayWalk(List& list, int offset, bool reverse) : _list(list), _offset(offset), _reverse(reverse) {}

    Iterator begin() const {
        // The offset skips elements at the end where the walk starts: with five elements and an
        // offset of 1, a backward walk begins at index 3 and a forward one at index 1.
        return _reverse ? Iterator(_list, std::ssize(_list) - _offset - 1, -1) : Iterator(_list, _offset, 1);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    // The walk refers to the list without owning it, so the list must outlive the walk.
    List& _list;
    int _offset;
    bool _reverse;
};

/// Small helpers for lists.
namespace Library {

template <class List>
TwoWayWalk<List> GetFast2WayIterator(List& list, int offsetStartIndex, bool isReverseIterator) {
    return {list, offsetStartIndex, isReverseIterator};
}

template <class List>
TwoWayWalk<List> GetFast2WayIterator(List& list, bool isReverseIterator) {
    return {list, 0, isReverseIterator};
}

template <class T>
void AddRange(std::vector<T>& list, const T& value, int count) {
    // A negative count is raised to 0, since the cast would otherwise turn it into a huge size.
    list.insert(list.end(), static_cast<std::size_t>(std::max(count, 0)), value);
}

template <class Range, class Action>
void ForEach(Range&& source, Action action) {
    for (auto&& element : source) {
        action(element);
    }
}

/// Removes the elements at distinct indices in one pass. The indices come back sorted.
template <class T>
void Remove(std::vector<T>& list, std::vector<int>& indicesToRemove) {
    if (indicesToRemove.empty()) {
        return;
    }
    std::ranges::sort(indicesToRemove);
    auto nextRemoved = indicesToRemove.begin();
    // Elements before the smallest index stay where they are. That index must lie within the list.
    auto kept = list.begin() + *nextRemoved;
    for (auto element = kept; element != list.end(); ++element) {
        // Removing {2, 0} from [a, b, c, d] sorts the indices to {0, 2}, moves b to 0 and d to 1,
        // then erases from 2 on. A repeated index would never match again and would block those
        // after it.
        if (nextRemoved != indicesToRemove.end() && *nextRemoved == element - list.begin()) {
            ++nextRemoved;
        } else {
            *kept++ = std::move(*element);
        }
    }
    list.erase(kept, list.end());
}

// Returns a copy, so changing the result leaves the list as it was.
template <class List>
auto RandomElement(const List& list) {
    if (std::empty(list)) {
        throw std::out_of_range("An empty list has no random element.");
    }
    return list[static_cast<std::size_t>(engine::PlayRandom().Range(0, static_cast<int>(std::size(list))))];
}

inline void SafelyInvoke(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace Library

namespace ArrayHelper {

// The returned reference is valid only until the vector next reallocates or the element is moved
// or erased.
template <class T>
T& AddArrayElement(std::vector<T>& array, T element = T()) {
    return array.emplace_back(std::move(element));
}

template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
    if (index < 0 || index >= std::ssize(array)) {
        engine::LogWarning("invalid index in DeleteArrayElement: {0}", index);
        return;
    }
    array.erase(array.begin() + index);
}

}  // namespace ArrayHelper

namespace IListExtensions {

template <class List>
void Shuffle(List& list) {
    // A signed count makes count - 1 negative for an empty list, so the loop does not run.
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
        // Each pass settles position i with an element from i onward, possibly the one already
        // there; the last position needs no pass.
        std::iter_swap(std::begin(list) + i, std::begin(list) + engine::PlayRandom().Range(i, count));
    }
}

}  // namespace IListExtensions

}  // namespace utils
