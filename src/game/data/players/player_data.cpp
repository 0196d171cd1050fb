/*
 * Loads, saves and describes a player. One field list over `Values` serves both directions, so a
 * change to it alters the file format for reading and writing together. After the values are set,
 * each constructor copies the few often-read ones into `_oftenRead`, which the accessors for id,
 * position and player type use. That copy is derived and never written.
 */
#include "game/data/players/player_data.h"

#include <fmt/format.h>

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

// Counted in days from the start of 1900, this is 365,000 days, or a little over 999 calendar
// years because of leap days.
constexpr int kLatestDayOfBirth = 365 * 1000;

/// The fields of a player in the order of the file, for writing (`Values` const) and reading alike.
template <typename Values, typename Fields>
void ListPlayerFields(Values& values, Fields& fields) {
    fields.Field("a"_id, values.id);
    fields.Field("b"_id, values.firstName);
    fields.Field("c"_id, values.lastName);
    fields.Field("d"_id, values.displayName);
    fields.InRange("e"_id, values.skinTone, eSkinTone::None, eSkinTone::Asian);
    fields.InRange("f"_id, values.secondSkin, eSkinTone::None, eSkinTone::Asian);
    fields.Field("g"_id, values.skinBlend);
    fields.Field("h"_id, values.bodySize);
    // Zero is allowed because it is the default of a player without a date of birth.
    fields.InRange("i"_id, values.dateOfBirth, 0, kLatestDayOfBirth);
    fields.Field("j"_id, values.height);
    fields.Field("k"_id, values.weight);
    fields.InRange("l"_id, values.naturalPosition, eZarvoTeamPosition::None, eZarvoTeamPosition::BenchPlayer);
    fields.Field("m"_id, values.birthCity);
    fields.Field("n"_id, values.birthState);
    fields.Field("o"_id, values.birthCountry);
    fields.InRange("p"_id, values.facialHairType, eFacialHairType::NoMoustacheThinGoateeGenericOnly,
                   eFacialHairType::NoMoustacheThinGoatee);
    fields.InRange("q"_id, values.hairType, eHairType::Bald, eHairType::PlayerSpecific);
    fields.InRange("r"_id, values.hairColor, eHairColor::Blonde, eHairColor::Gray);
    fields.InRange("s"_id, values.battingStance, eBattingStance::None, eBattingStance::Signature);
    fields.InRange("t"_id, values.battingHeight, eBattingHeight::High, eBattingHeight::Low);
    fields.InRange("u"_id, values.pitchingWindup, ePitchingWindup::NonOverhead, ePitchingWindup::Overhead);
    fields.InRange("v"_id, values.pitchingArmSlot, ePitchingArmSlot::Overhand, ePitchingArmSlot::Signature);
    fields.Field("w"_id, values.knucklePitcher);
    fields.InRange("x"_id, values.batSide, eHandedness::None, eHandedness::Switch);
    fields.InRange("y"_id, values.throwSide, eHandedness::None, eHandedness::Switch);
    fields.Field("z"_id, values.number);
    // This is the stored team, which in a franchise game can differ from what `Team()` returns
    // after trades.
    fields.InRange("A"_id, values.team, eTeam::None, eTeam::NL_Classics);
    // A foreign record here costs the player his history, not the whole file.
    fields.ObjectIfOfType("B"_id, values.positionHistory);
    fields.Field("C"_id, values.underShirt);
    fields.Field("D"_id, values.lCompression);
    fields.Field("E"_id, values.rCompression);
    fields.Field("F"_id, values.lCompColor);
    fields.Field("G"_id, values.rCompColor);
    fields.Field("H"_id, values.lArmBand);
    fields.Field("I"_id, values.rArmBand);
    fields.Field("J"_id, values.lWristBand);
    fields.Field("K"_id, values.rWristBand);
    fields.Field("L"_id, values.bandColor);
    fields.Field("M"_id, values.lWristTape);
    fields.Field("N"_id, values.rWristTape);
    fields.Field("O"_id, values.wristTapeColor);
    fields.Field("P"_id, values.socks);
    fields.Field("Q"_id, values.ankleGuard);
    fields.Field("R"_id, values.ankleGuardColor);
    fields.Field("S"_id, values.elbowGuard);
    fields.Field("T"_id, values.elbowGuardColor);
    fields.Field("U"_id, values.faceGuard);
    fields.Field("V"_id, values.battingGloves);
    fields.Field("W"_id, values.battingGlovesColor);
    fields.Field("X"_id, values.battingGlovesColor2);
    fields.Field("Y"_id, values.batBarrel);
    fields.Field("Z"_id, values.batHandle);
    fields.Field("aa"_id, values.batGrip);
    fields.Field("ab"_id, values.batGripColor);
    // "ae" to "ag" stand before "ac" and "ad" because the list follows the file's order, not the
    // alphabet. Sorting it would change the order of writing.
    fields.Field("ae"_id, values.mittColor);
    fields.Field("af"_id, values.catcherColor);
    fields.Field("ag"_id, values.catcherColor2);
    fields.Field("ac"_id, values.pineTar);
    fields.Field("ad"_id, values.batLogo);
    fields.Optional("ah"_id, "ai"_id, values.explicitCareerCurveId);
    fields.InRange("aj"_id, values.playerType, ePlayerDataType::None, ePlayerDataType::Deleted);
    fields.Field("ak"_id, values.lastYearInLeague);
}

}  // namespace

PlayerData::PlayerData() {
    // Takes the copy from `Values`, so the defaults there decide even if those of `OftenRead` come
    // to differ.
    KeepOftenRead();
}

PlayerData::PlayerData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPlayerFields(_values, fields);
    // Must come after the fields are read. Run earlier, it would copy the defaults, and `Id()`
    // would return 0 whatever the file holds.
    KeepOftenRead();
}

void PlayerData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPlayerFields(_values, fields);
}

// Pads the name to 13 characters and the position to 15 so that lines align in a listing; longer
// text is not cut. A three-letter name is followed by ten spaces of padding. A player without
// history ends after the bracket and a space.
std::string PlayerData::ToString() const {
    return fmt::format("{} {:<13} [nat: {:<15}] {}", Id(), DisplayName(), engine::EnumName(NaturalPosition()),
                       _values.positionHistory ? _values.positionHistory->ToString() : "");
}

// The constant exists for its initialiser, which registers the record kind during static
// initialisation.
const bool kPlayerDataSaved = SavedRecordKinds::Add<PlayerData>();

}  // namespace game
