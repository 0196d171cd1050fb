#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace game {

/// The runners that met a condition when it was asked for, seen as `R`. A walk is safe against runners who score or are
/// put out on the way, and costs no allocation. Ask again rather than keep one.
template <class R>
class RunnerViewOf {
public:
    /// As many as the state stream can number.
    static constexpr std::size_t kCapacity = 16;

    void Add(R* runner) { _runners.at(_count++) = runner; }
    R* const* begin() const { return _runners.data(); }
    R* const* end() const { return _runners.data() + _count; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    R* operator[](std::size_t index) const { return _runners.at(index); }

    int Count() const { return static_cast<int>(_count); }
    bool Empty() const { return empty(); }
    /// These three give null when there is none.
    R* First() const { return empty() ? nullptr : _runners.front(); }
    R* Last() const { return empty() ? nullptr : _runners[_count - 1]; }
    template <class Predicate>
    R* Find(Predicate matches) const {
        const auto found = std::ranges::find_if(*this, matches);
        return found != end() ? *found : nullptr;
    }
    template <class Predicate>
    bool Exists(Predicate matches) const {
        return Find(matches) != nullptr;
    }
    std::vector<R*> List() const { return {begin(), end()}; }

private:
    std::array<R*, kCapacity> _runners{};
    std::size_t _count = 0;
};

}  // namespace game
