/*
 * Runs small tables of entry texts through the static lookups of CharacterViewerPlayer and
 * compares each answer with the expected enum member. No viewer player is created, so a result
 * depends on the text alone. The lookups differ in what they fall back to: None for the uniform
 * type, the skin tone and the facial hair, Bald for the hair and Black for the hair colour. Each
 * test therefore mixes entries that must be found with near misses that must land on that
 * fallback.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/data/enum.h"
#include "game/data/players/player_enums.h"
#include "game/data/teams/uniform.h"
#include "game/debug/viewer/character_viewer_player.h"

namespace game {
namespace {

using Figure = CharacterViewerPlayer;

// Entries are read as written: a near miss, a member that the list does not offer or a name with spaces around it
// gives the fallback rather than another look.
TEST(CharacterViewerEntries, AUniformTypeIsOneOfTheThirteenNamedExactly) {
    struct Case {
        std::string_view entry;
        eUniformType type;
    };
    // "Home\r" is what remains of a line that ended in a carriage return and a line feed when only
    // the line feed was taken off. It is not trimmed, so it counts as unknown just as " Away"
    // does.
    for (const Case test :
         {Case{"Home", eUniformType::Home}, Case{"Alternate02", eUniformType::Alternate02},
          Case{"ClassicAway", eUniformType::ClassicAway}, Case{"Alternate04", eUniformType::Alternate04},
          Case{"Count", eUniformType::None}, Case{" Away", eUniformType::None}, Case{"Home\r", eUniformType::None},
          Case{"home", eUniformType::None}, Case{"", eUniformType::None}}) {
        // The entry is printed in quotes so that an empty text or a stray blank can be seen in a
        // failure.
        EXPECT_EQ(Figure::GetTypeToString(test.entry), test.type) << '"' << test.entry << '"';
    }
}

TEST(CharacterViewerEntries, ASkinToneIsNamedByTheNumberOfItsGenericHead) {
    struct Case {
        std::string_view entry;
        eSkinTone tone;
    };
    // Only the number is a key: "10" gives Black, while the word "Black" gives None. "60"
    // continues the steps of ten past the last head and is refused.
    for (const Case test :
         {Case{"30", eSkinTone::Caucasian}, Case{"10", eSkinTone::Black}, Case{"20", eSkinTone::Asian},
          Case{"40", eSkinTone::LightHispanic}, Case{"50", eSkinTone::DarkerHispanic}, Case{"Black", eSkinTone::None},
          Case{"60", eSkinTone::None}, Case{"", eSkinTone::None}}) {
        EXPECT_EQ(Figure::GetSkinToneFromString(test.entry), test.tone) << '"' << test.entry << '"';
    }
}

TEST(CharacterViewerEntries, HairWithoutAMeshOfItsOwnIsBald) {
    struct Case {
        std::string_view entry;
        eHairType hair;
    };
    // The ninth entry is the signature style with a mesh of its own, under its member's name.
    const std::string signature(engine::EnumName(static_cast<eHairType>(8)));
    // "Short" and "Mohawk" fall to Bald like any unknown text. Case holds only a view, so the
    // signature string has to be a named variable that outlives the loop.
    for (const Case test :
         {Case{"None", eHairType::Bald}, Case{"Short", eHairType::Bald}, Case{"Medium", eHairType::Medium},
          Case{"PonytailBraids", eHairType::PonytailBraids}, Case{signature, static_cast<eHairType>(8)},
          Case{"Count", eHairType::Bald}, Case{" LongWavy", eHairType::Bald}, Case{"Mohawk", eHairType::Bald},
          Case{"", eHairType::Bald}}) {
        EXPECT_EQ(Figure::HairTypeOfEntry(test.entry), test.hair) << '"' << test.entry << '"';
    }
}

TEST(CharacterViewerEntries, FacialHairIsOneOfTheStylesForScannedHeadsOrNone) {
    struct Case {
        std::string_view entry;
        eFacialHairType style;
    };
    // The three e's of "ThickGoateee" are the spelling of the member itself, and the entry has to
    // match it letter for letter.
    for (const Case test : {Case{"None", eFacialHairType::None}, Case{"ThinMoustache", eFacialHairType::ThinMoustache},
                            Case{"ThickGoateee", eFacialHairType::ThickGoateee},
                            Case{"NoMoustacheThinGoatee", eFacialHairType::NoMoustacheThinGoatee},
                            Case{"ThinGoateeGenericOnly", eFacialHairType::None}, Case{"Count", eFacialHairType::None},
                            Case{"SoulPatch ", eFacialHairType::None}, Case{"Beard", eFacialHairType::None}}) {
        EXPECT_EQ(Figure::FacialHairTypeOfEntry(test.entry), test.style) << '"' << test.entry << '"';
    }
}

TEST(CharacterViewerEntries, AHairColourThatIsNotOneOfTheSixIsBlack) {
    struct Case {
        std::string_view entry;
        eHairColor colour;
    };
    // The spelling counts here too: "Gray" is found, while "Grey" ends as Black without any sign
    // that it was unknown.
    for (const Case test :
         {Case{"Blonde", eHairColor::Blonde}, Case{"Red", eHairColor::Red}, Case{"Gray", eHairColor::Gray},
          Case{"Grey", eHairColor::Black}, Case{" Red", eHairColor::Black}, Case{"", eHairColor::Black}}) {
        EXPECT_EQ(Figure::HairColorOfEntry(test.entry), test.colour) << '"' << test.entry << '"';
    }
}

}  // namespace
}  // namespace game
