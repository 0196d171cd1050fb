#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class FieldWriter;

/// Plays one clip of fields at a time, for things too simple to need a graph.
class ClipPlayer : public Component {
    ENGINE_DESCRIBED(ClipPlayer);

public:
    ClipPlayer();
    ~ClipPlayer() override;

    void AddClip(std::shared_ptr<AnimationClip> clip);
    bool HasClip(std::string_view clipName) const;

    /// Plays the clip of that name, or the first. One that already plays goes on. False when there is no such clip.
    bool Play(std::string_view clipName = {});

    /// Stops and rewinds; the fields keep their values.
    void Stop();
    void Rewind();

    bool IsPlaying() const { return _playing != nullptr; }
    float PlayTime() const { return _time; }
    void SetSpeed(float speed) { _speed = speed; }

    /// One animation step; the frame calls it.
    void Advance();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playOnEnable = false;
    bool _unscaledTime = false;
    float _speed = 1.0f;

    std::shared_ptr<AnimationClip> _playing;
    float _time = 0.0f;
    std::unique_ptr<FieldWriter> _fields;
};

}  // namespace engine
