/*
 * Checks how asset bundles are held and let go through loading tasks, unloading tasks and proxies,
 * and how a bundle listing picks the asset for a platform. The bundle tests share one
 * ResourceStreamer, which counts the holders of the "notes" bundle; tasks are executed step by
 * step while frames run, and the asset inside the bundle shows whether it is still held. The
 * listing tests need no streamer and work on entries built in memory.
 */
#include "game/platform/bundle_tasks.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "engine/scene/scene.h"
#include "framework/io/crc32.h"
#include "framework/io/resource_streamer.h"
#include "game/boot/levels/asset_bundle_listing.h"
#include "game/boot/records/global_data.h"
#include "support/engine_test.h"
#include "support/game/stored_bundle.h"

namespace game {
namespace {

using Status = framework::Task::Status;

class BundleTasks : public ContentTest {
protected:
    // The streamer has to exist before a test calls Streamer(), which dereferences the instance
    // without checking it.
    BundleTasks() {
        engine::CreateNode("Streamer")->AddComponent<framework::ResourceStreamer>();
        support::ShipNotesBundle();
    }

    static framework::ResourceStreamer& Streamer() { return *framework::ResourceStreamer::Instance(); }
    // Looks for an asset of the bundle, so the tests see the effect of the reference count rather
    // than the count itself.
    static bool NotesAreThere() { return Streamer().GetAsset("notes.txt") != nullptr; }

