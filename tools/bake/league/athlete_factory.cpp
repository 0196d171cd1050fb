/*
 * Makes complete players one at a time: talent and age first, then origin, name, looks, build,
 * playing style and equipment. Create calls the Draw methods in an order that matters, as some
 * read what earlier ones have set and nearly all take numbers from the shared stream _random.
 * Surnames have a stream of their own, _nameRandom, so changes to them leave the other traits
 * alone. The sets of used names last from one player to the next and keep full names from
 * repeating.
 */
#include "bake/league/athlete_factory.h"

#include <algorithm>
#include <array>

#include "engine/core/text/strings.h"

namespace bake {
namespace {

using namespace game;

// Repeated entries act as weights: "0" comes up in 3 of 8 draws, "1" in 2 of 8.
constexpr std::array kGearColors{"0", "0", "0", "1", "1", "2", "F2F2F2", "1A1A1A"};
constexpr std::array kMittColors{"8A5226", "B57A3A", "5A3418", "23201E", "C99A55", "7A2E1C"};

/// Day 1 is 1 January 1900, on a calendar whose years are lowered to start there.
int DayNumber(int year, int month, int day) {
    constexpr int kYearBeforeDayOne = 1899;
    // The 1 added makes the count start at 1 and not 0: 1 January 1900 gives 1, and 1 January
    // 1901, 365 days later, gives 366.
    return static_cast<int>(engine::DateTime(year - kYearBeforeDayOne, month, day).Ticks() / engine::kTicksPerDay) + 1;
}

// The outfielders share one list that contains the player's own position too; DrawPositionHistory
// relies on setting that one afterwards. Pitchers get an empty list.
std::vector<eZarvoTeamPosition> NeighbouringPositions(eZarvoTeamPosition position) {
    using enum eZarvoTeamPosition;
    switch (position) {
        case Catcher:
            return {FirstBase};
        case FirstBase:
            return {ThirdBase, LeftField};
        case SecondBase:
            return {Shortstop, ThirdBase};
        case ThirdBase:
            return {FirstBase, SecondBase};
        case Shortstop:
            return {SecondBase, ThirdBase};
        case LeftField:
        case RightField:
        case CenterField:
            return {LeftField, CenterField, RightField};
        default:
            return {};
    }
}

}  // namespace

Athlete AthleteFactory::Create(eZarvoTeamPosition position, const engine::Json& group, float qualityBonus, int year) {
    Athlete athlete;
    const float quality = _random.Normal(group["quality"].AsFloat() + qualityBonus, group["spread"].AsFloat());
    athlete.talent = DrawTalent(_random, position, quality);
    // Varies the group's share of a season from three quarters of it to a tenth above it.
    athlete.playingTime = group["playingTime"].AsFloat() * _random.Range(0.75f, 1.1f);

    // Most players are nearer the young end of their group.
    const float maturity = (_random.Value() + _random.Value()) * 0.5f;
    const float youngest = group["ages"].At(0).AsFloat();
    const float oldest = group["ages"].At(1).AsFloat();
    // The power bends the middle towards youth: for ages 20 to 30 and a maturity of 0.5, the
    // factor is about 0.42 and the age 20 + 0.42 * 11, rounded to 25.
    const int age = engine::RoundToInt(engine::Lerp(youngest, oldest + 1.0f, std::pow(maturity, 1.25f)));
    const int month = _random.Range(1, 13);
    // Makes the age true at the end of March. For age 25 in 2020, someone born in March is from
    // 1995, but someone born in April is from 1994, because his birthday is still to come.
    const int birthYear = year - age - (month >= 4 ? 1 : 0);

    PlayerData::Values& player = athlete.values;
    // Each player takes the next number, so ids follow the order of the Create calls.
    player.id = _nextId++;
    player.naturalPosition = position;
    player.team = eTeam::None;
    player.dateOfBirth = DayNumber(birthYear, month, _random.Range(2, 29));
    player.number = _random.Range(1, 100);
    player.lastYearInLeague = year;
    player.explicitCareerCurveId.reset();

    // The order matters: the face needs the country and the age, the body needs the talent, and
    // the style reads the skin tone that DrawFace sets. Swapping steps would also change which
    // random numbers each one gets.
    const engine::Json& country = DrawCountry();
    DrawName(player, country);
    DrawFace(player, country, age);
    DrawBody(player, athlete.talent);
    DrawStyle(player);
    DrawPositionHistory(player);
    DrawEquipment(player);
    return athlete;
}

// Chooses by the countries' shares, which need not add up to 1. The result refers into _origins
// and is not a copy.
const engine::Json& AthleteFactory::DrawCountry() {
    std::vector<float> shares;
    for (const engine::Json& country : _origins["countries"].Items()) {
        shares.push_back(country["share"].AsFloat());
    }
    return _origins["countries"].At(PickWeighted(_random, std::span<const float>(shares)));
}

void AthleteFactory::DrawName(PlayerData::Values& player, const engine::Json& country) {
    constexpr int kMostDraws = 1000;
    // Counts through both loops below, so one player has at most 1000 draws in total before the
    // bake gives up.
    int draws = 0;
    do {
        if (++draws > kMostDraws) {
            throw std::runtime_error("There are too few names for " + country["country"].AsString());
        }
        // This first name stays. The surname drawn next to it serves the test for repeats and is
        // then replaced in the second loop.
        player.firstName = _random.Pick(country["firstNames"].Items()).AsString();
        player.lastName = _random.Pick(country["lastNames"].Items()).AsString();
    } while (!_usedNames.insert(player.firstName + " " + player.lastName).second);
    // The draws above keep the players' stream as the league was made; the surname is drawn anew from its own.
    do {
        if (++draws > kMostDraws) {
            throw std::runtime_error("There are too few surnames for " + country["country"].AsString());
        }
        // Draws the surname alone again when the full name is taken; the first name must not
        // change here, or the main stream would move on.
        player.lastName = DrawSurname(country);
    } while (!_usedFullNames.insert(player.firstName + " " + player.lastName).second);
    // Entered after the loop, so surnames that were drawn but rejected do not count as used.
    _leagueSurnames.insert(player.lastName);
    _squadSurnames.insert(player.lastName);
    player.displayName = player.firstName.substr(0, 1) + ". " + player.lastName;

    // A place is written as "City/State", or as a city alone, in which case the state stays empty.
    const std::vector<std::string> place = engine::Split(_random.Pick(country["cities"].Items()).AsString(), '/');
    player.birthCity = place.front();
    player.birthState = place.size() > 1 ? place.back() : "";
    player.birthCountry = country["country"].AsString();
}

// Prefers a surname that is new to the whole league and settles for one that is new to the squad.
// It does not look at full names; the loop in DrawName does that and calls again if needed.
std::string AthleteFactory::DrawSurname(const engine::Json& country) {
    constexpr int kDrawsForAFreshSurname = 40;
    const auto& surnames = country["surnames"].Items();
    // Tested first, as the draws below need at least one surname to pick from.
    if (surnames.empty()) {
        throw std::runtime_error("There are no surnames for " + country["country"].AsString());
    }
    // Random tries suffice while the list has many unused names; the limit keeps a nearly spent
    // list from holding things up.
    for (int draw = 0; draw < kDrawsForAFreshSurname; ++draw) {
        std::string surname = _nameRandom.Pick(surnames).AsString();
        if (!_leagueSurnames.contains(surname)) {
            return surname;
        }
    }
    // The country's list is nearly spent: any surname that the squad does not hold yet, from a random place on.
    const int start = _nameRandom.Range(0, static_cast<int>(surnames.size()));
    // Visits each entry once, wrapping round at the end: with 5 surnames and a start of 3, the
    // order is 3, 4, 0, 1, 2. The random start keeps the first names of the list from being
    // favoured.
    for (size_t step = 0; step < surnames.size(); ++step) {
        std::string surname = surnames[(start + step) % surnames.size()].AsString();
        if (!_squadSurnames.contains(surname)) {
            return surname;
        }
    }
    // Reached when the squad holds every surname on the list.
    throw std::runtime_error("There are too few surnames for a squad from " + country["country"].AsString());
}

void AthleteFactory::DrawFace(PlayerData::Values& player, const engine::Json& country, int age) {
    constexpr int kGreyingAge = 36;
    std::vector<float> tones;
    for (const engine::Json& weight : country["skinTones"].Items()) {
        tones.push_back(weight.AsFloat());
    }
    // The position of a weight becomes the enum's value, so the content must list the weights in
    // the order of eSkinTone. The weights written out below depend on their enums in the same way.
    player.skinTone = static_cast<eSkinTone>(PickWeighted(_random, std::span<const float>(tones)));
    player.secondSkin = player.skinTone;

    if (player.skinTone == eSkinTone::Caucasian) {
        player.hairColor = PickWeighted<eHairColor>(_random, {18, 7, 30, 35, 10});
    } else {
        const bool canBeBrown = player.skinTone == eSkinTone::LightHispanic;
        // The chance is drawn only where brown is possible, so the number of draws differs from
        // player to player.
        player.hairColor = canBeBrown && _random.Chance(0.4f) ? eHairColor::DarkBrown : eHairColor::Black;
    }
    // Comes after the other colours because it replaces them. The age is tested first, so younger
    // players use up no draw.
    if (age >= kGreyingAge && _random.Chance(0.25f)) {
        player.hairColor = eHairColor::Gray;
    }

    const bool hasCoiledHair = player.skinTone == eSkinTone::Black || player.skinTone == eSkinTone::DarkerHispanic;
    // A weight of 0 rules a hair type out for that group while keeping the later weights at their
    // enum's positions.
    player.hairType = hasCoiledHair ? PickWeighted<eHairType>(_random, {14, 58, 10, 0, 6, 9, 3, 0})
                                    : PickWeighted<eHairType>(_random, {6, 58, 24, 5, 0, 0, 0, 7});
    // When the chance fails, the field keeps its default. The first weight below is 0, so a
    // successful chance never picks the first type.
    if (_random.Chance(player.skinTone == eSkinTone::Asian ? 0.25f : 0.6f)) {
        player.facialHairType = PickWeighted<eFacialHairType>(_random, {0, 5, 6, 30, 20, 7, 12, 8, 3, 5, 4});
    }
}

void AthleteFactory::DrawBody(PlayerData::Values& player, const Talent& talent) {
    const bool pitches = ZarvoTeamPositionExt::IsPitcher(player.naturalPosition);
    // Strong, slow fielders get heavier: power 80 and speed 40 give 20, which moves the centre of
    // bodySize from 48 to 68 and that of height from 72.8 to 73.6. Pitchers do not depend on it.
    const float build = pitches ? 0.0f : 0.5f * (talent.power - talent.speed);
    player.bodySize = std::clamp(engine::RoundToInt(_random.Normal(48.0f + build, 14.0f)), 5, 95);
    player.height =
        std::clamp(engine::RoundToInt(_random.Normal(pitches ? 74.6f : 72.8f + 0.04f * build, 2.0f)), 66, 81);
    // Follows from the two values above without a draw. A height of 75 and a bodySize of 66 give
    // 203 + 10 + 12 = 225; the clamps keep the result between 135 and 276.
    player.weight = 203 + 5 * (player.height - 73) + 3 * (player.bodySize - 50) / 4;
}

void AthleteFactory::DrawStyle(PlayerData::Values& player) {
    using enum eZarvoTeamPosition;
    const eZarvoTeamPosition position = player.naturalPosition;
    const bool pitches = ZarvoTeamPositionExt::IsPitcher(position);
    // Catchers and the other infielders always throw right; the chance is not even drawn for them.
    const bool mayThrowLeft = pitches || position == FirstBase || ZarvoTeamPositionExt::IsOutFielder(position);
    player.throwSide = mayThrowLeft && _random.Chance(0.28f) ? eHandedness::Left : eHandedness::Right;
    // Leaves a free choice of batting side to fielders who throw right.
    const bool batsAsHeThrows = pitches || player.throwSide == eHandedness::Left;
    player.batSide = batsAsHeThrows ? player.throwSide : PickWeighted<eHandedness>(_random, {22, 67, 11});

    player.battingStance = PickWeighted<eBattingStance>(_random, {18, 48, 27, 7});
    player.battingHeight = PickWeighted<eBattingHeight>(_random, {35, 48, 17});
    player.pitchingWindup = PickWeighted<ePitchingWindup>(_random, {70, 30});
    const float lowSlot = position == ReliefPitcher ? 3.0f : 0.5f;
    const float pause = player.skinTone == eSkinTone::Asian ? 70.0f : 0.0f;
    // The weights are relative, so a pause of 70 does not mean 70 percent: beside 38, 52, 2 and
    // 0.5 it comes to about 43. Relievers get six times the weight on the third and fifth slots.
    player.pitchingArmSlot = PickWeighted<ePitchingArmSlot>(_random, {38, 52, 4 * lowSlot, pause, lowSlot});
    player.knucklePitcher = position == StartingPitcher && _random.Chance(0.015f);
}

void AthleteFactory::DrawPositionHistory(PlayerData::Values& player) {
    PositionHistoryData::Histories histories{};
    const auto history = [&](eZarvoTeamPosition position) -> auto& {
        // Slots start at 0 while the positions used here are numbered from 1. The at call throws
        // if a position has no slot.
        return histories.at(engine::ToInt(position) - 1);
    };
    for (const eZarvoTeamPosition other : NeighbouringPositions(player.naturalPosition)) {
        if (_random.Chance(0.7f)) {
            history(other) = eDefensePositionHistory::Secondary;
        }
    }
    if (!ZarvoTeamPositionExt::IsPitcher(player.naturalPosition)) {
        // Must follow the loop: an outfielder's neighbours include his own position, which may
        // just have been marked Secondary.
        history(player.naturalPosition) = eDefensePositionHistory::Primary;
    }
    player.positionHistory = std::make_shared<PositionHistoryData>(histories);
}

std::string AthleteFactory::DrawGearColor() {
    return _random.Pick(kGearColors);
}

void AthleteFactory::DrawEquipment(PlayerData::Values& player) {
    player.underShirt = _random.Chance(0.7f);
    player.socks = PickWeighted(_random, {60, 30, 10});
    player.battingGloves = _random.Chance(0.92f);
    // Each call draws anew, so the two glove colours may be equal or differ.
    player.battingGlovesColor = DrawGearColor();
    player.battingGlovesColor2 = DrawGearColor();
    player.batBarrel = _random.Range(0, 3);
    player.batHandle = _random.Range(0, 3);
    player.batGrip = _random.Chance(0.4f);
    player.batGripColor = DrawGearColor();
    player.batLogo = 1;
    player.pineTar = _random.Chance(0.3f);
    player.mittColor = _random.Pick(kMittColors);
    player.catcherColor = "0";
    player.catcherColor2 = "1";
    // Pitchers keep the defaults for everything below and use fewer draws than fielders do.
    if (ZarvoTeamPositionExt::IsPitcher(player.naturalPosition)) {
        return;
    }

    (_random.Chance(0.5f) ? player.lCompression : player.rCompression) = PickWeighted(_random, {70, 18, 8, 4});
    // Both arms get the colour, whichever one wears the sleeve.
    player.lCompColor = player.rCompColor = DrawGearColor();
    player.lArmBand = _random.Chance(0.15f);
    player.rArmBand = _random.Chance(0.1f);
    player.lWristBand = _random.Chance(0.35f);
    player.rWristBand = _random.Chance(0.25f);
    player.bandColor = DrawGearColor();
    // Tape goes on both wrists or neither, and is ruled out by a band on either one, so it must
    // come after the bands are drawn.
    player.lWristTape = player.rWristTape = !player.lWristBand && !player.rWristBand && _random.Chance(0.3f);
    player.wristTapeColor = "F2F2F2";
    player.ankleGuard = _random.Chance(0.3f);
    player.elbowGuard = _random.Chance(0.35f);
    player.ankleGuardColor = player.elbowGuardColor = DrawGearColor();
    player.faceGuard = _random.Chance(0.2f);
}

}  // namespace bake
