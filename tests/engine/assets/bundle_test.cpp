/*
 * Builds small zip archives and checks how a Bundle serves, drops or refuses them. ZipOf turns
 * names and texts into archive bytes, which the tests hand over whole, cut short or altered.
 * Content that can't be used must end in a ContentError.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/core/text/strings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string ZipOf(const std::map<std::string, std::string>& entries) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        // Stored without compression, so the text appears as it is in the archive and
        // NeverGiveDamagedBytes can replace it there.
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    // libzip reads the buffers only now and holds no copy, so entries must live until this call.
    zip_close(zip);
    return ReadTextFile(folder / "zip");
}

using Bundles = ContentTest;

TEST_F(Bundles, ServeAssetsAndScenesUntilUnloaded) {
    const auto opening = Bundle::OpenBytesAsync(
        "park", ZipOf({{"Texts/Motto.txt", "Play ball"}, {"Field.json", R"({"type": "Scene", "nodes": []})"}}));
    EXPECT_FALSE(opening->IsDone());
    RunFrame();
    ASSERT_NE(opening->bundle, nullptr);

    // The bare name finds the entry without its folder, extension or capital, and yields the same
    // object as the full path.
    const std::shared_ptr<TextAsset> motto = opening->bundle->Load<TextAsset>("motto");
    EXPECT_EQ(motto, LoadAsset<TextAsset>("Texts/Motto.txt"));
    EXPECT_TRUE(CanLoadScene("Field"));

    opening->bundle->Unload(true);
    EXPECT_FALSE(CanLoadScene("Field"));
    EXPECT_THROW(LoadAsset<TextAsset>("Texts/Motto.txt"), ContentError);
    EXPECT_EQ(motto->Text(), "Play ball");
}

TEST_F(Bundles, WithAnEntryThatPointsOutsideAreRefused) {
    for (const char* name : {"../options", "a/../../options", "/etc/options", "..\\options"}) {
        EXPECT_THROW(Bundle::OpenBytes("bad", ZipOf({{"fine.txt", "x"}, {name, "x"}})), ContentError) << name;
    }
}

TEST_F(Bundles, NeverGiveDamagedBytes) {
    const std::string whole = ZipOf({{"motto.txt", "Play ball"}});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Bundle::OpenBytes("cut", whole.substr(0, size)), ContentError) << size;
    }
    // "Play bell" keeps the length, so only the checksum gives it away; "Play" also shifts the
    // bytes behind it by five.
    for (const char* damaged : {"Play bell", "Play"}) {
        EXPECT_THROW(Bundle::OpenBytes("bad", Replace(whole, "Play ball", damaged))->Load<TextAsset>("motto"),
                     ContentError);
    }
}

}  // namespace
}  // namespace engine
