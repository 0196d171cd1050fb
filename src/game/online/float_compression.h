#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "game/online/binary_stream.h"

namespace game {

/// A float from -maxValue to maxValue as a small integer.
struct FloatCompression {
    static std::int16_t FloatToShort(float value, int maxValue) { return Pack<std::int16_t>(value, maxValue); }
    static float ShortToFloat(std::int16_t fixedPoint, int maxValue) { return Unpack(fixedPoint, maxValue); }
    static std::int8_t FloatToByte(float value, int maxValue) { return Pack<std::int8_t>(value, maxValue); }
    static float ByteToFloat(std::int8_t fixedPoint, int maxValue) { return Unpack(fixedPoint, maxValue); }

private:
    /// Both devices must round alike: the steps are taken in this order, in floats, and a half goes to the even
    /// neighbour.
    template <class T>
    static T Pack(float value, int maxValue) {
        const auto range = static_cast<float>(maxValue);
        const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -range, range);
        const float steps = clamped * static_cast<float>(std::numeric_limits<T>::max()) / range;
        return static_cast<T>(std::nearbyint(steps));
    }

    template <class T>
    static float Unpack(T fixedPoint, int maxValue) {
        // In floats from the start: an integer product overflows for ranges above 65538.
        return static_cast<float>(fixedPoint) * static_cast<float>(maxValue) /
               static_cast<float>(std::numeric_limits<T>::max());
    }
};

/// Vectors and rotations in six bytes.
struct SerializeUtilities {
    static constexpr int kFullTurn = 360;

    static void SerializeCompressedVector3(BinaryWriter& writer, engine::Vec3 value, int maxValue) {
        for (const float component : {value.x, value.y, value.z}) {
            writer.Write(FloatCompression::FloatToShort(component, maxValue));
        }
    }

    static engine::Vec3 DeserializeCompressedVector3(BinaryReader& reader, int maxValue) {
        const auto next = [&] { return FloatCompression::ShortToFloat(reader.ReadInt16(), maxValue); };
        return {next(), next(), next()};
    }

    static void SerializeCompressedQuaternion(BinaryWriter& writer, engine::Quat value) {
        SerializeCompressedVector3(writer, engine::ToEuler(value), kFullTurn);
    }
    static engine::Quat DeserializeCompressedQuaternion(BinaryReader& reader) {
        return engine::FromEuler(DeserializeCompressedVector3(reader, kFullTurn));
    }
};

}  // namespace game
