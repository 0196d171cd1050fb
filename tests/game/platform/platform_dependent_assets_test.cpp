#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/graphics_quality.h"
#include "game/platform/platform_dependent_assets.h"
#include "support/engine_test.h"

namespace game {
namespace {

using AssetSet = PlatformDependentObject<engine::Asset>;
using Ptr = std::shared_ptr<engine::Asset>;

Ptr Named(const std::string& name) {
    auto asset = std::make_shared<engine::Asset>();
    asset->SetName(name);
    return asset;
}

/// The warnings written while it lives.
class HeardWarnings {
public:
    std::vector<std::string> texts;

private:
    engine::LogSink _sink{[this](const engine::LogEntry& entry) { texts.emplace_back(entry.text); },
                          engine::LogLevel::Warning};
};

TEST(PlatformDependentAssets, ThePhonesOwnFormWinsThenTheMobileOneAndOnlyThenTheConsolesWithAWarning) {
    const Ptr phone = Named("phone");
    const Ptr mobile = Named("mobile");
    const Ptr console = Named("console");
    const Ptr mobileHigh = Named("mobile high");
    const bool isHighQuality = GraphicsQuality::currentQualityLevel() == GraphicsQuality::eQuality::High;
    struct Case {
        const char* what;
        AssetSet set;
        Ptr expected;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"every form", {._console = console, ._mobile = mobile, ._phoneA = phone}, phone, false},
        {"no phone form", {._console = console, ._mobile = mobile}, mobile, false},
        {"only the console's", {._console = console}, console, true},
        {"nothing", {}, nullptr, false},
        {"a high-quality form besides the phone's",
         {._phoneA = phone, ._mobileHighQuality = mobileHigh},
         isHighQuality ? mobileHigh : phone,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int conversion = 0; conversion < 2; ++conversion) {
            HeardWarnings heard;
            EXPECT_EQ(c.set.Get(), c.expected);
            EXPECT_EQ(heard.texts, c.warns ? std::vector<std::string>{"Missing mobile asset, using console version of "
                                                                      "console"}
                                           : std::vector<std::string>{})
                << "at every conversion";
        }
    }
}

using PlatformSpawner = EngineTest;

TEST_F(PlatformSpawner, WithoutATemplateForThisPlatformSaysSoAndSpawnsNothing) {
    HeardWarnings heard;
    engine::Node* spawner = engine::CreateNode("Spawner");
    spawner->AddComponent<PlatformSpecificSpawner>();
    RunFrames(1);
    EXPECT_TRUE(spawner->Children().empty());
    ASSERT_EQ(heard.texts.size(), 1U);
    EXPECT_NE(heard.texts[0].find("should not be null"), std::string::npos) << heard.texts[0];
}

}  // namespace
}  // namespace game
