#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/data/described.h"

namespace utils {

/// A named polynomial c0 + c1 x + c2 x² + ..., whose argument is clamped to a range.
class PolynomialCurve {
public:
    float Evaluate(float x) const;

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool IsGeneric() const { return _isGeneric; }
    void SetIsGeneric(bool isGeneric) { _isGeneric = isGeneric; }
    float MinX() const { return _minX; }
    void SetMinX(float minX) { _minX = minX; }
    float MaxX() const { return _maxX; }
    void SetMaxX(float maxX) { _maxX = maxX; }
    std::vector<double>& PolyCoefficientList() { return _polyCoefficientList; }
    const std::vector<double>& PolyCoefficientList() const { return _polyCoefficientList; }

private:
    ENGINE_DESCRIBED(PolynomialCurve);

    std::string _id;
    bool _isGeneric = false;
    float _minX = std::numeric_limits<float>::lowest();
    float _maxX = std::numeric_limits<float>::max();
    std::vector<double> _polyCoefficientList;
};

/// The shape and the length of a transition.
struct Interp {
    engine::eEase m_EaseType = engine::eEase::Linear;
    float m_Duration = 0.0f;

    ENGINE_DESCRIBED(Interp);
};

}  // namespace utils
