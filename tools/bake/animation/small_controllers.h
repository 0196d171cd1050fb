#pragma once

#include "bake/animation/graph_builder.h"

/// The graphs of the figures that have little to do.
namespace bake {

std::shared_ptr<engine::AnimatorGraph> UmpireController(ClipStudio& studio);
std::shared_ptr<engine::AnimatorGraph> DerbyPitcherController(ClipStudio& studio);
std::shared_ptr<engine::AnimatorGraph> HomeRunController(ClipStudio& studio);
/// Stands, for a model shown in a menu.
std::shared_ptr<engine::AnimatorGraph> PreviewController(ClipStudio& studio);
/// A base coach in his box, going from one stance to the next.
std::shared_ptr<engine::AnimatorGraph> CoachController(ClipStudio& studio);
/// The character viewer's twelve numbered test animations, "Anim 01" to "Anim 12", chosen by "anim" and started by
/// "changeAnim"; "loop" repeats one, "speedMultiplier" sets its pace and "Mirror" flips it.
std::shared_ptr<engine::AnimatorGraph> CharacterViewerController(ClipStudio& studio);

}  // namespace bake
