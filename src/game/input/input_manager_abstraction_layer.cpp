#include "game/input/input_manager_abstraction_layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/input/devices.h"

namespace game {

InputManagerAbstractionLayer* InputManagerAbstractionLayer::Instance() {
    return &engine::Global<InputManagerAbstractionLayer>();
}

const InputManagerAbstractionLayer::InputInformation* InputManagerAbstractionLayer::Find(std::string_view name) const {
    if (name.empty()) {
        throw std::invalid_argument("An input needs a name.");
    }
    const auto entry = std::ranges::find(currentFrameInputInformation, name, &InputInformation::Name);
    return entry == currentFrameInputInformation.end() ? nullptr : &*entry;
}

void InputManagerAbstractionLayer::AddInput(std::string_view eventInput, float power) {
    if (auto* entry = const_cast<InputInformation*>(Find(eventInput))) {
        entry->Status = InputStatus::Ongoing;
        entry->Power = power;
    } else {
        currentFrameInputInformation.push_back({std::string(eventInput), InputStatus::Added, power});
    }
}

bool InputManagerAbstractionLayer::GetButton(std::string_view eventName, bool /*bypassForDebugMenu*/) const {
    return Find(eventName) != nullptr;
}

bool InputManagerAbstractionLayer::GetButtonDown(std::string_view eventName, bool /*bypassForDebugMenu*/) const {
    const InputInformation* entry = Find(eventName);
    return entry != nullptr && entry->Status == InputStatus::Added;
}

bool InputManagerAbstractionLayer::GetButtonUp(std::string_view eventName, bool /*bypassForDebugMenu*/) const {
    const InputInformation* entry = Find(eventName);
    return entry != nullptr && entry->Status == InputStatus::Ending;
}

float InputManagerAbstractionLayer::GetAxis(std::string_view axisName, bool /*bypassForDebugMenu*/) const {
    const InputInformation* entry = Find(axisName);
    return entry != nullptr ? entry->Power : 0.0f;
}

bool InputManagerAbstractionLayer::anyKey() const {
    return engine::Global<engine::Devices>().IsAnyHeld();
}

bool InputManagerAbstractionLayer::singleTouch() const {
    return engine::Global<engine::Devices>().Touches().size() == 1;
}

engine::Vec3 InputManagerAbstractionLayer::acceleration() const {
    return engine::Global<engine::Devices>().Acceleration();
}

std::string InputManagerAbstractionLayer::printInput() const {
    std::string listing;
    for (const InputInformation& entry : currentFrameInputInformation) {
        listing += fmt::format("\n Key :{0} Power :{1} Status :{2}", entry.Name, entry.Power, entry.Status);
    }
    return listing;
}

void InputManagerAbstractionLayer::BeginFrame() {
    std::erase_if(currentFrameInputInformation,
                  [](const InputInformation& entry) { return entry.Status == InputStatus::Ending; });
    for (InputInformation& entry : currentFrameInputInformation) {
        entry.Status = InputStatus::Ending;
    }
}

}  // namespace game
