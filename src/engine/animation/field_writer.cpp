/*
 * Blends the values of a clip's field tracks into nodes and their components. For each track
 * `Apply` takes a cached binding, resolves it at first use, reads the field into a `Vec4`, samples
 * the curves over its channels and writes the result back if it differs. Bindings are kept by the
 * clip's address, which is why `Forget` must come before a clip is dropped. A write can run hooks
 * that call `Forget` in the middle of the loop, so nothing taken from the cache may be used after
 * a write without checking `_forgotten`.
 */
#include "engine/animation/field_writer.h"

#include <cstring>

#include "engine/animation/animation_clip.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Flags pass through the same float blend as other values: one that is off, drawn towards 1 at
// weight 0.25, comes to 0.25 and is written as off.
constexpr float kFlagThreshold = 0.5f;

/// Told apart by their bits, so that a value remembered is exactly the value found.
template <class T>
bool IsBitForBit(const T& a, const T& b) {
    // Unlike `==`, this tells 0 from -0 and finds a NaN equal to the same NaN.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The first match in the node's component order wins, and the name of a base type also finds
// components derived from it. An unknown name gives null.
Component* FindComponentByTypeName(const Node& node, std::string_view name) {
    const TypeInfo* wanted = FindType(name);
    for (Component* component : node.Components()) {
        const Reflected reflected = Reflected::Of(*component);
        if (wanted != nullptr && reflected && reflected.type->IsA(*wanted->type)) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace

// Inlined into `Apply`, as its one caller: most steps apply the clip of the step before, bound as it is now.
[[gnu::always_inline]] inline std::vector<FieldWriter::Binding>& FieldWriter::BindingsOf(const AnimationClip& clip) {
    // The size is compared too, as tracks may have been added to or removed from the clip since;
    // the slower path then resizes the list. `_lastBindings` is set whenever `_lastClip` is.
    if (_lastClip == &clip && _lastBindings->size() == clip.fields.size()) {
        return *_lastBindings;
    }
    return FindBindingsOf(clip);
}

std::vector<FieldWriter::Binding>& FieldWriter::FindBindingsOf(const AnimationClip& clip) {
    // The map's entries stay where they are while others are added.
    if (_lastClip != &clip) {
        _lastBindings = &_bindings[&clip];
        _lastClip = &clip;
    }
    // Added entries start unresolved, while those already there keep their binding.
    _lastBindings->resize(clip.fields.size());
    return *_lastBindings;
}

void FieldWriter::Apply(Node& root, const AnimationClip& clip, float seconds, float weight) {
    unsigned forgotten = _forgotten;
    std::vector<Binding>* bindings = &BindingsOf(clip);
    for (std::size_t index = 0; index < clip.fields.size(); ++index) {
        const FieldTrack& track = clip.fields[index];
        // A write runs hooks, which may have made this writer forget what it had bound.
        if (_forgotten != forgotten) {
            forgotten = _forgotten;
            // After `Forget` this is a new list of unresolved entries, so the remaining tracks are
            // looked up again.
            bindings = &BindingsOf(clip);
        }
        Binding& entry = (*bindings)[index];
        // `resolved` means tried, not found: a node that was missing stays missing for this track
        // until `Forget`, and the search is not repeated in every step.
        if (!entry.resolved) {
            entry = Resolve(root, track);
            entry.resolved = true;
        }
        // A named component must still be there because `object` is a bare pointer obtained
        // through it.
        if (entry.kind == Kind::Nothing || !entry.node || (entry.needsComponent && !entry.component)) {
            continue;
        }
        const Vec4 before = Read(entry);
        // The curves are sampled again only if the time, the weight or the field itself has
        // changed since the last application.
        if (!entry.remembered || !IsBitForBit(entry.seconds, seconds) || !IsBitForBit(entry.weight, weight) ||
            !IsBitForBit(entry.found, before)) {
            Vec4 value = before;
            // Channels without a curve keep the value read: one curve with `firstChannel` 1
            // changes y and leaves x and z. The first channel and the number of curves together
            // must stay within the four of a `Vec4`.
            int channel = track.firstChannel;
            for (const Curve& curve : track.curves) {
                const float target = curve.Evaluate(seconds);
                // Angles are blended the short way round: from 350 to 10 the difference is 20, so
                // the start becomes -10 and the blend never passes through 180.
                const float start =
                    entry.kind == Kind::Rotation ? target - DeltaAngle(value[channel], target) : value[channel];
                // The blend starts from what the field holds now, so repeated steps at a part
                // weight close in on the target: from 0 towards 10 at 0.5 gives 5, then 7.5. At
                // full weight the target is taken as it is, without rounding from the blend.
                value[channel++] = weight >= 1.0f ? target : Lerp(start, target, weight);
            }
            entry.remembered = true;
            entry.seconds = seconds;
            entry.weight = weight;
            entry.found = before;
            entry.value = value;
            entry.differs = value != before;
        }
        // What is found is `found` bit for bit, so that it differs from the value as `found` does.
        if (entry.differs) {
            // A copy, as a write runs hooks that may rebind.
            const Binding binding = entry;
            Write(binding, binding.value);
        }
    }
}

FieldWriter::Binding FieldWriter::Resolve(Node& root, const FieldTrack& track) {
    Binding binding;
    binding.needsComponent = !track.component.empty();
    // `#Hand` searches all descendants for `Hand`; other text is passed to `Find` from the root,
    // and an empty one means the root itself.
    if (track.node.starts_with('#')) {
        binding.node = root.FindDescendant(std::string_view(track.node).substr(1));
    } else {
        binding.node = track.node.empty() ? &root : root.Find(track.node);
    }
    if (!binding.node) {
        return binding;
    }
    binding.component = FindComponentByTypeName(*binding.node, track.component);
    if (track.component.empty()) {
        binding.kind = KindOfNodeField(track);
    } else if (binding.component && track.field == "enabled") {
        // Tested before the reflected fields, so that `enabled` goes through `SetEnabled`.
        binding.kind = Kind::Enabled;
    } else if (binding.component) {
        const BoundField field = Reflected::Of(*binding.component).FindField(track.field);
        binding.field = field.field;
        binding.object = field.object;
        binding.kind = field ? KindOfField(*field.field) : Kind::Nothing;
    }
    if (binding.kind == Kind::Nothing) {
        // Logged once for a binding, not in every step, as `Apply` does not resolve it again.
        LogError("A clip cannot animate '{}' '{}' of {}", track.component, track.field, binding.node->Path());
    }
    return binding;
}

FieldWriter::Kind FieldWriter::KindOfNodeField(const FieldTrack& track) {
    if (track.field == "position") {
        return Kind::Position;
    }
    if (track.field == "rotation") {
        return Kind::Rotation;
    }
    if (track.field == "scale") {
        return Kind::Scale;
    }
    return track.field == "active" ? Kind::Active : Kind::Nothing;
}

// The type must match exactly. A field of some other type, such as double, is not converted but
// ends as `Nothing`.
FieldWriter::Kind FieldWriter::KindOfField(const FieldInfo& field) {
    const std::pair<const std::type_info*, Kind> kinds[] = {{&typeid(float), Kind::Float}, {&typeid(int), Kind::Int},
                                                            {&typeid(bool), Kind::Bool},   {&typeid(Vec2), Kind::Vec2},
                                                            {&typeid(Vec3), Kind::Vec3},   {&typeid(Vec4), Kind::Vec4},
                                                            {&typeid(Color), Kind::Color}};
    for (const auto& [type, kind] : kinds) {
        if (*field.type->type == *type) {
            return kind;
        }
    }
    return Kind::Nothing;
}

// Inlined into `Apply`, as its one caller: a field is read in every step, and mostly found as it was left.
[[gnu::always_inline]] inline Vec4 FieldWriter::Read(const Binding& binding) {
    // For node fields and `enabled` both pointers are null; only the kinds from `Float` on use
    // this.
    const BoundField field{binding.field, binding.object};
    const auto single = [](auto value) { return Vec4(static_cast<float>(value), 0.0f, 0.0f, 0.0f); };
    switch (binding.kind) {
        case Kind::Position:
            return Vec4(binding.node->LocalPosition(), 0.0f);
        case Kind::Rotation:
            return Vec4(binding.node->LocalEulerAngles(), 0.0f);
        case Kind::Scale:
            return Vec4(binding.node->LocalScale(), 0.0f);
        case Kind::Active:
            return single(binding.node->IsActive());
        case Kind::Enabled:
            return single(binding.component->IsEnabled());
        case Kind::Float:
            return single(field.Get<float>());
        case Kind::Int:
            return single(field.Get<int>());
        case Kind::Bool:
            return single(field.Get<bool>());
        case Kind::Vec2:
            return Vec4(field.Get<Vec2>(), 0.0f, 0.0f);
        case Kind::Vec3:
            return Vec4(field.Get<Vec3>(), 0.0f);
        case Kind::Vec4:
            return field.Get<Vec4>();
        case Kind::Color:
            return field.Get<Color>().ToVec4();
        case Kind::Nothing:
            break;
    }
    return Vec4(0.0f);
}

// Each kind must use the same channels as in `Read`, or the comparison with the value found would
// not hold.
void FieldWriter::Write(const Binding& binding, Vec4 value) {
    const BoundField field{binding.field, binding.object};
    switch (binding.kind) {
        case Kind::Position:
            return binding.node->SetLocalPosition(Vec3(value));
        case Kind::Rotation:
            return binding.node->SetLocalEulerAngles(Vec3(value));
        case Kind::Scale:
            return binding.node->SetLocalScale(Vec3(value));
        case Kind::Active:
            return binding.node->SetActive(value.x >= kFlagThreshold);
        case Kind::Enabled:
            return binding.component->SetEnabled(value.x >= kFlagThreshold);
        case Kind::Float:
            return field.Set(value.x);
        case Kind::Int:
            // Rounding hides small blends: 3 towards 4 at weight 0.25 gives 3.25 and is written as
            // 3.
            return field.Set(RoundToInt(value.x));
        case Kind::Bool:
            return field.Set(value.x >= kFlagThreshold);
        case Kind::Vec2:
            return field.Set(Vec2(value));
        case Kind::Vec3:
            return field.Set(Vec3(value));
        case Kind::Vec4:
            return field.Set(value);
        case Kind::Color:
            return field.Set(Color{value.r, value.g, value.b, value.a});
        case Kind::Nothing:
            break;
    }
}

}  // namespace engine
