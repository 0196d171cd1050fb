/*
 * Builds a trial block of seats under this node, one quad for each place that LayOutSeats returns.
 * Reset makes the two guide planes that Refresh then switches on or off, so it has to come first;
 * Refresh ends by replacing the old quads with new ones. GenerateCrowdQuads records the quads it
 * makes, and the visibility toggle works from that record.
 */
#include "game/stadium/crowd/zarvo_crowd_generator.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"

namespace game {

ENGINE_TYPE(ZarvoCrowdGenerator, engine::Component) {
    ENGINE_FIELD(seatsInRow);
    ENGINE_FIELD(numberOfRows);
    ENGINE_FIELD(spaceBetweenSeats);
    ENGINE_FIELD(spaceBetweenRows);
    ENGINE_FIELD(offsetPerRow);
    ENGINE_FIELD(changeInHeight);
    ENGINE_FIELD(staggeredSeating);
    ENGINE_FIELD(seatingDirection);
    ENGINE_FIELD(rowsPerExpansion);
    ENGINE_FIELD(showGuidePlane);
    ENGINE_FIELD(XOffset);
    ENGINE_FIELD(YOffset);
    ENGINE_FIELD(ZOffset);
    ENGINE_FIELD(crowdQuadsDisplayed);
}

engine::MeshRenderer* ZarvoCrowdGenerator::MakeGuide(const char* name, float mirror) {
    engine::Node* guide = engine::Instantiate(*ZarvoCrowdGlobalSettings::CrowdSpawnIndicatorPrefab(), &GetNode());
    guide->SetName(name);
    guide->SetLocalScale({mirror, 1.0f, 1.0f});
    return guide->GetComponent<engine::MeshRenderer>();
}

void ZarvoCrowdGenerator::Reset() {
    if (!crowdSpawnIndicatorLeft) {
        crowdSpawnIndicatorLeft = MakeGuide("CrowdSpawnIndicatorLeft", 1.0f);
    }
    if (!crowdSpawnIndicatorRight) {
        crowdSpawnIndicatorRight = MakeGuide("CrowdSpawnIndicatorRight", -1.0f);
    }
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (&renderer->GetNode() == &GetNode()) {
            // This renderer sits on the generator's own node, so only the component goes;
            // destroying the node would take the generator with it.
            engine::Destroy(renderer);
        } else if (renderer != crowdSpawnIndicatorLeft && renderer != crowdSpawnIndicatorRight) {
            engine::Destroy(&renderer->GetNode());
        }
    }
}

void ZarvoCrowdGenerator::Refresh() {
    // A block that fills to the right hides the left guide, and the reverse; a centred block shows
    // both.
    crowdSpawnIndicatorLeft->SetEnabled(showGuidePlane && seatingDirection != eSeatDirection::Right);
    crowdSpawnIndicatorRight->SetEnabled(showGuidePlane && seatingDirection != eSeatDirection::Left);
    BuildCrowdQuads();
}

void ZarvoCrowdGenerator::ResetAndRefresh() {
    Reset();
    Refresh();
}

void ZarvoCrowdGenerator::BuildCrowdQuads() {
    RemoveCrowdQuads(false);
    GenerateCrowdQuads();
}

void ZarvoCrowdGenerator::RemoveCrowdQuads(bool leaveVisualGuide) {
    const std::vector<CrowdQuad*> quads = GetComponentsInChildren<CrowdQuad>();
    // Index 0 is skipped when the guide is to stay, so the first quad found survives while the
    // rest go.
    for (size_t i = leaveVisualGuide ? 1 : 0; i < quads.size(); ++i) {
        engine::Destroy(&quads[i]->GetNode());
    }
    crowdQuadInstances.clear();
}

void ZarvoCrowdGenerator::GenerateCrowdQuads() {
    for (const Seat& seat : LayOutSeats()) {
        CrowdQuad* quad = engine::Instantiate(*ZarvoCrowdGlobalSettings::CrowdQuad(), &GetNode());
        // Positions are local, so the block moves and turns with the generator's node.
        quad->GetNode().SetLocalPosition(seat.position);
        quad->GetNode().SetName(fmt::format("CrowdQuad Row {} Seat {}", seat.row, seat.number));
        // New quads take the current visibility, so a rebuild while they are hidden does not bring
        // them into view.
        quad->GetNode().SetActive(crowdQuadsDisplayed);
        crowdQuadInstances.emplace_back(quad);
    }
}

void ZarvoCrowdGenerator::ToggleCrowdQuadsVisibility() {
    crowdQuadsDisplayed = !crowdQuadsDisplayed;
    for (CrowdQuad* quad : crowdQuadInstances) {
        if (quad != nullptr) {
            quad->GetNode().SetActive(crowdQuadsDisplayed);
        }
    }
}

}  // namespace game
