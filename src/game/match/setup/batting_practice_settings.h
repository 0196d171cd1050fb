/*
 * Holds the state of batting practice: a master switch, choices about batter, outs and swings, and
 * overrides for hits and pitches. Most overrides are a value with a separate force flag, and the
 * plain setters change one without the other. The vectors can also be set from typed text, in two
 * steps: store the text, then call ParseInput. The class applies nothing to a match itself; code
 * that reads it has to look at the master switch and the force flag before it uses a value.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/hit_type.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// NoThirdOutMode is -1 and also the initial mode, so the values do not start at 0; LockNoneOut,
// LockOneOut and LockTwoOut are 0, 1 and 2.
ENGINE_ENUM(eBattingPracticeOutMode, NoThirdOutMode = -1, LockNoneOut, LockOneOut, LockTwoOut, UnlimitedStrikes,
            NoOutsNoBalls, NormalOutMode);

ENGINE_ENUM(eBattingPracticeAISwingDecision, AiDecision, AlwaysSwing, OnlyBunt, LetBallPass);

// Selects which of the three stored texts ParseInput reads and which vector it fills.
ENGINE_ENUM(eParseVectorType, Velocity, Offset, StartPos);

/// The developers' overrides of pitches and hits. A value that is not forced is written back by the match, so it
/// always holds the last pitch or hit, and forcing it repeats that.
class BattingPracticeSettings {
public:
    /// The master switch: no override applies without it.
    bool BattingPractice() const { return _battingPractice; }
    // Flips the switch alone. Force flags and values stay as they are, so they count again once
    // the switch is turned back on.
    void SetBattingPractice(bool value) { _battingPractice = value; }
    bool BattingPracticeForceCurrentBatter() const { return _battingPracticeForceCurrentBatter; }
    void SetBattingPracticeForceCurrentBatter(bool value) { _battingPracticeForceCurrentBatter = value; }
    int BattingPracticeBatterIndex() const { return _battingPracticeBatterIndex; }
    // The index is stored unchecked, so whoever uses it has to compare it with the size of the
    // lineup.
    void SetBattingPracticeBatterIndex(int value) { _battingPracticeBatterIndex = value; }
    eBattingPracticeOutMode BattingPracticeOutMode() const { return _battingPracticeOutMode; }
    void SetBattingPracticeOutMode(eBattingPracticeOutMode value) { _battingPracticeOutMode = value; }
    eBattingPracticeAISwingDecision BattingPracticeAISwingState() const { return _battingPracticeAISwingState; }
    void SetBattingPracticeAISwingState(eBattingPracticeAISwingDecision value) { _battingPracticeAISwingState = value; }
    eBaseType BattingPracticeNewRunnerBase() const { return _battingPracticeNewRunnerBase; }
    void SetBattingPracticeNewRunnerBase(eBaseType value) { _battingPracticeNewRunnerBase = value; }

    bool BattingPracticeForceHitQuality() const { return _battingPracticeForceHitQuality; }
    void SetBattingPracticeForceHitQuality(bool value) { _battingPracticeForceHitQuality = value; }
    HitQuality BattingPracticeHitQuality() const { return _battingPracticeHitQuality; }
    void SetBattingPracticeHitQuality(HitQuality value) { _battingPracticeHitQuality = value; }
    bool BattingPracticeForceHitType() const { return _battingPracticeForceHitType; }
    void SetBattingPracticeForceHitType(bool value) { _battingPracticeForceHitType = value; }
    eHitType BattingPracticeHitType() const { return _battingPracticeHitType; }
    void SetBattingPracticeHitType(eHitType value) { _battingPracticeHitType = value; }
    bool BattingPracticeForceHitVelocity() const { return _battingPracticeForceHitVelocity; }
    // Turning the flag on forces whatever vector is held at that moment, and turning it off keeps
    // the vector.
    void SetBattingPracticeForceHitVelocity(bool value) { _battingPracticeForceHitVelocity = value; }
    engine::Vec3 BattingPracticeHitVelocity() const { return _battingPracticeHitVelocity; }
    // Does not force the vector; that takes the flag above, a successful ParseInput or a restore.
    void SetBattingPracticeHitVelocity(engine::Vec3 value) { _battingPracticeHitVelocity = value; }
    bool BattingPracticeForceOffsetVelocity() const { return _battingPracticeForceOffsetVelocity; }
    void SetBattingPracticeForceOffsetVelocity(bool value) { _battingPracticeForceOffsetVelocity = value; }
    engine::Vec3 BattingPracticeOffsetVelocity() const { return _battingPracticeOffsetVelocity; }
    void SetBattingPracticeOffsetVelocity(engine::Vec3 value) { _battingPracticeOffsetVelocity = value; }
    bool BattingPracticeForceHitStartPos() const { return _battingPracticeForceHitStartPos; }
    void SetBattingPracticeForceHitStartPos(bool value) { _battingPracticeForceHitStartPos = value; }
    engine::Vec3 BattingPracticeHitStartPos() const { return _battingPracticeHitStartPos; }
    void SetBattingPracticeHitStartPos(engine::Vec3 value) { _battingPracticeHitStartPos = value; }
    // One flag covers both the horizontal and the vertical angle, so neither can be forced alone.
    bool BattingPracticeForceLaunchAngles() const { return _battingPracticeForceLaunchAngles; }
    void SetBattingPracticeForceLaunchAngles(bool value) { _battingPracticeForceLaunchAngles = value; }
    float BattingPracticeHorizontalAngle() const { return _battingPracticeHorizontalAngle; }
    void SetBattingPracticeHorizontalAngle(float value) { _battingPracticeHorizontalAngle = value; }
    float BattingPracticeVerticalAngle() const { return _battingPracticeVerticalAngle; }
    void SetBattingPracticeVerticalAngle(float value) { _battingPracticeVerticalAngle = value; }
    // Returns a reference to the member, which shows a later SetBattingTargetTransform; copy the
    // Ref to keep hold of the present node.
    const engine::Ref<engine::Node>& BattingTargetTransform() const { return _battingTargetTransform; }
    void SetBattingTargetTransform(engine::Ref<engine::Node> value) { _battingTargetTransform = std::move(value); }
    engine::Vec3 BattingTargetPosition() const { return _battingTargetPosition; }
    // Stored independently of the target node: setting one does not update the other.
    void SetBattingTargetPosition(engine::Vec3 value) { _battingTargetPosition = value; }

    bool BattingPracticeForcePitchType() const { return _battingPracticeForcePitchType; }
    void SetBattingPracticeForcePitchType(bool value) { _battingPracticeForcePitchType = value; }
    eAiPitchType BattingPracticePitchType() const { return _battingPracticePitchType; }
    void SetBattingPracticePitchType(eAiPitchType value) { _battingPracticePitchType = value; }
    bool BattingPracticeForcePitchLateralSpeed() const { return _battingPracticeForcePitchLateralSpeed; }
    void SetBattingPracticeForcePitchLateralSpeed(bool value) { _battingPracticeForcePitchLateralSpeed = value; }
    float BattingPracticePitchLateralSpeed() const { return _battingPracticePitchLateralSpeed; }
    void SetBattingPracticePitchLateralSpeed(float value) { _battingPracticePitchLateralSpeed = value; }
    // This flag has no value beside it, and it is the one force flag that starts switched on.
    bool BattingPracticeForceIgnorePitchStaminaCost() const { return _battingPracticeForceIgnorePitchStaminaCost; }
    void SetBattingPracticeForceIgnorePitchStaminaCost(bool value) {
        _battingPracticeForceIgnorePitchStaminaCost = value;
    }
    // There is no force flag for the stamina value here, unlike for the pitch type and the lateral
    // speed.
    float BattingPracticePitcherStamina() const { return _battingPracticePitcherStamina; }
    void SetBattingPracticePitcherStamina(float value) { _battingPracticePitcherStamina = value; }

    const std::string& BattingPracticeVelocityParseString() const { return _battingPracticeVelocityParseString; }
    // Only stores the text. The velocity and its flag stay unchanged until ParseInput is called
    // with Velocity.
    void SetBattingPracticeVelocityParseString(std::string value) {
        _battingPracticeVelocityParseString = std::move(value);
    }
    const std::string& BattingPracticeOffsetParseString() const { return _battingPracticeOffsetParseString; }
    void SetBattingPracticeOffsetParseString(std::string value) {
        _battingPracticeOffsetParseString = std::move(value);
    }
    const std::string& BattingPracticeStartPosParseString() const { return _battingPracticeStartPosParseString; }
    void SetBattingPracticeStartPosParseString(std::string value) {
        _battingPracticeStartPosParseString = std::move(value);
    }

    // Covers the hit velocity, the offset velocity, the start position and the lateral pitch
    // speed. Flags, texts, angles and the other choices are not saved.
    void SaveBattingPracticeValues() const;
    /// Also forces the restored values.
    void RestoreBattingPracticeValues();
    /// Reads one of the three texts, such as "(1.5, 20, -3)", into its vector and forces it.
    void ParseInput(eParseVectorType type);

private:
    /// Leaves the vector and its force flag as they were when the text is empty or not three numbers.
    static void ParseVectorString(const std::string& currentString, engine::Vec3& currentVector, bool& currentBool);

    // The getters of the overrides do not consult this switch, so a force flag can read true while
    // practice is off.
    bool _battingPractice = false;
    bool _battingPracticeForceCurrentBatter = false;
    int _battingPracticeBatterIndex = 0;
    eBattingPracticeOutMode _battingPracticeOutMode = eBattingPracticeOutMode::NoThirdOutMode;
    // Starts at AlwaysSwing and not at AiDecision, the first value of the enum, so the initial
    // value must be kept explicit.
    eBattingPracticeAISwingDecision _battingPracticeAISwingState = eBattingPracticeAISwingDecision::AlwaysSwing;
    eBaseType _battingPracticeNewRunnerBase = eBaseType::ke_None;
    bool _battingPracticeForceHitQuality = false;
    HitQuality _battingPracticeHitQuality = HitQuality::Bad;
    bool _battingPracticeForceHitType = false;
    eHitType _battingPracticeHitType = eHitType::SlowGroundBall;
    // Flag and vector are passed together by reference to ParseVectorString, which sets both or
    // neither; the offset velocity and the start position work the same way.
    bool _battingPracticeForceHitVelocity = false;
    engine::Vec3 _battingPracticeHitVelocity{0.0f};
    bool _battingPracticeForceOffsetVelocity = false;
    engine::Vec3 _battingPracticeOffsetVelocity{0.0f};
    bool _battingPracticeForceHitStartPos = false;
    engine::Vec3 _battingPracticeHitStartPos{0.0f};
    bool _battingPracticeForceLaunchAngles = false;
    float _battingPracticeHorizontalAngle = 0.0f;
    float _battingPracticeVerticalAngle = 0.0f;
    engine::Ref<engine::Node> _battingTargetTransform;
    engine::Vec3 _battingTargetPosition{0.0f};
    bool _battingPracticeForcePitchType = false;
    eAiPitchType _battingPracticePitchType = eAiPitchType::FourSeamFastBall;
    bool _battingPracticeForcePitchLateralSpeed = false;
    float _battingPracticePitchLateralSpeed = 0.0f;
    // Starts true, so it reads as forced from the beginning, before any setter has been called.
    bool _battingPracticeForceIgnorePitchStaminaCost = true;
    float _battingPracticePitcherStamina = 0.0f;
    // The three texts stay in place after parsing. Calling ParseInput again reads the same text
    // once more and replaces any value written to the vector in between.
    std::string _battingPracticeVelocityParseString;
    std::string _battingPracticeOffsetParseString;
    std::string _battingPracticeStartPosParseString;
};

}  // namespace game
