/*
 * Drives the menus' team background in a booted game and checks which club's skin it ends up
 * showing. A skin can be requested by club through SetBackgroundAssets, by kind through
 * SetBackground, or by a screen through BackgroundEvent, which adds a delay. Changes take time to
 * arrive, so the tests request, run some seconds and then read SkinTeam or the pictures' textures.
 * The club shown and currentSkin are separate state: dressing the background in a club leaves
 * currentSkin as it was, and several tests rely on that.
 */
#include <filesystem>
#include <vector>

#include "engine/core/file.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/io/global_storage.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/theming/match_team_background.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"
#include "support/zip_bytes.h"

namespace game {
namespace {

using BGSkin = MatchTeamBackground::BGSkin;
using support::ZipOf;

class TeamBackground : public ScenarioTest {};

/// The menus' background on the main menu, dressed in a club's skin to begin with.
class MenuBackground : public ScenarioTest {
protected:
    // The club shown when a test begins. Expecting it after a request means that the request
    // changed nothing.
    static constexpr eTeam kFirstClub = eTeam::KNG;
    static constexpr eTeam kSecondClub = eTeam::SOL;

    // The background is looked up only after the boot has brought up the main menu. The second
    // that follows lets the first club's skin arrive, so tests start from a settled state.
    MenuBackground() {
        probe::BootToMainMenu(*this);
        background = engine::FindComponent<MatchTeamBackground>();
        background->SetBackgroundAssets(kFirstClub);
        RunSeconds(1.0f);
    }

    // The raw pointers are for comparing identity only and carry no ownership. A picture without a
    // texture contributes a null entry.
    std::vector<const engine::Texture*> Pictures() const {
        std::vector<const engine::Texture*> textures;
        for (const engine::Picture* picture : background->GetComponentsInChildren<engine::Picture>()) {
            textures.push_back(picture->GetTexture().get());
        }
        return textures;
    }

    MatchTeamBackground* background = nullptr;
};

TEST_F(TeamBackground, APostseasonShowsTheSkinOfTheUsersClubAndNotThePostseasonsOwn) {
    constexpr eTeam kUserClub{9};
    // 600 seconds of game time, expressed in frames, as the upper bound for the draw.
    constexpr int kFrameLimit = 600 * probe::kFramesPerSecond;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    // The mode is what lets BGSkin::CurrentMode stand for the postseason in the loop below.
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    std::shared_ptr<Postseason> postseason = user.GameProgress()->StandalonePostseason();
    postseason->Clear();
    probe::RunRoutine(*this, postseason->SetupRandom(kUserClub, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kFrameLimit);

    MatchTeamBackground& background = *engine::FindComponent<MatchTeamBackground>();
    const auto pictures = [&background] {
        std::vector<const engine::Texture*> textures;
        for (const engine::Picture* picture : background.GetComponentsInChildren<engine::Picture>()) {
            textures.push_back(picture->GetTexture().get());
        }
        return textures;
    };
    background.SetBackgroundAssets(kUserClub);
    RunSeconds(1.0f);
    // Stops here if the club's skin never arrived, because the textures read next are the
    // reference for the comparisons below.
    ASSERT_EQ(background.SkinTeam(), kUserClub);
    const std::vector<const engine::Texture*> clubSkin = pictures();

    for (const BGSkin skin : {BGSkin::Postseason, BGSkin::CurrentMode}) {
        background.SetBackground(skin);
        RunSeconds(1.0f);
        EXPECT_EQ(background.SkinTeam(), kUserClub) << engine::EnumName(skin);
        // Vectors of pointers are compared, so the same texture objects must appear in the same
        // order.
        EXPECT_EQ(pictures(), clubSkin) << engine::EnumName(skin) << ": the stripes and the stadium are the club's";
    }
}

TEST_F(MenuBackground, EachSkinShowsItsClubAndOneWhoseClubIsMissingKeepsTheSkin) {
    // The favourite differs from the first club, so a skin that resolves to it can be told apart
    // from one that was merely kept.
    Session::Current().MainUser()->Options()->SetFavoriteTeam(eTeam::Zarvo);
    const struct {
        BGSkin skin;
        eTeam shown;
    } cases[] = {
        // No match is being prepared, and neither a franchise nor a postseason has been started.
        {BGSkin::HomeTeam, kFirstClub},   {BGSkin::AwayTeam, kFirstClub},  {BGSkin::Franchise, kFirstClub},
        {BGSkin::Postseason, kFirstClub}, {BGSkin::Derby, eTeam::Derby},   {BGSkin::Favorite, eTeam::Zarvo},
        {BGSkin::None, eTeam::None},      {BGSkin::Generic, eTeam::Zarvo},
    };
    for (const auto& [skin, shown] : cases) {
        // Going back to the first club before each case keeps the previous result from leaking in.
        // Without it, Favorite would start from the Derby skin, and a kept skin would no longer
        // read as kFirstClub.
        background->SetBackgroundAssets(kFirstClub);
        RunSeconds(1.0f);
        background->SetBackground(skin);
        RunSeconds(1.0f);
        EXPECT_EQ(background->SkinTeam(), shown) << engine::EnumName(skin);
    }
}

TEST_F(MenuBackground, NoTeamShowsBlankPicturesAndHidesTheEffects) {
    const engine::Node& overlay = *background->GetNode().FindDescendant("Vignette");
    // Being active at the start makes the later inactive state a real change.
    ASSERT_TRUE(overlay.IsActive());
    background->SetBackground(BGSkin::None);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), eTeam::None);
    for (const engine::Texture* texture : Pictures()) {
        EXPECT_EQ(texture, nullptr);
    }
    EXPECT_FALSE(overlay.IsActive());

