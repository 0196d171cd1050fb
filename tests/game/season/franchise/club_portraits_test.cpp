/*
 * Checks which cap a player's portrait wears: that of the club he is traded to, the cap of no club
 * after a release, or that of the club a match card asks for. The tests pick players of the other
 * club, one with a shipped portrait bundle of his own and one without, ask for the picture and
 * compare one pixel of its cap with a club's primary colour. The fixture starts a franchise for
 * the user's club and then drops the loaded portraits, so the records a test finds come from its
 * own requests.
 */
#include <cmath>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/file.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_colors.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/trade_rule.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class ClubPortraits : public FranchiseTest {
protected:
    ClubPortraits() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}), "the first day");
        TeamAssets::UnloadPortraits();
    }

    // Goes by the shipped file alone: the id is appended to the bundle path, so player 120 needs a
    // file whose path ends in 120. A player without one is shown with a look-alike's portrait.
    static bool HasOwnPortrait(int id) {
        return engine::FileExists(
            engine::Bundle::ShippedPath(std::string(TeamAssets::kPortraitBundlePath) + std::to_string(id)));
    }

    /// The first player of the club who has a portrait of his own, or who has none.
    static int PlayerOf(eTeam club, bool ownPortrait) {
        for (const int id : Players().GetPlayerIdsByTeam(club)) {
            if (HasOwnPortrait(id) == ownPortrait) {
                return id;
            }
        }
        // No such player. The loops over both kinds assert an id above 0, so -1 stops the test
        // there and names the kind.
        return -1;
    }

    /// The colour of the crown beside the mark, where no shading falls.
    static engine::Color CapColor(const TeamAssets::Picture& picture) {
        constexpr int kCrownX = 96;
        constexpr int kCrownY = 60;
        const engine::Image& pixels = picture->Pixels();
        // The crown's position is measured in a square of kPortraitSize, so a picture of another
        // width is sampled at the same relative place: at half that width, 96 and 60 become 48 and
        // 30. The one factor serves both axes.
        const float scale = static_cast<float>(pixels.width) / TeamAssets::kPortraitSize;
        return pixels.Pixel(static_cast<int>(kCrownX * scale), static_cast<int>(kCrownY * scale));
    }

    static void ExpectCap(const TeamAssets::Picture& picture, engine::Color expected, const std::string& what) {
        // Two and a half steps of an 8-bit channel, about 0.0098: a channel that is off by 2
        // passes and one that is off by 3 fails.
        constexpr float kByteTolerance = 2.5f / 255.0f;
        // A fatal assertion leaves only this helper, not the test that called it. It keeps the
        // pixel read below from going through a null picture.
        ASSERT_NE(picture, nullptr) << what;
        const engine::Color cap = CapColor(picture);
        EXPECT_NEAR(cap.r, expected.r, kByteTolerance) << what;
        EXPECT_NEAR(cap.g, expected.g, kByteTolerance) << what;
        EXPECT_NEAR(cap.b, expected.b, kByteTolerance) << what;
    }

    static engine::Color PrimaryOf(eTeam club) { return Database().TeamColors()->Of(club).PrimaryColor(); }

    // The primary colours of the two clubs have to differ by more than the tolerance in some
    // channel, or the checks could not tell one cap from the other.
    static constexpr eTeam kUserClub = eTeam::KNG;
    static constexpr eTeam kOtherClub = eTeam::SOL;
};

