/*
 * Dresses player figures and umpires in a small studio scene and saves their pictures as contact
 * sheets of roles, faces, builds and uniforms. One FigureStudio holds the camera and the light for
 * the whole run. For each picture it builds a figure from a Sitting, lets frames pass while it
 * dresses, poses it, takes the screenshot and removes it, so one figure at a time stands before
 * the camera. The order of the sheets matters a little: the mesh merging mode that the builds
 * sheet sets last stays in force for the uniforms.
 */
#include <functional>

#include "engine/assets/template.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/screen.h"
#include "game/characters/umpires/umpire.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/stadium/quality_manager.h"
#include "probe/gallery.h"
#include "probe/harness/dressed_figure.h"
#include "probe/harness/harness.h"

namespace probe {
namespace {

using namespace game;
using Looks = PlayerData::Values;

// Both the size reported to the screen and the cell of a full-size sheet. The uniform sheets halve
// both numbers, which keeps the shape of the picture.
constexpr int kFigureWidth = 380;
constexpr int kFigureHeight = 500;

// Where the camera stands around the figure: 0 degrees is the front and 170 nearly behind. The
// defaults frame the whole body, and a list such as {70.0f} changes the angle alone.
struct FigureView {
    /// Round the figure from the front.
    float degrees = 20.0f;
    float lookHeight = 0.98f;
    float distance = 5.0f;
};

constexpr FigureView kFaceView{22.0f, 1.72f, 1.15f};

// What one picture shows. DrawRoles fills these fields by position and other callers by name in
// declaration order, so a new field belongs at the end and a reordering would change or break the
// calls.
struct Sitting {
    std::string caption;
    eUniform uniform = eUniform::HRB_home;
    ePlayPosition position = ePlayPosition::Shortstop;
    std::string clip = "Stand";
    float seconds = 0.8f;
    FigureView view;
    int level = 0;
};

/// Dresses one figure after another in front of a camera.
class FigureStudio {
public:
    explicit FigureStudio(Harness& harness) : _harness(harness) {
        // The services come first, since figures are created with their help later on.
        DressedFigure::CreateServices();
        engine::Global<engine::Screen>().ReportSize(kFigureWidth, kFigureHeight);
        _camera = engine::CreateNode("Camera")->AddComponent<engine::Camera>();
        _camera->fieldOfView = 26.0f;
        _camera->clear = engine::CameraClear::Color;
        _camera->backgroundColor = engine::Color::FromRgb(0x5C9450);
        // The light hangs from the camera's node and turns with it, so a figure is lit from the
        // same side of the picture at whatever angle it is taken.
        engine::Node* sun = engine::CreateNode("Sun", &_camera->GetNode());
        sun->SetLocalEulerAngles({42.0f, 30.0f, 0.0f});
        sun->AddComponent<engine::Light>()->castShadows = true;
        harness.RunFrames(DressedFigure::kDressingFrames);
    }

    // Starts at a point on the figure's axis, steps out by the distance along the turned forward
    // direction, then looks back at that point. The tilt of 4 degrees shifts the camera's height
    // by about 0.35 at a distance of 5.
    engine::Image Shoot(const FigureView& view) const {
        const engine::Vec3 target(0.0f, view.lookHeight, 0.0f);
        _camera->GetNode().SetPosition(target +
                                       engine::FromEuler(-4.0f, view.degrees, 0.0f) * engine::kForward * view.distance);
        _camera->GetNode().LookAt(target);
        return engine::Global<engine::Graphics>().Screenshot();
    }

    // Builds, pictures and removes one figure. The change runs after the defaults are filled in
    // and before the figure is created, so it can replace any of them, even the id.
    void Add(ContactSheet& sheet, const Sitting& sitting, const std::function<void(Looks&)>& change = nullptr) {
        // The id is raised before use, so the first figure gets 500001 and no two share one unless
        // a change overrides it.
        Looks looks{.id = ++_lastId,
                    .lastName = "Núñez",
                    .height = 73,
                    .hairType = eHairType::Short,
                    .hairColor = eHairColor::DarkBrown,
                    .batSide = eHandedness::Right,
                    .throwSide = eHandedness::Right,
                    .number = 27,
                    .battingGloves = 1,
                    .battingGlovesColor = "F2F2F2",
                    .battingGlovesColor2 = "1",
                    .mittColor = "3"};
        if (change) {
            change(looks);
        }
        DressedFigure* figure =
            DressedFigure::Create(std::make_shared<PlayerData>(looks), sitting.uniform, sitting.position);
        // The dressing gets its frames before the level and the pose are set. The picture follows
        // with no frame between, so nothing moves the figure out of its pose.
        _harness.RunFrames(DressedFigure::kDressingFrames);
        figure->PlayerReferences()->GetLODGroup()->ForceLevel(sitting.level);
        figure->Pose(sitting.clip, sitting.seconds);
        sheet.Add(Shoot(sitting.view), sitting.caption);
        figure->Remove();
    }

