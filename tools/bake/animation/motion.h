#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bake {

/// What a key pose can set. Positions and angles (degrees) are in the figure's own frame unless noted.
enum class Channel {
    Hips,
    Pelvis,  ///< Forward lean, turn to the right, lean to the right.
    Chest,
    Head,
    LeftFoot,  ///< Ball of the foot; y is its height above the ground.
    RightFoot,
    LeftAnkle,  ///< Toes turned to the right, heel raised.
    RightAnkle,
    LeftHand,  ///< Wrist from the shoulder, along the chest's axes.
    RightHand,
    LeftPalm,  ///< Where the palm faces; its length is the weight against a relaxed wrist.
    RightPalm,
    Elbows,   ///< Left and right, swung up and out.
    Knees,    ///< Left and right, swung out.
    Fingers,  ///< Left and right, from open (0) to a fist (1).
    Bat,      ///< The bottom hand's place on the handle.
    BatAim,   ///< Bearing and elevation of the barrel.
    Grip,     ///< Weights of the left and right hand on the bat, and the distance between them.
    Move,     ///< Speed and bearing of the figure's frame, in the frame that the motion starts in.
    Turn,     ///< Bearing that the frame faces.
    Shift,    ///< Place of the root in the frame (x, z): moves the root but not the body.
    Swivel,   ///< Bearing of the root in the frame: turns the root but not the body.
    Count
};
constexpr std::size_t kChannelCount = static_cast<std::size_t>(Channel::Count);

/// A channel's value at one moment.
struct Key {
    enum class Kind {
        Plain,
        Reach,  ///< A hand key that gives where the hand (or the glove's pocket) holds the ball.
        Hold    ///< A foot key that leaves the foot where its previous key put it.
    };
    engine::Vec3 value{0.0f};
    Kind kind = Kind::Plain;
};

/// Values for some or all channels.
class KeyPose {
public:
    KeyPose& Set(Channel channel, engine::Vec3 value, Key::Kind kind = Key::Kind::Plain);
    KeyPose& Add(Channel channel, engine::Vec3 delta);
    KeyPose& Merge(const KeyPose& other);
    /// Moves hips, feet, bat and whatever the hands reach for.
    KeyPose& Translate(engine::Vec3 offset);
    KeyPose& Without(std::initializer_list<Channel> channels);

    engine::Vec3 Get(Channel channel) const { return _keys.at(channel).value; }
    const std::map<Channel, Key>& Keys() const { return _keys; }

private:
    std::map<Channel, Key> _keys;
};

struct MotionEvent {
    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
};

/// A stretch of a motion in which the steps follow from the path.
struct Stride {
    enum class Style {
        Full,    ///< Legs, trunk and arms.
        Carry,   ///< The arms are left to the key poses.
        Legs,    ///< So is the trunk.
        Shuffle  ///< Short wide steps in any direction; legs only.
    };
    float start = 0.0f;
    float end = 0.0f;
    Style style = Style::Full;
    /// Part of the cycle at `start`: the left foot lands at 0, the right at 0.5.
    float phase = 0.0f;
};

/// A point that the path is bent to pass through.
struct Waypoint {
    float time = 0.0f;
    engine::Vec3 position{0.0f};
};

/// The description of one movement: key poses, the path, and the events that the game listens for.
struct Motion {
    std::string name;
    float duration = 0.0f;
    bool loops = false;
    /// The left hand wears a glove.
    bool gloved = false;
    /// Degrees that the whole body leans to the right, into a curve.
    float bank = 0.0f;
    /// Keys by millisecond.
    std::array<std::map<int, Key>, kChannelCount> keys;
    std::vector<MotionEvent> events;
    std::vector<Stride> strides;
    std::vector<Waypoint> waypoints;

    /// A later key at the same time replaces the earlier one.
    Motion& At(float time, const KeyPose& pose);
    Motion& At(float time, Channel channel, engine::Vec3 value, Key::Kind kind = Key::Kind::Plain);
    Motion& Event(float time, std::string eventName, int intValue = 0, float floatValue = 0.0f);
    /// Adds everything of `other`, starting at `time`.
    Motion& Play(const Motion& other, float time);
    /// Throws when there is no such event.
    float TimeOf(const std::string& eventName) const;
};

}  // namespace bake
