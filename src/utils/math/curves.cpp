#include "utils/math/curves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace utils {

ENGINE_TYPE(PolynomialCurve) {
    ENGINE_FIELD(_id);
    ENGINE_FIELD(_isGeneric);
    ENGINE_FIELD(_minX);
    ENGINE_FIELD(_maxX);
    ENGINE_FIELD(_polyCoefficientList);
}

ENGINE_TYPE(Interp) {
    ENGINE_FIELD(m_EaseType);
    ENGINE_FIELD(m_Duration);
}

float PolynomialCurve::Evaluate(float x) const {
    const double argument = std::max(std::min(x, _maxX), _minX);
    double sum = 0.0;
    for (std::size_t i = 0; i < _polyCoefficientList.size(); ++i) {
        sum += _polyCoefficientList[i] * std::pow(argument, static_cast<double>(i));
    }
    return static_cast<float>(sum);
}

}  // namespace utils
