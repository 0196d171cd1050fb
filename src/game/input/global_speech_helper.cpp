/*
 * Keeps one event for each kind of voice command. Screens register through an accessor such as
 * `onPause`, and `OnGlobalSpeechEvent` raises that same event when the kind is reported.
 */
#include "game/input/global_speech_helper.h"

#include <map>

#include "engine/core/global.h"

namespace game::GlobalSpeechHelper {
namespace {

struct SpeechCommands {
    std::map<GlobalSpeechEventKind, engine::Event<>> handlers;
};

// Looking up a kind creates its event on first use, and a map never moves its entries, so
// references handed out earlier stay valid.
engine::Event<>& HandlersOf(GlobalSpeechEventKind kind) {
    return engine::Global<SpeechCommands>().handlers[kind];
}

}  // namespace

engine::Event<>& onPlay() {
    return HandlersOf(GlobalSpeechEventKind::Play);
}

engine::Event<>& onPause() {
    return HandlersOf(GlobalSpeechEventKind::Pause);
}

engine::Event<>& onMenu() {
    return HandlersOf(GlobalSpeechEventKind::Menu);
}

engine::Event<>& onView() {
    return HandlersOf(GlobalSpeechEventKind::View);
}

engine::Event<>& onBack() {
    return HandlersOf(GlobalSpeechEventKind::Back);
}

void OnGlobalSpeechEvent(GlobalSpeechEventKind eventKind) {
    HandlersOf(eventKind).Raise();
}

}  // namespace game::GlobalSpeechHelper
