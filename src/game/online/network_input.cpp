/*
 * Sends the main user's axes and buttons to the peer as a stream of levels, and replays the peer's
 * stream here as inputs of the network device. On the side that owns the network view, OnUpdate
 * gathers the inputs into _local and SerializeNetworkView sends them. On the observing side,
 * DeserializeNetworkView fills _remote and the held presses, which WriteRemoteInputs puts into the
 * input layer from a frame step. Neither gathering nor replaying starts until
 * SetInputNamesForNetworkUser has been given a local device number.
 */
#include "game/online/network_input.h"

#include <utility>

#include "engine/core/data/registry.h"
#include "engine/scene/runtime.h"
#include "game/boot/records/global_data.h"
#include "game/input/device_input_writer.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/state_sync_network_view.h"
#include "game/online/stream_fields.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

using InputUtils::eInput;

/// The session's main user, or null before the global data exists.
const User* SignedInMainUser() {
    return GlobalData::IsValid() ? GlobalData::Instance()->Session().MainUser() : nullptr;
}

// An entry's position is its index in the record's axes, and the same holds for the buttons below.
// Both games must therefore keep the same order, or one input would arrive as another.
constexpr std::array kStreamedAxes = {eInput::AnalogHorizontal, eInput::AnalogVertical, eInput::DPad_Horizontal,
                                      eInput::DPad_Vertical};
/// From the highest bit to the lowest.
constexpr std::array kStreamedButtons = {
    eInput::Fielding_Throw,    eInput::Fielding_Switch,  eInput::UI_LeftBumper,     eInput::UI_RightBumper,
    eInput::Pitching_Pitch,    eInput::Pitching_PickOff, eInput::UI_Back,           eInput::UI_Action2,
    eInput::UI_Action1,        eInput::UI_Select,        eInput::Modern_ThrowFirst, eInput::Modern_ThrowSecond,
    eInput::Modern_ThrowThird, eInput::Modern_ThrowHome};

// Just before the local devices write their inputs: online, all of them are the main user's.
constexpr int kBeforeNamedInputsOrder = 99;
const engine::FrameStep kOnePersonStep(
    engine::FramePhase::Devices, "one person's devices",
    [] {
        const bool isOnline =
            MultiplayerManager::IsValid() && MultiplayerManager::IsOnlineGame() && GlobalData::IsValid();
        const User* user = isOnline ? Session::Current().MainUser() : nullptr;
        const bool isLocal = user != nullptr && framework::DeviceExt::IsLocalUser(user->Device());
        // Set on every run, with nullopt too, so the redirection ends by itself once the game is
        // offline or the main user is not on a local device.
        DeviceInputWriter::Instance().SetOnePersonPlaysAs(isLocal ? std::optional(engine::ToInt(user->Device()))
                                                                  : std::nullopt);
    },
    kBeforeNamedInputsOrder);
// Right after the local devices have written their inputs, so that the match reads the peer's presses, and their
// edges, in the same frame as its own.
constexpr int kAfterNamedInputsOrder = 101;

const engine::FrameStep kRemoteInputsStep(
    engine::FramePhase::Devices, "remote inputs",
    [] {
        if (MultiplayerManager::IsValid() && MultiplayerManager::IsConnected()) {
            MultiplayerManager::Get().NetworkInput().WriteRemoteInputs();
        }
    },
    kAfterNamedInputsOrder);

bool IsLocalDeviceNumber(int device) {
    return framework::DeviceExt::IsLocalUser(static_cast<framework::Device>(device));
}

// Looks a value up by input name, under the network device or under the number in the remote
// record. With remoteDevice 2, the name of AnalogVertical for device 2 matches at i = 1 and gives
// values[1]. A name that is not streamed gives zero or false.
template <class Value, std::size_t kCount>
Value FindRemoteValue(std::string_view name, int remoteDevice, const std::array<eInput, kCount>& inputs,
                      const std::array<Value, kCount>& values) {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (name == InputUtils::GetInputName(inputs[i], framework::Device::NetworkDevice) ||
            name == InputUtils::GetInputName(inputs[i], remoteDevice)) {
            return values[i];
        }
    }
    return {};
}

}  // namespace

ENGINE_TYPE(NetworkInput, engine::Component) {
    type.Method("RPC_InformOfPause", &NetworkInput::RPC_InformOfPause);
}

