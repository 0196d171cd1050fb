#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace framework {

/// A live view of the elements of a list that meet a condition, optionally from last to first. The list must outlive
/// the view, and may change during a walk: each step reads it as it is then.
template <class T>
class Filter {
public:
    using Predicate = std::function<bool(const T&)>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator(const Filter& filter, bool reverse)
            : _filter(&filter), _current(reverse ? std::ssize(*filter._listT) : -1), _step(reverse ? -1 : 1) {
            ++*this;
        }

        /// By value, because the list may grow while the caller holds the element.
        T operator*() const { return (*_filter->_listT)[static_cast<std::size_t>(_current)]; }
        Iterator& operator++() {
            const std::vector<T>& list = *_filter->_listT;
            if (_current > std::ssize(list)) {
                _current = std::ssize(list);
            }
            do {
                _current += _step;
            } while (*this != std::default_sentinel && !_filter->_match(list[static_cast<std::size_t>(_current)]));
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return _current < 0 || _current >= std::ssize(*_filter->_listT);
        }

    private:
        const Filter* _filter;
        std::ptrdiff_t _current;
        std::ptrdiff_t _step;
    };

    Filter(const std::vector<T>& list, Predicate match, bool reverse = false)
        : _listT(&list), _match(std::move(match)), _reverse(reverse) {}

    Iterator begin() const { return {*this, _reverse}; }
    std::default_sentinel_t end() const { return {}; }

    bool Empty() const { return begin() == end(); }
    /// These two give an empty T when nothing matches.
    T First() const { return FirstGoing(_reverse); }
    T Last() const { return FirstGoing(!_reverse); }

    bool Exists(const Predicate& match2) const {
        for (const T& element : *this) {
            if (match2(element)) {
                return true;
            }
        }
        return false;
    }

    /// Always in list order, also for a reversed view.
    std::vector<T> List() const {
        std::vector<T> matches;
        for (Iterator it(*this, false); it != end(); ++it) {
            matches.push_back(*it);
        }
        return matches;
    }

    int Count() const {
        int count = 0;
        for (Iterator it = begin(); it != end(); ++it) {
            ++count;
        }
        return count;
    }

private:
    T FirstGoing(bool reverse) const {
        const Iterator first(*this, reverse);
        return first == end() ? T() : *first;
    }

    const std::vector<T>* _listT;
    Predicate _match;
    bool _reverse;
};

template <class T>
using FilterEnumerator = typename Filter<T>::Iterator;

}  // namespace framework
