/*
 * Implements the resets and the start signal of the pitcher's tree, all by writing its named
 * variables. Both resets go through ClearRequests and end in the base class. They differ in the
 * idle flag, which ResetPitcher raises and Reset lowers.
 */
#include "game/fielding/trees/pitcher_bt.h"

#include <array>

#include "engine/core/data/registry.h"
#include "framework/core/log.h"

namespace game {

ENGINE_TYPE(PitcherBT, PlayerBT) {}

std::string_view PitcherBT::GetVariableNameString(eVariableNameIndex index) {
    // The order must match eVariableNameIndex, as the enumerator's value is the index. An index
    // past the end makes at() throw.
    static constexpr std::array<std::string_view, 9> kNames = {
        "WaitTimeBeforeMove", "WaitingBeforePitching", "ReadyToPitch", "ReadyToPickOff", "PitchData",
        "StartPitch",         "PitchComplete",         "IsComebacker", "SetIdle"};
    return kNames.at(static_cast<std::size_t>(index));
}

void PitcherBT::EnablePitchingBehavior() {
    if (!Value(_startPitch)) {
        framework::Log::Info("PitcherBT.EnablePitchingBehavior: the pitcher may start his pitch");
    }
    Value(_startPitch) = true;
}

void PitcherBT::ClearRequests() {
    if (Value(_startPitch)) {
        framework::Log::Info("PitcherBT: the pitcher's started pitch is called off");
    }
    Value(_startPitch) = false;
    Value(_readyToPickOff) = false;
    Value(_readyToPitch) = false;
}

void PitcherBT::ResetPitcher() {
    ClearRequests();
    Value(_setIdle) = true;
    PlayerBT::Reset();
}

void PitcherBT::Reset() {
    // When the reset is deferred, nothing here is touched, so the variables keep their values.
    if (DeferReset()) {
        return;
    }
    ClearRequests();
    Value(_setIdle) = false;
    Value(_isComebacker) = false;
    Value(_waitTimeBeforeMove) = 0.0f;
    Value(_waitTimeBeforePitching) = 0.0f;
    ResetFielderTasks();
    PlayerBT::Reset();
}

}  // namespace game
