#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(SoundItem) {
    type.Field("id", &SoundItem::id);
    type.Field("category", &SoundItem::category);
    type.Field("clips", &SoundItem::clips);
    type.Field("volume", &SoundItem::volume);
    type.Field("volumeVariation", &SoundItem::volumeVariation);
    type.Field("pitchVariation", &SoundItem::pitchVariation);
    type.Field("loop", &SoundItem::loop);
    type.Field("fadeIn", &SoundItem::fadeIn);
    type.Field("fadeOut", &SoundItem::fadeOut);
    type.Field("maxInstances", &SoundItem::maxInstances);
    type.Field("spatial", &SoundItem::spatial);
    type.Field("fullVolumeDistance", &SoundItem::fullVolumeDistance);
}

ENGINE_TYPE(SoundBank, Asset) {
    type.Field("items", &SoundBank::items);
}

ENGINE_TYPE(SoundBankHolder, Component) {
    type.Field("banks", &SoundBankHolder::banks);
}

void SoundBank::OnLoaded() {
    std::set<std::string_view> ids;
    for (const SoundItem& item : items) {
        if (!ids.insert(item.id).second) {
            throw std::runtime_error("the sound '" + item.id + "' is listed twice");
        }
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

void SoundBankHolder::OnDestroy() {
    for (const std::shared_ptr<SoundBank>& bank : banks) {
        Global<Audio>().RemoveBank(bank);
    }
}

}  // namespace engine
