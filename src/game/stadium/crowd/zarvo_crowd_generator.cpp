#include "game/stadium/crowd/zarvo_crowd_generator.h"

#include "engine/core/data/registry.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"

namespace game {

ENGINE_TYPE(ZarvoCrowdGenerator, engine::Component) {
    type.Field("seatsInRow", &ZarvoCrowdGenerator::seatsInRow);
    type.Field("numberOfRows", &ZarvoCrowdGenerator::numberOfRows);
    type.Field("spaceBetweenSeats", &ZarvoCrowdGenerator::spaceBetweenSeats);
    type.Field("spaceBetweenRows", &ZarvoCrowdGenerator::spaceBetweenRows);
    type.Field("offsetPerRow", &ZarvoCrowdGenerator::offsetPerRow);
    type.Field("changeInHeight", &ZarvoCrowdGenerator::changeInHeight);
    type.Field("staggeredSeating", &ZarvoCrowdGenerator::staggeredSeating);
    type.Field("seatingDirection", &ZarvoCrowdGenerator::seatingDirection);
    type.Field("rowsPerExpansion", &ZarvoCrowdGenerator::rowsPerExpansion);
    type.Field("showGuidePlane", &ZarvoCrowdGenerator::showGuidePlane);
    type.Field("XOffset", &ZarvoCrowdGenerator::XOffset);
    type.Field("YOffset", &ZarvoCrowdGenerator::YOffset);
    type.Field("ZOffset", &ZarvoCrowdGenerator::ZOffset);
    type.Field("crowdQuadsDisplayed", &ZarvoCrowdGenerator::crowdQuadsDisplayed);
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
            engine::Destroy(renderer);
        } else if (renderer != crowdSpawnIndicatorLeft && renderer != crowdSpawnIndicatorRight) {
            engine::Destroy(&renderer->GetNode());
        }
    }
}

void ZarvoCrowdGenerator::Refresh() {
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
    for (size_t i = leaveVisualGuide ? 1 : 0; i < quads.size(); ++i) {
        engine::Destroy(&quads[i]->GetNode());
    }
    crowdQuadInstances.clear();
}

void ZarvoCrowdGenerator::GenerateCrowdQuads() {
    for (const Seat& seat : LayOutSeats()) {
        CrowdQuad* quad = engine::Instantiate(*ZarvoCrowdGlobalSettings::CrowdQuad(), &GetNode());
        quad->GetNode().SetLocalPosition(seat.position);
        quad->GetNode().SetName(fmt::format("CrowdQuad Row {} Seat {}", seat.row, seat.number));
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
