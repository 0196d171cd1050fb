#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/data/players/player_enums.h"
#include "game/data/players/position_history_data.h"
#include "game/data/teams/team.h"

namespace game {

class UniformInfo;
class ZarvoPlayerTrades;

/// One player of the database: who he is, what he looks like and wears, and how he bats and throws.
class PlayerData : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerData";

    /// Everything that is stored of a player, in the order in which it is written.
    struct Values {
        int id = 0;
        std::string firstName = "FirstName";
        std::string lastName = "LastName";
        std::string displayName = "DisplayName";
        eSkinTone skinTone = eSkinTone::Caucasian;
        eSkinTone secondSkin = eSkinTone::Caucasian;
        float skinBlend = 0.0f;
        int bodySize = 50;    // 0 to 100.
        int dateOfBirth = 0;  // Day 1 is 1 January 1900.
        int height = 74;      // Inches.
        int weight = 190;     // Pounds.
        eZarvoTeamPosition naturalPosition = eZarvoTeamPosition::StartingPitcher;
        std::string birthCity;
        std::string birthState;
        std::string birthCountry;
        eFacialHairType facialHairType = eFacialHairType::None;
        eHairType hairType = eHairType::Bald;
        eHairColor hairColor = eHairColor::Blonde;
        eBattingStance battingStance = eBattingStance::Closed;
        eBattingHeight battingHeight = eBattingHeight::High;
        ePitchingWindup pitchingWindup = ePitchingWindup::NonOverhead;
        ePitchingArmSlot pitchingArmSlot = ePitchingArmSlot::Overhand;
        bool knucklePitcher = false;
        eHandedness batSide = eHandedness::Left;
        eHandedness throwSide = eHandedness::Left;
        int number = 99;
        eTeam team = eTeam::HRB;
        std::shared_ptr<game::PositionHistoryData> positionHistory;

        // Equipment styles; below 1 means not worn. Colours are as `ConvertToColorWithDefaultAndTeam` takes them.
        int underShirt = 1;
        int lCompression = 0;
        int rCompression = 0;
        std::string lCompColor;
        std::string rCompColor;
        int lArmBand = 0;
        int rArmBand = 0;
        int lWristBand = 0;
        int rWristBand = 0;
        std::string bandColor;
        int lWristTape = 0;
        int rWristTape = 0;
        std::string wristTapeColor;
        int socks = 0;
        int ankleGuard = 0;
        std::string ankleGuardColor;
        int elbowGuard = 0;
        std::string elbowGuardColor;
        int faceGuard = 0;
        int battingGloves = 0;
        std::string battingGlovesColor;
        std::string battingGlovesColor2;
        int batBarrel = 0;
        int batHandle = 0;
        int batGrip = 0;
        std::string batGripColor;
        std::string mittColor;
        std::string catcherColor;
        std::string catcherColor2;
        int pineTar = 0;
        int batLogo = 0;

        std::optional<std::string> explicitCareerCurveId = std::string();
        ePlayerDataType playerType = ePlayerDataType::Standard;
        int lastYearInLeague = 0;
    };

