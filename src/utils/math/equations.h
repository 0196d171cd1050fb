#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace utils {

/// A polynomial that can be evaluated and solved.
class iEquationSolver {
public:
    virtual ~iEquationSolver() = default;
    virtual float Calculate(float x) const = 0;
    /// The finite real roots.
    virtual std::vector<float> Solve() const = 0;
    virtual std::string ToString() const = 0;
};

/// a x² + b x + c, in single precision. Roots come in ascending order.
class QuadraticEquation : public iEquationSolver {
public:
    QuadraticEquation(float a, float b, float c) : _a(a), _b(b), _c(c) {}

    float Calculate(float x) const override { return _c + (_a * x * x + _b * x); }
    std::vector<float> Solve() const override;
    /// Solves for the polynomial being `value`, and returns the number of solutions.
    unsigned Solve(float value, float& solution1, float& solution2) const;
    std::string ToString() const override;

private:
    float _a;
    float _b;
    float _c;
};

/// a x³ + b x² + c x + d, by Cardano's method. Three real roots come as greatest, least, middle.
class CubicEquation : public iEquationSolver {
public:
    using ComplexPair = std::array<std::complex<double>, 2>;

    class CubicSolutions {
    public:
        CubicSolutions() = default;
        explicit CubicSolutions(std::initializer_list<double> real, std::optional<ComplexPair> complex = std::nullopt);

        int NumRealSolutions() const { return static_cast<int>(_realCount); }
        std::span<const double> RealSolutons() const { return {_realSolutions.data(), _realCount}; }
        /// Present when there is one real root.
        const std::optional<ComplexPair>& ComplexSolutons() const { return _complexSolutions; }
        /// The finite real roots, duplicates kept.
        std::vector<float> RealSolutionList() const;

    private:
        /// A cubic has at most three real roots; they are held in place, as a quartic solves one for each of its own.
        std::array<double, 3> _realSolutions{};
        std::size_t _realCount = 0;
        std::optional<ComplexPair> _complexSolutions;
    };

    CubicEquation(double a, double b, double c, double d) : _a(a), _b(b), _c(c), _d(d) {}

    double Calculate(double x) const { return _d + (_c * x + (_a * x * x * x + _b * x * x)); }
    float Calculate(float x) const override { return static_cast<float>(Calculate(static_cast<double>(x))); }
    CubicSolutions GetSolutions() const;
    std::vector<float> Solve() const override { return GetSolutions().RealSolutionList(); }
    std::string ToString() const override;

private:
    double _a;
    double _b;
    double _c;
    double _d;
};

/// A x⁴ + B x³ + C x² + D x + E, by Ferrari's method. The roots are not sorted, and duplicates stay.
class QuarticEquation : public iEquationSolver {
public:
    QuarticEquation(float a, float b, float c, float d, float e);

    float Calculate(double x) const;
    float Calculate(float x) const override { return Calculate(static_cast<double>(x)); }
    std::vector<float> Solve() const override;
    std::string ToString() const override;

private:
    /// As given, highest power first.
    std::array<double, 5> _coefficients;
    // Divided by the leading coefficient.
    double _b;
    double _c;
    double _d;
    double _e;
};

}  // namespace utils
