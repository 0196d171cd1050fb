#pragma once

#include "bake/animation/graph_builder.h"
#include "game/animation/clips/animation_data.h"

namespace bake {

/// A clip's row of the clip table, with its times and the place of the ball measured from the recorded clip.
/// `conditions` are those under which the animator enters `state`.
game::ThrowCatchTagData DescribeClip(const ClipStudio& studio, const engine::AnimatorState& state,
                                     game::eAnimationGroups group, std::string_view conditions);

/// The states of a graph's first layer as a `ControllerTreeCache` asset.
engine::Json DescribeTree(const engine::AnimatorGraph& graph, const std::string& graphAsset);

}  // namespace bake
