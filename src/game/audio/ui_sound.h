#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The four sounds of the interface. The event picks which clip of the type plays.
class UISound {
public:
    ENGINE_NESTED_ENUM(SoundType, eSelect, eBack, eHighlight, eError);
    ENGINE_NESTED_ENUM(SoundEvent, eGeneric, eStartMenu, eStartGame, ePause, eUnpause, eIncrease, eDecrease, eSwapHome,
                       eReady, eUnready, eRandom, eVolume, eOpen, eWarning, eNone, eTransitionStart, eTransitionEnd);

    /// With `syncSound` the online peer hears it too.
    static void Play(SoundType soundType, SoundEvent soundEvent = SoundEvent::eGeneric, bool syncSound = false);
    static void Stop(SoundType soundType, SoundEvent soundEvent);
    static bool IsPlaying(SoundType soundType, SoundEvent soundEvent);
};

}  // namespace game
