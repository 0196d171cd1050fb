/*
 * Puts a new player into a fielder's position and carries the fielder's part of the state stream.
 * A pitcher or fielder change runs from BeginSubstitution to SubstitutionRoutine, which waits for
 * the character, and ends in OnFielderSubstitutionBarrier, either directly or once a multiplayer
 * barrier calls it. `_subBarrierDueToInjury` carries the reason across those frames. In the stream
 * the agent's part comes before the fielder's record, and writer and readers must keep that order.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/lifetime/event.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_stream_record.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/catcher_bt.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/presentation.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/stream_fields.h"
#include "utils/misc/constants.h"

namespace game {

// A new player takes over the position; and the fielder's record in the state stream.
void Fielder::OnPitcherSubstitution(bool /*forcedSubstitution*/, bool dueToInjury) {
    framework::Log::Info(
        "Fielder.OnPitcherSubstitution UserIsAI: {0} IsPitchingBehaviorEnabled: {1} dueToInjury: {2} - {3}",
        _fielderController->UserIsAI(), _pitcherBT->IsPitchingBehaviorEnabled(), dueToInjury, ToString());
    BeginSubstitution(dueToInjury);
}

// A change at another position is ignored, so the call may reach fielders it does not concern.
void Fielder::OnFielderSubstitution(eDefensePosition defPosition, bool dueToInjury) {
    if (defPosition != _defensivePosition) {
        return;
    }
    framework::Log::Info("Fielder.OnFielderSubstitution() defPosition: {0} - {1} dueToInjury: {2} - {3}", defPosition,
                         PlayerData() ? PlayerData()->ToString() : std::string(), dueToInjury, ToString());
    BeginSubstitution(dueToInjury);
}

void Fielder::OnBatterSubstitution(bool dueToInjury) {
    framework::Log::Info("Fielder.OnBatterSubstitution UserIsAI: {0} dueToInjury: {1} - {2}",
                         _fielderController->UserIsAI(), dueToInjury, ToString());
    if (Presentation::IsInGameplayTutorial()) {
        return;
    }
    // The tree is initialised after the reset, and the AI variable comes last because it is set on
    // the tree just initialised. In the tutorial none of this happens.
    Reset();
    InitBehaviorTree(false);
    CurrentBT()->SetAIVariable(_fielderController->UserIsAI());
}

std::shared_ptr<PlayerEntry> Fielder::CurrentEntry() const {
    return IsPitcher() ? Match().GetCurrentPitcherEntry() : Match().GetCurrentFielderEntry(_defensivePosition);
}

void Fielder::BeginSubstitution(bool dueToInjury) {
    _subBarrierDueToInjury = dueToInjury;
    // The state is set back before the routine starts; a Complete left from the previous player
    // would let the routine go on before the new character is ready.
    SetCharacterSetupState(eCharacterSetupState::Initialized);
    SetPlayerData(CurrentEntry(), Match().DefenseUniform(), Match().GetDefenseSide(),
                  DeterminePlayPosition(_defensivePosition), true, true, utils::Layers::Fielder);
    StartRoutine(SubstitutionRoutine());
}

// Waits a frame at a time until the character is complete and a controller exists, as the steps
// after it need both. A pitcher outside multiplayer then finishes at once; the others finish when
// their barrier calls back.
engine::Routine Fielder::SubstitutionRoutine() {
    using BarrierId = MultiplayerManager::BarrierId;
    while (GetCharacterSetupState() != eCharacterSetupState::Complete || !_fielderController) {
        co_await engine::NextFrame();
    }
    InitBehaviorTree(_subBarrierDueToInjury);
    if (IsPitcher() && !IsMultiplayer()) {
        OnFielderSubstitutionBarrier();
        co_return;
    }
    // Adding the position to the base number gives fielders at different positions different
    // barriers.
    const BarrierId barrier = IsPitcher()
                                  ? BarrierId::OnFielderSubstitution
                                  : static_cast<BarrierId>(engine::ToInt(BarrierId::OnFielderPitcherSubstitution) +
                                                           engine::ToInt(_defensivePosition));
    MultiplayerManager::NewBarrier(barrier, engine::Bind(this, &Fielder::OnFielderSubstitutionBarrier));
}

void Fielder::OnFielderSubstitutionBarrier() {
    // The barrier can call back many frames later, so the controller is checked again.
    if (!_fielderController) {
        return;
    }
    if (IsMultiplayer()) {
        AnimatorBridge()->networkEnabled = true;
    }
    Reset();
    _setPlayerTextureAfterSubstitution = true;
    // Repeated although the routine did it already, because Reset has run since.
    InitBehaviorTree(_subBarrierDueToInjury);
    if (IsCatcher()) {
        _catcherBT->EnableCatcherBehavior();
    }
    if (IsPitcher()) {
        const bool isComputer = _fielderController->UserIsAI();
        // The tree ticks once before pitching is enabled. That is done here just for a computer
        // pitcher who came in through an injury.
        _pitcherBT->Tick();
        if (isComputer && _subBarrierDueToInjury) {
            _pitcherBT->EnablePitchingBehavior();
        }
        CurrentBT()->SetAIVariable(isComputer);
    }
    // Cleared last, as both the tree's initialisation and the pitching check above read it.
    _subBarrierDueToInjury = false;
}

void Fielder::SerializeNetworkView(BinaryWriter& writer) {
    ZarvoAgent::SerializeNetworkView(writer);
    const bool isCatcher = IsCatcher();
    // The record does not say whether he is the catcher, so the reader works it out from the
    // object number. Both sides must agree, or the catch side is read where none was written and
    // what follows is misplaced.
    WriteStreamRecord(writer,
                      FielderStreamRecord{.isCatcher = isCatcher,
                                          .idleBlend = GetCurrentIdleBlendValue(),
                                          .catchSide = static_cast<std::int8_t>(
                                              isCatcher ? AnimatorBridge()->GetInt(DefAnimHelper::CatchSideHash) : 0)});
}

void Fielder::DeserializeNetworkView(BinaryReader& reader, int number) {
    ZarvoAgent::DeserializeNetworkView(reader, number);
    ReadStreamedAnimation(this, reader, number);
}

// Reads the same data as DeserializeNetworkView but applies none of the fielder's record, so the
// reader ends up at whatever comes next in the stream.
void Fielder::FlushStreamData(int objectNumber, BinaryReader& reader) {
    FlushZarvoAgentStreamData(reader);
    ReadStreamedAnimation(nullptr, reader, objectNumber);
}

void Fielder::ReadStreamedAnimation(Fielder* fielder, BinaryReader& reader, int objectNumber) {
    const auto record = ReadStreamRecord(
        reader, FielderStreamRecord{.isCatcher = objectNumber == engine::ToInt(eDefensePosition::ke_Catcher)});
    // Checked after the read and not before, since the record has to be consumed even with no
    // fielder to take it.
    if (fielder == nullptr) {
        return;
    }
    fielder->AnimatorBridge()->SetInt(DefAnimHelper::IdleIntTypeHash, static_cast<int>(record.idleBlend), true);
    if (record.isCatcher) {
        fielder->AnimatorBridge()->SetInt(DefAnimHelper::CatchSideHash, record.catchSide, true);
    }
}

}  // namespace game
