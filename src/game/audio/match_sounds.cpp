/*
 * Ties the events of a match to its sounds. On creation each component finds the match above it in
 * the scene and subscribes handlers, which look up the audio hub as each event arrives. The
 * component owns its subscriptions, so clearing them in Dispose is enough to silence it.
 */
#include "game/audio/match_sounds.h"

#include "engine/core/data/registry.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(UmpireVO, engine::Component) {}

ENGINE_TYPE(GameplaySound, engine::Component) {}

void UmpireVO::OnCreate() {
    // The match's sounds are made with the match, on a node beneath it.
    BallGameModel& match = *engine::Ref<BallGameModel>(GetComponentInParent<BallGameModel>());
    _voiceEvents.Add(match.OnOut, this, [](Runner*, eOutType outType, int) {
        if (outType == eOutType::StrikeOut) {
            AudioScripts::Instance()->VoUmpireStrikeoutSound->Play();
        }
    });
    // A walk arrives as an offense event and not as an out, so it needs a handler of its own.
    _voiceEvents.Add(match.OnOffenseEvent, this, [](eOffenseEvent event, Runner*, int) {
        if (event == eOffenseEvent::Walk) {
            AudioScripts::Instance()->VoUmpireWalkSound->Play();
        }
    });
}

void UmpireVO::Dispose() {
    _voiceEvents.Clear();
}

void GameplaySound::OnCreate() {
    BallGameModel& match = *engine::Ref<BallGameModel>(GetComponentInParent<BallGameModel>());
    _soundEvents.Add(match.OnBallCaught, this,
                     [](Fielder*) { AudioScripts::Instance()->GameplayFielderCatchSound->Play(); });
    _soundEvents.Add(match.OnPitchCaught, this, [] { AudioScripts::Instance()->GameplayCatcherCatchSound->Play(); });
    // Quality, type and the no-doubt flag are read from the match while the event runs, so the
    // match must set them before it raises the event.
    _soundEvents.Add(match.OnBallHit, this, [&match](eHitType hitType, eDefensePosition) {
        const AudioScripts& hub = *AudioScripts::Instance();
        if (hitType == eHitType::Bunt) {
            hub.GameplayBatterBuntSound->Play();
        } else {
            hub.GameplayBatterSwingHitSound->Play(match.HitQuality(), match.HitType(), match.IsNoDoubter());
        }
    });
    _soundEvents.Add(match.OnBallPitched, this, [] { AudioScripts::Instance()->GameplayPitcherThrowSound->Play(); });
    _soundEvents.Add(match.OnBallThrown, this,
                     [](auto...) { AudioScripts::Instance()->GameplayFielderThrowSound->Play(); });
    // A ball missed without a touch stays silent; after a touch, the ball's speed at that moment
    // is the strength of the bounce.
    _soundEvents.Add(match.OnCatchFailed, this, [&match](Fielder*, bool, bool, bool ballTouched) {
        if (ballTouched) {
            AudioScripts::Instance()->GameplayBallBounceFence->Play(engine::Length(match.Vozazezi()->Velocity()));
        }
    });
}

void GameplaySound::Dispose() {
    _soundEvents.Clear();
}

}  // namespace game
