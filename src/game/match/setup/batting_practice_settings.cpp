/*
 * Moves batting practice overrides between the settings object, the engine's global settings and
 * typed text. Saving and restoring use the same keys for three vectors and one speed, and
 * restoring also switches their force flags on. Parsing works on a copy of the text and touches
 * the target vector only once all three numbers have been read.
 */
#include "game/match/setup/batting_practice_settings.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/text/strings.h"
#include "framework/core/log.h"

namespace game {

namespace {

constexpr std::size_t kVectorParts = 3;

// Spreads the vector over three float settings, such as VEL_X, VEL_Y and VEL_Z. LoadVector builds
// the same names, so the suffixes must change in both.
void SaveVector(const std::string& prefix, engine::Vec3 value) {
    engine::Global<engine::Settings>().SetFloat(prefix + "_X", value.x);
    engine::Global<engine::Settings>().SetFloat(prefix + "_Y", value.y);
    engine::Global<engine::Settings>().SetFloat(prefix + "_Z", value.z);
}

engine::Vec3 LoadVector(const std::string& prefix) {
    return {engine::Global<engine::Settings>().GetFloat(prefix + "_X"),
            engine::Global<engine::Settings>().GetFloat(prefix + "_Y"),
            engine::Global<engine::Settings>().GetFloat(prefix + "_Z")};
}

/// The number that a part of the text holds, spaces around it allowed; none when it holds anything else.
std::optional<float> ParseFloat(const std::string& part) {
    std::istringstream input(part);
    float value = 0.0f;
    char rest = 0;
    // The second read succeeds only if something other than spaces follows the number, so "1.5 "
    // passes while "1.5x" and "1 2" are refused. An empty part already fails the first read.
    if (!(input >> value) || input >> rest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Stores the values without their force flags; RestoreBattingPracticeValues reads the same four
// names.
void BattingPracticeSettings::SaveBattingPracticeValues() const {
    SaveVector("VEL", _battingPracticeHitVelocity);
    SaveVector("OFFSETVEL", _battingPracticeOffsetVelocity);
    SaveVector("START", _battingPracticeHitStartPos);
    engine::Global<engine::Settings>().SetFloat("LAT_SPEED", _battingPracticePitchLateralSpeed);
}

void BattingPracticeSettings::RestoreBattingPracticeValues() {
    _battingPracticeHitVelocity = LoadVector("VEL");
    _battingPracticeOffsetVelocity = LoadVector("OFFSETVEL");
    _battingPracticeHitStartPos = LoadVector("START");
    _battingPracticePitchLateralSpeed = engine::Global<engine::Settings>().GetFloat("LAT_SPEED");
    // The flags were not stored, so all four are set here whatever they were before the restore.
    _battingPracticeForceHitVelocity = true;
    _battingPracticeForceOffsetVelocity = true;
    _battingPracticeForceHitStartPos = true;
    _battingPracticeForcePitchLateralSpeed = true;
}

// Each case pairs a text with its own vector and flag; a value outside the three does nothing.
void BattingPracticeSettings::ParseInput(eParseVectorType type) {
    switch (type) {
        case eParseVectorType::Velocity:
            ParseVectorString(_battingPracticeVelocityParseString, _battingPracticeHitVelocity,
                              _battingPracticeForceHitVelocity);
            break;
        case eParseVectorType::Offset:
            ParseVectorString(_battingPracticeOffsetParseString, _battingPracticeOffsetVelocity,
                              _battingPracticeForceOffsetVelocity);
            break;
        case eParseVectorType::StartPos:
            ParseVectorString(_battingPracticeStartPosParseString, _battingPracticeHitStartPos,
                              _battingPracticeForceHitStartPos);
            break;
    }
}

void BattingPracticeSettings::ParseVectorString(const std::string& currentString, engine::Vec3& currentVector,
                                                bool& currentBool) {
    // An empty text counts as no input and is passed over without an error in the log.
    if (currentString.empty()) {
        return;
    }
    std::string text = currentString;
    // Brackets become spaces, which ParseFloat skips. "(1.5, 20, -3)" and "1.5, 20, -3" thus give
    // the same vector, and the brackets need not be paired.
    std::ranges::replace_if(text, [](char c) { return c == '(' || c == ')'; }, ' ');
    const std::vector<std::string> parts = engine::Split(text, ',');
    if (parts.size() != kVectorParts) {
        framework::Log::Error("Error: Invalid String");
        return;
    }
    // Collects the numbers apart from the target, so that a bad third part cannot leave the first
    // two already changed.
    engine::Vec3 parsed(0.0f);
    for (std::size_t axis = 0; axis < kVectorParts; ++axis) {
        const std::optional<float> value = ParseFloat(parts[axis]);
        if (!value) {
            // The second line says which part was refused, so that the text can be mended.
            framework::Log::Error("Error: Unable to convert float");
            framework::Log::Error("  \"{0}\" is not a number, in \"{1}\"", parts[axis], text);
            return;
        }
        parsed[static_cast<int>(axis)] = *value;
    }
    // Reached only with three good numbers, so the flag never forces a vector that was half read.
    currentVector = parsed;
    currentBool = true;
}

}  // namespace game
