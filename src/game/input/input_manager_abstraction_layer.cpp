/*
 * Holds the inputs of a frame as two lists of name, status and power: one for the game, one for
 * what an overlay holds back. `BeginFrame` has to come first, because it marks all that is left
 * from the last frame as ending. Writers then turn the names they write again into ongoing ones,
 * and readers judge by the status that results. A reader that ran before the writers would take a
 * held input for a released one.
 */
#include "game/input/input_manager_abstraction_layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/input/devices.h"

namespace game {

InputManagerAbstractionLayer* InputManagerAbstractionLayer::Instance() {
    return &engine::Global<InputManagerAbstractionLayer>();
}

namespace {

// The entry type is private to the class, so these helpers deduce it instead of naming it. The
// pointer leads into the vector and is good only until an entry is added or erased.
template <class Entries>
auto FindIn(Entries& entries, std::string_view name) -> decltype(&*entries.begin()) {
    using Entry = std::remove_cvref_t<decltype(*entries.begin())>;
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry == entries.end() ? nullptr : &*entry;
}

template <class Entry, class Status>
void AddTo(std::vector<Entry>& entries, std::string_view name, float power, Status added, Status ongoing) {
    if (name.empty()) {
        throw std::invalid_argument("An input needs a name.");
    }
    // An entry found here was either aged by `BeginFrame` or already written in this frame. Both
    // become ongoing, and the newest power replaces the old one.
    if (auto* entry = FindIn(entries, name)) {
        entry->Status = ongoing;
        entry->Power = power;
    } else {
        entries.push_back({std::string(name), added, power});
    }
}

template <class Entry, class Status>
void Age(std::vector<Entry>& entries, Status ending) {
    // Erasing has to come before marking, or every entry would go at once and no release would be
    // seen. A name written in frames 1 and 2 is added, then ongoing, reads as ending in frame 3
    // and is gone in frame 4.
    std::erase_if(entries, [ending](const Entry& entry) { return entry.Status == ending; });
    for (Entry& entry : entries) {
        entry.Status = ending;
    }
}

}  // namespace

const InputManagerAbstractionLayer::InputInformation* InputManagerAbstractionLayer::Find(
    std::string_view name, bool bypassForDebugMenu) const {
    if (name.empty()) {
        throw std::invalid_argument("An input needs a name.");
    }
    const InputInformation* entry = FindIn(currentFrameInputInformation, name);
    // The game's list comes first, so a name that is still ending there hides its held-back entry
    // even from a reader that passes the block.
    if (entry == nullptr && bypassForDebugMenu) {
        entry = FindIn(heldBackInputInformation, name);
    }
    return entry;
}

void InputManagerAbstractionLayer::AddInput(std::string_view eventInput, float power) {
    AddTo(currentFrameInputInformation, eventInput, power, InputStatus::Added, InputStatus::Ongoing);
}

void InputManagerAbstractionLayer::AddHeldBackInput(std::string_view eventInput, float power) {
    AddTo(heldBackInputInformation, eventInput, power, InputStatus::Added, InputStatus::Ongoing);
}

bool InputManagerAbstractionLayer::GetButton(std::string_view eventName, bool bypassForDebugMenu) const {
    // An ending entry counts as well, so this is still true in the frame in which `GetButtonUp`
    // is.
    return Find(eventName, bypassForDebugMenu) != nullptr;
}

bool InputManagerAbstractionLayer::GetButtonDown(std::string_view eventName, bool bypassForDebugMenu) const {
    const InputInformation* entry = Find(eventName, bypassForDebugMenu);
    return entry != nullptr && entry->Status == InputStatus::Added;
}

bool InputManagerAbstractionLayer::GetButtonUp(std::string_view eventName, bool bypassForDebugMenu) const {
    const InputInformation* entry = Find(eventName, bypassForDebugMenu);
    return entry != nullptr && entry->Status == InputStatus::Ending;
}

float InputManagerAbstractionLayer::GetAxis(std::string_view axisName, bool bypassForDebugMenu) const {
    const InputInformation* entry = Find(axisName, bypassForDebugMenu);
    // In the release frame this still gives the last power written; a name without an entry gives
    // 0.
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
    Age(currentFrameInputInformation, InputStatus::Ending);
    Age(heldBackInputInformation, InputStatus::Ending);
}

}  // namespace game
