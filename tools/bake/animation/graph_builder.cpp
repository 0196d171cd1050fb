/*
 * Assembles an animator graph as plain data: states, transitions, machines, layers and the graph
 * that holds them. A LayerBuilder collects states and hands out a StateBuilder for each, whose
 * chained calls edit that state in place; Build then copies everything into a finished layer.
 * Transitions are made by MakeTransition, so their conditions share one text syntax. Targets are
 * stored as names without a lookup, so a transition may point to a state that is added later.
 */
#include "bake/animation/graph_builder.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

engine::AnimatorTransition MakeTransition(std::string_view conditions, std::string to, float fade) {
    engine::AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions = ParseConditions(conditions);
    transition.duration = fade;
    return transition;
}

}  // namespace

std::vector<engine::AnimatorCondition> ParseConditions(std::string_view conditions) {
    std::vector<engine::AnimatorCondition> parsed;
    std::istringstream list{std::string(conditions)};
    // Blanks before an item are skipped, but those before a comma stay in it. An empty list, or a
    // comma at the very end, adds no condition, because the read then fails at the end of the
    // stream.
    for (std::string text; std::getline(list >> std::ws, text, ',');) {
        parsed.push_back(engine::AnimatorCondition::Parse(text));
    }
    return parsed;
}

StateBuilder& StateBuilder::On(std::string_view conditions, std::string to, float fade) {
    _state.transitions.push_back(MakeTransition(conditions, std::move(to), fade));
    return *this;
}

StateBuilder& StateBuilder::Then(std::string to, float fade, std::string_view conditions) {
    // The exit time is a fraction of the clip: for a clip of 2 seconds and a fade of 0.2 it is 1 -
    // 0.2 / 2 = 0.9. A state without a clip of its own, such as a blend, counts as 1 second long,
    // so the same fade starts at 0.8 there.
    return At(1.0f - fade / _seconds, conditions, std::move(to), fade);
}

StateBuilder& StateBuilder::At(float normalizedTime, std::string_view conditions, std::string to, float fade) {
    On(conditions, std::move(to), fade);
    // On has just appended the transition, so the last one is the one to time.
    _state.transitions.back().exitTime = normalizedTime;
    return *this;
}

StateBuilder& StateBuilder::With(std::string_view behaviour) {
    _state.behaviours.push_back(engine::Json::Object({{"type", behaviour}}));
    return *this;
}

StateBuilder& StateBuilder::MirroredBy(std::string parameter) {
    _state.mirrorParameter = std::move(parameter);
    return *this;
}

LayerBuilder::LayerBuilder(ClipStudio& studio, std::string name) : _studio(studio) {
    _layer.name = std::move(name);
}

StateBuilder LayerBuilder::Add(std::string path, std::string tag, const std::string& clip) {
    engine::AnimatorMotion motion;
    motion.clip = clip;
    return Add(std::move(path), std::move(tag), std::move(motion));
}

StateBuilder LayerBuilder::Add(std::string path, std::string tag, engine::AnimatorMotion blend) {
    // A deque does not move its elements when it grows at the end, so a StateBuilder stays valid
    // while further states are added. It must not outlive this LayerBuilder.
    engine::AnimatorState& state = _states.emplace_back();
    state.path = std::move(path);
    state.tag = std::move(tag);
    state.motion = std::move(blend);
    // The clip name is read from the state because `blend` has been moved from.
    return {state, state.motion.clip.empty() ? 1.0f : _studio.Clip(state.motion.clip).length};
}

void LayerBuilder::FromAnyState(std::string_view conditions, std::string to, float fade) {
    _layer.anyState.push_back(MakeTransition(conditions, std::move(to), fade));
    // A trigger that finds its state already playing must still be spent.
    _layer.anyState.back().toSelf = true;
}

void LayerBuilder::FromMachine(const std::string& machine, std::string_view conditions, std::string to, float fade) {
    Machine(machine).transitions.push_back(MakeTransition(conditions, std::move(to), fade));
}

