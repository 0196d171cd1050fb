#pragma once

#include <string>
#include <vector>

namespace utils {

/// A closed interval of time in seconds; a list of them is a set of times. Times within 1e-5 count as equal.
class TimeRange {
public:
    /// The gap left between a removed interval and what remains beside it.
    static constexpr float kSmallRangeValue = 1e-7f;

    /// An instant at -1, which stands for no time.
    TimeRange() = default;
    explicit TimeRange(float t1) : _minTime(t1), _maxTime(t1) {}
    TimeRange(float t1, float t2) { SetTimeRange(t1, t2); }

    void SetTimeRange(float t1, float t2);
    /// Whether the interval was made as a single instant; merging does not change it.
    bool PointRange() const { return _pointRange; }
    float MinTime() const { return _minTime; }
    float MaxTime() const { return _maxTime; }

    bool IsValueInSet(float value) const;
    bool IsValueInSetNotEqual(float value) const { return _minTime < value && value < _maxTime; }
    void Merge(const TimeRange& range);
    std::string ToString() const;

    static bool IsRangesOverlap(const TimeRange& range1, const TimeRange& range2);
    /// Leaves the list sorted and free of overlaps.
    static void MergeOverlapingRanges(std::vector<TimeRange>& ranges);
    /// What lies outside `excludeRange`. Unless `inclusive`, an interval that it meets only at an end goes entirely.
    static std::vector<TimeRange> Exclude(const TimeRange& excludeRange, const TimeRange& range, bool inclusive);
    static std::vector<TimeRange> Exclude(const TimeRange& excludeRange, const std::vector<TimeRange>& ranges,
                                          bool inclusive);

private:
    bool _pointRange = true;
    float _minTime = -1.0f;
    float _maxTime = -1.0f;
};

}  // namespace utils
