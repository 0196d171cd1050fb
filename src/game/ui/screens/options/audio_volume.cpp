/*
 * Links the volume sliders of the options screen to the audio system and to the main user's
 * options. A controller's Init fills the slider from the stored level, each movement changes only
 * what is heard, and Save writes the slider's value into the options. When the session becomes
 * ready, the stored level is shown again. The music and voice controllers add their own reactions
 * to this shared path.
 */
#include "game/ui/screens/options/audio_volume.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "game/audio/video/video_manager.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/steppers/ui_setting_slider.h"

namespace game {

using VolumeCategory = AudioScripts::VolumeCategory;

ENGINE_TYPE(AudioVolumeUIController, UIController) {}
ENGINE_TYPE(MusicVolumeUISettingSliderController, AudioVolumeUIController) {}
ENGINE_TYPE(SFXVolumeUISettingSliderController, AudioVolumeUIController) {}
ENGINE_TYPE(VoiceVolumeUISettingSliderController, AudioVolumeUIController) {}

// Needs a main user, whose options are read without a test. Categories other than music and voice
// all read the effects level.
float AudioVolumeModel::GetVolume(VolumeCategory category) const {
    const Options& options = *UISession::MainUser()->Options();
    switch (category) {
        case VolumeCategory::Music:
            return options.MusicVolumeValue();
        case VolumeCategory::VO:
            return options.VoiceVolumeValue;
        default:
            return options.SfxVolumeValue;
    }
}

// Narrower than GetVolume: a category other than these three stores nothing and reports nothing,
// though it can be read.
void AudioVolumeModel::SetVolume(VolumeCategory category, float volume) {
    Options& options = *UISession::MainUser()->Options();
    if (category == VolumeCategory::Music) {
        AnalyticsEvents::MusicVolumeChange();
        options.SetMusicVolumeValue(volume);
    } else if (category == VolumeCategory::SFX) {
        AnalyticsEvents::SFXVolumeChange();
        options.SfxVolumeValue = volume;
    } else if (category == VolumeCategory::VO) {
        AnalyticsEvents::VoiceVolumeChange();
        options.VoiceVolumeValue = volume;
    }
}

float AudioVolumeUIController::Volume() const {
    return App::M().AudioVolume().GetVolume(audioCategory);
}

void AudioVolumeUIController::ShowVolume(float volume) {
    if (_slider) {
        _slider->SetValue(volume);
    }
}

void AudioVolumeUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    UIController::Init(element, component, view);
    // The element must be a UISettingSlider, since the result of the cast is used at once.
    _slider = dynamic_cast<UISettingSlider*>(element);
    _slider->SetDescription(engine::Localize(_descriptionKey));
    // The slider is filled before the handlers below are added, so showing the stored level does
    // not count as a change by the user.
    ShowVolume(Volume());
    if (view != nullptr) {
        view->SetUIElementActive(&element->GetNode(), IsMainUser());
    }
    _slider->OnValueChanged.Add(this, &AudioVolumeUIController::OnVolumeChanged);
    _subscriptions.Add(_slider->OnValueChangeFinish, this, &AudioVolumeUIController::OnVolumeChangeFinish);
}

void AudioVolumeUIController::OnEnable() {
    // Removing first keeps a single handler on the session however often the controller is
    // enabled.
    IgnoreOnReady();
    if (Session* session = UISession::Current()) {
        session->OnReady.Add(this, &AudioVolumeUIController::HandleSessionReady);
    }
}

void AudioVolumeUIController::IgnoreOnReady() {
    if (Session* session = UISession::Current()) {
        session->OnReady.RemoveAll(this);
    }
}

void AudioVolumeUIController::HandleSessionReady() {
    ShowVolume(Volume());
}

void AudioVolumeUIController::Save() {
    App::M().AudioVolume().SetVolume(audioCategory, _slider->Value());
}

void AudioVolumeUIController::Leave() {
    _subscriptions.Clear();
}

// Touches the sound but not the options. Moving from 0.8 to 0.3 is heard at 0.3 at once, while the
// stored level stays 0.8 until Save.
void AudioVolumeUIController::OnVolumeChanged(const UIElementValue*) {
    AudioScripts::Instance()->SetCategoryVolume(audioCategory, _slider->Value());
}

void MusicVolumeUISettingSliderController::OnCreate() {
    if (const game::User* user = UISession::MainUser()) {
        // Lets the slider follow a music level that is changed elsewhere. Without a main user at
        // creation nothing is bound.
        user->Options()->OnMusicVolumeChanged.Add(this, &MusicVolumeUISettingSliderController::ShowVolume);
    }
}

// Video sound has its own volume, so it is given the music level too.
void MusicVolumeUISettingSliderController::OnVolumeChanged(const UIElementValue* data) {
    AudioVolumeUIController::OnVolumeChanged(data);
    if (VideoManager::IsValid()) {
        VideoManager::Instance()->SetAudioVolume(_slider->Value());
    }
}

// Runs when a change ends, not on each movement. A sample that is still playing is left to finish
// instead of being started over.
void VoiceVolumeUISettingSliderController::OnVolumeChangeFinish() {
    const auto& sample = AudioScripts::Instance()->VoUmpirePlayBallSound;
    if (!sample->IsPlaying()) {
        sample->Play(false);
    }
}

}  // namespace game
