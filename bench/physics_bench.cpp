#include <benchmark/benchmark.h>

#include "engine/core/global.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kFieldLayer = 9;
constexpr int kFenceLayer = 8;
constexpr int kFigureLayer = 10;
constexpr int kGloveLayer = 14;
constexpr int kFigures = 20;
/// Of the figures, those that walk in a step; the others stand.
constexpr int kWalkers = 5;
constexpr int kGroundCells = 32;
constexpr float kGroundMetres = 120.0f;
constexpr float kFenceMetres = 110.0f;
constexpr float kFenceHeight = 4.0f;
constexpr float kFixedStep = 0.02f;

/// A flat field of many triangles, as a park's grass is.
std::shared_ptr<Mesh> BuildGround() {
    MeshData data;
    const float cell = kGroundMetres / kGroundCells;
    for (int z = 0; z <= kGroundCells; ++z) {
        for (int x = 0; x <= kGroundCells; ++x) {
            data.positions.emplace_back(x * cell - kGroundMetres / 2, 0.0f, z * cell - kGroundMetres / 2);
        }
    }
    std::vector<std::uint32_t> indices;
    for (int z = 0; z < kGroundCells; ++z) {
        for (int x = 0; x < kGroundCells; ++x) {
            const auto corner = static_cast<std::uint32_t>(z * (kGroundCells + 1) + x);
            const std::uint32_t row = kGroundCells + 1;
            indices.insert(indices.end(),
                           {corner, corner + row, corner + row + 1, corner, corner + row + 1, corner + 1});
        }
    }
    data.submeshes = {indices};
    return std::make_shared<Mesh>(std::move(data));
}

/// A square fence around the field, whose bounds hold all of it.
std::shared_ptr<Mesh> BuildFence() {
    constexpr float kHalf = kFenceMetres / 2;
    MeshData data;
    data.positions = {{-kHalf, 0, -kHalf},
                      {kHalf, 0, -kHalf},
                      {kHalf, 0, kHalf},
                      {-kHalf, 0, kHalf},
                      {-kHalf, kFenceHeight, -kHalf},
                      {kHalf, kFenceHeight, -kHalf},
                      {kHalf, kFenceHeight, kHalf},
                      {-kHalf, kFenceHeight, kHalf}};
    data.submeshes = {{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7}};
    return std::make_shared<Mesh>(std::move(data));
}

/// A figure as the match has them: a capsule that the game walks at its height, and on a kinematic body a glove that
/// is a trigger.
Node* BuildFigure(int index) {
    Node* figure = CreateNode("Figure");
    figure->SetPosition({static_cast<float>(index % 5) * 8.0f, 0.0f, static_cast<float>(index / 5) * 8.0f});
    figure->SetLayer(kFigureLayer);
    auto* capsule = figure->AddComponent<CharacterBody>();
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    capsule->SetContactLayers(LayerBit(kGloveLayer));
    figure->AddComponent<RigidBody>()->SetIsKinematic(true);
    Node* glove = CreateNode("Glove", figure);
    glove->SetLayer(kGloveLayer);
    glove->SetLocalPosition({0.4f, 1.0f, 0.3f});
    auto* sphere = glove->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.15f);
    sphere->SetContactLayers(LayerBit(kFigureLayer) | LayerBit(kFieldLayer) | LayerBit(kFenceLayer));
    return figure;
}

/// Fixed steps of a field of figures of which a few walk: the steady work of a play.
void StepAFieldOfFigures(benchmark::State& state) {
    Runtime runtime;
    Node* ground = CreateNode("Ground");
    ground->SetLayer(kFieldLayer);
    ground->AddComponent<MeshCollider>()->SetMesh(BuildGround());
    Node* fence = CreateNode("Fence");
    fence->SetLayer(kFenceLayer);
    fence->AddComponent<MeshCollider>()->SetMesh(BuildFence());
    std::vector<Node*> figures;
    for (int index = 0; index < kFigures; ++index) {
        figures.push_back(BuildFigure(index));
    }
    PhysicsWorld& world = Global<PhysicsWorld>();
    world.Step(kFixedStep);
    float stride = 0.05f;
    for (auto _ : state) {
        for (int index = 0; index < kWalkers; ++index) {
            figures[index]->SetPosition(figures[index]->Position() + Vec3(stride, 0.0f, 0.0f));
        }
        stride = -stride;
        world.Step(kFixedStep);
    }
}
BENCHMARK(StepAFieldOfFigures)->Unit(benchmark::kMicrosecond);

/// A dropped bat tumbling on the field until it sleeps, again and again.
void TumbleABatOnTheField(benchmark::State& state) {
    Runtime runtime;
    Node* ground = CreateNode("Ground");
    ground->SetLayer(kFieldLayer);
    ground->AddComponent<MeshCollider>()->SetMesh(BuildGround());
    Node* bat = CreateNode("Bat");
    auto* capsule = bat->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.035f);
    capsule->SetHeight(0.86f);
    capsule->SetContactLayers(LayerBit(kFieldLayer));
    auto* body = bat->AddComponent<RigidBody>();
    const auto toss = [&] {
        bat->SetPosition({1.0f, 1.2f, -1.0f});
        bat->SetRotation(kNoRotation);
        body->AddImpulse({-0.6f, 0.5f, -0.6f});
        body->AddAngularImpulse({0.05f, 0.0f, 0.1f});
    };
    toss();
    PhysicsWorld& world = Global<PhysicsWorld>();
    for (auto _ : state) {
        if (!body->IsSimulated()) {
            toss();
        }
        world.Step(kFixedStep);
    }
}
BENCHMARK(TumbleABatOnTheField)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
