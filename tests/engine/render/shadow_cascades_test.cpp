/*
 * Checks where the shadow maps of a camera's view end, for splits given by the quality and for
 * those that the renderer picks. The fixture sets up a sun and a camera, and Ends() builds the
 * scene's lights afresh for a quality and reads the ends from their frame data.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/camera.h"
#include "engine/render/gpu/scene_lights.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A camera under a sun that casts shadows, and where each shadow map of its view ends.
class ShadowCascades : public EngineTest {
protected:
    ShadowCascades() {
        CreateNode("Sun")->AddComponent<Light>()->castShadows = true;
        camera = CreateNode("Camera")->AddComponent<Camera>();
        camera->nearClip = 0.5f;
    }

    Vec4 Ends(const RenderQuality& quality) const {
        const std::shared_ptr<Material> sky = Material::Create("unlit");
        const SceneLights lights(*camera, quality, *sky);
        // Each reading of the ends also checks the number of maps.
        EXPECT_EQ(static_cast<int>(lights.Cascades().size()), quality.shadowCascades);
        return lights.Frame().cascadeEnds;
    }

    Camera* camera = nullptr;
};

TEST_F(ShadowCascades, FourMapsEndWhereTheQualityAsksAndOtherwiseWhereTheRendererChooses) {
    RenderQuality quality;
    quality.shadowDistance = 100.0f;
    quality.shadowCascades = 4;
    const Vec4 chosen = Ends(quality);

    quality.fourCascadeSplits = std::array{0.12f, 0.24f, 0.44f};
    const Vec4 asked = Ends(quality);
    // The splits are fractions of the shadow distance: 0.12 of 100 is 12. The fourth map needs
    // none, as it ends at the distance itself.
    EXPECT_FLOAT_EQ(asked.x, 12.0f);
    EXPECT_FLOAT_EQ(asked.y, 24.0f);
    EXPECT_FLOAT_EQ(asked.z, 44.0f);
    EXPECT_FLOAT_EQ(asked.w, 100.0f);
    EXPECT_NE(chosen, asked);

    // Splits are for four maps: two keep the renderer's own.
    quality.shadowCascades = 2;
    // The splits are still set here, so equal ends after the reset show that they were ignored.
    const Vec4 two = Ends(quality);
    quality.fourCascadeSplits.reset();
    EXPECT_EQ(Ends(quality), two);
}

}  // namespace
}  // namespace engine
