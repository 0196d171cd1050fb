/*
 * These tests write player records to bytes, read them back and compare the two, and check some
 * conversions that go with a record. Most start from the stored values of a default player, change
 * a few and build a player from the result. Two tests alter a type name inside the encoded bytes
 * to see what a reader does with a type it does not know.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/save/format/buffer_exceptions.h"
#include "game/save/format/record_file.h"

namespace game {
namespace {

PlayerData PlayerWhoPlayedThird() {
    // Starting from a default player's values leaves the fields not set here at their defaults.
    PlayerData::Values values = PlayerData().StoredValues();
    values.id = 41;
    values.lastName = "Okafor";
    values.number = 17;
    PositionHistoryData::Histories histories{};
    histories[2] = eDefensePositionHistory::Secondary;
    values.positionHistory = std::make_shared<PositionHistoryData>(histories);
    return PlayerData(values);
}

/// Renames the nested record stored under `typeName`, keeping its length so that the file stays whole.
void Rename(std::vector<std::uint8_t>& bytes, std::string_view typeName, std::string_view newName) {
    ASSERT_EQ(typeName.size(), newName.size());
    // Only the first place where the name occurs is changed.
    const auto at = std::ranges::search(bytes, typeName).begin();
    // The copy below would write past the end if the name were not found. A fatal check leaves
    // this helper only; the calling test goes on.
    ASSERT_NE(at, bytes.end());
    std::ranges::copy(newName, at);
}

TEST(PlayerRecord, AForeignPositionHistoryCostsOnlyTheHistory) {
    const PlayerData player = PlayerWhoPlayedThird();
    std::vector<std::uint8_t> bytes = EncodeRecord(player);

    // The untouched bytes are read first, so that the missing history further down can be put down
    // to the changed name.
    const auto intact = DecodeRecord<PlayerData>(bytes);
    ASSERT_NE(intact->PositionHistoryData(), nullptr);
    EXPECT_EQ(intact->PositionHistoryData()->ToString(), player.PositionHistoryData()->ToString());

    Rename(bytes, PositionHistoryData::kTypeName, "Game.FieldingHistoryData");
    const auto read = DecodeRecord<PlayerData>(bytes);
    // An unknown nested type gives a null history, and the reader still has to step over its bytes
    // correctly for the other fields to come out right.
    EXPECT_EQ(read->PositionHistoryData(), nullptr);
    EXPECT_EQ(read->Id(), 41);
    EXPECT_EQ(read->LastName(), "Okafor");
    EXPECT_EQ(read->Number(), 17);
}

TEST(PlayerRecord, WhatIsAskedOfARecordIsItsValuesHoweverTheyWereSet) {
    PlayerData::Values values = PlayerData().StoredValues();
    values.id = 52;
    values.naturalPosition = eZarvoTeamPosition::Shortstop;
    values.batSide = eHandedness::Switch;
    values.throwSide = eHandedness::Right;
    values.team = eTeam::SOL;
    values.playerType = ePlayerDataType::FreeAgent;
    // The getters are compared with the stored values of the same object, so the check holds for
    // any player, however it was made. With no moves passed in, the team is simply the stored one.
    const auto answersAsStored = [](const PlayerData& player) {
        const PlayerData::Values& stored = player.StoredValues();
        EXPECT_EQ(player.Id(), stored.id);
        EXPECT_EQ(player.NaturalPosition(), stored.naturalPosition);
        EXPECT_EQ(player.BatSide(), stored.batSide);
        EXPECT_EQ(player.ThrowSide(), stored.throwSide);
        EXPECT_EQ(player.TeamAfterMoves(nullptr), stored.team);
        EXPECT_EQ(player.PlayerType(), stored.playerType);
    };

    answersAsStored(PlayerData());
    PlayerData player(values);
    answersAsStored(player);
    EXPECT_EQ(player.NaturalPosition(), eZarvoTeamPosition::Shortstop);
    const auto read = DecodeRecord<PlayerData>(EncodeRecord(player));
    answersAsStored(*read);
    EXPECT_EQ(read->BatSide(), eHandedness::Switch);

    // A setter has to change both what the getter answers and what is stored. If it reached only
    // one of them, the record would be saved with a different value from the one the game sees.
    player.SetId(53);
    player.SetTeam(eTeam::KNG);
    answersAsStored(player);
    EXPECT_EQ(player.Id(), 53);
    EXPECT_EQ(player.TeamAfterMoves(nullptr), eTeam::KNG);
}

TEST(PlayerRecord, AnEquipmentColourIsWrittenOutOrTakenFromTheUniformOrFallsBackToTheDefault) {
    // The three colours and the grey all differ, so a wrong index or a needless fallback shows in
    // the result.
    UniformInfo uniform;
    uniform.Color0 = engine::Color::FromRgb(0x102030);
    uniform.Color1 = engine::Color::FromRgb(0x405060);
    uniform.Color2 = engine::Color::FromRgb(0x708090);
    const engine::Color grey = engine::Color::FromRgb(0x808080);
    // A single digit 0 to 2 picks a colour of the uniform and six hex digits spell one out. "3" is
    // neither, so it falls back to the default, as do an empty text and no text at all.
    const struct {
        std::optional<std::string_view> color;
        engine::Color expected;
    } cases[] = {
        {"0", uniform.Color0},
        {"1", uniform.Color1},
        {"2", uniform.Color2},
        {"3", grey},
        {"", grey},
        {"FF0000", engine::Color::FromRgb(0xFF0000)},
        {std::nullopt, grey},
    };
    for (const auto& [color, expected] : cases) {
        const engine::Color got = PlayerData::ConvertToColorWithDefaultAndTeam(color, grey, uniform);
        EXPECT_EQ(got.ToHex(true), expected.ToHex(true)) << (color ? *color : "none");
    }
}

TEST(PlayerRecord, AnEmptyCareerCurveIdIsKeptApartFromNone) {
    for (const std::optional<std::string>& curve :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("Late bloomer")}) {
        // Absent and empty are different answers and must both survive the file. Writing an absent
        // id as an empty text would merge them. The year is checked as well, to see that another
        // field comes through in all three cases.
        PlayerData::Values values = PlayerData().StoredValues();
        values.explicitCareerCurveId = curve;
        values.lastYearInLeague = 2031;
        const auto read = DecodeRecord<PlayerData>(EncodeRecord(PlayerData(values)));
        EXPECT_EQ(read->ExplicitCareerCurveId(), curve);
        EXPECT_EQ(read->LastYearInLeague(), 2031);
    }
}

// Every field comes back as written, the extreme members of each style included, so that a record read from a file
// writes the same bytes again.
TEST(PlayerRecord, EveryFieldOfARecordComesBackAsWritten) {
    PlayerData::Values values = PlayerWhoPlayedThird().StoredValues();
    values.firstName = "Tomasz";
    values.displayName = "T. Okafor";
    values.skinTone = eSkinTone::Asian;
    values.secondSkin = eSkinTone::Black;
    values.skinBlend = 0.375f;
    values.bodySize = 63;
    values.dateOfBirth = 33604;
    values.height = 77;
    values.weight = 215;
    values.naturalPosition = eZarvoTeamPosition::BenchPlayer;
    values.birthCity = "Port Halden";
    values.birthState = "Merrow";
    values.birthCountry = "Dasmark";
    values.facialHairType = eFacialHairType::NoMoustacheThinGoateeGenericOnly;
    values.hairType = eHairType::PlayerSpecific;
    values.hairColor = eHairColor::Gray;
    values.battingStance = eBattingStance::Signature;
    values.battingHeight = eBattingHeight::Low;
    values.pitchingWindup = ePitchingWindup::Overhead;
    values.pitchingArmSlot = ePitchingArmSlot::Signature;
    values.knucklePitcher = true;
    values.batSide = eHandedness::Switch;
    values.throwSide = eHandedness::Right;
    values.team = eTeam::NL_Classics;
    values.underShirt = 3;
    // The eighteen items get 10 to 27 in list order, so no two are alike and a pair swapped in
    // reading changes the bytes. The last, the bat logo, gets 27, which is checked below.
    int style = 10;
    for (int* item : {&values.lCompression, &values.rCompression, &values.lArmBand, &values.rArmBand,
                      &values.lWristBand, &values.rWristBand, &values.lWristTape, &values.rWristTape, &values.socks,
                      &values.ankleGuard, &values.elbowGuard, &values.faceGuard, &values.battingGloves,
                      &values.batBarrel, &values.batHandle, &values.batGrip, &values.pineTar, &values.batLogo}) {
        *item = style++;
    }
    // The twelve colours are distinct for the same reason. They rise by 010101 from 101010, so the
    // last one is 1B1B1B, eleven steps on.
    int shade = 0x101010;
    for (std::string* color :
         {&values.lCompColor, &values.rCompColor, &values.bandColor, &values.wristTapeColor, &values.ankleGuardColor,
          &values.elbowGuardColor, &values.battingGlovesColor, &values.battingGlovesColor2, &values.batGripColor,
          &values.mittColor, &values.catcherColor, &values.catcherColor2}) {
        *color = fmt::format("{:06X}", shade);
        shade += 0x010101;
    }
    values.explicitCareerCurveId = "Late bloomer";
    values.playerType = ePlayerDataType::Deleted;
    values.lastYearInLeague = 2034;

    const std::vector<std::uint8_t> bytes = EncodeRecord(PlayerData(values));
    const auto read = DecodeRecord<PlayerData>(bytes);
    // Comparing bytes covers the fields that are written, without naming them one by one. It would
    // miss a field that the writer leaves out, which is why some are also read through their
    // getters.
    EXPECT_EQ(EncodeRecord(*read), bytes);
    EXPECT_EQ(read->FacialHairType(), eFacialHairType::NoMoustacheThinGoateeGenericOnly);
    EXPECT_EQ(read->TeamAfterMoves(nullptr), eTeam::NL_Classics);
    EXPECT_EQ(read->BatLogo(), 27);
    EXPECT_EQ(read->CatcherColor2(), "1B1B1B");
    EXPECT_EQ(read->PlayerType(), ePlayerDataType::Deleted);
    // The text uses the display name rather than the surname, and the position is padded with
    // spaces to fifteen characters so that lines stay in columns.
    EXPECT_EQ(read->ToString(), "41 T. Okafor     [nat: BenchPlayer    ] " + read->PositionHistoryData()->ToString());
}

TEST(PlayerRecord, TheKindsOfPlayerAndTheTextsOfAHand) {
    // None and Count only mark the ends and are not valid, whereas Deleted is still a valid type.
    // A generated free agent belongs to two groups at once, so the tests for them cannot exclude
    // each other.
    const struct {
        ePlayerDataType type;
        bool valid;
        bool generated;
        bool alumniOrFreeAgent;
    } kinds[] = {
        {ePlayerDataType::None, false, false, false},
        {ePlayerDataType::Standard, true, false, false},
        {ePlayerDataType::FreeAgent, true, false, true},
        {ePlayerDataType::AlumniLegend, true, false, true},
        {ePlayerDataType::AlumniModern, true, false, true},
        {ePlayerDataType::GeneratedMinorLeaguer, true, true, false},
        {ePlayerDataType::GeneratedFreeAgent, true, true, true},
        {ePlayerDataType::Deleted, true, false, false},
        {ePlayerDataType::Count, false, false, false},
    };
    for (const auto& [type, valid, generated, alumniOrFreeAgent] : kinds) {
        EXPECT_EQ(PlayerDataTypeExt::IsValid(type), valid) << engine::EnumName(type);
        EXPECT_EQ(PlayerDataTypeExt::IsGenerated(type), generated) << engine::EnumName(type);
        EXPECT_EQ(PlayerDataTypeExt::IsAlumniOrFreeAgent(type), alumniOrFreeAgent) << engine::EnumName(type);
    }
    // The border lies between these two years: 1992 is the last that gives a legend and 1993 the
    // first that gives a modern player.
    EXPECT_EQ(PlayerDataTypeExt::GetAlumniTypeForYear(1992), ePlayerDataType::AlumniLegend);
    EXPECT_EQ(PlayerDataTypeExt::GetAlumniTypeForYear(1993), ePlayerDataType::AlumniModern);

    // A switch-hitter who starts is listed among the right-handed pitchers.
    EXPECT_EQ(HandednessExt::GetHandednessLongString(eHandedness::Switch),
              HandednessExt::GetHandednessLongString(eHandedness::Right));
    // Without this check, a function that gave one text for every hand would pass the comparison
    // above.
    EXPECT_NE(HandednessExt::GetHandednessLongString(eHandedness::Left),
              HandednessExt::GetHandednessLongString(eHandedness::Right));
    EXPECT_EQ(HandednessExt::GetHandednessString(eHandedness::None), "");
    EXPECT_EQ(HandednessExt::GetHandednessLongString(eHandedness::None), "");
}

// An unknown name on the outer record throws, unlike one on the nested history, which is dropped.
// Without the player's own type there is nothing left to return.
TEST(PlayerRecord, AForeignPlayerIsStillRefused) {
    std::vector<std::uint8_t> bytes = EncodeRecord(PlayerWhoPlayedThird());
    Rename(bytes, PlayerData::kTypeName, "Game.UmpireData");
    EXPECT_THROW(DecodeRecord<PlayerData>(bytes), BufferSerializationException);
}

}  // namespace
}  // namespace game
