#include "game/running/runner.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/characters/parts/player_references.h"
#include "game/fielding/base.h"
#include "game/fielding/shortcuts.h"
#include "game/match/setup/player_factory.h"
#include "game/online/binary_stream.h"

namespace game {

namespace {

// The last byte of a runner's record. Its base counts from 1, so that 0 is none.
constexpr unsigned kGlovesBit = 1U << 0;
constexpr unsigned kBattingBit = 1U << 1;
constexpr unsigned kBaseShift = 2;
constexpr unsigned kActiveStateShift = 5;
constexpr unsigned kThreeBits = 7;

}  // namespace

void Runner::SerializeNetworkView(BinaryWriter& writer) {
    ZarvoAgent::SerializeNetworkView(writer);
    const auto base = static_cast<unsigned>(engine::ToInt(CurrentBaseType()) + 1);
    const auto state = static_cast<unsigned>(_activeState);
    writer.WriteByte(static_cast<std::uint8_t>((_hasGloves ? kGlovesBit : 0) | (_isBatting ? kBattingBit : 0) |
                                               base << kBaseShift | state << kActiveStateShift));
}

void Runner::DeserializeNetworkView(BinaryReader& reader, int number) {
    ZarvoAgent::DeserializeNetworkView(reader, number);
    const unsigned packed = reader.ReadByte();
    const auto base = static_cast<eBaseType>(static_cast<int>(packed >> kBaseShift & kThreeBits) - 1);
    const auto state = static_cast<eActiveState>(packed >> kActiveStateShift & kThreeBits);
    if (base > eBaseType::ke_HomePlate || state > eActiveState::Retired) {
        throw std::out_of_range("a runner's record names a base or a state that does not exist");
    }
    SetHasBattingGloves((packed & kGlovesBit) != 0);
    _isBatting = (packed & kBattingBit) != 0;
    SetCurrentBase(GetBase(base));
    SetActiveState(state);
}

void Runner::FlushRunnerStreamData(BinaryReader& reader) {
    FlushZarvoAgentStreamData(reader);
    reader.ReadByte();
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
    _battingRightHanded = battingRightHanded;
    AttachBat();
    StartRoutine(RepositionBatterNextFrame(false));
}

}  // namespace game
