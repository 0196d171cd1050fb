#include <sys/stat.h>

#include <cstddef>

#include "engine/core/file.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"
#include "support/real_time.h"

namespace game {
namespace {

class UnchangedFile : public FranchiseTest {
protected:
    engine::Path Seasonal() const { return UserFolder() / "franchiseseasonal"; }

    /// A write goes to a new file moved over the old one: the same number means that nothing was written.
    ino_t SeasonalNumber() const {
        struct stat status{};
        return ::stat(Seasonal().c_str(), &status) == 0 ? status.st_ino : 0;
    }

    void SaveSeasonal() {
        MainUser().SaveFranchiseSeasonalData();
        FinishSaving();
        support::RunUntilInRealTime(*this, [] { return !MainUser().IsWritingToDisk(); }, "the saved file on the disk");
    }
};

// A save that finds its bytes unchanged reads the file back to see that it still holds them. A franchise's file runs
// to megabytes: one changed in a single byte, wherever that lies, is written again, and one left alone is not.
TEST_F(UnchangedFile, ASaveWritesAgainAFileChangedInOneByteAnywhereAndLeavesAnUntouchedOne) {
    SignIn();
    Run(FranchiseYear::StartNew({}, FranchiseYear::eSaving::Never), "the first day");
    SaveSeasonal();
    SaveSeasonal();
    const engine::Bytes saved = engine::ReadFile(Seasonal());
    ASSERT_GT(saved.size(), std::size_t{1} << 20) << "the file is to be read back in many pieces";

    const ino_t untouched = SeasonalNumber();
    SaveSeasonal();
    EXPECT_EQ(SeasonalNumber(), untouched);

    for (const std::size_t place : {std::size_t{0}, saved.size() / 2, saved.size() - 1}) {
        SCOPED_TRACE(place);
        engine::Bytes changed = saved;
        changed[place] ^= 0x01;
        engine::WriteFile(Seasonal(), changed);
        const ino_t before = SeasonalNumber();
        SaveSeasonal();
        EXPECT_NE(SeasonalNumber(), before);
        EXPECT_EQ(engine::ReadFile(Seasonal()), saved);
    }
}

}  // namespace
}  // namespace game
