/*
 * Holds the editing operations for key poses and motions. A KeyPose is a set of channel values
 * that can be changed, merged and moved; Motion::At writes it into per-channel maps keyed by
 * millisecond. Play copies a whole motion into another at an offset, so longer movements can be
 * put together from shorter ones.
 */
#include "bake/animation/motion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

int ToMilliseconds(float seconds) {
    // Rounding lets times that differ only by float error fall on the same key, so that the later
    // one replaces the earlier.
    return static_cast<int>(std::lround(seconds * 1000.0f));
}

}  // namespace

KeyPose& KeyPose::Set(Channel channel, engine::Vec3 value, Key::Kind kind) {
    _keys[channel] = {value, kind};
    return *this;
}

KeyPose& KeyPose::Add(Channel channel, engine::Vec3 delta) {
    // A channel that is not set yet starts from zero, so the delta becomes its value. The kind of
    // an existing key is kept.
    _keys[channel].value += delta;
    return *this;
}

KeyPose& KeyPose::Merge(const KeyPose& other) {
    for (const auto& [channel, key] : other._keys) {
        _keys[channel] = key;
    }
    return *this;
}

KeyPose& KeyPose::Translate(engine::Vec3 offset) {
    for (auto& [channel, key] : _keys) {
        // Plain hand keys are measured from the shoulder and follow the body anyway; only hands
        // that reach for a place need the offset. Angles and directions do not change.
        const bool isPlace = channel == Channel::Hips || channel == Channel::LeftFoot ||
                             channel == Channel::RightFoot || channel == Channel::Bat;
        if (isPlace || key.kind == Key::Kind::Reach) {
            key.value += offset;
        }
    }
    return *this;
}

KeyPose& KeyPose::Without(std::initializer_list<Channel> channels) {
    for (const Channel channel : channels) {
        _keys.erase(channel);
    }
    return *this;
}

Motion& Motion::At(float time, const KeyPose& pose) {
    for (const auto& [channel, key] : pose.Keys()) {
        At(time, channel, key.value, key.kind);
    }
    return *this;
}

Motion& Motion::At(float time, Channel channel, engine::Vec3 value, Key::Kind kind) {
    // Does not extend the duration, which the caller sets; only Play does so.
    keys[static_cast<std::size_t>(channel)][ToMilliseconds(time)] = {value, kind};
    return *this;
}

Motion& Motion::Event(float time, std::string eventName, int intValue, float floatValue) {
    events.push_back({time, std::move(eventName), intValue, floatValue});
    return *this;
}

// `other` must be a different object, since the loops add to the containers they would be reading.
// Its keys replace those at the same millisecond. Waypoints are appended with their positions
// unchanged, and GroundPath takes them in stored order, so play parts that have them in time
// order.
Motion& Motion::Play(const Motion& other, float time) {
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        for (const auto& [millisecond, key] : other.keys[channel]) {
            keys[channel][millisecond + ToMilliseconds(time)] = key;
        }
    }
    for (MotionEvent event : other.events) {
        event.time += time;
        events.push_back(std::move(event));
    }
    for (const Stride& stride : other.strides) {
        strides.push_back({stride.start + time, stride.end + time, stride.style, stride.phase});
    }
    for (const Waypoint& waypoint : other.waypoints) {
        waypoints.push_back({waypoint.time + time, waypoint.position});
    }
    // A part of 0.5 seconds played at 0.8 makes the motion at least 1.3 long; a longer motion
    // keeps its length.
    duration = std::max(duration, time + other.duration);
    gloved = gloved || other.gloved;
    return *this;
}

float Motion::TimeOf(const std::string& eventName) const {
    // Among events of the same name, the one added first is found, which need not be the earliest
    // in time.
    const auto event = std::ranges::find(events, eventName, &MotionEvent::name);
    if (event == events.end()) {
        throw std::runtime_error("The motion " + name + " has no event " + eventName);
    }
    return event->time;
}

}  // namespace bake
