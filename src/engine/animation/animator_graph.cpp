/*
 * Turns the JSON of an animator graph into parameters, clips, layers and a compiled form, and
 * writes a graph back to JSON. The type descriptions tie content keys to members, while
 * `AnimatorGraph::Read` and `ToJson` handle the graph itself by hand. Reading runs in a fixed
 * order: the base graph is copied first, the graph's own clips and layers come next, clip
 * overrides then rename what the motions play, and `Compile` resolves the names last. Runtime
 * errors thrown by those last steps are reported through `ReadContext::Fail`.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "engine/animation/compiled_graph.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace engine {
namespace {

struct ComparisonSign {
    std::string_view text;
    Comparison comparison;
};

// `Parse` tries these in order and `ToText` looks them up the other way, so a sign added here
// works in both. In "speed >= 1" the ">" matches and "= 1" is left as the number, which is
// rejected.
constexpr std::array kComparisonSigns{ComparisonSign{"==", Comparison::Equals},
                                      ComparisonSign{"!=", Comparison::NotEqual},
                                      ComparisonSign{">", Comparison::Greater}, ComparisonSign{"<", Comparison::Less}};

// The result is a view into the argument's characters. For blanks alone the first search gives
// npos, which `min` cuts to the size, so all is removed; the second search gives npos too, and
// npos + 1 wraps to 0, an empty view.
std::string_view WithoutSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Each name is replaced once, without following chains: with {"a": "b", "b": "c"} a motion of "a"
// ends as "b". The recursion covers blends nested to any depth.
void OverrideClips(AnimatorMotion& motion, const std::map<std::string, std::string>& overrides) {
    if (const auto found = overrides.find(motion.clip); found != overrides.end()) {
        motion.clip = found->second;
    }
    for (AnimatorMotion& child : motion.children) {
        OverrideClips(child, overrides);
    }
}

}  // namespace

ENGINE_TYPE(AnimatorParameter) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(kind);
    // Where `type.Field` is used, the key in content differs from the member's name.
    type.Field("default", &AnimatorParameter::defaultValue);
}

ENGINE_TYPE(AnimatorTransition) {
    ENGINE_FIELD(to);
    type.Field("when", &AnimatorTransition::conditions);
    ENGINE_FIELD(exitTime);
    ENGINE_FIELD(duration);
    ENGINE_FIELD(offset);
    ENGINE_FIELD(interruptible);
    ENGINE_FIELD(toSelf);
}

ENGINE_TYPE(AnimatorMotion) {
    ENGINE_FIELD(clip);
    type.Field("x", &AnimatorMotion::parameterX);
    type.Field("y", &AnimatorMotion::parameterY);
    ENGINE_FIELD(children);
    ENGINE_FIELD(position);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(mirror);
}

ENGINE_TYPE(AnimatorState) {
    ENGINE_FIELD(path);
    ENGINE_FIELD(tag);
    ENGINE_FIELD(motion);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(speedParameter);
    ENGINE_FIELD(mirror);
    ENGINE_FIELD(mirrorParameter);
    ENGINE_FIELD(transitions);
    ENGINE_FIELD(behaviours);
}

ENGINE_TYPE(AnimatorMachine) {
    ENGINE_FIELD(path);
    ENGINE_FIELD(entries);
    type.Field("default", &AnimatorMachine::defaultState);
    ENGINE_FIELD(transitions);
}

ENGINE_TYPE(AnimatorLayer) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(weight);
    ENGINE_FIELD(mask);
    ENGINE_FIELD(ikPass);
    type.Field("default", &AnimatorLayer::defaultState);
    ENGINE_FIELD(states);
    ENGINE_FIELD(machines);
    ENGINE_FIELD(anyState);
}

// Lists no fields because `Read` and `ToJson` name the members themselves. A new member needs a
// line in both, and its key in the `AllowOnly` list.
ENGINE_TYPE(AnimatorGraph, Asset) {}

ENGINE_TYPE(StateBehaviour) {}

std::unique_ptr<StateBehaviour> MakeStateBehaviour(const Json& description) {
    ReadContext context("a state's behaviours");
    std::unique_ptr<StateBehaviour> behaviour;
    ReadValue(behaviour, description, context);
    // Covers a description that is read without yielding an object, so that this is reported too.
    if (!behaviour) {
        context.Fail("a behaviour cannot be null");
    }
    return behaviour;
}

// The first sign found splits the text: "speed > 0.1" gives the parameter "speed", Greater and
// 0.1. Without a sign the text is the parameter itself, tested with If, or with IfNot after a
// leading "!".
AnimatorCondition AnimatorCondition::Parse(std::string_view text) {
    for (const ComparisonSign& sign : kComparisonSigns) {
        const std::size_t place = text.find(sign.text);
        if (place == std::string_view::npos) {
            continue;
        }
        AnimatorCondition condition{std::string(WithoutSpaces(text.substr(0, place))), sign.comparison};
        const std::string_view number = WithoutSpaces(text.substr(place + sign.text.size()));
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), condition.threshold);
        // `from_chars` stops at the first character it cannot use and still succeeds, so the end
        // is compared as well; otherwise "1x" would pass as 1.
        if (error != std::errc() || end != number.data() + number.size()) {
            throw ContentError(fmt::format("the condition '{}' does not end in a number", text));
        }
        return condition;
    }
    const bool negated = text.starts_with('!');
    return {std::string(WithoutSpaces(text.substr(negated ? 1 : 0))), negated ? Comparison::IfNot : Comparison::If};
}

// The counterpart of `Parse`. If and IfNot are not in the table, so they fall through to the bare
// or negated name. The threshold is written with as many digits as it takes to read back the same
// float.
std::string AnimatorCondition::ToText() const {
    const auto sign = std::ranges::find(kComparisonSigns, comparison, &ComparisonSign::comparison);
    if (sign != kComparisonSigns.end()) {
        return fmt::format("{} {} {}", parameter, sign->text, threshold);
    }
    return comparison == Comparison::IfNot ? "!" + parameter : parameter;
}

void AnimatorCondition::ReadJson(const Json& json, ReadContext& context) {
    std::string text;
    ReadValue(text, json, context);
    try {
        *this = Parse(text);
    } catch (const ContentError& error) {
        context.Fail(error.what());
    }
}

void AnimatorGraph::Read(const Json& json, ReadContext& context) {
    context.AllowOnly(json, {"type", "name", "base", "skeleton", "clipSets", "clips", "clipOverrides",
                             "mirrorParameter", "parameters", "layers"});
    // Has to come before the other members, so that what this graph names itself is put over the
    // copied values and not the reverse.
    ReadBase(json, context);
    if (!ReadMember(name, json, "name", context)) {
        name = Name();
    }
    ReadMember(mirrorParameter, json, "mirrorParameter", context);
    ReadMember(parameters, json, "parameters", context);
    ReadClips(json, context);
    if (const Json* layerList = json.Find("layers")) {
        ReadLayers(*layerList, context);
    }

    std::map<std::string, std::string> overrides;
    ReadMember(overrides, json, "clipOverrides", context);
    try {
        // The layers may have come from the base, but as copies, so the base keeps its own clip
        // names. This must precede `Compile`, which resolves the names.
        for (AnimatorLayer& layer : layers) {
            for (AnimatorState& state : layer.states) {
                OverrideClips(state.motion, overrides);
                // The objects made here are dropped at once. Making them only brings out a bad
                // description at load time.
                std::ranges::for_each(state.behaviours, MakeStateBehaviour);
            }
        }
        Compile();
    } catch (const std::runtime_error& error) {
        context.Fail(error.what());
    }
}

// Parameters and layers are copied by value, while the skeleton and clips stay shared with the
// base. The name is not taken over, nor is the compiled form, which `Compile` builds anew for this
// graph.
void AnimatorGraph::ReadBase(const Json& json, ReadContext& context) {
    std::shared_ptr<AnimatorGraph> base;
    if (ReadMember(base, json, "base", context) && base) {
        skeletonAsset = base->skeletonAsset;
        clipSetAssets = base->clipSetAssets;
        mirrorParameter = base->mirrorParameter;
        parameters = base->parameters;
        layers = base->layers;
        skeleton = base->skeleton;
        clips = base->clips;
    }
}

// Clips are appended to those of the base, sets first and inline clips last. Since `FindClip`
// takes the last match, an inline "walk" wins over one from a set, and that one over the base's.
void AnimatorGraph::ReadClips(const Json& json, ReadContext& context) {
    std::shared_ptr<Skeleton> ownSkeleton;
    if (ReadMember(ownSkeleton, json, "skeleton", context) && ownSkeleton) {
        skeletonAsset = ownSkeleton->Path();
        skeleton = ownSkeleton;
    }
    std::vector<std::shared_ptr<ClipSet>> sets;
    ReadMember(sets, json, "clipSets", context);
    for (const auto& set : sets) {
        clipSetAssets.push_back(set->Path());
        clips.insert(clips.end(), set->clips.begin(), set->clips.end());
    }
    if (const Json* inlineClips = json.Find("clips")) {
        for (const Json::Member& member : detail::ReadMembers(*inlineClips, context)) {
            AddClip(member.key, member.value, context);
        }
    }
}

void AnimatorGraph::AddClip(const std::string& clipName, const Json& json, ReadContext& context) {
    const ReadContext::Scope scope(context, clipName);
    auto clip = std::make_shared<AnimationClip>();
    if (json.IsString()) {
        // The loaded asset is copied, because the name is changed below and other users of the
        // shared clip must not see that.
        std::shared_ptr<AnimationClip> shared;
        ReadValue(shared, json, context);
        *clip = *shared;
    } else {
        clip->Read(json, context);
    }
    clip->name = clipName;
    clips.push_back(std::move(clip));
}

// Takes its own copy of the JSON, since the states are rewritten into the "motion" form that the
// description of `AnimatorState` knows.
void AnimatorGraph::ReadLayers(Json json, ReadContext& context) {
    // A state's "clip" is short for a motion of that one clip.
    for (Json& layer : json.Items()) {
        for (Json& state : layer["states"].Items()) {
            const Json* clip = state.Find("clip");
            if (clip == nullptr) {
                continue;
            }
            // An inline clip needs a name to be found by: layer "Base Layer" and state "open" give
            // "Base Layer:open". A string is the name as it stands, and one that ends in ".json"
            // is also loaded under that same string.
            const std::string clipName =
                clip->IsString() ? clip->AsString() : layer.Get("name", "") + ":" + state.Get("path", "");
            if (!clip->IsString() || clipName.ends_with(".json")) {
                AddClip(clipName, *clip, context);
            }
            // `clip` points into `state`, so it must not be used from here on; the name was copied
            // above.
            state.Remove("clip");
            state["motion"]["clip"] = clipName;
        }
    }
    const ReadContext::Scope scope(context, "layers");
    ReadValue(layers, json, context);
}

// Writes the merged result: "base" and "clipOverrides" do not appear as keys, as their effect is
// already in the parameters and layers.
Json AnimatorGraph::ToJson() const {
    Json json = Json::Object({{"type", "AnimatorGraph"}, {"name", name}, {"mirrorParameter", mirrorParameter}});
    if (!skeletonAsset.empty()) {
        json["skeleton"] = skeletonAsset;
    }
    if (clipSetAssets.empty()) {
        for (const auto& clip : clips) {
            json["clips"][clip->name] = clip->ToJson();
        }
    }
    json["clipSets"] = WriteValue(clipSetAssets);
    json["parameters"] = WriteValue(parameters);
    json["layers"] = WriteValue(layers);
    return json;
}

void AnimatorGraph::Compile() {
    if (layers.empty()) {
        throw ContentError(fmt::format("the animator graph '{}' has no layer", name));
    }
    _compiled = CompiledGraph::From(*this);
    // Compiling fills in fields such as `nameHash`, so the list is taken back to keep the graph's
    // parameters equal to the compiled ones.
    parameters = _compiled->parameters;
}

std::shared_ptr<const AnimationClip> AnimatorGraph::FindClip(std::string_view clipName) const {
    const auto found =
        std::find_if(clips.rbegin(), clips.rend(), [&](const auto& clip) { return clip->name == clipName; });
    return found == clips.rend() ? nullptr : *found;
}

// With a layer "Base Layer", the path "Base Layer.Batter.Swing" leads to its state "Batter.Swing".
// The pointer goes into `layers` and is valid only until that list or the layer's states change.
const AnimatorState* AnimatorGraph::FindState(std::string_view fullPath) const {
    for (const AnimatorLayer& layer : layers) {
        if (fullPath.starts_with(layer.name + ".")) {
            const auto found =
                std::ranges::find(layer.states, fullPath.substr(layer.name.size() + 1), &AnimatorState::path);
            return found == layer.states.end() ? nullptr : &*found;
        }
    }
    return nullptr;
}

}  // namespace engine
