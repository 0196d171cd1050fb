/*
 * Keeps the field shader's inputs in step with a set of materials and keeps a population of pebble
 * nodes near a target density. Setters store a value and pass it on only if it changed, while
 * UpdateParams pushes everything, whatever was written before. Pebbles follow a separate path:
 * UpdatePebbles works out a target count, asks one of two pickers for a point, and has PlacePebble
 * create the node and record it in pebbleBuffer. That buffer is the count against which the next
 * update adds or removes.
 */
#include "game/stadium/field/field_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr int kPebbleSlots = 4096;

}  // namespace

ENGINE_TYPE(PebbleRadialLocation) {
    ENGINE_FIELD(trans);
    ENGINE_FIELD(radius);
    ENGINE_FIELD(pebbleShaping);
}

ENGINE_TYPE(FieldManager, engine::Component) {
    ENGINE_FIELD(Materials);
    ENGINE_FIELD(SandColor);
    ENGINE_FIELD(OuterSandColor);
    ENGINE_FIELD(ChalkColor);
    ENGINE_FIELD(_GameTime);
    ENGINE_FIELD(ChalkBaseNormal);
    ENGINE_FIELD(Wetness);
    ENGINE_FIELD(WetnessSharpenEdges);
    ENGINE_FIELD(_wetContrast);
    ENGINE_FIELD(_wetSaturation);
    ENGINE_FIELD(_LayerMask_A_Push);
    ENGINE_FIELD(_LayerMask_B_Push);
    ENGINE_FIELD(_LayerMask_C_Push);
    ENGINE_FIELD(_BlendContrast);
    ENGINE_FIELD(_BlendSand);
    ENGINE_FIELD(Scale);
    ENGINE_FIELD(_QualityDistance);
    ENGINE_FIELD(_QualityFadePow);
    ENGINE_FIELD(_QualityFadeOffset);
    ENGINE_FIELD(Direction);
    ENGINE_FIELD(UseAlbedoAndMasks);
    ENGINE_FIELD(_debugMode);
    ENGINE_FIELD(dirtField);
    ENGINE_FIELD(density);
    ENGINE_FIELD(pebbleMinScale);
    ENGINE_FIELD(pebbleMaxScale);
    ENGINE_FIELD(pebbleColor);
    ENGINE_FIELD(pebbles);
    ENGINE_FIELD(pebbleRadialLocations);
    ENGINE_FIELD(pebbleLineSpawners);
}

void FieldManager::Change(float& field, float value, const char* input) {
    // The exchange stores the new value and compares the old one in a single step. An equal value
    // writes nothing, so a material that was altered elsewhere is brought back in line only by
    // UpdateParams.
    if (std::exchange(field, value) == value) {
        return;
    }
    for (const auto& material : Materials) {
        material->SetFloat(input, value);
    }
}

void FieldManager::Change(engine::Color& field, engine::Color value) {
    const engine::Vec4 difference = (field - value).ToVec4();
    // Compares squared distance over all four channels, so a change smaller than about 0.00001 is
    // dropped. The field then keeps its old value, and a slow drift is still written once it adds
    // up.
    if (glm::dot(difference, difference) >= 1e-10f) {
        field = value;
        WriteColor(field);
    }
}

// The address of the argument tells which colour it is, so callers must pass the member itself. A
// copy would match neither test and be written as the inner sand colour.
void FieldManager::WriteColor(const engine::Color& field) {
    for (const auto& material : Materials) {
        if (&field == &ChalkColor) {
            // Both sides must agree: a material named "OuterDirt" takes only OuterSandColor, and
            // one without "Outer" takes only SandColor.
            material->SetColor("_ChalkColor", field);
        } else if (engine::Contains(material->Name(), "Outer") == (&field == &OuterSandColor)) {
            material->SetColor("_SandColor", field);
        }
    }
}

void FieldManager::WriteKeyword(const char* keyword, bool enabled) {
    for (const auto& material : Materials) {
        material->SetKeyword(keyword, enabled);
    }
}

void FieldManager::SetSecure_UseAlbedoAndMasks(bool value) {
    if (std::exchange(UseAlbedoAndMasks, value) != value) {
        WriteKeyword("SAMPLE_ALBEDO", value);
    }
}

void FieldManager::SetDebugMode(DebugMode value) {
    _debugMode = value;
    engine::LogInfo("Update debug view to: {}", value);
    // At most one of the three keywords ends up on, and None turns them all off.
    WriteKeyword("TINT_LAYERS", value == DebugMode::Tint);
    WriteKeyword("DEBUG_NORMALS", value == DebugMode::Normals);
    WriteKeyword("SHOW_MASK", value == DebugMode::Heights);
}

void FieldManager::SetDensity(float value) {
    if (std::exchange(density, value) != value) {
        UpdatePebbles();
    }
}

