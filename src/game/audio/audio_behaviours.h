#pragma once

// Small components with which content plays sounds without any game code.

#include <string>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace game {

/// Plays a sound on one of its widget's notices.
class AudioUISound : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease);

    void OnHover(bool isOver) const { PlayOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
    void OnPress(bool isPressed) const { PlayOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
    void OnClick() const { PlayOn(Trigger::OnClick); }

private:
    ENGINE_DESCRIBED(AudioUISound);

    void PlayOn(Trigger trigger) const;

    std::string SoundEvent;
    /// What plays the sound: a click, a press or release, or the pointer coming or going.
    Trigger TriggerType = Trigger::OnClick;
    /// The sound's volume, from 0 to 1.
    float Volume = 1.0f;
};

class AudioScript_UI_Bladeswipe : public engine::Component {
public:
    void PlayBladeSFX() const;

private:
    ENGINE_DESCRIBED(AudioScript_UI_Bladeswipe);
};

class PlaySoundOnStart : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(PlaySoundOnStart);

    std::string audioID;
};

/// Lets a clip's event play a sound.
class AudioCallbackInAnim : public engine::Component {
public:
    void SoundEventCallback(const std::string& soundId) const;

private:
    ENGINE_DESCRIBED(AudioCallbackInAnim);
};

class AudioMuteOnUnfocus : public engine::Component {
public:
    void OnApplicationFocus(bool focused) override;

private:
    ENGINE_DESCRIBED(AudioMuteOnUnfocus);
};

}  // namespace game
