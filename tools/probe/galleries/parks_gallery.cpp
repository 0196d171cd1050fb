/*
 * Pictures each club's stadium by day and by night from a fixed table of views and lays the
 * pictures on contact sheets labelled with their draw costs. One node that outlives the scene
 * loads carries the managers and the camera, so the same camera moves from park to park. The
 * uniforms and the session are waited for before the first stadium loads. The costs are gathered
 * along the way and written to parks.txt, and the sheets of launch fans come last.
 */
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "game/stadium/quality_manager.h"
#include "probe/gallery.h"
#include "probe/harness/harness.h"
#include "probe/harness/launch_fan.h"

namespace probe {
namespace {

// A camera place, the point it looks at and its field of view, in the stadium's coordinates. The
// aim follows from the two points: in "batting" the line drops 14.95 over about 100 of ground,
// which is 8.5 degrees down.
struct ParkView {
    const char* name;
    engine::Vec3 from;
    engine::Vec3 to;
    float fieldOfView;
};

constexpr ParkView kParkViews[] = {
    {"plate", {-9.5f, 5.5f, -9.5f}, {80.0f, 12.0f, 80.0f}, 44.0f},
    {"above", {-78.0f, 120.0f, -78.0f}, {44.0f, 0.0f, 44.0f}, 48.0f},
    {"outfield", {62.0f, 9.0f, 40.0f}, {0.0f, 9.0f, 4.0f}, 40.0f},
    // What the batting view shows beyond the pitcher: its place, its aim 8.5 degrees down and its long lens.
    {"batting", {-9.19f, 3.68f, -9.19f}, {61.5f, -11.27f, 61.5f}, 15.7f},
};

/// Each park from straight above with a fan of batted balls: brown and orange stay in play, red leave on the fly,
/// purple bounce over, grey are foul; dots are first bounces, yellow discs the poles.
void DrawLaunchFans(const engine::Path& folder) {
    // The inner loop takes ten clubs without looking at kClubCount, so the club count has to be a
    // multiple of ten.
    constexpr int kParksPerSheet = 10;
    for (int first = 0; first < game::kClubCount; first += kParksPerSheet) {
        ContactSheet sheet(5, 420, 420);
        for (int club = first; club < first + kParksPerSheet; ++club) {
            const LaunchFan fan(static_cast<game::eTeam>(club));
            const std::size_t problems = fan.Problems().size();
            sheet.Add(fan.Plot(840),
                      fmt::format("{}: {} paths, {} wrong", engine::EnumName(static_cast<game::eTeam>(club)),
                                  fan.Shots().size(), problems));
        }
        // Sheets count from 1: the one that starts at club 10 is fans_2.png.
        sheet.Save(folder / fmt::format("fans_{}.png", first / kParksPerSheet + 1));
    }
}

void DrawParks(Harness& harness, const engine::Path& folder) {
    constexpr int kParksPerSheet = 6;
    harness.OpenRenderer();
    engine::Node* keeper = engine::CreateNode("Gallery");
    // Without this the first stadium load would take the managers and the camera away with the old
    // scene.
    engine::KeepAcrossLoads(*keeper);
    keeper->AddComponent<game::SimulationDataManager>();
    keeper->AddComponent<game::PlayerDataManager>();
    keeper->AddComponent<game::GlobalData>();
    keeper->AddComponent<game::QualityManager>();
    engine::Camera& camera = *keeper->AddComponent<engine::Camera>();
    camera.farClip = 1500.0f;
    // The fans dress in the home club's uniform, as in a match.
    bool isDressed = false;
    // The routine finishes over later frames and sets a local flag by reference, so the wait below
    // must end before this function may return.
    keeper->GetComponent<game::SimulationDataManager>()->StartRoutine(
        game::TeamUniformAsset::LoadAllTeamUniformAssetBundles([&isDressed] { isDressed = true; }));
    harness.RunUntil([&isDressed] { return isDressed; }, "the clubs' uniforms");
    // Day or night is the player's choice for his next exhibition, so the parks are lit for one as the match is.
    game::Session::Current().RetrieveProfiles(framework::Device::LocalPadDevice1);
    harness.RunUntil([] { return game::Session::Current().IsReady(); }, "the session");
    game::GameSetup::Current().SetGameMode(game::eGameMode::Exhibition);

    // What each view costs to draw, and the most that any costs.
    std::string costs;
    engine::DrawStats most;
    for (int first = 0; first < game::kClubCount; first += kParksPerSheet) {
        // One park adds four views by two times of day, eight pictures, which is the sheet's first
        // argument. It grows with kParkViews. As with the fans, the club count has to divide by
        // the clubs per sheet, here six.
        ContactSheet sheet(static_cast<int>(std::size(kParkViews)) * 2, 480, 270);
        for (int club = first; club < first + kParksPerSheet; ++club) {
            const std::string code = engine::EnumName(static_cast<game::eTeam>(club));
            // The file name takes the club's code in lower case, while the scene name below keeps
            // its case and adds _D or _N.
            const auto bundle =
                engine::Bundle::OpenFile(engine::Bundle::ShippedPath("stadiums/stadium_" + engine::ToLower(code)));
            game::GameSetup& setup = game::GameSetup::Current();
            setup.SetTeam(game::TeamSide::Home, static_cast<game::eTeam>(club), game::eRosterType::Original, false,
                          false);
            for (const bool isDay : {true, false}) {
                const std::string name = code + (isDay ? "_D" : "_N");
                setup.SetDayTime(isDay);
                // The setting is read back because a refused change would otherwise put night
                // pictures under a day label.
                if (setup.GetDayTime() != isDay) {
                    throw std::runtime_error(fmt::format("{} would be lit for the wrong time of day", name));
                }
                engine::LoadSceneNow("Stadium_" + name);
                harness.RunFrame();
                game::ZarvoCrowdGlobalSettings::Instance()->SetCrowdMode(game::eCrowdMode::LowVariety);
                harness.RunFrames(30);
                // No frame runs between the views, only the camera moves, so the four pictures
                // show the same moment.
                for (const ParkView& view : kParkViews) {
                    // The place is set before the aim, as LookAt turns the node from where it
                    // stands.
                    keeper->SetPosition(view.from);
                    keeper->LookAt(view.to);
                    camera.fieldOfView = view.fieldOfView;
                    const engine::Image picture = engine::Global<engine::Graphics>().Screenshot();
                    // Read straight after the screenshot, so that the figures belong to that
                    // picture.
                    const engine::DrawStats stats = engine::Global<engine::Graphics>().Stats();
                    sheet.Add(picture, fmt::format("{}: {} calls, {} triangles", name, stats.calls, stats.triangles));
                    costs +=
                        fmt::format("{} {}: {} calls, {} triangles\n", name, view.name, stats.calls, stats.triangles);
                    // Calls and triangles are compared separately, so the "most" line can join the
                    // calls of one view with the triangles of another.
                    most.calls = std::max(most.calls, stats.calls);
                    most.triangles = std::max(most.triangles, stats.triangles);
                    // Only the first club of each sheet, 0, 6, 12 and so on, also gets its eight
                    // pictures as single files.
                    if (club == first) {
                        picture.SavePng(folder / fmt::format("park_{}_{}.png", name, view.name));
                    }
                }
            }
            // The bundle stays open for both the day and the night scene, and goes before the next
            // club's is opened.
            bundle->Unload(true);
        }
        sheet.Save(folder / fmt::format("parks_{}.png", first / kParksPerSheet + 1));
    }
    engine::WriteTextFile(folder / "parks.txt",
                          costs + fmt::format("most: {} calls, {} triangles\n", most.calls, most.triangles));
    DrawLaunchFans(folder);
}

const Gallery kParksGallery("parks", DrawParks);

}  // namespace
}  // namespace probe
