#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class FieldWriter;

/// What a clip does at its end. `Default` leaves it to the player's own setting, and then to the clip.
enum class ClipWrap { Default, Once, Loop };

/// How one clip of a clip player plays: where it stands, how fast, how strongly, and on which layer.
class ClipState {
public:
    explicit ClipState(std::shared_ptr<AnimationClip> clip) : _clip(std::move(clip)) {}

    const std::string& Name() const;
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    float Length() const;

    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Its share of the fields of its layer, 0 to 1.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    /// A higher layer is written over the lower ones.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    ClipWrap WrapMode() const { return _wrap; }
    void SetWrapMode(ClipWrap wrap) { _wrap = wrap; }

private:
    friend class ClipPlayer;

    std::shared_ptr<AnimationClip> _clip;
    bool _playing = false;
    float _time = 0.0f;
    float _speed = 1.0f;
    float _weight = 1.0f;
    int _layer = 0;
    ClipWrap _wrap = ClipWrap::Default;
    /// The player's setting when it started.
    ClipWrap _playerWrap = ClipWrap::Default;
    /// A cross-fade moves the weight to `_fadeTo` by `_fadeRate` a second; the state stops once faded out.
    float _fadeTo = 1.0f;
    float _fadeRate = 0.0f;
    /// When it last started, to blend the newer states of a layer over the older ones.
    unsigned _startOrder = 0;
};

/// Plays clips of fields, for things too simple to need a graph. Each clip has its state; the states of one layer
/// share it by their weights, and a cross-fade moves those weights over a time.
class ClipPlayer : public Component {
    ENGINE_DESCRIBED(ClipPlayer);

public:
    ClipPlayer();
    ~ClipPlayer() override;

    void AddClip(std::shared_ptr<AnimationClip> clip);
    bool HasClip(std::string_view clipName) const { return FindState(clipName) != nullptr; }
    /// The clip of that name, or null.
    std::shared_ptr<AnimationClip> GetClip(std::string_view clipName) const;
    /// The state of the clip of that name, or null.
    ClipState* GetState(std::string_view clipName);
    const ClipState* GetState(std::string_view clipName) const { return FindState(clipName); }

    /// Plays the clip of that name, or the first, at full weight, and stops the others of its layer. One that already
    /// plays goes on. False when there is no such clip.
    bool Play(std::string_view clipName = {});
    /// Fades the clip of that name in over `seconds` and the others of its layer out. False when there is no such clip.
    bool CrossFade(std::string_view clipName, float seconds);

    /// Stops and rewinds every clip; the fields keep their values.
    void Stop();
    void Stop(std::string_view clipName);
    void Rewind();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    /// Seconds into the clip started last.
    float PlayTime() const;
    /// A factor on the speed of every clip.
    void SetSpeed(float speed) { _speed = speed; }
    /// What the clips started from now on do at their end, where their state says `Default`.
    void SetWrapMode(ClipWrap wrap) { _wrapMode = wrap; }
    ClipWrap WrapMode() const { return _wrapMode; }

    /// One animation step; the frame calls it.
    void Advance();
    /// Writes the fields of the playing clips where they stand, without moving them on.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;

private:
    const ClipState* FindState(std::string_view clipName) const;
    ClipState* StateToPlay(std::string_view clipName);
    /// The states in the order they are written: by layer, and within one by when they started.
    std::vector<ClipState*> PlayingInOrder();
    bool Loops(const ClipState& state) const;
    void Start(ClipState& state);
    void StopState(ClipState& state);
    void Fade(ClipState& state, float deltaSeconds);
    void Write(const std::vector<ClipState*>& playing);
    void Step(ClipState& state, float deltaSeconds);

    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playOnEnable = false;
    bool _unscaledTime = false;
    float _speed = 1.0f;
    ClipWrap _wrapMode = ClipWrap::Default;

    /// One for each clip, in the order of `_clips`; made when first needed.
    mutable std::vector<std::unique_ptr<ClipState>> _states;
    unsigned _starts = 0;
    std::unique_ptr<FieldWriter> _fields;
};

}  // namespace engine
