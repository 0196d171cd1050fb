#pragma once

#include <initializer_list>

#include "game/audio/audio_scripts.h"
#include "game/audio/sound_components.h"

namespace support {

/// Whether any of the park's three endless crowd murmurs still plays; a bed that went with the park is silent.
inline bool IsTheCrowdHeard() {
    const game::AudioScripts* audio = game::AudioScripts::Instance().Get();
    if (audio == nullptr) {
        return false;
    }
    for (const game::CrowdBed* bed : std::initializer_list<const game::CrowdBed*>{
             audio->CrowdDefaultLowSound.Get(), audio->CrowdDefaultMediumSound.Get(),
             audio->CrowdDefaultStrongSound.Get()}) {
        if (bed != nullptr && bed->IsPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace support
