#include "bake/portraits/portrait_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/teams/portrait_uniform.h"

namespace bake {
namespace {

using engine::Color;
using game::PortraitPaths;

// The ways in which a kit's colours reach a portrait: a crown under a highlight and a shadow, a shade mixed from the
// bill's colour, a jersey with its shade and a stroke of the bill's colour over it, and a face that the kit leaves.
constexpr std::string_view kFixture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-128 0 256 256">
  <path d="M-120 256Q-110 200 0 196Q110 200 120 256Z" fill="${jersey}"/>
  <path d="M40 200Q110 204 120 256H80Z" fill="${jerseyShade}"/>
  <path d="M-20 198Q0 240 20 198" fill="none" stroke="${bill}" stroke-width="6"/>
  <circle cy="130" r="58" fill="${skin}"/>
  <path d="M-53 96Q-60 26 0 20Q60 26 53 96Z" fill="${cap}"/>
  <path d="M14 22Q60 32 53 96H36Q42 46 14 22Z" fill="#000000" opacity="0.2"/>
  <path d="M-12 24Q-50 34 -48 78Q-42 42 -12 24Z" fill="#FFFFFF" opacity="0.22"/>
  <path d="M-60 106Q0 82 60 106L52 92Q0 76 -52 92Z" fill="${billShade}"/>
  <path d="M-61 105Q-58 90 -52 86Q0 68 52 86Q58 90 61 105Q40 88 0 89Q-40 88 -61 105Z" fill="${bill}"/>
</svg>)";

/// A badge with a see-through rim.
engine::Image Mark() {
    engine::Image mark(PortraitPaths::kCapMarkSize, PortraitPaths::kCapMarkSize,
                       Color::FromRgb(0xF6C945).WithAlpha(0.5f));
    mark.Paste(engine::Image(32, 32, Color::FromRgb(0x10263F)), 8, 8);
    return mark;
}

/// The largest difference of a premultiplied channel or of coverage between the two, in steps of a byte.
float LargestDifference(const engine::Image& one, const engine::Image& other) {
    float largest = 0.0f;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const Color a = one.Pixel(x, y);
            const Color b = other.Pixel(x, y);
            largest = std::max({largest, std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a),
                                std::abs(a.b * a.a - b.b * b.a), std::abs(a.a - b.a)});
        }
    }
    return largest * 255.0f;
}

TEST(PortraitPainter, APortraitDressedByItsKitMaskIsThePortraitPaintedInThatKit) {
    constexpr float kLargestByteError = 3.0f;
    const PortraitPainter painter{std::string(kFixture)};
    const game::PlayerData::Values player{.skinTone = game::eSkinTone::DarkerHispanic, .bodySize = 80};
    const PortraitKit noClub{PortraitPaths::kNoClubCap, PortraitPaths::kNoClubBill, PortraitPaths::kNoClubJersey, {}};
    const engine::Image bare = painter.Paint(player, noClub, 7);
    const engine::Image mask = painter.PaintKitMask(player, 7);

    for (const game::PortraitUniform& uniform :
         {game::PortraitUniform{Color::FromRgb(0x12305C), Color::FromRgb(0xD6362F), PortraitPaths::kHomeJersey, Mark()},
          game::PortraitUniform{Color::FromRgb(0xF6C945), Color::FromRgb(0x000000), Color::FromRgb(0x2B2F38), {}},
          game::PortraitUniform{noClub.cap, noClub.bill, noClub.jersey, Mark()}}) {
        const engine::Image painted =
            painter.Paint(player, {uniform.cap, uniform.bill, uniform.jersey, uniform.mark}, 7);
        EXPECT_LE(LargestDifference(uniform.Dress(bare, mask), painted), kLargestByteError)
            << "cap " << uniform.cap.ToHex() << ", mark " << !uniform.mark.IsEmpty();
    }

    // A picture that comes without a mask of its size keeps its colours, and only takes the mark.
    const game::PortraitUniform plain{Color::FromRgb(0xFF0000), Color::FromRgb(0x00FF00), Color::FromRgb(0x0000FF), {}};
    EXPECT_EQ(plain.Dress(bare, engine::Image(4, 4)).pixels, bare.pixels);
}

}  // namespace
}  // namespace bake
