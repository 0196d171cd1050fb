/*
 * Holds a value over time as a list of keys, reads and writes that list as JSON, and evaluates it
 * between keys. The constructor and `Add` keep the keys sorted by time, which the binary search in
 * `Evaluate` relies on. How a stretch between two keys runs is decided by the later key, with the
 * earlier one giving only its value and out tangent.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/core/data/value_type.h"

namespace engine {
namespace {

constexpr std::string_view kStepName = "Step";

// Tangents are in value per unit of time, hence the factor `span`. From 0 to 1 over 2 seconds,
// with an out tangent of 1 and an in tangent of 0, halfway gives 0.5 + 2 * 0.25 * 0.5 = 0.75.
float Hermite(const Keyframe& from, const Keyframe& to, float t) {
    const float span = to.time - from.time;
    const float rest = 1.0f - t;
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

Keyframe ReadKeyframe(const Json& json, ReadContext& context) {
    const std::vector<Json>& items = detail::ReadItems(json, std::nullopt, context);
    if (items.size() < 2 || items.size() > 4) {
        context.Fail("a key is [time, value], [time, value, ease] or [time, value, inTangent, outTangent]");
    }
    Keyframe key;
    ReadValue(key.time, items[0], context);
    // A truth value has nothing between its two states, so its key steps unless tangents follow.
    if (items[1].IsBool()) {
        key.value = items[1].AsBool() ? 1.0f : 0.0f;
        key.approach = Keyframe::Approach::Step;
    } else {
        ReadValue(key.value, items[1], context);
    }
    if (items.size() == 4) {
        key.approach = Keyframe::Approach::Tangents;
        ReadValue(key.inTangent, items[2], context);
        ReadValue(key.outTangent, items[3], context);
    } else if (items.size() == 3 && items[2] == Json(kStepName)) {
        key.approach = Keyframe::Approach::Step;
    } else if (items.size() == 3) {
        ReadValue(key.ease, items[2], context);
    }
    return key;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return Curve({Keyframe{0.0f, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Keyframe{startTime, startValue}, Keyframe{endTime, endValue}});
}

void Curve::ReadJson(const Json& json, ReadContext& context) {
    _keys.clear();
    for (const Json& key : detail::ReadItems(json, std::nullopt, context)) {
        // Each item adds one key, so the number of keys so far is the index of the item being
        // read.
        const ReadContext::Scope scope(context, _keys.size());
        Add(ReadKeyframe(key, context));
    }
}

Json Curve::ToJson() const {
    Json keys = Json::Array();
    for (const Keyframe& key : _keys) {
        Json item = Json::Array({key.time, key.value});
        if (key.approach == Keyframe::Approach::Tangents || key.outTangent != 0.0f) {
            item.Add(key.inTangent);
            item.Add(key.outTangent);
        } else if (key.approach == Keyframe::Approach::Step) {
            item.Add(kStepName);
        } else if (key.ease != eEase::Linear) {
            item.Add(EnumName(key.ease));
        }
        keys.Add(std::move(item));
    }
    return keys;
}

void Curve::Add(const Keyframe& key) {
    // A key goes behind those of the same time, so the one added last holds from that time on.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Keyframe::time), key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // The first key later than `time`, so `from.time <= time < to->time` and the division below is
    // never by zero.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (to == _keys.begin()) {
        return to->value;
    }
    const Keyframe& from = *std::prev(to);
    if (to == _keys.end() || to->approach == Keyframe::Approach::Step) {
        return from.value;
    }
    const float progress = (time - from.time) / (to->time - from.time);
    if (to->approach == Keyframe::Approach::Tangents) {
        return Hermite(from, *to, progress);
    }
    // Most keys are straight: `Ease` would only clamp the progress for them.
    if (to->ease == eEase::Linear) {
        return LerpUnclamped(from.value, to->value, std::clamp(progress, 0.0f, 1.0f));
    }
    return LerpUnclamped(from.value, to->value, Ease(to->ease, progress));
}

}  // namespace engine
