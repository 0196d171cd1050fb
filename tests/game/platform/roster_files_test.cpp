/*
 * Feeds bytes and text made in memory to the readers behind a roster download: the version file,
 * the archive and the bundle list. Each test has well-formed input that must be accepted, and
 * broken variants beside it that must be refused. The builders in the support code make the binary
 * files and can reseal a header after a deliberate edit, so that a refusal can be pinned to one
 * cause.
 */
#include "framework/io/jenkins96.h"
#include "game/platform/downloads/content_model.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/storage_tasks.h"
#include "support/engine_test.h"
#include "support/game/roster_archives.h"

namespace game {
namespace {

using RosterFiles = EngineTest;
using support::ArchiveOf;
using support::PutInt;
using support::SealFrom;
using support::VersionFile;

// All records share one local version, while the server's versions start out invalid, so that a
// test can see ReadVersionFile fill them in.
RosterInfo RosterOfRecords(int recordCount, int formatVersion, int localVersion) {
    RosterInfo roster;
    roster.rosterFileName = RosterInfo::kRosterFileName;
    roster.rosterFormatVersion = formatVersion;
    roster.localVersionIds.assign(recordCount, localVersion);
    roster.serverVersionIds.assign(recordCount, RosterInfo::kInvalidLocalRosterVersion);
    return roster;
}

TEST_F(RosterFiles, TheVersionFileSaysWhetherAnythingIsNewAndRefusesWhatItCannotVouchFor) {
    constexpr int kFormat = 7;
    constexpr int kRecords = 40;
    const std::vector<std::pair<int, int>> published(kRecords, {3, kFormat});
    std::vector<std::pair<int, int>> oneOtherFormat = published;
    // One record in forty with another format is enough to make the whole roster incompatible.
    oneOtherFormat[17].second = kFormat + 1;
    framework::Bytes tampered = VersionFile(published);
    tampered[10] ^= 1;

    struct Case {
        const char* what;
        framework::Bytes file;
        int localVersion;
        RosterUpdateOutcome expected;
    };
    // Each published record is version 3 in format 7. A local version of 3 leaves nothing to do,
    // while a local -1 differs and gives None, the outcome that does not rule out an update.
    const std::vector<Case> cases = {
        {"the same versions as here", VersionFile(published), 3, {eRosterUpdateResult::NoUpdateNeeded}},
        {"a fresh installation", VersionFile(published), -1, {eRosterUpdateResult::None}},
        {"one record of another format", VersionFile(oneOtherFormat), -1, {eRosterUpdateResult::IncompatibleRoster}},
        {"a changed byte", tampered, 3, RosterUpdateOutcome::Failure(eRosterUpdateError::VersionFileInvalid)},
        {"a record cut short", VersionFile(std::vector(published.begin(), published.end() - 1)), 3,
         RosterUpdateOutcome::Failure(eRosterUpdateError::VersionFileInvalid)},
        {"three bytes", framework::Bytes(3), 3, RosterUpdateOutcome::Failure(eRosterUpdateError::VersionFileInvalid)},
    };
    // Eight bytes for each record and four besides: 40 * 8 + 4 = 324.
    EXPECT_EQ(VersionFile(published).size(), 324U);
    for (const Case& each : cases) {
        RosterInfo roster = RosterOfRecords(kRecords, kFormat, each.localVersion);
        EXPECT_EQ(roster.ReadVersionFile(each.file), each.expected) << each.what;
    }

    // Reading has a second effect besides its outcome: it stores the published versions in the
    // roster.
    RosterInfo fresh = RosterOfRecords(kRecords, kFormat, -1);
    fresh.ReadVersionFile(VersionFile(published));
    EXPECT_EQ(fresh.serverVersionIds, std::vector<int>(kRecords, 3));
}

TEST_F(RosterFiles, AnArchiveIsTrustedOnlyWhenItsHeaderAndEveryFileAreWhole) {
    const framework::Bytes good = ArchiveOf({{"UpdatedTeamInfo.rtcheck", "teams"}, {"abc", "pictures"}});
    const auto archive = ValidateRosterTask::Validate(framework::ShareBytes(good));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->FileCount(), 2);
    EXPECT_EQ(archive->FormatVersion(), 2);
    EXPECT_EQ(archive->GetFileInfo(1).RelativePath, "abc");
    // An archive of no files is still a whole archive.
    EXPECT_TRUE(ValidateRosterTask::Validate(framework::ShareBytes(ArchiveOf({}))));