    // Dressing the background in a club again has to undo the hiding, so None is not a one-way
    // state.
    background->SetBackgroundAssets(kSecondClub);
    RunSeconds(1.0f);
    EXPECT_TRUE(overlay.IsActive());
}

// A screen that asks for the skin already shown has it re-applied at once; a new skin, or a forced one, waits until the
// transition hides the pictures.
TEST_F(MenuBackground, AScreensSkinChangesBehindTheTransitionUnlessItIsTheCurrentOne) {
    constexpr float kDelay = 1.0f;
    const struct {
        const char* name;
        bool force;
        // The expectation half a second after the request, which is half of the delay.
        bool changedEarly;
    } cases[] = {
        {"the same skin", false, true},
        {"the same skin, forced", true, false},
    };
    BackgroundEvent::Ask(BGSkin::Derby, false, kDelay);
    // At exactly the delay the old club is still shown; the change is expected by 1.5 seconds.
    RunSeconds(kDelay);
    EXPECT_EQ(background->SkinTeam(), kFirstClub) << "a new skin";
    RunSeconds(0.5f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Derby) << "a new skin";

    for (const auto& [name, force, changedEarly] : cases) {
        // This puts the first club back on show but leaves currentSkin at Derby from the request
        // above. That is why asking for Derby again counts as the same skin although another club
        // is visible.
        background->SetBackgroundAssets(kFirstClub);
        RunSeconds(1.0f);
        BackgroundEvent::Ask(BGSkin::Derby, force, kDelay);
        RunSeconds(0.5f);
        EXPECT_EQ(background->SkinTeam() == eTeam::Derby, changedEarly) << name;
        // Brings the total to 1.5 seconds, by which time the forced request must have arrived too.
        RunSeconds(kDelay);
        EXPECT_EQ(background->SkinTeam(), eTeam::Derby) << name;
    }
}

TEST_F(MenuBackground, OfTwoQuickRequestsTheSecondClubIsShown) {
    // No frame runs between the two calls, so the second request comes while the first is still
    // pending.
    background->SetBackgroundAssets(kSecondClub);
    background->SetBackgroundAssets(eTeam::Derby);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Derby);
}