    // An umpire is initialised with a simulation manager, so one is made just for the picture.
    // They go in reverse: the umpire is disposed of, its node destroyed, and the manager last.
    void AddUmpire(ContactSheet& sheet, eUmpirePosition post) {
        SimulationManager* loop = engine::CreateNode("Loop")->AddComponent<SimulationManager>();
        auto* umpire = engine::InstantiateTemplate("characters/umpire.json")->GetComponent<Umpire>();
        umpire->Init(*loop, post);
        _harness.RunFrames(DressedFigure::kDressingFrames);
        umpire->OnCameraModeChanged(CameraMode::Scoreboard);
        sheet.Add(Shoot({}), "Umpire at " + engine::EnumName(post));
        umpire->Dispose();
        engine::DestroyNow(&umpire->GetNode());
        engine::DestroyNow(&loop->GetNode());
    }

private:
    Harness& _harness;
    engine::Ref<engine::Camera> _camera;
    /// Above the league's ids, so that nobody gets a star's head.
    int _lastId = 500000;
};

// A change for Add that switches on the optional gear and swaps hair, skin, name and batting side.
// Height, number and batting gloves stay as Add set them.
void WearEverything(Looks& looks) {
    looks.socks = looks.faceGuard = looks.rWristBand = looks.lWristTape = looks.lCompression = 1;
    looks.bandColor = "1";
    looks.lCompColor = "0";
    looks.wristTapeColor = "FFFFFF";
    looks.skinTone = eSkinTone::Black;
    looks.hairColor = eHairColor::Black;
    looks.hairType = eHairType::LongDreads;
    looks.facialHairType = eFacialHairType::Thicker;
    looks.batSide = eHandedness::Left;
    looks.lastName = "Featherstone";
}

void DrawRoles(FigureStudio& studio, const engine::Path& folder) {
    using enum ePlayPosition;
    // Eight players and two umpires fill two rows of five.
    ContactSheet sheet(5, kFigureWidth, kFigureHeight);
    studio.Add(sheet, {"Fielder"});
    studio.Add(sheet, {.caption = "From behind", .uniform = eUniform::KNG_away, .view = {170.0f}}, WearEverything);
    studio.Add(sheet, {"Right-handed batter", eUniform::STW_away, Batter, "StanceHandsHigh", 0.1f, {70.0f}});
    // The left-handed stance comes from WearEverything, which sets batSide; without it Add's
    // default would make this batter right-handed.
    studio.Add(sheet, {"Left-handed batter", eUniform::KNG_home, Batter, "StanceHandsHigh", 0.1f, {-40.0f}},
               WearEverything);
    studio.Add(sheet, {"Pitcher", eUniform::NCA_alternate, Pitcher, "WindupHighKick_DriveOverhand", 0.75f, {50.0f}});
    studio.Add(sheet, {"Catcher", eUniform::CPA_home, Catcher, "CatcherIdle_0", 0.1f, {25.0f, 0.7f, 3.8f}});
    studio.Add(sheet, {"Running", eUniform::STW_classicHome, FirstBaseman, "Gait_4.7_0", 0.1f, {-60.0f}});
    studio.Add(sheet, {"Cheering", eUniform::IRN_home, Shortstop, "Cheer", 0.6f, {-10.0f, 1.15f, 5.4f}});
    studio.AddUmpire(sheet, eUmpirePosition::HomePlate);
    studio.AddUmpire(sheet, eUmpirePosition::FirstBase);
    sheet.Save(folder / "players.png");
}

void DrawFaces(FigureStudio& studio, const engine::Path& folder) {
    ContactSheet sheet(5, kFigureWidth, kFigureHeight);
    // One picture for each hair type; the other features cycle beside it by remainders, so their
    // combinations vary without a picture for each.
    for (int index = 0; index < engine::ToInt(eHairType::Count); ++index) {
        const auto tone = static_cast<eSkinTone>(index % engine::ToInt(eSkinTone::Count));
        const auto hair = static_cast<eHairType>(index);
        // The angle grows along a row of five: 0, 22, 44, 66 and 88 degrees, from the front to
        // nearly a profile.
        const FigureView view{kFaceView.degrees * static_cast<float>(index % 5), kFaceView.lookHeight,
                              kFaceView.distance};
        // Every fourth figure, at index 3, 7, 11 and so on, is dressed as a batter.
        studio.Add(sheet,
                   {.caption = engine::EnumName(tone) + ", " + engine::EnumName(hair),
                    .position = index % 4 == 3 ? ePlayPosition::Batter : ePlayPosition::Shortstop,
                    .view = view},
                   [&](Looks& looks) {
                       looks.skinTone = tone;
                       looks.hairType = hair;
                       // Gives the values 2, 3 and 4 in turn.
                       looks.hairColor = static_cast<eHairColor>(2 + index % 3);
                       // The product comes before the remainder, so the facial hair moves on by
                       // two values per figure and wraps at Count.
                       looks.facialHairType =
                           static_cast<eFacialHairType>(index * 2 % engine::ToInt(eFacialHairType::Count));
                   });
    }
    studio.Add(sheet, {.caption = "A head of his own", .view = kFaceView}, [](Looks& looks) {
        // Replaces every default, the id included, with what is stored for player 9001, who has to
        // be in the data.
        looks = PlayerDataManager::Instance()->GetPlayerData(9001)->StoredValues();
        // The face view looks at a fixed height, so the stored height gives way to the one the
        // other figures have.
        looks.height = 73;
    });
    sheet.Save(folder / "players_faces.png");
}

void DrawBuilds(FigureStudio& studio, const engine::Path& folder) {
    ContactSheet sheet(5, kFigureWidth, kFigureHeight);
    for (const int size : {0, 50, 100}) {
        studio.Add(sheet, {fmt::format("Body size {}", size)}, [&](Looks& looks) { looks.bodySize = size; });
    }
    for (const auto mode : engine::EnumValues<QualityManager::eMergeSkinnedMeshesMode>()) {
        // Set before Add, because the figure is put together under the mode in force. Nothing sets
        // the earlier mode back.
        QualityManager::SetMergeSkinnedMeshesMode(mode);
        studio.Add(sheet, {engine::EnumName(mode)}, WearEverything);
    }
    // Level 0 is the default of the other pictures, so only the coarser ones are added here.
    for (int level = 1; level <= 3; ++level) {
        studio.Add(sheet, {.caption = fmt::format("Level of detail {}", level), .level = level});
    }
    sheet.Save(folder / "players_builds.png");
}

void DrawUniforms(FigureStudio& studio, const engine::Path& folder) {
    ContactSheet sheet(10, kFigureWidth / 2, kFigureHeight / 2);
    ContactSheet others(10, kFigureWidth / 2, kFigureHeight / 2);
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        const std::string name = engine::EnumName(uniform);
        const bool isHomeOrAway = name.ends_with("_home") || name.ends_with("_away");
        // Sorts the uniforms by name: KNG_home goes on the first sheet, NCA_alternate and
        // STW_classicHome on the second, and a name with none of these marks is left out.
        // "_classic" is searched for anywhere because more text follows it.
        if (isHomeOrAway || name.ends_with("_alternate") || name.find("_classic") != std::string::npos) {
            studio.Add(isHomeOrAway ? sheet : others,
                       {.caption = name, .uniform = uniform, .view = {8.0f, 1.36f, 2.9f}});
        }
    }
    sheet.Save(folder / "players_uniforms.png");
    others.Save(folder / "players_uniforms_alternate.png");
}

void DrawPlayers(Harness& harness, const engine::Path& folder) {
    // One studio serves the four sheets, so the ids run on from one to the next.
    FigureStudio studio(harness);
    DrawRoles(studio, folder);
    DrawFaces(studio, folder);
    DrawBuilds(studio, folder);
    DrawUniforms(studio, folder);
}

const Gallery kPlayersGallery("players", DrawPlayers);

}  // namespace
}  // namespace probe