void FieldManager::UpdateParams() {
    // With None the debug keywords are left as they are; SetDebugMode(None) is what clears them.
    if (_debugMode != DebugMode::None) {
        SetDebugMode(_debugMode);
    }
    WriteKeyword("SAMPLE_ALBEDO", UseAlbedoAndMasks);
    for (const auto& material : Materials) {
        // The vector points against the node's forward direction, with w at 0. Without a node all
        // four components are 1.
        material->SetVector("_L", Direction ? engine::Vec4(-Direction->Forward(), 0.0f) : engine::Vec4(1.0f));
        material->SetFloat("_GameTime", _GameTime);
        material->SetFloat("_ChalkBaseNormal", ChalkBaseNormal);
        material->SetFloat("_Wetness", Wetness);
        material->SetFloat("_WetnessSharpenEdges", WetnessSharpenEdges);
        material->SetFloat("_wetContrast", _wetContrast);
        material->SetFloat("_wetSaturation", _wetSaturation);
        material->SetFloat("_LayerMask_A_Push", _LayerMask_A_Push);
        material->SetFloat("_LayerMask_B_Push", _LayerMask_B_Push);
        material->SetFloat("_LayerMask_C_Push", _LayerMask_C_Push);
        material->SetFloat("_BlendContrast", _BlendContrast);
        material->SetFloat("_BlendSand", _BlendSand);
        material->SetFloat("_Tile", Scale);
        material->SetFloat("_QualityDistance", _QualityDistance);
        material->SetFloat("_QualityFadePow", _QualityFadePow);
        material->SetFloat("_QualityFadeOffset", _QualityFadeOffset);
    }
    WriteColor(SandColor);
    WriteColor(OuterSandColor);
    WriteColor(ChalkColor);
    UpdatePebbles();
}

void FieldManager::UpdatePebbles() {
    // Density 0.5 gives 2048 pebbles; density 1 gives 4096, which the clamp lowers to 4095.
    const int target = engine::Clamp(engine::TruncateToInt(density * kPebbleSlots), 0, kPebbleSlots - 1);
    // Each missing pebble gets one attempt, and an attempt may find no point. The buffer can
    // therefore stay below the target until a later call tries again.
    for (auto attempts = target - std::ssize(pebbleBuffer); attempts > 0; --attempts) {
        if (const auto point = engine::CosmeticRandom().Value() > 0.5f ? PickPointOnLine() : PickPointInCircle()) {
            PlacePebble(*point);
        }
    }
    // Trimming takes the newest pebbles first, from the back of the buffer.
    for (; std::ssize(pebbleBuffer) > target; pebbleBuffer.pop_back()) {
        engine::Destroy(pebbleBuffer.back());
    }
    if (density != 0.0f) {
        return;
    }
    // At zero density, children with "Pebble" in their name go too, including those that the
    // buffer does not hold.
    for (engine::Node* child : GetNode().Children()) {
        if (engine::Contains(child->Name(), "Pebble")) {
            engine::Destroy(child);
        }
    }
}

std::optional<engine::Vec3> FieldManager::PickPointOnLine() const {
    engine::RandomStream& random = engine::CosmeticRandom();
    const engine::BoxCollider* spawner = pebbleLineSpawners.empty() ? nullptr : random.Pick(pebbleLineSpawners).Get();
    if (spawner == nullptr) {
        return std::nullopt;
    }
    const engine::Bounds bounds = spawner->WorldBounds();
    const engine::Vec3 point{random.Range(bounds.Min().x, bounds.Max().x), spawner->GetNode().Position().y,
                             random.Range(bounds.Min().z, bounds.Max().z)};
    // Thins out the middle of the line: with Size().x at 10, a point 2.5 from the centre is
    // refused when the draw is above 0.25.
    const bool isTooCentral = engine::Distance(point, bounds.center) < random.Value() * spawner->Size().x;
    return isTooCentral ? std::nullopt : std::optional(point);
}

std::optional<engine::Vec3> FieldManager::PickPointInCircle() const {
    if (pebbleRadialLocations.empty()) {
        return std::nullopt;
    }
    engine::RandomStream& random = engine::CosmeticRandom();
    const PebbleRadialLocation& location = random.Pick(pebbleRadialLocations);
    const float share = random.Value();
    // Thins out the rim: a share of 0.8 survives only if the second draw is at most 0.2.
    if (!location.trans || random.Value() > 1.0f - share) {
        return std::nullopt;
    }
    // Zeroing y flattens the direction without stretching it back to length 1, so share * radius
    // is the greatest distance, not the exact one.
    engine::Vec3 point =
        location.trans->Position() + random.OnUnitSphere() * engine::Vec3(1, 0, 1) * share * location.radius;
    if (location.pebbleShaping && dirtField) {
        // The collider exists only for this one ray, to give it the dirt's mesh to hit, and is
        // removed before returning. If nothing lies below, the point keeps the marker's height.
        auto* surface = dirtField->AddComponent<engine::MeshCollider>();
        if (const auto* renderer = dirtField->GetComponent<engine::MeshRenderer>()) {
            surface->SetMesh(renderer->SharedMesh());
        }
        if (const auto hit = engine::physics::Raycast(point, engine::kDown)) {
            point.y = hit->point.y;
        }
        engine::DestroyNow(surface);
    }
    return point;
}

void FieldManager::PlacePebble(const engine::Vec3& point) {
    if (pebbles.empty()) {
        engine::LogError("pebbles.Length == 0");
        return;
    }
    engine::RandomStream& random = engine::CosmeticRandom();
    const engine::Node* original = random.Pick(pebbles);
    if (original == nullptr) {
        return;
    }
    const engine::Vec3 angles{random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)};
    engine::Node* pebble = engine::Instantiate(*original, point, engine::FromEuler(angles));
    pebble->SetLocalScale(engine::Vec3(random.Range(pebbleMinScale, pebbleMaxScale)));
    pebble->SetParent(&GetNode());
    if (const auto* renderer = pebble->GetComponent<engine::Renderer>(); renderer && renderer->SharedMaterial()) {
        // The tint goes to the shared material, so it reaches whatever else draws with that
        // material.
        renderer->SharedMaterial()->SetColor("_TintColor", pebbleColor);
    }
    pebbleBuffer.emplace_back(pebble);
}

}  // namespace game