TEST_F(MenuBackground, AJoiningMainUserBringsHisFavouriteClubAndAnotherUserDoesNot) {
    User& user = *Session::Current().MainUser();
    // Set directly, so nothing is dressed yet; it only decides what the next refresh will show.
    background->currentSkin = BGSkin::Favorite;
    user.Options()->SetFavoriteTeam(kSecondClub);
    // The same user is passed both times, so the flag alone makes the difference: false leaves the
    // first club, true brings the favourite.
    background->OnAddNewUser(user, false);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), kFirstClub);
    background->OnAddNewUser(user, true);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), kSecondClub);
}

TEST_F(MenuBackground, RequestsDuringAReturnToTheStartScreenAreDropped) {
    ModelMgr::Instance().Menu().SetReturningToStart(true);
    background->SetBackgroundAssets(kSecondClub);
    RunSeconds(1.0f);
    ModelMgr::Instance().Menu().SetReturningToStart(false);
    // The extra second after the flag is cleared would expose a request that had been queued
    // instead of dropped.
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), kFirstClub);
}

// A screen's template asks for its skin when the screen is shown, after its own delay.
TEST_F(MenuBackground, AScreenAsksForItsSkinWhenItIsShown) {
    engine::Node& screen = *engine::CreateNode("Screen");
    // The node is inactive while the component is added and its fields are filled in, so that
    // activating it sends a request with the right skin and delay.
    screen.SetActive(false);
    BackgroundEvent& event = *screen.AddComponent<BackgroundEvent>();
    event.background = BGSkin::Derby;
    event.animationDelay = 1.0f;
    screen.SetActive(true);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), kFirstClub);
    RunSeconds(0.5f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Derby);
    EXPECT_EQ(background->currentSkin, BGSkin::Derby);

    // Asked again from code, the same skin is set without waiting.
    background->SetBackgroundAssets(kFirstClub);
    RunSeconds(1.0f);
    // currentSkin is already Derby and the request is not forced, so the event's delay of one
    // second does not apply and 0.1 seconds is enough.
    event.UpdateBGSkin(false);
    RunSeconds(0.1f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Derby);
}

TEST_F(MenuBackground, AnUpdateOfTheBackgroundDressesItAgainInItsCurrentSkin) {
    background->currentSkin = BGSkin::Generic;
    // No skin is passed here: the first club gives way to the one that currentSkin, set to Generic
    // just above, stands for.
    engine::CreateNode("Update")->AddComponent<UpdateTeamBackground>()->UpdateBG();
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Zarvo);
}

TEST_F(MenuBackground, ADownloadedSkinIsShownWhateverItsNameAndABrokenOneShowsBlank) {
    const std::optional<engine::Path> path = framework::GlobalStorage::PathOf(MenuSkinData::GetBundlePath(kSecondClub));
    ASSERT_TRUE(path);
    std::filesystem::create_directories(path->parent_path());
    // The skin holds no pictures and its entry name does not mention the club, yet the club must
    // still be reported as shown.
    engine::WriteTextFile(*path, ZipOf({{"Skin.json", R"({"type": "MenuSkinData"})"}}));
    background->SetBackgroundAssets(kSecondClub);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), kSecondClub);

    // Returns to another club so that the next request for the second club is not for the one
    // already on show.
    background->SetBackgroundAssets(kFirstClub);
    RunSeconds(1.0f);
    engine::WriteTextFile(*path, ZipOf({{"Skin.json", R"({"type": "MenuSkinData", "Seats": 1})"}}));
    // The number given for Seats is what the loading reports. The expectation is registered before
    // the request that sets off the error.
    ExpectError("Seats");
    background->SetBackgroundAssets(kSecondClub);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), eTeam::None);
    background->SetBackgroundAssets(eTeam::Derby);
    RunSeconds(1.0f);
    EXPECT_EQ(background->SkinTeam(), eTeam::Derby) << "the next request is not held up";
}

}  // namespace
}  // namespace game
