#include "game/data/players/player_data.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kLatestDayOfBirth = 365 * 1000;

}  // namespace

PlayerData::PlayerData() = default;

PlayerData::PlayerData(IBufferDeserializer& reader) {
    _values.id = reader.ReadInt32("a"_id);
    _values.firstName = reader.ReadString("b"_id);
    _values.lastName = reader.ReadString("c"_id);
    _values.displayName = reader.ReadString("d"_id);
    _values.skinTone = reader.ReadInRange("e"_id, eSkinTone::None, eSkinTone::Asian);
    _values.secondSkin = reader.ReadInRange("f"_id, eSkinTone::None, eSkinTone::Asian);
    _values.skinBlend = reader.ReadSingle("g"_id);
    _values.bodySize = reader.ReadInt32("h"_id);
    _values.dateOfBirth = reader.ReadInRange("i"_id, 0, kLatestDayOfBirth);
    _values.height = reader.ReadInt32("j"_id);
    _values.weight = reader.ReadInt32("k"_id);
    _values.naturalPosition = reader.ReadInRange("l"_id, eZarvoTeamPosition::None, eZarvoTeamPosition::BenchPlayer);
    _values.birthCity = reader.ReadString("m"_id);
    _values.birthState = reader.ReadString("n"_id);
    _values.birthCountry = reader.ReadString("o"_id);
    _values.facialHairType = reader.ReadInRange("p"_id, eFacialHairType::NoMoustacheThinGoateeGenericOnly,
                                                eFacialHairType::NoMoustacheThinGoatee);
    _values.hairType = reader.ReadInRange("q"_id, eHairType::Bald, eHairType::PlayerSpecific);
    _values.hairColor = reader.ReadInRange("r"_id, eHairColor::Blonde, eHairColor::Gray);
    _values.battingStance = reader.ReadInRange("s"_id, eBattingStance::None, eBattingStance::Signature);
    _values.battingHeight = reader.ReadInRange("t"_id, eBattingHeight::High, eBattingHeight::Low);
    _values.pitchingWindup = reader.ReadInRange("u"_id, ePitchingWindup::NonOverhead, ePitchingWindup::Overhead);
    _values.pitchingArmSlot = reader.ReadInRange("v"_id, ePitchingArmSlot::Overhand, ePitchingArmSlot::Signature);
    _values.knucklePitcher = reader.ReadBool("w"_id);
    _values.batSide = reader.ReadInRange("x"_id, eHandedness::None, eHandedness::Switch);
    _values.throwSide = reader.ReadInRange("y"_id, eHandedness::None, eHandedness::Switch);
    _values.number = reader.ReadInt32("z"_id);
    _values.team = reader.ReadInRange("A"_id, eTeam::None, eTeam::NL_Classics);
    // A foreign record here costs the player his history, not the whole file.
    _values.positionHistory = reader.ReadObjectIfOfType<game::PositionHistoryData>("B"_id);
    _values.underShirt = reader.ReadInt32("C"_id);
    _values.lCompression = reader.ReadInt32("D"_id);
    _values.rCompression = reader.ReadInt32("E"_id);
    _values.lCompColor = reader.ReadString("F"_id);
    _values.rCompColor = reader.ReadString("G"_id);
    _values.lArmBand = reader.ReadInt32("H"_id);
    _values.rArmBand = reader.ReadInt32("I"_id);
    _values.lWristBand = reader.ReadInt32("J"_id);
    _values.rWristBand = reader.ReadInt32("K"_id);
    _values.bandColor = reader.ReadString("L"_id);
    _values.lWristTape = reader.ReadInt32("M"_id);
    _values.rWristTape = reader.ReadInt32("N"_id);
    _values.wristTapeColor = reader.ReadString("O"_id);
    _values.socks = reader.ReadInt32("P"_id);
    _values.ankleGuard = reader.ReadInt32("Q"_id);
    _values.ankleGuardColor = reader.ReadString("R"_id);
    _values.elbowGuard = reader.ReadInt32("S"_id);
    _values.elbowGuardColor = reader.ReadString("T"_id);
    _values.faceGuard = reader.ReadInt32("U"_id);
    _values.battingGloves = reader.ReadInt32("V"_id);
    _values.battingGlovesColor = reader.ReadString("W"_id);
    _values.battingGlovesColor2 = reader.ReadString("X"_id);
    _values.batBarrel = reader.ReadInt32("Y"_id);
    _values.batHandle = reader.ReadInt32("Z"_id);
    _values.batGrip = reader.ReadInt32("aa"_id);
    _values.batGripColor = reader.ReadString("ab"_id);
    _values.mittColor = reader.ReadString("ae"_id);
    _values.catcherColor = reader.ReadString("af"_id);
    _values.catcherColor2 = reader.ReadString("ag"_id);
    _values.pineTar = reader.ReadInt32("ac"_id);
    _values.batLogo = reader.ReadInt32("ad"_id);
    _values.explicitCareerCurveId.reset();
    if (reader.ReadBool("ah"_id)) {
        _values.explicitCareerCurveId = reader.ReadString("ai"_id);
    }
    _values.playerType = reader.ReadInRange("aj"_id, ePlayerDataType::None, ePlayerDataType::Deleted);
    _values.lastYearInLeague = reader.ReadInt32("ak"_id);
}

