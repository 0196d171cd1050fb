#pragma once

// The kinds of sound component under the audio hub. Each holds ids from content and turns a request into calls on the
// hub; audio_scripts.inc lists the classes of each kind.

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/audio/ui_sound.h"
#include "game/data/players/hit_type.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Voice;
}  // namespace engine

namespace game {

/// Stands for silence in a crowd reaction.
inline constexpr const char* kEmptyCrowdSound = "sfx_crowd_empty";

class AudioScript : public engine::Component {
protected:
    /// The class's name, which travels with its sounds.
    const std::string& ScriptName() const;
};

class SingleSound : public AudioScript {
public:
    void Play(bool syncSound = true) const;
    bool IsPlaying() const;

private:
    ENGINE_DESCRIBED(SingleSound);

    std::string audioID;
};

// The crowd

/// A cheer or a groan, through the hub's crowd queue.
class CrowdReaction : public AudioScript {
public:
    virtual void Play(bool isPositiveReaction) const;

private:
    ENGINE_DESCRIBED(CrowdReaction);

    std::string audioIDPositive;
    std::string audioIDNegative;
};

/// The same with three further layers.
class LayeredCrowdReaction : public CrowdReaction {
public:
    void Play(bool isPositiveReaction) const override;

private:
    ENGINE_DESCRIBED(LayeredCrowdReaction);

    std::string audioIDPositive2 = kEmptyCrowdSound;
    std::string audioIDNegative2 = kEmptyCrowdSound;
    std::string audioIDPositive3 = kEmptyCrowdSound;
    std::string audioIDNegative3 = kEmptyCrowdSound;
    std::string audioIDPositive4 = kEmptyCrowdSound;
    std::string audioIDNegative4 = kEmptyCrowdSound;
};

class QueuedCrowdSound : public AudioScript {
public:
    void Play() const;

protected:
    std::string audioID;

private:
    ENGINE_DESCRIBED(QueuedCrowdSound);
};

/// An endless murmur whose volume CrowdVO moves.
class CrowdBed : public AudioScript {
public:
    engine::Ref<engine::Voice> Play();
    bool IsPlaying() const;
    void Stop() const;
    void StopWithFade() const;

private:
    ENGINE_DESCRIBED(CrowdBed);

    std::string audioID;
    engine::Ref<engine::Voice> _playingObject;
};

// The ball

/// Heard from where the ball is.
class BallSound : public AudioScript {
public:
    void Play() const { PlayAtBall(audioID); }

protected:
    void PlayAtBall(const std::string& id, float volume = 1.0f) const;

    std::string audioID;

private:
    ENGINE_DESCRIBED(BallSound);
};

class PitchSound : public BallSound {
public:
    void Play() const;

private:
    ENGINE_DESCRIBED(PitchSound);

    std::string audioIDThrowSlow;
    std::string audioIDThrowMedium;
    std::string audioIDThrowFast;
};

class BatSound : public BallSound {
public:
    void Play(HitQuality hitQuality, eHitType hitType, bool noDoubt) const;

private:
    ENGINE_DESCRIBED(BatSound);

    std::string lowAudioID;
    std::string medAudioID;
    std::string highAudioID;
    std::string noDoubtAudioID;
};

class BounceSound : public BallSound {
public:
    void Play(float ballSpeed) const { PlayAtBall(audioID, VolumeFor(ballSpeed)); }

protected:
    float VolumeFor(float strength) const { return std::min(1.0f, _bounceVolumeIntensityFactor * strength); }

    /// The volume of a bounce for each unit of its strength, up to 1.
    float _bounceVolumeIntensityFactor = 0.1f;

private:
    ENGINE_DESCRIBED(BounceSound);
};

class GroundBounceSound : public BounceSound {
public:
    GroundBounceSound() { _bounceVolumeIntensityFactor = 10.0f; }

    void Play(float bounceHeight) const;

private:
    ENGINE_DESCRIBED(GroundBounceSound);
};

/// The whistle of a high ball, which rises and falls with it.
class FlyBallSound : public AudioScript {
public:
    float MinHeight() const { return minHeight; }
    void Play();
    void PlayFromPlayAudioRPC();
    bool Playing() const;
    void Pause() const;
    void Resume() const;
    void Stop(float fade);
    void Destroy() {
        audioObject = nullptr;
        flyballReference = nullptr;
    }

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(FlyBallSound);

