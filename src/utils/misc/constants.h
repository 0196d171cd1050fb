/*
 * Compile-time numbers for the rest of the game: unit factors, two small thresholds and layer
 * indices. Nothing here holds state or runs code.
 */
#pragma once

namespace utils {

namespace ConversionUtils {
// Multiply to convert: 90 miles per hour becomes about 40.2 meters per second.
inline constexpr float kMilesPerHourToMetersPerSecond = 0.44704f;
inline constexpr float kFootToMeter = 0.3048f;
inline constexpr float kInchToMeter = 0.0254f;
inline constexpr float kInchToFoot = 1.0f / 12.0f;
inline constexpr float kMeterToFoot = 3.28084f;
// Rounded apart from kInchToMeter: their product is about 1.0000005, so don't compare a round trip
// for equality.
inline constexpr float kMeterToInch = 39.3701f;
}  // namespace ConversionUtils

namespace GamelibConstants {
inline constexpr float kf_AlmostZero = 0.0001f;
inline constexpr float kf_LittleMoreThanZero = 0.001f;
}  // namespace GamelibConstants

/// The scene's layers, which filter both drawing and collisions.
namespace Layers {
// These are plain indices, not bit masks; 16, 18 and 19 have no name here.
inline constexpr int Default = 0;
inline constexpr int Fence = 8;
inline constexpr int UI = 9;
inline constexpr int StrikeZone = 10;
inline constexpr int Vozazezi = 11;
inline constexpr int AvoidPitch = 12;
inline constexpr int HitByPitch = 13;
inline constexpr int Fielder = 14;
inline constexpr int BakedLight = 15;
inline constexpr int UIForeground = 17;
inline constexpr int Zarvo_Logo = 20;
inline constexpr int Player = 21;
inline constexpr int Field = 22;
inline constexpr int FoulPole = 23;
inline constexpr int Crowd = 24;
inline constexpr int CollideWithVozazezi = 25;
inline constexpr int CollideWithFielder = 26;
inline constexpr int CollideWithVozazeziAndFielder = 27;
}  // namespace Layers

}  // namespace utils
