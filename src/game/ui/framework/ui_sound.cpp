#include "game/ui/framework/ui_sound.h"

namespace game {

void UISound::Play(SoundType soundType, SoundEvent soundEvent, bool syncSound) {
    // TODO(audio): play the event on the hub's UiSelectSound, UiBackSound, UiHighlightSound or UiErrorSound.
}

void UISound::Stop(SoundType soundType, SoundEvent soundEvent) {
    // TODO(audio): stop the event's clip on the type's component.
}

bool UISound::IsPlaying(SoundType soundType, SoundEvent soundEvent) {
    // TODO(audio): ask the type's component.
    return false;
}

}  // namespace game
