/*
 * Connects interface notices, animation events, a component's start and the application's focus to
 * the audio system. Handlers registered with type.Method can be reached by name.
 */
#include "game/audio/audio_behaviours.h"

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/audio/audio_scripts.h"

namespace game {

ENGINE_TYPE(AudioUISound, engine::Component) {
    ENGINE_FIELD(SoundEvent);
    ENGINE_FIELD(TriggerType);
    ENGINE_FIELD(Volume);
    type.Method("OnHover", &AudioUISound::OnHover);
    type.Method("OnPress", &AudioUISound::OnPress);
    type.Method("OnClick", &AudioUISound::OnClick);
}

ENGINE_TYPE(AudioScript_UI_Bladeswipe, engine::Component) {
    type.Method("PlayBladeSFX", &AudioScript_UI_Bladeswipe::PlayBladeSFX);
}

ENGINE_TYPE(PlaySoundOnStart, engine::Component) {
    ENGINE_FIELD(audioID);
}

ENGINE_TYPE(AudioCallbackInAnim, engine::Component) {
    type.Method("SoundEventCallback", &AudioCallbackInAnim::SoundEventCallback);
}

ENGINE_TYPE(AudioMuteOnUnfocus, engine::Component) {}

// Every notice of the widget comes through here, and only the configured one plays. With
// TriggerType OnRelease, OnPress(true) stays silent and OnPress(false) plays. A disabled component
// or absent AudioScripts also means silence.
void AudioUISound::PlayOn(Trigger trigger) const {
    if (IsEnabled() && trigger == TriggerType && AudioScripts::IsValid()) {
        AudioScripts::Instance()->PlayAudioScript(SoundEvent, "AudioUISound", engine::kZero, Volume);
    }
}

void AudioScript_UI_Bladeswipe::PlayBladeSFX() const {
    engine::Global<engine::Audio>().Play("sfx_ui_startgame_whooshes");
}

void PlaySoundOnStart::OnStart() {
    engine::Global<engine::Audio>().PlayOn(audioID, GetNode());
}

void AudioCallbackInAnim::SoundEventCallback(const std::string& soundId) const {
    engine::Global<engine::Audio>().PlayOn(soundId, GetNode());
}

void AudioMuteOnUnfocus::OnApplicationFocus(bool focused) {
    // The mute is set on the global audio, so it is not limited to this node's sounds.
    engine::Global<engine::Audio>().SetMuted(!focused);
}

}  // namespace game
