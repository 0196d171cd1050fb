#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "bake/animation/clip_studio.h"
#include "engine/animation/animator_graph.h"

namespace bake {

inline constexpr std::string_view kSkeletonAsset = "animation/skeleton.json";
inline constexpr std::string_view kClipSetAsset = "animation/figures.clips";

/// `conditions` is a list such as "isCatch, catchSide == -1, !bHasBall".
std::vector<engine::AnimatorCondition> ParseConditions(std::string_view conditions);

/// A state that is being added to a layer.
class StateBuilder {
public:
    StateBuilder(engine::AnimatorState& state, float seconds) : _state(state), _seconds(seconds) {}

    /// Leaves as soon as the conditions hold, fading for `fade` seconds.
    StateBuilder& On(std::string_view conditions, std::string to, float fade);
    /// Leaves so that the fade ends with the clip.
    StateBuilder& Then(std::string to, float fade, std::string_view conditions = {});
    /// Leaves when the conditions hold at this part of the clip.
    StateBuilder& At(float normalizedTime, std::string_view conditions, std::string to, float fade);
    StateBuilder& With(std::string_view behaviour);
    StateBuilder& MirroredBy(std::string parameter);

    engine::AnimatorState& State() { return _state; }

private:
    engine::AnimatorState& _state;
    float _seconds;
};

/// Puts one layer of an animator graph together.
class LayerBuilder {
public:
    LayerBuilder(ClipStudio& studio, std::string name);

    /// The first state added is the one that the layer starts in. An empty clip name plays nothing.
    StateBuilder Add(std::string path, std::string tag, const std::string& clip);
    StateBuilder Add(std::string path, std::string tag, engine::AnimatorMotion blend);
    void FromAnyState(std::string_view conditions, std::string to, float fade);
    void FromMachine(const std::string& machine, std::string_view conditions, std::string to, float fade);
    /// Where a transition to the machine leads. The first entry that holds wins; one without conditions ends the list.
    void Enter(const std::string& machine, std::string_view conditions, std::string to);

    engine::AnimatorLayer& Settings() { return _layer; }
    std::deque<engine::AnimatorState>& States() { return _states; }
    engine::AnimatorLayer Build() const;

private:
    engine::AnimatorMachine& Machine(const std::string& path);

    ClipStudio& _studio;
    engine::AnimatorLayer _layer;
    std::deque<engine::AnimatorState> _states;
};

/// A blend of clips along one parameter.
engine::AnimatorMotion BlendAlong(std::string parameter, const std::vector<std::pair<float, std::string>>& clips);

/// A figure's graph without parameters or layers.
std::shared_ptr<engine::AnimatorGraph> NewFigureGraph(std::string name);
/// `names` is separated by blanks.
void DeclareParameters(engine::AnimatorGraph& graph, engine::ParameterKind kind, std::string_view names);
/// The layer of moods, with its two parameters.
void AddFaceLayer(engine::AnimatorGraph& graph, ClipStudio& studio);

}  // namespace bake
