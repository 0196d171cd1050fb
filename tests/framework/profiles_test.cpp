/*
 * Checks how a profile collection signs players in and out, when it tells its listeners, and what
 * the game hooks allow it to do. The fixture makes a new collection for each test and notes the
 * ready and sign in events. Whether the collection is ready decides most outcomes: before that,
 * players come and go in silence, and the first RetrieveProfiles makes it ready. The hooks are
 * shared beyond one test, so the test that replaces them puts plain ones back.
 */
#include <memory>
#include <vector>

#include "framework/core/game_hooks.h"
#include "framework/io/profile_collection.h"
#include "support/engine_test.h"

namespace framework {
namespace {

/// A fresh collection of this platform that notes what it raised.
class Profiles : public EngineTest {
protected:
    // The listeners write into members of the fixture. All of these have been initialised by the
    // time the constructor's body runs.
    Profiles() {
        collection->OnReady.Add(collection.get(), [this] { ++readyCount; });
        collection->OnSignIn.Add(collection.get(), [this](const ProfilePtr& profile) { signedIn.push_back(profile); });
    }

    std::unique_ptr<BaseProfileCollection> collection = ProfileCollectionFactory::Create("ZarvoVozazezi18", 0);
    int readyCount = 0;
    std::vector<ProfilePtr> signedIn;
};

TEST_F(Profiles, RetrievingGivesOneLocalPlayerOnTheFirstPadAndTellsOnlyThatTheCollectionIsReady) {
    // The third pad is asked for on purpose: the player still lands on the first one, and the main
    // device stays invalid.
    collection->RetrieveProfiles(Device::LocalPadDevice3, true);

    ASSERT_EQ(collection->Count(), 1);
    const Profile& player = *(*collection)[0];
    EXPECT_EQ(player.Device(), Device::LocalPadDevice1);
    EXPECT_EQ(player.Name(), "id_login_guest") << "the localized text of the login key, here its key";
    EXPECT_TRUE(player.IsLocalProfile());
    EXPECT_TRUE(player.IsSaveEnabled());
    EXPECT_TRUE(player.CanUnlockTrophies());
    EXPECT_TRUE(collection->IsReady());
    EXPECT_EQ(readyCount, 1);
    // The player joined before the collection was ready, so there is the ready event and no sign
    // in event.
    EXPECT_TRUE(signedIn.empty());
    EXPECT_EQ(collection->MainDevice(), Device::Invalid) << "the device asked for is not used";
    EXPECT_EQ(collection->FindProfile(Device::LocalPadDevice1), (*collection)[0]);
    EXPECT_EQ(collection->FindProfile(Device::Ai), nullptr);
}

TEST_F(Profiles, RetrievingAgainOnAReadyCollectionSignsASecondPlayerIn) {
    collection->RetrieveProfiles(Device::LocalPadDevice1, false);
    // The second argument of RetrieveProfiles ends up as the player's save setting.
    EXPECT_FALSE((*collection)[0]->IsSaveEnabled());

    // The collection is ready now, so this call adds a player instead of starting over. He shares
    // the first pad with the one already there, and this time the sign in is announced while ready
    // is not raised again.
    collection->RetrieveProfiles(Device::LocalPadDevice1, true);
    ASSERT_EQ(collection->Count(), 2);
    EXPECT_EQ((*collection)[1]->Device(), Device::LocalPadDevice1);
    EXPECT_EQ(readyCount, 1);
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0], (*collection)[1]);

    // Disposing forgets that the collection was ready, and tells nobody.
    collection->Dispose();
    EXPECT_FALSE(collection->IsReady());
    EXPECT_EQ(readyCount, 1);
}

TEST_F(Profiles, SigningOutBeforeTheCollectionIsReadyTellsNobody) {
    std::vector<ProfilePtr> signedOut;
    collection->OnSignOut.Add(collection.get(), [&](const ProfilePtr& profile) { signedOut.push_back(profile); });
    auto early = std::make_shared<Profile>("Early", Device::LocalPadDevice2, false, true);
    // Nothing has been retrieved yet, so both calls change the collection without raising an
    // event.
    collection->SignIn(early);
    collection->SignOut(early);
    EXPECT_EQ(collection->Count(), 0);
    EXPECT_TRUE(signedIn.empty());
    EXPECT_TRUE(signedOut.empty());

    collection->RetrieveProfiles(Device::LocalPadDevice1, true);
    const ProfilePtr player = (*collection)[0];
    // The same call as before, but on a ready collection: the player leaves and the listener gets
    // the very profile that was signed out. The local copy keeps it alive for the comparison.
    collection->SignOut(player);
    EXPECT_EQ(collection->Count(), 0);
    ASSERT_EQ(signedOut.size(), 1u);
    EXPECT_EQ(signedOut[0], player);
}

// Both conditions must hold: a local pad, with the first and the last of those used here as its
// ends, and not a guest. A guest on pad 2 fails the second; the network, the computer player and
// the invalid device fail the first.
TEST(Profile, OnlyAPlayerOfHisOwnOnALocalPadIsLocal) {
    struct Case {
        Device device;
        bool isGuest;
        bool isLocal;
    };
    const Case cases[] = {
        {Device::LocalPadDevice1, false, true},
        {Device::LocalPadDevice4, false, true},
        {Device::LocalPadDevice2, true, false},
        {Device::NetworkDevice, false, false},
        {Device::Ai, false, false},
        {Device::Invalid, false, false},
    };
    for (const Case& c : cases) {
        const Profile profile("Player", c.device, c.isGuest, true);
        EXPECT_EQ(profile.IsLocalProfile(), c.isLocal) << static_cast<int>(c.device) << (c.isGuest ? " guest" : "");
    }
}

TEST_F(Profiles, TheMainUserMayChangeOnlyWhileNoModeIsSetAndTheNoControllerNoticeWaitsForTheAlert) {
    GameHooks& hooks = GameHooks::Get();
    bool modeActive = false;
    bool alertOpen = true;
    // Both hooks read the locals by reference, so changing a flag below changes the next answer
    // without setting the hook again.
    hooks.isGameModeActive = [&] { return modeActive; };
    hooks.isAlertOpen = [&] { return alertOpen; };

    EXPECT_TRUE(collection->IsMainUserProfileChangeAllowed());
    modeActive = true;
    EXPECT_FALSE(collection->IsMainUserProfileChangeAllowed());

    collection->SetDisplayNoCtrl(true);
    EXPECT_FALSE(collection->DisplayNoCtrl()) << "asked for while the alert is open";
    // The notice is asked for again once the alert is closed, as the test does not count on the
    // earlier request being remembered.
    alertOpen = false;
    collection->SetDisplayNoCtrl(true);
    EXPECT_TRUE(collection->DisplayNoCtrl());
    alertOpen = true;
    collection->SetDisplayNoCtrl(false);
    EXPECT_FALSE(collection->DisplayNoCtrl()) << "lowering it always takes effect";

    // The hooks above refer to locals of this body. Left in place, they would read variables that
    // are gone as soon as something called them after the test.
    hooks.isGameModeActive = [] { return false; };
    hooks.isAlertOpen = [] { return false; };
}

}  // namespace
}  // namespace framework