void NetworkInput::OnStart() {
    MultiplayerManager::Get().InputSyncNetworkView().AddStateSyncedObject(*this);
}

// Starts a fresh exchange: levels and held presses from before are dropped, and only the peer's
// fielding scheme is kept. Any other device number changes nothing.
void NetworkInput::SetInputNamesForNetworkUser(int deviceId) {
    if (IsLocalDeviceNumber(deviceId)) {
        _local = {};
        _remote = {.device = deviceId, .scheme = _remote.scheme};
        _unwrittenPresses.fill(false);
        _isSynced = true;
    }
}

float NetworkInput::GetAxis(std::string_view axisName) const {
    return FindRemoteValue(axisName, _remote.device, kStreamedAxes, _remote.axes);
}

bool NetworkInput::GetButton(std::string_view buttonName) const {
    return FindRemoteValue(buttonName, _remote.device, kStreamedButtons, _remote.buttons);
}

bool NetworkInput::IsNetworkObserver() const {
    return !GetComponent<engine::NetworkView>()->IsMine();
}

void NetworkInput::RPC_InformOfPause(bool pause) {
    InputManagerAbstractionLayer::Instance()->SetAllowOnlyObserverUI(pause);
}

void NetworkInput::WriteRemoteInputs() {
    // Taken before the check below, so presses that came in while nothing may be replayed are
    // dropped instead of surfacing later.
    const std::array<bool, kButtonCount> presses = std::exchange(_unwrittenPresses, {});
    if (!_isSynced || !IsNetworkObserver()) {
        return;
    }
    InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    const auto network = framework::Device::NetworkDevice;
    for (std::size_t i = 0; i < kAxisCount; ++i) {
        if (_remote.axes[i] != 0.0f) {
            input.AddInput(InputUtils::GetInputName(kStreamedAxes[i], network), _remote.axes[i]);
        }
    }
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        // The level keeps a held button down in every frame between packets; the held press adds a
        // tap whose release has already arrived.
        if (_remote.buttons[i] || presses[i]) {
            input.AddInput(InputUtils::GetInputName(kStreamedButtons[i], network), 1.0f);
        }
    }
}

void NetworkInput::OnUpdate() {
    const User* user = _isSynced && !IsNetworkObserver() ? SignedInMainUser() : nullptr;
    if (user == nullptr) {
        return;
    }
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    for (std::size_t i = 0; i < kAxisCount; ++i) {
        // Axes are overwritten, so the packet carries the latest position, while the buttons below
        // only gather.
        _local.axes[i] = input.GetAxis(InputUtils::GetInputName(kStreamedAxes[i], user->Device()));
    }
    // The stream goes out every other frame and carries levels: a tap between two packets is held until it is sent.
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        _local.buttons[i] =
            _local.buttons[i] || input.GetButton(InputUtils::GetInputName(kStreamedButtons[i], user->Device()));
    }
}

// The device and the scheme are filled into a copy at sending time, with 0 and Modern when there
// is no main user. Clearing the buttons afterwards does not release a held one, as the next
// OnUpdate sets it again.
void NetworkInput::SerializeNetworkView(BinaryWriter& writer) {
    const User* user = SignedInMainUser();
    InputStreamRecord record = _local;
    record.device = user != nullptr ? engine::ToInt(user->Device()) : 0;
    record.scheme = user != nullptr ? user->Options()->FieldingControlScheme() : eFielderControlScheme::Modern;
    WriteStreamRecord(writer, record);
    // A tap is sent once.
    _local.buttons.fill(false);
}

// Reads one whole record and drops it, which leaves the reader where DeserializeNetworkView would;
// the two must read the same type.
void NetworkInput::FlushStreamData(BinaryReader& reader) {
    ReadStreamRecord<InputStreamRecord>(reader);
}

// Replaces the whole remote record, device included, but only adds to the held presses. If two
// packets arrive before one replay, the first with a button down and the second with it up,
// _remote says false while the held press stays true, so the tap is still written once.
void NetworkInput::DeserializeNetworkView(BinaryReader& reader, int /*number*/) {
    _remote = ReadStreamRecord<InputStreamRecord>(reader);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        _unwrittenPresses[i] = _unwrittenPresses[i] || _remote.buttons[i];
    }
}

}  // namespace game
