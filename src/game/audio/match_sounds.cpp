#include "game/audio/match_sounds.h"

#include "engine/core/data/registry.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(UmpireVO, engine::Component) {}

ENGINE_TYPE(GameplaySound, engine::Component) {}

void UmpireVO::OnCreate() {
    BallGameModel& match = *BallGameModel::Instance();
    match.OnOut.Add(this, [](Runner*, eOutType outType, int) {
        if (outType == eOutType::StrikeOut) {
            AudioScripts::Instance()->VoUmpireStrikeoutSound->Play();
        }
    });
    match.OnOffenseEvent.Add(this, [](eOffenseEvent event, Runner*, int) {
        if (event == eOffenseEvent::Walk) {
            AudioScripts::Instance()->VoUmpireWalkSound->Play();
        }
    });
}

void UmpireVO::Dispose() {
    BallGameModel::Instance()->OnOut.RemoveAll(this);
    BallGameModel::Instance()->OnOffenseEvent.RemoveAll(this);
}

void GameplaySound::OnCreate() {
    BallGameModel& match = *BallGameModel::Instance();
    match.OnBallCaught.Add(this, [](Fielder*) { AudioScripts::Instance()->GameplayFielderCatchSound->Play(); });
    match.OnPitchCaught.Add(this, [] { AudioScripts::Instance()->GameplayCatcherCatchSound->Play(); });
    match.OnBallHit.Add(this, [&match](eHitType hitType, eDefensePosition) {
        const AudioScripts& hub = *AudioScripts::Instance();
        if (hitType == eHitType::Bunt) {
            hub.GameplayBatterBuntSound->Play();
        } else {
            hub.GameplayBatterSwingHitSound->Play(match.HitQuality(), match.HitType(), match.IsNoDoubter());
        }
    });
    match.OnBallPitched.Add(this, [] { AudioScripts::Instance()->GameplayPitcherThrowSound->Play(); });
    match.OnBallThrown.Add(this, [](auto...) { AudioScripts::Instance()->GameplayFielderThrowSound->Play(); });
    match.OnCatchFailed.Add(this, [&match](Fielder*, bool, bool, bool ballTouched) {
        if (ballTouched) {
            AudioScripts::Instance()->GameplayBallBounceFence->Play(engine::Length(match.Vozazezi()->Velocity()));
        }
    });
}

void GameplaySound::Dispose() {
    BallGameModel& match = *BallGameModel::Instance();
    for (engine::EventBase* event :
         std::initializer_list<engine::EventBase*>{&match.OnBallCaught, &match.OnPitchCaught, &match.OnBallHit,
                                                   &match.OnBallPitched, &match.OnBallThrown, &match.OnCatchFailed}) {
        event->RemoveAll(this);
    }
}

}  // namespace game