    framework::Bytes changedData = good;
    changedData.back() ^= 1;
    std::optional<framework::Archive> headerOnly;
    // Create accepts the damaged file because the change lies in the last data byte, which it does
    // not check. Only Validate also goes through the contents, so a successful Create is no proof
    // of a whole archive.
    EXPECT_EQ(framework::Archive::Create(framework::ShareBytes(changedData), static_cast<int>(changedData.size()),
                                         headerOnly),
              framework::Archive::ErrorCode::Success);
    EXPECT_FALSE(ValidateRosterTask::Validate(framework::ShareBytes(changedData)));

    framework::Bytes changedVersion = good;
    changedVersion[4] ^= 1;
    EXPECT_FALSE(ValidateRosterTask::Validate(framework::ShareBytes(changedVersion)));

    framework::Bytes pastTheEnd = good;
    // The second file's entry starts at 16 + 136 = 152 and its length sits four bytes in, at 156.
    // The text "pictures" has 8 bytes, so a length of 9 reaches one byte past the end.
    PutInt(pastTheEnd, 16 + 136 + 4, static_cast<int>(std::string("pictures").size()) + 1);
    // Sealing has to follow the edit: the header then agrees with itself again, and the bad length
    // is left as the cause of the refusal.
    SealFrom(pastTheEnd, 0, 12 + 136 * 2);
    EXPECT_FALSE(ValidateRosterTask::Validate(framework::ShareBytes(pastTheEnd)));

    EXPECT_FALSE(ValidateRosterTask::Validate(framework::ShareBytes(framework::Bytes(15))));
    EXPECT_FALSE(ValidateRosterTask::Validate(nullptr));
}

TEST_F(RosterFiles, TheBundleListReadsRecordsInOrderAndABrokenOneListsNothing) {
    const auto listing = BundleListing::Parse("a/b.pak3d,123\r\nc.pak3d,456\r\n");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->entries, (std::vector<BundleListing::Entry>{{"a/b.pak3d", "123"}, {"c.pak3d", "456"}}));
    EXPECT_EQ(listing->ToText(), "a/b.pak3d,123\r\nc.pak3d,456\r\n");

    struct Case {
        const char* text;
        std::optional<std::vector<BundleListing::Entry>> expected;
    };
    // A third field is dropped, a lone carriage return or newline ends a record, and extra line
    // ends after the last record do no harm. A blank line between records, a record without a
    // comma or a repeated name spoils the whole list. Empty text is a valid list of nothing,
    // unlike text without records.
    const std::vector<Case> cases = {
        {"x,12,34", std::vector<BundleListing::Entry>{{"x", "12"}}},
        {"a,1\rb,2\n\n", std::vector<BundleListing::Entry>{{"a", "1"}, {"b", "2"}}},
        {"no records here", std::nullopt},
        {"", std::vector<BundleListing::Entry>{}},
        {"a,1\r\n\r\nb,2\r\n", std::nullopt},
        {"a,1;;b,2", std::nullopt},
        {"a,1\nb\n", std::nullopt},
        {"a,1\na,2\n", std::nullopt},
    };
    for (const Case& each : cases) {
        const auto parsed = BundleListing::Parse(each.text);
        // This has to assert: if text were parsed that should be refused, the comparison below
        // would read an empty optional.
        ASSERT_EQ(parsed.has_value(), each.expected.has_value()) << each.text;
        if (parsed) {
            EXPECT_EQ(parsed->entries, *each.expected) << each.text;
        }
    }
}

}  // namespace
}  // namespace game