// Without conditions this sets the default state, and a second such call replaces the first.
// Conditional entries keep the order of the calls and have no fade.
void LayerBuilder::Enter(const std::string& machine, std::string_view conditions, std::string to) {
    if (conditions.empty()) {
        Machine(machine).defaultState = std::move(to);
    } else {
        Machine(machine).entries.push_back(MakeTransition(conditions, std::move(to), 0.0f));
    }
}

// Adds the machine on first use, so FromMachine and Enter can come in either order and need no
// declaration before them.
engine::AnimatorMachine& LayerBuilder::Machine(const std::string& path) {
    const auto found = std::ranges::find(_layer.machines, path, &engine::AnimatorMachine::path);
    if (found != _layer.machines.end()) {
        return *found;
    }
    _layer.machines.emplace_back().path = path;
    return _layer.machines.back();
}

engine::AnimatorLayer LayerBuilder::Build() const {
    engine::AnimatorLayer layer = _layer;
    // States come from the deque alone; any put into the layer through Settings() are replaced
    // here.
    layer.states.assign(_states.begin(), _states.end());
    return layer;
}

engine::AnimatorMotion BlendAlong(std::string parameter, const std::vector<std::pair<float, std::string>>& clips) {
    engine::AnimatorMotion blend;
    blend.parameterX = std::move(parameter);
    for (const auto& [position, clip] : clips) {
        engine::AnimatorMotion& child = blend.children.emplace_back();
        child.clip = clip;
        child.position.x = position;
    }
    return blend;
}

std::shared_ptr<engine::AnimatorGraph> NewFigureGraph(std::string name) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->name = std::move(name);
    graph->skeletonAsset = kSkeletonAsset;
    graph->clipSetAssets = {std::string(kClipSetAsset)};
    // LocomotionBlend blends along these two, so a graph from here can take its result without
    // declaring them again.
    DeclareParameters(*graph, engine::ParameterKind::Float, "lean runningSpeed");
    DeclareParameters(*graph, engine::ParameterKind::Int, "random iRunningSpeed");
    DeclareParameters(*graph, engine::ParameterKind::Bool, "Mirror");
    return graph;
}

// Does not look for a name that is already there, so declare each name once per graph.
void DeclareParameters(engine::AnimatorGraph& graph, engine::ParameterKind kind, std::string_view names) {
    std::istringstream list{std::string(names)};
    for (std::string name; list >> name;) {
        engine::AnimatorParameter& parameter = graph.parameters.emplace_back();
        parameter.name = name;
        parameter.kind = kind;
    }
}

void AddFaceLayer(engine::AnimatorGraph& graph, ClipStudio& studio) {
    struct Mood {
        const char* name;
        float jawDrop;
        /// Positive lifts the brows' inner ends.
        float browTilt;
    };
    // A row's place is its value of iMood: Default is 0, Sad is 2, Frustrated is 6. Inserting or
    // reordering rows changes which number selects which mood, and the first row is the state that
    // the layer starts in.
    constexpr Mood kMoods[] = {{"Default", 0, 0},   {"Concentrated", 0, -12}, {"Sad", 1, 16},        {"Happy", 6, 4},
                               {"Excited", 14, -6}, {"Suprised", 12, 12},     {"Frustrated", 4, -18}};
    DeclareParameters(graph, engine::ParameterKind::Int, "iMood");
    DeclareParameters(graph, engine::ParameterKind::Trigger, "changeMood");

    LayerBuilder face(studio, "Face");
    int index = 0;
    for (const Mood& mood : kMoods) {
        // The clip has to be recorded before Add, which asks the studio for its length. The brows
        // take opposite signs: Sad turns the left by 16 and the right by -16.
        const std::string clip = studio.RecordExpression(fmt::format("Mood_{}", mood.name),
                                                         {{"joint_Jaw", {mood.jawDrop, 0.0f, 0.0f}},
                                                          {"joint_EyebrowMiddleLT", {0.0f, 0.0f, mood.browTilt}},
                                                          {"joint_EyebrowMiddleRT", {0.0f, 0.0f, -mood.browTilt}}});
        face.Add(mood.name, "", clip);
        face.FromAnyState(fmt::format("changeMood, iMood == {}", index++), mood.name, 0.2f);
    }
    graph.layers.push_back(face.Build());
}

}  // namespace bake
