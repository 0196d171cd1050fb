#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/animation/skeleton.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorGraph;
class GraphPlayer;
class FigurePoser;
class FieldWriter;
class PlayingState;
struct AnimatorParameter;
struct CompiledGraph;
struct ParameterWrite;
struct FrameStep;
struct BeforeDrawing;

/// Names a parameter or a state, by its text or by its hash.
struct AnimatorKey {
    AnimatorKey(int nameHash) : hash(nameHash) {}
    AnimatorKey(const char* name) : hash(AnimatorHash(name)) {}
    AnimatorKey(std::string_view name) : hash(AnimatorHash(name)) {}
    AnimatorKey(const std::string& name) : hash(AnimatorHash(name)) {}

    int hash;
};

/// Bends root motion so that a part of the body is at a point of the world at a moment of the current state.
struct TargetMatch {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< Wanted for the figure; only its yaw counts.
    BodyPart part = BodyPart::Root;         ///< As the clip was authored: a mirrored state uses the other side.
    Vec3 positionWeights{1.0f, 0.0f, 1.0f};
    float rotationWeight = 0.0f;
    float startTime = 0.0f;  ///< Normalised.
    float endTime = 1.0f;
};

/// Runs an `AnimatorGraph` on its node: poses the joints below it, writes fields, moves it by root motion and fires
/// clip events. It runs whether or not anything is drawn, and works out a joint's pose only when that is asked for.
/// A parameter or state that the graph lacks reads as zero and is ignored when set or played.
class Animator : public Component {
    ENGINE_DESCRIBED(Animator);

public:
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    /// Raised in the animation step, after the figure has moved.
    Event<const AnimationEvent&> OnClipEvent;

    /// Raised last in the animation step, with the layer's index: the time to set look-at and limb goals, which hold
    /// for that frame only.
    Event<int> OnIkPass;

    const std::shared_ptr<AnimatorGraph>& Graph() const { return _graph; }

