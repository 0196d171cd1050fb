/*
 * Turns requests for sounds into calls on the audio hub. A component picks one of its content ids,
 * for example by interface event, pitch speed or quality of the hit, and passes it on, mostly with
 * its class's name. Crowd reactions go through the hub's crowd call, ball sounds are tied to the
 * ball's node, and playlists use the hub's static functions. Components that later shape or stop
 * what they began keep its voice or a playing flag, and their methods depend on that state.
 */
#include "game/audio/sound_components.h"

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

// Break music plays under this fixed id and not under the component's own _audioID, so starting
// and stopping must both use it.
constexpr const char* kBreakMusicId = "mu_inning_break";

AudioScripts& Hub() {
    return *AudioScripts::Instance();
}

// Gives null when there is no valid match, so each caller checks the result before using the ball.
Vozazezi* BallOfMatch() {
    return BallGameModel::IsValid() ? BallGameModel::Instance()->Vozazezi().Get() : nullptr;
}

}  // namespace

ENGINE_TYPE(SingleSound, engine::Component) {
    ENGINE_FIELD(audioID);
}

ENGINE_TYPE(CrowdReaction, engine::Component) {
    ENGINE_FIELD(audioIDPositive);
    ENGINE_FIELD(audioIDNegative);
}

ENGINE_TYPE(LayeredCrowdReaction, CrowdReaction) {
    ENGINE_FIELD(audioIDPositive2);
    ENGINE_FIELD(audioIDNegative2);
    ENGINE_FIELD(audioIDPositive3);
    ENGINE_FIELD(audioIDNegative3);
    ENGINE_FIELD(audioIDPositive4);
    ENGINE_FIELD(audioIDNegative4);
}

ENGINE_TYPE(QueuedCrowdSound, engine::Component) {
    ENGINE_FIELD(audioID);
}

ENGINE_TYPE(CrowdBed, engine::Component) {
    ENGINE_FIELD(audioID);
}

ENGINE_TYPE(BallSound, engine::Component) {
    ENGINE_FIELD(audioID);
}

// Described over Component although the class derives from BallSound: its Play uses the three ids
// below and not the inherited audioID.
ENGINE_TYPE(PitchSound, engine::Component) {
    ENGINE_FIELD(audioIDThrowSlow);
    ENGINE_FIELD(audioIDThrowMedium);
    ENGINE_FIELD(audioIDThrowFast);
}

ENGINE_TYPE(BatSound, engine::Component) {
    ENGINE_FIELD(lowAudioID);
    ENGINE_FIELD(medAudioID);
    ENGINE_FIELD(highAudioID);
    ENGINE_FIELD(noDoubtAudioID);
}

ENGINE_TYPE(BounceSound, BallSound) {
    ENGINE_FIELD(_bounceVolumeIntensityFactor);
}

ENGINE_TYPE(GroundBounceSound, BounceSound) {}

ENGINE_TYPE(FlyBallSound, engine::Component) {
    ENGINE_FIELD(audioID);
    ENGINE_FIELD(minPitch);
    ENGINE_FIELD(minHeight);
    ENGINE_FIELD(maxHeight);
    ENGINE_FIELD(pitchSlope);
    ENGINE_FIELD(distanceVolCurve);
    ENGINE_FIELD(heightVolCurve);
    ENGINE_FIELD(distanceScale);
    ENGINE_FIELD(heightScale);
}

ENGINE_TYPE(MusicPiece, engine::Component) {
    ENGINE_FIELD(_audioID);
    ENGINE_FIELD(_fadeOut);
}

ENGINE_TYPE(BreakMusic, MusicPiece) {}

ENGINE_TYPE(HomeRunMusic, MusicPiece) {
    ENGINE_FIELD(homeRunStringerFadeout);
}

ENGINE_TYPE(PlaylistMusic, engine::Component) {
    ENGINE_FIELD(fadeOut);
    ENGINE_FIELD(audioIDs);
}

