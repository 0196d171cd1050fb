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

constexpr Color kHomeWhite = Color::FromRgb(0xF1F3F6);

Image CapEmblem(Context& context, const std::string& code) {
    return RenderSvg(context.ReadText("emblems/" + code + ".svg"), PortraitPainter::kEmblemSize,
                     PortraitPainter::kEmblemSize);
}

PortraitKit ClubKit(Context& context, const engine::Json& club) {
    return {Color::Parse(club["primary"].AsString()).value(), Color::Parse(club["secondary"].AsString()).value(),
            kHomeWhite, CapEmblem(context, club["code"].AsString())};
}

void WriteOwnPortraits(Context& context, const League& league, const PortraitPainter& painter) {
    ParallelFor(game::kClubCount, [&](std::size_t club) {
        const PortraitKit kit = ClubKit(context, league.Teams()["teams"].At(club));
        for (const Athlete* athlete : league.Squads()[club].Everyone()) {
            if (athlete->hasOwnPortrait) {
                const int id = athlete->values.id;
                context.WriteToBundle(fmt::format("{}{}", PortraitPaths::kPortraitBundlePath, id),
                                      fmt::format("{}/{}.png", PortraitPaths::kPlayerPictureDirectory, id),
                                      painter.Paint(athlete->values, kit, id).EncodePng());
            }
        }
    });
}

/// One picture for each look in the league, in a cap of no club.
void WriteLookAlikes(Context& context, const League& league, const PortraitPainter& painter) {
    std::map<std::string, const Athlete*> byLook;
    for (const Athlete& athlete : league.Athletes()) {
        byLook.emplace(PortraitPaths::LookAlikePicture(athlete.values), &athlete);
    }
    const std::vector<std::pair<std::string, const Athlete*>> looks(byLook.begin(), byLook.end());
    const PortraitKit kit{Color::FromRgb(0x41567A), Color::FromRgb(0x6C82A6), Color::FromRgb(0xCBD3DF),
                          CapEmblem(context, "Vexa")};
    ParallelFor(looks.size(), [&](std::size_t index) {
        const auto& [path, athlete] = looks[index];
        context.WriteResource(path + ".png", painter.Paint(athlete->values, kit, context.Seed(path)).EncodePng());
    });
}

/// Former players share one picture for each era: the face of the first man of that era's club, in its cap.
void WriteAlumniPortrait(Context& context, const League& league, const PortraitPainter& painter, std::string_view name,
                         game::eTeam club) {
    const std::size_t index = static_cast<std::size_t>(engine::ToInt(club));
    const std::vector<Athlete*> squad = league.Squads().at(index).Everyone();
    if (squad.empty()) {
        throw std::runtime_error(fmt::format("The club {} has nobody to draw for {}", index, name));
    }
    const std::string path = fmt::format("{}/{}", PortraitPaths::kBasePlayerPictureDirectory, name);
    const PortraitKit kit = ClubKit(context, league.Teams()["teams"].At(index));
    context.WriteResource(path + ".png", painter.Paint(squad.front()->values, kit, context.Seed(path)).EncodePng());
}

}  // namespace

BAKE_GENERATOR(portraits) {
    const League league(context);
    const PortraitPainter painter(context.ReadText("portraits/head.svg"));
    WriteOwnPortraits(context, league, painter);
    WriteLookAlikes(context, league, painter);

    const auto writeSilhouette = [&](std::string_view name, std::uint32_t rgb, const Image& emblem) {
        context.WriteResource(fmt::format("{}/{}.png", PortraitPaths::kBasePlayerPictureDirectory, name),
                              painter.PaintSilhouette(Color::FromRgb(rgb), emblem).EncodePng());
    };
    writeSilhouette("ImageNotFound", 0x7F91AD, {});
    WriteAlumniPortrait(context, league, painter, "HeadAlumniLegend", game::eTeam::AL_Legends);
    WriteAlumniPortrait(context, league, painter, "HeadAlumniModern", game::eTeam::AL_Classics);
}

}  // namespace bake
