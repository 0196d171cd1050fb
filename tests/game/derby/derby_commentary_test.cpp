/*
 * Checks which line DerbyHitResultCommentary picks for a type of hit, and how loud a commentator
 * speaks. The picks are random, so the tests fix the seed, draw 200 times and compare the set of
 * lines heard with the list they came from.
 */
#include <set>

#include "engine/core/random.h"
#include "game/ball/hit/hit_records.h"
#include "game/derby/derby_commentary.h"
#include "support/engine_test.h"

namespace game {
namespace {

class DerbyCommentaryLines : public EngineTest {
protected:
    static DerbyHitResultCommentary Commentary(std::vector<HitCommentaryProperty> lines) {
        return DerbyHitResultCommentary(std::make_shared<DerbyCommentatorConstants>(), std::move(lines));
    }
};

TEST_F(DerbyCommentaryLines, EveryLineOfAListIsSpokenTheLastOneToo) {
    auto commentary = Commentary({{HitCommentaryType::HomeRun, {"a", "b", "c"}}});
    engine::SeedRandom(5);
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        heard.insert(commentary.GetRandomCommentarySound(HitCommentaryType::HomeRun, {}));
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
    // The type None has no list here and yields an empty string. No error is announced for it,
    // unlike for a type whose list is present but empty.
    EXPECT_EQ(commentary.GetRandomCommentarySound(HitCommentaryType::None, {}), "");
}

TEST_F(DerbyCommentaryLines, ABallHookedTowardsFirstTakesItsOwnClipOnlyWhenTheListHasOne) {
    DerbyHitInfoData hooked;
    // Seen from above, this ball flies about 80 degrees round from the z axis towards x (30
    // against 5).
    hooked.hitVelocity = engine::Vec3(30.0f, 10.0f, 5.0f);
    std::vector<std::string> eleven;
    // Eleven lines give the long list an index 10, the entry looked for below. The short list ends
    // at index 1, so the same hooked ball has to be content with its ordinary lines.
    for (int i = 0; i < 11; ++i) {
        eleven.push_back("line" + std::to_string(i));
    }
    auto longList = Commentary({{HitCommentaryType::HomeRunLeadUpLine, eleven}});
    auto shortList = Commentary({{HitCommentaryType::HomeRunLeadUpLine, {"x", "y"}}});
    engine::SeedRandom(9);
    std::set<std::string> fromLong;
    std::set<std::string> fromShort;
    for (int i = 0; i < 200; ++i) {
        fromLong.insert(longList.GetRandomCommentarySound(HitCommentaryType::HomeRunLeadUpLine, hooked));
        fromShort.insert(shortList.GetRandomCommentarySound(HitCommentaryType::HomeRunLeadUpLine, hooked));
    }
    EXPECT_TRUE(fromLong.contains("line10"));
    EXPECT_EQ(fromShort, (std::set<std::string>{"x", "y"}));
}

TEST_F(DerbyCommentaryLines, ATypeWithoutLinesSaysNothingAndSaysWhy) {
    auto commentary = Commentary({{HitCommentaryType::HomeRun, {}}});
    ExpectError("Could not find string audio for type: HomeRun");
    EXPECT_EQ(commentary.GetRandomCommentarySound(HitCommentaryType::HomeRun, {}), "");
}

TEST_F(DerbyCommentaryLines, TheVolumeOfASpeakerFollowsTheGlobalVolume) {
    DerbyCommentatorConstants constants;
    constants.hitReactionVolume = 0.5f;
    constants.globalVolume = 0.8f;
    // The two volumes are multiplied: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(constants.GetVolumeForCommentatorType(DerbyCommentatorType::HitReaction), 0.4f);
}

}  // namespace
}  // namespace game
