#pragma once

#include "bake/animation/clip_table.h"

namespace bake {

/// Builds the graph of fielders, pitchers and catchers together with its clip table: whatever adds a catch, throw, tag
/// or delivery adds its state, its way in and its row at once.
class DefenseController {
public:
    explicit DefenseController(ClipStudio& studio);

    const engine::AnimatorGraph& Graph() const { return *_graph; }
    const game::AnimationData& Table() const { return _table; }

private:
    /// The machine whose entries pick an idle or a run, with or without the ball.
    static constexpr const char* kRest = "LocomotionSS";
    static constexpr const char* kMoving = "runningSpeed > 0.02";

    void DeclareAllParameters();
    void AddIdles();
    void AddLocomotion();
    void AddTurns();
    void AddFlyBallShuffle();
    void AddWalkOffs();
    void AddCatcher();
    void AddHandLayers();
    /// Leads to `state` when a world-space angle lies in a range; a left-hander's clips turn the other way.
    void EnterByBearing(const std::string& machine, const std::string& parameter, int bearing,
                        const std::string& state);

    void AddCatches();
    void AddWallCatches();
    void AddStretchCatches();
    void AddGlideCatches();
    void AddDives();
    void AddReachFamily(const std::string& name, int catchType, int heights, float sideways);
    void AddGettingUp();
    void AddThrows();
    void AddTags();
    /// A member without conditions is its last resort, and must come last.
    StateBuilder AddMember(const std::string& machine, const std::string& id, Motion motion,
                           const std::string& conditions);
    void AddRow(StateBuilder& state, game::eAnimationGroups group, const std::string& trigger,
                const std::string& conditions);
    void AddCatch(const std::string& machine, const std::string& id, Motion motion, const std::string& conditions);

    void AddPitcher();
    void AddDelivery(StateBuilder& idle, const std::string& id, Motion motion, const std::string& conditions);
    void AddPitcherReactions();

    ClipStudio& _studio;
    const MotionLibrary& _library;
    std::shared_ptr<engine::AnimatorGraph> _graph;
    LayerBuilder _base;
    game::AnimationData _table;
};

/// A lead-in that ends with the knee lifted, and then an arm slot's drive.
Motion DeliveryMotion(const MotionLibrary& library, const std::string& leadIn, const std::string& drive);

}  // namespace bake
