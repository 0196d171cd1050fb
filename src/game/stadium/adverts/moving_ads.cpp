/*
 * Moves the pictures on advertising boards in three ways. AnimatedAd slides each ticked material
 * by one advert length, holds it for a while and slides on, with the state of each material kept
 * in a slot of the same index. ScrollingAd scrolls one material without stopping, at an offset
 * taken from the clock. ScrollingEngineTime moves no texture itself but feeds a running time to
 * the shaders of the boards below its node.
 */
#include "game/stadium/adverts/moving_ads.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/meshes/renderer.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

ENGINE_TYPE(AnimatedAd, engine::Component) {
    ENGINE_FIELD(scrollSpeed);
    ENGINE_FIELD(checkboxes);
    ENGINE_FIELD(pauseIntervalBase);
    ENGINE_FIELD(randomFactor);
    ENGINE_FIELD(textureParameter);
    ENGINE_FIELD(uvLimit);
    ENGINE_FIELD(horizontalLimit);
    ENGINE_FIELD(verticalLimit);
    ENGINE_FIELD(defaultScrollSpeed);
    ENGINE_FIELD(defaultPauseInterval);
    ENGINE_FIELD(direction);
}

ENGINE_TYPE(ScrollingAd, engine::Component) {
    ENGINE_FIELD(_scrollSpeed);
    ENGINE_FIELD(_scrollU);
    ENGINE_FIELD(_scrollV);
    ENGINE_FIELD(_matToScroll);
}

ENGINE_TYPE(ScrollingEngineTime, engine::Component) {}

void AnimatedAd::UpdateMaterialList() {
    if (_slots.empty()) {
        engine::LogWarning("Materials change detected on {}. Please check the Animated Ad settings for this object.",
                           GetNode().Name());
    }
    _renderer = GetComponent<engine::Renderer>();
    // Resizing keeps the progress of the materials that remain, and the tick boxes are cut or
    // extended to match the slots by index.
    _slots.resize(_renderer->MaterialCount());
    checkboxes.resize(_slots.size());
}

// Restores only the settings: the slots keep the pause intervals that OnStart drew for them.
void AnimatedAd::Reset() {
    scrollSpeed = defaultScrollSpeed;
    pauseIntervalBase = defaultPauseInterval;
}

void AnimatedAd::OnStart() {
    _renderer = GetComponent<engine::Renderer>();
    _slots.assign(_renderer->MaterialCount(), {});
    for (Slot& slot : _slots) {
        // A random share on top keeps the materials from all pausing in step. A base of 5 and a
        // factor of 2 give pauses of 5 to 7 seconds.
        slot.pauseInterval = pauseIntervalBase + engine::CosmeticRandom().Range(0.0f, randomFactor);
    }
}

void AnimatedAd::OnUpdate() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        // The tick boxes are a setting and may be fewer than the materials; a material without one
        // stays still.
        if (i < checkboxes.size() && checkboxes[i] && !_slots[i].pause) {
            Slide(_slots[i], *_renderer->OwnMaterial(static_cast<int>(i)));
        }
        PauseOrResume(_slots[i]);
    }
}

void AnimatedAd::Slide(Slot& slot, engine::Material& material) {
    slot.offset += engine::Time::Delta() * scrollSpeed;
    // Must be set before PauseOrResume runs, which uses it to place the next stop. All slots share
    // the one value.
    adLength = direction == ScrollDirection::y ? verticalLimit : horizontalLimit;
    material.SetTextureOffset(textureParameter, {direction == ScrollDirection::y ? 0.0f : slot.offset,
                                                 direction == ScrollDirection::x ? 0.0f : slot.offset});
}

void AnimatedAd::PauseOrResume(Slot& slot) const {
    // Resuming moves the limit on before the next test compares against it; otherwise the slot
    // would pause again at once. With a length of 0.25 and a uvLimit of 1, the stops are 0.25,
    // 0.5, 0.75 and 1, then 1.25 exceeds the limit and wraps to 0.25.
    if (slot.pause && engine::Time::Now() - slot.lastPause > slot.pauseInterval) {
        slot.pause = false;
        slot.offsetLimit += adLength;
    }
    if (!slot.pause && slot.offset >= slot.offsetLimit) {
        slot.pause = true;
        slot.lastPause = engine::Time::Now();
    }
    if (slot.offset > uvLimit) {
        slot.offset = 0.0f;
    }
    if (slot.offsetLimit > uvLimit) {
        slot.offsetLimit = adLength;
    }
}

void ScrollingAd::OnUpdate() {
    // The texture is moved on every second frame only. Nothing is lost by the skipped ones,
    // because the offset comes from the time and not from a running sum.
    _isOddFrame = !_isOddFrame;
    // A board set up without its material has nothing to scroll.
    if (_isOddFrame && (_scrollU || _scrollV) && _matToScroll) {
        // Only the fraction is kept: a speed of 0.1 at 25 seconds gives 2.5, hence an offset of
        // 0.5.
        const float offset = std::fmod(engine::Time::Now() * _scrollSpeed, 1.0f);
        _matToScroll->SetTextureOffset("_MainTex", {_scrollU ? offset : 0.0f, _scrollV ? offset : 0.0f});
    }
}

// The materials are gathered once, on creation, so one added to a renderer later gets no time from
// here.
void ScrollingEngineTime::OnCreate() {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        for (const std::shared_ptr<engine::Material>& material : renderer->OwnMaterials()) {
            if (material && engine::Contains(material->GetShader()->ShaderName(), "AnimatedAds")) {
                animatedAdMaterials.push_back(material);
            }
        }
    }
}

void ScrollingEngineTime::OnUpdate() {
    constexpr float kSecondsPerUnit = 20.0f;
    // IsValid is asked first, so Instance is not called without a manager; the boards then run on.
    // During a pause the time stands still and later continues from the same value.
    const bool isPaused = SimulationManager::IsValid() && SimulationManager::Instance()->IsPaused();
    for (const auto& material : animatedAdMaterials) {
        currentTime += isPaused ? 0.0f : engine::Time::Delta() / kSecondsPerUnit;
        material->SetFloat("_TimeTime", currentTime);
    }
}

}  // namespace game
