/*
 * Takes requests for sounds and music, decides whether this machine may play them, and passes them
 * to the engine's mixer. Offline, requests go straight through. Online, the peer that owns the
 * network view sends a remote call and then plays the sound itself, while the other peer plays
 * what arrives through the RPC_ methods, which re-enter the same play and stop methods with flags
 * set. Crowd sounds take a detour through a queue that OnUpdate empties one at a time. Volumes are
 * set per category, and saved options are faded in by a routine.
 */
#include "game/audio/audio_scripts.h"

#include <initializer_list>

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/records/ui_constants.h"

namespace game {
namespace {

// Multiplied in on pause and divided out on resume, so it must not be zero.
constexpr float kInMenuCrowdAttenuation = 0.5f;
constexpr float kTimeToFadeCategory = 1.5f;
// Seconds a queued crowd sound waits at the front, and so the smallest gap between two of them.
constexpr float kCrowdSoundDelay = 0.067f;
// Upper limit, in seconds, for a fade length that arrives from the other peer.
constexpr float kLongestRemoteFade = 10.0f;
constexpr int kAudioNetworkGroup = 3;
// Both audio RPC receivers compare the script name with this text and hand a match to
// GameplayFlyBall instead of playing or stopping by audio id.
constexpr std::string_view kFlyBallScriptName = "AudioScript_Gameplay_FlyBall";

engine::Audio& Mixer() {
    return engine::Global<engine::Audio>();
}

bool IsOnlineGameInProgress() {
    return MultiplayerManager::IsOnlineGame();
}

bool IsVideoPlaying() {
    return GlobalData::IsValid() && GlobalData::Instance()->IsVideoPlaying;
}

}  // namespace

// The method names are looked up when a remote call arrives, so they must stay the same as the
// strings given to SendRPC.
ENGINE_TYPE(AudioScripts, engine::Component) {
    ENGINE_FIELD(uiConstants);
    type.Method("RPC_PlayAudioScript", &AudioScripts::RPC_PlayAudioScript);
    type.Method("RPC_StopAudioScript", &AudioScripts::RPC_StopAudioScript);
    type.Method("RPC_PlayMusicScript", &AudioScripts::RPC_PlayMusicScript);
    type.Method("RPC_StopMusicScript", &AudioScripts::RPC_StopMusicScript);
}

void AudioScripts::Init() {
    _view = GetComponent<engine::NetworkView>();
    _view->SetGroup(kAudioNetworkGroup);
    engine::KeepAcrossLoads(GetNode());
// Expands to one assignment for each entry of the list. The header expands the same list to
// declare the fields, so an entry added there is both declared and found here.
#define AUDIO_SCRIPT(Field, Class, Kind) Field = GetComponentInChildren<Class>();
#include "game/audio/audio_scripts.inc"
#undef AUDIO_SCRIPT
    // Equals a user volume of 1.0 until the options arrive and replace it.
    ApplyCategoryVolume(kMusicCategoryName, uiConstants->musicVolumeMultiplier);
    // Each user's options, as they are loaded, set the volumes while this is the sound of the game.
    User::OnAnyOptionsLoaded().Add(this, [this](const Options& options) {
        if (Instance().Get() == this) {
            LoadCategoryVolume(VolumeCategory::Music, options.MusicVolumeValue());
            LoadCategoryVolume(VolumeCategory::SFX, options.SfxVolumeValue);
            LoadCategoryVolume(VolumeCategory::VO, options.VoiceVolumeValue);
        }
    });
}

// Reaches the other peers but not this one, so callers that want the sound here must also play or
// stop it locally.
template <class... Args>
void AudioScripts::SendRPC(const char* name, const Args&... args) {
    RPCManager::SendRPC(*_view, eRPCType::Audio, name, engine::RemoteCallMode::Others,
                        engine::MakeRemoteArguments(args...));
}

// True just for the connected owner of a view that has been given an id. A default id, as
// UnsetNetworkViewID leaves it, turns sending off. The peer that receives a call does not own the
// view, which keeps a stop it carries out from being sent back.
bool AudioScripts::ShouldSendRPC() const {
    return IsOnlineGameInProgress() && MultiplayerManager::IsConnected() && _view &&
           _view->ViewId() != engine::NetworkViewId() && _view->IsMine();
}

// The id is set at once, but sending for the audio group is enabled when the barrier calls back.
// Unsetting the id ends in the same callback.
void AudioScripts::SetNetworkViewID(engine::NetworkViewId viewID) {
    _view->SetViewId(viewID);
    MultiplayerManager::NewBarrier(BarrierId::SetAudioViewID,
                                   engine::Bind(this, &AudioScripts::OnSetNetworkViewIDBarrier));
}

void AudioScripts::UnsetNetworkViewID() {
    _view->SetViewId({});
    MultiplayerManager::NewBarrier(BarrierId::UnsetAudioViewID,
                                   engine::Bind(this, &AudioScripts::OnSetNetworkViewIDBarrier));
}

void AudioScripts::OnSetNetworkViewIDBarrier() {
    engine::Network::Get().SetSendingEnabled(kAudioNetworkGroup, true);
}

// Returns null whenever nothing is played, so callers must check the voice. Offline the sound
// plays whatever syncSound says. Online, the owner's synchronised sound is sent and played, a
// sound that came by RPC is played without being sent on, and anything else is dropped.
engine::Ref<engine::Voice> AudioScripts::PlayAudioScript(const std::string& audioID, const std::string& scriptName,
                                                         engine::Vec3 position, float volume, bool syncSound,
                                                         bool cameFromPlayAudioRPC) {
    if (audioID.empty() || IsVideoPlaying()) {
        return nullptr;
    }
    if (syncSound && ShouldSendRPC()) {
        SendRPC("RPC_PlayAudioScript", audioID, position, volume, scriptName);
    } else if (!cameFromPlayAudioRPC && IsOnlineGameInProgress()) {
        // Reached online by a peer that may not send, and by the owner when syncSound is false: a
        // sound the other side would not hear is not played here either.
        return nullptr;
    }
    return Mixer().PlayAt(audioID, position, volume);
}

engine::Ref<engine::Voice> AudioScripts::PlayAudioScript(const std::string& audioID, const std::string& scriptName,
                                                         bool syncSound) {
    return PlayAudioScript(audioID, scriptName, engine::kZero, 1.0f, syncSound);
}

// A missing node puts the sound at the origin rather than dropping it.
engine::Ref<engine::Voice> AudioScripts::Play3DAudioScript(const std::string& audioID, const std::string& scriptName,
                                                           const engine::Node* transform, float volume) {
    return PlayAudioScript(audioID, scriptName, transform != nullptr ? transform->Position() : engine::kZero, volume);
}

// Queues the sound instead of playing it. The returned handle is shared with the queue entry, so
// the caller sees Obj filled in once OnUpdate has played it, and can pass the handle to
// StopDelayedAudioScript before or after that.
std::shared_ptr<AudioScripts::AudioIds> AudioScripts::PlayCrowdScript(bool isPositiveReaction,
                                                                      const std::string& audioIDPositive,
                                                                      const std::string& audioIDNegative,
                                                                      const std::string& scriptName) {
    const std::string& id = isPositiveReaction ? audioIDPositive : audioIDNegative;
    if (id == kEmptyCrowdSound) {
        return nullptr;
    }
    _soundQueue.push_back({id, scriptName, kCrowdSoundDelay, std::make_shared<AudioIds>(_nextAudioIds++)});
    return _soundQueue.back().ids;
}

// All waiting delays run down together, but at most the front entry is played in a frame. Three
// sounds queued in one frame start after about 0.067, 0.134 and 0.201 seconds, each rounded up to
// the next frame.
void AudioScripts::OnUpdate() {
    for (CrowdEvent& event : _soundQueue) {
        event.delay -= engine::Time::Delta();
    }
    if (_soundQueue.empty() || _soundQueue.front().delay > 0.0f) {
        return;
    }
    // Taken out before the pop, which destroys the entry.
    const CrowdEvent event = std::move(_soundQueue.front());
    _soundQueue.pop_front();
    event.ids->Obj = PlayAudioScript(event.id, event.scriptName);
    if (!_soundQueue.empty()) {
        // Sounds queued together have run down together. Without this fresh delay they would start
        // on successive frames.
        _soundQueue.front().delay = kCrowdSoundDelay;
    }
}

// A sound still waiting is simply removed from the queue. If none was removed, it has already had
// its turn, and it is stopped by its audio id, provided that it gave a voice.
void AudioScripts::StopDelayedAudioScript(const AudioIds& ids, const std::string& scriptName) {
    const auto isIt = [id = ids.LocalId](const CrowdEvent& event) { return event.ids->LocalId == id; };
    if (std::erase_if(_soundQueue, isIt) == 0 && ids.Obj) {
        StopAudioScript(ids.Obj->Id(), scriptName);
    }
}

// Unlike playing, stopping works locally on either peer. The owner also tells the other one.
void AudioScripts::StopAudioScript(const std::string& audioID, const std::string& scriptName, float fadeOutLenght) {
    if (audioID.empty()) {
        return;
    }
    if (ShouldSendRPC()) {
        SendRPC("RPC_StopAudioScript", audioID, fadeOutLenght, scriptName);
    }
    Mixer().Stop(audioID, fadeOutLenght);
}

// The old music is cut first, even for an empty id, so an empty id means silence. For the online
// owner this sends a stop and then a play, in that order. A peer that may not send loses its music
// here and waits for the owner's call.
void AudioScripts::PlayMusicScript(const std::string& audioID, const std::string&, bool cameFromPlayMusicRPC) {
    StopMusicScript(0.0f);
    if (audioID.empty()) {
        return;
    }
    if (ShouldSendRPC()) {
        SendRPC("RPC_PlayMusicScript", audioID);
    } else if (!cameFromPlayMusicRPC && IsOnlineGameInProgress()) {
        return;
    }
    Mixer().PlayMusic(audioID);
}

// With an id, this does nothing unless that piece is the current music. The message carries just
// the fade, so the receiver stops whatever music it is playing.
void AudioScripts::StopMusicScript(const std::string& audioID, float fadeTime) {
    if (!audioID.empty() && !IsMusicPlaying(audioID)) {
        return;
    }
    if (ShouldSendRPC()) {
        SendRPC("RPC_StopMusicScript", fadeTime);
    }
    Mixer().StopMusic(fadeTime);
}

// Values from the network are checked before use: a position or volume that is not finite drops
// the call, a position is shortened to 1000 units from the origin, and volume is held between 0
// and 1. The last two arguments keep the sound from being sent back and let it pass the online
// check.
void AudioScripts::RPC_PlayAudioScript(std::string audioID, engine::Vec3 position, float volume,
                                       std::string scriptName) {
    if (scriptName == kFlyBallScriptName) {
        GameplayFlyBall->PlayFromPlayAudioRPC();
    } else if (engine::IsFinite(position) && std::isfinite(volume)) {
        constexpr float kFarthestSound = 1000.0f;
        PlayAudioScript(audioID, "", engine::ClampLength(position, kFarthestSound), engine::Clamp01(volume), false,
                        true);
    }
}

void AudioScripts::RPC_StopAudioScript(std::string audioID, float fadeOutLenght, std::string scriptName) {
    if (scriptName == kFlyBallScriptName) {
        GameplayFlyBall->Stop(0.0f);
    } else if (std::isfinite(fadeOutLenght)) {
        // Only the upper end is limited: 60 becomes 10, while -1 passes through and still means
        // the sound's own fade.
        StopAudioScript(audioID, "", std::min(fadeOutLenght, kLongestRemoteFade));
    }
}

void AudioScripts::RPC_PlayMusicScript(std::string audioID) {
    // The flag lets the piece past the check that silences a peer which may not send.
    PlayMusicScript(audioID, "", true);
}

void AudioScripts::RPC_StopMusicScript(float fadeTime) {
    if (std::isfinite(fadeTime)) {
        StopMusicScript(std::min(fadeTime, kLongestRemoteFade));
    }
}

bool AudioScripts::IsMusicPlaying(const std::string& audioID) {
    // A piece that has given way to the next one may still be heard fading out, but it is no longer the music.
    const engine::Ref<engine::Voice> music = Mixer().Music();
    return music && music->Id() == audioID && music->IsPlaying();
}

bool AudioScripts::IsAudioPlaying(const std::string& audioID) {
    return Mixer().IsPlaying(audioID);
}

bool AudioScripts::IsAudioFadingOut(const std::string& audioID) {
    return Mixer().IsFadingOut(audioID);
}

void AudioScripts::CreatePlaylist(std::vector<std::string> audioItemIds) {
    Mixer().SetPlaylist(std::move(audioItemIds));
}

const std::vector<std::string>& AudioScripts::Playlist() {
    return Mixer().Playlist();
}

bool AudioScripts::IsPlaylistPlaying() {
    return Mixer().IsPlaylistPlaying();
}

// Leaves a running playlist alone. The playlist methods speak straight to the mixer, so none of
// them is sent to the other peer.
void AudioScripts::PlayPlaylist() {
    if (!Mixer().IsPlaylistPlaying()) {
        Mixer().PlayPlaylist();
    }
}

void AudioScripts::StopPlaylist() {
    Mixer().StopMusic(1.0f);
}

void AudioScripts::PlayNextSongInPlaylist() {
    Mixer().PlayNextInPlaylist();
}

void AudioScripts::PlayPreviousSongInPlaylist() {
    Mixer().PlayPreviousInPlaylist();
}

// Goes past the check in PlayPlaylist, which would leave a running list where it is.
void AudioScripts::RestartPlaylist() {
    Mixer().StopMusic();
    Mixer().PlayPlaylist();
}

// Spreads one user setting over the mixer categories it governs. Music and stingers are also
// scaled by their own multipliers: 0.8 with a multiplier of 0.5 is applied as 0.4.
void AudioScripts::SetCategoryVolume(VolumeCategory category, float volume) {
    switch (category) {
        case VolumeCategory::Music:
            ApplyCategoryVolume(kMusicCategoryName, volume * uiConstants->musicVolumeMultiplier);
            ApplyCategoryVolume(kStingerMusicCategoryName, volume * uiConstants->musicStingerVolumeMultiplier);
            break;
        case VolumeCategory::SFX:
            ApplyCategoryVolume(kUICategoryName, volume);
            ApplyCategoryVolume(kGameplayCategoryName, volume);
            // The crowd follows the effects volume. While paused it stays halved, 0.8 giving 0.4,
            // so moving the slider in the pause menu does not undo the attenuation.
            SetCategoryVolume(VolumeCategory::Crowd,
                              _inMenuCrowdAttenuated ? volume * kInMenuCrowdAttenuation : volume);
            break;
        case VolumeCategory::VO:
            ApplyCategoryVolume(kVOCategoryName, volume);
            break;
        case VolumeCategory::Crowd:
            ApplyCategoryVolume(kCrowdCategoryName, volume);
            ApplyCategoryVolume(kRallyCategoryName, volume);
            break;
    }
}

void AudioScripts::ApplyCategoryVolume(const char* categoryName, float volume) {
    Mixer().SetCategoryVolume(categoryName, volume);
}

void AudioScripts::LoadCategoryVolume(VolumeCategory category, float volumeTarget) {
    // Indexed by VolumeCategory, so the order must follow the enum: Music, SFX, VO. Crowd lies
    // past the end and fades from zero.
    constexpr const char* kLeadingCategories[] = {kMusicCategoryName, kGameplayCategoryName, kVOCategoryName};
    const auto index = static_cast<size_t>(category);
    const float current =
        index < std::size(kLeadingCategories) ? Mixer().CategoryVolume(kLeadingCategories[index]) : 0.0f;
    if (current != volumeTarget) {
        StartRoutine(FadeCategoryVolume(category, current, volumeTarget));
    }
}

// Runs on real time, so it goes on while game time stands still. Halfway, at 0.75 seconds, a fade
// from 0 to 1 is at 0.5. Each step goes through SetCategoryVolume and so reaches every mixer
// category of the setting.
engine::Routine AudioScripts::FadeCategoryVolume(VolumeCategory category, float volumeCurrent, float volumeTarget) {
    const float start = engine::Time::Real();
    for (float elapsed = 0.0f; elapsed <= kTimeToFadeCategory; elapsed = engine::Time::Real() - start) {
        SetCategoryVolume(category, engine::Lerp(volumeCurrent, volumeTarget, elapsed / kTimeToFadeCategory));
        co_await engine::NextFrame();
    }
    // The loop ends on a frame past 1.5 seconds without having set the exact target.
    SetCategoryVolume(category, volumeTarget);
}

void AudioScripts::SilenceTheCrowd() {
    const AudioScripts* audio = Instance().Get();
    if (audio == nullptr) {
        return;
    }
    for (const CrowdBed* bed :
         std::initializer_list<const CrowdBed*>{audio->CrowdDefaultLowSound.Get(), audio->CrowdDefaultMediumSound.Get(),
                                                audio->CrowdDefaultStrongSound.Get()}) {
        if (bed != nullptr) {
            bed->StopWithFade();
        }
    }
}

// Acts on a change of the pause state alone. Repeated calls in the same state would otherwise
// halve or double the volume again.
void AudioScripts::SetCrowdAttenuation() {
    const bool isPaused = SimulationManager::Instance()->IsPausedFromUser();
    if (std::exchange(_inMenuCrowdAttenuated, isPaused) == isPaused) {
        return;
    }
    const float current = Mixer().CategoryVolume(kCrowdCategoryName);
    if (BallGameModel::IsValid() && BallGameModel::Instance()->GameOverType() == eGameOverType::QuitGame) {
        // Doubling is the same as dividing by 0.5, but spread over the fade: 0.4 climbs to 0.8 in
        // 1.5 seconds.
        StartRoutine(FadeCategoryVolume(VolumeCategory::Crowd, current, current + current));
        return;
    }
    // Works from the current volume, so the two directions must cancel out: 0.8 becomes 0.4 on
    // pause and 0.8 again on resume.
    SetCategoryVolume(VolumeCategory::Crowd,
                      isPaused ? current * kInMenuCrowdAttenuation : current / kInMenuCrowdAttenuation);
}

bool AudioScripts::IsNetworkObserver() {
    return BallGameModel::IsValid() && BallGameModel::Instance()->IsNetworkObserver();
}

// Waits once for 1.5 real seconds and ends after the call. It does not repeat by itself.
engine::Routine AudioScripts::CheckForUserMusicEvery2Seconds() {
    constexpr float kLookAgainSeconds = 1.5f;
    co_await engine::RealSeconds(kLookAgainSeconds);
    OnApplicationFocus(true);
}

// With clamp, x is read as a share of scale, so 5 with a scale of 10 evaluates the curve at 0.5.
// Without it, scale is ignored.
float AudioScripts::ApplyCurve(const engine::Curve& curve, float x, bool clamp, float scale) {
    return curve.Evaluate(clamp ? engine::InverseLerp(0.0f, scale, x) : x);
}

}  // namespace game