    PlayerData();
    explicit PlayerData(Values values) : _values(std::move(values)) { KeepOftenRead(); }
    explicit PlayerData(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    const ChangeMark* SavedMark() const override { return &_saved; }

    /// The clone shares the position history, which never changes.
    std::shared_ptr<PlayerData> Clone() const { return std::make_shared<PlayerData>(_values); }
    const Values& StoredValues() const { return _values; }
    std::string ToString() const;

    /// The configuration file can force either side.
    eHandedness BatSide() const;
    eHandedness ThrowSide() const;
    /// In a franchise game this follows trades.
    eTeam Team() const;
    /// `Team()` by the franchise's moves given, null where there are none to follow: for a pass over many players.
    eTeam TeamAfterMoves(const ZarvoPlayerTrades* moves) const;

    int Id() const { return _oftenRead.id; }
    const std::string& FirstName() const { return _values.firstName; }
    const std::string& LastName() const { return _values.lastName; }
    const std::string& DisplayName() const { return _values.displayName; }
    eSkinTone SkinTone() const { return _values.skinTone; }
    eSkinTone SecondSkin() const { return _values.secondSkin; }
    float SkinBlend() const { return _values.skinBlend; }
    int BodySize() const { return _values.bodySize; }
    int DateOfBirth() const { return _values.dateOfBirth; }
    int Height() const { return _values.height; }
    int Weight() const { return _values.weight; }
    eZarvoTeamPosition NaturalPosition() const { return _oftenRead.naturalPosition; }
    const std::string& BirthCity() const { return _values.birthCity; }
    const std::string& BirthState() const { return _values.birthState; }
    const std::string& BirthCountry() const { return _values.birthCountry; }
    eFacialHairType FacialHairType() const { return _values.facialHairType; }
    eHairType HairType() const { return _values.hairType; }
    eHairColor HairColor() const { return _values.hairColor; }
    eBattingStance BattingStance() const { return _values.battingStance; }
    eBattingHeight BattingHeight() const { return _values.battingHeight; }
    ePitchingWindup PitchingWindup() const { return _values.pitchingWindup; }
    ePitchingArmSlot PitchingArmSlot() const { return _values.pitchingArmSlot; }
    bool KnucklePitcher() const { return _values.knucklePitcher; }
    int Number() const { return _values.number; }
    const std::shared_ptr<game::PositionHistoryData>& PositionHistoryData() const { return _values.positionHistory; }
    int UnderShirt() const { return _values.underShirt; }
    int LCompression() const { return _values.lCompression; }
    int RCompression() const { return _values.rCompression; }
    const std::string& LCompColor() const { return _values.lCompColor; }
    const std::string& RCompColor() const { return _values.rCompColor; }
    int LArmBand() const { return _values.lArmBand; }
    int RArmBand() const { return _values.rArmBand; }
    int LWristBand() const { return _values.lWristBand; }
    int RWristBand() const { return _values.rWristBand; }
    const std::string& BandColor() const { return _values.bandColor; }
    int LWristTape() const { return _values.lWristTape; }
    int RWristTape() const { return _values.rWristTape; }
    const std::string& WristTapeColor() const { return _values.wristTapeColor; }
    int Socks() const { return _values.socks; }
    int AnkleGuard() const { return _values.ankleGuard; }
    const std::string& AnkleGuardColor() const { return _values.ankleGuardColor; }
    int ElbowGuard() const { return _values.elbowGuard; }
    const std::string& ElbowGuardColor() const { return _values.elbowGuardColor; }
    int FaceGuard() const { return _values.faceGuard; }
    int BattingGloves() const { return _values.battingGloves; }
    const std::string& BattingGlovesColor() const { return _values.battingGlovesColor; }
    const std::string& BattingGlovesColor2() const { return _values.battingGlovesColor2; }
    int BatBarrel() const { return _values.batBarrel; }
    int BatHandle() const { return _values.batHandle; }
    int BatGrip() const { return _values.batGrip; }
    const std::string& BatGripColor() const { return _values.batGripColor; }
    const std::string& MittColor() const { return _values.mittColor; }
    const std::string& CatcherColor() const { return _values.catcherColor; }
    const std::string& CatcherColor2() const { return _values.catcherColor2; }
    int PineTar() const { return _values.pineTar; }
    int BatLogo() const { return _values.batLogo; }
    const std::optional<std::string>& ExplicitCareerCurveId() const { return _values.explicitCareerCurveId; }
    ePlayerDataType PlayerType() const { return _oftenRead.playerType; }
    int LastYearInLeague() const { return _values.lastYearInLeague; }

    void SetId(int id) {
        _values.id = id;
        _oftenRead.id = id;
        _saved.Changed();
    }
    void SetFirstName(std::string name) {
        _values.firstName = std::move(name);
        _saved.Changed();
    }
    void SetLastName(std::string name) {
        _values.lastName = std::move(name);
        _saved.Changed();
    }
    void SetNumber(int number) {
        _values.number = number;
        _saved.Changed();
    }
    void SetTeam(eTeam team) {
        _values.team = team;
        _oftenRead.team = team;
        _saved.Changed();
    }

    /// `color` is hexadecimal without the "#", or "0" to "2" for a colour of the uniform, or empty for the default.
    static engine::Color ConvertToColorWithDefaultAndTeam(std::optional<std::string_view> color,
                                                          engine::Color defaultColor, const UniformInfo& uniform);

private:
    /// What the games ask of nearly every man they look at, copied out of the values whenever those are set. The
    /// values lie over a kilobyte of names, looks and equipment, and these few over three or four lines of it; kept at
    /// the start of the record, beside its count of holders where the two are made in one block, they share a line.
    struct OftenRead {
        int id = 0;
        eZarvoTeamPosition naturalPosition = eZarvoTeamPosition::StartingPitcher;
        eHandedness batSide = eHandedness::Left;
        eHandedness throwSide = eHandedness::Left;
        eTeam team = eTeam::HRB;
        ePlayerDataType playerType = ePlayerDataType::Standard;
    };

    void KeepOftenRead() {
        _oftenRead = {.id = _values.id,
                      .naturalPosition = _values.naturalPosition,
                      .batSide = _values.batSide,
                      .throwSide = _values.throwSide,
                      .team = _values.team,
                      .playerType = _values.playerType};
    }

    // First, so that it lies next to the count.
    OftenRead _oftenRead;
    Values _values;
    // The values change only through the setters, which clear it.
    ChangeMark _saved;
};

}  // namespace game
