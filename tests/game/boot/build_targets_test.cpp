/*
 * Checks how BuildTargets turns a flat list of scene paths into levels, one per folder, whose
 * layers are the folder's scenes, and then into the ordered scene list for one platform.
 * GenerateBuildTargets or RefreshBuildTargets takes in the paths first; FindLevel, LevelList and
 * ComputeSceneToBuild then read the result. The platform flags on levels and layers, indexed by
 * the number of a BuildPlatform, decide which scenes a platform gets.
 */
#include "game/boot/levels/build_targets.h"

#include <gtest/gtest.h>

#include "game/boot/levels/level_loader.h"

namespace game {
namespace {

// Keeps the order in which the level holds its layers, so a comparison with a plain vector fails
// on a wrong order as well as on a missing layer.
std::vector<std::string> LayerNames(const BuildTargets::Level& level) {
    std::vector<std::string> names;
    for (const BuildTargets::Layer& layer : level.Layers) {
        names.push_back(layer.Name);
    }
    return names;
}

// The numbers have gaps: 2, 3, 5 and 9 are not in the table. Renumbering the enum without them
// would make an index such as 8 for ConsoleA read another platform's flag.
TEST(BuildTargets, APlatformKeepsTheNumberThatTheLevelsFlagsAreIndexedBy) {
    const struct {
        BuildPlatform platform;
        int value;
        const char* droppedGeometry;
    } cases[] = {
        {BuildPlatform::Windows, 0, "LowSpec"},         {BuildPlatform::Linux, 1, "HighSpec"},
        {BuildPlatform::PhoneA, 4, "HighSpec"},         {BuildPlatform::ConsoleB, 6, "LowSpec"},
        {BuildPlatform::OlderConsoleA, 7, "HighSpec"},  {BuildPlatform::ConsoleA, 8, "LowSpec"},
        {BuildPlatform::OlderConsoleC, 10, "HighSpec"}, {BuildPlatform::ConsoleC, 11, "LowSpec"},
        {BuildPlatform::WebPlayer, 12, "HighSpec"},
    };
    for (const auto& [platform, value, droppedGeometry] : cases) {
        EXPECT_EQ(engine::ToInt(platform), value) << engine::EnumName(platform);
        EXPECT_STREQ(LevelLoader::GetStadiumTags(platform), droppedGeometry) << engine::EnumName(platform);
    }
}

TEST(BuildTargets, ALevelIsFoundByTheLastFolderOfItsPathInAnyCase) {
    BuildTargets targets;
    targets.GenerateBuildTargets(
        {"Assets/Levels/MainMenu/MainMenu.json", "Assets/Levels/Stadium_ARC_N/Stadium_ARC_N.json",
         "Assets/Levels/Stadium_ARC_N/Stadium_ARC_M.json"},
        "Assets/Levels/MainMenu/MainMenu");
    // Three scenes in two folders give two levels: the two stadium scenes share one.
    ASSERT_EQ(targets.LevelList().size(), 2u);

    const BuildTargets::Level* night = targets.FindLevel("stadium_arc_n");
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(LayerNames(*night), (std::vector<std::string>{"Stadium_ARC_N", "Stadium_ARC_M"}));
    // Compares pointers, so both spellings must lead to the very same level; the leading
    // "Elsewhere" plays no part in the search.
    EXPECT_EQ(targets.FindLevel("Elsewhere/STADIUM_ARC_N"), night);
    // The last folder has to match as a whole: a mere beginning of its name finds nothing, and
    // neither does a folder further up the path.
    EXPECT_EQ(targets.FindLevel("Stadium_ARC"), nullptr);
    EXPECT_EQ(targets.FindLevel("Levels"), nullptr);
}

TEST(BuildTargets, ARefreshPutsAParksLitSceneFirstAndItsFenceLastAndForgetsScenesThatAreGone) {
    const std::string park = "Assets/Levels/Stadium_ARC_D/";
    const struct {
        std::vector<std::string> found;
        std::vector<std::string> expected;
    } cases[] = {
        {{"FenceCollider_ARC_D", "Stadium_ARC_M", "Stadium_ARC_D"},
         {"Stadium_ARC_D", "Stadium_ARC_M", "FenceCollider_ARC_D"}},
        {{"Stadium_ARC_D", "FenceCollider_ARC_D", "Stadium_ARC_M"},
         {"Stadium_ARC_D", "Stadium_ARC_M", "FenceCollider_ARC_D"}},
        // A scene of the park that names no time of day is not one of its layers.
        {{"Stadium_ARC_D", "Stadium_ARC_Props", "Stadium_ARC_M"}, {"Stadium_ARC_D", "Stadium_ARC_M"}},
    };
    for (const auto& [found, expected] : cases) {
        BuildTargets::SceneList scenes;
        for (const std::string& name : found) {
            scenes.push_back(park + name + ".json");
        }
        // A new object for each case, so the first refresh starts without levels and the resulting
        // order can come only from the names, not from an earlier case.
        BuildTargets targets;
        targets.RefreshBuildTargets(scenes);
        ASSERT_EQ(targets.LevelList().size(), 1u);
        EXPECT_EQ(LayerNames(targets.LevelList().front()), expected) << found.front();

        // The scene files that have gone since take their layers with them, and a level left empty goes too.
        targets.RefreshBuildTargets({park + "Stadium_ARC_D.json"});
        EXPECT_EQ(LayerNames(targets.LevelList().front()), std::vector<std::string>{"Stadium_ARC_D"});
        targets.RefreshBuildTargets({"Assets/Levels/MainMenu/MainMenu.json"});
        // One level again means that the park's went and the menu's came; had the emptied park
        // stayed, there would be two.
        ASSERT_EQ(targets.LevelList().size(), 1u);
        // A level is named by its folder's path, without the scene file and without a closing
        // slash.
        EXPECT_EQ(targets.LevelList().front().Name, "Assets/Levels/MainMenu");
    }
}

TEST(BuildTargets, TheScenesOfAPlatformStartWithTheDefaultOnceAndMayLeaveTheParksOut) {
    BuildTargets targets;
    // The default scene is passed without ".json", yet has to be recognised as the first path of
    // the list, or it would turn up twice.
    targets.GenerateBuildTargets(
        {"Assets/Levels/Boot/Bootstrap.json", "Assets/Levels/Boot/PersistentAssets.json",
         "Assets/Levels/MainMenu/MainMenu.json", "Assets/Levels/Stadium_ARC_D/Stadium_ARC_D.json"},
        "Assets/Levels/Boot/Bootstrap");
    const std::vector<std::string> everything = {
        "Assets/Levels/Boot/Bootstrap.json", "Assets/Levels/Boot/PersistentAssets.json",
        "Assets/Levels/MainMenu/MainMenu.json", "Assets/Levels/Stadium_ARC_D/Stadium_ARC_D.json"};
    EXPECT_EQ(targets.ComputeSceneToBuild(BuildPlatform::PhoneA), everything);
    EXPECT_EQ(targets.ComputeSceneToBuild(BuildPlatform::PhoneA, true),
              std::vector<std::string>(everything.begin(), everything.begin() + 3));

    // The level's own flags decide unless it hands the choice to its layers.
    BuildTargets::Level& boot = const_cast<BuildTargets::Level&>(*targets.FindLevel("Boot"));
    // Switching off the whole Boot level removes PersistentAssets but not Bootstrap, since the
    // default scene is put in whatever the flags say.
    boot.Platforms.at(engine::ToInt(BuildPlatform::PhoneA)) = false;
    EXPECT_EQ(targets.ComputeSceneToBuild(BuildPlatform::PhoneA, true),
              (std::vector<std::string>{"Assets/Levels/Boot/Bootstrap.json", "Assets/Levels/MainMenu/MainMenu.json"}));
    // From here the level's own flag, still false, no longer counts. PersistentAssets returns
    // because its layer is still on, and Bootstrap stays as the default although layer 0 is now
    // off.
    boot.PerPlatformSelection = true;
    boot.Layers.at(0).Platforms.at(engine::ToInt(BuildPlatform::PhoneA)) = false;
    EXPECT_EQ(targets.ComputeSceneToBuild(BuildPlatform::PhoneA, true),
              std::vector<std::string>(everything.begin(), everything.begin() + 3));
}

}  // namespace
}  // namespace game