    /// Another graph, or none. Parameters return to their defaults and layers to their default states, as they also do
    /// when the node is deactivated.
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);

    /// Looks up the joints and fields below the node again, after they were replaced. What plays goes on.
    void Rebind();

    float GetFloat(AnimatorKey parameter) const;
    int GetInt(AnimatorKey parameter) const;
    bool GetBool(AnimatorKey parameter) const;  ///< Also whether a trigger is pending.
    void SetFloat(AnimatorKey parameter, float value);
    void SetInt(AnimatorKey parameter, int value);
    void SetBool(AnimatorKey parameter, bool value);

    /// The trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(AnimatorKey parameter);
    void ResetTrigger(AnimatorKey parameter);
    bool HasParameter(AnimatorKey parameter) const;
    std::span<const AnimatorParameter> Parameters() const;
    /// Sets the parameter at this place of `Parameters()` to a value as it is stored: a whole number, or 0 and 1.
    void SetParameterAt(int index, float value);
    /// The same for each place and value of the list, in its order.
    void SetParametersAt(std::span<const ParameterWrite> writes);
    /// The compiled graph whose `Parameters()` these are; null without a graph.
    std::shared_ptr<const CompiledGraph> PlayedGraph() const;

    int LayerCount() const;
    int LayerIndex(std::string_view name) const;  ///< -1 for none.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;  ///< The one being faded to.
    /// The hashes of `CurrentState` and `NextState` together, without the rest of either.
    AnimatorStateNames StateNames(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(int layer, AnimatorKey state) const;

    /// The clip with most weight in the current state.
    const AnimationClip* CurrentClip(int layer = 0) const;

    /// Jumps to a state, named by full path or short name. Without a time, a state that already plays just goes on.
    void Play(AnimatorKey state, int layer = kAnyLayer, std::optional<float> normalizedTime = std::nullopt);

    /// Fades to a state over `duration`, a fraction of the current state's length. A fade to the state that is already
    /// being faded to, or to a looping state that already plays, changes nothing.
    void CrossFade(AnimatorKey state, float duration, int layer = kAnyLayer, float normalizedTime = 0.0f);
    void CrossFadeSeconds(AnimatorKey state, float seconds, int layer = kAnyLayer, float normalizedTime = 0.0f);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Its fields are then written only when a camera is about to draw: for what nothing but a picture reads.
    void SetWritesFieldsOnlyWhenDrawn(bool onlyWhenDrawn) { _writeFieldsOnlyWhenDrawn = onlyWhenDrawn; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Whether root motion moves and turns the node; otherwise it is dropped.
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    /// Works through root motion. It ends with its window or its state; another is ignored until then.
    void MatchTarget(const TargetMatch& match);
    bool IsMatchingTarget() const { return _match.has_value(); }
    void InterruptMatchTarget() { _match.reset(); }

    void SetLookAtPosition(Vec3 position);

    /// A `clamp` of 0 lets the figure look right round, 0.5 a quarter turn each way and 1 not at all.
    void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float eyes = 0.0f, float clamp = 0.5f);
    /// Both at once: the same as the position and then the weights, for a figure that gives them in every frame.
    void SetLookAt(Vec3 position, float weight, float body, float head, float eyes, float clamp);

    /// Pulls a hand or foot towards a point of the world by bending its limb.
    void SetLimbGoal(BodyPart part, Vec3 position, float weight);

    /// The node of a hand or foot; the animator's own for `BodyPart::Root`.
    Node* BodyPartNode(BodyPart part) const;

    /// Shows a clip at `seconds` in place of the graph, which stands still until `ReleaseClip`. For timelines.
    void HoldClip(std::shared_ptr<const AnimationClip> clip, float seconds, bool mirrored);
    void ReleaseClip();

    /// One animation step. The frame calls it; a caller that needs a result at once may too.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ActiveMatch {
        TargetMatch target;
        int playId = 0;
    };

    /// Null without a graph. Made on first use, as other components may call before this one's hooks have run.
    GraphPlayer* Player() const { return _player ? _player.get() : MakePlayer(); }
    /// Called once for each graph, from the questions that gameplay asks many times a frame: it keeps the caller's
    /// registers, so that those need not save theirs for a call that they hardly ever make.
    [[clang::preserve_most]] GraphPlayer* MakePlayer() const;
    bool HasLayer(int layer) const;

    /// The layer, `layer` itself unless that is `kAnyLayer`, that has the state; `kAnyLayer` for none.
    int LayerOf(AnimatorKey state, int layer) const;
    bool IsState(const PlayingState& playing, AnimatorKey state, int layer) const;
    void StartState(AnimatorKey state, int layer, float normalizedTime, float fadeSeconds);
    void Restart();
    void BindNodes();
    void MoveByRootMotion();
    void SteerToMatchTarget(float timeBefore);
    void DeliverNotices();
    void RunIkPass();
    void WriteFields();
    void WriteOrOweFields();
    /// A point of the world in the node's space, as its `InverseTransformPoint` gives it.
    Vec3 ToFigure(Vec3 world) const;

    static void AdvanceAll();
    static void ShowNewcomers();
    static void WriteOwedFields();
    static const FrameStep kAdvanceStep;
    static const FrameStep kNewcomerStep;
    static const BeforeDrawing kOwedFieldsStep;

    std::shared_ptr<AnimatorGraph> _graph;
    float _speed = 1.0f;
    bool _unscaledTime = false;
    bool _applyRootMotion = false;
    bool _writeFieldsOnlyWhenDrawn = false;

    mutable std::shared_ptr<GraphPlayer> _player;
    std::unique_ptr<FigurePoser> _poser;
    std::unique_ptr<FieldWriter> _fields;
    std::optional<ActiveMatch> _match;
    Vec3 _lookAtPosition{0.0f};
    bool _hasStepped = false;
    bool _fieldsOwed = false;
};

}  // namespace engine
