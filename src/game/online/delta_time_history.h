#pragma once

#include <deque>

namespace game {

/// A moving average. It divides by the limit even while fewer values have arrived.
class DeltaTimeHistory {
public:
    explicit DeltaTimeHistory(int limit) : _limit(limit) {}

    void Enqueue(float value);
    float Average() const { return _average; }
    int Limit() const { return _limit; }

private:
    std::deque<float> _values;
    float _average = 0.0f;
    int _limit = 0;
};

}  // namespace game
