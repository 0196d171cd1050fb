#pragma once

#include "bake/animation/graph_builder.h"

namespace bake {

/// Builds the graph of batters and runners, and measures what `AnimationConstants` must know of its clips.
class OffenseController {
public:
    explicit OffenseController(ClipStudio& studio);

    const engine::AnimatorGraph& Graph() const { return *_graph; }
    /// The asset in content/animation/constants.json, completed.
    engine::Json Constants(const engine::Json& source) const;

private:
    void DeclareAllParameters();
    /// A state that left-handed batters play mirrored. Runners' states are never mirrored: the bases are not.
    StateBuilder AddBatting(const std::string& path, const std::string& tag, const std::string& clip);
    void AddStances();
    void AddSwings();
    void AddBunts();
    void AddWaysOutOfTheBox();
    void AddWayOut(const std::string& machine, const std::string& name, const std::string& motion, int variant,
                   const std::string& constants, const std::string& then);
    void AddStrikeOuts();
    void AddRunning();
    void AddApproaches();
    void AddLeadOffs();
    void AddCelebrations();

    ClipStudio& _studio;
    const MotionLibrary& _library;
    std::shared_ptr<engine::AnimatorGraph> _graph;
    LayerBuilder _base;
    /// The `SwingToRunConstants` by the name of their field.
    engine::Json _waysOut;
};

}  // namespace bake
