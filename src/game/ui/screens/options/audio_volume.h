#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/audio/audio_scripts.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/models/model.h"

namespace game {

class UISettingSlider;
struct UIElementValue;

/// The main user's stored levels of music, effects and voice, from 0 to 1. The crowd follows the effects.
class AudioVolumeModel : public Model {
public:
    float GetVolume(AudioScripts::VolumeCategory category) const;
    /// Does not write the file.
    void SetVolume(AudioScripts::VolumeCategory category, float volume);
};

/// Binds a slider to one level, which is heard as it moves and stored when the screen saves.
class AudioVolumeUIController : public UIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    void IgnoreOnReady() override;
    void HandleSessionReady() override;
    void Save() override;
    void Leave() override;
    void OnEnable() override;

protected:
    AudioVolumeUIController(AudioScripts::VolumeCategory category, std::string_view descriptionKey)
        : audioCategory(category), _descriptionKey(descriptionKey) {}

    float Volume() const;
    void ShowVolume(float volume);
    virtual void OnVolumeChanged(const UIElementValue* data);
    virtual void OnVolumeChangeFinish() {}

    engine::Ref<UISettingSlider> _slider;

private:
    ENGINE_DESCRIBED(AudioVolumeUIController);

    AudioScripts::VolumeCategory audioCategory;
    std::string_view _descriptionKey;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class MusicVolumeUISettingSliderController : public AudioVolumeUIController {
public:
    MusicVolumeUISettingSliderController()
        : AudioVolumeUIController(AudioScripts::VolumeCategory::Music, "MusicVolume") {}

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(MusicVolumeUISettingSliderController);

    void OnVolumeChanged(const UIElementValue* data) override;
};

class SFXVolumeUISettingSliderController : public AudioVolumeUIController {
public:
    SFXVolumeUISettingSliderController() : AudioVolumeUIController(AudioScripts::VolumeCategory::SFX, "SfxVolume") {}

private:
    ENGINE_DESCRIBED(SFXVolumeUISettingSliderController);
};

/// Has the umpire give a sample of the new level.
class VoiceVolumeUISettingSliderController : public AudioVolumeUIController {
public:
    VoiceVolumeUISettingSliderController() : AudioVolumeUIController(AudioScripts::VolumeCategory::VO, "VoiceVolume") {}

private:
    ENGINE_DESCRIBED(VoiceVolumeUISettingSliderController);

    void OnVolumeChangeFinish() override;
};

}  // namespace game
