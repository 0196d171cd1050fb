#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_view.h"
#include "framework/core/singleton.h"
#include "game/audio/sound_components.h"

namespace game {

class UIConstants;

/// The one place through which the game plays, stops and mixes its sounds, and sends them to an online peer. Game code
/// goes through its components: `AudioScripts::Instance()->CrowdStrikeSound->Play(true)`.
class AudioScripts : public framework::ManagerSingleton<AudioScripts> {
public:
    ENGINE_NESTED_ENUM(VolumeCategory, Music, SFX, VO, Crowd);

    /// Names one queued crowd sound.
    struct AudioIds {
        int64_t LocalId = 0;
        /// Set once it has played.
        engine::Ref<engine::Voice> Obj;
    };

    static constexpr const char* kMusicCategoryName = "Music";
    static constexpr const char* kStingerMusicCategoryName = "Music_Stingers";
    static constexpr const char* kUICategoryName = "UI";
    static constexpr const char* kCrowdCategoryName = "Crowd";
    static constexpr const char* kGameplayCategoryName = "Gameplay";
    static constexpr const char* kVOCategoryName = "VO";
    static constexpr const char* kRallyCategoryName = "Music_Rally";

#define AUDIO_SCRIPT(Field, Class, Kind) engine::Ref<Class> Field;
#include "game/audio/audio_scripts.inc"
#undef AUDIO_SCRIPT

    // In an online game only synchronised sounds of the hub's owner are heard, by both peers.
    engine::Ref<engine::Voice> PlayAudioScript(const std::string& audioID, const std::string& scriptName,
                                               engine::Vec3 position, float volume, bool syncSound = true,
                                               bool cameFromPlayAudioRPC = false);
    engine::Ref<engine::Voice> PlayAudioScript(const std::string& audioID, const std::string& scriptName,
                                               bool syncSound = true);
    engine::Ref<engine::Voice> Play3DAudioScript(const std::string& audioID, const std::string& scriptName,
                                                 const engine::Node* transform, float volume = 1.0f);
    /// Null when the chosen sound is silence.
    std::shared_ptr<AudioIds> PlayCrowdScript(bool isPositiveReaction, const std::string& audioIDPositive,
                                              const std::string& audioIDNegative, const std::string& scriptName);
    void StopDelayedAudioScript(const AudioIds& ids, const std::string& scriptName);
    /// A negative fade is the sound's own.
    void StopAudioScript(const std::string& audioID, const std::string& scriptName, float fadeOutLenght = -1.0f);
    void PlayMusicScript(const std::string& audioID, const std::string& scriptName, bool cameFromPlayMusicRPC = false);
    void StopMusicScript(const std::string& audioID, float fadeTime);
    void StopMusicScript(float fadeTime) { StopMusicScript("", fadeTime); }
    /// Whether the id is the music now playing.
    static bool IsMusicPlaying(const std::string& audioID);
    static bool IsAudioPlaying(const std::string& audioID);
    static bool IsAudioFadingOut(const std::string& audioID);

    static void CreatePlaylist(std::vector<std::string> audioItemIds);
    /// The tracks of the game's one playlist, as the player that made it last gave them.
    static const std::vector<std::string>& Playlist();
    static bool IsPlaylistPlaying();
    static void PlayPlaylist();
    static void StopPlaylist();
    static void PlayNextSongInPlaylist();
    static void PlayPreviousSongInPlaylist();
    static void RestartPlaylist();

    void SetCategoryVolume(VolumeCategory category, float volume);
    static void ApplyCategoryVolume(const char* categoryName, float volume);
    void LoadCategoryVolume(VolumeCategory category, float volumeTarget);
    engine::Routine FadeCategoryVolume(VolumeCategory category, float volumeCurrent, float volumeTarget);
    /// Halves the crowd while the user has paused the match.
    void SetCrowdAttenuation();
    /// Fades out the park's three endless murmurs, which play on past their park until told to stop.
    static void SilenceTheCrowd();
    static float ApplyCurve(const engine::Curve& curve, float x, bool clamp = false, float scale = 1.0f);
    /// No music of the user's own plays beside the game here.
    static bool IsMobileUserMusicPlaying() { return false; }
    /// Whether this peer of an online match only follows the other's play, as the match says.
    static bool IsNetworkObserver();
    /// Looks once more, a moment later, as if the game had just come back.
    engine::Routine CheckForUserMusicEvery2Seconds();

    bool ShouldSendRPC() const;
    void SetNetworkViewID(engine::NetworkViewId viewID);
    void UnsetNetworkViewID();
    void RPC_PlayAudioScript(std::string audioID, engine::Vec3 position, float volume, std::string scriptName);
    void RPC_StopAudioScript(std::string audioID, float fadeOutLenght, std::string scriptName);
    void RPC_PlayMusicScript(std::string audioID);
    void RPC_StopMusicScript(float fadeTime);

    void OnUpdate() override;
    /// Nothing to do here: no music of the user's can have started while the game was away.
    void OnApplicationFocus(bool /*focused*/) override {}

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(AudioScripts);

    struct CrowdEvent {
        std::string id;
        std::string scriptName;
        float delay;
        std::shared_ptr<AudioIds> ids;
    };

    template <class... Args>
    void SendRPC(const char* name, const Args&... args);
    void OnSetNetworkViewIDBarrier();

    std::shared_ptr<UIConstants> uiConstants;
    engine::Ref<engine::NetworkView> _view;
    bool _inMenuCrowdAttenuated = false;
    std::deque<CrowdEvent> _soundQueue;
    // Counted for the whole run, so that a handle kept from an earlier hub never names a sound of a later one.
    static inline int64_t _nextAudioIds = 0;
};

}  // namespace game
