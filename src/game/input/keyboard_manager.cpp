/*
 * Collects typed characters frame by frame in a routine on the shared instance, then hands the
 * text to the caller's callback. The callback runs in a later frame, so whatever it captures has
 * to live until then.
 */
#include "game/input/keyboard_manager.h"

#include "engine/core/data/registry.h"
#include "engine/input/devices.h"

namespace game {
namespace {

constexpr std::string_view kNumberPadCharacters = "0123456789.-";

}  // namespace

ENGINE_TYPE(KeyboardManager, engine::Component) {}

void KeyboardManager::Open(OnSetInputDelegate onSetInput) {
    Instance()->StartRoutine(Instance()->WaitForKeyboardDone(std::move(onSetInput)));
}

engine::Routine KeyboardManager::WaitForKeyboardDone(OnSetInputDelegate onSetInput) {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    std::string text;
    for (bool isDone = false; !isDone;) {
        // Waiting first keeps the Enter that opened the keyboard from closing it.
        co_await engine::NextFrame();
        isDone = devices.WasPressed(engine::Key::Escape);
        // Closing does not cut the frame short: characters typed in the same frame as Escape or
        // after Enter are still handled. A backspace on empty text does nothing.
        for (const char character : devices.TypedText()) {
            if (character == '\n') {
                isDone = true;
            } else if (character == '\b' && !text.empty()) {
                text.pop_back();
            } else if (kNumberPadCharacters.find(character) != std::string_view::npos) {
                text += character;
            }
        }
    }
    onSetInput(text);
}

}  // namespace game