TEST_F(ClubPortraits, ATradedPlayersPortraitWearsHisNewClubsCapAndAReleasedOneTheCapOfNoClub) {
    for (const bool ownPortrait : {true, false}) {
        const std::string kind = ownPortrait ? "his own portrait" : "a look-alike's";
        const int id = PlayerOf(kOtherClub, ownPortrait);
        ASSERT_GT(id, 0) << kind;

        const TeamAssets::Picture before = TeamAssets::GetPlayerPicture(id, eListSide::Left);
        ExpectCap(before, PrimaryOf(kOtherClub), kind + " before the trade");
        // Compares the pictures themselves, not their pixels: a second request for the same club
        // must hand back the one already dressed.
        EXPECT_EQ(TeamAssets::GetPlayerPicture(id, eListSide::Left), before) << kind << ": dressed once for a club";

        // The user's club gives nobody in return, so the player is the only one the trade names.
        ASSERT_TRUE(FranchiseTrade(TheFranchise(), *TheFranchise().CurrentSeason())
                        .Execute(kUserClub, TradeSide::Of({}), kOtherClub, TradeSide::Of(std::vector{id})));
        ASSERT_EQ(Players().GetPlayerData(id)->Team(), kUserClub) << kind;
        const TeamAssets::Picture traded = TeamAssets::GetPlayerPicture(id, eListSide::Left);
        EXPECT_NE(traded, before) << kind;
        ExpectCap(traded, PrimaryOf(kUserClub), kind + " after the trade");

        // The release is played by a trade record alone: an entry that sends him to eTeam::None is
        // enough to change the cap.
        TheFranchise().PlayerTrades()->AddTradeInfo(id, eTeam::None);
        ExpectCap(TeamAssets::GetPlayerPicture(id, eListSide::Left), TeamAssets::kNoClubCap, kind + " released");
    }

    // A portrait bundle stays one record, whichever club it was last dressed for.
    const int id = PlayerOf(kUserClub, true);
    TeamAssets::GetPlayerPicture(id, eListSide::Right);
    TheFranchise().PlayerTrades()->AddTradeInfo(id, kOtherClub);
    TeamAssets::GetPlayerPicture(id, eListSide::Right);
    const auto records = std::ranges::count_if(
        TeamAssets::LoadedPictures(), [id](const TeamAssets::LoadedPicture& record) { return record.id == id; });
    EXPECT_EQ(records, 1);
    // Reads the last record of the list, so this also holds that the portrait just asked for
    // stands at the end.
    EXPECT_EQ(TeamAssets::LoadedPictures().back().club, kOtherClub);
}

TEST_F(ClubPortraits, AMatchCardDressesHimForTheClubHePlaysForAndAnAllStarForHisOwn) {
    for (const bool ownPortrait : {true, false}) {
        const std::string kind = ownPortrait ? "his own portrait" : "a look-alike's";
        const int id = PlayerOf(kOtherClub, ownPortrait);
        ASSERT_GT(id, 0) << kind;
        ExpectCap(TeamAssets::GetPlayerPictureFor(id, kUserClub), PrimaryOf(kUserClub), kind + " moved to the club");
        // An all-star team gives him no cap of its own, so the request falls back to the club he
        // belongs to.
        ExpectCap(TeamAssets::GetPlayerPictureFor(id, eTeam::AL_AllStar), PrimaryOf(kOtherClub),
                  kind + " on an all-star team");
    }
}

TEST_F(ClubPortraits, ACardBeforeOrDuringAMatchDressesHimForTheClubHePlaysForAndARostersCardForHisRecords) {
    // Builds the card from its template, draws the player on it and returns the texture found on
    // its Portrait node. The panel has to be told that it is for a match before it is redrawn, as
    // the texture is read straight after that.
    const auto drawn = [](bool forTheMatch, int id, eTeam club) {
        engine::Node* card = engine::InstantiateTemplate("UIPrefabs/HeaderSelectedLeft.json");
        auto* panel = card->GetComponentInChildren<PlayerInfoPanelSidePanelVariables>();
        if (forTheMatch) {
            panel->DressForTheClubHePlaysFor();
        }
        const std::shared_ptr<PlayerData> player = Players().GetPlayerData(id);
        panel->UpdateAndRedraw(player.get(), eListSide::Left, eStatType::Natural, club, player->NaturalPosition());
        return card->FindDescendant("Portrait")->GetComponent<engine::Picture>()->GetTexture();
    };
    for (const bool ownPortrait : {true, false}) {
        const std::string kind = ownPortrait ? "his own portrait" : "a look-alike's";
        const int id = PlayerOf(kOtherClub, ownPortrait);
        ASSERT_GT(id, 0) << kind;
        ExpectCap(drawn(true, id, kUserClub), PrimaryOf(kUserClub), kind + " moved to the club of the match");
        ExpectCap(drawn(true, id, eTeam::AL_AllStar), PrimaryOf(kOtherClub), kind + " on an all-star team");
        // The same club is passed as in the first check, but without the switch for a match it has
        // no say in the cap.
        ExpectCap(drawn(false, id, kUserClub), PrimaryOf(kOtherClub), kind + " in the lists of rosters being edited");
    }
}

}  // namespace
}  // namespace game
