#include "utils/math/equations.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/core/log.h"

namespace utils {
namespace {

constexpr float kSmallestLeadingCoefficient = 0.001f;
/// The rounding that a sum of a few doubles may have gathered, relative to its terms.
constexpr double kRelativeTolerance = 1e-14;
/// How far a resolvent root may stray from the real axis or below zero, relative to the largest root.
constexpr double kResolventTolerance = 1e-7;

/// Up to four roots, held in place.
struct FewRoots {
    FewRoots() = default;
    FewRoots(std::initializer_list<double> roots) {
        for (const double root : roots) {
            values.at(count++) = root;
        }
    }

    std::span<double> All() { return {values.data(), count}; }

    std::array<double, 4> values{};
    std::size_t count = 0;
};

std::vector<float> FiniteRoots(std::span<const double> roots) {
    std::vector<float> finite;
    for (const double root : roots) {
        if (std::isfinite(static_cast<float>(root))) {
            finite.push_back(static_cast<float>(root));
        }
    }
    return finite;
}

/// The roots of x⁴ + f x² + g x + h whose resolvent has three real roots, which are the squares of p, q and r.
FewRoots RootsFromRealResolvent(std::span<const double> squares, double g) {
    const double largest = std::max({std::abs(squares[0]), std::abs(squares[1]), std::abs(squares[2])});
    const double greatest = squares[0];
    const double least = squares[1];
    const double middle = squares[2];
    if (least < -kResolventTolerance * largest) {
        // Two negative squares leave real roots only when they are equal, so that their imaginary parts cancel.
        if (middle >= 0.0 || middle - least > kResolventTolerance * largest) {
            return {};
        }
        const double root = std::copysign(std::sqrt(std::max(greatest, 0.0)), -g);
        return {root, root};
    }
    const double p = std::sqrt(std::max(greatest, 0.0));
    const double m = std::sqrt(std::max(middle, 0.0));
    // The least square is the least exact; the product of the three roots gives it better, and gives the sign.
    const double l = p * m > 0.0 ? std::abs(g) / (8.0 * p * m) : 0.0;
    const double q = l > 0.0 ? l : m;
    const double r = l > 0.0 ? std::copysign(m, -g) : 0.0;
    return {p + q + r, p - q - r, q - p - r, -p - q + r};
}

/// The same when the resolvent has a conjugate pair: two of the four roots are real.
FewRoots RootsFromComplexResolvent(std::complex<double> square, double g) {
    const std::complex<double> p = std::sqrt(square);
    const double r = -g / (8.0 * std::norm(p));
    return {2.0 * p.real() + r, -2.0 * p.real() + r};
}

}  // namespace

unsigned QuadraticEquation::Solve(float value, float& solution1, float& solution2) const {
    solution1 = 0.0f;
    solution2 = 0.0f;
    if (_a == 0.0f) {
        solution1 = (value - _c) / _b;
        return 1;
    }
    const float discriminant = _b * _b + (-4.0f * _a) * (_c - value);
    if (discriminant < 0.0f) {
        return 0;
    }
    if (discriminant > 0.0f) {
        const float root = std::sqrt(discriminant);
        solution1 = (-_b - root) / (2.0f * _a);
        solution2 = (root - _b) / (2.0f * _a);
        if (solution2 < solution1) {
            std::swap(solution1, solution2);
        }
        return 2;
    }
    solution1 = -_b / (2.0f * _a);
    return 1;
}

std::vector<float> QuadraticEquation::Solve() const {
    float solution1 = 0.0f;
    float solution2 = 0.0f;
    const unsigned count = Solve(0.0f, solution1, solution2);
    const std::array<double, 2> roots = {solution1, solution2};
    return FiniteRoots(std::span(roots).first(count));
}

std::string QuadraticEquation::ToString() const {
    return fmt::format("A = {0} B = {1} C= {2}", _a, _b, _c);
}

CubicEquation::CubicSolutions::CubicSolutions(std::initializer_list<double> real, std::optional<ComplexPair> complex)
    : _complexSolutions(complex) {
    for (const double root : real) {
        _realSolutions.at(_realCount++) = root;
    }
}

std::vector<float> CubicEquation::CubicSolutions::RealSolutionList() const {
    return FiniteRoots(RealSolutons());
}

CubicEquation::CubicSolutions CubicEquation::GetSolutions() const {
    // With x = t - shift the equation becomes t³ + f t + g, whose discriminant is h.
    const double b = _b / _a;
    const double c = _c / _a;
    const double shift = b / 3.0;
    const double f = (3.0 * c - b * b) / 3.0;
    const double g = (2.0 * b * b * b - 9.0 * b * c + 27.0 * _d / _a) / 27.0;
    const double h = g * g / 4.0 + f * f * f / 27.0;
    if (!std::isfinite(h)) {
        return {};
    }

    // A repeated root makes h zero but for the rounding of f and g, which grows with the size of the roots.
    const double size = std::max({std::abs(b), std::sqrt(std::abs(c)), std::cbrt(std::abs(_d / _a))});
    if (h <= kRelativeTolerance * size * size * (std::abs(g) * size + f * f)) {
        const double i = std::sqrt(std::abs(g * g / 4.0 - h));
        const double j = std::cbrt(i);
        const double k = i > 0.0 ? std::acos(std::clamp(-g / (2.0 * i), -1.0, 1.0)) : 0.0;
        const double m = std::cos(k / 3.0);
        const double n = std::numbers::sqrt3 * std::sin(k / 3.0);
        return CubicSolutions({2.0 * j * m - shift, -j * (m + n) - shift, -j * (m - n) - shift});
    }

    // The two cube roots multiply to -f/3; taking the smaller from that avoids subtracting near-equal numbers.
    const double larger = std::cbrt(-g / 2.0 + std::copysign(std::sqrt(h), -g));
    const double smaller = -f / (3.0 * larger);
    const double sum = larger + smaller;
    const std::complex<double> z(-sum / 2.0 - shift, std::abs(larger - smaller) * std::numbers::sqrt3 / 2.0);
    return CubicSolutions({sum - shift}, ComplexPair{z, std::conj(z)});
}

std::string CubicEquation::ToString() const {
    return fmt::format("A = {0} B = {1} C= {2} D = {3}", _a, _b, _c, _d);
}

QuarticEquation::QuarticEquation(float a, float b, float c, float d, float e)
    : _coefficients{a, b, c, d, e},
      _b(_coefficients[1] / a),
      _c(_coefficients[2] / a),
      _d(_coefficients[3] / a),
      _e(_coefficients[4] / a) {
    if (std::abs(a) <= kSmallestLeadingCoefficient) {
        engine::LogError("Can't solve a quartic with a = 0 (actual value =  {0})", a);
    }
}

float QuarticEquation::Calculate(double x) const {
    const auto [a, b, c, d, e] = _coefficients;
    return static_cast<float>(e + (d * x + (c * x * x + (a * x * x * x * x + b * x * x * x))));
}

std::vector<float> QuarticEquation::Solve() const {
    // With x = t - b/4 the equation becomes t⁴ + f t² + g t + h.
    const double f = _c - 3.0 * _b * _b / 8.0;
    const double g = _d + _b * _b * _b / 8.0 - _b * _c / 2.0;
    const double h = _e - 3.0 * _b * _b * _b * _b / 256.0 + _b * _b * _c / 16.0 - _b * _d / 4.0;
    const auto resolvent = CubicEquation(1.0, f / 2.0, (f * f - 4.0 * h) / 16.0, -g * g / 64.0).GetSolutions();

    FewRoots roots;
    if (const auto& pair = resolvent.ComplexSolutons()) {
        roots = RootsFromComplexResolvent(pair->front(), g);
    } else if (resolvent.NumRealSolutions() == 3) {
        roots = RootsFromRealResolvent(resolvent.RealSolutons(), g);
    }
    for (double& root : roots.All()) {
        root -= _b / 4.0;
    }
    return FiniteRoots(roots.All());
}

std::string QuarticEquation::ToString() const {
    return fmt::format("A = 1 B = {0} C= {1} D = {2} E = {3}", _b, _c, _d, _e);
}

}  // namespace utils
