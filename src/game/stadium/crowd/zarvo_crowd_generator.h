#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/stadium/crowd/seat_layout.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class CrowdQuad;

/// Fills one block of seats with a node for each fan, for trying out a layout by hand. The baker lays out the shipped
/// parks' seats by the same rule, and merges them into a few meshes.
class ZarvoCrowdGenerator : public engine::Component, public SeatLayout {
public:
    void Reset();
    void Refresh();
    void ResetAndRefresh();
    void BuildCrowdQuads();
    void RemoveCrowdQuads(bool leaveVisualGuide);
    void GenerateCrowdQuads();
    void ToggleCrowdQuadsVisibility();

    /// Shows the planes that mark where the crowd sits.
    bool showGuidePlane = true;
    std::vector<engine::Ref<CrowdQuad>> crowdQuadInstances;
    /// The crowd's quads are shown; the toggle flips it.
    bool crowdQuadsDisplayed = true;

private:
    ENGINE_DESCRIBED(ZarvoCrowdGenerator);

    engine::MeshRenderer* MakeGuide(const char* name, float mirror);

    engine::Ref<engine::MeshRenderer> crowdSpawnIndicatorLeft;
    engine::Ref<engine::MeshRenderer> crowdSpawnIndicatorRight;
};

}  // namespace game
