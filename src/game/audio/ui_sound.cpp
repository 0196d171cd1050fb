/*
 * Turns a sound type into one of the audio hub's sound components and forwards play, stop and
 * query calls to it, together with the event. The hub is looked up afresh on each call, so before
 * it exists Play and Stop do nothing and IsPlaying answers false.
 */
#include "game/audio/ui_sound.h"

#include "game/audio/audio_scripts.h"

namespace game {
namespace {

/// Null before the audio hub exists.
const RoutedUiSound* ComponentFor(UISound::SoundType soundType) {
    const AudioScripts* hub = AudioScripts::Instance();
    if (hub == nullptr) {
        return nullptr;
    }
    switch (soundType) {
        case UISound::SoundType::eSelect:
            return hub->UiSelectSound;
        case UISound::SoundType::eBack:
            return hub->UiBackSound;
        case UISound::SoundType::eHighlight:
            return hub->UiHighlightSound;
        case UISound::SoundType::eError:
            return hub->UiErrorSound;
    }
    // Reached only by a value outside the four enumerators, which callers then treat like a
    // missing hub.
    return nullptr;
}

}  // namespace

void UISound::Play(SoundType soundType, SoundEvent soundEvent, bool syncSound) {
    if (const RoutedUiSound* sound = ComponentFor(soundType)) {
        sound->Play(soundEvent, syncSound);
    }
}

void UISound::Stop(SoundType soundType, SoundEvent soundEvent) {
    if (const RoutedUiSound* sound = ComponentFor(soundType)) {
        sound->Stop(soundEvent);
    }
}

bool UISound::IsPlaying(SoundType soundType, SoundEvent soundEvent) {
    const RoutedUiSound* sound = ComponentFor(soundType);
    return sound != nullptr && sound->IsPlaying(soundEvent);
}

}  // namespace game