    std::string audioID;
    /// The pitch at height 0.
    float minPitch = 1.0f;
    /// The lowest top of a flight that gets the sound.
    float minHeight = 0.0f;
    /// The height above which the pitch and the height volume stop changing.
    float maxHeight = 0.0f;
    /// Pitch added per metre of height.
    float pitchSlope = 0.05f;
    engine::Curve distanceVolCurve;
    engine::Curve heightVolCurve;
    /// The distance from home plate that maps to 1 on the distance curve.
    float distanceScale = 0.0f;
    /// The height that maps to 1 on the height curve.
    float heightScale = 0.0f;
    /// The voice of the last play; it reads as none once the mixer has given the voice to another sound.
    engine::Ref<engine::Voice> flyballReference;
    /// The voice being shaped this frame.
    engine::Ref<engine::Voice> audioObject;
};

// Music

class MusicPiece : public AudioScript {
public:
    const std::string& AudioID() const { return _audioID; }
    void Play() const;
    /// Does nothing while other music plays.
    void Stop() const;

protected:
    std::string _audioID;

private:
    ENGINE_DESCRIBED(MusicPiece);

    /// How long the music takes to fade when stopped.
    float _fadeOut = 0.0f;
};

/// Goes past the hub, so both peers of an online match play it by themselves.
class BreakMusic : public MusicPiece {
public:
    void Play();
    void Stop();

private:
    ENGINE_DESCRIBED(BreakMusic);

    engine::Ref<engine::Voice> audioItem;
};

class HomeRunMusic : public MusicPiece {
public:
    /// Starts a second later, unless it is stopped by then.
    void Play();
    void Stop();

private:
    ENGINE_DESCRIBED(HomeRunMusic);

    engine::Routine WaitAndPlay();

    bool playing = false;
    /// How long the home-run music takes to fade when stopped.
    float homeRunStringerFadeout = 2.0f;
};

class PlaylistMusic : public AudioScript {
public:
    static std::vector<std::string> RandomlyShuffle(std::vector<std::string> strings);

    void ShuffleAndCreatePlaylist();
    void Play();
    /// Only stops a playlist that was started through this component.
    void Stop();
    void PlayPrevious() const;
    void PlayNext() const;
    void RestartPlaylist() const;

    void OnCreate() override { ShuffleAndCreatePlaylist(); }

    std::vector<std::string> audioIDs;
    /// The order last handed to the mixer.
    std::vector<std::string> shuffledList;

private:
    ENGINE_DESCRIBED(PlaylistMusic);

    bool playing = false;
    /// Kept with the scene data; the playlist stops with its own fade.
    float fadeOut = 0.0f;
};

class RallyMusic : public QueuedCrowdSound {
public:
    void Stop() const;

private:
    ENGINE_DESCRIBED(RallyMusic);

    /// How long the rally music takes to fade when stopped.
    float _fadeOut = 0.0f;
};

// The interface and voices

/// Turns an interface event into one of its sounds.
class RoutedUiSound : public AudioScript {
public:
    using SoundEvent = UISound::SoundEvent;

    /// Empty for an event without a sound.
    virtual std::string GetAudioId(SoundEvent value) const = 0;
    void Play(SoundEvent value, bool syncSound = true) const;
    void Stop(SoundEvent value) const;
    bool IsPlaying(SoundEvent value) const;
};

class GenericUiSound : public RoutedUiSound {
public:
    std::string GetAudioId(SoundEvent value) const override { return value == SoundEvent::eGeneric ? audioID : ""; }

private:
    ENGINE_DESCRIBED(GenericUiSound);

    std::string audioID;
};

class BackSound : public RoutedUiSound {
public:
    std::string GetAudioId(SoundEvent value) const override;

private:
    ENGINE_DESCRIBED(BackSound);

    std::string audioIDBack;
    std::string audioIDUnready;
    std::string audioIDUnpause;
};

class SelectSound : public RoutedUiSound {
public:
    std::string GetAudioId(SoundEvent value) const override;

private:
    ENGINE_DESCRIBED(SelectSound);

    std::string audioIDStartMenu;
    std::string audioIDSelect;
    std::string audioIDReady;
    std::string audioIDUnready;
    std::string audioIDStartGame;
    std::string audioIDPause;
    std::string audioIDValueIncrease;
    std::string audioIDValueDecrease;
    std::string audioIDRandom;
    std::string audioIDValueSwapHome;
    std::string audioIDVolume;
    std::string audioIDOpen;
    std::string audioIDWarning;
    std::string audioIDTransitionStart;
    std::string audioIDTransitionEnd;
};

class AudioScript_UI_Pause : public RoutedUiSound {
public:
    std::string GetAudioId(SoundEvent value) const override;

private:
    ENGINE_DESCRIBED(AudioScript_UI_Pause);

    std::string audioIDPause;
    std::string audioIDUnpause;
};

/// Speaks by chance.
class AnnouncerSound : public AudioScript {
public:
    void Play();

private:
    ENGINE_DESCRIBED(AnnouncerSound);

    std::string audioID;
    /// In percent, for each call.
    float probability = 0.0f;
    /// The last line spoken.
    engine::Ref<engine::Voice> audioObject;
};

#define AUDIO_SCRIPT(Field, Class, Kind) \
    class Class : public Kind {          \
        ENGINE_DESCRIBED(Class);         \
    };
#include "game/audio/audio_scripts.inc"
#undef AUDIO_SCRIPT

}  // namespace game
