#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A sound that the game asks for by its id.
struct SoundItem {
    ENGINE_DESCRIBED(SoundItem);

    std::string id;
    std::string category;
    /// Variations: one is picked at random, but never the same twice running.
    std::vector<std::shared_ptr<SoundClip>> clips;
    float volume = 1.0f;
    /// Each play is up to this share louder or softer, and higher or lower.
    float volumeVariation = 0.0f;
    float pitchVariation = 0.0f;
    bool loop = false;
    float fadeIn = 0.0f;
    /// Used when it is stopped without a length of fade.
    float fadeOut = 0.0f;
    /// When this many are playing, a new one takes the place of the oldest. 0 for no limit.
    int maxInstances = 0;
    /// How much its place counts, from 0 (heard alike everywhere) to 1 (panned, and softer with distance).
    float spatial = 0.0f;
    /// Within this distance of the listener it is at full volume.
    float fullVolumeDistance = 20.0f;
};

/// A list of sounds: {"type": "SoundBank", "items": [{"id": "Bat", "category": "Gameplay", "clips": ["a.ogg"]}]}.
class SoundBank : public Asset {
public:
    ENGINE_DESCRIBED(SoundBank);

    std::vector<SoundItem> items;

    void OnLoaded() override;
};

/// Makes its banks' sounds available for as long as it lives.
class SoundBankHolder : public Component {
public:
    ENGINE_DESCRIBED(SoundBankHolder);

    std::vector<std::shared_ptr<SoundBank>> banks;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
