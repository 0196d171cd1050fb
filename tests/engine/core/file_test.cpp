/*
 * Checks file reading, writing and clean-up on real files in a temporary folder, and then the
 * settings that are stored in such files. The file tests use pipes, links, locks and /proc to
 * reach cases that plain files do not show. The settings tests go through Restart, after which the
 * settings have to be asked for again, so that the values read come from disk.
 */
#include "engine/core/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(File, AWriteReplacesWhollyOrNotAtAll) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "saves/options", "a long first version");
    // Shorter than the first text, so a write over the old bytes in place would leave a tail of
    // them behind.
    WriteTextFile(folder / "saves/options", "second");
    EXPECT_FALSE(WriteNewFile(folder / "saves/options", AsBytes("third")));
    EXPECT_THROW(WriteTextFile(folder / "saves", "over a folder"), FileError);

    EXPECT_EQ(ReadTextFile(folder / "saves/options"), "second");
    // The listing includes hidden names, so a temporary copy left by any of these writes, the
    // failed one too, would show up here.
    EXPECT_EQ(ListFiles(folder.Location()), std::vector<std::string>{"saves/options"});
    EXPECT_FALSE(TryReadFile(folder / "saves"));
}

TEST(File, AReadTakesOnlyARegularFileWithinItsLimit) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "save", "twelve bytes");
    // Opening a pipe that has no writer normally blocks, so a read that did not guard against it
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "endless");
    std::filesystem::create_directory(folder / "folder");

    // The limit is inclusive: the file has 12 bytes, passes at 12 and is refused below at 11.
    EXPECT_EQ(ReadFile(folder / "save", 12).size(), 12u);
    const struct {
        const char* name;
        std::errc code;
    } refused[] = {{"save", std::errc::file_too_large},
                   {"pipe", std::errc::invalid_argument},
                   {"endless", std::errc::invalid_argument},
                   {"folder", std::errc::invalid_argument},
                   {"missing", std::errc::no_such_file_or_directory}};
    for (const auto& [name, code] : refused) {
        try {
            ReadFile(folder / name, 11);
            ADD_FAILURE() << name << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Code(), code) << name << ": " << error.what();
        }
    }
}

TEST(File, ATextReadGivesTheSameBytesAsAByteRead) {
    const TemporaryFolder folder;
    // The length is given because the text holds a nul after three characters and ends in one;
    // without it the string would stop at "nul". The bytes 377 and 200 are not valid UTF-8.
    const std::string binary("nul\0inside\377\200end\0", 16);
    const std::string large(200'000, 'x');
    WriteTextFile(folder / "empty", "");
    WriteTextFile(folder / "binary", binary);
    WriteTextFile(folder / "large", large);
    // The system gives this one's size as nothing, so that the read grows its buffer as it goes.
    const Path untold = "/proc/self/cmdline";
    for (const Path& path : {folder / "empty", folder / "binary", folder / "large", untold}) {
        const std::string text = ReadTextFile(path);
        EXPECT_EQ(text, AsText(ReadFile(path))) << path;
        EXPECT_EQ(TryReadTextFile(path), text) << path;
    }
    EXPECT_EQ(ReadTextFile(folder / "binary"), binary);
    EXPECT_EQ(ReadTextFile(folder / "large"), large);
    // Two empty results would also have matched in the loop, so this makes sure that something was
    // read.
    EXPECT_FALSE(ReadTextFile(untold).empty());
    EXPECT_FALSE(TryReadTextFile(folder / "missing"));
}

TEST(File, ACleanUpRemovesTheCopiesOfDeadWritersAndSparesThoseAtWork) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "options", "kept");
    WriteTextFile(folder / ".writing-Ab12Cd", "left by a writer that was killed");
    WriteTextFile(folder / ".writing-Ef34Gh", "being written");
    WriteTextFile(folder / "saves/.writing-Ij56Kl", "in another folder");
    // A writer at work holds its copy locked, in this process or in another.
    const int atWork = ::open((folder / ".writing-Ef34Gh").c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file and not to the process, so this lock also holds against a
    // second open made by the clean-up in the same process.
    ASSERT_EQ(::flock(atWork, LOCK_EX), 0);

    // Only the unlocked copy directly in the folder counts. The one under saves stays, since the
    // clean-up does not go into subfolders.
    EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder.Location()), 1);
    EXPECT_EQ(ListFiles(folder.Location()),
              (std::vector<std::string>{".writing-Ef34Gh", "options", "saves/.writing-Ij56Kl"}));
    // A finished write leaves no copy behind.
    WriteTextFile(folder / "options", "replaced");
    EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder.Location()), 0);
    EXPECT_EQ(ReadTextFile(folder / "options"), "replaced");

    ::close(atWork);
    // Closing the descriptor released the lock, so the same copy now counts as abandoned.
    EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder.Location()), 1);
    EXPECT_EQ(RemoveAbandonedTemporaryFiles(folder / "missing"), 0);
}

TEST(File, NamesThatLeaveTheirFolderAreUnsafe) {
    // Two dots that merely begin a longer name are not a step to the parent folder.
    EXPECT_TRUE(IsSafeRelativePath("heads/..12.png"));
    for (const char* name : {"", "/etc/x", "..", "a/../../b", "a//b", "a/", "./a", "..\\a"}) {
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    }
}

using StoredSettings = EngineTest;

TEST_F(StoredSettings, OutlastTheRunWithTheirKinds) {
    Global<Settings>().SetInt("frames", 30);
    // A whole number on purpose: it has to come back as a float even though its value could be
    // written as an integer.
    Global<Settings>().SetFloat("volume", 1.0f);
    Global<Settings>().SetString("language", "日本語");
    Restart();

    const Settings& settings = Global<Settings>();
    EXPECT_EQ(settings.GetInt("frames"), 30);
    EXPECT_EQ(settings.GetFloat("volume"), 1.0f);
    EXPECT_EQ(settings.GetString("language"), "日本語");
    // Asking for a string as an integer gives the caller's default.
    EXPECT_EQ(settings.GetInt("language", -1), -1);
}

TEST_F(StoredSettings, ADamagedFileGivesTheDefaultsAndIsKeptBesideThem) {
    WriteTextFile(UserFolder() / "settings.json", "{\"frames\": 3");
    // The text breaks off after a readable 3, yet the default of 60 is expected: nothing is
    // salvaged from a damaged file.
    EXPECT_EQ(Global<Settings>().GetInt("frames", 60), 60);
    EXPECT_EQ(Global<Settings>().SetAsideFile(), "settings.json.damaged");
    Global<Settings>().SetInt("frames", 30);
    Restart();
    EXPECT_EQ(ReadTextFile(UserFolder() / "settings.json.damaged"), "{\"frames\": 3");
    EXPECT_EQ(Global<Settings>().GetInt("frames"), 30);
    // The name tells of the latest load only; this one found a sound file, although the damaged
    // one still lies beside it.
    EXPECT_EQ(Global<Settings>().SetAsideFile(), "");
}

}  // namespace
}  // namespace engine
