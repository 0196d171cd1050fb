/*
 * Turns an athlete's talents into three rating records and one season of statistics. AddRatings
 * passes some talents on unchanged and varies others by a random draw, while DrawLastSeason picks
 * a pitching or a batting season by his role. Most counts come from Successes, drawn in turn out
 * of what earlier draws left, so that the totals of a season agree with each other. The draws
 * share the caller's random stream, so adding, removing or reordering one shifts the values drawn
 * after it.
 */
#include "bake/league/athlete_records.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

using namespace game;

/// How far a rating is from that of an average big leaguer; about 13 points make one standard deviation.
float AboveAverage(float rating) {
    // A rating of 75 gives 13 and one of 49 gives -13; a rate built as a base plus a slope times
    // this keeps its base at 62.
    return rating - 62.0f;
}

// The weights must not add up to zero, since their sum is the divisor.
std::vector<float> Normalised(std::vector<float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) {
        weight /= sum;
    }
    return weights;
}

/// `lift` moves weight from ground balls to fly balls.
std::vector<float> HitTypes(float lift, float lineDrives) {
    // The three lift terms cancel out, so lift alone keeps the sum at 1 and only lineDrives makes
    // the scaling necessary. A lift above 0.38 would turn the first weight negative.
    return Normalised({0.19f - 0.5f * lift, 0.25f - 0.5f * lift, 0.21f + lineDrives, 0.26f + lift, 0.09f, 0.0f});
}

/// Every speed class and the curving group get a pitch, so the computer never falls back on one he lacks.
std::vector<float> Repertoire(engine::RandomStream& random, const Athlete& athlete) {
    using enum eAiPitchType;
    // Types that are not added keep a weight of 0. Weights accumulate because a type can come up
    // twice: a starter who draws Curveball at 18 gets 9 more below, about 27 in all.
    std::vector<float> weights(engine::ToInt(Count));
    const auto add = [&](eAiPitchType type, float weight) {
        weights[engine::ToInt(type)] += weight * random.Range(0.7f, 1.3f);
    };
    add(FourSeamFastBall, 38);
    // The list is indexed by pitch type, so its order must follow the enum. A sink of 60 puts 60 /
    // 15 = 4 on the last entry, against 4 and 3 for the others.
    add(PickWeighted<eAiPitchType>(random, {0, 4, 3, 0, 0, 0, athlete.talent.sink / 15}), 18);
    add(random.Chance(0.6f) ? Slider : Curveball, 18);
    add(random.Chance(0.8f) ? Changeup : Splitter, 11);
    if (athlete.values.naturalPosition == eZarvoTeamPosition::StartingPitcher) {
        add(Curveball, 9);
    }
    // The only pitch of the slow class; it flutters only for a knuckleball pitcher.
    add(SlowKnuckleball, athlete.values.knucklePitcher ? 70 : 6);
    if (athlete.values.knucklePitcher) {
        add(MediumKnuckleball, 70);
    }
    return Normalised(weights);
}

/// How many of `chances` succeed, with the luck of one season.
int Successes(engine::RandomStream& random, int chances, float rate) {
    // A very low or high talent can push a linear rate out of 0 to 1, which would make the square
    // root below take a negative number.
    const float clamped = std::clamp(rate, 0.001f, 0.999f);
    const float expected = static_cast<float>(chances) * clamped;
    // This is 0.7 of the binomial standard deviation: 600 chances at 0.25 give 150 expected and a
    // spread of about 7.4.
    const float luck = 0.7f * std::sqrt(expected * (1.0f - clamped));
    // The normal draw has no bounds, so it is cut to 0 and chances. Callers may therefore subtract
    // the result from chances without going negative; chances itself must not be negative.
    return std::clamp(engine::RoundToInt(random.Normal(expected, luck)), 0, chances);
}

int Portion(float whole, float part) {
    return engine::RoundToInt(whole * part);
}

void Set(PlayerStats& stats, eStats stat, int value) {
    stats.SetPlayerStat(stat, eStatUpdateMode::eNormal, value);
}

