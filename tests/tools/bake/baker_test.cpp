/*
 * Checks the baker on a small project written into a temporary folder. The fixture lays out
 * sources and content for two generators, Run bakes with the current options, and Load reads a
 * result back through the engine. Between runs the tests change files, options or generators, then
 * look at how many generators ran, which failed and what was written.
 */
#include "bake/baker.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/runtime.h"

namespace bake {
namespace {

void CopyMottoes(Context& context) {
    for (const std::string& path : context.List("mottoes", ".txt")) {
        context.WriteResource(path, context.ReadText(path));
        context.WriteToBundle("park", path, context.ReadText(path));
    }
}

void WriteFlag(Context& context) {
    context.WriteToBundle("park", "flag.txt", "flag");
}

// Writes one output before it fails, so that a test can tell whether a partial result is kept. The
// failing read happens inside ParallelFor's work.
void FailHalfWay(Context& context) {
    context.WriteResource("half.txt", "half");
    ParallelFor(4, [&](std::size_t) { context.ReadText("missing.txt"); });
}

class Baker : public testing::Test {
protected:
    Baker() {
        // Only this generator includes a header from common, which ties it to ink.cpp and leaves
        // flag out.
        Write("tools/bake/mottoes/mottoes.cpp", "#include \"bake/common/ink.h\"\n");
        Write("tools/bake/flag/flag.cpp", "// flag");
        Write("tools/bake/common/ink.h", "");
        Write("tools/bake/common/ink.cpp", "");
        Write("content/mottoes/home.txt", "Play ball");
        Write("content/bundles/park/sign.txt", "410");
    }

    void Write(const std::string& path, const std::string& text) { engine::WriteTextFile(folder / path, text); }
    BakeResult Run() { return Bake(generators, options); }

    std::string Load(const std::string& path) {
        const engine::Runtime runtime({.dataFolder = options.dataFolder.string()});
        return engine::LoadAsset<engine::TextAsset>(path)->Text();
    }

    // Declared before the options, because they are built from its path.
    engine::TemporaryFolder folder;
    BakeOptions options{folder.Location(), folder / "data", folder / "cache"};
    std::vector<Generator> generators = {{"mottoes", "tools/bake/mottoes/mottoes.cpp", CopyMottoes},
                                         {"flag", "tools/bake/flag/flag.cpp", WriteFlag}};
};

TEST_F(Baker, BundlesGatherFromEverywhereAndASecondBakeDoesNothing) {
    EXPECT_EQ(Run().generatorsRun, 2);
    EXPECT_EQ(Load("park:mottoes/home.txt") + Load("park:flag.txt") + Load("park:sign.txt"), "Play ballflag410");

    const BakeResult again = Run();
    EXPECT_EQ(again.generatorsRun, 0);
    EXPECT_EQ(again.filesChanged, 0);

    // A new data folder with the same cache: the bundle must be filled without running a
    // generator.
    options.dataFolder = folder / "other preset";
    EXPECT_EQ(Run().generatorsRun, 0);
    EXPECT_EQ(engine::ReadFile(folder / "other preset/bundles/park"), engine::ReadFile(folder / "data/bundles/park"));
}

TEST_F(Baker, RunsOnlyTheGeneratorThatAChangeTouches) {
    Run();
    // Changed content, a new file in the listed folder, a new source beside the generator, and the
    // source beside an included header: each must rerun one generator.
    for (const char* path : {"content/mottoes/home.txt", "content/mottoes/away.txt", "tools/bake/mottoes/helper.cpp",
                             "tools/bake/common/ink.cpp"}) {
        Write(path, "changed");
        EXPECT_EQ(Run().generatorsRun, 1) << path;
    }
    EXPECT_EQ(Load("mottoes/home.txt"), "changed");

    engine::RemoveFile(folder / "content/mottoes/away.txt");
    Run();
    EXPECT_FALSE(engine::FileExists(folder / "data/resources/mottoes/away.txt"));
}

TEST_F(Baker, AFailedGeneratorLeavesNothingAndIsTriedAgain) {
    generators[1].run = FailHalfWay;
    EXPECT_EQ(Run().failed, std::vector<std::string>{"flag"});
    // The second run must fail too: a failed generator may not count as up to date.
    EXPECT_EQ(Run().failed, std::vector<std::string>{"flag"});
    EXPECT_EQ(engine::ListFiles(folder / "data/resources"), std::vector<std::string>{"mottoes/home.txt"});
}

TEST_F(Baker, RefusesTwoFilesOfOneNameAndSourcesNewerThanItself) {
    options.buildTime = std::filesystem::file_time_type::min();
    EXPECT_THROW(Run(), std::runtime_error);

    // Without the reset the first refusal would come again and hide the clash between this file
    // and the flag.txt that WriteFlag puts in the same bundle.
    options.buildTime.reset();
    Write("content/bundles/park/flag.txt", "another flag");
    EXPECT_THROW(Run(), std::invalid_argument);
}

}  // namespace
}  // namespace bake
