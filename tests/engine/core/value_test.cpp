/*
 * Checks the engine's value types: rotations and angles, smoothing, enum names, JSON, the
 * insertion-ordered map and the random streams. Several tests hold a quicker or stored form
 * against the plain one and demand the same answer, to the bit in the case of SmoothDamp. The
 * play, cosmetic and named streams are drawn while a Runtime built with a seed is alive, so those
 * tests make a new Runtime for each run they compare. RandomStream stands alone and takes its seed
 * directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/angle_limit.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/smooth_damp.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// The values are -1, 0, 16, 17 and again 0. That leaves a gap between Clear and Rain and gives the
// value 0 two names, both of which the tests below rely on.
ENGINE_ENUM(Weather, Unknown = -1, Clear, Rain = 0x10, Snow, Default = Clear);
ENGINE_FLAGS(Gear, None = 0, Cap = 1 << 0, Glove = 1 << 1, Mask = 1 << 2, Fielder = Cap | Glove);

// A vector holding NaN is near nothing, not even itself, because the comparison is then false.
bool IsNear(const Vec3& first, const Vec3& second) {
    return Distance(first, second) < 1e-3f;
}

TEST(Math, TurnsAreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_TRUE(IsNear(AngleAxis(90, kUp) * kForward, kRight));
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * kForward, -kUp));
    // A product of quaternions applies its rightmost factor first: roll by 70, then pitch by 20,
    // then yaw by 50. FromEuler takes the same angles in the order pitch, yaw, roll.
    const Quat composed = AngleAxis(50, kUp) * AngleAxis(20, kRight) * AngleAxis(70, kForward);
    EXPECT_LT(Angle(FromEuler(20, 50, 70), composed), 0.1f);
    // Angles come back between 0 and 360, so a pitch of -20 returns as 340.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(-20, 200, 70)), {340, 200, 70}));
    // At a pitch of 90 degrees yaw and roll turn about the same line, so the three angles need not
    // come back as given. The rotations are compared instead.
    EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(90, 30, 10))), FromEuler(90, 30, 10)), 0.1f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Math, HelpersAreTotal) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(Angle(kZero, kUp), 0);
    // The fraction is held to the range 0 to 1; carried on past the end it would give 5.
    EXPECT_EQ(Lerp(1.0f, 3.0f, 2.0f), 3.0f);
    EXPECT_TRUE(IsFinite(LookRotation(kZero)));
    EXPECT_TRUE(IsNear(LookRotation(kUp) * kForward, kUp));
    // Opposite directions have a zero cross product and so name no axis by themselves; one must
    // still be chosen for the half turn.
    EXPECT_TRUE(IsNear(FromToRotation(kForward, -kForward) * kForward, -kForward));
    EXPECT_TRUE(IsFinite(Slerp(kForward, -kForward, 0.5f)));
    // Halves go to the even neighbour: 2.5 to 2 and -3.5 to -4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // The shorter way round counts, across zero: 20 forwards rather than 340 back.
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, AnAngleBelowALimitIsToldAsTheAngleItselfWouldTellIt) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::array limits{-1.0f, 0.0f,   0.5f,    1.0f,   30.0f,   45.0f, 85.0f,    89.0f,
                            90.0f, 135.0f, 179.99f, 180.0f, 1000.0f, kNaN,  kInfinity};
    // A limit kept for many tests answers as the one given with each.
    const auto expectAgreement = [&](const Vec3& a, const Vec3& b) {
        for (const float limit : limits) {
            // The plain comparison is the reference, and the answers must match with no tolerance.
            // With a NaN limit it is false, so the other two forms must say false as well.
            const bool below = Angle(a, b) < limit;
            EXPECT_EQ(IsAngleBelow(a, b, limit), below) << "a (" << a.x << ", " << a.y << ", " << a.z << "), b (" << b.x
                                                        << ", " << b.y << ", " << b.z << "), limit " << limit;
            EXPECT_EQ(AngleLimit(limit).IsAngleBelow(a, b), below)
                << "kept; a (" << a.x << ", " << a.y << ", " << a.z << "), b (" << b.x << ", " << b.y << ", " << b.z
                << "), limit " << limit;
        }
    };

    // Every direction, long and short.
    RandomStream random(17);
    // The fixed seed makes a failing draw come up again on the next run.
    for (int draw = 0; draw < 4000; ++draw) {
        const Vec3 a{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
        const Vec3 b{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
        // Only one of the two vectors is stretched or shrunk, so a form that forgets to divide by
        // the lengths gives itself away.
        expectAgreement(a * random.Range(0.001f, 50.0f), b);
    }
    // Right at each limit, a ten-thousandth of a degree apart, where only the arc tangent can tell.
    for (const float limit : {0.5f, 1.0f, 30.0f, 45.0f, 85.0f, 89.0f, 90.0f, 135.0f, 179.99f}) {
        // The steps reach 0.03 degrees to either side, from 29.97 to 30.03 around 30. Around
        // 179.99 they pass the half turn: a turn by 180.02 leaves an angle of 179.98.
        for (int step = -300; step <= 300; ++step) {
            const float degrees = limit + static_cast<float>(step) * 1e-4f;
            const Vec3 a = Normalized(Vec3(0.3f, 1.0f, 0.2f));
            // The axis is at right angles to a, so the turn equals the angle between the two
            // vectors. About a slanted axis the angle would be smaller than the turn.
            expectAgreement(a * 3.0f, AngleAxis(degrees, Normalized(Cross(a, kRight))) * a);
        }
    }
    // Nothing, next to nothing, and what is not a number.
    for (const Vec3& odd : {kZero, Vec3(1e-9f, 0.0f, 0.0f), Vec3(kNaN, 1.0f, 0.0f), Vec3(kInfinity, 0.0f, 1.0f),
                            Vec3(kInfinity, kInfinity, 0.0f), Vec3(0.0f, 0.0f, -2.0f)}) {
        // Both orders are tried, because a shortcut may treat its first and second vector
        // differently.
        expectAgreement(odd, kForward);
        expectAgreement(kForward, odd);
    }
}

TEST(Math, ASmoothDampStepKeptForManyStepsFollowsAsTheStepsGivenEachTime) {
    struct Follow {
        float smoothTime;
        float deltaTime;
        float maxSpeed;
    };
    // Ordinary, shorter than the shortest smooth time, nothing, a step of nothing, a speed limit that bites.
    for (const Follow follow :
         {Follow{0.15f, 1.0f / 60.0f, kInfinity}, Follow{1e-6f, 1.0f / 60.0f, kInfinity},
          Follow{0.0f, 0.02f, kInfinity}, Follow{1.0f, 0.0f, kInfinity}, Follow{0.5f, 1.0f / 30.0f, 2.0f}}) {
        SCOPED_TRACE(
            fmt::format("smooth time {}, step {}, speed {}", follow.smoothTime, follow.deltaTime, follow.maxSpeed));
        // The kept step depends on the smooth time and the time step alone; the speed limit is
        // still handed over with each call.
        const SmoothDampStep kept(follow.smoothTime, follow.deltaTime);
        EXPECT_TRUE(kept.IsFor(follow.smoothTime, follow.deltaTime));
        // Adding one after doubling matters for the case with a smooth time of 0, which doubling
        // alone would leave unchanged. The next check does the same for a time step of 0.
        EXPECT_FALSE(kept.IsFor(follow.smoothTime * 2.0f + 1.0f, follow.deltaTime));
        EXPECT_FALSE(kept.IsFor(follow.smoothTime, follow.deltaTime * 2.0f + 1.0f));
        Vec3 given{3.0f, -1.0f, 0.5f};
        Vec3 followed = given;
        // Each follower carries its own velocity from step to step, so a difference in velocity
        // shows up even before the positions part.
        Vec3 givenVelocity{0.0f};
        Vec3 followedVelocity{0.0f};
        for (int step = 0; step < 40; ++step) {
            // The target keeps moving, so the followers cannot settle and then agree merely by
            // standing still.
            const Vec3 target{std::sin(static_cast<float>(step)), 1.0f, static_cast<float>(step) * 0.1f};
            given = SmoothDamp(given, target, givenVelocity, follow.smoothTime, follow.deltaTime, follow.maxSpeed);
            followed = SmoothDamp(followed, target, followedVelocity, kept, follow.maxSpeed);
            // Comparing bytes is stricter than ==: it tells 0 from -0 and lets no rounding
            // difference through. The assertion ends the test at the first difference, since later
            // steps would only inherit it.
            ASSERT_EQ(std::memcmp(&given, &followed, sizeof(Vec3)), 0) << "step " << step;
            ASSERT_EQ(std::memcmp(&givenVelocity, &followedVelocity, sizeof(Vec3)), 0) << "step " << step;
        }
    }
    // A default step is for no pair of times, not even two zeros, so code that asks IsFor before
    // reusing a step will build a real one first.
    EXPECT_FALSE(SmoothDampStep().IsFor(0.0f, 0.0f));
}

TEST(Enum, NamesFollowTheDeclaration) {
    EXPECT_EQ(fmt::format("<{}>", Weather::Snow), "<Snow>");
    // Two names share the value 0, and the one declared first is written. Reading accepts either.
    EXPECT_EQ(EnumName(Weather::Default), "Clear");
    EXPECT_EQ(ParseEnum<Weather>("Default"), Weather::Clear);
    EXPECT_EQ(EnumFromInt<Weather>(-1), Weather::Unknown);
    // 1 lies in the gap between Clear at 0 and Rain at 16; being inside the outer bounds is not
    // enough.
    EXPECT_FALSE(EnumFromInt<Weather>(1));
    // A list of names is refused for a plain enum, while the flags below must read back what
    // EnumName writes for two combined members.
    EXPECT_FALSE(ParseEnum<Weather>("Clear, Rain"));
    EXPECT_EQ(ParseEnum<Gear>("Fielder"), Gear::Cap | Gear::Glove);
    EXPECT_EQ(ParseEnum<Gear>(EnumName(Gear::Cap | Gear::Mask)), Gear::Cap | Gear::Mask);
}

TEST(Enum, EveryMemberIsFoundByItsWholeNameAndNothingElseIs) {
    for (const EnumInfo::Member& member : EnumInfoOf<Weather>().Members()) {
        // Values are compared, not names, so Default passes as well although it is written as
        // Clear.
        EXPECT_EQ(EnumInfoOf<Weather>().Parse(member.name), member.value) << member.name;
        EXPECT_EQ(EnumInfoOf<Weather>().Parse(" " + member.name + " "), member.value) << member.name;
    }
    // The near misses are a cut name, a longer one, another case, a stray comma, and letters that
    // sort before and after the names.
    for (const char* text : {"", "Clea", "Clearer", "clear", "Snow ,", "A", "Z"}) {
        EXPECT_FALSE(ParseEnum<Weather>(text)) << text;
    }
    EXPECT_EQ(ParseEnum<Weather>("sNoW", true), Weather::Snow);
}

TEST(Json, KeepsOrderAndValuesAndRefusesDamage) {
    const Json json = Json::Parse(R"({"z": [1, 2.5, "é\n\""], /* why */ "a": {"n": null, "big": 621355968000000001}})");
    EXPECT_EQ(json.Members().front().key, "z");
    // Near this size doubles lie 128 apart, so a number that had passed through a double would
    // lose its final 1.
    EXPECT_EQ(json["a"]["big"].AsInt64(), 621'355'968'000'000'001);
    EXPECT_EQ(Json::Parse(json.Dump(true)), json);
    EXPECT_EQ(Json::Parse(Json(0.1f).Dump()).AsFloat(), 0.1f);
    EXPECT_THROW(json["a"]["big"].AsInt(), JsonError);
    // In turn: a repeated key, an unclosed array, empty text, and 100,000 balanced levels that
    // would overrun the stack of a parser recursing without a limit.
    for (const std::string& text : {std::string("{\"a\": 1, \"a\": 2}"), std::string("[1,"), std::string(),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    }
}

TEST(Json, NestedContainersKeepTheirOwnMembersAndItems) {
    // A key is refused only when its own object already has it, whatever its parents and children hold.
    const Json json = Json::Parse(R"({"a": {"a": 1, "b": [{"a": 2}, [3, {"b": 4}], []]}, "b": {}, "c": [[], 5]})");
    // The keys "a" and "b" turn up at several depths, each time in another object, so none of them
    // is a repeat.
    const Json expected = Json::Object(
        {{"a", Json::Object({{"a", 1},
                             {"b", Json::Array({Json::Object({{"a", 2}}), Json::Array({3, Json::Object({{"b", 4}})}),
                                                Json::Array()})}})},
         {"b", Json::Object()},
         {"c", Json::Array({Json::Array(), 5})}});
    EXPECT_EQ(json, expected) << json.Dump();
    // The repeated key comes after a nested container has closed, so the outer object's keys must
    // still be known once its children have been read.
    for (const char* text : {R"({"a": {"x": 1}, "x": 2, "a": 3})", R"([{"a": [{"a": 1}], "a": 2}])"}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
}

TEST(Json, ReadsEveryFormOfValueAndRefusesEachMalformedOne) {
    struct Readable {
        std::string text;
        Json expected;
    };
    const std::vector<Readable> readable = {
        {"-0", 0},
        {"9223372036854775807", int64_t{9'223'372'036'854'775'807}},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        // Whole numbers beyond 64 bits become the nearest double.
        {"9223372036854775808", 9223372036854775808.0},
        {"-9223372036854775809", -9223372036854775808.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.1", 0.1},
        {"-2.5E+3", -2500.0},
        {"1e-400", 0.0},
        {"4.9e-324", 4.9e-324},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC\ud83d\ude00")", "A\u00e9\u20ac\U0001F600"},
        {"\"\xc3\xa9\xf0\x9f\x98\x80\"", "\u00e9\U0001F600"},
        {"\xEF\xBB\xBF [true, false, null]", Json::Array({true, false, nullptr})},
        {"// a note\n[1, /* and * another */ 2] // to the end", Json::Array({1, 2})},
        {"{\"\": {}, \"b\": []}\r\n", Json::Object({{"", Json::Object()}, {"b", Json::Array()}})},
        // Nothing after a NUL is read.
        {std::string("[1] \0 x", 7), Json::Array({1})},
    };
    for (const Readable& item : readable) {
        SCOPED_TRACE(item.text);
        const Json json = Json::Parse(item.text);
        // The kind is checked by itself, so that a mix-up of whole number and double is reported
        // as such: 9223372036854775807 still fits 64 bits, and one more makes it a double.
        EXPECT_EQ(json.GetKind(), item.expected.GetKind());
        EXPECT_EQ(json, item.expected) << json.Dump();
    }
    // The sign survives the underflow. An equality check could not show it, since -0.0 equals 0.0.
    EXPECT_TRUE(std::signbit(Json::Parse("-1e-400").AsDouble()));

    // The byte sequences near the end are an overlong NUL, a surrogate written as UTF-8, a code
    // point of 0x110000, a lead byte with nothing after it, and a byte that UTF-8 does not use. A
    // NUL is refused inside a string or an open array, though it ends the text after a complete
    // value.
    const std::vector<std::string> malformed = {"01",
                                                "1.",
                                                ".5",
                                                "+1",
                                                "1e",
                                                "1e+",
                                                "-",
                                                "0x10",
                                                "NaN",
                                                "1e400",
                                                "-1e400",
                                                "tru",
                                                "nul",
                                                "[1 2]",
                                                "[1,]",
                                                "{\"a\": 1,}",
                                                "{a: 1}",
                                                "{\"a\" 1}",
                                                "[1] x",
                                                "[1] /",
                                                "[1] /* open",
                                                "/* open",
                                                R"("\x")",
                                                R"("\u12")",
                                                R"("\ud83d")",
                                                R"("\ude00")",
                                                R"("\ud83d\u0041")",
                                                "\"a\tb\"",
                                                "\"open",
                                                "\"\xc0\x80\"",
                                                "\"\xed\xa0\x80\"",
                                                "\"\xf4\x90\x80\x80\"",
                                                "\"\xc3\"",
                                                "\"\xff\"",
                                                std::string("\"a\0b\"", 5),
                                                std::string("[1, \0 2]", 8)};
    for (const std::string& text : malformed) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    // 256 levels are the deepest that may be read; the next line goes one further.
    EXPECT_NO_THROW(Json::Parse(std::string(256, '[') + std::string(256, ']')));
    EXPECT_THROW(Json::Parse(std::string(257, '[') + std::string(257, ']')), JsonError);
}

TEST(Json, AnErrorTellsTheLineAndColumnWhereTheTextGoesWrong) {
    try {
        // Lines and columns count from one. On the third line eight spaces put the 2 in column 9,
        // so the 3, found where a comma or bracket is due, stands in column 11.
        Json::Parse("{\n  \"a\": [1,\n        2 3]\n}");
        FAIL() << "read";
    } catch (const JsonError& error) {
        EXPECT_NE(std::string_view(error.what()).find("line 3, column 11"), std::string_view::npos) << error.what();
    }
}

TEST(OrderedMap, ACopyKeepsTheOrderOfInsertion) {
    OrderedMap<int, char> original = {{30, 'a'}, {10, 'b'}, {20, 'c'}};
    original.erase(10);
    // Erasing and adding again moves 10 to the end, while writing to 30 keeps its place: the order
    // goes from 30, 10, 20 to 30, 20, 10.
    original[10] = 'd';
    original[30] = 'e';
    OrderedMap<int, char> copy = original;
    // The original is emptied before the copy is read, so a copy still leaning on the original's
    // storage or positions would fail.
    original.clear();

    std::string letters;
    for (const auto& [key, letter] : copy) {
        // Walking the copy checks its order, and going through at() checks its lookup by key too.
        letters += copy.at(key);
    }
    EXPECT_EQ(letters, "ecd");
}

TEST(Random, PlayDoesNotDependOnCosmetics) {
    const auto draw = [](std::uint64_t seed, int cosmeticDraws) {
        // The Runtime lives until the lambda returns, so the draws below come from its seed, and
        // the next call begins again with a new one.
        const Runtime runtime({}, seed);
        for (int count = 0; count < cosmeticDraws; ++count) {
            CosmeticRandom().Next();
        }
        return PlayRandom().Next();
    };
    EXPECT_EQ(draw(7, 0), draw(7, 5));
    EXPECT_NE(draw(7, 0), draw(8, 0));
}

TEST(Random, ANamedStreamGivesTheSameNumbersWhateverIsAskedOfOthersBetween) {
    const auto draws = [](const std::vector<std::string_view>& names) {
        const Runtime runtime({}, 7);
        // The keys are views of string literals, which outlive the vector of names, so the map may
        // be returned. Being sorted by name, it compares equal whatever order the names were asked
        // in.
        std::map<std::string_view, std::vector<std::uint64_t>> byName;
        for (const std::string_view name : names) {
            byName[name].push_back(NamedRandom(name).Next());
        }
        return byName;
    };
    // The names differ by one letter or by length alone, so near-identical names must still lead
    // to different streams.
    const std::vector<std::string_view> oneAfterAnother = {"ball", "ball", "ball", "bell", "bell", "bal", "bal"};
    const auto alone = draws(oneAfterAnother);
    // The same three, two and two draws as above, but interleaved. Streams sharing one state would
    // give other numbers here.
    EXPECT_EQ(draws({"ball", "bell", "ball", "bal", "bell", "bal", "ball"}), alone);
    EXPECT_NE(alone.at("ball").front(), alone.at("bell").front());
    EXPECT_NE(alone.at("ball").front(), alone.at("bal").front());
    // A later run starts the streams anew.
    EXPECT_EQ(draws(oneAfterAnother), alone);
}

TEST(Random, IntegerRangesExcludeTheirEndAndMayBeEmpty) {
    RandomStream random(1);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 3000; ++draw) {
        // The range yields -1, 0 and 1, shifted to the indices 0 to 2. Were the end ever drawn,
        // at() would throw on index 3.
        ++counts.at(random.Range(-1, 2) + 1);
    }
    for (const int count : counts) {
        // The spread of such a count is about 26, so a margin of 100 is nearly four times that,
        // and the fixed seed keeps the outcome the same from run to run.
        EXPECT_NEAR(count, 1000, 100);
    }
    // An empty range gives its start instead of failing or dividing by zero.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