// Splits the trips step by step. Leaving luck aside, an average batter with 680 trips gets 56
// walks, 6 times hit by a pitch and 4 sacrifices, which leaves 614 at-bats and about 155 hits.
void DrawBattingSeason(engine::RandomStream& random, const Talent& talent, int games, int trips, PlayerStats& stats) {
    const int walks = Successes(random, trips, 0.082f + 0.0014f * AboveAverage(talent.patience));
    const int hitByPitch = Successes(random, trips - walks, 0.01f);
    const int sacrifices = Successes(random, trips - walks - hitByPitch, 0.007f);
    const int atBats = trips - walks - hitByPitch - sacrifices;
    const int hits = Successes(random, atBats, 0.252f + 0.0021f * AboveAverage(talent.contact));
    const int homeRuns = Successes(random, hits, 0.118f + 0.004f * AboveAverage(talent.power));
    const int doubles = Successes(random, hits - homeRuns, 0.23f + 0.001f * AboveAverage(talent.power));
    const int triples = Successes(random, hits - homeRuns - doubles, 0.028f + 0.001f * AboveAverage(talent.speed));
    const int timesOnBase = hits - homeRuns + walks + hitByPitch;
    // The fourth power keeps stealing for the fast: a speed of 99 tries on 32% of his times on
    // base, a speed of 62 on about 5%.
    const int attempts = Successes(random, timesOnBase, 0.32f * std::pow(talent.speed / 99.0f, 4.0f));
    const int steals = Successes(random, attempts, 0.7f + 0.004f * AboveAverage(talent.speed));

    Set(stats, eStats::BatterGames, games);
    Set(stats, eStats::AtBats, atBats);
    Set(stats, eStats::Hits, hits);
    Set(stats, eStats::Doubles, doubles);
    Set(stats, eStats::Triples, triples);
    Set(stats, eStats::HomeRuns, homeRuns);
    Set(stats, eStats::Walks, walks);
    Set(stats, eStats::HitByPitch, hitByPitch);
    Set(stats, eStats::SacFly, sacrifices);
    Set(stats, eStats::StolenBases, steals);
    Set(stats, eStats::CaughtStealing, attempts - steals);
    // Strikeouts are drawn from the at-bats without a hit, so hits and strikeouts together cannot
    // exceed the at-bats.
    Set(stats, eStats::StrikeOuts, Successes(random, atBats - hits, 0.32f - 0.004f * AboveAverage(talent.contact)));
    // Home runs are left out of timesOnBase, so the run that each one scores is added here.
    Set(stats, eStats::Runs, homeRuns + Successes(random, timesOnBase, 0.3f + 0.002f * AboveAverage(talent.speed)));
    Set(stats, eStats::RunsBattedIn, Portion(homeRuns, 1.6f) + sacrifices + Successes(random, hits - homeRuns, 0.3f));
}

void DrawPitchingSeason(engine::RandomStream& random, const Athlete& athlete, PlayerStats& stats) {
    const Talent& talent = athlete.talent;
    const bool starts = athlete.values.naturalPosition == eZarvoTeamPosition::StartingPitcher;
    const float stuff = AboveAverage(talent.Pitching());
    // At least one game, however small his playing time, so that a pitcher's season is never
    // empty.
    const int games = std::max(1, Portion(starts ? 33 : 68, athlete.playingTime));
    // A starter with a stamina of 70 records about 7 + 9.45 = 16.45 outs a game, or some 543 in 33
    // games.
    const int outs = Portion(games, (starts ? 7.0f + 0.135f * talent.stamina : 3.1f) * random.Range(0.94f, 1.06f));
    const int atBats = Portion(outs, 1.28f - 0.003f * stuff);
    const int hits = Successes(random, atBats, 0.254f - 0.0018f * stuff);
    const int walks = Successes(random, atBats, 0.092f - 0.0013f * AboveAverage(talent.control));
    const int homeRuns = Successes(random, hits, 0.135f - 0.0015f * AboveAverage(talent.sink));
    const int earnedRuns = homeRuns + Successes(random, hits - homeRuns + walks, 0.285f - 0.002f * stuff);
    const int decisions = Successes(random, games, starts ? 0.7f : 0.11f);
    const int wins = Successes(random, decisions, 0.48f + 0.008f * stuff);

    Set(stats, eStats::PitcherGames, games);
    Set(stats, eStats::GamesStarted, starts ? games : 0);
    Set(stats, eStats::OutsRecorded, outs);
    Set(stats, eStats::AtBatsAgainst, atBats);
    Set(stats, eStats::HitsAgainst, hits);
    Set(stats, eStats::WalksAgainst, walks);
    Set(stats, eStats::HomeRunsAgainst, homeRuns);
    Set(stats, eStats::EarnedRuns, earnedRuns);
    Set(stats, eStats::RunsAgainst, Portion(earnedRuns, 1.08f));
    Set(stats, eStats::StrikeOutsThrown, Successes(random, outs, 0.3f + 0.004f * AboveAverage(talent.velocity)));
    Set(stats, eStats::Wins, wins);
    Set(stats, eStats::Losses, decisions - wins);
    // Saves come out of the games without a decision, so wins, losses and saves never exceed the
    // games.
    Set(stats, eStats::Saves, starts ? 0 : Successes(random, games - decisions, athlete.isCloser ? 0.58f : 0.02f));
    // The whole-number division gives a reliever with 68 games 3 games and 3 trips at bat; a
    // starter with 33 games gets 49 trips.
    DrawBattingSeason(random, talent, starts ? games : games / 20, starts ? games * 3 / 2 : games / 20, stats);
}

}  // namespace