void PlayerData::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _values.id);
    writer.Write("b"_id, _values.firstName);
    writer.Write("c"_id, _values.lastName);
    writer.Write("d"_id, _values.displayName);
    writer.Write("e"_id, _values.skinTone);
    writer.Write("f"_id, _values.secondSkin);
    writer.Write("g"_id, _values.skinBlend);
    writer.Write("h"_id, _values.bodySize);
    writer.Write("i"_id, _values.dateOfBirth);
    writer.Write("j"_id, _values.height);
    writer.Write("k"_id, _values.weight);
    writer.Write("l"_id, _values.naturalPosition);
    writer.Write("m"_id, _values.birthCity);
    writer.Write("n"_id, _values.birthState);
    writer.Write("o"_id, _values.birthCountry);
    writer.Write("p"_id, _values.facialHairType);
    writer.Write("q"_id, _values.hairType);
    writer.Write("r"_id, _values.hairColor);
    writer.Write("s"_id, _values.battingStance);
    writer.Write("t"_id, _values.battingHeight);
    writer.Write("u"_id, _values.pitchingWindup);
    writer.Write("v"_id, _values.pitchingArmSlot);
    writer.Write("w"_id, _values.knucklePitcher);
    writer.Write("x"_id, _values.batSide);
    writer.Write("y"_id, _values.throwSide);
    writer.Write("z"_id, _values.number);
    writer.Write("A"_id, _values.team);
    writer.Write("B"_id, _values.positionHistory);
    writer.Write("C"_id, _values.underShirt);
    writer.Write("D"_id, _values.lCompression);
    writer.Write("E"_id, _values.rCompression);
    writer.Write("F"_id, _values.lCompColor);
    writer.Write("G"_id, _values.rCompColor);
    writer.Write("H"_id, _values.lArmBand);
    writer.Write("I"_id, _values.rArmBand);
    writer.Write("J"_id, _values.lWristBand);
    writer.Write("K"_id, _values.rWristBand);
    writer.Write("L"_id, _values.bandColor);
    writer.Write("M"_id, _values.lWristTape);
    writer.Write("N"_id, _values.rWristTape);
    writer.Write("O"_id, _values.wristTapeColor);
    writer.Write("P"_id, _values.socks);
    writer.Write("Q"_id, _values.ankleGuard);
    writer.Write("R"_id, _values.ankleGuardColor);
    writer.Write("S"_id, _values.elbowGuard);
    writer.Write("T"_id, _values.elbowGuardColor);
    writer.Write("U"_id, _values.faceGuard);
    writer.Write("V"_id, _values.battingGloves);
    writer.Write("W"_id, _values.battingGlovesColor);
    writer.Write("X"_id, _values.battingGlovesColor2);
    writer.Write("Y"_id, _values.batBarrel);
    writer.Write("Z"_id, _values.batHandle);
    writer.Write("aa"_id, _values.batGrip);
    writer.Write("ab"_id, _values.batGripColor);
    writer.Write("ae"_id, _values.mittColor);
    writer.Write("af"_id, _values.catcherColor);
    writer.Write("ag"_id, _values.catcherColor2);
    writer.Write("ac"_id, _values.pineTar);
    writer.Write("ad"_id, _values.batLogo);
    writer.Write("ah"_id, _values.explicitCareerCurveId.has_value());
    if (_values.explicitCareerCurveId) {
        writer.Write("ai"_id, *_values.explicitCareerCurveId);
    }
    writer.Write("aj"_id, _values.playerType);
    writer.Write("ak"_id, _values.lastYearInLeague);
}

std::string PlayerData::ToString() const {
    return fmt::format("{} {:<13} [nat: {:<15}] {}", Id(), DisplayName(), engine::EnumName(NaturalPosition()),
                       _values.positionHistory ? _values.positionHistory->ToString() : "");
}

}  // namespace game
