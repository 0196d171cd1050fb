/*
 * Names the fields of sounds, banks and bank holders for the engine's data system, checks a bank's
 * list in OnLoaded, and has each holder add its banks to the global Audio on creation and remove
 * them on destruction.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(SoundItem) {
    ENGINE_FIELD(id);
    ENGINE_FIELD(category);
    ENGINE_FIELD(clips);
    ENGINE_FIELD(volume);
    ENGINE_FIELD(volumeVariation);
    ENGINE_FIELD(pitchVariation);
    ENGINE_FIELD(loop);
    ENGINE_FIELD(fadeIn);
    ENGINE_FIELD(fadeOut);
    ENGINE_FIELD(maxInstances);
    ENGINE_FIELD(spatial);
    ENGINE_FIELD(fullVolumeDistance);
}

ENGINE_TYPE(SoundBank, Asset) {
    ENGINE_FIELD(items);
}

ENGINE_TYPE(SoundBankHolder, Component) {
    ENGINE_FIELD(banks);
}

void SoundBank::OnLoaded() {
    // The views point into the items' own ids, so the list must not change during the check.
    std::set<std::string_view> ids;
    for (const SoundItem& item : items) {
        if (!ids.insert(item.id).second) {
            throw std::runtime_error("the sound '" + item.id + "' is listed twice");
        }
        // A null entry counts as a missing clip, just as an empty list does.
        if (item.clips.empty() || std::ranges::count(item.clips, nullptr) > 0) {
            throw std::runtime_error("the sound '" + item.id + "' lacks a clip");
        }
    }
}

void SoundBankHolder::OnCreate() {
    for (const std::shared_ptr<SoundBank>& bank : banks) {
        Global<Audio>().AddBank(bank);
    }
}

// Walks the same list as OnCreate, so banks must stay unchanged in between for the calls to pair
// up.
void SoundBankHolder::OnDestroy() {
    for (const std::shared_ptr<SoundBank>& bank : banks) {
        Global<Audio>().RemoveBank(bank);
    }
}

}  // namespace engine