ENGINE_TYPE(RallyMusic, QueuedCrowdSound) {
    ENGINE_FIELD(_fadeOut);
}

ENGINE_TYPE(GenericUiSound, engine::Component) {
    ENGINE_FIELD(audioID);
}

ENGINE_TYPE(BackSound, engine::Component) {
    ENGINE_FIELD(audioIDBack);
    ENGINE_FIELD(audioIDUnready);
    ENGINE_FIELD(audioIDUnpause);
}

ENGINE_TYPE(SelectSound, engine::Component) {
    ENGINE_FIELD(audioIDStartMenu);
    ENGINE_FIELD(audioIDSelect);
    ENGINE_FIELD(audioIDReady);
    ENGINE_FIELD(audioIDUnready);
    ENGINE_FIELD(audioIDStartGame);
    ENGINE_FIELD(audioIDPause);
    ENGINE_FIELD(audioIDValueIncrease);
    ENGINE_FIELD(audioIDValueDecrease);
    ENGINE_FIELD(audioIDRandom);
    ENGINE_FIELD(audioIDValueSwapHome);
    ENGINE_FIELD(audioIDVolume);
    ENGINE_FIELD(audioIDOpen);
    ENGINE_FIELD(audioIDWarning);
    ENGINE_FIELD(audioIDTransitionStart);
    ENGINE_FIELD(audioIDTransitionEnd);
}

ENGINE_TYPE(AudioScript_UI_Pause, engine::Component) {
    ENGINE_FIELD(audioIDPause);
    ENGINE_FIELD(audioIDUnpause);
}

ENGINE_TYPE(AnnouncerSound, engine::Component) {
    ENGINE_FIELD(audioID);
    ENGINE_FIELD(probability);
}

// The header expands the same list to declare these classes; this expansion describes each of
// them, with no fields beyond those of its kind.
#define AUDIO_SCRIPT(Field, Class, Kind) \
    ENGINE_TYPE(Class, Kind) {}
#include "game/audio/audio_scripts.inc"
#undef AUDIO_SCRIPT

// The type is taken from the object itself, so a class from the script list gets its own name
// through this inherited method. Each thread has its own map, which therefore needs no lock, and
// the returned reference survives later insertions because unordered_map does not move its
// elements when it grows.
const std::string& AudioScript::ScriptName() const {
    // Some scripts are stopped in every frame; a class's name is read out of its type once.
    thread_local std::unordered_map<const std::type_info*, std::string> names;
    const std::type_info* type = &typeid(*this);
    auto found = names.find(type);
    if (found == names.end()) {
        found = names.emplace(type, engine::ClassName(typeid(*this))).first;
    }
    return found->second;
}

void SingleSound::Play(bool syncSound) const {
    Hub().PlayAudioScript(audioID, ScriptName(), syncSound);
}

bool SingleSound::IsPlaying() const {
    return AudioScripts::IsAudioPlaying(audioID);
}

void CrowdReaction::Play(bool isPositiveReaction) const {
    Hub().PlayCrowdScript(isPositiveReaction, audioIDPositive, audioIDNegative, ScriptName());
}

// All four pairs are requested on each call, the first through the base class. A layer that
// content leaves alone asks for kEmptyCrowdSound.
void LayeredCrowdReaction::Play(bool isPositiveReaction) const {
    CrowdReaction::Play(isPositiveReaction);
    Hub().PlayCrowdScript(isPositiveReaction, audioIDPositive2, audioIDNegative2, ScriptName());
    Hub().PlayCrowdScript(isPositiveReaction, audioIDPositive3, audioIDNegative3, ScriptName());
    Hub().PlayCrowdScript(isPositiveReaction, audioIDPositive4, audioIDNegative4, ScriptName());
}

