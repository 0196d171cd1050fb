/*
 * Checks how an asset, a resource path or a template is picked for the running platform, and how a
 * build platform maps to an index. A set holds optional forms for console, mobile and phone, and
 * the pick is made anew at each Get(), with any warning going to the log, where HeardWarnings
 * collects it. The path test first streams in a bundle, since paths are resolved against what is
 * loaded. The spawner tests run a frame before they look at the node's children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/io/resource_streamer.h"
#include "game/boot/records/graphics_quality.h"
#include "game/platform/platform_dependent_assets.h"
#include "support/engine_test.h"
#include "support/game/stored_bundle.h"

namespace game {
namespace {

using AssetSet = PlatformDependentObject<engine::Asset>;
using Ptr = std::shared_ptr<engine::Asset>;

// The name is needed because the warning about falling back to the console's form ends with it.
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
    // The sink's callback writes to texts through the captured pointer. Members are destroyed in
    // reverse order, so declaring the sink last ends the listening before texts goes away.
    engine::LogSink _sink{[this](const engine::LogEntry& entry) { texts.emplace_back(entry.text); },
                          engine::LogLevel::Warning};
};

TEST(PlatformDependentAssets, ThePhonesOwnFormWinsThenTheMobileOneAndOnlyThenTheConsolesWithAWarning) {
    const Ptr phone = Named("phone");
    const Ptr mobile = Named("mobile");
    const Ptr console = Named("console");
    const Ptr mobileHigh = Named("mobile high");
    // The level in force is read rather than assumed, because the last case expects the
    // high-quality form at High and the phone's form at any other level.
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
        // The second pass shows that the warning is repeated and not given just once. Each pass
        // has a listener of its own, so the texts of one do not count in the other.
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

using PlatformSpawner = ContentTest;

TEST_F(PlatformSpawner, WithoutATemplateForThisPlatformSaysSoAndSpawnsNothing) {
    HeardWarnings heard;
    engine::Node* spawner = engine::CreateNode("Spawner");
    // ObjectToSpawn is left unset, so there is no form to pick. An empty set gives null without a
    // warning, as the case "nothing" above shows, so the one warning expected here is the
    // spawner's own.
    spawner->AddComponent<PlatformSpecificSpawner>();
    RunFrames(1);
    EXPECT_TRUE(spawner->Children().empty());
    // This has to stop the test on a mismatch, because the next line reads the first text.
    ASSERT_EQ(heard.texts.size(), 1U);
    EXPECT_NE(heard.texts[0].find("should not be null"), std::string::npos) << heard.texts[0];
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PlatformSpawner, PutsThePhonesTemplateBelowItselfWithAFreshPose) {
    WriteResource("flag.json",
                  R"({"type": "Template", "name": "Flag", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    // The console's form names the pole and the mobile one the flag, so the child's name tells
    // which of them was taken.
    WriteResource("pole.json", R"({"type": "Template", "name": "Pole", "position": [5, 0, 0], "components": [
        {"type": "PlatformSpecificSpawner", "ObjectToSpawn": {"_console": "pole.json", "_mobile": "flag.json"}}]})");
    engine::Node& pole = *engine::InstantiateTemplate("pole.json");
    RunFrames(1);

    ASSERT_EQ(pole.Children().size(), 1U);
    const engine::Node& flag = *pole.Children().front();
    EXPECT_EQ(flag.Name(), "Flag");
    // The flag's own position of [1, 2, 3], its quarter turn and its scale of 2 are all dropped,
    // so it sits exactly where the pole is.
    EXPECT_EQ(flag.LocalPosition(), engine::kZero);
    EXPECT_EQ(flag.LocalRotation(), engine::kNoRotation);
    EXPECT_EQ(flag.LocalScale(), engine::kOne);
}

class AssetPaths : public ContentTest {
protected:
    // The streamer must exist before LoadNotes() reaches for it through Instance().
    AssetPaths() { engine::CreateNode("Streamer")->AddComponent<framework::ResourceStreamer>(); }

    /// Streams in a bundle that holds one text, known by the path "notes.txt".
    void LoadNotes() {
        support::ShipNotesBundle();
        // This stays without a value until the callback has run, which is what the wait below
        // looks for. The callback writes to this local by reference, so the function must not
        // return before the answer has come.
        std::optional<framework::RequestBundleResult> result;
        framework::ResourceStreamer::Instance()->RequestAssetBundle(
            "notes", [&](const std::string&, framework::RequestBundleResult r) { result = r; });
        RunUntil([&] { return result.has_value(); }, "the bundle");
        ASSERT_EQ(result, framework::RequestBundleResult::Succeeded);
    }
};

TEST_F(AssetPaths, ThePhonesPathWinsWithoutItsExtensionAndANameThatIsNotLoadedSaysSoAtEveryConversion) {
    LoadNotes();
    // Leaving out the second argument leaves _phoneA without a value, and that is what lets the
    // mobile path apply.
    const auto set = [](std::string mobile, std::optional<std::string> phone = {}) {
        PlatformDependentAssetPath paths;
        paths._mobile = std::move(mobile);
        paths._phoneA = std::move(phone);
        return paths;
    };
    struct Case {
        const char* what;
        PlatformDependentAssetPath paths;
        bool found;
        std::vector<std::string> warnings;
    };
    // Only the last extension is cut off before the lookup: "notes.txt.asset" becomes "notes.txt",
    // the name that the bundle knows, and "missing/notes.asset" appears in its warning as
    // "missing/notes".
    const std::vector<Case> cases = {
        {"the mobile path", set("notes.txt.asset"), true, {}},
        {"the phone's path over the mobile one", set("other.txt.asset", "notes.txt.asset"), true, {}},
        {"an empty phone path is still the phone's", set("notes.txt.asset", ""), false, {" not loaded."}},
        {"a path that no bundle holds", set("missing/notes.asset"), false, {"missing/notes not loaded."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int conversion = 0; conversion < 2; ++conversion) {
            HeardWarnings heard;
            // A path that is not loaded gives null and a warning, not an exception, so the pointer
            // has to be checked before use.
            const std::shared_ptr<engine::TextAsset> text = c.paths.Get<engine::TextAsset>();
            EXPECT_EQ(text != nullptr, c.found);
            EXPECT_EQ(heard.texts, c.warnings);
        }
    }

    // Content that names a text where a texture belongs is wrong, not merely missing.
    EXPECT_THROW(set("notes.txt.asset").Get<engine::Texture>(), engine::ContentError);
}

TEST(PlatformIndexes, TheThreeConsolesHaveTheirOwnAndEveryOtherBuildCountsAsTheDesktop) {
    // OlderConsoleA and EarlyConsoleC are listed to show that they do not share the index of
    // ConsoleA or ConsoleC but fall to PC.
    const std::pair<BuildPlatform, ePlatforms> cases[] = {
        {BuildPlatform::ConsoleA, ePlatforms::ConsoleA}, {BuildPlatform::ConsoleB, ePlatforms::ConsoleB},
        {BuildPlatform::ConsoleC, ePlatforms::ConsoleC}, {BuildPlatform::OlderConsoleA, ePlatforms::PC},
        {BuildPlatform::EarlyConsoleC, ePlatforms::PC},  {BuildPlatform::PhoneA, ePlatforms::PC},
        {BuildPlatform::Linux, ePlatforms::PC},          {BuildPlatform::WebPlayer, ePlatforms::PC},
    };
    for (const auto& [build, expected] : cases) {
        EXPECT_EQ(GetZarvoPlatform(build), expected) << engine::EnumName(build);
    }
    // The numbers are pinned as well as the names, because they do not follow the letters: B is 1,
    // A is 2 and C is 3. Sorting the enum by name would break these checks.
    EXPECT_EQ(engine::ToInt(ePlatforms::ConsoleB), 1);
    EXPECT_EQ(engine::ToInt(ePlatforms::ConsoleA), 2);
    EXPECT_EQ(engine::ToInt(ePlatforms::ConsoleC), 3);
}

}  // namespace
}  // namespace game
