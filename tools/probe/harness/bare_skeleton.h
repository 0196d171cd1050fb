#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"

namespace probe {

/// Joint nodes with an animator and nothing else, stepped by hand, that note the clip events they fire.
class BareSkeleton : public engine::Trackable {
public:
    struct FiredEvent {
        std::string name;
        float seconds;
    };

    explicit BareSkeleton(std::shared_ptr<engine::AnimatorGraph> graph);
    ~BareSkeleton() override;

    /// Back to the origin, with default parameters, in `state` (a full path) and with no events noted.
    void Restart(const std::string& state);
    /// In frames, of which the last may be short.
    void Run(float seconds);
    /// False when no state with this tag has come to play by then.
    bool RunUntilTag(std::string_view tag, float maxSeconds);

    engine::Animator& Animator() const { return *_animator; }
    engine::Vec3 JointPosition(std::string_view joint) const;
    /// The state that plays or is being faded to.
    engine::AnimatorStateInfo NewestState() const;
    /// Null when it has not fired since the restart.
    const FiredEvent* FindEvent(std::string_view name) const;

private:
    void NoteEvent(const engine::AnimationEvent& event);

    std::shared_ptr<engine::AnimatorGraph> _graph;
    engine::Ref<engine::Animator> _animator;
    std::vector<FiredEvent> _events;
    float _seconds = 0.0f;
};

}  // namespace probe
