#include "engine/core/file.h"

#include "engine/core/settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(File, AWriteReplacesWhollyOrNotAtAll) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "saves/options", "a long first version");
    WriteTextFile(folder / "saves/options", "second");
    EXPECT_FALSE(WriteNewFile(folder / "saves/options", AsBytes("third")));
    EXPECT_THROW(WriteTextFile(folder / "saves", "over a folder"), FileError);

    EXPECT_EQ(ReadTextFile(folder / "saves/options"), "second");
    EXPECT_EQ(ListFiles(folder.Location()), std::vector<std::string>{"saves/options"});
    EXPECT_FALSE(TryReadFile(folder / "saves"));
}

TEST(File, NamesThatLeaveTheirFolderAreUnsafe) {
    EXPECT_TRUE(IsSafeRelativePath("heads/..12.png"));
    for (const char* name : {"", "/etc/x", "..", "a/../../b", "a//b", "a/", "./a", "..\\a"}) {
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    }
}

using StoredSettings = EngineTest;

TEST_F(StoredSettings, OutlastTheRunWithTheirKinds) {
    Global<Settings>().SetInt("frames", 30);
    Global<Settings>().SetFloat("volume", 1.0f);
    Global<Settings>().SetString("language", "日本語");
    Restart();

    const Settings& settings = Global<Settings>();
    EXPECT_EQ(settings.GetInt("frames"), 30);
    EXPECT_EQ(settings.GetFloat("volume"), 1.0f);
    EXPECT_EQ(settings.GetString("language"), "日本語");
    EXPECT_EQ(settings.GetInt("language", -1), -1);
}

TEST_F(StoredSettings, ADamagedFileGivesTheDefaults) {
    WriteTextFile(UserFolder() / "settings.json", "{\"frames\": 3");
    EXPECT_EQ(Global<Settings>().GetInt("frames", 60), 60);
}

}  // namespace
}  // namespace engine
