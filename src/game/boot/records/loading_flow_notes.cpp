/*
 * Keeps three flags in one global record and hands out references to them, so that a write through
 * one caller's reference is what the next caller reads.
 */
#include "game/boot/records/loading_flow_notes.h"

#include "engine/core/global.h"

namespace game::Utils {

namespace {

// All start false, and setting or clearing them is left to the callers.
struct LoadingFlowNotes {
    bool hasEnteredMainMenuLoadingFlow = false;
    bool hasEnteredBackEndLoadingFlow = false;
    bool hasFinishedInitialLoad = false;
};

}  // namespace

bool& HasEnteredMainMenuLoadingFlow() {
    return engine::Global<LoadingFlowNotes>().hasEnteredMainMenuLoadingFlow;
}

bool& HasEnteredBackEndLoadingFlow() {
    return engine::Global<LoadingFlowNotes>().hasEnteredBackEndLoadingFlow;
}

bool& HasFinishedInitialLoad() {
    return engine::Global<LoadingFlowNotes>().hasFinishedInitialLoad;
}

}  // namespace game::Utils
