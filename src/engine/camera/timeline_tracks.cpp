/*
 * Supplies the mixers behind the engine's own tracks: one switches a node on and off, one plays
 * movements and field curves on it, and one directs a camera brain. Each asks its base for the
 * clip at the present time and for the bound node, and acts on what it gets. The animation and
 * shot mixers remember the component they took hold of, so that `Release` can give it back when
 * the run ends.
 */
#include "engine/camera/timeline_tracks.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/field_writer.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/timeline_player.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"

namespace engine {
namespace {

class ActivationMixer : public TrackMixer {
public:
    using TrackMixer::TrackMixer;

    void Evaluate(float time) override {
        if (Node* node = Bound()) {
            node->SetActive(ClipAt(time) != nullptr);
        }
    }
};

class AnimationMixer : public TrackMixer {
public:
    using TrackMixer::TrackMixer;

    void Evaluate(float time) override {
        const auto* span = dynamic_cast<const AnimationSpan*>(ClipAt(time));
        Node* node = Bound();
        if (span == nullptr || node == nullptr) {
            return;
        }
        // Spans are told apart by address, so a loop back into the same span doesn't begin it
        // again; its elapsed time just drops.
        if (span != _span) {
            Begin(*span, *node);
        }
        const float elapsed = time - span->start;
        if (span->fields) {
            _fields.Apply(*node, *span->fields, ClipSeconds(elapsed));
        }
        if (_movement && _animator) {
            _animator->HoldClip(_movement, ClipSeconds(elapsed), span->mirror);
            Travel(*node, elapsed);
        }
        // Stored after `Travel`, which moves the node by what passed since the previous
        // evaluation.
        _elapsed = elapsed;
    }

    void Release() override {
        if (_animator) {
            _animator->ReleaseClip();
        }
    }

private:
    // With `clipIn` 1 and `speed` 2, half a second into the span is 2 seconds into the movement.
    float ClipSeconds(float elapsed) const { return _span->clipIn + elapsed * _span->speed; }

    void Begin(const AnimationSpan& span, Node& node) {
        _span = &span;
        // Zero rather than the present time, so the first `Travel` also covers the bit of the span
        // that passed before this frame.
        _elapsed = 0.0f;
        _movement.reset();
        if (span.movement.empty()) {
            return;
        }
        _animator = node.GetComponent<Animator>();
        _movement = _animator && _animator->Graph() ? _animator->Graph()->FindClip(span.movement) : nullptr;
        if (!_movement) {
            LogError("The timeline track '{}' finds no movement '{}' on {}", _track.name, span.movement, node.Path());
        }
    }

    void Travel(Node& node, float elapsed) const {
        // Going back in time moves nothing, and a movement of no length would divide by zero
        // below.
        if (!_animator->ApplyRootMotion() || elapsed <= _elapsed || _movement->length <= 0.0f) {
            return;
        }
        // Root motion is asked for by shares of the length: for a 2-second movement with `clipIn`
        // 0 and `speed` 1, going from 0.5 to 0.6 seconds is 0.25 to 0.3.
        RootMotion motion = _movement->RootMotionBetween(ClipSeconds(_elapsed) / _movement->length,
                                                         ClipSeconds(elapsed) / _movement->length);
        if (_span->mirror) {
            motion = motion.Mirrored();
        }
        // The position is set before the rotation because the translation is in the node's space
        // as it faced before this step's turn. `travelSpeed` counts the span's seconds, unscaled
        // by `speed`.
        node.SetPosition(node.TransformPoint(motion.translation) +
                         node.Forward() * _span->travelSpeed * (elapsed - _elapsed));
        node.SetLocalRotation(Normalized(node.LocalRotation() * motion.Pose().rotation));
    }

    const AnimationSpan* _span = nullptr;
    std::shared_ptr<const AnimationClip> _movement;
    Ref<Animator> _animator;
    FieldWriter _fields;
    float _elapsed = 0.0f;
};

class ShotMixer : public TrackMixer {
public:
    using TrackMixer::TrackMixer;

    void Evaluate(float time) override {
        _brain = Bound() != nullptr ? Bound()->GetComponent<CameraBrain>() : nullptr;
        const auto* shot = dynamic_cast<const CameraShot*>(ClipAt(time));
        if (_brain) {
            // Repeated at each evaluation while there is a brain. Outside the shots, or for a shot
            // without a camera, null hands the choice back to the priorities.
            _brain->Override(shot != nullptr ? _player.ShotCamera(*shot) : nullptr,
                             shot != nullptr ? shot->blendIn : 0.0f);
        }
    }

    void Release() override {
        if (_brain) {
            _brain->Override(nullptr);
        }
    }

private:
    Ref<CameraBrain> _brain;
};

}  // namespace

ENGINE_TYPE(ActivationTrack, TimelineTrack) {}

ENGINE_TYPE(AnimationSpan, TimelineClip) {
    ENGINE_FIELD(movement);
    ENGINE_FIELD(fields);
    ENGINE_FIELD(clipIn);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(mirror);
    ENGINE_FIELD(travelSpeed);
    ENGINE_FIELD(position);
    ENGINE_FIELD(rotation);
}

ENGINE_TYPE(AnimationTrack, TimelineTrack) {}

ENGINE_TYPE(CameraShot, TimelineClip) {
    ENGINE_FIELD(blendIn);
}

ENGINE_TYPE(ShotTrack, TimelineTrack) {}

std::unique_ptr<TrackMixer> ActivationTrack::CreateTrackMixer(TimelinePlayer& player) const {
    return std::make_unique<ActivationMixer>(player, *this);
}

std::unique_ptr<TrackMixer> AnimationTrack::CreateTrackMixer(TimelinePlayer& player) const {
    return std::make_unique<AnimationMixer>(player, *this);
}

std::unique_ptr<TrackMixer> ShotTrack::CreateTrackMixer(TimelinePlayer& player) const {
    return std::make_unique<ShotMixer>(player, *this);
}

}  // namespace engine
