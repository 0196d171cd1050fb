/*
 * Bakes two collector's cards for each team, with a list of them that goes into the same bundle.
 * `BakeStandees` builds the team's kit, has the shared painter draw a player in it and passes the
 * portrait to `PaintStandee`, which composes the card. The card is painted from back to front
 * inside a clip, so the order of the drawing calls decides what covers what. Teams are handled in
 * parallel, each with its own bundle.
 */
#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "bake/league/league.h"
#include "bake/portraits/portrait_painter.h"
#include "engine/core/text/unicode.h"

namespace bake {
namespace {

using engine::Color;
using engine::Json;
using engine::Vec2;

constexpr int kStandeesForTeam = 2;
// Has to hold the turned card: at 5 degrees, 440 by 620 takes up about 493 by 656.
constexpr Vec2 kStandeeSize{560.0f, 720.0f};
constexpr Vec2 kCardSize{440.0f, 620.0f};
constexpr float kCardMargin = 18.0f;
constexpr float kNamePlateHeight = 104.0f;
constexpr float kCardTilt = 5.0f;
constexpr int kStandeePortraitSize = 480;
constexpr Color kCardboard = Color::FromRgb(0xF5F1E6);
constexpr Color kCardInk = Color::FromRgb(0x0B1B33);

/// A player's collector's card, turned a little, on a clear background.
Image PaintStandee(const Image& portrait, const std::string& name, const std::string& emblem, const PortraitKit& kit,
                   float tilt) {
    Canvas canvas(static_cast<int>(kStandeeSize.x), static_cast<int>(kStandeeSize.y));
    // The last call acts first on what is drawn: the card's middle moves to the origin, turns
    // there and goes to the middle of the canvas. Below, coordinates are the card's own, from (0,
    // 0) to (440, 620).
    canvas.Translate(kStandeeSize / 2.0f);
    canvas.Rotate(tilt);
    canvas.Translate(-kCardSize / 2.0f);
    canvas.RoundedRect({0.0f, 0.0f}, kCardSize, 20.0f).Fill(kCardboard);

    const Vec2 corner(kCardMargin);
    // 404 by 584, which puts the top of the name plate at 18 + 584 - 104 = 498.
    const Vec2 window = kCardSize - 2.0f * corner;
    const float plateTop = corner.y + window.y - kNamePlateHeight;
    // The cardboard is filled before this so that it shows as a border. Later shapes may run over
    // the window's edge, as the stripe and the plate do, and are cut to its round corners.
    canvas.RoundedRect(corner, window, 10.0f).Clip();
    canvas.Rect(corner, window)
        .Fill(Paint::Linear(corner, corner + window,
                            {{0.0f, engine::Lerp(kit.cap, kCardboard, 0.45f)}, {1.0f, kit.cap}}));
    canvas.Polygon({{0.0f, 380.0f}, {kCardSize.x, 120.0f}, {kCardSize.x, 190.0f}, {0.0f, 450.0f}})
        .Fill(kit.bill.WithAlpha(0.8f));
    // At x = -20 and y = 22 the portrait overhangs the card by 20 on both sides, which the clip
    // cuts. Its bottom, at 502, reaches 4 below the plate's top, so the plate, drawn next, leaves
    // no gap beneath the shoulders.
    canvas.DrawImage(portrait, {(kCardSize.x - kStandeePortraitSize) / 2.0f, plateTop - kStandeePortraitSize + 4.0f},
                     Vec2(kStandeePortraitSize));
    canvas.Rect({0.0f, plateTop}, {kCardSize.x, kNamePlateHeight}).Fill(kCardInk);
    canvas.Rect({0.0f, plateTop}, {kCardSize.x, 6.0f}).Fill(kit.bill);
    // Spans 513 to 593, which leaves 9 below the stripe and 9 above the window's bottom at 602.
    canvas.DrawSvg(emblem, {corner.x + 10.0f, plateTop + 15.0f}, {80.0f, 80.0f});
    canvas
        .Text(name, {corner.x + 104.0f, plateTop + 55.0f},
              {.size = 54.0f, .anchor = TextAnchor::Left, .maxWidth = window.x - 120.0f})
        .Fill(kCardboard);
    return canvas.ToImage();
}

void BakeStandees(Context& context, const Json& team, const Squad& squad, const PortraitPainter& painter) {
    const std::string code = team["code"].AsString();
    const std::string bundle = "standee/standee_" + engine::ToLower(code);
    // Kept as text because it is used twice: as a picture for the cap and directly as SVG on the
    // name plate.
    const std::string emblem = context.ReadText("emblems/" + code + ".svg");
    // Adds only detail: the painter fits the emblem into the same area of the cap whatever its
    // resolution.
    const int emblemSize = PortraitPainter::kEmblemSize * 2;
    const PortraitKit kit{Color::Parse(team["primary"].AsString()).value(),
                          Color::Parse(team["secondary"].AsString()).value(), Color::FromRgb(0xF1F3F6),
                          RenderSvg(emblem, emblemSize, emblemSize)};

    Json pictures = Json::Array();
    for (int index = 0; index < kStandeesForTeam; ++index) {
        // Takes regulars 1 and 2 and leaves out 0. `at` throws if a squad has fewer than three.
        const game::PlayerData::Values& player = squad.regulars.at(index + 1)->values;
        const std::string file = fmt::format("standee{}.png", index);
        const std::string name = engine::ToUpper(player.firstName + " " + player.lastName);
        // The id is the seed here as for a player's own portrait, so both show the same face.
        context.WriteToBundle(bundle, file,
                              PaintStandee(painter.Paint(player, kit, player.id), name, emblem, kit,
                                           index % 2 == 0 ? kCardTilt : -kCardTilt)
                                  .EncodePng());
        pictures.Add(file);
    }
    // Written after the loop, since it lists the files in the order they were added.
    context.WriteToBundle(bundle, "Standee" + code + ".json",
                          Json::Object({{"type", "StandeeData"}, {"StandeeTextures", pictures}}).Dump(true));
}

}  // namespace

BAKE_GENERATOR(standees) {
    const League league(context);
    const PortraitPainter painter(context.ReadText("portraits/head.svg"), kStandeePortraitSize);
    // A team that is no club borrows a club's faces.
    const Json& teams = league.Teams()["teams"];
    // Only the squad wraps round: team number `kClubCount` gets the players of club 0, but keeps
    // its own code, colours and emblem.
    ParallelFor(teams.Size(), [&](std::size_t index) {
        BakeStandees(context, teams.At(index), league.Squads()[index % game::kClubCount], painter);
    });
}

}  // namespace bake
