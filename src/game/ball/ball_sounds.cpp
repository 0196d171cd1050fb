#include "game/ball/ball_sounds.h"

#include "game/audio/audio_scripts.h"
#include "game/boot/global_data.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

void BallSounds::PlayGroundBounce(float strength) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceGround->Play(strength);
    }
}

void BallSounds::PlayFenceBounce(float speed) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceFence->Play(speed);
    }
}

void BallSounds::PlayFoulPole(float height) {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayBallBounceFoulPole->Play(height);
    }
}

void BallSounds::StopFlight() {
    if (const AudioScripts* audio = AudioScripts::Instance()) {
        audio->GameplayFlyBall->Stop(0.0f);
    }
}

void BallSounds::StartFlight(float maxHeight) {
    StopFlight();
    const AudioScripts* audio = AudioScripts::Instance();
    if (audio != nullptr && maxHeight >= audio->GameplayFlyBall->MinHeight()) {
        audio->GameplayFlyBall->Play();
    }
}

void BallSounds::Pause(bool pause, bool keepGameplayVolume) {
    const AudioScripts* audio = AudioScripts::Instance();
    if (audio == nullptr) {
        return;
    }
    float volume = 0.0f;
    if (pause) {
        audio->GameplayFlyBall->Pause();
    } else {
        audio->GameplayFlyBall->Resume();
        const User* user = GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
        volume = user != nullptr && user->Options() ? user->Options()->SfxVolumeValue : 1.0f;
    }
    if (!keepGameplayVolume) {
        AudioScripts::ApplyCategoryVolume(AudioScripts::kGameplayCategoryName, volume);
    }
}

}  // namespace game
