/*
 * Arithmetic on closed time intervals: building, testing, merging and cutting them. Building puts
 * the two ends in order, and the other operations rely on that. Cutting returns new lists, while
 * merging changes its interval or list in place.
 */
#include "utils/containers/time_range.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "framework/core/number_ext.h"

namespace utils {
namespace {

constexpr float kTimeTolerance = 1e-5f;

// Cutting 3 to 5 out of 0 to 10 finds both cut ends inside and appends two pieces, about 0 to 3
// and 5 to 10. If only one cut end is inside, one piece is left.
void AppendRemainder(const TimeRange& excluded, const TimeRange& range, bool inclusive,
                     std::vector<TimeRange>& remainder) {
    const auto isInside = [&](float time) {
        return inclusive ? range.IsValueInSet(time) : range.IsValueInSetNotEqual(time);
    };
    const bool startIsInside = isInside(excluded.MinTime());
    const bool endIsInside = isInside(excluded.MaxTime());
    if (startIsInside) {
        remainder.emplace_back(range.MinTime(), excluded.MinTime() - TimeRange::kSmallRangeValue);
    }
    if (endIsInside) {
        remainder.emplace_back(excluded.MaxTime() + TimeRange::kSmallRangeValue, range.MaxTime());
    }
    // With neither cut end inside, the interval is either swallowed or untouched. Cutting 0 to 10
    // drops 3 to 5, whose ends it contains, but keeps 20 to 30.
    const bool isCovered = excluded.IsValueInSet(range.MinTime()) || excluded.IsValueInSet(range.MaxTime());
    if (!startIsInside && !endIsInside && !isCovered) {
        remainder.push_back(range);
    }
}

}  // namespace

void TimeRange::SetTimeRange(float t1, float t2) {
    // Ends within the tolerance collapse to t1, so both limits of an instant are identical.
    _pointRange = framework::FloatExt::AreEqual(t1, t2, kTimeTolerance);
    _minTime = _pointRange ? t1 : std::min(t1, t2);
    _maxTime = _pointRange ? t1 : std::max(t1, t2);
}

bool TimeRange::IsValueInSet(float value) const {
    return framework::FloatExt::AreLessThanOrEqual(_minTime, value, kTimeTolerance) &&
           framework::FloatExt::AreLessThanOrEqual(value, _maxTime, kTimeTolerance);
}

// Takes the outer limits without testing for overlap, so merging 0 to 1 with 3 to 4 also fills the
// gap and gives 0 to 4.
void TimeRange::Merge(const TimeRange& range) {
    _minTime = std::min(_minTime, range._minTime);
    _maxTime = std::max(_maxTime, range._maxTime);
}

std::string TimeRange::ToString() const {
    return fmt::format("From {0} to {1}", _minTime, _maxTime);
}

bool TimeRange::IsRangesOverlap(const TimeRange& range1, const TimeRange& range2) {
    // Both directions are tested because an interval that encloses another has neither of its own
    // ends inside it. Intervals that just touch count as overlapping.
    return range1.IsValueInSet(range2._minTime) || range1.IsValueInSet(range2._maxTime) ||
           range2.IsValueInSet(range1._minTime) || range2.IsValueInSet(range1._maxTime);
}

void TimeRange::MergeOverlapingRanges(std::vector<TimeRange>& ranges) {
    if (ranges.size() < 2) {
        return;
    }
    std::vector<TimeRange> sorted = std::exchange(ranges, {});
    // Once sorted by start, an interval needs comparing only with the last one kept: 5 to 6, 0 to
    // 3 and 2 to 4 become 0 to 4 and 5 to 6.
    std::ranges::stable_sort(sorted, {}, &TimeRange::MinTime);
    for (const TimeRange& next : sorted) {
        if (!ranges.empty() && IsRangesOverlap(ranges.back(), next)) {
            ranges.back().Merge(next);
        } else {
            ranges.push_back(next);
        }
    }
}

std::vector<TimeRange> TimeRange::Exclude(const TimeRange& excludeRange, const TimeRange& range, bool inclusive) {
    std::vector<TimeRange> remainder;
    AppendRemainder(excludeRange, range, inclusive, remainder);
    return remainder;
}

std::vector<TimeRange> TimeRange::Exclude(const TimeRange& excludeRange, const std::vector<TimeRange>& ranges,
                                          bool inclusive) {
    std::vector<TimeRange> remainder;
    for (const TimeRange& range : ranges) {
        // Each interval is cut on its own, so the pieces follow the input order and overlaps in
        // the input are not merged.
        AppendRemainder(excludeRange, range, inclusive, remainder);
    }
    return remainder;
}

}  // namespace utils
