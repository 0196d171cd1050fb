#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/data/json.h"

namespace engine {

ENGINE_ENUM(ParameterKind, Float, Int, Bool, Trigger);

/// A value that the game sets and transitions test.
struct AnimatorParameter {
    ENGINE_DESCRIBED(AnimatorParameter);

    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float defaultValue = 0.0f;

    // Filled in by `AnimatorGraph::Compile`.
    int nameHash = 0;
    bool drivenByCurve = false;
};

/// A value for the parameter at a place of a graph's list, as it is stored.
struct ParameterWrite {
    int index = 0;
    float value = 0.0f;
};

enum class Comparison { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter. In content: "isCatch", "!bHasBall", "speed > 0.1", "speed < 1", "side == -1", "side != 0".
struct AnimatorCondition {
    std::string parameter;
    Comparison comparison = Comparison::If;
    float threshold = 0.0f;

    static AnimatorCondition Parse(std::string_view text);
    std::string ToText() const;
    void ReadJson(const Json& json, ReadContext& context);
    Json ToJson() const { return ToText(); }
};

/// A way out of a state. The first of a list whose conditions all hold is taken, and consumes the triggers it tests.
struct AnimatorTransition {
    ENGINE_DESCRIBED(AnimatorTransition);

    std::string to;  ///< Path of a state or of a machine.
    std::vector<AnimatorCondition> conditions;

    /// Normalised time. A state that does not loop may leave at any time from then on; a looping one as it passes that
    /// point of each lap.
    std::optional<float> exitTime;
    float duration = 0.0f;      ///< Seconds of cross-fade.
    float offset = 0.0f;        ///< Normalised time at which the destination starts.
    bool interruptible = true;  ///< Whether the destination's own transitions may fire before the fade ends.
    bool toSelf = false;        ///< Whether an any-state or machine transition may restart the state that plays.
};

/// What a state plays: a clip, nothing, or a blend of motions that share one normalised time. With one parameter the
/// two children nearest in `position.x` are mixed; with two, the children around the point.
struct AnimatorMotion {
    ENGINE_DESCRIBED(AnimatorMotion);

    std::string clip;
    std::string parameterX;
    std::string parameterY;
    std::vector<AnimatorMotion> children;

    Vec2 position{0.0f};  ///< Of a child, in its parent's blend.
    float speed = 1.0f;   ///< Of a child.
    bool mirror = false;  ///< Of a child; combines with the state's mirroring.
};

struct AnimatorState {
    ENGINE_DESCRIBED(AnimatorState);

    std::string path;  ///< Machines and name joined by points, without the layer: "LocomotionSS.Idles.Ready".
    std::string tag;
    AnimatorMotion motion;
    float speed = 1.0f;
    std::string speedParameter;  ///< A float that multiplies `speed`.
    bool mirror = false;
    std::string mirrorParameter;  ///< A bool that flips `mirror`; the graph's own when empty.
    std::vector<AnimatorTransition> transitions;
    std::vector<Json> behaviours;  ///< `{"type": "SomeStateBehaviour", ...fields}`, made for each animator.
};

/// A group of states: those whose path begins with this one's. It needs declaring only to have transitions.
struct AnimatorMachine {
    ENGINE_DESCRIBED(AnimatorMachine);

    std::string path;
    std::vector<AnimatorTransition> entries;      ///< Choose the state when a transition leads to the machine...
    std::string defaultState;                     ///< ...and this full path is taken when none holds.
    std::vector<AnimatorTransition> transitions;  ///< Leave from any state inside, after that state's own.
};

struct AnimatorLayer {
    ENGINE_DESCRIBED(AnimatorLayer);

    std::string name = "Base Layer";
    float weight = 1.0f;            ///< The first layer always has weight 1, and alone gives root motion.
    std::vector<std::string> mask;  ///< Joints that it may move, with all below them; empty for all. Mirrors with it.
    bool ikPass = false;            ///< Whether `Animator::OnIkPass` is raised for it.
    std::string defaultState;       ///< The first state when empty.
    std::vector<AnimatorState> states;
    std::vector<AnimatorMachine> machines;
    std::vector<AnimatorTransition> anyState;  ///< Tested before all others.
};

struct CompiledGraph;

/// The state machines that an `Animator` runs; a JSON asset of type "AnimatorGraph". For a screen:
///
///     { "type": "AnimatorGraph",
///       "parameters": [ {"name": "Out", "kind": "Trigger"}, {"name": "Transition", "kind": "Int", "default": -1} ],
///       "clips": { "in": {...}, "out": {...} },
///       "layers": [ { "name": "Base Layer", "default": "open", "anyState": [],
///           "states": [ {"path": "open", "clip": "in", "transitions": [{"to": "close", "when": ["Out"]}]},
///                       {"path": "close", "clip": "out", "transitions": [{"to": "gone", "exitTime": 1}]},
///                       {"path": "gone"} ] } ] }
///
/// A state's "clip" may also be the clip itself; a blend is a "motion": {"x": "speed", "children": [{"clip": "walk",
/// "position": [0.2, 0]}, ...]}. A figure's graph adds "skeleton" and "clipSets", as asset names. A
/// variant names a "base" graph in place of layers, and may add "clipSets" and "clipOverrides": {"old": "new"}.
class AnimatorGraph : public Asset {
    ENGINE_DESCRIBED(AnimatorGraph);

public:
    std::string name;
    std::string skeletonAsset;
    std::vector<std::string> clipSetAssets;
    std::string mirrorParameter;  ///< A bool that mirrors every state.
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    /// What the names above stand for. `Read` loads them; code that builds a graph to run it sets them.
    std::shared_ptr<const Skeleton> skeleton;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// Loads what the graph names and compiles it.
    void Read(const Json& json, ReadContext& context) override;

    /// The graph with its asset names; clips are written inline only when it names no clip set.
    Json ToJson() const;

    /// Resolves every name; throws for one that leads nowhere. Needed after any change, before an animator runs it.
    void Compile();
    const std::shared_ptr<const CompiledGraph>& Compiled() const { return _compiled; }

    /// The last clip of that name, so that a later set can replace a clip of an earlier one.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view clipName) const;

    /// By full path, layer included: "Base Layer.Batter.Swing".
    const AnimatorState* FindState(std::string_view fullPath) const;

private:
    void ReadBase(const Json& json, ReadContext& context);
    void ReadClips(const Json& json, ReadContext& context);
    void AddClip(const std::string& clipName, const Json& json, ReadContext& context);
    void ReadLayers(Json json, ReadContext& context);

    std::shared_ptr<const CompiledGraph> _compiled;
};

}  // namespace engine