    // Starts the task at once, then executes it again as frames run until it stops reporting
    // Running. The elapsed time passed is zero, so the task ends through its work and not through
    // time counted by Execute.
    Status RunToTheEnd(framework::Task& task) {
        Status status = task.Execute(0.0f);
        RunUntil(
            [&] {
                status = task.Execute(0.0f);
                return status != Status::Running;
            },
            "the task's end");
        return status;
    }
};

// The count goes to 1 and 2 with the loads, then to 1, where the notes are still there, and to 0,
// where they are gone. A third unload has no reference to give back and fails.
TEST_F(BundleTasks, EachLoadTakesAReferenceAndEachUnloadGivesOneBackUntilNobodyHoldsTheBundle) {
    BundleLoadingTask first("notes");
    EXPECT_EQ(RunToTheEnd(first), Status::Succeeded);
    // The bundle is loaded already: the second load is done as soon as it starts.
    BundleLoadingTask second("notes");
    EXPECT_EQ(second.Execute(0.0f), Status::Succeeded);

    BundleUnloadingTask unloadOne("notes");
    EXPECT_EQ(RunToTheEnd(unloadOne), Status::Succeeded);
    EXPECT_TRUE(NotesAreThere());
    BundleUnloadingTask unloadTwo("notes");
    EXPECT_EQ(RunToTheEnd(unloadTwo), Status::Succeeded);
    EXPECT_FALSE(NotesAreThere());

    BundleUnloadingTask unloadThree("notes");
    EXPECT_EQ(unloadThree.Execute(0.0f), Status::Failed);
    // The failing load is expected to log an error naming the bundle, so this is announced before
    // the task runs.
    ExpectError("no-such-bundle");
    BundleLoadingTask missing("no-such-bundle");
    EXPECT_EQ(RunToTheEnd(missing), Status::Failed);
}

TEST_F(BundleTasks, ALoadCancelledByTheLastReleaseEndsAsASuccess) {
    BundleLoadingTask load("notes");
    // Running shows that the load is still under way, so the release below takes away its only
    // reference before it is done.
    ASSERT_EQ(load.Execute(0.0f), Status::Running);
    Streamer().ReleaseAssetBundle("notes");
    EXPECT_EQ(RunToTheEnd(load), Status::Succeeded);
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("notes"));
}

TEST_F(BundleTasks, AProxyAsksForItsBundleOnceAndGivesBackOnlyWhatItTook) {
    auto notes = std::make_shared<framework::StreamedObject>();
    notes->AssetPath = "notes.txt";
    int loaded = 0;
    StreamedObjectProxy proxy(notes, "notes", [&loaded](StreamedObjectProxy&) { ++loaded; });

    // Somebody else holds the bundle: a proxy that never asked for it gives nothing back.
    BundleLoadingTask other("notes");
    ASSERT_EQ(RunToTheEnd(other), Status::Succeeded);
    proxy.Unload();
    EXPECT_TRUE(NotesAreThere());

    // The bundle is already loaded, yet the proxy takes a reference of its own: the count goes
    // from 1 to 2, and the second call leaves it there.
    proxy.Load();
    proxy.Load();
    RunUntil([&] { return proxy.IsLoaded(); }, "the proxy's bundle");
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(proxy.Object(), nullptr);
    EXPECT_EQ(proxy.objectPath(), "notes.txt");

    // Two loads took one reference: the other holder's release and one unload let the bundle go.
    Streamer().ReleaseAssetBundle("notes");
    EXPECT_TRUE(NotesAreThere());
    proxy.Unload();
    EXPECT_FALSE(proxy.IsRequested());
    EXPECT_FALSE(Streamer().IsBundleLoadedOrRequested("notes"));

    // A load that ends after the proxy let go is ignored.
    proxy.Load();
    proxy.Unload();
    // Gives the abandoned load frames in which to end; the counter must stay at the 1 from the
    // earlier load.
    RunFrames(20);
    EXPECT_FALSE(proxy.IsLoaded());
    EXPECT_EQ(loaded, 1);
}

TEST(AssetBundleListings, AnEntryGivesThePlatformsAssetElseItsDefaultOne) {
    const auto named = [](const std::string& name) {
        auto asset = std::make_shared<engine::TextAsset>("");
        asset->SetName(name);
        return asset;
    };
    // Taken at run time, so the expectations hold on whichever platform runs the test.
    const std::string running = engine::EnumName(GlobalData::Platform());
    AssetBundleListing listing;
    listing.assets.resize(3);
    listing.assets[0].Add(named("Crowd"), "Default");
    listing.assets[1].Add(named("Field"), "Default");
    listing.assets[1].Add(named("FieldOld"), running);
    listing.assets[1].Add(named("FieldNew"), running);
    listing.assets[2].Add(named("Organ"), "Elsewhere");

    EXPECT_EQ(listing.assets[1].name, "Field");
    // Three additions leave two pairs: "FieldNew" took the place of "FieldOld" under the same
    // platform. The entry keeps the name of the first asset added.
    EXPECT_EQ(listing.assets[1].platformToAsset.size(), 2u);
    EXPECT_EQ(listing.GetAssetForTargetPlatform("Crowd")->Name(), "Crowd");
    EXPECT_EQ(listing.GetAssetForTargetPlatform("Field")->Name(), "FieldNew");
    // "Organ" has an entry but neither a pair for this platform nor a default one, while
    // "Scoreboard" has no entry; both give null.
    EXPECT_EQ(listing.GetAssetForTargetPlatform("Organ"), nullptr);
    EXPECT_EQ(listing.GetAssetForTargetPlatform("Scoreboard"), nullptr);

    // Gives one asset for each entry, in entry order: the first two fall back to their defaults
    // and the third has its own.
    const auto elsewhere = listing.GetListingForPlatform("Elsewhere");
    ASSERT_EQ(elsewhere.size(), 3u);
    EXPECT_EQ(elsewhere[0]->Name(), "Crowd");
    EXPECT_EQ(elsewhere[1]->Name(), "Field");
    EXPECT_EQ(elsewhere[2]->Name(), "Organ");
}

TEST(AssetBundleListings, ClearingKeepsOnlyTheAssetsOfPairsThatNameTheRunningPlatform) {
    const auto asset = [] { return std::make_shared<engine::TextAsset>(""); };
    const std::string running = engine::EnumName(GlobalData::Platform());
    AssetBundleListing listing;
    AssetBundleEntry& entry = listing.assets.emplace_back();
    entry.name = "Field";
    entry.platformToAsset = {
        {"Default", asset()}, {running, asset()}, {running + "Gen5", asset()}, {"Elsewhere", asset()}};

    listing.ClearUnusedPlatformListings();

    // A default form goes too: only a pair whose text holds the platform's name is kept.
    std::vector<bool> kept;
    // Clearing empties the asset of an unused pair but leaves the pair in place, so four pairs
    // remain and their indexes still hold.
    for (const PlatformAssetPair& pair : entry.platformToAsset) {
        kept.push_back(pair.asset != nullptr);
    }
    EXPECT_EQ(kept, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(listing.GetAssetForTargetPlatform("Field"), entry.platformToAsset[1].asset);
}

}  // namespace
}  // namespace game
