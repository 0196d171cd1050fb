/*
 * Checks the debug scenes' own save checks: that they accept a true round trip and reject a
 * changed or failed one. The pure tests encode records, strings and versions in memory and pass
 * the results to the completion methods as a finished load would. The profile tests need the
 * engine, because they look at the profiles each check asks for and, for the file check, at its
 * life as a component.
 */
#include "game/debug/scenes/save_checks.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/save/format/record_file.h"
#include "game/save/storage/operation.h"
#include "support/engine_test.h"

namespace game::ZarvoTests {
namespace {

TEST(SaveChecks, TheSampleRecordComesBackFieldForField) {
    EXPECT_TRUE(SerializationTest::Test());
    const ClassA written;
    const auto copy = DecodeRecord<ClassA>(EncodeRecord(written));
    // Comparing the texts covers each field that ToString writes, nested records included, without
    // an equality operator.
    EXPECT_EQ(copy->ToString(), written.ToString());
    // Its own fields first, then the two nested records, each with its value last.
    EXPECT_EQ(written.ToString(),
              "11StringTest1int[]-1-1StringTest2int[]"
              "22StringTest3int[]-2-2StringTest2int[]4"
              "22StringTest3int[]-2-2StringTest2int[]5");
}

TEST(SaveChecks, ARecordReadBackCountsAsTheSameUnlessANumberATextOrTheNestedValueDiffers) {
    SaveObjectTest check;
    // Has to come before LoadDone, which compares a loaded record with the one the check holds.
    check.Test();
    ClassSaveObjectTestA loaded;
    loaded.array_i = {9};
    EXPECT_TRUE(check.LoadDone(&loaded, eOperationResult::Success)) << "arrays are not compared";
    // The same record that passed above, so the result code alone must be enough to fail it.
    EXPECT_FALSE(check.LoadDone(&loaded, eOperationResult::Corrupted));
    EXPECT_FALSE(check.LoadDone(nullptr, eOperationResult::Success));
    ClassSaveObjectTestA other;
    other.s = "StringTest9";
    EXPECT_FALSE(check.LoadDone(&other, eOperationResult::Success));
    ClassSaveObjectTestA nested;
    // Changes a value inside the nested record and leaves the outer fields alone, so the
    // comparison has to go one level down.
    nested.classB.i = 3;
    EXPECT_FALSE(check.LoadDone(&nested, eOperationResult::Success));
}

TEST(SaveChecks, TheTestStringTakesTwoBytesALetterAndReadsBack) {
    const auto bytes = SaveFileTests::GetBytes(SaveFileTests::kTestSavedString);
    // 88 bytes at two a letter make 44 letters.
    EXPECT_EQ(bytes.size(), 88u);
    EXPECT_EQ(SaveFileTests::GetString(bytes), SaveFileTests::kTestSavedString);
    SaveFileTests check;
    EXPECT_TRUE(check.OnLoadOperationCompleted(true, &bytes));
    EXPECT_FALSE(check.OnLoadOperationCompleted(false, &bytes)) << "a failed load fails even when the text matches";
    const auto other = SaveFileTests::GetBytes("Another string");
    EXPECT_FALSE(check.OnLoadOperationCompleted(true, &other));
    EXPECT_FALSE(check.OnLoadOperationCompleted(true, nullptr));
    // As a completed read of the file hands it over.
    LoadOperation read({.filename = std::string(SaveFileTests::kFilename)}, [] {});
    // This overload takes its bytes from the operation's buffer, so filling OutBuffer stands in
    // for a real read and no file is needed.
    read.OutBuffer = bytes;
    EXPECT_TRUE(check.OnLoadOperationCompleted(read));
    read.OutBuffer = other;
    EXPECT_FALSE(check.OnLoadOperationCompleted(read));
}

/// A letter beyond the plain ones takes its UTF-16 code units, not the bytes of its UTF-8 form.
TEST(SaveChecks, ATextOfAnyLettersTakesItsUtf16CodeUnits) {
    // Four characters give eight bytes, low byte first: U+00E9 becomes E9 00 and U+20AC becomes AC
    // 20. In UTF-8 the same text would take seven.
    EXPECT_EQ(SaveFileTests::GetBytes("S\u00e9 \u20ac"),
              (std::vector<std::uint8_t>{'S', 0, 0xE9, 0, ' ', 0, 0xAC, 0x20}));
    // The last character lies above U+FFFF and takes a surrogate pair, four bytes, which reading
    // must join into one character again.
    const std::string text = "P\u00e9rez hits it \U0001F3DF";
    EXPECT_EQ(SaveFileTests::GetString(SaveFileTests::GetBytes(text)), text);
    // Five bytes make two whole units and one byte left over.
    const std::vector<std::uint8_t> odd = {'O', 0, 'K', 0, 'x'};
    EXPECT_EQ(SaveFileTests::GetString(odd), "OK") << "a lone byte at the end makes no character";
}

TEST(SaveChecks, AnEmptyStreamReadsAsVersion255) {
    SaveObjectTest::Version version;
    // With no byte to read, the number becomes 255, the same as for a stream that holds that byte.
    version.SetFrom({});
    EXPECT_EQ(version.Number(), 255);
    SaveObjectTest::Version same;
    same.SetFrom(std::vector<std::uint8_t>{255});
    EXPECT_TRUE(version.IsCompatible(same));
    same.SetFrom(std::vector<std::uint8_t>{3});
    EXPECT_FALSE(version.IsCompatible(same));
    // The number agrees but the type is the general version, and that alone makes the two
    // incompatible.
    EXPECT_FALSE(version.IsCompatible(game::Version(255)));
}

void ExpectTheFirstLocalPlayerWhoMaySave(const framework::BaseProfileCollection& profiles) {
    EXPECT_TRUE(profiles.IsReady());
    // Asserted because the lines below index the first profile. A failed ASSERT returns from this
    // helper only, and the calling test goes on.
    ASSERT_EQ(profiles.Count(), 1);
    EXPECT_EQ(profiles[0]->Device(), framework::Device::LocalPadDevice1);
    EXPECT_TRUE(profiles[0]->IsSaveEnabled());
}

class SaveCheckProfiles : public EngineTest {};

TEST_F(SaveCheckProfiles, EachCheckHasTheProfilesOfTheFirstLocalPlayerWithSavingAllowed) {
    const SaveObjectTest objectCheck;
    ExpectTheFirstLocalPlayerWhoMaySave(objectCheck.Profiles());

    // The file check asks when its scene object makes it, and lets its profiles go with it.
    engine::Node* carrier = engine::CreateNode("SaveChecks");
    // The Ref follows the component without owning it, so it can be tested after the node is
    // destroyed.
    const engine::Ref<SaveFileTests> fileCheck = carrier->AddComponent<SaveFileTests>();
    // The profiles are looked at after a frame has run, which gives the component its chance to
    // start and ask for them.
    RunFrame();
    ASSERT_NE(fileCheck->Profiles(), nullptr);
    ExpectTheFirstLocalPlayerWhoMaySave(*fileCheck->Profiles());
    engine::Destroy(carrier);
    RunFrame();
    EXPECT_FALSE(fileCheck);
}

}  // namespace
}  // namespace game::ZarvoTests
