/*
 * Bakes the pictures of players: own portraits into a bundle for each player, shared look-alikes,
 * cap marks, a silhouette and the portraits of former players as resources. Own portraits and
 * look-alikes go through `WritePortrait`, which pairs a picture in a neutral kit with a mask for
 * colouring it. Former players are instead painted directly in their club's kit and get no mask.
 * Seeds come from a player's id or a picture's path, not from a shared stream, so the parallel
 * jobs may finish in whatever order without changing a face.
 */
#include <functional>
#include <map>
#include <stdexcept>

#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "bake/league/league.h"
#include "bake/portraits/portrait_painter.h"
#include "game/data/players/portrait_paths.h"
#include "game/data/teams/team.h"

namespace bake {
namespace {

using engine::Color;
using game::PortraitPaths;

// Rendered at the size at which the painter lays it on a portrait of `kPortraitSize`. The code
// must have a file under `emblems/`.
Image CapEmblem(Context& context, const std::string& code) {
    return RenderSvg(context.ReadText("emblems/" + code + ".svg"), PortraitPainter::kEmblemSize,
                     PortraitPainter::kEmblemSize);
}

// Both colours must parse, as `value()` is called with no fallback.
PortraitKit ClubKit(Context& context, const engine::Json& club) {
    return {Color::Parse(club["primary"].AsString()).value(), Color::Parse(club["secondary"].AsString()).value(),
            PortraitPaths::kHomeJersey, CapEmblem(context, club["code"].AsString())};
}

/// A portrait in the uniform of no club and with a bare cap, and its kit mask, by which the game dresses it for the
/// player's club of the day.
void WritePortrait(const PortraitPainter& painter, const std::string& picturePath,
                   const game::PlayerData::Values& player, std::uint64_t seed,
                   const std::function<void(const std::string&, const std::vector<std::uint8_t>&)>& write) {
    // The emblem stays empty because the marks are separate pictures, written by `WriteCapMarks`.
    const PortraitKit noClub{PortraitPaths::kNoClubCap, PortraitPaths::kNoClubBill, PortraitPaths::kNoClubJersey, {}};
    write(picturePath, painter.Paint(player, noClub, seed).EncodePng());
    // Must get the same player and seed as the picture, or the mask wouldn't line up with the face
    // it colours.
    write(PortraitPaths::KitMaskPath(picturePath), painter.PaintKitMask(player, seed).EncodePng());
}

// One job for each club. A player's picture and mask share a bundle named after his id, so jobs
// write to different bundles as long as ids are unique.
void WriteOwnPortraits(Context& context, const League& league, const PortraitPainter& painter) {
    ParallelFor(game::kClubCount, [&](std::size_t club) {
        for (const Athlete* athlete : league.Squads()[club].Everyone()) {
            if (athlete->hasOwnPortrait) {
                const int id = athlete->values.id;
                const std::string bundle = fmt::format("{}{}", PortraitPaths::kPortraitBundlePath, id);
                // The id is also the seed, which keeps a player's face when others join or leave
                // the league.
                WritePortrait(painter, fmt::format("{}/{}.png", PortraitPaths::kPlayerPictureDirectory, id),
                              athlete->values, id, [&](const std::string& path, const std::vector<std::uint8_t>& png) {
                                  context.WriteToBundle(bundle, path, png);
                              });
            }
        }
    });
}

/// One picture for each look in the league.
void WriteLookAlikes(Context& context, const League& league, const PortraitPainter& painter) {
    // `emplace` keeps the first athlete of a look and ignores later ones, so the order of
    // `Athletes()` decides whose record is painted. The pointers refer to athletes that the league
    // owns.
    std::map<std::string, const Athlete*> byLook;
    for (const Athlete& athlete : league.Athletes()) {
        byLook.emplace(PortraitPaths::LookAlikePicture(athlete.values), &athlete);
    }
    // A map can't be reached by index, which `ParallelFor` needs, so its entries are copied to a
    // vector.
    const std::vector<std::pair<std::string, const Athlete*>> looks(byLook.begin(), byLook.end());
    ParallelFor(looks.size(), [&](std::size_t index) {
        const auto& [path, athlete] = looks[index];
        // The seed comes from the look's path rather than the athlete, so the drawn features don't
        // hang on the id of whoever came first.
        WritePortrait(
            painter, path + ".png", athlete->values, context.Seed(path),
            [&](const std::string& file, const std::vector<std::uint8_t>& png) { context.WriteResource(file, png); });
    });
}

/// The marks that the game puts on a dressed portrait's cap, one for each club and one for no club.
void WriteCapMarks(Context& context, const League& league) {
    // The mark for no club passes through the same steps as a club's code, so it needs an emblem
    // file too. The list is complete before the jobs start and they only read it.
    std::vector<std::string> codes{std::string(PortraitPaths::kNoClubMark)};
    // Only the first `kClubCount` teams are clubs, so the list of teams has to begin with them.
    for (int club = 0; club < game::kClubCount; ++club) {
        codes.push_back(league.Teams()["teams"].At(static_cast<std::size_t>(club))["code"].AsString());
    }
    ParallelFor(codes.size(), [&](std::size_t index) {
        context.WriteResource(PortraitPaths::CapMarkPicture(codes[index]),
                              CapEmblem(context, codes[index]).EncodePng());
    });
}

/// Former players share one picture for each era: the face of the first man of that era's club, in its cap.
void WriteAlumniPortrait(Context& context, const League& league, const PortraitPainter& painter, std::string_view name,
                         game::eTeam club) {
    // One number picks both the squad and the entry in `teams`, so both lists must be in the order
    // of `eTeam`.
    const std::size_t index = static_cast<std::size_t>(engine::ToInt(club));
    const std::vector<Athlete*> squad = league.Squads().at(index).Everyone();
    // Checked before `front()`, which is undefined on an empty vector. The message names the
    // club's index and the picture that would be lacking.
    if (squad.empty()) {
        throw std::runtime_error(fmt::format("The club {} has nobody to draw for {}", index, name));
    }
    const std::string path = fmt::format("{}/{}", PortraitPaths::kBasePlayerPictureDirectory, name);
    const PortraitKit kit = ClubKit(context, league.Teams()["teams"].At(index));
    // The path serves as seed, so each of these pictures has a seed of its own.
    context.WriteResource(path + ".png", painter.Paint(squad.front()->values, kit, context.Seed(path)).EncodePng());
}

}  // namespace

BAKE_GENERATOR(portraits) {
    const League league(context);
    // One painter serves the parallel jobs: its methods are const, and each rendering fills its
    // own copy of the template.
    const PortraitPainter painter(context.ReadText("portraits/head.svg"));
    WriteOwnPortraits(context, league, painter);
    WriteLookAlikes(context, league, painter);
    WriteCapMarks(context, league);

    const auto writeSilhouette = [&](std::string_view name, std::uint32_t rgb, const Image& emblem) {
        context.WriteResource(fmt::format("{}/{}.png", PortraitPaths::kBasePlayerPictureDirectory, name),
                              painter.PaintSilhouette(Color::FromRgb(rgb), emblem).EncodePng());
    };
    // With an empty emblem the silhouette's cap stays bare.
    writeSilhouette("ImageNotFound", 0x7F91AD, {});
    WriteAlumniPortrait(context, league, painter, "HeadAlumniLegend", game::eTeam::AL_Legends);
    WriteAlumniPortrait(context, league, painter, "HeadAlumniModern", game::eTeam::AL_Classics);
}

}  // namespace bake
