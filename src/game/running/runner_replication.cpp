/*
 * Carries a runner's state between devices and answers the remote calls that bring in a new runner
 * or batter. Writing, reading and flushing each handle the ZarvoAgent part first and then one
 * RunnerStreamRecord. The three must change together, or a reader takes later bytes for the wrong
 * fields.
 */
#include "game/running/runner.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/characters/parts/player_references.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/match/setup/player_factory.h"
#include "game/online/binary_stream.h"
#include "game/online/stream_fields.h"
#include "game/running/runner_stream_record.h"

namespace game {

void Runner::SerializeNetworkView(BinaryWriter& writer) {
    ZarvoAgent::SerializeNetworkView(writer);
    WriteStreamRecord(
        writer,
        RunnerStreamRecord{
            .hasGloves = _hasGloves, .isBatting = _isBatting, .base = CurrentBaseType(), .state = _activeState});
}

void Runner::DeserializeNetworkView(BinaryReader& reader, int number) {
    ZarvoAgent::DeserializeNetworkView(reader, number);
    const auto record = ReadStreamRecord<RunnerStreamRecord>(reader);
    SetHasBattingGloves(record.hasGloves);
    _isBatting = record.isBatting;
    SetCurrentBase(GetBase(record.base));
    SetActiveState(record.state);
}

// Reads the same parts in the same order as DeserializeNetworkView but drops the record, so the
// reader still ends up where the next data begins.
void Runner::FlushRunnerStreamData(BinaryReader& reader) {
    FlushZarvoAgentStreamData(reader);
    ReadStreamRecord<RunnerStreamRecord>(reader);
}

void Runner::OnNetworkInstantiate() {
    PlayerFactory::Instance()->OnNetworkInstanceCreated(*this);
}

void Runner::RPC_ActivateNewRunner() {
    ActivateNewRunner(Match().GetCurrentBatterEntry(), Match().OffenseUniform(), eBaseType::ke_HomePlate);
}

void Runner::RPC_SetupNewBatter(bool battingRightHanded) {
    if (AnimatorBridge()->Animator() == nullptr) {
        AnimatorBridge()->SetAnimator(GetComponentInChildren<engine::Animator>(true));
    }
    // Stored before the bat is attached and the routine starts, so that both find the new batter's
    // side.
    _battingRightHanded = battingRightHanded;
    AttachBat();
    StartRoutine(RepositionBatterNextFrame(false));
}

}  // namespace game
