/*
 * Turns progress through a movement into the share of it done. `Ease` clamps the progress, answers
 * `Linear` and `Spring` itself, and splits any other kind by arithmetic into a family and a form.
 * The families are written down once, as ease-in curves in `EaseIn`. The other forms are made by
 * mirroring that curve or joining two halves of it, so a change to a family reaches all four of
 * its forms.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

/// Between `Linear` and `Spring`, `eEase` lists the four forms of each family in this order.
enum class EaseFamily { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class EaseForm { In, Out, InOut, OutIn, Count };

float BounceOut(float t) {
    constexpr float kStiffness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [&](float centre, float floor) {
        const float offset = t - centre / kSpan;
        return kStiffness * offset * offset + floor;
    };
    if (t < 1.0f / kSpan) {
        return arc(0.0f, 0.0f);
    }
    if (t < 2.0f / kSpan) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// `halved` marks one half of an in-out form, for which two families use softer constants.
float EaseIn(EaseFamily family, float t, bool halved) {
    // The ends are answered exactly, as not every formula meets them: Expo would start at 2^-10,
    // about 0.001, and not at 0.
    if (t <= 0.0f || t >= 1.0f) {
        return std::clamp(t, 0.0f, 1.0f);
    }
    switch (family) {
        case EaseFamily::Quad:
            return t * t;
        case EaseFamily::Cubic:
            return t * t * t;
        case EaseFamily::Quart:
            return t * t * t * t;
        case EaseFamily::Quint:
            return t * t * t * t * t;
        case EaseFamily::Sine:
            return 1.0f - std::cos(t * kHalfTurn / 2.0f);
        case EaseFamily::Expo:
            return std::exp2(10.0f * (t - 1.0f));
        case EaseFamily::Circ:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EaseFamily::Elastic: {
            const float period = halved ? kElasticInOutPeriod : kElasticPeriod;
            return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - period / 4.0f) * 2.0f * kHalfTurn / period);
        }
        case EaseFamily::Back: {
            const float overshoot = halved ? kBackInOutOvershoot : kBackOvershoot;
            // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for the plain form:
            // the movement first draws back.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        }
        case EaseFamily::Bounce:
            return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

// The ease-in curve turned half round: Quad at 0.25 gives 1 - 0.75² = 0.4375.
float EaseOut(EaseFamily family, float t, bool halved) {
    return 1.0f - EaseIn(family, 1.0f - t, halved);
}

// Needs `t` within 0..1, as `std::pow` has no real result for a negative base here. The wobble is
// 0 at both ends and the bounce factor is 1 at the end, so the curve still runs from 0 to 1.
float SpringEase(float t, SpringShape spring) {
    const float wobble = std::sin(t * kHalfTurn * (0.2f + spring.tension * t * t * t)) * std::pow(1.0f - t, 2.2f);
    return (wobble + t) * (1.0f + spring.bounce * (1.0f - t));
}

}  // namespace

float Ease(eEase kind, float progress, SpringShape spring) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (kind == eEase::Linear) {
        return t;
    }
    if (kind == eEase::Spring) {
        return SpringEase(t, spring);
    }
    constexpr int kForms = static_cast<int>(EaseForm::Count);
    // The enum's order is relied on here: `EaseInOutCubic` is six places after `EaseInQuad`, and 6
    // / 4 = 1 is Cubic, 6 % 4 = 2 is InOut.
    const int index = static_cast<int>(kind) - static_cast<int>(eEase::EaseInQuad);
    const auto family = static_cast<EaseFamily>(index / kForms);
    switch (static_cast<EaseForm>(index % kForms)) {
        case EaseForm::In:
            return EaseIn(family, t, false);
        case EaseForm::Out:
            return EaseOut(family, t, false);
        case EaseForm::InOut:
            // Each half runs at double speed over half the height: Quad at 0.75 gives 0.5 * (1 +
            // 0.75) = 0.875.
            return 0.5f * (t < 0.5f ? EaseIn(family, 2.0f * t, true) : 1.0f + EaseOut(family, 2.0f * t - 1.0f, true));
        default:
            return 0.5f * (t < 0.5f ? EaseOut(family, 2.0f * t, false) : 1.0f + EaseIn(family, 2.0f * t - 1.0f, false));
    }
}

float Ease(eEase kind, float time, float start, float change, float duration, SpringShape spring) {
    // A duration of zero or less counts as finished, which also avoids the division.
    return start + change * Ease(kind, duration > 0.0f ? time / duration : 1.0f, spring);
}

}  // namespace engine