// With the same id on both sides, the reaction flag makes no difference to which sound is
// requested.
void QueuedCrowdSound::Play() const {
    Hub().PlayCrowdScript(true, audioID, audioID, ScriptName());
}

// Stopping first makes a second Play restart the murmur instead of laying another over it. The
// voice is kept for IsPlaying and also returned, so that the caller can shape it.
engine::Ref<engine::Voice> CrowdBed::Play() {
    Stop();
    _playingObject = Hub().PlayAudioScript(audioID, ScriptName());
    return _playingObject;
}

// A bed that is fading out counts as stopped, so a caller that checks this can start it again
// before the fade ends.
bool CrowdBed::IsPlaying() const {
    return _playingObject && _playingObject->IsPlaying() && !_playingObject->IsFadingOut();
}

void CrowdBed::Stop() const {
    Hub().StopAudioScript(audioID, ScriptName());
}

void CrowdBed::StopWithFade() const {
    Hub().StopAudioScript(audioID, ScriptName(), 1.0f);
}

// Without a ball the sound is still requested, only with no node to follow.
void BallSound::PlayAtBall(const std::string& id, float volume) const {
    const Vozazezi* ball = BallOfMatch();
    Hub().Play3DAudioScript(id, ScriptName(), ball != nullptr ? &ball->GetNode() : nullptr, volume);
}

void PitchSound::Play() const {
    const Vozazezi* ball = BallOfMatch();
    // A missing ball and a ball without pitch data both become None, which plays nothing;
    // PlayAtBall alone would still make a request without a ball.
    switch (ball != nullptr && ball->PitchData() ? ball->PitchData()->Type : PitchSpeedType::None) {
        case PitchSpeedType::Slow:
            return PlayAtBall(audioIDThrowSlow);
        case PitchSpeedType::Medium:
            return PlayAtBall(audioIDThrowMedium);
        case PitchSpeedType::Fast:
            return PlayAtBall(audioIDThrowFast);
        default:
            return;
    }
}

// The order of the tests matters. No doubt wins over everything, then a weak hit type takes the
// low sound whatever the quality: a Good pop-up plays low, while a Good hit of a stronger type
// plays high and one that is neither Good nor Bad plays medium.
void BatSound::Play(HitQuality hitQuality, eHitType hitType, bool noDoubt) const {
    if (noDoubt) {
        PlayAtBall(noDoubtAudioID);
    } else if (hitQuality == HitQuality::Bad || hitType == eHitType::SlowGroundBall || hitType == eHitType::PopUp) {
        PlayAtBall(lowAudioID);
    } else {
        PlayAtBall(hitQuality == HitQuality::Good ? highAudioID : medAudioID);
    }
}

void GroundBounceSound::Play(float bounceHeight) const {
    constexpr float kSoftestBounce = 0.001f;
    if (VolumeFor(bounceHeight) > kSoftestBounce) {
        BounceSound::Play(bounceHeight);
    }
}

// Only flyballReference is set here. OnUpdate hands the voice on to audioObject, so until then
// Pause and Resume do not reach the new voice.
void FlyBallSound::Play() {
    flyballReference = Hub().PlayAudioScript(audioID, ScriptName());
}

void FlyBallSound::PlayFromPlayAudioRPC() {
    flyballReference = Hub().PlayAudioScript(audioID, ScriptName(), engine::kZero, 1.0f, true, true);
}

// Asks by id, not by the kept voice.
bool FlyBallSound::Playing() const {
    return AudioScripts::IsAudioPlaying(audioID);
}

void FlyBallSound::Pause() const {
    if (audioObject) {
        audioObject->Pause();
    }
}

void FlyBallSound::Resume() const {
    if (audioObject) {
        audioObject->Resume();
    }
}

// Clears only the voice being shaped. flyballReference stays, so the next OnUpdate can pick the
// voice up again while it still exists; Destroy drops both.
void FlyBallSound::Stop(float fade) {
    Hub().StopAudioScript(audioID, ScriptName(), fade);
    audioObject = nullptr;
}

