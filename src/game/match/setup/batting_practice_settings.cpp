#include "game/match/setup/batting_practice_settings.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "framework/core/log.h"

namespace game {

namespace {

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

void ParseVectorString(std::string text, engine::Vec3& vector, bool& isForced) {
    if (text.empty()) {
        return;
    }
    if (std::ranges::count(text, ',') != 2) {
        framework::Log::Error("Error: Invalid String");
        return;
    }
    std::ranges::replace_if(text, [](char c) { return c == '(' || c == ')'; }, ' ');
    std::istringstream input(text);
    engine::Vec3 parsed(0.0f);
    char first = 0;
    char second = 0;
    char rest = 0;
    if (!(input >> parsed.x >> first >> parsed.y >> second >> parsed.z) || first != ',' || second != ',' ||
        input >> rest) {
        framework::Log::Error("Error: Unable to convert float");
        return;
    }
    vector = parsed;
    isForced = true;
}

}  // namespace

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
    _battingPracticeForceHitVelocity = true;
    _battingPracticeForceOffsetVelocity = true;
    _battingPracticeForceHitStartPos = true;
    _battingPracticeForcePitchLateralSpeed = true;
}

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

}  // namespace game
