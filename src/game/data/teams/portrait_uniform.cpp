/*
 * Recolours a portrait from its neutral uniform to a club's and draws the club's mark on the cap.
 * NoClub and Of put a uniform together from constants or the team colour table, and take the mark
 * from a cache shared for the whole run. Dress works on a copy: it shifts the colours by the kit
 * mask first and draws the mark last, so the mark is never recoloured.
 */
#include "game/data/teams/portrait_uniform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/assets/assets.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "game/data/players/portrait_paths.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"

namespace game {
namespace {

constexpr int kChannels = 3;
constexpr int kAlphaByte = 3;
constexpr float kByte = 255.0f;

/// Decoded once a run: a mark is small, and every portrait of the club wears it.
struct CapMarks {
    std::map<std::string, engine::Image, std::less<>> byCode;
};

engine::Image CapMark(std::string_view code) {
    auto& marks = engine::Global<CapMarks>().byCode;
    if (const auto known = marks.find(code); known != marks.end()) {
        return known->second;
    }
    const engine::AssetFile file = engine::LocateFile(PortraitPaths::CapMarkPicture(code));
    const std::string bytes = file ? file.ReadBytes() : std::string();
    // A missing or empty file gives an empty image, which is cached too, so each code is looked
    // for only once a run; DrawMark then draws nothing.
    engine::Image mark = bytes.empty() ? engine::Image() : engine::Image::Decode(engine::AsBytes(bytes));
    return marks.emplace(std::string(code), std::move(mark)).first->second;
}

std::array<float, kChannels> Channels(engine::Color color) {
    return {color.r, color.g, color.b};
}

// Clamps before rounding, since a shifted colour can leave the range 0 to 1 and would not fit in a
// byte. 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * kByte));
}

/// Draws `mark` over `picture`, centred across it at the height of the crown, both scaled from the size that the
/// portraits are drawn at.
void DrawMark(engine::Image& picture, const engine::Image& mark) {
    const float scale = static_cast<float>(picture.width) / PortraitPaths::kPortraitSize;
    const int size = static_cast<int>(std::lround(PortraitPaths::kCapMarkSize * scale));
    if (mark.IsEmpty() || size <= 0) {
        return;
    }
    const engine::Image sized = mark.width == size && mark.height == size ? mark : mark.Resized(size, size);
    const int left = (picture.width - size) / 2;
    const int top = static_cast<int>(std::lround(PortraitPaths::kCapMarkTop * scale));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (left + x < 0 || left + x >= picture.width || top + y < 0 || top + y >= picture.height) {
                continue;
            }
            const engine::Color over = sized.Pixel(x, y);
            const engine::Color under = picture.Pixel(left + x, top + y);
            const float alpha = over.a + under.a * (1.0f - over.a);
            if (alpha <= 0.0f) {
                continue;
            }
            // Weighs each colour by its own alpha and divides by the joint one, so a
            // half-transparent mark pixel over an empty one keeps its full colour at alpha 0.5
            // instead of darkening.
            const auto blend = [&](float upper, float lower) {
                return (upper * over.a + lower * under.a * (1.0f - over.a)) / alpha;
            };
            picture.SetPixel(left + x, top + y,
                             {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b), alpha});
        }
    }
}

}  // namespace

PortraitUniform PortraitUniform::NoClub() {
    return {PortraitPaths::kNoClubCap, PortraitPaths::kNoClubBill, PortraitPaths::kNoClubJersey,
            CapMark(PortraitPaths::kNoClubMark)};
}

PortraitUniform PortraitUniform::Of(eTeam team) {
    // Values 0 to 29 are clubs; AL_AllStar, 30, is the first to fail. The range also keeps None
    // from reaching the colour table, whose lookup would throw.
    const bool isClub = team >= eTeam::HRB && engine::ToInt(team) < kClubCount;
    if (!isClub || !SimulationDataManager::IsValid()) {
        return NoClub();
    }
    const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team);
    return {colors.PrimaryColor(), colors.SecondaryColor(), PortraitPaths::kHomeJersey,
            CapMark(engine::EnumName(team))};
}

engine::Image PortraitUniform::Dress(const engine::Image& picture, const engine::Image& kitMask) const {
    engine::Image dressed = picture;
    // The shares are read at the same index as the pixel, so the sizes must agree. The mark is
    // drawn either way.
    if (kitMask.width == picture.width && kitMask.height == picture.height) {
        // A pixel is its colour in the uniform of no club plus, for each part of the kit, its share of that part
        // times the change of colour; premultiplied, since the shares are.
        std::array<std::array<float, kChannels>, kChannels> shift{};
        // The order cap, bill, jersey must match the mask's first three bytes, since part indexes
        // both.
        const std::array from{Channels(PortraitPaths::kNoClubCap), Channels(PortraitPaths::kNoClubBill),
                              Channels(PortraitPaths::kNoClubJersey)};
        const std::array to{Channels(cap), Channels(bill), Channels(jersey)};
        for (int part = 0; part < kChannels; ++part) {
            for (int channel = 0; channel < kChannels; ++channel) {
                shift[part][channel] = to[part][channel] - from[part][channel];
            }
        }
        const std::size_t count = dressed.pixels.size() / engine::Image::kBytesPerPixel;
        for (std::size_t pixel = 0; pixel < count; ++pixel) {
            std::uint8_t* bytes = &dressed.pixels[pixel * engine::Image::kBytesPerPixel];
            const std::uint8_t* shares = &kitMask.pixels[pixel * engine::Image::kBytesPerPixel];
            const float alpha = bytes[kAlphaByte] / kByte;
            // An empty pixel has no colour to change and would divide by zero below.
            if (alpha <= 0.0f) {
                continue;
            }
            for (int channel = 0; channel < kChannels; ++channel) {
                // Byte 51 is 0.2; with alpha 0.5, a cap share of 0.5 and a shift of 0.4 this gives
                // 0.1 + 0.2 = 0.3, and 0.3 / 0.5 = 0.6 is stored as 153. An opaque pixel that is
                // wholly cap ends at the same 0.6.
                float premultiplied = bytes[channel] / kByte * alpha;
                for (int part = 0; part < kChannels; ++part) {
                    premultiplied += shares[part] / kByte * shift[part][channel];
                }
                bytes[channel] = ToByte(premultiplied / alpha);
            }
        }
    }
    DrawMark(dressed, mark);
    return dressed;
}

}  // namespace game