// Every athlete gets all three records, pitchers included, under the id he has at this moment, so
// his id must be final before this call.
void AddRatings(engine::RandomStream& random, const Athlete& athlete, ZarvoPlayerAttributesList& ratings) {
    const int id = athlete.values.id;
    const Talent& talent = athlete.talent;

    const float centerPower = DrawRating(random, talent.power - 3.0f, 3.0f);
    const float oppositePower = DrawRating(random, talent.power - 7.0f, 4.0f);
    const float stealing = DrawRating(random, talent.speed - 2.0f, 6.0f);
    // A power of 75 gives 11.5 + 2.08, or about 13.6 degrees.
    const float launchDegrees = 11.5f + 0.16f * AboveAverage(talent.power);
    const float zoneSwings = 0.67f + random.Range(-0.05f, 0.05f);
    const float chaseSwings = 0.3f - 0.0028f * AboveAverage(talent.patience);
    ratings.AddBattingAttributes(std::make_shared<BattingAttributes>(
        id, talent.power, centerPower, oppositePower, talent.contact, stealing, launchDegrees, zoneSwings, chaseSwings,
        talent.speed, HitTypes(0.002f * AboveAverage(talent.power), 0.001f * AboveAverage(talent.contact))));

    const ePitchingArmSlot slot = athlete.values.pitchingArmSlot;
    const bool throwsSideArm = slot == ePitchingArmSlot::Sidearm || slot == ePitchingArmSlot::Submarine;
    const float mediumSpeed = DrawRating(random, talent.velocity - 2.0f, 5.0f);
    const float slowSpeed = DrawRating(random, 0.5f * (talent.velocity + talent.sink) - 4.0f, 5.0f);
    const float strikesInTen = 6.2f + 0.025f * AboveAverage(talent.control);
    ratings.AddPitchingAttributes(std::make_shared<PitchingAttributes>(
        id, throwsSideArm, athlete.values.knucklePitcher, talent.stamina, talent.sink, talent.curve, talent.deception,
        slowSpeed, mediumSpeed, talent.velocity, HitTypes(-0.002f * AboveAverage(talent.sink), 0.0f),
        Repertoire(random, athlete), strikesInTen));

    const float accuracy = DrawRating(random, 0.5f * (talent.glove + talent.arm), 6.0f);
    // Shows the mean of arm and accuracy as a whole number: 70 and 65 give 67.5, which rounds to
    // 68.
    const float armShown = std::round(0.5f * (talent.arm + accuracy));
    ratings.AddFieldingAttributes(
        std::make_shared<FieldingAttributes>(id, talent.speed, talent.glove, talent.arm, accuracy, armShown));
}

std::shared_ptr<PlayerStats> DrawLastSeason(engine::RandomStream& random, const Athlete& athlete) {
    constexpr int kGamesInSeason = 162;
    constexpr float kTripsInSeason = 680.0f;
    auto stats = std::make_shared<PlayerStats>();
    stats->InitRecord(athlete.values.id, athlete.IsPitcher() ? athlete.talent.stamina : 0.0f);
    if (athlete.IsPitcher()) {
        DrawPitchingSeason(random, athlete, *stats);
    } else {
        // The exponent makes games fall more slowly than trips: half the playing time gives about
        // 100 games but 340 trips, as for a man who often comes in late. The cap holds when
        // playing time is above 1.
        const int games = std::min(kGamesInSeason, Portion(kGamesInSeason, std::pow(athlete.playingTime, 0.7f)));
        DrawBattingSeason(random, athlete.talent, games, Portion(kTripsInSeason, athlete.playingTime), *stats);
    }
    return stats;
}

}  // namespace bake