void FlyBallSound::OnUpdate() {
    audioObject = flyballReference;
    const Vozazezi* ball = audioObject ? BallOfMatch() : nullptr;
    if (ball == nullptr) {
        return;
    }
    // Clamping keeps the pitch between minPitch and minPitch + maxHeight * pitchSlope. With the
    // default pitch 1 and slope 0.05 and a maxHeight of 30, a ball at 20 gives 2.0, and anything
    // above 30 stays at 2.5.
    const float height = engine::Clamp(ball->GetPosition().y, 0.0f, maxHeight);
    const float distance = engine::Length(ball->GetGroundPosition());
    audioObject->SetPitch(minPitch + height * pitchSlope);
    // The two curves multiply, so either one at 0 silences the whistle; values of 0.5 and 0.8 give
    // a volume of 0.4.
    audioObject->SetVolume(AudioScripts::ApplyCurve(distanceVolCurve, distance, true, distanceScale) *
                           AudioScripts::ApplyCurve(heightVolCurve, height, true, heightScale));
}

void MusicPiece::Play() const {
    Hub().PlayMusicScript(_audioID, ScriptName());
}

void MusicPiece::Stop() const {
    Hub().StopMusicScript(_audioID, _fadeOut);
}

void BreakMusic::Play() {
    audioItem = engine::Global<engine::Audio>().Play(kBreakMusicId);
}

void BreakMusic::Stop() {
    constexpr float kFadeSeconds = 2.5f;
    // The voice doubles as the sign that this component started the music. Taking it out while
    // testing it makes a second Stop, or one without a Play, do nothing.
    if (std::exchange(audioItem, nullptr)) {
        engine::Global<engine::Audio>().Stop(kBreakMusicId, kFadeSeconds);
    }
}

void HomeRunMusic::Play() {
    playing = true;
    // The routine runs on the hub and Stop does not cancel it; clearing the flag is what keeps it
    // from starting the music.
    Hub().StartRoutine(WaitAndPlay());
}

engine::Routine HomeRunMusic::WaitAndPlay() {
    co_await engine::Seconds(1.0f);
    // Read after the wait: a Play followed by a Stop 0.4 seconds later finds the flag cleared at
    // one second and stays silent.
    if (playing) {
        MusicPiece::Play();
    }
}

// Must be called through HomeRunMusic: the base's Stop is not virtual, would leave the flag set
// and would fade over _fadeOut instead.
void HomeRunMusic::Stop() {
    playing = false;
    Hub().StopMusicScript(_audioID, homeRunStringerFadeout);
}

// Takes its list by value, so the shuffle works on a copy and audioIDs keeps the order from
// content.
std::vector<std::string> PlaylistMusic::RandomlyShuffle(std::vector<std::string> strings) {
    engine::CosmeticRandom().Shuffle(strings);
    return strings;
}

void PlaylistMusic::ShuffleAndCreatePlaylist() {
    // The list is kept exactly as the mixer receives it, because Play compares the two to see
    // whether the mixer still holds this component's order.
    shuffledList = RandomlyShuffle(audioIDs);
    AudioScripts::CreatePlaylist(shuffledList);
}

void PlaylistMusic::Play() {
    // The playlist may have been stopped without this component, as on the way into the derby: the mixer says
    // whether one still plays.
    playing = true;
    // The game has one playlist, and the derby's player fills it with its own tracks: this one puts its own back
    // before it starts, or the menus would play the derby's under names that they do not know.
    if (!AudioScripts::IsPlaylistPlaying() && AudioScripts::Playlist() != shuffledList) {
        // This draws a new order and does not bring back the earlier one. A list that still
        // matches, as straight after OnCreate, starts as it is.
        ShuffleAndCreatePlaylist();
    }
    AudioScripts::PlayPlaylist();
}

