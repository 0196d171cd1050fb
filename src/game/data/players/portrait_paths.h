#pragma once

#include <string>

#include "game/data/players/player_data.h"

namespace game {

/// Where the baker puts portraits and the game finds them, and the uniform that a portrait is drawn in.
///
/// A portrait is drawn in the uniform of no club and with a bare cap, beside its kit mask: a picture whose red, green
/// and blue say how much of each pixel, premultiplied, is the colour of the cap, of its bill and of the jersey. The
/// game dresses it for the player's club of the day from the two.
struct PortraitPaths {
    static constexpr std::string_view kPlayerPictureDirectory = "Assets/UI/PlayerHeads/Portraits";
    static constexpr std::string_view kUpdatedPlayerHeadsDirectory = "Assets/UI/UpdatedPlayerHeads";
    static constexpr std::string_view kBasePlayerPictureDirectory = "PlayerHeads";
    static constexpr std::string_view kGenericPictureDirectory = "Assets/UI/PlayerHeads";
    static constexpr std::string_view kPortraitBundlePath = "portrait/";
    static constexpr std::string_view kTeamLogoDirectory = "TeamSpecific/HighResTeamLogos/";
    static constexpr std::string_view kCapMarkDirectory = "PlayerHeads/CapMarks";
    static constexpr std::string_view kKitMaskSuffix = "_kit";

    /// In pixels: a portrait is square, and its cap's mark is drawn at the same place whoever wears it.
    static constexpr int kPortraitSize = 256;
    static constexpr int kCapMarkSize = 48;
    static constexpr int kCapMarkTop = 28;

    /// The league's own cap and a grey jersey, for a player of no club.
    static constexpr engine::Color kNoClubCap = engine::Color::FromRgb(0x41567A);
    static constexpr engine::Color kNoClubBill = engine::Color::FromRgb(0x6C82A6);
    static constexpr engine::Color kNoClubJersey = engine::Color::FromRgb(0xCBD3DF);
    static constexpr std::string_view kNoClubMark = "Vexa";
    /// A club's players are pictured in its home jersey.
    static constexpr engine::Color kHomeJersey = engine::Color::FromRgb(0xF1F3F6);

    /// The resource that shows a player without a portrait of his own. A franchise's generated players copy the look
    /// of a database player, so one picture for each look in the database serves them all.
    static std::string LookAlikePicture(const PlayerData::Values& player) {
        return fmt::format("PlayerHeads/Looks/{}_{}_{}_{}", player.skinTone, player.hairType, player.hairColor,
                           player.facialHairType);
    }

    /// Beside the picture of this path, with or without its extension.
    static std::string KitMaskPath(std::string_view picturePath) {
        const bool hasExtension = picturePath.ends_with(".png");
        if (hasExtension) {
            picturePath.remove_suffix(4);
        }
        return fmt::format("{}{}{}", picturePath, kKitMaskSuffix, hasExtension ? ".png" : "");
    }

    /// `code` is a club's, or `kNoClubMark`.
    static std::string CapMarkPicture(std::string_view code) {
        return fmt::format("{}/{}.png", kCapMarkDirectory, code);
    }
};

}  // namespace game
