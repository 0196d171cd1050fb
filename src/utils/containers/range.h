/*
 * A pair of values that is stored exactly as given, without sorting or checking, and can be read
 * from two JSON forms but is written in one.
 */
#pragma once

#include "engine/core/data/value_type.h"

namespace utils {

/// A start and an end, in no particular order. Content writes it as [start, end] or {"_start": ..., "_end": ...}.
template <class T>
class Range {
public:
    constexpr Range() = default;
    constexpr Range(T start, T end) : _start(start), _end(end) {}

    constexpr T Start() const { return _start; }
    constexpr T End() const { return _end; }
    void SetStart(T start) { _start = start; }
    void SetEnd(T end) { _end = end; }
    // Order matters here: a range from 1 to 3 differs from one from 3 to 1.
    bool operator==(const Range&) const = default;

    void ReadJson(const engine::Json& json, engine::ReadContext& context) {
        if (json.IsObject()) {
            context.AllowOnly(json, {"_start", "_end"});
            engine::ReadMember(_start, json, "_start", context);
            engine::ReadMember(_end, json, "_end", context);
            return;
        }
        std::array<T, 2> ends{};
        // Any form other than an object is read as a two-element array, start first.
        engine::ReadValue(ends, json, context);
        *this = {ends[0], ends[1]};
    }

    // Writes the array form, also for a range that was read from an object.
    engine::Json ToJson() const { return engine::WriteValue(std::array{_start, _end}); }

private:
    T _start{};
    T _end{};
};

using RangeInt = Range<int>;
using RangeFloat = Range<float>;

}  // namespace utils