void PlaylistMusic::Stop() {
    // Clearing the flag while testing it means that a repeated Stop cannot end a playlist that
    // something else has started since.
    if (std::exchange(playing, false)) {
        AudioScripts::StopPlaylist();
    }
}

void PlaylistMusic::PlayPrevious() const {
    AudioScripts::PlayPreviousSongInPlaylist();
}

void PlaylistMusic::PlayNext() const {
    AudioScripts::PlayNextSongInPlaylist();
}

void PlaylistMusic::RestartPlaylist() const {
    AudioScripts::RestartPlaylist();
}

void RallyMusic::Stop() const {
    Hub().StopAudioScript(audioID, ScriptName(), _fadeOut);
}

// Play, Stop and IsPlaying each look the id up again, so GetAudioId must keep giving the same id
// for an event, or Stop would miss the sound that Play began.
void RoutedUiSound::Play(SoundEvent value, bool syncSound) const {
    Hub().PlayAudioScript(GetAudioId(value), ScriptName(), syncSound);
}

void RoutedUiSound::Stop(SoundEvent value) const {
    Hub().StopAudioScript(GetAudioId(value), ScriptName());
}

bool RoutedUiSound::IsPlaying(SoundEvent value) const {
    return AudioScripts::IsAudioPlaying(GetAudioId(value));
}

std::string BackSound::GetAudioId(SoundEvent value) const {
    switch (value) {
        case SoundEvent::eGeneric:
            return audioIDBack;
        case SoundEvent::eUnpause:
            return audioIDUnpause;
        case SoundEvent::eUnready:
            return audioIDUnready;
        default:
            return {};
    }
}

std::string SelectSound::GetAudioId(SoundEvent value) const {
    // The table refers to the fields without copying them, so only the matching id is copied, on
    // return. An event without a row falls through to the empty result.
    const std::pair<SoundEvent, const std::string&> sounds[] = {
        {SoundEvent::eGeneric, audioIDSelect},
        {SoundEvent::eStartMenu, audioIDStartMenu},
        {SoundEvent::eStartGame, audioIDStartGame},
        {SoundEvent::ePause, audioIDPause},
        {SoundEvent::eIncrease, audioIDValueIncrease},
        {SoundEvent::eDecrease, audioIDValueDecrease},
        {SoundEvent::eSwapHome, audioIDValueSwapHome},
        {SoundEvent::eReady, audioIDReady},
        {SoundEvent::eRandom, audioIDRandom},
        {SoundEvent::eVolume, audioIDVolume},
        {SoundEvent::eOpen, audioIDOpen},
        {SoundEvent::eWarning, audioIDWarning},
        {SoundEvent::eTransitionStart, audioIDTransitionStart},
        {SoundEvent::eTransitionEnd, audioIDTransitionEnd},
    };
    for (const auto& [event, id] : sounds) {
        if (event == value) {
            return id;
        }
    }
    return {};
}

std::string AudioScript_UI_Pause::GetAudioId(SoundEvent value) const {
    // Here the generic event stands for pausing; ePause itself has no sound in this class, so
    // callers ask for eGeneric.
    if (value == SoundEvent::eGeneric) {
        return audioIDPause;
    }
    return value == SoundEvent::eUnpause ? audioIDUnpause : "";
}

void AnnouncerSound::Play() {
    engine::RandomStream& random = engine::CosmeticRandom();
    // The draw is compared as a percentage: a probability of 25 speaks on about one call in four,
    // and 0 never does, since no draw lies below it. A skipped call leaves the voice of the last
    // line in place.
    if (random.Range(0.0f, 100.0f) >= probability) {
        return;
    }
    audioObject = Hub().PlayAudioScript(audioID, ScriptName());
    // The request may yield no voice, so the random pan is set only when there is one.
    if (audioObject) {
        audioObject->SetPan(random.Range(-0.5f, 0.5f));
    }
}

}  // namespace game
