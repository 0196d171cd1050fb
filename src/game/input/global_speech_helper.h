#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"

/// Relays a platform's system-wide voice commands to the screens that have registered for them. No speech service is
/// attached on this platform.
namespace game::GlobalSpeechHelper {

ENGINE_ENUM(GlobalSpeechEventKind, Play, Pause, Menu, View, Back);

engine::Event<>& onPlay();
engine::Event<>& onPause();
engine::Event<>& onMenu();
engine::Event<>& onView();
engine::Event<>& onBack();

/// Where a speech service reports a command.
void OnGlobalSpeechEvent(GlobalSpeechEventKind eventKind);

/// Requests to the speech service.
inline void ForceGlobalSpeechCommands(bool /*back*/, bool /*view*/, bool /*menu*/, bool /*pause*/, bool /*play*/) {}
inline void SetEnabled(GlobalSpeechEventKind /*kind*/, bool /*enabled*/) {}

}  // namespace game::GlobalSpeechHelper
