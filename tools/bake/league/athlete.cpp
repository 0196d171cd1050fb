/*
 * Draws a player's abilities around a quality, shaped by his position. DrawTalent draws hitting
 * and pitching for everyone, then adds the physical ratings from the position's profile. All
 * numbers come from the stream that is passed in, in a fixed order, so an extra or moved draw
 * changes every later result from that stream. PickWeighted is the general choice by weight.
 */
#include "bake/league/athlete.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

using game::eZarvoTeamPosition;

// The normal draws have no limits of their own, so DrawRating clamps them to this range.
constexpr float kLowestRating = 10.0f;
constexpr float kHighestRating = 99.0f;

/// What a position asks of a player: an offset to his power, and typical values of the rest.
struct PositionProfile {
    float powerBonus;
    float speed;
    float glove;
    float arm;
};

// Pitchers have no case of their own and get the default row, along with any other position not
// named.
PositionProfile ProfileOf(eZarvoTeamPosition position) {
    switch (position) {
        case eZarvoTeamPosition::Catcher:
            return {-2, 40, 64, 72};
        case eZarvoTeamPosition::FirstBase:
            return {9, 45, 56, 52};
        case eZarvoTeamPosition::SecondBase:
            return {-9, 67, 68, 58};
        case eZarvoTeamPosition::ThirdBase:
            return {4, 55, 62, 70};
        case eZarvoTeamPosition::Shortstop:
            return {-8, 71, 73, 71};
        case eZarvoTeamPosition::LeftField:
            return {3, 62, 57, 56};
        case eZarvoTeamPosition::CenterField:
            return {-5, 80, 70, 62};
        case eZarvoTeamPosition::RightField:
            return {6, 62, 60, 73};
        default:
            return {0, 40, 52, 66};
    }
}

void DrawHitting(engine::RandomStream& random, Talent& talent, float quality, float powerBonus) {
    // Sluggers give up some contact, and slap hitters some power.
    const float slugging = powerBonus + random.Normal(0.0f, 7.0f);
    // Each point of slugging costs 0.6 of contact. With quality 62, a bonus of 9 and a draw of 0,
    // contact centres on 56.6 and power on 71.
    talent.contact = DrawRating(random, quality - 0.6f * slugging, 4.0f);
    talent.power = DrawRating(random, quality + slugging, 4.0f);
    talent.patience = DrawRating(random, quality, 12.0f);
}

void DrawPitching(engine::RandomStream& random, Talent& talent, float quality, bool relieves) {
    // Heat raises velocity and lowers the other four. A reliever of quality 62 who draws 0 has
    // heat 5: velocity centres on 67, curve on 59 and control on 59.5.
    const float heat = (relieves ? 5.0f : 0.0f) + random.Normal(0.0f, 7.0f);
    talent.velocity = DrawRating(random, quality + heat, 3.0f);
    talent.curve = DrawRating(random, quality - 0.6f * heat, 8.0f);
    talent.sink = DrawRating(random, quality - 0.6f * heat, 8.0f);
    talent.deception = DrawRating(random, quality - 0.6f * heat, 8.0f);
    talent.control = DrawRating(random, quality - 0.5f * heat, 9.0f);
}

}  // namespace

int PickWeighted(engine::RandomStream& random, std::span<const float> weights) {
    double left = random.NextDouble() * std::accumulate(weights.begin(), weights.end(), 0.0);
    int index = 0;
    // Stopping at the last index covers rounding errors and gives 0 for an empty list. With >= a
    // leading weight of 0 is passed over even when the draw is 0.
    while (index + 1 < std::ssize(weights) && (left -= weights[index]) >= 0.0) {
        ++index;
    }
    return index;
}

float DrawRating(engine::RandomStream& random, float mean, float spread) {
    // Both limits are whole numbers, so rounding after the clamp cannot leave the range.
    return std::round(std::clamp(random.Normal(mean, spread), kLowestRating, kHighestRating));
}

Talent DrawTalent(engine::RandomStream& random, eZarvoTeamPosition position, float quality) {
    constexpr float kAverageQuality = 62.0f;
    constexpr float kQualityOutOfRole = 22.0f;
    const bool pitches = game::ZarvoTeamPositionExt::IsPitcher(position);
    const bool starts = position == eZarvoTeamPosition::StartingPitcher;
    const PositionProfile profile = ProfileOf(position);
    // Quality reaches the physical ratings weakened: 82 adds 6 points, 52 takes off 3.
    const float athleticism = 0.3f * (quality - kAverageQuality);

    Talent talent;
    // The side that is not his job is drawn around a low quality instead of being left at 0.
    DrawHitting(random, talent, pitches ? kQualityOutOfRole : quality, profile.powerBonus);
    DrawPitching(random, talent, pitches ? quality : kQualityOutOfRole, pitches && !starts);
    talent.speed = DrawRating(random, profile.speed + athleticism, 9.0f);
    talent.glove = DrawRating(random, profile.glove + athleticism, 9.0f);
    talent.arm = DrawRating(random, profile.arm + athleticism, 8.0f);
    // Just starters get stamina that follows athleticism; relievers centre on 32 and fielders on
    // 15.
    talent.stamina =
        starts ? DrawRating(random, 78.0f + athleticism, 6.0f) : DrawRating(random, pitches ? 32 : 15, 5.0f);
    return talent;
}

}  // namespace bake
