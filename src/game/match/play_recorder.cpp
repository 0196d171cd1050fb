/*
 * Holds the active recorder in shared state, paired with a reference to the object it depends on,
 * and maps bases to replay positions.
 */
#include "game/match/play_recorder.h"

#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/global.h"

namespace game {

namespace {

struct ActiveRecorder {
    PlayRecorder* recorder = nullptr;
    engine::Ref<engine::Trackable> keeper;
};

}  // namespace

PlayRecorder* PlayRecorder::Active() {
    const ActiveRecorder& active = engine::Global<ActiveRecorder>();
    // The raw pointer cannot tell that its object has gone, so the keeper decides whether it is
    // handed out.
    return active.keeper.Get() != nullptr ? active.recorder : nullptr;
}

// Runners follow the nine fielders in PositionType, so base value 1 gives 9 + 1 = 10, Runner2nd.
PlayRecorder::PositionType PlayRecorder::PositionOf(eBaseType baseType) {
    return baseType == eBaseType::ke_None
               ? PositionType::None
               : static_cast<PositionType>(static_cast<int>(PositionType::Runner1st) + engine::ToInt(baseType));
}

void PlayRecorder::SetActive(PlayRecorder* recorder, engine::Ref<engine::Trackable> keeper) {
    ActiveRecorder& active = engine::Global<ActiveRecorder>();
    active.recorder = recorder;
    active.keeper = std::move(keeper);
}

}  // namespace game
