#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {

class AnimationClip;
class Component;
class Node;
struct FieldInfo;
struct FieldTrack;

/// Writes the field tracks of clips to the nodes below one root. A track whose node is missing does nothing, so that
/// one clip can serve templates that leave parts out; a missing component or field is an error.
class FieldWriter {
public:
    /// Moves each field `weight` of the way to its value at `seconds`.
    void Apply(Node& root, const AnimationClip& clip, float seconds, float weight = 1.0f);

    /// Needed before a clip that was applied is dropped, or when the nodes have changed.
    void Forget() {
        _bindings.clear();
        _lastClip = nullptr;
        _lastBindings = nullptr;
        ++_forgotten;
    }

private:
    enum class Kind { Nothing, Position, Rotation, Scale, Active, Enabled, Float, Int, Bool, Vec2, Vec3, Vec4, Color };

    struct Binding {
        bool resolved = false;
        bool needsComponent = false;  ///< Whether the track names one, which must then still be there.
        Kind kind = Kind::Nothing;
        Ref<Node> node;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        void* object = nullptr;

        /// What the last application worked out: the same time, weight and value found give the same value to write.
        /// Most tracks stand at the end of a clip that has played, and are applied in every step all the same.
        bool remembered = false;
        float seconds = 0.0f;
        float weight = 0.0f;
        Vec4 found{0.0f};
        Vec4 value{0.0f};
        bool differs = false;  ///< Whether `value` is not `found`, as a field that still holds `found` is then written.
    };

    static Binding Resolve(Node& root, const FieldTrack& track);
    static Kind KindOfNodeField(const FieldTrack& track);
    static Kind KindOfField(const FieldInfo& field);
    static Vec4 Read(const Binding& binding);
    static void Write(const Binding& binding, Vec4 value);

    /// The bindings of a clip's tracks, in the order of its tracks, each resolved when first written.
    std::vector<Binding>& BindingsOf(const AnimationClip& clip);
    std::vector<Binding>& FindBindingsOf(const AnimationClip& clip);

    std::unordered_map<const AnimationClip*, std::vector<Binding>> _bindings;
    /// The clip applied last and its bindings in `_bindings`: most steps apply the one clip of the step before.
    const AnimationClip* _lastClip = nullptr;
    std::vector<Binding>* _lastBindings = nullptr;
    unsigned _forgotten = 0;
};

}  // namespace engine
