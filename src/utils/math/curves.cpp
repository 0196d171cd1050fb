#include "utils/math/curves.h"

#include <algorithm>

#include "engine/core/data/registry.h"

namespace utils {

ENGINE_TYPE(PolynomialCurve) {
    type.Field("_id", &PolynomialCurve::_id);
    type.Field("_isGeneric", &PolynomialCurve::_isGeneric);
    type.Field("_minX", &PolynomialCurve::_minX);
    type.Field("_maxX", &PolynomialCurve::_maxX);
    type.Field("_polyCoefficientList", &PolynomialCurve::_polyCoefficientList);
}

ENGINE_TYPE(Interp) {
    type.Field("m_EaseType", &Interp::m_EaseType);
    type.Field("m_Duration", &Interp::m_Duration);
}

float PolynomialCurve::Evaluate(float x) const {
    const double argument = std::max(std::min(x, _maxX), _minX);
    double sum = 0.0;
    double power = 1.0;
    for (const double coefficient : _polyCoefficientList) {
        sum += coefficient * power;
        power *= argument;
    }
    return static_cast<float>(sum);
}

}  // namespace utils
