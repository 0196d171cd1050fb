#pragma once

#include <cstddef>
#include <memory>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

namespace utils {

/// An index-checked view of a list. Copies of a facade show the same list.
template <class T>
class ListFacade {
public:
    ListFacade() : Data(std::make_shared<std::vector<T>>()) {}
    explicit ListFacade(std::shared_ptr<std::vector<T>> list) : Data(std::move(list)) {}
    /// Shows a copy of the sequence.
    template <std::ranges::range Sequence>
    explicit ListFacade(const Sequence& sequence)
        : Data(std::make_shared<std::vector<T>>(std::ranges::begin(sequence), std::ranges::end(sequence))) {}

    decltype(auto) operator[](int index) const { return Data->at(static_cast<std::size_t>(index)); }
    void Add(T item) { Data->push_back(std::move(item)); }

    std::shared_ptr<std::vector<T>> Data;
};

namespace ListFacadeExt {

template <class T>
ListFacade<T> ToListFacade(ListFacade<T> facade) {
    return facade;
}

template <class T>
ListFacade<T> ToListFacade(std::shared_ptr<std::vector<T>> list) {
    return ListFacade<T>(std::move(list));
}

template <std::ranges::range Sequence>
auto ToListFacade(const Sequence& sequence) {
    return ListFacade<std::ranges::range_value_t<Sequence>>(sequence);
}

}  // namespace ListFacadeExt

/// A list whose Add keeps only the newest entries.
template <class T>
class LimitedList : public std::vector<T> {
public:
    explicit LimitedList(int size) : Limit(size) { this->reserve(static_cast<std::size_t>(size) + 1); }

    void Add(T item) {
        this->push_back(std::move(item));
        if (std::ssize(*this) > Limit) {
            this->erase(this->begin(), this->end() - Limit);
        }
    }

    int Limit;
};

/// A fixed array that reads as empty beyond its end.
template <class T>
class AccessibleArray {
public:
    explicit AccessibleArray(int size = 0) : arr(static_cast<std::size_t>(size)) {}

    T Get(int index) const { return index >= std::ssize(arr) ? T() : arr.at(static_cast<std::size_t>(index)); }
    void Set(int index, T value) { arr.at(static_cast<std::size_t>(index)) = std::move(value); }

private:
    std::vector<T> arr;
};

template <class T>
using HashSet_Flash = std::unordered_set<T>;

}  // namespace utils
