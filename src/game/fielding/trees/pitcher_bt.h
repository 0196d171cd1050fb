/*
 * Declares the pitcher's tree as a set of named variables with plain setters and getters around
 * them. A controller fills in the waits, the pitch data and the ready flags, then calls
 * EnablePitchingBehavior to let the pitch start. The flags stay up until something lowers them,
 * and the two resets are what call a started pitch off.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/characters/figures/player_bt.h"

namespace game {

// A forward declaration is enough, since the tree only holds and passes on shared pointers to it.
struct PitchData;

/// The pitcher's behaviour tree while he is on the mound. Its variables are the channel from his controller to its
/// tasks.
class PitcherBT : public PlayerBT {
    ENGINE_DESCRIBED(PitcherBT);

public:
    // Each value is an index into the name table in the source file, so a new entry must go in at
    // the same place in both.
    enum class eVariableNameIndex {
        WaitTimeBeforeMove,
        WaitTimeBeforePitching,
        ReadyToPitch,
        ReadyToPickOff,
        PitchData,
        StartPitch,
        PitchComplete,
        IsComebacker,
        SetIdle
    };

    static std::string_view GetVariableNameString(eVariableNameIndex index);

    eBTType BTType() const override { return eBTType::Pitcher; }
    // May be put off by the base class, unlike ResetPitcher, which takes effect at once.
    void Reset() override;
    /// Sends him back to his set position, where he waits for EnablePitchingBehavior.
    void ResetPitcher();
    void EnablePitchingBehavior();
    bool IsPitchingBehaviorEnabled() const { return Value(_startPitch); }

    void SetTimeBeforeMove(float seconds) { Value(_waitTimeBeforeMove) = seconds; }
    void SetTimeBeforePitch(float seconds) { Value(_waitTimeBeforePitching) = seconds; }
    void SetReadyToPitch(bool ready) { Value(_readyToPitch) = ready; }
    void SetReadyToPickOff(bool ready) { Value(_readyToPickOff) = ready; }
    void SetPitchData(std::shared_ptr<PitchData> pitch) { Value(_pitchData) = std::move(pitch); }
    std::shared_ptr<PitchData> GetPitchData() const { return Value(_pitchData); }
    void SetPitcherTargetPosition(engine::Vec3 position) { SetMovementToPosition(position); }

    bool IsPitchComplete() const { return Value(_pitchComplete); }
    void ForceIsPitchComplete() { Value(_pitchComplete) = true; }
    bool IsComebacker() const { return Value(_isComebacker); }
    // Can only raise the flag. Reset lowers it again, but ResetPitcher leaves it alone.
    void SetIsComebacker() { Value(_isComebacker) = true; }

private:
    // Lowers the start and both ready flags. The waits and the pitch data are kept.
    void ClearRequests();

    // Each slot takes its name from the table when the tree is constructed, so the names are
    // written down in one place only.
    Slot<float> _waitTimeBeforeMove{GetVariableNameString(eVariableNameIndex::WaitTimeBeforeMove)};
    Slot<float> _waitTimeBeforePitching{GetVariableNameString(eVariableNameIndex::WaitTimeBeforePitching)};
    Slot<bool> _readyToPitch{GetVariableNameString(eVariableNameIndex::ReadyToPitch)};
    Slot<bool> _readyToPickOff{GetVariableNameString(eVariableNameIndex::ReadyToPickOff)};
    Slot<std::shared_ptr<PitchData>> _pitchData{GetVariableNameString(eVariableNameIndex::PitchData)};
    Slot<bool> _startPitch{GetVariableNameString(eVariableNameIndex::StartPitch)};
    Slot<bool> _pitchComplete{GetVariableNameString(eVariableNameIndex::PitchComplete)};
    Slot<bool> _isComebacker{GetVariableNameString(eVariableNameIndex::IsComebacker)};
    Slot<bool> _setIdle{GetVariableNameString(eVariableNameIndex::SetIdle)};
};

}  // namespace game
